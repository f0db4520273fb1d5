/*
 * Keeps one erase run's record. begin() numbers the run and clears it, and postItem() queues a
 * marker task ahead of each device job, whose call on the GUI thread marks the item started.
 * itemDone() and itemFailed() fold job reports into item states. Markers and stop barriers capture
 * the run number and return when it has changed. A stop sets m_stopping and posts a barrier behind
 * the awaited job, and that barrier or another ending call reaches end(), which closes the wait
 * and the guard and emits ended().
 */
#include "EraseRun.h"

#include "EraseStopBarrier.h"
#include "Log.h"

#include <algorithm>

EraseRun::EraseRun(int tab, QObject *parent)
    : QObject(parent)
    , m_guard(tab)
{ }

void EraseRun::begin()
{
    // Raising the number first makes every marker and barrier captured by an earlier run return
    // without effect.
    ++m_run;
    m_items.clear();
    m_stopping = false;
    m_cutOff = false;
    m_leftDuringStop = false;
    m_stopDropsQueued = false;
    m_step = Step::None;
    m_fillPasses = 0;
    m_fillsDone = 0;
    m_fillPassOpen = true;
    m_outcome = Outcome::None;
    m_failure = 0;
    m_restartWait.end();
    m_guard.begin();
}

EraseRun::Item *EraseRun::find(const QString &key)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [&key](const Item &item) { return item.key == key; });
    // The pointer is into m_items and a later push_back may move it, so callers look an item up
    // again rather than keep it.
    return it == m_items.end() ? nullptr : &*it;
}

const EraseRun::Item *EraseRun::find(const QString &key) const
{
    return const_cast<EraseRun *>(this)->find(key);
}

void EraseRun::addItem(const QString &key, ItemState state)
{
    // A key added twice keeps one entry; only its state changes.
    if (Item *item = find(key))
        item->state = state;
    else
        m_items.push_back({key, state});
}

void EraseRun::postItem(const QString &key, const std::function<void()> &post)
{
    // An empty post gives the item no device job: one marker is queued, and reaching it marks the
    // item done.
    if (post)
        postItem(key, std::vector<std::function<void()>>{post});
    else
        postItem(key, std::vector<std::function<void()>>{});
}

void EraseRun::postItem(const QString &key, const std::vector<std::function<void()>> &jobs)
{
    addItem(key);
    Item *posted = find(key);
    // Posting a key again restarts its counts: jobs becomes the new number and done goes back to
    // 0.
    posted->jobs = int(jobs.size());
    posted->done = 0;
    const quint64 run = m_run;
    // The marker finds its item by key when it runs, since the vector may have grown by then.
    auto marker = [this, run, key] {
        Item *item = find(key);
        // Only this run's item: another run may name an item the same.
        if (run != m_run || !item)
            return;
        if (item->jobs == 0) {
            if (item->state == ItemState::NotStarted) {
                item->state = ItemState::Done;
                emit itemsChanged();
            }
            return;
        }
        // The item's first job to begin starts it; the others follow it.
        if (item->state == ItemState::NotStarted) {
            item->state = ItemState::Running;
            emit itemsChanged();
        }
    };
    CController *controller = CController::GetInstance();
    if (jobs.empty())
        controller->PostTask(new EraseStopBarrier(this, marker));
    for (const std::function<void()> &job : jobs) {
        // Each marker goes right before its job, so two jobs queue as marker, job 1, marker, job
        // 2.
        controller->PostTask(new EraseStopBarrier(this, marker));
        job();
    }
}

void EraseRun::itemDone(const QString &key)
{
    Item *item = find(key);
    if (!item || item->state == ItemState::Done)
        return;
    ++item->done;
    // Some of its jobs erased, others are to come (or were dropped): part of it is gone.
    item->state = item->done >= item->jobs ? ItemState::Done : ItemState::Running;
    emit itemsChanged();
}

void EraseRun::itemFailed(const QString &key, int error)
{
    Item *item = find(key);
    // What the phone reported erased stays so, whatever comes after.
    if (!item || item->state == ItemState::Done)
        return;
    // A started or Failed item that is cut off becomes Running, and m_cutOff is set only for an
    // awaited stop's barrier to read. Otherwise, done 1 of 2 keeps the item Running, while done 0
    // makes it Failed.
    if (RunGuard::deviceLeft(error)) {
        // Cut off: it may have erased before the phone went. One never begun stays so.
        if (item->state == ItemState::NotStarted)
            return;
        item->state = ItemState::Running;
        if (m_stopping)
            m_cutOff = true;
    } else {
        // A job that failed after another of the item erased leaves it part-erased.
        item->state = item->done > 0 ? ItemState::Running : ItemState::Failed;
    }
    emit itemsChanged();
}

EraseRun::ItemState EraseRun::state(const QString &key) const
{
    const Item *item = find(key);
    return item ? item->state : ItemState::NotStarted;
}

ZuModel::DeviceWork EraseRun::deviceWork() const
{
    // Nothing is due without an active guard or before the erases begin.
    if (!m_guard.isActive() || m_step == Step::None || m_step == Step::Load || m_step == Step::Backup)
        return ZuModel::NoDeviceWork;
    // The job a stop awaits ends on the phone whatever the program does; the stop ended
    // the run's overwrite.
    const bool erasing = m_step == Step::Erase || m_step == Step::Restore;
    // While a stop is awaited, only an Erase or Restore job counts, and the fill passes left are
    // no longer due.
    if (m_stopping)
        return erasing ? ZuModel::ErasingOnDevice : ZuModel::NoDeviceWork;
    ZuModel::DeviceWork work;
    if (erasing)
        work |= ZuModel::ErasingOnDevice;
    // In Restart with 1 pass left only OverwriteDue is set; in Erase with passes left both flags
    // are set.
    if (fillPassesLeft() > 0)
        work |= ZuModel::OverwriteDue;
    return work;
}

bool EraseRun::hasItem(const QString &key) const
{
    return find(key) != nullptr;
}

QStringList EraseRun::keysWhere(const std::function<bool(ItemState)> &test) const
{
    QStringList keys;
    for (const Item &item : m_items) {
        if (test(item.state))
            keys << item.key;
    }
    return keys;
}

QStringList EraseRun::items() const
{
    return keysWhere([](ItemState) { return true; });
}

QStringList EraseRun::erased() const
{
    return keysWhere([](ItemState state) { return state == ItemState::Done; });
}

QStringList EraseRun::mayBeErased() const
{
    return keysWhere([](ItemState state) { return state == ItemState::Running; });
}

QStringList EraseRun::notErased() const
{
    return keysWhere([](ItemState state) { return state == ItemState::NotStarted || state == ItemState::Failed; });
}

bool EraseRun::allErased() const
{
    // std::all_of over no items gives true.
    return std::all_of(m_items.begin(), m_items.end(), [](const Item &item) { return item.state == ItemState::Done; });
}

bool EraseRun::anyStarted() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const Item &item) {
        return item.state == ItemState::Running || item.state == ItemState::Done;
    });
}

void EraseRun::stopAll()
{
    // Each stop call does nothing while a stop is awaited or once the guard has ended.
    if (m_stopping || !m_guard.isActive())
        return;
    // StopAll goes first, so the barrier that awaitStop posts lands behind the job the worker
    // runs.
    CController::GetInstance()->StopAll();
    awaitStop(true);
}

void EraseRun::stopTask(CController::StopTaskType type)
{
    if (m_stopping || !m_guard.isActive())
        return;
    CController::GetInstance()->StopTask(type);
    awaitStop(false);
}

void EraseRun::stopAfterJob()
{
    if (m_stopping || !m_guard.isActive())
        return;
    // Nothing is asked of the controller; only the barrier is posted.
    awaitStop(false);
}

void EraseRun::stopNow()
{
    if (m_stopping || !m_guard.isActive())
        return;
    // No barrier and no stopping state: the run ends at once.
    end(Outcome::Stopped);
}

void EraseRun::awaitStop(bool dropsQueued)
{
    m_stopping = true;
    m_stopDropsQueued = dropsQueued;
    // A cut-off seen before this stop must not count toward its end.
    m_cutOff = false;
    writeLog("erase waits for the stopped job after the stop.");
    const quint64 run = m_run;
    // Posted after the stop: the worker reaches it once the job it ran has ended and
    // reported (the tasks queued before a StopAll never start).
    CController::GetInstance()->PostTask(new EraseStopBarrier(this, [this, run] {
        // endAsDeviceLeft clears m_stopping, so a barrier reached after the run ended that way
        // returns.
        if (run != m_run || !m_stopping)
            return;
        m_stopping = false;
        if (m_cutOff) {
            m_leftDuringStop = true;
            end(Outcome::DeviceLeft);
            return;
        }
        // Only a StopAll drops queued jobs, so only then are jobs that were reached but stayed
        // silent reset.
        if (m_stopDropsQueued)
            forgetDroppedJobs();
        end(Outcome::Stopped);
    }));
}

void EraseRun::forgetDroppedJobs()
{
    for (Item &item : m_items) {
        // Items without jobs, Failed items and items with a report are untouched.
        if (item.state == ItemState::Running && item.jobs > 0 && item.done == 0)
            item.state = ItemState::NotStarted;
    }
}

void EraseRun::setFillPasses(int passes)
{
    // A negative count becomes 0, and the count of done passes restarts.
    m_fillPasses = qMax(0, passes);
    m_fillsDone = 0;
    m_fillPassOpen = true;
}

int EraseRun::fillPercentOf(int totalPasses, int remainingPasses, int passPercent)
{
    const int pass = qBound(0, passPercent, 100);
    if (totalPasses <= 0)
        return pass;
    // Examples: total 2, remaining 2, pass 40 gives 0 + 20 = 20; total 2, remaining 1, pass 40
    // gives 50 + 20 = 70; total 1, remaining 1, pass 40 gives 40.
    const int done = qBound(0, totalPasses - remainingPasses, totalPasses);
    return qBound(0, done * 50 + pass / totalPasses, 100);
}

void EraseRun::fillPassDone()
{
    // fillReport calls this on a 100 % progress and again on the end report; m_fillPassOpen lets
    // only the first count, until postFill opens the next pass.
    if (!m_fillPassOpen || fillPassesLeft() <= 0)
        return;
    m_fillPassOpen = false;
    ++m_fillsDone;
}

bool EraseRun::postBackup()
{
    return CController::GetInstance()->PostBackupTask();
}

void EraseRun::postRestore(CController::RestoreType type)
{
    CController::GetInstance()->PostRestoreTask(type);
}

void EraseRun::postFill(const QString &item)
{
    m_fillPassOpen = true;
    // Without a name the pass is a bare fill task; with one it becomes that item's single job
    // behind its marker.
    if (item.isEmpty())
        CController::GetInstance()->PostFillTask();
    else
        postItem(item, [] { CController::GetInstance()->PostFillTask(); });
}

bool EraseRun::endAsDeviceLeft()
{
    if (m_outcome != Outcome::None || !m_guard.isActive())
        return false;
    // Clearing m_stopping also makes a pending stop barrier return when it is reached.
    m_leftDuringStop = m_stopping;
    m_stopping = false;
    end(Outcome::DeviceLeft);
    return true;
}

void EraseRun::finish()
{
    // Like fail and endAsDeviceLeft, this ends only a run with no outcome yet and an active guard.
    if (m_outcome == Outcome::None && m_guard.isActive())
        end(Outcome::Finished);
}

void EraseRun::fail(int error)
{
    if (m_outcome != Outcome::None || !m_guard.isActive())
        return;
    m_failure = error;
    end(Outcome::Failed);
}

void EraseRun::dropQueuedJobs()
{
    // Only the queue is dropped: no barrier is posted and the guard stays active until an ending
    // call.
    CController::GetInstance()->StopAll();
}

void EraseRun::abandon()
{
    // Unlike end(), no outcome is recorded and ended() is not emitted; the items stay as they are.
    m_stopping = false;
    m_restartWait.end();
    m_guard.end();
}

void EraseRun::end(Outcome outcome)
{
    // The outcome is recorded and the guard ended before ended() is emitted, so handlers already
    // see the run as over.
    m_outcome = outcome;
    m_restartWait.end();
    m_guard.end();
    emit ended(outcome);
}
