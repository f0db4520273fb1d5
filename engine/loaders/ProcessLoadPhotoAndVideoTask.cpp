/*
 * Loads the device's photos and videos into the store's photo list. clearLists takes that list
 * aside under the frame's lock. read runs the photo database's load job and hands each item to
 * readItems, which fills a PhotoRecord through the second lambda. A missing database or job counts
 * as an empty, completed load.
 */
#include "ProcessLoadPhotoAndVideoTask.h"

#include "ItemLoop.h"

#include <zudriver.h>

#include <QHash>

void CProcessLoadPhotoAndVideoTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_photos);
}

bool CProcessLoadPhotoAndVideoTask::read(IPrivacyDataManager *manager)
{
    IPhotoDatabase *database = nullptr;
    if (manager->GetPhotoDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    // A day's photos share its date text (one text per day, not per photo).
    const QString pattern = QStringLiteral("yyyy-MM-dd");
    // Caches the date text per local day: photos taken at 09:00 and 21:00 on the same day format
    // the date once and share one QString.
    QHash<qint64, QString> days;
    return readItems(
        *this, database->GetCount(), true, CGlobalData::GetInstance()->m_photos,
        [database](int i) {
            PhotoItem *item = nullptr;
            return database->GetItem(&item, i) == 0 ? item : nullptr;
        },
        [this, &pattern, &days](const PhotoItem &item, PhotoRecord &record) {
            // Returning false leaves the item out of the list.
            if (item.thumbnailPath.empty())
                return false;
            const quint32 time = static_cast<quint32>(item.time);
            record.m_id = static_cast<qint64>(item.handle);
            record.m_thumbnail = Text(item.thumbnailPath);
            record.m_deviceName = Text(item.name);
            record.m_size = item.size;
            record.m_deleted = item.deleted != 0;
            record.m_time = item.time;
            record.m_time32 = static_cast<qint32>(time);
            const qint64 day = localDay(time);
            auto text = days.constFind(day);
            if (text == days.cend())
                text = days.insert(day, date(time, pattern));
            record.m_date = *text;
            record.m_mediaKind = item.mediaKind;
            record.m_checked = true;
            return true;
        });
}
