#pragma once

// The private-data databases of a simulated device. Each Load builds a view
// of its kind from what the device holds (the backup snapshot when there is
// one); the items and objects handed out belong to that view and stay valid
// until the next Load of the same database. Erases change the live content
// and the snapshot, so a reload no longer finds the records.

#include "DeviceContent.h"
#include "zudriver.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class SimDevice;

// Owns the items of one view.
class ItemArena
{
public:
    template<typename T> T *make(T value = T())
    {
        auto owned = std::make_shared<T>(std::move(value));
        m_owned.push_back(owned);
        return owned.get();
    }

private:
    std::vector<std::shared_ptr<void>> m_owned;
};

// What every database shares: its device, its kind and its current view.
template<typename View> class SimDatabaseBase
{
public:
    SimDatabaseBase(SimDevice *device, const char *kind)
        : m_device(device)
        , m_kind(QString::fromLatin1(kind))
    { }

protected:
    friend class SimPrivacyDataManager;
    // A load job that builds a new view from the readable content.
    IDeviceJob *loadJob(CCallBack *callback, std::function<void(const DeviceContent &, View &)> build);
    // A record erase job; erase returns the number of records it removed.
    IDeviceJob *eraseJob(CCallBack *callback, std::function<int(DeviceContent &)> erase);
    IDeviceJob *eraseHandlesJob(ZuHandleList ids, CCallBack *callback);
    IDeviceJob *eraseDeletedJob(CCallBack *callback);
    std::shared_ptr<View> view() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_view ? m_view : std::make_shared<View>();
    }

    SimDevice *m_device;
    const QString m_kind;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<View> m_view;
};

// Plain item lists: contacts, calls, Safari data, photos, calendar, bookmarks,
// voice memos.
template<typename Item> struct ItemView
{
    ItemArena arena;
    std::vector<Item *> items;
};

// Some operations below override the interface's only for some of the interfaces a
// template is made for, so they cannot say override; clang would ask for it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif

// A database of plain items (contacts, calls, Safari data, calendar,
// bookmarks, voice memos): Load turns each record of the kind into an item.
// EraseItems overrides the interface's operation where it has one.
template<typename Interface, typename Item>
class SimListDatabase final : public Interface, public SimDatabaseBase<ItemView<Item>>
{
public:
    using Build = void (*)(const ContentRecord &record, Item *item, ItemArena &arena);

    SimListDatabase(SimDevice *device, const char *kind, Build build)
        : SimDatabaseBase<ItemView<Item>>(device, kind)
        , m_build(build)
    { }
    ~SimListDatabase() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetCount() override;
    Item *GetItem(int index) override;
    IDeviceJob *EraseDeleted(CCallBack *callback) override;
    IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback);

private:
    Build m_build;
};

using SimContactDatabase = SimListDatabase<IContactDatabase, ContactItem>;
using SimCallLogDatabase = SimListDatabase<ICallLogDatabase, CallLogItem>;
using SimSafariHistoryDatabase = SimListDatabase<ISafariHistoryDatabase, SafariHistoryItem>;
using SimSafariCookieDatabase = SimListDatabase<ISafariCookieDatabase, SafariCookieItem>;
using SimSafariCacheDatabase = SimListDatabase<ISafariCacheDatabase, SafariCacheItem>;
using SimCalendarDatabase = SimListDatabase<ICalendarDatabase, CalendarItem>;
using SimBookmarkDatabase = SimListDatabase<IBookmarkDatabase, BookmarkItem>;
using SimVoiceMemoDatabase = SimListDatabase<IVoiceMemoDatabase, VoiceMemoItem>;

class SimSmsMessage;
class SimSmsConversation;

struct SmsView
{
    ItemArena arena;
    std::vector<SimSmsConversation *> conversations;
    std::vector<SmsAttachmentItem *> attachments;
};

class SimSmsDatabase final : public ISmsDatabase, public SimDatabaseBase<SmsView>
{
public:
    explicit SimSmsDatabase(SimDevice *device)
        : SimDatabaseBase(device, "messages")
    { }
    ~SimSmsDatabase() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetConversationCount() override;
    ISmsConversation *GetConversation(int index) override;
    IDeviceJob *EraseDeleted(CCallBack *callback) override;
    IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) override;
    const std::vector<SmsAttachmentItem *> *GetAttachments() override;
    IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback) override;
};

struct NoteView
{
    ItemArena arena;
    std::vector<NoteItem *> items;
    std::vector<NoteAttachmentItem *> attachments;
};

class SimNoteDatabase final : public INoteDatabase, public SimDatabaseBase<NoteView>
{
public:
    explicit SimNoteDatabase(SimDevice *device)
        : SimDatabaseBase(device, "notes")
    { }
    ~SimNoteDatabase() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetCount() override;
    NoteItem *GetItem(int index) override;
    IDeviceJob *EraseDeleted(CCallBack *callback) override;
    IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) override;
    const std::vector<NoteAttachmentItem *> *GetAttachments() override;
    IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback) override;
};

class SimPhotoDatabase final : public IPhotoDatabase, public SimDatabaseBase<ItemView<PhotoItem>>
{
public:
    explicit SimPhotoDatabase(SimDevice *device)
        : SimDatabaseBase(device, "photos")
    { }
    ~SimPhotoDatabase() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetCount() override;
    int GetItem(PhotoItem **out, int index) override;
    IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) override;
};

// A conversation of a chat app with its messages.
template<typename Interface, typename Message, typename Info> class SimChatSession final : public Interface
{
public:
    ZuHandle handle = 0;
    Info info;
    std::vector<Message *> messages;

    ~SimChatSession() override = default;
    int GetMessageCount() override { return static_cast<int>(messages.size()); }
    ZuHandle GetHandle() override { return handle; }
    Message *GetMessage(int index) override
    {
        return index >= 0 && index < GetMessageCount() ? messages[static_cast<std::size_t>(index)] : nullptr;
    }
    const Info *GetInfo() override { return &info; }
};

using SimWhatsAppSession = SimChatSession<IWhatsAppSession, WhatsAppMessageItem, WhatsAppSessionInfo>;
using SimViberSession = SimChatSession<IViberSession, ViberMessageItem, ViberSessionInfo>;
using SimKikSession = SimChatSession<IKikSession, KikMessageItem, KikSessionInfo>;
using SimWeChatSession = SimChatSession<IWeChatSession, WeChatMessageItem, WeChatSessionInfo>;

template<typename Session, typename Attachment> struct ChatView
{
    ItemArena arena;
    std::vector<Session *> sessions;
    std::vector<Attachment *> attachments;
};

// The database of a chat app (WhatsApp, Viber, Kik): Load turns each
// conversation record into a session with its messages and attachments.
// The attachment operations override the interface's where it has them.
template<typename Interface, typename Session, typename Attachment>
class SimChatDatabase final : public Interface, public SimDatabaseBase<ChatView<Session, Attachment>>
{
public:
    using View = ChatView<Session, Attachment>;
    using Build = void (*)(const ContentRecord &record, Session *session, View &view);

    SimChatDatabase(SimDevice *device, const char *kind, Build build)
        : SimDatabaseBase<View>(device, kind)
        , m_build(build)
    { }
    ~SimChatDatabase() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetSessionCount() override;
    Session *GetSession(int index) override;
    IDeviceJob *EraseDeleted(CCallBack *callback) override;
    IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) override;
    const std::vector<Attachment *> *GetAttachments();
    IDeviceJob *EraseAttachments(ZuHandleList ids, CCallBack *callback);

private:
    Build m_build;
};
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

using SimWhatsAppDatabase = SimChatDatabase<IWhatsAppDatabase, SimWhatsAppSession, WhatsAppAttachmentItem>;
using SimViberDatabase = SimChatDatabase<IViberDatabase, SimViberSession, int>;
using SimKikDatabase = SimChatDatabase<IKikDatabase, SimKikSession, KikAttachmentItem>;

// One WeChat account. Kept for the life of the library once seen, so an
// account found by its handle stays usable across loads.
class SimWeChatAccount final : public IWeChatAccount, public SimDatabaseBase<ChatView<SimWeChatSession, int>>
{
public:
    SimWeChatAccount(SimDevice *device, ZuHandle handle, const QString &name)
        : SimDatabaseBase(device, "wechat")
        , m_handle(handle)
        , m_name(name)
    { }
    ~SimWeChatAccount() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetSessionCount() override;
    IWeChatSession *GetSession(int index) override;
    IDeviceJob *EraseDeleted(CCallBack *callback) override;
    IDeviceJob *EraseItems(ZuHandleList ids, CCallBack *callback) override;
    ZuHandle GetHandle() override { return m_handle; }
    std::string *GetName(std::string *out) override;

    // The selection of one of this account's messages; false when the account holds no
    // message with that handle.
    bool setMessageChecked(ZuHandle message, bool checked);

private:
    int checkedValue(ZuHandle message) const;

    const ZuHandle m_handle;
    const QString m_name;
    mutable std::mutex m_selectionMutex;
    std::map<ZuHandle, bool> m_selection; // messages whose selection was set
};

struct WeChatAccountView
{
    std::vector<SimWeChatAccount *> accounts;
};

class SimWeChatDatabase final : public IWeChatDatabase, public SimDatabaseBase<WeChatAccountView>
{
public:
    explicit SimWeChatDatabase(SimDevice *device)
        : SimDatabaseBase(device, "wechat")
    { }
    ~SimWeChatDatabase() override = default;
    IDeviceJob *Load(CCallBack *callback) override;
    int GetAccountCount() override;
    IWeChatAccount *GetAccount(int index) override;
    IWeChatAccount *FindAccount(ZuHandle handle) override;
    int SetMessageChecked(ZuHandle message, int checked) override;

private:
    SimWeChatAccount *accountFor(ZuHandle handle, const QString &name);

    std::mutex m_accountsMutex;
    std::map<ZuHandle, std::unique_ptr<SimWeChatAccount>> m_accounts;
};

// The privacy data manager of a device: hands out its databases.
class SimPrivacyDataManager final : public IPrivacyDataManager
{
public:
    explicit SimPrivacyDataManager(SimDevice *device);
    ~SimPrivacyDataManager() override = default;

    int GetSmsDatabase(ISmsDatabase **out) override;
    int GetContactDatabase(IContactDatabase **out) override;
    int GetCallLogDatabase(ICallLogDatabase **out) override;
    int GetNoteDatabase(INoteDatabase **out) override;
    int Reserved4() override { return -1; }
    int Reserved5() override { return -1; }
    int GetPhotoDatabase(IPhotoDatabase **out) override;
    int Reserved7() override { return -1; }
    int GetCalendarDatabase(ICalendarDatabase **out) override;
    int GetBookmarkDatabase(IBookmarkDatabase **out) override;
    int GetWhatsAppDatabase(IWhatsAppDatabase **out) override;
    int GetVoiceMemoDatabase(IVoiceMemoDatabase **out) override;
    int GetSafariHistoryDatabase(ISafariHistoryDatabase **out) override;
    int Reserved13() override { return -1; }
    int GetWeChatDatabase(IWeChatDatabase **out) override;
    int GetKikDatabase(IKikDatabase **out) override;
    int GetSafariCookieDatabase(ISafariCookieDatabase **out) override;
    int GetSafariCacheDatabase(ISafariCacheDatabase **out) override;
    int Reserved18() override { return -1; }
    int GetViberDatabase(IViberDatabase **out) override;

private:
    SimDevice *m_device;
    SimSmsDatabase m_sms;
    SimContactDatabase m_contacts;
    SimCallLogDatabase m_calls;
    SimNoteDatabase m_notes;
    SimPhotoDatabase m_photos;
    SimCalendarDatabase m_calendar;
    SimBookmarkDatabase m_bookmarks;
    SimWhatsAppDatabase m_whatsapp;
    SimVoiceMemoDatabase m_voiceMemos;
    SimSafariHistoryDatabase m_history;
    SimWeChatDatabase m_wechat;
    SimKikDatabase m_kik;
    SimSafariCookieDatabase m_cookies;
    SimSafariCacheDatabase m_cache;
    SimViberDatabase m_viber;
};
