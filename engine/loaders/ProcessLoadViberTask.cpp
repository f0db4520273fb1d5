#include "ProcessLoadViberTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

void CProcessLoadViberTask::ClearLists()
{
    TakeList(CGlobalData::GetInstance()->m_viberSessions);
}

bool CProcessLoadViberTask::Read(IPrivacyDataManager *manager)
{
    IViberDatabase *database = nullptr;
    if (manager->GetViberDatabase(&database) != 0 || !database || !RunJob(database->Load(nullptr)))
        return true;
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    return ReadItems(
        *this, database->GetSessionCount(), true, CGlobalData::GetInstance()->m_viberSessions,
        [database](int i) { return database->GetSession(i); },
        [&](IViberSession &session, ViberSessionRecord &record) {
            record.m_id = static_cast<qint64>(session.GetHandle());
            record.m_checked = true;
            if (const ViberSessionInfo *info = session.GetInfo()) {
                record.m_fallbackName = Text(info->fallbackName);
                record.m_value = info->chatId;
                record.m_name = Text(info->name);
                record.m_fourthText = Text(info->phoneNumber);
                record.m_fifthText = Text(info->groupName);
            }
            const int count = session.GetMessageCount();
            for (int m = 0; m < count; ++m) {
                const ViberMessageItem *item = session.GetMessage(m);
                if (!item || item->text.empty())
                    continue;
                ViberMessageRecord message;
                message.m_value = item->messageId;
                message.m_date = Date(TimeFromText(item->timeText), pattern);
                message.m_text1 = Text(item->senderName);
                message.m_text2 = Text(item->senderNumber);
                message.m_text3 = Text(item->location);
                message.m_text4 = Text(item->mediaPath);
                message.m_text = Text(item->text);
                message.m_flag = item->outgoing != 0;
                message.m_number = item->status;
                message.m_lastText = Text(item->stickerId);
                record.m_messages << message;
            }
            return !record.m_messages.isEmpty();
        });
}
