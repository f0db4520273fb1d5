#include "ScanResultLists.h"

#include "WeChatSelection.h"

#include <GlobalData.h>

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace {

template<typename T, typename Keep> void keepOnly(QList<T> &list, Keep keep)
{
    list.erase(std::remove_if(list.begin(), list.end(), [&keep](const T &record) { return !keep(record); }),
               list.end());
}

// A conversation belongs to the view when one of its messages does; it stays whole.
template<typename Session> bool anyMessage(const Session &session, bool wanted)
{
    return std::any_of(session.m_messages.cbegin(), session.m_messages.cend(),
                       [wanted](const auto &message) { return message.m_deleted == wanted; });
}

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

bool ScanResultLists::WantedDeleted(int viewMode)
{
    return viewMode == 0;
}

WhatsAppSessionRecord ScanResultLists::FromViber(const ViberSessionRecord &session)
{
    WhatsAppSessionRecord chat;
    chat.m_id = session.m_id;
    chat.m_name = chatName(session.m_name, session.m_fallbackName, QT_TRANSLATE_NOOP("ZuScanResultView", "unknown"));
    chat.m_checked = session.m_checked;
    for (const ViberMessageRecord &viber : session.m_messages) {
        WhatsAppMessageRecord message;
        message.m_date = viber.m_date;
        message.m_outgoing = viber.m_flag;
        message.m_text = viber.m_text;
        chat.m_messages << message;
    }
    return chat;
}

WhatsAppSessionRecord ScanResultLists::FromKik(const KikSessionRecord &session)
{
    WhatsAppSessionRecord chat;
    chat.m_id = session.m_id;
    chat.m_name = chatName(session.m_text1, session.m_firstText, QT_TRANSLATE_NOOP("ZuScanResultView", "unknow"));
    for (const KikMessageRecord &kik : session.m_messages) {
        WhatsAppMessageRecord message;
        message.m_date = kik.m_date;
        if (kik.m_attachment.m_id != 0) {
            message.m_hasAttachment = true;
            message.m_attachment.m_localFile = kik.m_attachment.m_secondText;
        }
        message.m_outgoing = kik.m_firstNumber != 0;
        message.m_text = kik.m_text;
        chat.m_messages << message; // the conversion keeps deleted 0 on purpose
    }
    return chat;
}

int ScanResultLists::ApplyLoad(ScanLoad load, int viewMode)
{
    const bool wanted = WantedDeleted(viewMode);
    const bool deletedView = viewMode == 0;
    const bool privateView = viewMode == 1;
    auto byFlag = [wanted](const auto &record) {
        return record.m_deleted == wanted;
    };
    CGlobalData &s = *m_store;
    std::lock_guard<std::mutex> locker(s.Mutex());
    switch (load) {
    case ScanLoad::Message:
        keepOnly(s.m_smsConversations, [wanted](const SmsConversationRecord &c) { return anyMessage(c, wanted); });
        keepOnly(s.m_contacts, byFlag);
        smsAttachments = filePhotos(s.m_smsAttachments);
        return s.m_smsConversations.size() + (deletedView ? s.m_contacts.size() : 0)
               + (privateView ? smsAttachments.size() : 0);
    case ScanLoad::Photo: keepOnly(s.m_photos, byFlag); return s.m_photos.size();
    case ScanLoad::Note:
        keepOnly(s.m_notes, byFlag);
        noteAttachments = filePhotos(s.m_noteAttachments);
        return s.m_notes.size() + (privateView ? noteAttachments.size() : 0);
    case ScanLoad::CallLog: keepOnly(s.m_obLCallLogSession, byFlag); return s.m_obLCallLogSession.size();
    case ScanLoad::WhatsApp:
        keepOnly(s.m_whatsAppSessions, [wanted](const WhatsAppSessionRecord &c) { return anyMessage(c, wanted); });
        whatsAppAttachments.clear();
        for (const WhatsAppAttachmentRecord &a : qAsConst(s.m_whatsAppAttachments))
            whatsAppAttachments << attachmentPhoto(a.m_id, a.m_localFile, a.m_devicePath, a.m_checked);
        return s.m_whatsAppSessions.size() + (privateView ? whatsAppAttachments.size() : 0);
    case ScanLoad::SafariHistory: keepOnly(s.m_safariHistory, byFlag); return s.m_safariHistory.size();
    case ScanLoad::SafariCookie: return s.m_safariCookies.size();
    case ScanLoad::SafariCache: return s.m_safariCache.size();
    case ScanLoad::Viber:
        viberSessions.clear();
        for (const ViberSessionRecord &session : qAsConst(s.m_viberSessions))
            viberSessions << FromViber(session);
        keepOnly(viberSessions, [wanted](const WhatsAppSessionRecord &c) { return anyMessage(c, wanted); });
        return s.m_viberSessions.size();
    case ScanLoad::Kik:
        kikSessions.clear();
        for (const KikSessionRecord &session : qAsConst(s.m_kikSessions))
            kikSessions << FromKik(session);
        keepOnly(kikSessions, [wanted](const WhatsAppSessionRecord &c) { return anyMessage(c, wanted); });
        kikAttachments.clear();
        for (const KikAttachmentRecord &a : qAsConst(s.m_kikAttachments))
            kikAttachments << attachmentPhoto(a.m_id, a.m_secondText, QString(), a.m_checked);
        return privateView ? s.m_kikSessions.size() + kikAttachments.size() : 0;
    case ScanLoad::WeChat: {
        int conversations = 0;
        for (WeChatAccountRecord &account : s.m_weChatAccounts) {
            for (const QSharedPointer<WeChatSessionRecord> &session : qAsConst(account.m_conversations)) {
                if (session)
                    keepOnly(session->m_messages,
                             [wanted](const QSharedPointer<WeChatSMSBase> &m) { return m && m->m_deleted == wanted; });
            }
            keepOnly(account.m_conversations,
                     [](const QSharedPointer<WeChatSessionRecord> &c) { return c && !c->m_messages.isEmpty(); });
        }
        keepOnly(s.m_weChatAccounts, [](const WeChatAccountRecord &a) { return !a.m_conversations.isEmpty(); });
        for (const WeChatAccountRecord &account : qAsConst(s.m_weChatAccounts))
            conversations += account.m_conversations.size();
        return conversations;
    }
    case ScanLoad::Calendar: keepOnly(s.m_calendar, byFlag); return deletedView ? s.m_calendar.size() : 0;
    case ScanLoad::Bookmark: keepOnly(s.m_bookmarks, byFlag); return deletedView ? s.m_bookmarks.size() : 0;
    case ScanLoad::VoiceMemo: keepOnly(s.m_voiceMemos, byFlag); return deletedView ? s.m_voiceMemos.size() : 0;
    case ScanLoad::Count: break;
    }
    return 0;
}

void ScanResultLists::DropLoad(ScanLoad load)
{
    CGlobalData &s = *m_store;
    std::lock_guard<std::mutex> locker(s.Mutex());
    switch (load) {
    case ScanLoad::Message:
        s.m_smsConversations.clear();
        s.m_contacts.clear();
        s.m_contactsLoaded = false; // the next message load reads them again
        smsAttachments.clear();
        break;
    case ScanLoad::Photo: s.m_photos.clear(); break;
    case ScanLoad::Note:
        s.m_notes.clear();
        noteAttachments.clear();
        break;
    case ScanLoad::CallLog: s.m_obLCallLogSession.clear(); break;
    case ScanLoad::WhatsApp:
        s.m_whatsAppSessions.clear();
        whatsAppAttachments.clear();
        break;
    case ScanLoad::SafariHistory: s.m_safariHistory.clear(); break;
    case ScanLoad::SafariCookie: s.m_safariCookies.clear(); break;
    case ScanLoad::SafariCache: s.m_safariCache.clear(); break;
    case ScanLoad::Viber:
        s.m_viberSessions.clear();
        viberSessions.clear();
        break;
    case ScanLoad::Kik:
        s.m_kikSessions.clear();
        kikSessions.clear();
        kikAttachments.clear();
        break;
    case ScanLoad::WeChat: s.m_weChatAccounts.clear(); break;
    case ScanLoad::Calendar: s.m_calendar.clear(); break;
    case ScanLoad::Bookmark: s.m_bookmarks.clear(); break;
    case ScanLoad::VoiceMemo: s.m_voiceMemos.clear(); break;
    case ScanLoad::Count: break;
    }
}

void ScanResultLists::ClearAll()
{
    for (int i = 0; i < kScanLoadCount; ++i)
        DropLoad(static_cast<ScanLoad>(i));
}

int ScanResultLists::Count(int kind) const
{
    const CGlobalData &s = *m_store;
    switch (kind) {
    case ScanKind::Message: return s.m_smsConversations.size();
    case ScanKind::SmsAttachment: return smsAttachments.size();
    case ScanKind::CallHistory: return s.m_obLCallLogSession.size();
    case ScanKind::Contact: return s.m_contacts.size();
    case ScanKind::Photo: return s.m_photos.size();
    case ScanKind::Note: return s.m_notes.size();
    case ScanKind::NoteAttachment: return noteAttachments.size();
    case ScanKind::Bookmark: return s.m_bookmarks.size();
    case ScanKind::Calendar: return s.m_calendar.size();
    case ScanKind::SafariHistory: return s.m_safariHistory.size();
    case ScanKind::SafariCache: return s.m_safariCache.size();
    case ScanKind::SafariCookie: return s.m_safariCookies.size();
    case ScanKind::VoiceMemo: return s.m_voiceMemos.size();
    case ScanKind::WhatsApp: return s.m_whatsAppSessions.size();
    case ScanKind::Viber: return s.m_viberSessions.size();
    case ScanKind::Kik: return s.m_kikSessions.size();
    case ScanKind::KikAttachment: return kikAttachments.size();
    case ScanKind::WhatsAppAttachment: return whatsAppAttachments.size();
    case ScanKind::WeChat: return WeChatConversationCount(0);
    default: return 0;
    }
}

bool ScanResultLists::HasRecords(int kind) const
{
    return Count(kind) > 0;
}

void ScanResultLists::SetChecked(int kind, bool checked)
{
    CGlobalData &s = *m_store;
    switch (kind) {
    case ScanKind::Message: setAll(s.m_smsConversations, checked); break;
    case ScanKind::SmsAttachment: setAll(smsAttachments, checked); break;
    case ScanKind::Photo: setAll(s.m_photos, checked); break;
    case ScanKind::CallHistory: setAll(s.m_obLCallLogSession, checked); break;
    case ScanKind::WhatsApp: setAll(s.m_whatsAppSessions, checked); break;
    case ScanKind::WhatsAppAttachment: setAll(whatsAppAttachments, checked); break;
    case ScanKind::Note: setAll(s.m_notes, checked); break;
    case ScanKind::SafariHistory: setAll(s.m_safariHistory, checked); break;
    case ScanKind::SafariCache: setAll(s.m_safariCache, checked); break;
    case ScanKind::SafariCookie: setAll(s.m_safariCookies, checked); break;
    case ScanKind::NoteAttachment: setAll(noteAttachments, checked); break;
    case ScanKind::Viber: setAll(viberSessions, checked); break;
    case ScanKind::Kik: setAll(kikSessions, checked); break;
    case ScanKind::KikAttachment: setAll(kikAttachments, checked); break;
    case ScanKind::WeChat: SetWeChatAccountChecked(0, checked); break;
    default: break; // contacts, calendar, bookmarks, voice memos: erased as a whole
    }
}

void ScanResultLists::SetWeChatAccountChecked(int account, bool checked)
{
    if (account < 0 || account >= m_store->m_weChatAccounts.size())
        return;
    // The messages follow their contact, in the store and in the library's selection.
    for (const QSharedPointer<WeChatSessionRecord> &session : m_store->m_weChatAccounts.at(account).m_conversations)
        writeWeChatSessionChecked(session.data(), checked);
}

int ScanResultLists::WeChatAccountCount() const
{
    return m_store->m_weChatAccounts.size();
}

int ScanResultLists::WeChatConversationCount(int account) const
{
    if (account < 0 || account >= m_store->m_weChatAccounts.size())
        return 0;
    return m_store->m_weChatAccounts.at(account).m_conversations.size();
}

ScanKindPick ScanResultLists::Pick(int kind) const
{
    const CGlobalData &s = *m_store;
    ScanKindPick pick;
    pick.kind = kind;
    switch (kind) {
    case ScanKind::Message: pick.ids = checkedIds(s.m_smsConversations); break;
    case ScanKind::SmsAttachment: pick.ids = checkedIds(smsAttachments); break;
    case ScanKind::Photo: pick.ids = checkedIds(s.m_photos); break;
    case ScanKind::CallHistory: pick.ids = checkedIds(s.m_obLCallLogSession); break;
    case ScanKind::WhatsApp: pick.ids = checkedIds(s.m_whatsAppSessions); break;
    case ScanKind::WhatsAppAttachment: pick.ids = checkedIds(whatsAppAttachments); break;
    case ScanKind::Note: pick.ids = checkedIds(s.m_notes); break;
    case ScanKind::SafariHistory: pick.ids = checkedIds(s.m_safariHistory); break;
    case ScanKind::SafariCache: pick.ids = checkedIds(s.m_safariCache); break;
    case ScanKind::SafariCookie: pick.ids = checkedIds(s.m_safariCookies); break;
    case ScanKind::NoteAttachment: pick.ids = checkedIds(noteAttachments); break;
    case ScanKind::Viber: pick.ids = checkedIds(viberSessions); break;
    case ScanKind::Kik: pick.ids = checkedIds(kikSessions); break;
    case ScanKind::KikAttachment: pick.ids = checkedIds(kikAttachments); break;
    case ScanKind::WeChat: pick.ids = PickedWeChatConversations(); break;
    default: pick.wholeKind = true; break;
    }
    return pick;
}

QList<qint64> ScanResultLists::PickedWeChatConversations() const
{
    QList<qint64> ids;
    for (const WeChatAccountRecord &account : m_store->m_weChatAccounts) {
        for (const QSharedPointer<WeChatSessionRecord> &session : account.m_conversations) {
            if (session && session->m_checked)
                ids << session->m_id;
        }
    }
    return ids;
}
