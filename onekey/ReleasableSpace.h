#pragma once

#include "CleanSizeRecord.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// How many bytes a temporary-file clean of the connected device would free, guessed from
// the used space now against the used space recorded after the device's last
// temporary-file clean ("LastDevUsedSpaceSize" of "CleanSizeConfig.ini"), or, without a
// record, from how full the device is. 0 means nothing worth cleaning, also when the
// storage figures are unknown (free below 0 or above the total, total 0 or less).
// Reads the store's device block and the settings file afresh; changes nothing but a
// damaged settings file, which the reading sets aside (DeviceSettingsFiles.h). GUI thread
// only.
quint64 estimateReleasableSize();

// The same rule over given figures and records (the record is looked up by device id,
// letter case ignored).
quint64 estimateReleasableSize(qint64 totalSpace, qint64 freeSpace, const QString &deviceId,
                               const std::vector<CleanSizeRecord> &records);
