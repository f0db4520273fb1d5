/*
 * Adds up the byte sizes of junk items and of photos, casting each unsigned size into a signed
 * 64-bit total.
 */
#include "RecordSums.h"

qint64 sumJunkItemSizes(const QList<OneKeyItemRecord> &items)
{
    qint64 total = 0;
    for (const OneKeyItemRecord &item : items)
        total += static_cast<qint64>(item.m_size);
    return total;
}

qint64 sumPhotoItemSizes(const QList<PhotoRecord> &photos)
{
    qint64 total = 0;
    for (const PhotoRecord &photo : photos)
        total += static_cast<qint64>(photo.m_size);
    return total;
}
