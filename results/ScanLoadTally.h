#pragma once

#include "ScanKinds.h"

#include <QList>

// What one scan of the results window has heard: which loads of its mode reported (each
// counts once) and how far that moved the progress bar. The window resets it for every
// scan. GUI thread only.
class ScanLoadTally
{
public:
    // viewMode sets the progress step of a report, loadMode the loads a scan waits for.
    ScanLoadTally(int viewMode, int loadMode);

    void reset();
    // Notes the load's report; false when it had reported in this scan already.
    bool report(ScanLoad load);
    bool isDone(ScanLoad load) const { return m_done[static_cast<int>(load)]; }
    bool anyDone() const;
    // Every load of the mode has reported (never for a mode without loads).
    bool allDone() const;
    // The loads of the mode that have not reported.
    QList<ScanLoad> missing() const;
    // The progress bar's value, 0 .. 100.
    int progress() const { return m_progress; }

private:
    const QList<ScanLoad> m_loads;
    const int m_step;
    bool m_done[kScanLoadCount] = {};
    int m_progress = 0;
};
