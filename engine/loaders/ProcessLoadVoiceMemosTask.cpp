/*
 * Loads voice memos into the store's memo list. read runs the memo database job, then readItems
 * fills one record per item with title, path, duration, size and the deleted flag, leaving none
 * out. A missing database or load job counts as an empty, completed load.
 */
#include "ProcessLoadVoiceMemosTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

void CProcessLoadVoiceMemosTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_voiceMemos);
}

bool CProcessLoadVoiceMemosTask::read(IPrivacyDataManager *manager)
{
    IVoiceMemoDatabase *database = nullptr;
    if (manager->GetVoiceMemoDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    return readItems(
        *this, database->GetCount(), false, CGlobalData::GetInstance()->m_voiceMemos,
        [database](int i) { return database->GetItem(i); },
        [](const VoiceMemoItem &item, VoiceMemoRecord &record) {
            record.m_firstText = Text(item.title);
            record.m_secondText = Text(item.path);
            record.m_firstNumber = item.duration;
            record.m_secondNumber = item.size;
            record.m_deleted = item.deleted != 0;
            record.m_checked = true;
            return true;
        });
}
