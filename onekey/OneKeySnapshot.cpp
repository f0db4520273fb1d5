#include "OneKeySnapshot.h"

#include <QHash>
#include <QPair>

#include <mutex>
#include <numeric>

namespace {

// The same item as the job reports it: the library's id and key (and a file's name, since
// two files may share a name).
using PickKey = QPair<qint64, QString>;

PickKey pickKeyOf(const OneKeyItemRecord &record)
{
    return {record.m_secondInt, record.m_key + QChar(0) + record.m_name};
}

PickKey pickKeyOf(const PhotoRecord &record)
{
    return {record.m_id, record.m_deviceName};
}

bool samePickedItem(const OneKeyItemRecord &a, const OneKeyItemRecord &b)
{
    return a.m_secondInt == b.m_secondInt && a.m_key == b.m_key && a.m_name == b.m_name;
}

bool samePickedItem(const PhotoRecord &a, const PhotoRecord &b)
{
    return a.m_id == b.m_id && a.m_deviceName == b.m_deviceName;
}

template<typename Record>
void storePicks(QList<Record> OneKeyScanResult::*member, const QList<Record> &copy, const QVector<int> &records)
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    QList<Record> &list = store->m_oneKeyResult.*member;
    // Built at the first record not at its own index: a job dropped items since the copy.
    QHash<PickKey, int> byKey;
    for (int index : records) {
        if (index < 0 || index >= copy.size())
            continue;
        const Record &record = copy.at(index);
        int at = index;
        if (index >= list.size() || !samePickedItem(list.at(index), record)) {
            if (byKey.isEmpty()) {
                for (int i = list.size() - 1; i >= 0; --i)
                    byKey.insert(pickKeyOf(list.at(i)), i);
            }
            at = byKey.value(pickKeyOf(record), -1);
        }
        // Written only where it differs: a write detaches the list from the pages' copies.
        if (at >= 0 && list.at(at).m_checked != record.m_checked)
            list[at].m_checked = record.m_checked;
    }
}

template<typename Record> QVector<int> allRecordsOf(const QList<Record> &copy)
{
    QVector<int> records(copy.size());
    std::iota(records.begin(), records.end(), 0);
    return records;
}

} // namespace

ListAnswer lastListAnswer(int category)
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    return store->m_listAnswers.value(category);
}

OneKeyScanResult oneKeySnapshot()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    OneKeyScanResult copy = store->m_oneKeyResult;
    // The records are copied now, under the lock. A list only shared with the store
    // would be read here while a job edits the store's records in place: a list tests
    // whether it is shared without ordering that test after the copy's reads.
    copy.m_storageFiles.detach();
    copy.m_photoCaches.detach();
    copy.m_downloadedTemp.detach();
    copy.m_crashLogs.detach();
    copy.m_iTunesCaches.detach();
    copy.m_photoExport.detach();
    copy.m_photoCompress.detach();
    copy.m_tempFiles.detach();
    copy.m_largeFiles.detach();
    copy.m_apps.detach();
    return copy;
}

void storeLargeFilePicks(const QList<OneKeyItemRecord> &copy, const QVector<int> &records)
{
    storePicks(&OneKeyScanResult::m_largeFiles, copy, records);
}

void storePhotoExportPicks(const QList<PhotoRecord> &copy, const QVector<int> &records)
{
    storePicks(&OneKeyScanResult::m_photoExport, copy, records);
}

void storeLargeFilePicks(const QList<OneKeyItemRecord> &copy)
{
    storeLargeFilePicks(copy, allRecordsOf(copy));
}

void storePhotoExportPicks(const QList<PhotoRecord> &copy)
{
    storePhotoExportPicks(copy, allRecordsOf(copy));
}
