/*
 * Loads Safari cache entries, each with its list of files, into the store's cache list through
 * readItems. read runs the cache database job, and a missing database or job counts as an empty,
 * completed load. The fill lambda always returns true, so no item is left out. Repeated addresses
 * share one text.
 */
#include "ProcessLoadSafariCacheTask.h"

#include "BytesTable.h"
#include "ItemLoop.h"

#include <zudriver.h>

void CProcessLoadSafariCacheTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_safariCache);
}

bool CProcessLoadSafariCacheTask::read(IPrivacyDataManager *manager)
{
    ISafariCacheDatabase *database = nullptr;
    if (manager->GetSafariCacheDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    // Cached addresses repeat (one page's resources under a few addresses): each
    // converted once.
    SharedTexts texts;
    return readItems(
        *this, database->GetCount(), true, CGlobalData::GetInstance()->m_safariCache,
        [database](int i) { return database->GetItem(i); },
        [&texts](const SafariCacheItem &item, SafariCacheRecord &record) {
            record.m_id = static_cast<qint64>(item.handle);
            record.m_firstNumber = item.entryId;
            record.m_secondNumber = item.version;
            record.m_size = item.size;
            record.m_item = texts.Text(item.address);
            record.m_checked = true;
            // A very large reported file count reserves at most 65536 entries. Null file pointers
            // are skipped afterwards, so the list can end shorter.
            record.m_files.reserve(static_cast<int>(qMin<size_t>(item.files.size(), 1 << 16)));
            for (const SafariCacheFile *file : item.files) {
                if (!file)
                    continue;
                SafariCacheFileRecord entry;
                entry.m_number = file->number;
                entry.m_path = QString::fromStdWString(file->path);
                record.m_files << entry;
            }
            return true;
        });
}
