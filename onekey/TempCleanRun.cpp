#include "TempCleanRun.h"

#include "CleanSizeTotal.h"
#include "Controller.h"
#include "GlobalData.h"
#include "Log.h"
#include "OneKeyRunHost.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ReportedItem.h"
#include "ShellServices.h"
#include "StoppedJobEndTask.h"
#include "TaskCallback.h"
#include "TimeScale.h"

#include <QTimer>

TempCleanRun::TempCleanRun(OneKeyRunHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_run(int(FeatureModel::OneKeyClean))
    , m_stopped(OneKeyTempFiles)
{
    m_measureTimer = new QTimer(this);
    m_measureTimer->setSingleShot(true);
    connect(m_measureTimer, &QTimer::timeout, this, &TempCleanRun::measure);
}

void TempCleanRun::start(int page)
{
    emit estimating(true);
    // A stopped clean is measured before this one marks where it starts.
    m_host->settleStoppedMeasurements();
    m_mark = m_host->ledger()->mark();
    m_counted = 0;
    // The files it cleans: those read from this phone since the last clean, or else read
    // now, before the clean (the worker runs the read first). Until that read answers, the
    // clean has not begun on the phone: it has no files, and a cut-off or a Stop hands
    // nothing over. Where the read fails, no list names them (listRead).
    m_filesNamed = m_listRead;
    m_items = m_listRead ? filesListed() : QList<FreedSpaceLedger::JobItem>();
    m_readsAhead = 0;
    m_ownRead = 0;
    if (!m_listRead) {
        const OneKeyRunHost::ListRead read = m_host->rereadList(OneKeyTempFiles);
        m_readsAhead = read.ahead;
        m_ownRead = read.ticket;
        const DeviceInfoRecord info = deviceInfoSnapshot();
        m_usedAtStart = info.m_totalSpace > m_mark.freeBefore && m_mark.freeBefore >= 0
                            ? quint64(info.m_totalSpace - m_mark.freeBefore)
                            : 0;
    }
    Shell::services()->setOtherTabsEnabled(false);
    if (CController::GetInstance()->PostOneKeyClear(OneKeyTempFiles) <= 0) {
        emit estimating(false);
        emit notStarted();
        return;
    }
    m_listRead = false;
    m_host->jobStarting();
    m_run.begin();
    m_job.reset({Job()});
    m_job.beginNext();
    emit started(page);
}

void TempCleanRun::notified(int notify, int error)
{
    if (!m_run.isCurrent()) {
        // Stopped, superseded, or of a device that has left: it changes no page and no lock.
        writeLog("One-key job 0x%x: late notification %d ignored.", unsigned(OneKeyTempFiles), notify);
        return;
    }
    const bool failed = notify == CCtrlOneKeyClearCallback::kFailedNotify;
    if (!failed && notify != CCtrlOneKeyClearCallback::kEndNotify)
        return;
    // The device's removal ends the clean; what it freed counts when it is back.
    if (failed && RunGuard::deviceLeft(error))
        return;
    m_run.end();
    emit estimating(false);
    // A current clean's job runs: both begin in start.
    m_job.end(0, failed ? RunItemState::Failed : RunItemState::Done);
    if (failed) {
        writeLog("One-key clean 0x%x failed.", unsigned(OneKeyTempFiles));
        // What the device freed before the failure was freed all the same.
        quint64 released = 0;
        if (m_host->ledger()->uncounted(m_mark, &released))
            count(released);
        Shell::services()->setOtherTabsEnabled(true);
        emit finished(Outcome::Failed, m_counted);
        return;
    }
    // The device settles its free space a while after the clean; the tabs stay locked
    // until the measurement.
    m_measureTimer->start(TimeScale::scaled(60000));
}

void TempCleanRun::stop()
{
    // The clean ended while the question was up: its own end shows its page.
    if (!m_run.isCurrent())
        return;
    CController::GetInstance()->StopAll();
    if (!m_filesNamed && m_items.isEmpty())
        ownReadBeforeStop();
    m_host->readStoppedEndsAgain();
    m_run.end();
    emit estimating(false);
    if (!m_filesNamed && m_items.isEmpty()) {
        // Its own read had not answered: the StopAll dropped the clean before the phone
        // began it, so it freed nothing, and no end or minute is left to wait for.
        m_job.set(0, RunItemState::NeverBegun);
        // An earlier stopped clean still measured no longer shows its figure here.
        m_stopped.pageTakenOver();
        Shell::services()->setOtherTabsEnabled(true);
        emit finished(Outcome::Stopped, 0);
        // The rows offer the files as after any stopped clean.
        emit listChanged(OneKeyTempFiles);
        return;
    }
    // The job stays running: the phone finishes its current file. What the device freed
    // before the stop counts now, the rest once the clean has ended; the tabs stay locked
    // until then.
    quint64 released = 0;
    if (m_host->ledger()->uncounted(m_mark, &released))
        count(released);
    emit finished(Outcome::Stopped, m_counted);
    // The phone goes on with its current item: what it frees up to the job's end is this
    // clean's, also when the next job is posted before; an earlier stopped clean still
    // waited for keeps its own wait.
    m_stopped.begin(m_mark, m_counted, m_items);
}

void TempCleanRun::ownReadBeforeStop()
{
    // An answer recorded now came before the StopAll; none means none will come.
    const ListAnswer answer = lastListAnswer(OneKeyTempFiles);
    if (m_ownRead == 0 || answer.ticket < m_ownRead)
        return;
    // Answered on the worker, not yet heard here: the phone has begun the clean.
    if (answer.error == 0 || !RunGuard::deviceLeft(answer.error))
        nameFiles(answer.error == 0);
}

void TempCleanRun::nameFiles(bool read)
{
    if (read) {
        m_items = filesListed();
        m_filesNamed = true;
    } else if (!m_filesNamed) {
        // The phone is there but its list cannot be read: the clean runs all the same,
        // and only the rise can tell what it freed; it frees no more than the phone used.
        m_items = {{FreedSpaceLedger::kNoList, QString(), m_usedAtStart}};
    }
}

void TempCleanRun::barrierPassed(const OneKeyClearItem &result)
{
    StoppedJobWait::Job *job = m_stopped.endReportOf(result);
    if (!job)
        return;
    // The last clean, stopped, has ended on the phone (no later clean has begun).
    if (m_stopped.isShown(job) && !m_run.isActive() && m_job.running() == 0)
        m_job.end(0, RunItemState::Done);
    if (job->nextPosted) {
        // The next job may already be changing the phone: read where this one ended.
        const FreedSpaceLedger::Mark end = StoppedJobEndTask::reading(result);
        measureStopped(job, &end);
        return;
    }
    // The device settles its free space a while after the clean, as after a complete one.
    m_measureTimer->start(TimeScale::scaled(60000));
}

void TempCleanRun::nextJobPosting()
{
    StoppedJobWait::Job *timed = stoppedMeasureTimed();
    m_stopped.jobPosted();
    if (!timed)
        return;
    // Its job has ended: its minute is cut short, before the next job changes the phone.
    m_measureTimer->stop();
    measureStopped(timed, nullptr);
}

void TempCleanRun::readEndAgain()
{
    // A clean whose job has ended already waits for its minute: nothing left to read.
    m_stopped.postAgain();
}

StoppedJobWait::Job *TempCleanRun::stoppedMeasureTimed()
{
    return m_measureTimer->isActive() ? m_stopped.endedAlone() : nullptr;
}

void TempCleanRun::listRead(bool read)
{
    // A read that comes while a clean runs was read before it (the worker takes them in
    // order, and nothing reads the list once the clean is posted): the clean's files,
    // never the next clean's.
    if (m_run.isCurrent()) {
        // Reads asked before the clean's own (a cut-off's) answer first.
        const bool own = m_readsAhead == 0;
        if (!own)
            --m_readsAhead;
        if (read || own)
            nameFiles(read);
        return;
    }
    if (read)
        m_listRead = true;
}

QList<FreedSpaceLedger::JobItem> TempCleanRun::filesListed()
{
    QList<FreedSpaceLedger::JobItem> files;
    for (const OneKeyItemRecord &file : oneKeySnapshot().m_tempFiles)
        files.append({OneKeyTempFiles, ReportedItem::keyOfReport(OneKeyTempFiles, file), file.m_size});
    return files;
}

bool TempCleanRun::endWithDevice(FreedSpaceLedger::Mark *mark, FreedSpaceLedger::Unreported *unreported)
{
    if (!m_run.isActive() && !isMeasurePending() && !m_stopped.first())
        return false;
    // A stopped clean still to be measured started first.
    const StoppedJobWait::Job *first = m_stopped.first();
    *mark = first ? first->mark : m_mark;
    unreported->add(m_stopped.unreported());
    // The last clean, running or waiting for its minute (not a stopped one's).
    if (m_run.isActive() || (m_measureTimer->isActive() && !m_stopped.endedAlone())) {
        unreported->add(m_items);
        if (!m_items.isEmpty())
            unreported->counted[m_items.first().category] += m_counted;
    }
    m_run.end();
    cancelMeasurement();
    return true;
}

void TempCleanRun::cancelMeasurement()
{
    m_measureTimer->stop();
    m_stopped.endAll();
    m_listRead = false;
}

bool TempCleanRun::isMeasurePending() const
{
    // A StopAll after the stop drops the end task: nothing comes until readEndAgain.
    return m_measureTimer->isActive() || m_stopped.isCurrent();
}

void TempCleanRun::count(quint64 released)
{
    m_counted += released;
    m_host->ledger()->count(released);
}

void TempCleanRun::measure()
{
    if (StoppedJobWait::Job *stopped = m_stopped.endedAlone()) {
        Shell::services()->setOtherTabsEnabled(true);
        measureStopped(stopped, nullptr);
        return;
    }
    quint64 released = 0;
    DeviceInfoRecord info;
    const bool measured = m_host->ledger()->uncounted(m_mark, &released, &info);
    Shell::services()->setOtherTabsEnabled(true);
    if (!measured) {
        // Gone or unreadable: nothing can be measured, so nothing is shown or saved.
        writeLog("Temporary-file clean: free space unknown, nothing counted.");
        emit finished(Outcome::Unmeasured, 0);
        return;
    }
    if (info.m_freeSpace < m_mark.freeBefore) {
        emit finished(Outcome::FreeSpaceFell, 0);
        return;
    }
    count(released);
    CleanSizeTotal::recordUsedSpace(info);
    emit finished(Outcome::Cleaned, m_counted);
    emit listChanged(OneKeyTempFiles);
}

// A stopped clean has ended: the rest of what it freed counts, and shows on the stopped
// page while that page shows this clean. The tabs are the next job's, if any.
void TempCleanRun::measureStopped(StoppedJobWait::Job *job, const FreedSpaceLedger::Mark *end)
{
    std::optional<quint64> figure;
    if (!m_stopped.settle(job, m_host->ledger(), end, &figure)) {
        writeLog("Stopped temporary-file clean: free space unknown, nothing more counted.");
        return;
    }
    if (figure)
        emit stoppedFigure(*figure);
    // No used space is recorded: the phone still holds what the stopped clean left, and
    // the rows go on offering it.
    emit listChanged(OneKeyTempFiles);
}

QString TempCleanRun::notStartedText()
{
    return tr("The device is not ready, so the clean could not start. Please connect your device and try again.");
}

QString TempCleanRun::unfinishedText()
{
    return tr("The clean did not finish. Please connect the device and try again.");
}

QString TempCleanRun::failedText()
{
    return tr("Cleaning failed for some unknown errors. Please try it again.");
}

QString TempCleanRun::headline(Outcome outcome)
{
    return outcome == Outcome::Cleaned ? tr("Congratulations! Cleanup completed.") : tr("Cleanup stopped!");
}

QString TempCleanRun::releasedText()
{
    return tr("has been released!");
}
