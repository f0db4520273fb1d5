#pragma once

#include "ScanKinds.h"

#include <ChatRecords.h>
#include <ScanRecords.h>

#include <QList>

#include <mutex>

class CGlobalData;

// What the erase confirmation takes of one picked kind: the ids of its checked
// records, or the whole kind (contacts, calendar, bookmarks, voice memos).
struct ScanKindPick
{
    int kind = -1;
    bool wholeKind = false;
    QList<qint64> ids;
};

// The per-kind rules of the scan results window, apart from its widgets: which records
// a view mode keeps (mode 0 the deleted ones, mode 1 the present ones), what a kind
// adds to the header count, the window's own lists of each kind and their checked flags.
//
// The window never filters the store's lists: a load of another kind may read them on
// the worker at any moment (the call-log load names its calls from the store's
// contacts). A kind's reported load is copied out of the store under the store's mutex
// and filtered here; the pages show and tick these copies and the erase reads them.
//
// GUI thread only.
class ScanResultLists
{
public:
    explicit ScanResultLists(CGlobalData *store);

    // 1 (deleted records) for view mode 0, 0 for any other mode.
    static bool wantedDeleted(int viewMode);

    // A load of the kind has ended: copy the load's store lists, keep what the view mode
    // shows and return what the load adds to the header count.
    int applyLoad(ScanLoad load, int viewMode);
    // A load that did not end (stopped, cut off): its lists, the store's and the window's,
    // are emptied so that nothing unfiltered can be offered for erasing.
    void dropLoad(ScanLoad load);
    // Empties every list a scan fills, the derived ones included (a new scan).
    void clearAll();

    // Records of a tree kind as the tree shows them (WeChat: the first account's
    // conversations).
    int count(int kind) const;
    // Whether a click on the kind opens a page (the raw Viber and Kik lists count).
    bool hasRecords(int kind) const;
    // Writes the checked flag of every record of the kind, in the lists the erase reads.
    // Kinds erased as a whole and voice memos keep their records as they are.
    void SetChecked(int kind, bool checked);
    // Conversations of WeChat account entry `account` (0 is the "WeChat" kind).
    void setWeChatAccountChecked(int account, bool checked);
    int weChatAccountCount() const;
    int weChatConversationCount(int account) const;

    // The checked records of a kind (ids in list order); wholeKind for the four kinds
    // erased as a whole.
    ScanKindPick pick(int kind) const;
    // The checked conversations of every WeChat account.
    QList<qint64> pickedWeChatConversations() const;

    // The window's lists (the pages and the erase flows read them by address).
    QList<SmsConversationRecord> smsConversations;
    QList<ContactRecord> contacts;
    QList<CallLogRecord> callLogs;
    QList<PhotoRecord> photos;
    QList<NoteRecord> notes;
    QList<SafariHistoryRecord> safariHistory;
    QList<SafariCookieRecord> safariCookies;
    QList<SafariCacheRecord> safariCache;
    QList<WhatsAppSessionRecord> whatsAppSessions;
    QList<WeChatAccountRecord> weChatAccounts; // sessions are the window's own copies
    QList<CalendarRecord> calendar;
    QList<BookmarkRecord> bookmarks;
    QList<VoiceMemoRecord> voiceMemos;
    QList<PhotoRecord> smsAttachments;
    QList<PhotoRecord> whatsAppAttachments;
    QList<PhotoRecord> noteAttachments;
    QList<WhatsAppSessionRecord> viberSessions;
    QList<WhatsAppSessionRecord> kikSessions;
    QList<PhotoRecord> kikAttachments;

    // Conversions, public for the table tests.
    static WhatsAppSessionRecord fromViber(const ViberSessionRecord &session);
    static WhatsAppSessionRecord fromKik(const KikSessionRecord &session);

private:
    // ApplyLoad for the chat loads (messages, WhatsApp, Viber, Kik, WeChat); unlocks the
    // store's mutex, held by locker, once its lists are copied.
    int applyChatLoad(ScanLoad load, int viewMode, std::unique_lock<std::mutex> &locker);
    // Keeps the WeChat conversations with messages of the view (copies, filtered).
    int copyWeChat(const QList<WeChatAccountRecord> &accounts, bool wanted);

    CGlobalData *m_store;
    // Conversations the Viber and Kik loads read (the tree counts them unfiltered).
    int m_viberLoaded = 0;
    int m_kikLoaded = 0;
};
