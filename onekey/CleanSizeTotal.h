#pragma once

#include <QtGlobal>

struct DeviceInfoRecord;

// The bytes the one-key runs released since the device connected, kept in the device's
// group of "CleanSizeConfig.ini" with the date of the last clean, and the used space
// recorded after a temporary-file clean. GUI thread only.
class CleanSizeTotal
{
public:
    // Adds bytes to the total and saves it.
    void add(quint64 bytes);
    // Starts again at 0 (a device connected).
    void reset();
    // Goes on from total (a device whose clean its leaving cut off is back).
    void carryOn(quint64 total) { m_total = total; }
    quint64 total() const { return m_total; }
    // How many times the total started again.
    int resetCount() const { return m_resetCount; }

    // Writes total with the current date into the connected device's group.
    static void save(quint64 total);
    // Writes the device's used space as its "LastDevUsedSpaceSize".
    static void recordUsedSpace(const DeviceInfoRecord &info);

private:
    quint64 m_total = 0;
    int m_resetCount = 0;
};
