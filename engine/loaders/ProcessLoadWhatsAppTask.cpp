/*
 * Loads WhatsApp conversations and attachments from the privacy data manager's database into the
 * global store's two lists. read runs the database's load job first, then walks the sessions
 * through readItems, turning each session's messages into records and building an attachment
 * record for each message that carries one. It then walks the database's own attachment list into
 * the second list. One lambda fills attachment records for both passes, and two SharedTexts caches
 * share converted strings across them. clearLists hands the same two lists to takeList.
 */
#include "ProcessLoadWhatsAppTask.h"

#include "BytesTable.h"
#include "ItemLoop.h"

#include <zudriver.h>

#include <limits>

namespace {
// An attachment counts only with a media kind and a size.
bool isAttachment(const WhatsAppAttachmentItem *item)
{
    // A null pointer, as from a message without an attachment, is rejected before its fields are
    // read.
    return item && item->kind != 0 && item->size != 0;
}
} // namespace

void CProcessLoadWhatsAppTask::clearLists()
{
    CGlobalData *store = CGlobalData::GetInstance();
    takeList(store->m_whatsAppSessions);
    takeList(store->m_whatsAppAttachments);
}

bool CProcessLoadWhatsAppTask::read(IPrivacyDataManager *manager)
{
    IWhatsAppDatabase *database = nullptr;
    // A missing database or a failed load job still answers true with nothing added; only an
    // incomplete readItems pass makes read answer false.
    if (manager->GetWhatsAppDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    // Senders, types and short texts repeat; an attachment's paths come up twice, in its
    // message and in the attachment list: each converted once.
    SharedTexts texts;
    SharedTexts paths(std::numeric_limits<size_t>::max());
    auto fill = [&texts, &paths](const WhatsAppAttachmentItem &item, WhatsAppAttachmentRecord &record) {
        record.m_firstText = texts.Text(item.title);
        record.m_kind = item.kind;
        record.m_size = item.size;
        record.m_devicePath = paths.Text(item.devicePath);
        record.m_thirdText = texts.Text(item.mimeType);
        record.m_localFile = paths.Text(item.localFile);
        record.m_fifthText = paths.Text(item.mediaUrl);
        record.m_checked = true;
    };
    CGlobalData *store = CGlobalData::GetInstance();
    // The converter answers false for a session that kept no message; per the class's own comment,
    // such sessions stay out of the list.
    const bool complete = readItems(
        *this, database->GetSessionCount(), true, store->m_whatsAppSessions,
        [database](int i) { return database->GetSession(i); },
        [&](IWhatsAppSession &session, WhatsAppSessionRecord &record) {
            record.m_id = static_cast<qint64>(session.GetHandle());
            if (const WhatsAppSessionInfo *info = session.GetInfo()) {
                record.m_name = Text(info->name);
                record.m_secondText = Text(info->contactJid);
                record.m_deleted = info->deleted != 0;
            }
            record.m_checked = true;
            const int count = session.GetMessageCount();
            // A negative count reserves nothing and a huge one reserves at most 65536 slots; the
            // loop below still runs up to count.
            record.m_messages.reserve(qBound(0, count, 1 << 16)); // the library's word, not a promise
            for (int m = 0; m < count; ++m) {
                const WhatsAppMessageItem *item = session.GetMessage(m);
                // A message with neither text nor an attachment pointer is skipped. A message
                // whose attachment has a zero kind or size is kept as text, with m_hasAttachment
                // left false.
                if (!item || (item->text.empty() && !item->attachment))
                    continue;
                // Filled in place (see ReadItems).
                record.m_messages.append(WhatsAppMessageRecord());
                WhatsAppMessageRecord &message = record.m_messages.last();
                message.m_time = timeFromText(item->timeText); // the page writes the text
                message.m_outgoing = item->outgoing != 0;
                message.m_value = item->messageId;
                message.m_text = texts.Text(item->text);
                message.m_secondText = texts.Text(item->senderJid);
                message.m_deleted = item->deleted != 0;
                if (isAttachment(item->attachment)) {
                    message.m_hasAttachment = true;
                    auto attachment = QSharedPointer<WhatsAppAttachmentRecord>::create();
                    fill(*item->attachment, *attachment);
                    // The message-side copy stores its time through date() with the MM/dd/yyyy
                    // pattern, while the attachment-list pass keeps the raw time text.
                    attachment->m_time = date(timeFromText(item->attachment->timeText), pattern);
                    message.m_attachment = attachment;
                }
            }
            return !record.m_messages.isEmpty();
        });
    // An incomplete session pass stops here, before the attachment list is read.
    if (!complete)
        return false;
    const std::vector<WhatsAppAttachmentItem *> *attachments = database->GetAttachments();
    // A null attachment list ends read successfully, with only the sessions loaded.
    if (!attachments)
        return true;
    return readItems(
        *this, static_cast<int>(attachments->size()), true, store->m_whatsAppAttachments,
        [attachments](int i) { return isAttachment(attachments->at(i)) ? attachments->at(i) : nullptr; },
        [&](const WhatsAppAttachmentItem &item, WhatsAppAttachmentRecord &record) {
            // The database handle becomes the record id, as it does for sessions.
            record.m_id = static_cast<qint64>(item.handle);
            fill(item, record);
            record.m_time = texts.Text(item.timeText);
            return true;
        });
}
