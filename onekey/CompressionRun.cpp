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
    const QList<ReportedItem> photos = ReportedItem::postedBy(OneKeyPhotoCompress);
    // The same photos as the photo list names them, read before the job can change them.
    QList<FreedSpaceLedger::JobItem> shrinking;
    for (const OneKeyItemRecord &photo : oneKeySnapshot().m_photoCompress)
        shrinking.append({OneKeyPhotoExport, ReportedItem::keyOfReport(OneKeyPhotoExport, photo), photo.m_size, true});
    // No device (it may have left before the window heard of it): no job runs, so no
    // progress page may wait for one.
    if (CController::GetInstance()->PostOneKeyClear(OneKeyPhotoCompress) <= 0) {
        emit notStarted();
        return;
    }
    m_backups = 0;
    m_items.reset(photos);
    m_photos = shrinking;
    m_items.beginNext();
    // The photo page has posted the compression: it is the running job, and every sum
    // starts at 0 whatever a stopped run left.
    m_host->jobStarting();
    m_run.begin();
    Shell::services()->setOtherTabsEnabled(false);
    emit started(page, m_items.size());
}

void CompressionRun::notified(int notify, const OneKeyClearItem &result)
{
    if (!m_run.isCurrent()) {
        // The photo the phone finished after the Stop; the rest it never begins.
        if (!m_run.isActive() && notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item
            && m_run.postedInRun(result.generation))
            ReportedItem::reportDone(&m_items, OneKeyPhotoCompress, result.item, false);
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
    const OneKeyItemRecord item = result.kind == OneKeyClearItem::Item ? result.item : OneKeyItemRecord();
    if (notify == ZU_NOTIFY_ITEM_BACKED_UP) {
        emit backedUp(++m_backups);
    } else if (notify == ZU_NOTIFY_ITEM_DONE) {
        ReportedItem::reportDone(&m_items, OneKeyPhotoCompress, item);
        emit photoCompressed(item.m_size);
        emit compressed(m_items.count(RunItemState::Done), saving());
    }
}

quint64 CompressionRun::saving() const
{
    return m_items.sum(RunItemState::Done, [](const ReportedItem &photo) { return photo.reported * 75 / 100; });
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
    emit finished(Outcome::Compressed, measured, m_counted, saving(), 0);
    Shell::services()->setOtherTabsEnabled(true);
}

bool CompressionRun::endWithDevice(FreedSpaceLedger::Mark *mark, FreedSpaceLedger::Unreported *unreported)
{
    const StoppedJobWait::Job *stopped = m_stopped.first();
    if (!m_run.isActive() && !stopped)
        return false;
    // A stopped run still to be measured started first.
    *mark = stopped ? stopped->mark : m_mark;
    unreported->add(m_stopped.unreported());
    if (m_run.isActive()) {
        unreported->add(m_photos);
        unreported->counted[OneKeyPhotoExport] += m_counted;
    }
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
        m_stopped.begin(m_mark, m_counted, m_photos);
    } else {
        // The page shows this run: an earlier stopped one's rest no longer changes it.
        m_stopped.pageTakenOver();
        const int running = m_items.running();
        if (running >= 0)
            m_items.end(running, RunItemState::Failed);
    }
    emit finished(failed ? Outcome::Failed : Outcome::Stopped, measured, m_counted, saving(), error);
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
    const FreedSpaceLedger::Mark end = StoppedJobEndTask::reading(result);
    std::optional<quint64> figure;
    if (!m_stopped.settle(job, m_host->ledger(), &end, &figure))
        return;
    // The stopped page shows this run's figures while no later end has taken it over.
    if (figure)
        emit stoppedFigure(*figure);
    emit listChanged(OneKeyPhotoExport);
}
