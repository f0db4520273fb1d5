#pragma once

#include <QtGlobal>

struct DeviceInfoRecord;

// Released space of a temporary-file clean or a compression: the rise of the device's
// free space from the start of the run, and what the run has counted of it so far, so a
// later measurement adds only the rest. GUI thread only.
class FreeSpaceMeter
{
public:
    // The free space before the run starts, from the device (below 0: unknown); the run
    // has counted nothing yet.
    void noteFreeBefore(qint64 freeSpace);
    // The rise of the free space since noteFreeBefore (0 when it fell); false when either
    // figure is unknown or the device has gone. info receives the device's figures read.
    bool measure(quint64 *released, DeviceInfoRecord *info = nullptr) const;
    // The free space before the run (0 when unknown).
    quint64 freeBefore() const { return m_freeBefore; }
    // A measurement of released: what it adds to what was counted so far (0 when nothing).
    quint64 addMeasured(quint64 released);
    quint64 counted() const { return m_counted; }

private:
    quint64 m_freeBefore = 0;
    bool m_freeBeforeKnown = false;
    quint64 m_counted = 0;
};
