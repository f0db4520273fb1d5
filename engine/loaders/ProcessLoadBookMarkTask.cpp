/*
 * Reads Safari bookmarks: loads the bookmark database, then readItems converts every item and
 * appends them to the store's list in one step.
 */
#include "ProcessLoadBookMarkTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

void CProcessLoadBookMarkTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_bookmarks);
}

bool CProcessLoadBookMarkTask::read(IPrivacyDataManager *manager)
{
    IBookmarkDatabase *database = nullptr;
    // With no database or a failed job, it returns true and adds nothing.
    if (manager->GetBookmarkDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    // Without stop tests, the walk always runs to the end.
    return readItems(
        *this, database->GetCount(), false, CGlobalData::GetInstance()->m_bookmarks,
        [database](int i) { return database->GetItem(i); },
        [](const BookmarkItem &item, BookmarkRecord &record) {
            record.m_firstText = Text(item.url);
            record.m_secondText = Text(item.title);
            record.m_deleted = item.deleted != 0;
            record.m_checked = true;
            return true;
        });
}
