/*
 * Copies the device library's items into store records and back, field by field, with every text
 * passing through the two UTF-8 helpers. Each converter returns without writing when a pointer is
 * null, so the target keeps its earlier values. The record-to-item direction writes only the
 * fields it maps.
 */
#include "RecordConverters.h"

#include <zudriver.h>

#include <QByteArray>

namespace {
// The library's texts are UTF-8 whatever the locale.
QString fromLibrary(const std::string &text)
{
    // The explicit byte count keeps every byte of the string, including any embedded NUL.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toLibrary(const QString &text)
{
    return text.toUtf8().toStdString();
}
} // namespace

void cleanItemToRecord(const CleanItem *item, OneKeyItemRecord *record)
{
    if (!item || !record)
        return;
    record->m_key = fromLibrary(item->key);
    record->m_name = fromLibrary(item->fileName);
    // The positional fields pair with library fields exactly as recordToCleanItem writes them
    // back, so a record made here converts back to the same values.
    record->m_firstNumber = item->time;
    record->m_size = item->size;
    record->m_checked = item->checked;
    record->m_secondFlag = item->isVideo;
    record->m_thirdFlag = item->isProtected;
    record->m_firstInt = item->kind;
    record->m_secondInt = item->itemId;
    record->m_thirdText = fromLibrary(item->category);
    record->m_thirdInt = item->fileCount;
    record->m_path = fromLibrary(item->path);
    record->m_lastNumber = item->previewSize;
}

void recordToCleanItem(const OneKeyItemRecord &record, CleanItem *item)
{
    if (!item)
        return;
    item->key = toLibrary(record.m_key);
    item->fileName = toLibrary(record.m_name);
    item->time = record.m_firstNumber;
    item->size = record.m_size;
    item->checked = record.m_checked;
    item->isVideo = record.m_secondFlag;
    item->isProtected = record.m_thirdFlag;
    item->kind = record.m_firstInt;
    item->itemId = record.m_secondInt;
    item->category = toLibrary(record.m_thirdText);
    item->fileCount = record.m_thirdInt;
    item->path = toLibrary(record.m_path);
    item->previewSize = record.m_lastNumber;
}

void photoItemToRecord(const CleanItem *item, PhotoRecord *record)
{
    if (!item || !record)
        return;
    // An itemId of -1 gives m_id -1; recordToPhotoItem keeps the low 32 bits, so -1 comes back
    // unchanged.
    record->m_id = static_cast<qint64>(item->itemId); // sign-extended
    record->m_thumbnail = fromLibrary(item->fileName);
    record->m_deviceName = fromLibrary(item->key);
    record->m_extraText = fromLibrary(item->path);
    record->m_size = item->size;
    // Any nonzero value counts as deleted; writing back gives 1, so a library value of 2 returns
    // as 1.
    record->m_deleted = item->deleted != 0;
    record->m_checked = item->checked;
    record->m_time = item->time;
}

void recordToPhotoItem(const PhotoRecord &record, CleanItem *item)
{
    if (!item)
        return;
    item->itemId = static_cast<int32_t>(record.m_id);
    item->fileName = toLibrary(record.m_thumbnail);
    item->key = toLibrary(record.m_deviceName);
    item->size = record.m_size;
    item->deleted = record.m_deleted ? 1 : 0;
    item->checked = record.m_checked;
    item->time = record.m_time;
}

void appInfoToRecord(const DeviceAppInfo *item, AppResultInfo *record)
{
    if (!item || !record)
        return;
    record->identifier = fromLibrary(item->id);
    record->name = fromLibrary(item->name);
    record->version = fromLibrary(item->version);
    record->auxNumber = static_cast<quint32>(item->appType);
    record->auxValue = item->fileCount;
    // Both sizes are clamped before the total is added in unsigned 64 bits: appSize -5 and
    // dataSize 300 give 0, 300 and a total of 300.
    record->appSize = item->appSize < 0 ? 0 : item->appSize;
    record->dataSize = item->dataSize < 0 ? 0 : item->dataSize;
    record->size = static_cast<quint64>(record->appSize) + static_cast<quint64>(record->dataSize);
}

void recordToAppInfo(const AppResultInfo &record, DeviceAppInfo *item)
{
    if (!item)
        return;
    item->id = toLibrary(record.identifier);
    item->name = toLibrary(record.name);
    item->version = toLibrary(record.version);
    item->appType = static_cast<int32_t>(record.auxNumber);
    item->fileCount = static_cast<int32_t>(record.auxValue);
    // The clamped sizes go back as they are, so an appSize of -5 read earlier returns as 0.
    item->appSize = record.appSize;
    item->dataSize = record.dataSize;
}
