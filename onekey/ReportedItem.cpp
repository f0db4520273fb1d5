/*
 * Ties the phone's done reports to the items a one-key job posted, all read from the store's
 * snapshot. postedBy turns a snapshot list into items keyed by keyOf, listed with the record's
 * size and reported at 0. reportDone finds a report's item by keyOfReport and ends it Done in a
 * RunItemRecord, and doneSize sums what those items reported.
 */
#include "ReportedItem.h"

#include "GlobalData.h"
#include "OneKeySnapshot.h"

namespace {

// A photo is named by the library's id and its key on the device; a file by its id, key
// and name (two files may share a name).
QString keyOf(const PhotoRecord &photo)
{
    return QString::number(photo.m_id) + QLatin1Char('/') + photo.m_deviceName;
}

QString keyOf(const OneKeyItemRecord &file)
{
    return QString::number(file.m_secondInt) + QLatin1Char('/') + file.m_key + QLatin1Char('/') + file.m_name;
}

template<typename Record> QList<ReportedItem> itemsOf(const QList<Record> &list, bool checkedOnly)
{
    QList<ReportedItem> items;
    for (const Record &record : list) {
        if (!checkedOnly || record.m_checked)
            items.append({keyOf(record), 0, RunItemState::NeverBegun, record.m_size});
    }
    return items;
}
template<typename Record> QHash<QString, quint64> sizesOf(const QList<Record> &list)
{
    QHash<QString, quint64> sizes;
    for (const Record &record : list)
        sizes.insert(keyOf(record), record.m_size);
    return sizes;
}
} // namespace

QString ReportedItem::keyOfReport(int code, const OneKeyItemRecord &done)
{
    // The code is tested as a bit, and an export report is keyed as number, slash, key with no
    // name, the same form as keyOf(PhotoRecord); e.g. 7 and "a" give "7/a".
    if ((code & OneKeyPhotoExport) != 0)
        return QString::number(static_cast<qint64>(done.m_secondInt)) + QLatin1Char('/') + done.m_key;
    return keyOf(done);
}

QHash<QString, quint64> ReportedItem::listedSizes(int category)
{
    OneKeyScanResult lists = oneKeySnapshot();
    // Apps are keyed by identifier, not by the slash-joined form the other lists use.
    if (category == OneKeyApps) {
        QHash<QString, quint64> sizes;
        for (const AppResultInfo &app : lists.m_apps)
            sizes.insert(app.identifier, app.size);
        return sizes;
    }
    if (category == OneKeyPhotoExport)
        return sizesOf(lists.m_photoExport);
    const QList<OneKeyItemRecord> *items = lists.itemList(category);
    // A category with no list in itemList yields an empty map.
    return items ? sizesOf(*items) : QHash<QString, quint64>();
}

QList<ReportedItem> ReportedItem::postedBy(int code)
{
    const OneKeyScanResult lists = oneKeySnapshot();
    // Compression posts every photo in its list, exports only the checked ones, and any other code
    // is taken as the checked large files.
    if (code == OneKeyPhotoCompress)
        return itemsOf(lists.m_photoCompress, false);
    if ((code & OneKeyPhotoExport) != 0)
        return itemsOf(lists.m_photoExport, true);
    return itemsOf(lists.m_largeFiles, true);
}

int ReportedItem::reportDone(RunItemRecord<ReportedItem> *record, int code, const OneKeyItemRecord &done, bool goesOn)
{
    const QString key = keyOfReport(code, done);
    // Done items are skipped, so two items with the same key are matched in turn, the earlier one
    // first.
    int index =
        record->find([&key](const ReportedItem &item) { return item.state != RunItemState::Done && item.key == key; });
    // A report that matches no pending key is charged to the running item.
    if (index < 0)
        index = record->running();
    if (index < 0)
        return -1;
    (*record)[index].reported = done.m_size;
    // moveOn starts the next never-begun item after index; end starts none.
    if (goesOn)
        record->moveOn(index, RunItemState::Done);
    else
        record->end(index, RunItemState::Done);
    return index;
}

quint64 ReportedItem::doneSize(const RunItemRecord<ReportedItem> &record)
{
    return record.sum(RunItemState::Done, [](const ReportedItem &item) { return item.reported; });
}
