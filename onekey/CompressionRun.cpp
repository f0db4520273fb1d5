#include "CompressionRun.h"

#include "Controller.h"
#include "Log.h"
#include "OneKeyRunHost.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "StoppedJobEndTask.h"
#include "TaskCallback.h"

#include <zudriver.h>

CompressionRun::CompressionRun(OneKeyRunHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_run(int(FeatureModel::OneKeyClean))
    , m_stopped(OneKeyPhotoCompress)
{ }

void CompressionRun::start(int page)
{
    m_host->settleStoppedMeasurements();
    // Released space is the rise of the free space from here to the end.
    m_mark = m_host->ledger()->mark();
    m_counted = 0;
    // No device (it may have left before the window heard of it): no job runs, so no
    // progress page may wait for one.
    if (CController::GetInstance()->PostOneKeyClear(OneKeyPhotoCompress) <= 0) {
        emit notStarted();
        return;
    }
    m_backups = 0;
    m_compressed = 0;
    m_saving = 0;
    // The photo page has posted the compression: it is the running job, and every sum
    // starts at 0 whatever a stopped run left.
    m_host->jobStarting();
    m_run.begin();
    Shell::services()->setOtherTabsEnabled(false);
    emit started(page, oneKeySnapshot().m_photoCompress.size());
}

void CompressionRun::notified(int notify, const OneKeyClearItem &result)
{
    if (!m_run.isCurrent()) {
        // Stopped, superseded, or of a device that has left: it changes no page and no lock.
        writeLog("One-key job 0x%x: late notification %d ignored.", unsigned(OneKeyPhotoCompress), notify);
        return;
    }
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify) {
        // The device's removal ends the run; what it freed counts when it is back.
        if (RunGuard::deviceLeft(result.error))
            return;
        writeLog("One-key clean 0x%x failed (error %d).", unsigned(OneKeyPhotoCompress), result.error);
        cutOff(true, result.error);
    } else if (notify == CCtrlOneKeyClearCallback::kEndNotify) {
        ended();
    } else {
        itemDone(notify, result);
    }
}

// Per-item notifications: backups and compressions move the progress pages.
void CompressionRun::itemDone(int notify, const OneKeyClearItem &result)
{
    const quint64 size = result.kind == OneKeyClearItem::Item ? result.item.m_size : 0;
    if (notify == ZU_NOTIFY_ITEM_BACKED_UP) {
        emit backedUp(++m_backups);
    } else if (notify == ZU_NOTIFY_ITEM_DONE) {
        m_compressed += 1;
        m_saving += size * 75 / 100;
        emit photoCompressed(size);
        emit compressed(m_compressed, m_saving);
    }
}

bool CompressionRun::countMeasured()
{
    quint64 released = 0;
    if (!m_host->ledger()->uncounted(m_mark, &released))
        return false;
    m_counted += released;
    m_host->ledger()->count(released);
    return true;
}

// The end: what the device's free space rose by, counted like every clean.
void CompressionRun::ended()
{
    m_run.end();
    const bool measured = countMeasured();
    if (!measured)
        writeLog("Compression: free space unknown, nothing counted.");
    const quint64 saving = m_saving;
    m_saving = 0;
    emit finished(Outcome::Compressed, measured, m_counted, saving, 0);
    Shell::services()->setOtherTabsEnabled(true);
}

bool CompressionRun::endWithDevice(FreedSpaceLedger::Mark *mark)
{
    const StoppedJobWait::Job *stopped = m_stopped.first();
    if (!m_run.isActive() && !stopped)
        return false;
    // A stopped run still to be measured started first.
    *mark = stopped ? stopped->mark : m_mark;
    m_run.end();
    m_stopped.endAll();
    return true;
}

void CompressionRun::stop()
{
    // The compression ended while the question was up: its page has already been shown.
    if (!m_run.isActive())
        return;
    CController::GetInstance()->StopAll();
    m_host->readStoppedEndsAgain();
    cutOff(false, 0);
}

// A stopped or failed compression: what the free space rose by so far (the photos
// compressed before the cut stay compressed), counted; a stopped one counts the rest once
// its job has ended.
void CompressionRun::cutOff(bool failed, int error)
{
    m_run.end();
    const bool measured = countMeasured();
    Shell::services()->setOtherTabsEnabled(true);
    if (!failed) {
        // The phone goes on with its current photo: what it frees up to the job's end is
        // this run's, also when the next job is posted before.
        m_stopped.begin(m_mark, m_counted);
    } else {
        // The page shows this run: an earlier stopped one's rest no longer changes it.
        m_stopped.pageTakenOver();
    }
    emit finished(failed ? Outcome::Failed : Outcome::Stopped, measured, m_counted, m_saving, error);
}

QString CompressionRun::notStartedText()
{
    return tr("The device is not ready, so the clean could not start. Please connect your device and try again.");
}

QString CompressionRun::headline(Outcome outcome)
{
    return outcome == Outcome::Compressed ? tr("Congratulations! Compressed successfully.") : tr("Compress stopped!");
}

QString CompressionRun::releasedText(bool measured)
{
    return measured ? tr("has been released!") : tr("estimated; no released space could be measured.");
}

QString CompressionRun::unfinishedText()
{
    return tr("The compression did not finish. Please connect the device and try again.");
}

void CompressionRun::barrierPassed(const OneKeyClearItem &result)
{
    StoppedJobWait::Job *job = m_stopped.endReportOf(result);
    if (!job)
        return;
    const StoppedJobWait::Job stopped = *job;
    const bool shown = m_stopped.isShown(job);
    m_stopped.finish(job);
    quint64 released = 0;
    if (!m_host->ledger()->uncountedUpTo(stopped.mark, StoppedJobEndTask::reading(result), &released))
        return;
    m_host->ledger()->count(released);
    // The stopped page shows this run's figures while no later end has taken it over.
    if (shown)
        emit stoppedFigure(stopped.counted + released);
    emit listChanged(OneKeyPhotoExport);
}
