#include "ReleasableSpace.h"

#include "DeviceSettingsFiles.h"
#include "OneKeySnapshot.h"

namespace {
const quint64 kMinimumChange = quint64(1) << 30; // 1 GiB
const quint64 kBase = quint64(1) << 31;          // 2 GiB, not counted without a record
const quint64 kDivisor = 40;                     // 2.5 %
const double kThresholdPercent = 20.0;
} // namespace

quint64 estimateReleasableSize(qint64 totalSpace, qint64 freeSpace, const QString &deviceId,
                               const std::vector<CleanSizeRecord> &records)
{
    // Unknown storage (a read without a device, a failed read) estimates nothing.
    if (totalSpace <= 0 || freeSpace < 0 || freeSpace > totalSpace)
        return 0;
    const quint64 used = quint64(totalSpace - freeSpace);

    const CleanSizeRecord *record = nullptr;
    for (const CleanSizeRecord &candidate : records) {
        if (candidate.m_deviceId.compare(deviceId, Qt::CaseInsensitive) == 0) {
            record = &candidate;
            break;
        }
    }

    if (record && record->m_lastDevUsedSpaceSize != QLatin1String("0")) {
        // No used space a phone can have (not a number, out of range) reads 0.
        const quint64 last = CleanSizeRecord::byteCount(record->m_lastDevUsedSpaceSize);
        // Filled up or emptied since the last clean count alike.
        const quint64 change = used > last ? used - last : last - used;
        return change >= kMinimumChange ? change / kDivisor : 0;
    }

    const double share = double(used) * 100.0 / double(totalSpace);
    if (share < kThresholdPercent || used <= kBase)
        return 0;
    return (used - kBase) / kDivisor;
}

quint64 estimateReleasableSize()
{
    const DeviceInfoRecord info = deviceInfoSnapshot();
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    return estimateReleasableSize(info.m_totalSpace, info.m_freeSpace, info.m_deviceId, records);
}
