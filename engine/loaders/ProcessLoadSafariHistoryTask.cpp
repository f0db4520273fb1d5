/*
 * Loads visited Safari pages into the store's history list through readItems, after running the
 * history database job.
 */
#include "ProcessLoadSafariHistoryTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

void CProcessLoadSafariHistoryTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_safariHistory);
}

bool CProcessLoadSafariHistoryTask::read(IPrivacyDataManager *manager)
{
    ISafariHistoryDatabase *database = nullptr;
    if (manager->GetSafariHistoryDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    return readItems(
        *this, database->GetCount(), false, CGlobalData::GetInstance()->m_safariHistory,
        [database](int i) { return database->GetItem(i); },
        [](const SafariHistoryItem &item, SafariHistoryRecord &record) {
            // Only an item with both fields empty is left out; a URL without a title is still
            // kept.
            if (item.title.empty() && item.url.empty())
                return false;
            record.m_id = static_cast<qint64>(item.handle);
            record.m_title = Text(item.title);
            record.m_url = Text(item.url);
            record.m_deleted = item.deleted != 0;
            record.m_checked = true;
            return true;
        });
}
