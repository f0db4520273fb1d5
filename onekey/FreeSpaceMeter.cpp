/*
 * Records a run's starting free space, measures its rise from the device, and hands out only the
 * part not yet counted.
 */
#include "FreeSpaceMeter.h"

#include "Controller.h"
#include "ShellServices.h"

void FreeSpaceMeter::noteFreeBefore(qint64 freeSpace)
{
    m_freeBeforeKnown = freeSpace >= 0;
    m_freeBefore = m_freeBeforeKnown ? quint64(freeSpace) : 0;
    m_counted = 0;
}

bool FreeSpaceMeter::measure(quint64 *released, DeviceInfoRecord *info) const
{
    const DeviceInfoRecord now = *CController::GetInstance()->ReadDeviceInfo();
    if (info)
        *info = now;
    // An unknown start or current figure, or no connected device, leaves released unset.
    if (!m_freeBeforeKnown || now.m_freeSpace < 0 || Shell::services()->connectedDevice() == 0)
        return false;
    const quint64 freeNow = quint64(now.m_freeSpace);
    *released = freeNow > m_freeBefore ? freeNow - m_freeBefore : 0;
    return true;
}

quint64 FreeSpaceMeter::addMeasured(quint64 released)
{
    // With 300 counted, released 500 adds 200; a later 450 adds nothing.
    if (released <= m_counted)
        return 0;
    const quint64 added = released - m_counted;
    m_counted = released;
    return added;
}
