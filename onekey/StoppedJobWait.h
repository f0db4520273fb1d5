#pragma once

#include "FreedSpaceLedger.h"
#include "RunGuard.h"

struct OneKeyClearItem;

// A stopped run that measures what it freed by the phone's free space, waiting for the
// phone to end the job it stopped: where the run started, what it had counted, and the
// StoppedJobEndTask that reads where the job ended. A later StopAll drops that task (and
// every job posted before it, so a reading posted again still reads there). Owned by its
// run (the temporary-file clean, the compression); GUI thread only.
class StoppedJobWait
{
public:
    // code: the job's OneKeyCategory, which the end task reports under.
    explicit StoppedJobWait(int code);

    // The run stopped, started at mark and had counted counted: the end task is posted.
    void begin(const FreedSpaceLedger::Mark &mark, quint64 counted);
    // A StopAll came since begin: the end task it dropped is posted again.
    void postAgain();
    // The wait is over (measured, or the phone changed).
    void end() { m_guard.end(); }

    bool isActive() const { return m_guard.isActive(); }
    // The end task is still to come (no StopAll dropped it).
    bool isCurrent() const { return m_guard.isCurrent(); }
    // Whether result is the report of the end task this wait posted last.
    bool isEndReport(const OneKeyClearItem &result) const;

    const FreedSpaceLedger::Mark &mark() const { return m_mark; }
    // Adds what the phone freed after the stop; returns what the stopped run counted in all.
    quint64 add(quint64 released) { return m_counted += released; }

private:
    void post();

    const int m_code;
    RunGuard m_guard;
    FreedSpaceLedger::Mark m_mark;
    quint64 m_counted = 0;
};
