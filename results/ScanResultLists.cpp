/*
 * Keeps the scan results window's own copies of the loaded records. applyLoad copies one load's
 * lists from the shared CGlobalData under its mutex, then filters them outside the lock so that
 * only records whose deleted flag fits the view remain. Viber and Kik chats are converted to
 * WhatsApp records and attachment files to photo records on the way. After the copy, count and
 * hasRecords feed the tree, SetChecked and setWeChatAccountChecked change ticks, and pick gathers
 * the checked ids per kind for erasing. dropLoad and clearAll empty the store's lists and the
 * copies together.
 */
#include "ScanResultLists.h"

#include "WeChatSelection.h"

#include <GlobalData.h>

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace {

// Removes records for which keep is false and keeps the order of the rest. When every record is
// kept, the list is never written to.
template<typename List, typename Keep> void keepOnly(List &list, Keep keep)
{
    // Read first: a list that keeps every record stays shared with the store's (a
    // page's tick copies it then).
    const List &read = list;
    const auto drop = std::find_if_not(read.begin(), read.end(), keep);
    if (drop == read.end())
        return;
    const auto at = drop - read.begin(); // before list.begin() detaches
    const auto from = list.begin() + at;
    // remove_if starts at the first dropped record, so records before it are not moved. With flags
    // [keep, keep, drop, keep], the search stops at index 2, remove_if shifts the last record
    // forward, and erase cuts the tail, leaving three records.
    list.erase(std::remove_if(from, list.end(), [&keep](const auto &record) { return !keep(record); }), list.end());
}

// A conversation belongs to the view when one of its messages does; it stays whole.
template<typename Session> bool anyMessage(const Session &session, bool wanted)
{
    // A conversation without messages never matches, so an empty conversation is dropped from
    // either view.
    return std::any_of(session.m_messages.cbegin(), session.m_messages.cend(),
                       [wanted](const auto &message) { return message.m_deleted == wanted; });
}

// Attachment files are shown as photo records: path as thumbnail, second text as device name, and
// always flagged deleted.
PhotoRecord attachmentPhoto(qint64 id, const QString &path, const QString &second, bool checked)
{
    PhotoRecord photo;
    photo.m_id = id;
    photo.m_thumbnail = path;
    photo.m_deviceName = second;
    photo.m_checked = checked;
    photo.m_deleted = true;
    return photo;
}

// One photo record per file, in the files' order; the m_id stays the same, so picks of these
// records name the files.
QList<PhotoRecord> filePhotos(const QList<AttachmentFileRecord> &files)
{
    QList<PhotoRecord> photos;
    for (const AttachmentFileRecord &file : files)
        photos << attachmentPhoto(file.m_id, file.m_path, file.m_secondText, file.m_checked);
    return photos;
}

template<typename Record> void setAll(QList<Record> &list, bool checked)
{
    for (Record &record : list)
        record.m_checked = checked;
}

// Ids in list order, one for each ticked record; an empty list or no ticks gives an empty list.
template<typename Record> QList<qint64> checkedIds(const QList<Record> &list)
{
    QList<qint64> ids;
    for (const Record &record : list) {
        if (record.m_checked)
            ids << record.m_id;
    }
    return ids;
}

// The first name that is not empty, else the translated stand-in.
QString chatName(const QString &name, const QString &second, const char *standIn)
{
    if (!name.isEmpty())
        return name;
    return !second.isEmpty() ? second : QCoreApplication::translate("ZuScanResultView", standIn);
}

} // namespace

ScanResultLists::ScanResultLists(CGlobalData *store)
    : m_store(store)
{ }

// View 0 keeps deleted records; any other view keeps the records not flagged deleted.
bool ScanResultLists::wantedDeleted(int viewMode)
{
    return viewMode == 0;
}

WhatsAppSessionRecord ScanResultLists::fromViber(const ViberSessionRecord &session)
{
    WhatsAppSessionRecord chat;
    chat.m_id = session.m_id;
    chat.m_name = chatName(session.m_name, session.m_fallbackName, QT_TRANSLATE_NOOP("ZuScanResultView", "unknown"));
    chat.m_checked = session.m_checked;
    chat.m_messages.reserve(session.m_messages.size());
    for (const ViberMessageRecord &viber : session.m_messages) {
        WhatsAppMessageRecord message;
        message.m_time = viber.m_time;
        message.m_outgoing = viber.m_flag;
        message.m_text = viber.m_text;
        chat.m_messages << message;
    }
    return chat;
}

// The same mapping for Kik. A message has an attachment only when its attachment id is not 0, and
// it is outgoing when m_firstNumber is not 0. The chat's tick is not carried over.
WhatsAppSessionRecord ScanResultLists::fromKik(const KikSessionRecord &session)
{
    WhatsAppSessionRecord chat;
    chat.m_id = session.m_id;
    chat.m_name = chatName(session.m_text1, session.m_firstText, QT_TRANSLATE_NOOP("ZuScanResultView", "unknow"));
    chat.m_messages.reserve(session.m_messages.size());
    for (const KikMessageRecord &kik : session.m_messages) {
        WhatsAppMessageRecord message;
        message.m_time = kik.m_time;
        if (kik.m_attachment.m_id != 0) {
            message.m_hasAttachment = true;
            auto attachment = QSharedPointer<WhatsAppAttachmentRecord>::create();
            attachment->m_localFile = kik.m_attachment.m_secondText;
            message.m_attachment = attachment;
        }
        message.m_outgoing = kik.m_firstNumber != 0;
        message.m_text = kik.m_text;
        chat.m_messages << message; // the conversion keeps deleted 0 on purpose
    }
    return chat;
}

// Returns how many records the load adds to the tree's totals for this view, and replaces the
// window's copies for that load. Each case copies under the lock and unlocks before filtering. A
// kind counted as 0 in a view still has its records copied and filtered.
int ScanResultLists::applyLoad(ScanLoad load, int viewMode)
{
    const bool wanted = wantedDeleted(viewMode);
    const bool deletedView = viewMode == 0;
    auto byFlag = [wanted](const auto &record) {
        return record.m_deleted == wanted;
    };
    CGlobalData &s = *m_store;
    // Copies are taken under the store's mutex (a loader may be publishing); the filtering
    // works on the window's copies only.
    std::unique_lock<std::mutex> locker(s.mutex());
    switch (load) {
    case ScanLoad::Photo:
        photos = s.m_photos;
        locker.unlock();
        keepOnly(photos, byFlag);
        return photos.size();
    case ScanLoad::Note: {
        notes = s.m_notes;
        const QList<AttachmentFileRecord> files = s.m_noteAttachments;
        locker.unlock();
        keepOnly(notes, byFlag);
        noteAttachments = filePhotos(files);
        // Note attachments are not filtered by flag and count only in view 1. For example, 5 kept
        // notes and 3 attachment files give 8 in view 1 and 5 in view 0.
        return notes.size() + (viewMode == 1 ? noteAttachments.size() : 0);
    }
    case ScanLoad::CallLog:
        callLogs = s.m_obLCallLogSession;
        locker.unlock();
        keepOnly(callLogs, byFlag);
        return callLogs.size();
    case ScanLoad::SafariHistory:
        safariHistory = s.m_safariHistory;
        locker.unlock();
        keepOnly(safariHistory, byFlag);
        return safariHistory.size();
    // Cookies and cache are copied whole, without a deleted-flag filter. The lock stays held until
    // locker leaves scope at the return.
    case ScanLoad::SafariCookie: safariCookies = s.m_safariCookies; return safariCookies.size();
    case ScanLoad::SafariCache: safariCache = s.m_safariCache; return safariCache.size();
    case ScanLoad::Calendar:
        calendar = s.m_calendar;
        locker.unlock();
        keepOnly(calendar, byFlag);
        // Calendar, bookmarks and voice memos count only in the deleted view.
        return deletedView ? calendar.size() : 0;
    case ScanLoad::Bookmark:
        bookmarks = s.m_bookmarks;
        locker.unlock();
        keepOnly(bookmarks, byFlag);
        return deletedView ? bookmarks.size() : 0;
    case ScanLoad::VoiceMemo:
        voiceMemos = s.m_voiceMemos;
        locker.unlock();
        keepOnly(voiceMemos, byFlag);
        return deletedView ? voiceMemos.size() : 0;
    case ScanLoad::Count: break;
    // Chat loads go on with the lock still held; applyChatLoad must unlock it after copying.
    default: return applyChatLoad(load, viewMode, locker);
    }
    return 0;
}

// Handles the chat loads on behalf of applyLoad and takes over its still-locked locker. Each case
// copies its store lists first, then unlocks, and does all conversion and filtering on the copies.
// Conversations are kept when any of their messages fits the view.
int ScanResultLists::applyChatLoad(ScanLoad load, int viewMode, std::unique_lock<std::mutex> &locker)
{
    const bool wanted = wantedDeleted(viewMode);
    const bool privateView = viewMode == 1;
    const auto byMessage = [wanted](const auto &c) {
        return anyMessage(c, wanted);
    };
    const CGlobalData &s = *m_store;
    switch (load) {
    case ScanLoad::Message: {
        smsConversations = s.m_smsConversations;
        contacts = s.m_contacts;
        const QList<AttachmentFileRecord> files = s.m_smsAttachments;
        locker.unlock();
        keepOnly(smsConversations, byMessage);
        keepOnly(contacts, [wanted](const ContactRecord &c) { return c.m_deleted == wanted; });
        smsAttachments = filePhotos(files);
        // Contacts count only in view 0 and SMS attachments only in view 1. For example, 3 kept
        // conversations, 2 kept contacts and 4 files give 5 in view 0 and 7 in view 1.
        return smsConversations.size() + (viewMode == 0 ? contacts.size() : 0)
               + (privateView ? smsAttachments.size() : 0);
    }
    case ScanLoad::WhatsApp: {
        whatsAppSessions = s.m_whatsAppSessions;
        const QList<WhatsAppAttachmentRecord> files = s.m_whatsAppAttachments;
        locker.unlock();
        keepOnly(whatsAppSessions, byMessage);
        // WhatsApp attachment files are rebuilt from scratch on each load without a flag filter;
        // the device path becomes the photo's second text.
        whatsAppAttachments.clear();
        for (const WhatsAppAttachmentRecord &a : files)
            whatsAppAttachments << attachmentPhoto(a.m_id, a.m_localFile, a.m_devicePath, a.m_checked);
        return whatsAppSessions.size() + (privateView ? whatsAppAttachments.size() : 0);
    }
    case ScanLoad::Viber: {
        const QList<ViberSessionRecord> sessions = s.m_viberSessions;
        locker.unlock();
        // The returned count, and count(ScanKind::Viber), is the number of sessions read from the
        // store, taken before converting and filtering.
        m_viberLoaded = sessions.size();
        viberSessions.clear();
        for (const ViberSessionRecord &session : sessions)
            viberSessions << fromViber(session);
        keepOnly(viberSessions, byMessage);
        return m_viberLoaded;
    }
    case ScanLoad::Kik: {
        const QList<KikSessionRecord> sessions = s.m_kikSessions;
        const QList<KikAttachmentRecord> files = s.m_kikAttachments;
        locker.unlock();
        m_kikLoaded = sessions.size();
        kikSessions.clear();
        for (const KikSessionRecord &session : sessions)
            kikSessions << fromKik(session);
        keepOnly(kikSessions, byMessage);
        kikAttachments.clear();
        for (const KikAttachmentRecord &a : files)
            kikAttachments << attachmentPhoto(a.m_id, a.m_secondText, QString(), a.m_checked);
        // Kik counts only in view 1, as the unfiltered session count plus the attachment files. In
        // view 0 the lists are still rebuilt but 0 is returned.
        return privateView ? m_kikLoaded + kikAttachments.size() : 0;
    }
    case ScanLoad::WeChat: {
        const QList<WeChatAccountRecord> accounts = s.m_weChatAccounts;
        locker.unlock();
        return copyWeChat(accounts, wanted);
    }
    default: return 0;
    }
}

// Builds the window's own accounts from the store's. Each conversation is copied into a new shared
// object before its messages are filtered, so the store's objects keep all their messages. Null
// sessions and null messages are skipped. Returns the total of kept conversations over all kept
// accounts.
int ScanResultLists::copyWeChat(const QList<WeChatAccountRecord> &accounts, bool wanted)
{
    // Each conversation is copied before its messages are filtered: the store's
    // conversation objects stay whole.
    weChatAccounts.clear();
    int conversations = 0;
    for (const WeChatAccountRecord &account : accounts) {
        WeChatAccountRecord copy;
        copy.m_id = account.m_id;
        for (const QSharedPointer<WeChatSessionRecord> &session : account.m_conversations) {
            if (!session)
                continue;
            auto mine = QSharedPointer<WeChatSessionRecord>::create(*session);
            keepOnly(mine->m_messages,
                     [wanted](const QSharedPointer<WeChatSMSBase> &m) { return m && m->m_deleted == wanted; });
            // A conversation left with no message of this view is omitted.
            if (!mine->m_messages.isEmpty())
                copy.m_conversations << mine;
        }
        // Accounts with no kept conversation are left out, so account indices count only accounts
        // that have records in this view.
        if (!copy.m_conversations.isEmpty()) {
            conversations += copy.m_conversations.size();
            weChatAccounts << copy;
        }
    }
    return conversations;
}

// Empties one load's lists in the store and in the window under the store's mutex, so a loader
// cannot publish halfway through the clear. The window's attachment lists for the load and the
// Viber/Kik session counts are reset too.
void ScanResultLists::dropLoad(ScanLoad load)
{
    CGlobalData &s = *m_store;
    std::lock_guard<std::mutex> locker(s.mutex());
    switch (load) {
    case ScanLoad::Message:
        s.m_smsConversations.clear();
        s.m_contacts.clear();
        s.m_contactsLoaded = false; // the next message load reads them again
        smsConversations.clear();
        contacts.clear();
        smsAttachments.clear();
        break;
    case ScanLoad::Photo:
        s.m_photos.clear();
        photos.clear();
        break;
    case ScanLoad::Note:
        s.m_notes.clear();
        notes.clear();
        noteAttachments.clear();
        break;
    case ScanLoad::CallLog:
        s.m_obLCallLogSession.clear();
        callLogs.clear();
        break;
    case ScanLoad::WhatsApp:
        s.m_whatsAppSessions.clear();
        whatsAppSessions.clear();
        whatsAppAttachments.clear();
        break;
    case ScanLoad::SafariHistory:
        s.m_safariHistory.clear();
        safariHistory.clear();
        break;
    case ScanLoad::SafariCookie:
        s.m_safariCookies.clear();
        safariCookies.clear();
        break;
    case ScanLoad::SafariCache:
        s.m_safariCache.clear();
        safariCache.clear();
        break;
    case ScanLoad::Viber:
        s.m_viberSessions.clear();
        viberSessions.clear();
        m_viberLoaded = 0;
        break;
    case ScanLoad::Kik:
        s.m_kikSessions.clear();
        kikSessions.clear();
        kikAttachments.clear();
        m_kikLoaded = 0;
        break;
    case ScanLoad::WeChat:
        s.m_weChatAccounts.clear();
        weChatAccounts.clear();
        break;
    case ScanLoad::Calendar:
        s.m_calendar.clear();
        calendar.clear();
        break;
    case ScanLoad::Bookmark:
        s.m_bookmarks.clear();
        bookmarks.clear();
        break;
    case ScanLoad::VoiceMemo:
        s.m_voiceMemos.clear();
        voiceMemos.clear();
        break;
    case ScanLoad::Count: break;
    }
}

void ScanResultLists::clearAll()
{
    // Drops each load in enum order, taking and releasing the store's mutex once per load.
    for (int i = 0; i < kScanLoadCount; ++i)
        dropLoad(static_cast<ScanLoad>(i));
}

// Record counts for the tree. Viber and Kik report the session counts taken before filtering,
// WeChat reports account 0's conversations only, and unknown kinds report 0.
int ScanResultLists::count(int kind) const
{
    switch (kind) {
    case ScanKind::Message: return smsConversations.size();
    case ScanKind::SmsAttachment: return smsAttachments.size();
    case ScanKind::CallHistory: return callLogs.size();
    case ScanKind::Contact: return contacts.size();
    case ScanKind::Photo: return photos.size();
    case ScanKind::Note: return notes.size();
    case ScanKind::NoteAttachment: return noteAttachments.size();
    case ScanKind::Bookmark: return bookmarks.size();
    case ScanKind::Calendar: return calendar.size();
    case ScanKind::SafariHistory: return safariHistory.size();
    case ScanKind::SafariCache: return safariCache.size();
    case ScanKind::SafariCookie: return safariCookies.size();
    case ScanKind::VoiceMemo: return voiceMemos.size();
    case ScanKind::WhatsApp: return whatsAppSessions.size();
    case ScanKind::Viber: return m_viberLoaded;
    case ScanKind::Kik: return m_kikLoaded;
    case ScanKind::KikAttachment: return kikAttachments.size();
    case ScanKind::WhatsAppAttachment: return whatsAppAttachments.size();
    case ScanKind::WeChat: return weChatConversationCount(0);
    default: return 0;
    }
}

bool ScanResultLists::hasRecords(int kind) const
{
    return count(kind) > 0;
}

// Ticks or unticks every record of one kind in the window's copies. For WeChat only account 0 is
// changed.
void ScanResultLists::SetChecked(int kind, bool checked)
{
    switch (kind) {
    case ScanKind::Message: setAll(smsConversations, checked); break;
    case ScanKind::SmsAttachment: setAll(smsAttachments, checked); break;
    case ScanKind::Photo: setAll(photos, checked); break;
    case ScanKind::CallHistory: setAll(callLogs, checked); break;
    case ScanKind::WhatsApp: setAll(whatsAppSessions, checked); break;
    case ScanKind::WhatsAppAttachment: setAll(whatsAppAttachments, checked); break;
    case ScanKind::Note: setAll(notes, checked); break;
    case ScanKind::SafariHistory: setAll(safariHistory, checked); break;
    case ScanKind::SafariCache: setAll(safariCache, checked); break;
    case ScanKind::SafariCookie: setAll(safariCookies, checked); break;
    case ScanKind::NoteAttachment: setAll(noteAttachments, checked); break;
    case ScanKind::Viber: setAll(viberSessions, checked); break;
    case ScanKind::Kik: setAll(kikSessions, checked); break;
    case ScanKind::KikAttachment: setAll(kikAttachments, checked); break;
    case ScanKind::WeChat: setWeChatAccountChecked(0, checked); break;
    default: break; // contacts, calendar, bookmarks, voice memos: erased as a whole
    }
}

// An index outside the kept accounts is ignored. Sessions here are never null, because copyWeChat
// skips null ones.
void ScanResultLists::setWeChatAccountChecked(int account, bool checked)
{
    if (account < 0 || account >= weChatAccounts.size())
        return;
    // The messages follow their contact, here and in the library's selection.
    for (const QSharedPointer<WeChatSessionRecord> &session : weChatAccounts.at(account).m_conversations)
        writeWeChatSessionChecked(session.data(), checked);
}

int ScanResultLists::weChatAccountCount() const
{
    return weChatAccounts.size();
}

// 0 for any index outside the kept accounts, for example when no account was kept at all.
int ScanResultLists::weChatConversationCount(int account) const
{
    if (account < 0 || account >= weChatAccounts.size())
        return 0;
    return weChatAccounts.at(account).m_conversations.size();
}

// Turns the current ticks into an erase request for one kind. Listed kinds carry the checked ids;
// contacts, calendar, bookmarks and voice memos carry wholeKind instead, with no ids.
ScanKindPick ScanResultLists::pick(int kind) const
{
    ScanKindPick pick;
    pick.kind = kind;
    switch (kind) {
    case ScanKind::Message: pick.ids = checkedIds(smsConversations); break;
    case ScanKind::SmsAttachment: pick.ids = checkedIds(smsAttachments); break;
    case ScanKind::Photo: pick.ids = checkedIds(photos); break;
    case ScanKind::CallHistory: pick.ids = checkedIds(callLogs); break;
    case ScanKind::WhatsApp: pick.ids = checkedIds(whatsAppSessions); break;
    case ScanKind::WhatsAppAttachment: pick.ids = checkedIds(whatsAppAttachments); break;
    case ScanKind::Note: pick.ids = checkedIds(notes); break;
    case ScanKind::SafariHistory: pick.ids = checkedIds(safariHistory); break;
    case ScanKind::SafariCache: pick.ids = checkedIds(safariCache); break;
    case ScanKind::SafariCookie: pick.ids = checkedIds(safariCookies); break;
    case ScanKind::NoteAttachment: pick.ids = checkedIds(noteAttachments); break;
    case ScanKind::Viber: pick.ids = checkedIds(viberSessions); break;
    case ScanKind::Kik: pick.ids = checkedIds(kikSessions); break;
    case ScanKind::KikAttachment: pick.ids = checkedIds(kikAttachments); break;
    case ScanKind::WeChat: pick.ids = pickedWeChatConversations(); break;
    case ScanKind::Contact:
    case ScanKind::Calendar:
    case ScanKind::Bookmark:
    case ScanKind::VoiceMemo: pick.wholeKind = true; break;
    default:
        // A kind without a rule here would be erased whole, or not at all, without a word.
        // Every kind of the tree has one (test_scan_result_lists walks them); a release
        // build that still meets one erases none of it rather than all of it.
        Q_ASSERT_X(false, "ScanResultLists::pick", qPrintable(QStringLiteral("no rule for kind %1").arg(kind)));
        qCritical("ScanResultLists::pick: no rule for record kind %d; none of it is erased", kind);
        break;
    }
    return pick;
}

// Walks every kept account, not only account 0, collecting the ids of ticked conversations in
// account order.
QList<qint64> ScanResultLists::pickedWeChatConversations() const
{
    QList<qint64> ids;
    for (const WeChatAccountRecord &account : weChatAccounts) {
        for (const QSharedPointer<WeChatSessionRecord> &session : account.m_conversations) {
            if (session && session->m_checked)
                ids << session->m_id;
        }
    }
    return ids;
}
