#include "ProcessLoadKikTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

namespace {
void fillAttachment(const KikAttachmentItem &item, KikAttachmentRecord &record)
{
    record.m_id = static_cast<qint64>(item.handle);
    record.m_value = item.size;
    record.m_number = item.kind;
    record.m_firstText = QString::fromStdString(item.fileName);
    record.m_secondText = QString::fromStdString(item.localFile);
    record.m_source = QString::fromStdString(item.source); // even when empty
    record.m_fourthText = QString::fromStdString(item.contentType);
    record.m_checked = true;
}
} // namespace

void CProcessLoadKikTask::ClearLists()
{
    CGlobalData *store = CGlobalData::GetInstance();
    TakeList(store->m_kikSessions);
    TakeList(store->m_kikAttachments);
}

bool CProcessLoadKikTask::Read(IPrivacyDataManager *manager)
{
    IKikDatabase *database = nullptr;
    if (manager->GetKikDatabase(&database) != 0 || !database || !RunJob(database->Load(nullptr)))
        return true;
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    CGlobalData *store = CGlobalData::GetInstance();
    const bool complete = ReadItems(
        *this, database->GetSessionCount(), true, store->m_kikSessions,
        [database](int i) { return database->GetSession(i); },
        [&](IKikSession &session, KikSessionRecord &record) {
            record.m_id = static_cast<qint64>(session.GetHandle());
            if (const KikSessionInfo *info = session.GetInfo()) {
                record.m_firstNumber = info->unreadCount;
                record.m_secondNumber = info->memberCount;
                record.m_firstText = Text(info->userName);
                record.m_firstValue = info->lastActivity;
                record.m_text1 = Text(info->displayName);
                record.m_text2 = Text(info->firstName);
                record.m_text3 = Text(info->lastName);
                record.m_text4 = Text(info->profilePicture);
                record.m_secondValue = info->createdTime;
                record.m_lastText = Text(info->jid);
            }
            const int count = session.GetMessageCount();
            for (int m = 0; m < count; ++m) {
                const KikMessageItem *item = session.GetMessage(m);
                if (!item || (item->text.empty() && !item->attachment))
                    continue;
                KikMessageRecord message;
                message.m_date = Date(TimeFromText(item->timeText), pattern);
                message.m_firstNumber = item->outgoing;
                message.m_value = item->messageId;
                message.m_text = Text(item->text);
                message.m_secondText = Text(item->senderJid);
                message.m_deleted = item->deleted != 0;
                if (item->attachment)
                    fillAttachment(*item->attachment, message.m_attachment);
                message.m_thirdText = Text(item->statusText);
                message.m_lastValue = item->readTime;
                record.m_messages << message;
            }
            return !record.m_messages.isEmpty();
        });
    if (!complete)
        return false;
    const std::vector<KikAttachmentItem *> *attachments = database->GetAttachments();
    if (!attachments)
        return true;
    return ReadItems(
        *this, static_cast<int>(attachments->size()), true, store->m_kikAttachments,
        [attachments](int i) { return attachments->at(i); },
        [](const KikAttachmentItem &item, KikAttachmentRecord &record) {
            fillAttachment(item, record);
            return true;
        });
}
