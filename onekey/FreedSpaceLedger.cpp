#include "FreedSpaceLedger.h"

#include "Controller.h"
#include "OneKeySnapshot.h"
#include "ShellServices.h"

FreedSpaceLedger::FreedSpaceLedger(QObject *parent)
    : QObject(parent)
{ }

FreedSpaceLedger::Mark FreedSpaceLedger::mark() const
{
    const DeviceInfoRecord info = *CController::GetInstance()->ReadDeviceInfo();
    Mark mark;
    mark.deviceId = info.m_deviceId;
    mark.freeBefore = info.m_freeSpace;
    mark.countedBefore = m_countedOn.value(info.m_deviceId);
    return mark;
}

void FreedSpaceLedger::count(quint64 bytes)
{
    if (bytes == 0)
        return;
    m_countedOn[deviceInfoSnapshot().m_deviceId] += bytes;
    m_total.add(bytes);
    emit counted(bytes);
}

bool FreedSpaceLedger::uncounted(const Mark &mark, quint64 *bytes, DeviceInfoRecord *info) const
{
    const DeviceInfoRecord now = *CController::GetInstance()->ReadDeviceInfo();
    if (info)
        *info = now;
    if (Shell::services()->connectedDevice() == 0)
        return false;
    Mark end;
    end.deviceId = now.m_deviceId;
    end.freeBefore = now.m_freeSpace;
    return uncountedUpTo(mark, end, bytes);
}

bool FreedSpaceLedger::uncountedUpTo(const Mark &mark, const Mark &end, quint64 *bytes) const
{
    if (mark.freeBefore < 0 || end.freeBefore < 0 || end.deviceId != mark.deviceId)
        return false;
    const quint64 rise = end.freeBefore > mark.freeBefore ? quint64(end.freeBefore - mark.freeBefore) : 0;
    const quint64 countedSince = m_countedOn.value(mark.deviceId) - mark.countedBefore;
    *bytes = rise > countedSince ? rise - countedSince : 0;
    return true;
}

quint64 FreedSpaceLedger::countUncounted(const Mark &mark)
{
    quint64 bytes = 0;
    if (!uncounted(mark, &bytes))
        return 0;
    count(bytes);
    return bytes;
}

void FreedSpaceLedger::stopped(Reporter run, quint64 generation)
{
    m_stopped.insert(int(run), generation);
}

bool FreedSpaceLedger::isLateReport(Reporter run, quint64 generation) const
{
    const auto found = m_stopped.constFind(int(run));
    return found != m_stopped.constEnd() && found.value() == generation;
}

void FreedSpaceLedger::noteCutOff(const Mark &mark)
{
    if (mark.deviceId.isEmpty())
        return;
    m_cutOff.insert(mark.deviceId, {mark, m_total.total()});
}

void FreedSpaceLedger::deviceConnected(const QString &deviceId)
{
    m_stopped.clear();
    const auto found = deviceId.isEmpty() ? m_cutOff.end() : m_cutOff.find(deviceId);
    if (found == m_cutOff.end()) {
        m_total.reset();
        return;
    }
    const CutOff cutOff = found.value();
    m_cutOff.erase(found);
    // The library never reports the file it was removing as the phone left: the rise of
    // its free space tells what the clean freed in all.
    m_total.carryOn(cutOff.total);
    countUncounted(cutOff.mark);
}
