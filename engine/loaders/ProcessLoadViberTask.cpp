/*
 * Loads Viber conversations into the store's session list through readItems. For each session, the
 * fill lambda copies the optional session info and appends a record for every message that has
 * text. Senders, numbers and other repeated strings share one text table across the whole load. A
 * session whose messages all lack text returns false and is left out.
 */
#include "ProcessLoadViberTask.h"

#include "BytesTable.h"
#include "ItemLoop.h"

#include <zudriver.h>

void CProcessLoadViberTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_viberSessions);
}

bool CProcessLoadViberTask::read(IPrivacyDataManager *manager)
{
    IViberDatabase *database = nullptr;
    if (manager->GetViberDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    // Senders, their numbers, places, stickers and short texts repeat: each converted once.
    SharedTexts texts;
    return readItems(
        *this, database->GetSessionCount(), true, CGlobalData::GetInstance()->m_viberSessions,
        [database](int i) { return database->GetSession(i); },
        [&](IViberSession &session, ViberSessionRecord &record) {
            record.m_id = static_cast<qint64>(session.GetHandle());
            record.m_checked = true;
            // Without info, the name and phone fields keep their defaults, and the record is still
            // kept if it has messages.
            if (const ViberSessionInfo *info = session.GetInfo()) {
                record.m_fallbackName = Text(info->fallbackName);
                record.m_value = info->chatId;
                record.m_name = Text(info->name);
                record.m_fourthText = Text(info->phoneNumber);
                record.m_fifthText = Text(info->groupName);
            }
            const int count = session.GetMessageCount();
            // A negative count reserves nothing, and a huge one reserves at most 65536 entries.
            record.m_messages.reserve(qBound(0, count, 1 << 16)); // the library's word, not a promise
            for (int m = 0; m < count; ++m) {
                const ViberMessageItem *item = session.GetMessage(m);
                if (!item || item->text.empty())
                    continue;
                // Filled in place (see ReadItems).
                record.m_messages.append(ViberMessageRecord());
                ViberMessageRecord &message = record.m_messages.last();
                message.m_value = item->messageId;
                // The decimal text is read as a number, truncated and cut to 32 bits: "1.5e9"
                // gives 1500000000, and text that does not parse gives 0.
                message.m_time = timeFromText(item->timeText); // the page writes the text
                message.m_text1 = texts.Text(item->senderName);
                message.m_text2 = texts.Text(item->senderNumber);
                message.m_text3 = texts.Text(item->location);
                message.m_text4 = texts.Text(item->mediaPath);
                message.m_text = texts.Text(item->text);
                message.m_flag = item->outgoing != 0;
                message.m_number = item->status;
                message.m_lastText = texts.Text(item->stickerId);
            }
            return !record.m_messages.isEmpty();
        });
}
