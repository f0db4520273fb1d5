#include "ProcessLoadWhatsAppTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

namespace {
// An attachment counts only with a media kind and a size.
bool isAttachment(const WhatsAppAttachmentItem *item)
{
    return item && item->kind != 0 && item->size != 0;
}
} // namespace

void CProcessLoadWhatsAppTask::ClearLists()
{
    CGlobalData *store = CGlobalData::GetInstance();
    TakeList(store->m_whatsAppSessions);
    TakeList(store->m_whatsAppAttachments);
}

bool CProcessLoadWhatsAppTask::Read(IPrivacyDataManager *manager)
{
    IWhatsAppDatabase *database = nullptr;
    if (manager->GetWhatsAppDatabase(&database) != 0 || !database || !RunJob(database->Load(nullptr)))
        return true;
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    auto fill = [](const WhatsAppAttachmentItem &item, WhatsAppAttachmentRecord &record) {
        record.m_firstText = Text(item.title);
        record.m_kind = item.kind;
        record.m_size = item.size;
        record.m_devicePath = Text(item.devicePath);
        record.m_thirdText = Text(item.mimeType);
        record.m_localFile = Text(item.localFile);
        record.m_fifthText = Text(item.mediaUrl);
        record.m_checked = true;
    };
    CGlobalData *store = CGlobalData::GetInstance();
    const bool complete = ReadItems(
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
            for (int m = 0; m < count; ++m) {
                const WhatsAppMessageItem *item = session.GetMessage(m);
                if (!item || (item->text.empty() && !item->attachment))
                    continue;
                WhatsAppMessageRecord message;
                message.m_date = Date(TimeFromText(item->timeText), pattern);
                message.m_outgoing = item->outgoing != 0;
                message.m_value = item->messageId;
                message.m_text = Text(item->text);
                message.m_secondText = Text(item->senderJid);
                message.m_deleted = item->deleted != 0;
                if (isAttachment(item->attachment)) {
                    message.m_hasAttachment = true;
                    fill(*item->attachment, message.m_attachment);
                    message.m_attachment.m_time = Date(TimeFromText(item->attachment->timeText), pattern);
                }
                record.m_messages << message;
            }
            return !record.m_messages.isEmpty();
        });
    if (!complete)
        return false;
    const std::vector<WhatsAppAttachmentItem *> *attachments = database->GetAttachments();
    if (!attachments)
        return true;
    return ReadItems(
        *this, static_cast<int>(attachments->size()), true, store->m_whatsAppAttachments,
        [attachments](int i) { return isAttachment(attachments->at(i)) ? attachments->at(i) : nullptr; },
        [&](const WhatsAppAttachmentItem &item, WhatsAppAttachmentRecord &record) {
            record.m_id = static_cast<qint64>(item.handle);
            fill(item, record);
            record.m_time = Text(item.timeText);
            return true;
        });
}
