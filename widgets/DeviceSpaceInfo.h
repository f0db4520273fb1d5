#pragma once

#include <QString>
#include <QtGlobal>

// What the storage panel shows of a device. Callers fill it on the stack from
// the scan data store's device block; a free count read without a device (-1)
// arrives here as a value above the total and is shown as unknown.
struct DeviceSpaceInfo
{
    QString name;
    quint64 free = 0;  // bytes
    quint64 total = 0; // bytes
};
