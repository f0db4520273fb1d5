/*
 * Counts which loads of one scan have reported and turns each first report into a fixed progress
 * step. The load mode fixes the expected list through scanLoadsOfMode, and the view mode fixes the
 * step. Per-scan state lives in a flag array indexed by ScanLoad, which reset clears.
 */
#include "ScanLoadTally.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// The progress a report adds: the deleted-data scan has fewer loads than the private one.
int progressStep(int viewMode)
{
    // Steps sized so that a full set of reports lands just under the cap. Nine reports of 11 make
    // 99, and eleven reports of 9 also make 99. Any other view mode never moves the bar.
    if (viewMode == 0)
        return 11;
    if (viewMode == 1)
        return 9;
    return 0;
}

} // namespace

ScanLoadTally::ScanLoadTally(int viewMode, int loadMode)
    : m_loads(scanLoadsOfMode(loadMode))
    , m_step(progressStep(viewMode))
{ }

void ScanLoadTally::reset()
{
    std::fill(std::begin(m_done), std::end(m_done), false);
    m_progress = 0;
}

bool ScanLoadTally::report(ScanLoad load)
{
    // Indexes the flag array directly, so load must be below ScanLoad::Count. A repeated report
    // leaves the progress unchanged.
    bool &done = m_done[static_cast<int>(load)];
    if (done)
        return false;
    done = true;
    m_progress = qMin(m_progress + m_step, 100);
    return true;
}

// Looks at every flag, including loads outside the mode's list.
bool ScanLoadTally::anyDone() const
{
    return std::any_of(std::begin(m_done), std::end(m_done), [](bool done) { return done; });
}

bool ScanLoadTally::allDone() const
{
    return !m_loads.isEmpty() && missing().isEmpty();
}

QList<ScanLoad> ScanLoadTally::missing() const
{
    QList<ScanLoad> loads;
    // Keeps the mode's order, so the missing loads come back in the order scanLoadsOfMode posts
    // them.
    for (ScanLoad load : m_loads) {
        if (!isDone(load))
            loads << load;
    }
    return loads;
}
