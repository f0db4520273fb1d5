/*
 * Builds a fixed store content without a device. clearStore() empties each list the fixture fills.
 * fillStore() clears first and then appends known records, so calling it again gives the same
 * content rather than adding to it. A template makes the common shape of three records with only
 * the third deleted, and another numbers ids by position. A helper builds WeChat sessions from a
 * list of deleted flags.
 */
#include "StoreFixture.h"

#include <GlobalData.h>

namespace {

// Records 1 and 2 are present and record 3 is deleted; every other field keeps the record type's
// default.
template<typename Record> QList<Record> threeRecords()
{
    QList<Record> list;
    for (int i = 1; i <= 3; ++i) {
        Record record;
        record.m_deleted = i == 3;
        list << record;
    }
    return list;
}

// Ids follow list position from 1, so a three-record list gets ids 1, 2 and 3.
template<typename Record> void numberIds(QList<Record> &list)
{
    for (int i = 0; i < list.size(); ++i)
        list[i].m_id = i + 1;
}

// Each flag becomes one message in the given order: {false, true} gives a present message and then
// a deleted one.
QSharedPointer<WeChatSessionRecord> wechatSession(qint64 id, std::initializer_list<bool> deleted)
{
    auto session = QSharedPointer<WeChatSessionRecord>::create();
    session->m_id = id;
    for (bool d : deleted) {
        // Messages are held as the base type but created as WeChatSMSInfo.
        auto message = QSharedPointer<WeChatSMSBase>(new WeChatSMSInfo);
        message->m_deleted = d;
        session->m_messages << message;
    }
    return session;
}

} // namespace

void clearStore(CGlobalData *s)
{
    s->m_smsConversations.clear();
    s->m_smsAttachments.clear();
    s->m_contacts.clear();
    s->m_obLCallLogSession.clear();
    s->m_notes.clear();
    s->m_noteAttachments.clear();
    s->m_safariHistory.clear();
    s->m_safariCookies.clear();
    s->m_safariCache.clear();
    s->m_photos.clear();
    s->m_whatsAppSessions.clear();
    s->m_whatsAppAttachments.clear();
    s->m_weChatAccounts.clear();
    s->m_viberSessions.clear();
    s->m_kikSessions.clear();
    s->m_kikAttachments.clear();
    s->m_calendar.clear();
    s->m_bookmarks.clear();
    s->m_voiceMemos.clear();
}

void fillStore(CGlobalData *s)
{
    clearStore(s);
    // Three conversations with flags [false, true], [false] and [true] make four messages, two of
    // them deleted. The WhatsApp sessions mirror them one for one.
    for (const QList<bool> &deleted : QList<QList<bool>>{{false, true}, {false}, {true}}) {
        SmsConversationRecord conversation;
        // Ids follow the count already stored, so after the clear above the conversations get ids
        // 1, 2 and 3; each WhatsApp session takes the same id.
        conversation.m_id = s->m_smsConversations.size() + 1;
        WhatsAppSessionRecord chat;
        chat.m_id = conversation.m_id;
        for (bool d : deleted) {
            SmsMessageRecord message;
            message.m_deleted = d;
            conversation.m_messages << message;
            WhatsAppMessageRecord chatMessage;
            chatMessage.m_deleted = d;
            chat.m_messages << chatMessage;
        }
        s->m_smsConversations << conversation;
        s->m_whatsAppSessions << chat;
    }
    ContactRecord present;
    ContactRecord gone;
    gone.m_deleted = true;
    s->m_contacts << present << gone;
    AttachmentFileRecord file;
    file.m_id = 11;
    file.m_path = QStringLiteral("/tmp/a.jpg");
    // The same record is appended twice, so both entries share id 11 and its path; the note
    // attachments below get the same pair.
    s->m_smsAttachments << file << file;
    s->m_noteAttachments << file << file;
    WhatsAppAttachmentRecord picture;
    picture.m_id = 21;
    picture.m_localFile = QStringLiteral("/tmp/w.jpg");
    picture.m_checked = false;
    s->m_whatsAppAttachments << picture;

    s->m_obLCallLogSession = threeRecords<CallLogRecord>();
    numberIds(s->m_obLCallLogSession);
    s->m_notes = threeRecords<NoteRecord>();
    numberIds(s->m_notes);
    s->m_safariHistory = threeRecords<SafariHistoryRecord>();
    numberIds(s->m_safariHistory);
    s->m_photos = threeRecords<PhotoRecord>();
    numberIds(s->m_photos);
    // Calendar, bookmarks and voice memos are not numbered, so their ids keep the record types'
    // defaults.
    s->m_calendar = threeRecords<CalendarRecord>();
    s->m_bookmarks = threeRecords<BookmarkRecord>();
    s->m_voiceMemos = threeRecords<VoiceMemoRecord>();
    s->m_safariCookies = {SafariCookieRecord(), SafariCookieRecord()};
    s->m_safariCache = {SafariCacheRecord()};

    ViberSessionRecord viber;
    viber.m_id = 31;
    viber.m_name = QStringLiteral("Anna");
    ViberMessageRecord viberMessage;
    viberMessage.m_text = QStringLiteral("hi");
    viber.m_messages << viberMessage;
    s->m_viberSessions << viber;
    // The session object is reused. The second entry gets id 32, an empty name with only a
    // fallback name, and the same single message.
    viber.m_id = 32;
    viber.m_name.clear();
    viber.m_fallbackName = QStringLiteral("+4930");
    s->m_viberSessions << viber;

    KikSessionRecord kik;
    kik.m_id = 41;
    KikMessageRecord kikMessage;
    kikMessage.m_attachment.m_id = 42;
    kikMessage.m_attachment.m_secondText = QStringLiteral("/tmp/k.jpg");
    kikMessage.m_deleted = true;
    kik.m_messages << kikMessage;
    s->m_kikSessions << kik;
    // The Kik attachment list holds the message's attachment, id 42, the same one the deleted
    // message carries.
    s->m_kikAttachments << kikMessage.m_attachment;

    WeChatAccountRecord first;
    first.m_conversations << wechatSession(51, {false, true}) << wechatSession(52, {false});
    WeChatAccountRecord second;
    second.m_conversations << wechatSession(53, {true});
    // Three WeChat conversations over two accounts: ids 51 and 52 in the first, 53 in the second.
    // Together they hold four messages, two of them deleted.
    s->m_weChatAccounts << first << second;
}
