/*
 * Keeps each stopped job of a run until the StoppedJobEndTask it posts reports where the job
 * ended. Each post stamps a fresh task number and the current stop generation, and endReportOf
 * matches a report by both. This lets a task that a StopAll dropped, and that postAgain posted
 * again, be told apart. settle then drops the job and counts the free space's rise in the ledger.
 * When the reading failed, it keeps the job in m_unread for unreported instead.
 */
#include "StoppedJobWait.h"

#include "Controller.h"
#include "StopToken.h"
#include "StoppedJobEndTask.h"
#include "TaskCallback.h"

#include <algorithm>

StoppedJobWait::StoppedJobWait(int code)
    : m_code(code)
{ }

StoppedJobWait::Job &StoppedJobWait::begin(const FreedSpaceLedger::Mark &mark, quint64 counted,
                                           const QList<FreedSpaceLedger::JobItem> &items)
{
    Job job;
    job.mark = mark;
    job.counted = counted;
    job.items = items;
    job.m_id = ++m_lastId;
    m_jobs.push_back(job);
    m_shown = job.m_id;
    post(m_jobs.back());
    return m_jobs.back();
}

void StoppedJobWait::postAgain()
{
    // In the order they stopped; a job whose end was heard has nothing left to read.
    for (Job &job : m_jobs) {
        // Only a job whose last post belongs to an older generation had its task dropped; the new
        // post gives it a new number and the current generation.
        if (!job.ended && job.m_generation != StopToken::generation())
            post(job);
    }
}

StoppedJobWait::Job *StoppedJobWait::endReportOf(const OneKeyClearItem &result)
{
    // A report carries the number of its task: a dropped task posted again has a new one.
    for (Job &job : m_jobs) {
        // Number, reported generation and current generation must all agree, so a report from a
        // task posted before a StopAll is ignored.
        if (!job.ended && job.m_task == StoppedJobEndTask::number(result) && job.m_generation == result.generation
            && job.m_generation == StopToken::generation()) {
            job.ended = true;
            return &job;
        }
    }
    return nullptr;
}

void StoppedJobWait::jobPosted()
{
    for (Job &job : m_jobs)
        job.nextPosted = job.nextPosted || !job.ended;
    m_unread.clear();
}

void StoppedJobWait::finish(const Job *job)
{
    m_jobs.remove_if([job](const Job &waiting) { return &waiting == job; });
}

bool StoppedJobWait::settle(Job *job, FreedSpaceLedger *ledger, const FreedSpaceLedger::Mark *end,
                            std::optional<quint64> *shownFigure)
{
    // Copied first, because finish removes the list node that job points to; isShown is asked
    // before that too.
    const Job stopped = *job;
    const bool shown = isShown(job);
    finish(job);
    quint64 released = 0;
    // With an end reading the rise is measured up to it, otherwise up to now; a failed measure
    // keeps the copy in m_unread.
    if (end ? !ledger->uncountedUpTo(stopped.mark, *end, &released) : !ledger->uncounted(stopped.mark, &released)) {
        m_unread.push_back(stopped);
        return false;
    }
    ledger->count(released);
    if (shown)
        *shownFigure = stopped.counted + released;
    return true;
}

FreedSpaceLedger::Unreported StoppedJobWait::unreported() const
{
    FreedSpaceLedger::Unreported unreported;
    // Unread jobs come first, then waiting ones; each job's counted total goes to its first item's
    // category.
    for (const std::list<Job> *jobs : {&m_unread, &m_jobs}) {
        for (const Job &job : *jobs) {
            unreported.add(job.items);
            // A job measures the rise of its own items' list.
            if (!job.items.isEmpty())
                unreported.counted[job.items.first().category] += job.counted;
        }
    }
    return unreported;
}

bool StoppedJobWait::isCurrent() const
{
    return std::any_of(m_jobs.begin(), m_jobs.end(),
                       [](const Job &job) { return !job.ended && job.m_generation == StopToken::generation(); });
}

StoppedJobWait::Job *StoppedJobWait::endedAlone()
{
    const auto found =
        std::find_if(m_jobs.begin(), m_jobs.end(), [](const Job &job) { return job.ended && !job.nextPosted; });
    return found == m_jobs.end() ? nullptr : &*found;
}

void StoppedJobWait::post(Job &job)
{
    // Numbers start at 1, since m_lastTask starts at 0.
    job.m_task = ++m_lastTask;
    job.m_generation = StopToken::generation();
    CController::GetInstance()->PostTask(new StoppedJobEndTask(m_code, job.m_task));
}
