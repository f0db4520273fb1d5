#pragma once

#include "ScanRecords.h"

#include <QList>

// Totals shown by the one-key result pages; start from 0, list order, no overflow check.
qint64 sumJunkItemSizes(const QList<OneKeyItemRecord> &items);
qint64 sumPhotoItemSizes(const QList<PhotoRecord> &photos);
