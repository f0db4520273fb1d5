#include "TempCleanRun.h"

#include "CacheCleanProcessView.h"
#include "CleanSizeTotal.h"
#include "Controller.h"
#include "ImageCompressionFinshed.h"
#include "Log.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "StoppedJobEndTask.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"

#include <QTimer>

namespace P = OneKeyPage;

TempCleanRun::TempCleanRun(ZuOneKeyClearModel *model)
    : QObject(model)
    , m_model(model)
    , m_run(int(FeatureModel::OneKeyClean))
    , m_stopped(OneKeyTempFiles)
{
    m_measureTimer = new QTimer(this);
    m_measureTimer->setSingleShot(true);
    connect(m_measureTimer, &QTimer::timeout, this, &TempCleanRun::measure);
}

void TempCleanRun::start(int page)
{
    auto *progress = m_model->pageAs<CacheCleanProcessView>(P::TempCleaning);
    progress->StartTimeEstimate();
    // A stopped clean is measured before this one marks where it starts.
    m_model->settleStoppedMeasurements();
    m_mark = m_model->ledger()->mark();
    m_counted = 0;
    Shell::services()->setOtherTabsEnabled(false);
    if (CController::GetInstance()->PostOneKeyClear(OneKeyTempFiles) <= 0) {
        progress->StopTimeEstimate();
        m_model->tellNotStarted(tr("The device is not ready, so the clean could not start. Please connect your "
                                   "device and try again."));
        return;
    }
    m_model->jobStarting();
    m_run.begin();
    m_model->SwitchPage(page);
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
    m_model->pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    if (failed) {
        writeLog("One-key clean 0x%x failed.", unsigned(OneKeyTempFiles));
        // What the device freed before the failure was freed all the same.
        quint64 released = 0;
        if (m_model->ledger()->uncounted(m_mark, &released))
            count(released);
        Shell::services()->setOtherTabsEnabled(true);
        if (m_model->currentPage() == P::TempCleaning) {
            m_model->SwitchPage(P::Start);
            ZuMessageBox box(tr("The clean did not finish. Please connect the device and try again."), tr("Notice"),
                             ZuMessageBox::Ok, Shell::services()->window());
            box.setIconImage(QStringLiteral("tip_warning.png"));
            box.exec();
        }
        return;
    }
    if (m_model->currentPage() != P::TempCleaning) {
        Shell::services()->setOtherTabsEnabled(true);
        return;
    }
    // The device settles its free space a while after the clean; the tabs stay locked
    // until the measurement.
    m_measureTimer->start(TimeScale::scaled(60000));
}

void TempCleanRun::stop(int page)
{
    // The clean ended while the question was up: its own end shows its page.
    if (!m_run.isCurrent() || m_model->currentPage() != P::TempCleaning)
        return;
    CController::GetInstance()->StopAll();
    m_model->readStoppedEndsAgain();
    m_run.end();
    m_model->pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    // What the device freed before the stop counts now, the rest once the clean has ended;
    // the tabs stay locked until then.
    auto *stopped = m_model->pageAs<ImageCompressionFinshed>(P::TempStopped);
    stopped->SetResultTexts(tr("Cleanup stopped!"), tr("has been released!"));
    quint64 released = 0;
    if (m_model->ledger()->uncounted(m_mark, &released))
        count(released);
    stopped->ShowReleasedSize(m_counted);
    m_model->SwitchPage(page);
    // The phone goes on with its current item: what it frees up to the job's end is this
    // clean's, also when the next job is posted before; an earlier stopped clean still
    // waited for keeps its own wait.
    m_stopped.begin(m_mark, m_counted);
}

void TempCleanRun::barrierPassed(const OneKeyClearItem &result)
{
    StoppedJobWait::Job *job = m_stopped.endReportOf(result);
    if (!job)
        return;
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

bool TempCleanRun::endWithDevice(FreedSpaceLedger::Mark *mark)
{
    if (!m_run.isActive() && !isMeasurePending())
        return false;
    // A stopped clean still to be measured started first: from there the device's rise
    // is what all of them freed.
    const StoppedJobWait::Job *first = m_stopped.first();
    *mark = first ? first->mark : m_mark;
    m_run.end();
    cancelMeasurement();
    return true;
}

void TempCleanRun::cancelMeasurement()
{
    m_measureTimer->stop();
    m_stopped.endAll();
}

bool TempCleanRun::isMeasurePending() const
{
    // A StopAll after the stop drops the end task: nothing comes until readEndAgain.
    return m_measureTimer->isActive() || m_stopped.isCurrent();
}

void TempCleanRun::count(quint64 released)
{
    m_counted += released;
    m_model->releaseSpace(released);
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
    const bool measured = m_model->ledger()->uncounted(m_mark, &released, &info);
    Shell::services()->setOtherTabsEnabled(true);
    if (!measured) {
        // Gone or unreadable: nothing can be measured, so nothing is shown or saved.
        writeLog("Temporary-file clean: free space unknown, nothing counted.");
        m_model->showStartPage();
        return;
    }
    auto *finished = m_model->pageAs<ImageCompressionFinshed>(P::TempCleaned);
    m_model->SwitchPage(P::TempCleaned);
    if (info.m_freeSpace < m_mark.freeBefore) {
        failed();
        return;
    }
    count(released);
    finished->SetReleasedSize(m_counted);
    finished->SetResultTexts(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    finished->PlayIconMovie(QStringLiteral("succeed_icon.gif"));
    CleanSizeTotal::recordUsedSpace(info);
    emit m_model->signalScanReturn(OneKeyTempFiles);
}

// A stopped clean has ended: the rest of what it freed counts, and shows on the stopped
// page while that page shows this clean. The tabs are the next job's, if any.
void TempCleanRun::measureStopped(StoppedJobWait::Job *job, const FreedSpaceLedger::Mark *end)
{
    const StoppedJobWait::Job stopped = *job;
    const bool shown = m_stopped.isShown(job);
    m_stopped.finish(job);
    quint64 released = 0;
    FreedSpaceLedger *ledger = m_model->ledger();
    if (end ? !ledger->uncountedUpTo(stopped.mark, *end, &released) : !ledger->uncounted(stopped.mark, &released)) {
        writeLog("Stopped temporary-file clean: free space unknown, nothing more counted.");
        return;
    }
    m_model->releaseSpace(released);
    if (shown)
        m_model->pageAs<ImageCompressionFinshed>(P::TempStopped)->ShowReleasedSize(stopped.counted + released);
    // No used space is recorded: the phone still holds what the stopped clean left, and
    // the rows go on offering it.
    emit m_model->signalScanReturn(OneKeyTempFiles);
}

void TempCleanRun::failed()
{
    auto *finished = m_model->pageAs<ImageCompressionFinshed>(P::TempCleaned);
    finished->SetResultTexts(tr("Cleanup stopped!"), tr("has been released!"));
    finished->SetReleasedSize(0);
    finished->ShowStoppedLook();
    finished->PlayIconMovie(QStringLiteral("stopped_icon.png"));
    ZuMessageBox box(tr("Cleaning failed for some unknown errors. Please try it again."), QString(), ZuMessageBox::Ok,
                     m_model);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}
