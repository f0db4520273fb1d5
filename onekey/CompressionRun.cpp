#include "CompressionRun.h"

#include "Controller.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "Log.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "StoppedJobEndTask.h"
#include "TaskCallback.h"
#include "TaskExecuteView.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"

#include <zudriver.h>

namespace P = OneKeyPage;

CompressionRun::CompressionRun(ZuOneKeyClearModel *model)
    : QObject(model)
    , m_model(model)
    , m_run(int(FeatureModel::OneKeyClean))
    , m_stopped(OneKeyPhotoCompress)
{ }

void CompressionRun::start(int page)
{
    m_model->settleStoppedMeasurements();
    // Released space is the rise of the free space from here to the end.
    m_mark = m_model->ledger()->mark();
    m_counted = 0;
    // No device (it may have left before the window heard of it): no job runs, so no
    // progress page may wait for one.
    if (CController::GetInstance()->PostOneKeyClear(OneKeyPhotoCompress) <= 0) {
        m_model->tellNotStarted(tr("The device is not ready, so the clean could not start. Please connect your "
                                   "device and try again."));
        return;
    }
    m_backups = 0;
    m_compressed = 0;
    m_saving = 0;
    // The photo page has posted the compression: it is the running job, and every sum
    // starts at 0 whatever a stopped run left.
    m_model->jobStarting();
    m_run.begin();
    m_model->pageAs<ImageCompressionFinshed>(P::PhotosCompressed)->startCompressedSum();
    Shell::services()->setOtherTabsEnabled(false);
    const int photos = oneKeySnapshot().m_photoCompress.size();
    for (int index : {int(P::PhotoBackingUp), int(P::PhotoCompressing)}) {
        auto *progress = m_model->pageAs<TaskExecuteView>(index);
        progress->SetMaxSize(photos);
        progress->StartPercentPhase();
    }
    m_model->SwitchPage(page);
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
        m_model->SwitchPage(P::PhotoBackingUp);
        emit backedUp(++m_backups);
    } else if (notify == ZU_NOTIFY_ITEM_DONE) {
        m_model->SwitchPage(P::PhotoCompressing);
        m_compressed += 1;
        m_saving += size * 75 / 100;
        m_model->pageAs<ImageCompressionFinshed>(P::PhotosCompressed)->AddCompressedSize(size);
        emit compressed(m_compressed, m_saving);
    }
}

bool CompressionRun::countMeasured()
{
    quint64 released = 0;
    if (!m_model->ledger()->uncounted(m_mark, &released))
        return false;
    m_counted += released;
    m_model->releaseSpace(released);
    return true;
}

// The end: the finished page with the output folder and what the device's free space rose
// by, counted like every clean.
void CompressionRun::ended()
{
    m_run.end();
    m_model->pageAs<ImageCompressionScanReslut>(P::PhotoResult)->SetCompressSavingText(m_saving);
    auto *finished = m_model->pageAs<ImageCompressionFinshed>(P::PhotosCompressed);
    m_model->SetOutputFolder(QStringLiteral("/Compress"));
    finished->SetFolderPath(m_model->outputFolder());
    finished->ShowCompressedTotal();
    if (countMeasured()) {
        finished->SetReleasedSize(m_counted);
        finished->SetResultTexts(tr("Congratulations! Compressed successfully."), tr("has been released!"));
    } else {
        writeLog("Compression: free space unknown, nothing counted.");
        finished->SetResultTexts(tr("Congratulations! Compressed successfully."),
                                 tr("estimated; no released space could be measured."));
    }
    m_saving = 0;
    finished->PlayIconMovie(QStringLiteral("succeed_icon.gif"));
    // The photos are offered at their new sizes.
    emit m_model->signalScanReturn(OneKeyPhotoExport);
    m_model->SwitchPage(P::PhotosCompressed);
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
    m_model->readStoppedEndsAgain();
    cutOff(false, 0);
}

// A stopped or failed compression: the stopped page with what the free space rose by so
// far (the photos compressed before the cut stay compressed), counted; a stopped one
// counts the rest once its job has ended.
void CompressionRun::cutOff(bool failed, int error)
{
    m_run.end();
    auto *finished = m_model->pageAs<ImageCompressionFinshed>(P::CompressStopped);
    m_model->SetOutputFolder(QStringLiteral("/Compress"));
    finished->SetFolderPath(m_model->outputFolder());
    if (countMeasured()) {
        finished->SetResultTexts(tr("Compress stopped!"), tr("has been released!"));
        finished->ShowReleasedSize(m_counted);
    } else {
        finished->SetResultTexts(tr("Compress stopped!"), tr("estimated; no released space could be measured."));
        finished->ShowReleasedSize(m_saving);
    }
    emit m_model->signalScanReturn(OneKeyPhotoExport);
    Shell::services()->setOtherTabsEnabled(true);
    m_model->SwitchPage(P::CompressStopped);
    if (!failed) {
        // The phone goes on with its current photo: what it frees up to the job's end is
        // this run's, also when the next job is posted before.
        m_stopped.begin(m_mark, m_counted);
        return;
    }
    // The page shows this run: an earlier stopped one's rest no longer changes it.
    m_stopped.pageTakenOver();
    if (error == ZU_ERROR_BACKUP_FAILED) {
        m_model->tellFolderNotWritten();
        return;
    }
    ZuMessageBox box(tr("The compression did not finish. Please connect the device and try again."), tr("Notice"),
                     ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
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
    if (!m_model->ledger()->uncountedUpTo(stopped.mark, StoppedJobEndTask::reading(result), &released))
        return;
    m_model->releaseSpace(released);
    // The stopped page shows this run's figures while no later end has taken it over.
    if (shown) {
        auto *page = m_model->pageAs<ImageCompressionFinshed>(P::CompressStopped);
        page->SetResultTexts(tr("Compress stopped!"), tr("has been released!"));
        page->ShowReleasedSize(stopped.counted + released);
    }
    emit m_model->signalScanReturn(OneKeyPhotoExport);
}
