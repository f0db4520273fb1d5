#pragma once

#include "ScanRecords.h"

#include <AppResultInfo.h>

struct CleanItem;
struct DeviceAppInfo;

// Converters between the device library's items and our records. Pure functions; any
// thread. Items are read, never kept.

// Fills the library-backed fields of record; the three fields the library does not fill
// keep their values.
void cleanItemToRecord(const CleanItem *item, OneKeyItemRecord *record);
void recordToCleanItem(const OneKeyItemRecord &record, CleanItem *item);

// Time (32-bit), date and media kind of record keep their values.
void photoItemToRecord(const CleanItem *item, PhotoRecord *record);
// Writes back everything photoItemToRecord reads except the extra text.
void recordToPhotoItem(const PhotoRecord &record, CleanItem *item);

// Negative sizes are clamped to 0; the total is app size plus data size. The checked
// flag keeps its value.
void appInfoToRecord(const DeviceAppInfo *item, AppResultInfo *record);
void recordToAppInfo(const AppResultInfo &record, DeviceAppInfo *item);
