/*
 * A test builds a FakePrivacyDevice, whose manager getter hands out a FakePrivacyManager that owns
 * one fake database per data kind as public members. Each database's Load returns the job of its
 * FakeLoadable base, and its count and item getters read a FakeList. A loader's calls therefore
 * run from device to manager, database, list and item, in that order. Tests fill the lists and set
 * the noJob, noDatabases and noManager flags directly before the loader runs. Two macros stamp out
 * the databases that differ only in interface and item type.
 */
#pragma once

#include <zudriver.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

// An in-process stand-in for a device and its private-data databases, for driving the
// record loaders item by item: every item is set up by the test, any index can be made
// to come back null, and fetching a chosen index can run a hook (a stop arriving in the
// middle of a load). Items live in deques so pointers handed out stay valid while the
// test appends. Not thread-safe: one loader at a time.

class FakeJob : public IDeviceJob
{
public:
    // Counts its calls and returns 0 every time, so a test can check how often a loader ran the
    // job it was given.
    int Run() override;
    int runs = 0;
};

// Items of one list with the hooks above.
template<typename Item> struct FakeList
{
    std::deque<Item> items;
    // Indexes that come back null even when an item exists there.
    std::set<int> nullAt;
    // Index whose fetch fires hook; the default -1 together with an empty hook fires nothing.
    int hookAt = -1;
    std::function<void()> hook;

    int count() const { return static_cast<int>(items.size()); }
    Item *at(int index)
    {
        // The hook runs before the range and null checks, and on every fetch of hookAt, not just
        // the first. With hookAt 2 and nullAt {2}, fetching 2 runs the hook and then returns
        // nullptr.
        if (index == hookAt && hook)
            hook();
        // Out-of-range indexes, negative ones included, give nullptr instead of throwing, the same
        // as an index listed in nullAt.
        if (index < 0 || index >= count() || nullAt.count(index))
            return nullptr;
        // The pointer points into the deque, which keeps owning the item.
        return &items[static_cast<size_t>(index)];
    }
};

// A load job that can be withheld (no job handed out).
struct FakeLoadable
{
    FakeJob job;
    bool noJob = false;
    // Every call hands out the same job object, so runs adds up across loads; with noJob set, Load
    // gives nullptr.
    IDeviceJob *load() { return noJob ? nullptr : &job; }
};

class FakeSmsMessage : public ISmsMessage
{
public:
    ZuHandle GetHandle() override { return handle; }
    // Points at this message's own vector, which the test fills.
    const std::vector<SmsAttachmentItem *> *GetAttachments() override { return &attachments; }
    uint32_t GetTime() override { return time; }
    int IsOutgoing() override { return outgoing; }
    std::string *GetText(std::string *out) override;
    int IsDeleted() override { return deleted; }

    ZuHandle handle = 0;
    std::vector<SmsAttachmentItem *> attachments;
    uint32_t time = 0;
    int outgoing = 0;
    std::string text;
    int deleted = 0;
};

class FakeSmsConversation : public ISmsConversation
{
public:
    // The count includes indexes marked in nullAt, so a loader is offered indexes that fetch null.
    int GetMessageCount() override { return messages.count(); }
    ISmsMessage *GetMessage(int index) override { return messages.at(index); }
    std::string *GetAddresses(std::string *out) override;
    ZuHandle GetHandle() override { return handle; }

    ZuHandle handle = 0;
    std::string addresses;
    FakeList<FakeSmsMessage> messages;
};

class FakeSmsDatabase : public ISmsDatabase, public FakeLoadable
{
public:
    IDeviceJob *Load(CCallBack *) override { return load(); }
    int GetConversationCount() override { return conversations.count(); }
    ISmsConversation *GetConversation(int index) override { return conversations.at(index); }
    // Erasing is not faked: each erase returns nullptr, the same result a withheld job gives.
    IDeviceJob *EraseDeleted(CCallBack *) override { return nullptr; }
    IDeviceJob *EraseItems(ZuHandleList, CCallBack *) override { return nullptr; }
    // The database-wide attachment list, kept apart from each message's own vector.
    const std::vector<SmsAttachmentItem *> *GetAttachments() override { return &attachments; }
    IDeviceJob *EraseAttachments(ZuHandleList, CCallBack *) override { return nullptr; }

    FakeList<FakeSmsConversation> conversations;
    std::vector<SmsAttachmentItem *> attachments;
};

// The databases with a plain item list (Load, GetCount, GetItem and erases).
#define FAKE_ITEM_DATABASE(Name, Interface, Item, Extra) \
    class Name : public Interface, public FakeLoadable \
    { \
    public: \
        IDeviceJob *Load(CCallBack *) override { return load(); } \
        int GetCount() override { return list.count(); } \
        IDeviceJob *EraseDeleted(CCallBack *) override { return nullptr; } \
        Extra FakeList<Item> list; \
    };

// Used as the Extra argument. GetItem reads the list the macro declares, so the hook and nullAt
// settings apply to it.
#define FAKE_GET_ITEM(Item) \
    Item *GetItem(int index) override \
    { \
        return list.at(index); \
    }
// Only the databases whose Extra includes this get an EraseItems override; like the other erases,
// it returns nullptr.
#define FAKE_ERASE_ITEMS \
    IDeviceJob *EraseItems(ZuHandleList, CCallBack *) override \
    { \
        return nullptr; \
    }

// Contacts, calendar, bookmarks and voice memos get GetItem only. Call log, Safari history,
// cookies, cache and notes also get EraseItems, and notes add their own attachment list and
// EraseAttachments.
FAKE_ITEM_DATABASE(FakeContactDatabase, IContactDatabase, ContactItem, FAKE_GET_ITEM(ContactItem))
FAKE_ITEM_DATABASE(FakeCallLogDatabase, ICallLogDatabase, CallLogItem, FAKE_GET_ITEM(CallLogItem) FAKE_ERASE_ITEMS)
FAKE_ITEM_DATABASE(FakeSafariHistoryDatabase, ISafariHistoryDatabase, SafariHistoryItem,
                   FAKE_GET_ITEM(SafariHistoryItem) FAKE_ERASE_ITEMS)
FAKE_ITEM_DATABASE(FakeSafariCookieDatabase, ISafariCookieDatabase, SafariCookieItem,
                   FAKE_GET_ITEM(SafariCookieItem) FAKE_ERASE_ITEMS)
FAKE_ITEM_DATABASE(FakeSafariCacheDatabase, ISafariCacheDatabase, SafariCacheItem,
                   FAKE_GET_ITEM(SafariCacheItem) FAKE_ERASE_ITEMS)
FAKE_ITEM_DATABASE(FakeCalendarDatabase, ICalendarDatabase, CalendarItem, FAKE_GET_ITEM(CalendarItem))
FAKE_ITEM_DATABASE(FakeBookmarkDatabase, IBookmarkDatabase, BookmarkItem, FAKE_GET_ITEM(BookmarkItem))
FAKE_ITEM_DATABASE(FakeVoiceMemoDatabase, IVoiceMemoDatabase, VoiceMemoItem, FAKE_GET_ITEM(VoiceMemoItem))
FAKE_ITEM_DATABASE(
    FakeNoteDatabase, INoteDatabase, NoteItem,
    FAKE_GET_ITEM(NoteItem) FAKE_ERASE_ITEMS const std::vector<NoteAttachmentItem *> *GetAttachments()
        override { return &attachments; } IDeviceJob *EraseAttachments(ZuHandleList, CCallBack *)
            override { return nullptr; } std::vector<NoteAttachmentItem *>
                attachments;)

class FakePhotoDatabase : public IPhotoDatabase, public FakeLoadable
{
public:
    IDeviceJob *Load(CCallBack *) override { return load(); }
    int GetCount() override { return list.count(); }
    // Unlike the other databases, items come back through an out-parameter; a null fetch yields
    // -1.
    int GetItem(PhotoItem **out, int index) override;
    IDeviceJob *EraseItems(ZuHandleList, CCallBack *) override { return nullptr; }
    FakeList<PhotoItem> list;
};

// A chat conversation: Session is the app's session interface, Info its record, Message
// its message item.
template<typename Session, typename Info, typename Message> class FakeChatSession : public Session
{
public:
    int GetMessageCount() override { return messages.count(); }
    ZuHandle GetHandle() override { return handle; }
    Message *GetMessage(int index) override { return messages.at(index); }
    // Returns the member itself, so fields a test sets on info after handing the session out are
    // seen by the loader.
    const Info *GetInfo() override { return &info; }

    ZuHandle handle = 0;
    Info info;
    FakeList<Message> messages;
};

using FakeWhatsAppSession = FakeChatSession<IWhatsAppSession, WhatsAppSessionInfo, WhatsAppMessageItem>;
using FakeViberSession = FakeChatSession<IViberSession, ViberSessionInfo, ViberMessageItem>;
using FakeKikSession = FakeChatSession<IKikSession, KikSessionInfo, KikMessageItem>;
using FakeWeChatSession = FakeChatSession<IWeChatSession, WeChatSessionInfo, WeChatMessageItem>;

// Session is pasted into two names. Passing WhatsAppSession yields the return type
// IWhatsAppSession and the list element FakeWhatsAppSession, so each session alias must be its
// interface name with Fake in place of I.
#define FAKE_CHAT_DATABASE(Name, Interface, Session, Extra) \
    class Name : public Interface, public FakeLoadable \
    { \
    public: \
        IDeviceJob *Load(CCallBack *) override { return load(); } \
        int GetSessionCount() override { return sessions.count(); } \
        I##Session *GetSession(int index) override { return sessions.at(index); } \
        IDeviceJob *EraseDeleted(CCallBack *) override { return nullptr; } \
        IDeviceJob *EraseItems(ZuHandleList, CCallBack *) override { return nullptr; } \
        Extra FakeList<Fake##Session> sessions; \
    };

// WhatsApp and Kik add an attachment list and EraseAttachments; Viber passes an empty Extra and
// adds nothing.
FAKE_CHAT_DATABASE(
    FakeWhatsAppDatabase, IWhatsAppDatabase, WhatsAppSession,
    const std::vector<WhatsAppAttachmentItem *> *GetAttachments()
        override { return &attachments; } IDeviceJob *EraseAttachments(ZuHandleList, CCallBack *)
            override { return nullptr; } std::vector<WhatsAppAttachmentItem *>
                attachments;)
FAKE_CHAT_DATABASE(FakeViberDatabase, IViberDatabase, ViberSession, )
FAKE_CHAT_DATABASE(
    FakeKikDatabase, IKikDatabase, KikSession,
    const std::vector<KikAttachmentItem *> *GetAttachments()
        override { return &attachments; } IDeviceJob *EraseAttachments(ZuHandleList, CCallBack *)
            override { return nullptr; } std::vector<KikAttachmentItem *>
                attachments;)
FAKE_CHAT_DATABASE(
    FakeWeChatAccount, IWeChatAccount, WeChatSession,
    ZuHandle GetHandle() override { return handle; } std::string *GetName(std::string *out) override {
        *out = name;
        // FakeWeChatAccount is built by the chat macro, so it is itself loadable and holds
        // sessions, with a handle and a name added.
        return out;
    } ZuHandle handle = 0;
    std::string name;)

class FakeWeChatDatabase : public IWeChatDatabase, public FakeLoadable
{
public:
    IDeviceJob *Load(CCallBack *) override { return load(); }
    int GetAccountCount() override { return accounts.count(); }
    IWeChatAccount *GetAccount(int index) override { return accounts.at(index); }
    // Account lookup is not faked: every handle finds nothing, and marking a message checked fails
    // with -1.
    IWeChatAccount *FindAccount(ZuHandle) override { return nullptr; }
    int SetMessageChecked(ZuHandle, int) override { return -1; }
    FakeList<FakeWeChatAccount> accounts;
};

class FakePrivacyManager : public IPrivacyDataManager
{
public:
    // Every getter goes through give, so the one noDatabases flag withholds all databases at once.
    int GetSmsDatabase(ISmsDatabase **out) override { return give(out, &sms); }
    int GetContactDatabase(IContactDatabase **out) override { return give(out, &contacts); }
    int GetCallLogDatabase(ICallLogDatabase **out) override { return give(out, &calls); }
    int GetNoteDatabase(INoteDatabase **out) override { return give(out, &notes); }
    // The reserved slots take no output and just fail with -1.
    int Reserved4() override { return -1; }
    int Reserved5() override { return -1; }
    int GetPhotoDatabase(IPhotoDatabase **out) override { return give(out, &photos); }
    int Reserved7() override { return -1; }
    int GetCalendarDatabase(ICalendarDatabase **out) override { return give(out, &calendar); }
    int GetBookmarkDatabase(IBookmarkDatabase **out) override { return give(out, &bookmarks); }
    int GetWhatsAppDatabase(IWhatsAppDatabase **out) override { return give(out, &whatsApp); }
    int GetVoiceMemoDatabase(IVoiceMemoDatabase **out) override { return give(out, &voiceMemos); }
    int GetSafariHistoryDatabase(ISafariHistoryDatabase **out) override { return give(out, &history); }
    int Reserved13() override { return -1; }
    int GetWeChatDatabase(IWeChatDatabase **out) override { return give(out, &weChat); }
    int GetKikDatabase(IKikDatabase **out) override { return give(out, &kik); }
    int GetSafariCookieDatabase(ISafariCookieDatabase **out) override { return give(out, &cookies); }
    int GetSafariCacheDatabase(ISafariCacheDatabase **out) override { return give(out, &cache); }
    int Reserved18() override { return -1; }
    int GetViberDatabase(IViberDatabase **out) override { return give(out, &viber); }

    bool noDatabases = false;
    FakeSmsDatabase sms;
    FakeContactDatabase contacts;
    FakeCallLogDatabase calls;
    FakeNoteDatabase notes;
    FakePhotoDatabase photos;
    FakeCalendarDatabase calendar;
    FakeBookmarkDatabase bookmarks;
    FakeWhatsAppDatabase whatsApp;
    FakeVoiceMemoDatabase voiceMemos;
    FakeSafariHistoryDatabase history;
    FakeWeChatDatabase weChat;
    FakeKikDatabase kik;
    FakeSafariCookieDatabase cookies;
    FakeSafariCacheDatabase cache;
    FakeViberDatabase viber;

private:
    // With noDatabases set, *out becomes null and -1 is returned; otherwise *out gets the database
    // and 0 is returned. Assigning D* to T* compiles only when the fake derives from the interface
    // asked for.
    template<typename T, typename D> int give(T **out, D *database)
    {
        *out = noDatabases ? nullptr : database;
        return noDatabases ? -1 : 0;
    }
};

// A device whose only working getter is the privacy data manager.
class FakePrivacyDevice : public IBaseDevice
{
public:
    IDeviceJob *Connect(CCallBack *) override { return nullptr; }
    int Reserved1() override { return -1; }
    // Device info is not faked: the pointer is cleared and -1 returned, the same as none does.
    int GetBaseInfo(DeviceInfo **out) override
    {
        *out = nullptr;
        return -1;
    }
    int Reserved3() override { return -1; }
    // Only the privacy manager getter can succeed; each of these leaves a null pointer and returns
    // -1.
    int GetBackup(IDeviceBackup **out) override { return none(out); }
    int GetRestore(IDeviceRestore **out) override { return none(out); }
    int GetEraser(IDeviceEraser **out) override { return none(out); }
    int GetPrivacyDataManager(IPrivacyDataManager **out) override;
    int GetDataFiller(IDataFiller **out) override { return none(out); }
    // All state queries answer false.
    bool IsFindMyIPhoneOn() override { return false; }
    bool IsBackupEncrypted() override { return false; }
    bool IsLocked() override { return false; }
    int GetDeviceInfo(DeviceInfo **out) override
    {
        *out = nullptr;
        return -1;
    }
    int GetStorageFilesCategory(ICleanCategory **out) override { return none(out); }
    int GetPhotoCachesCategory(ICleanCategory **out) override { return none(out); }
    int GetDownloadedTempCategory(ICleanCategory **out) override { return none(out); }
    int GetCrashLogsCategory(ICleanCategory **out) override { return none(out); }
    int GetPhotoCompressCategory(ICleanCategory **out) override { return none(out); }
    int GetAppManager(IAppManager **out) override { return none(out); }
    int Reserved19() override { return -1; }
    int GetLargeFilesCategory(ICleanCategory **out) override { return none(out); }
    int GetTempFilesCategory(ICleanCategory **out) override { return none(out); }
    int Reserved22() override { return -1; }
    int GetPhotoExportCategory(ICleanCategory **out) override { return none(out); }
    int GetITunesCachesCategory(ICleanCategory **out) override { return none(out); }
    // Any password gets 0.
    int VerifyBackupPassword(std::string) override { return 0; }

    // When set, the manager getter gives null and -1, which lets a test check a loader on a device
    // without a manager.
    bool noManager = false;
    FakePrivacyManager manager;

private:
    template<typename T> static int none(T **out)
    {
        *out = nullptr;
        return -1;
    }
};
