#pragma once

#include "FreedSpaceLedger.h"

#include <list>
#include <optional>

struct OneKeyClearItem;

// The stopped jobs of a run that measures what it freed by the phone's free space, each
// waiting for the phone to end it: where it started, what it had counted, and the
// StoppedJobEndTask that reads where it ended. One record per stopped job, in the order
// they stopped, so a second Stop keeps the first job's wait: each job counts its own rest,
// and the run's stopped page shows it only while no later end has taken that page over.
// A later StopAll drops an end task not yet run (and every job posted before it, so a
// reading posted again still reads there). Owned by its run (the temporary-file clean, the
// compression); GUI thread only.
class StoppedJobWait
{
public:
    struct Job
    {
        FreedSpaceLedger::Mark mark;
        quint64 counted = 0; // what the run has counted for it
        // The items it worked on, for the phone's lists to tell what it freed when the
        // phone's leaving cuts it off.
        QList<FreedSpaceLedger::JobItem> items;
        bool nextPosted = false; // a job was posted after it before its end was heard
        bool ended = false;      // its end task has reported

        // The number its end task reports (see StoppedJobEndTask::number).
        quint64 endTask() const { return m_task; }

    private:
        friend class StoppedJobWait;
        quint64 m_id = 0;
        quint64 m_task = 0;       // the number of the end task posted last for it
        quint64 m_generation = 0; // the stop generation that task was posted in
    };

    // code: the jobs' OneKeyCategory, which the end tasks report under.
    explicit StoppedJobWait(int code);

    // The run's job stopped, started at mark, worked on items and had counted counted: its
    // end task is posted, and the run's stopped page shows this job from now on.
    Job &begin(const FreedSpaceLedger::Mark &mark, quint64 counted, const QList<FreedSpaceLedger::JobItem> &items = {});
    // A StopAll came: each end task it dropped is posted again.
    void postAgain();
    // The job whose end task reported result, now marked ended; null when result is no
    // such report (a task a StopAll dropped, a job no longer waited for, another run's).
    Job *endReportOf(const OneKeyClearItem &result);
    // A job is posted: each stopped job whose end is still to be heard has one after it,
    // and one whose end could not be read was not cut off.
    void jobPosted();
    // The job is measured: its wait is over.
    void finish(const Job *job);
    // The job has ended on the phone: its wait is over, and the rest of what it freed,
    // the free space's rise from its mark up to end (read where it ended) or up to now
    // without one, counts in ledger; false when the free space could not be read (the
    // phone may have left, the window not yet hearing of it): its items are kept for a
    // cut-off until the phone changes or a job is posted. shownFigure receives what the
    // job freed in all while the stopped page shows it.
    bool settle(Job *job, FreedSpaceLedger *ledger, const FreedSpaceLedger::Mark *end,
                std::optional<quint64> *shownFigure);
    // Every wait is over (the phone changed).
    void endAll()
    {
        m_jobs.clear();
        m_unread.clear();
    }
    // What the jobs still waited for, or whose end could not be read, worked on and
    // counted of it, for a cut-off.
    FreedSpaceLedger::Unreported unreported() const;
    // Another end of the run (a failure) shows on its stopped page from now on.
    void pageTakenOver() { m_shown = 0; }
    // Whether the run's stopped page still shows job.
    bool isShown(const Job *job) const { return job->m_id == m_shown; }

    bool isActive() const { return first() != nullptr; }
    // An end task is still to come (no StopAll dropped it).
    bool isCurrent() const;
    // The first job still waited for or whose end could not be read (it started first),
    // or null.
    const Job *first() const
    {
        return !m_unread.empty() ? &m_unread.front() : m_jobs.empty() ? nullptr : &m_jobs.front();
    }
    // The job whose end was heard with no job posted after it: it waits for its minute.
    Job *endedAlone();

private:
    void post(Job &job);

    const int m_code;
    std::list<Job> m_jobs;   // in the order they stopped; stable addresses
    std::list<Job> m_unread; // ended where the free space could not be read, in that order
    quint64 m_lastId = 0;
    quint64 m_lastTask = 0;
    quint64 m_shown = 0; // the id of the job the stopped page shows (0: none)
};
