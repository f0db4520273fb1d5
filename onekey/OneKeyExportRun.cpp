#include "OneKeyExportRun.h"

#include "Controller.h"
#include "ImageCompressionFinshed.h"
#include "Log.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"

#include <zudriver.h>

namespace P = OneKeyPage;

namespace {

int finishedPageOf(int code)
{
    switch (code) {
    case OneKeyPhotoExportOnly: return P::PhotosExported;
    case OneKeyPhotoExportThenDelete: return P::PhotosDeleted;
    case OneKeyLargeFilesExportOnly: return P::LargeExported;
    case OneKeyLargeFilesExportThenDelete: return P::LargeDeleted;
    default: return -1;
    }
}

bool deletes(int code)
{
    return code == OneKeyPhotoExportThenDelete || code == OneKeyLargeFilesExportThenDelete;
}

int categoryOf(int code)
{
    return code == OneKeyLargeFilesExportThenDelete ? OneKeyLargeFiles : OneKeyPhotoExport;
}

} // namespace

OneKeyExportRun::OneKeyExportRun(ZuOneKeyClearModel *model)
    : QObject(model)
    , m_model(model)
    , m_run(int(FeatureModel::OneKeyClean))
{ }

bool OneKeyExportRun::isExportCode(int code)
{
    return finishedPageOf(code) >= 0;
}

void OneKeyExportRun::request(int code)
{
    Shell::services()->setOtherTabsEnabled(false);
    if (deletes(code))
        m_model->markClean();
    m_model->jobStarting();
    m_code = code;
    m_run.begin();
    // What an earlier, stopped job sums never reaches this one.
    m_handled = 0;
    m_largeExported = 0;
    if (CController::GetInstance()->PostOneKeyClear(code) <= 0) {
        m_run.end();
        Shell::services()->setOtherTabsEnabled(true);
        emit notStarted(code);
        return;
    }
    emit posted(code);
}

void OneKeyExportRun::notified(int code, int notify, const OneKeyClearItem &result)
{
    if (!isCurrent(code) || !m_run.postedInRun(result.generation)) {
        FreedSpaceLedger::StoppedJob *stopped =
            m_model->ledger()->lateReportOf(FreedSpaceLedger::Reporter::Exports, result);
        if (stopped && stopped->code == code && notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item) {
            // The item the device finished as the stop landed counts for the stopped job.
            stoppedItemDone(stopped, result.item.m_size);
            return;
        }
        // Stopped, ended or never started here: nothing of it reaches a page.
        writeLog("One-key job 0x%x: late notification %d ignored.", unsigned(code), notify);
        return;
    }
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify) {
        // The device's removal ends the job and counts what it freed.
        if (RunGuard::deviceLeft(result.error))
            return;
        writeLog("One-key job 0x%x failed (error %d).", unsigned(code), result.error);
        cutOff(code, true, result.error);
        return;
    }
    if (notify != CCtrlOneKeyClearCallback::kEndNotify) {
        m_handled += result.kind == OneKeyClearItem::Item ? result.item.m_size : 0;
        if (code == OneKeyLargeFilesExportOnly)
            emit largeExported(++m_largeExported);
        return;
    }
    ended(code);
}

ImageCompressionFinshed *OneKeyExportRun::showFinished(int code, quint64 handled)
{
    auto *finished = m_model->pageAs<ImageCompressionFinshed>(finishedPageOf(code));
    finished->SetReleasedSize(handled);
    m_model->SetOutputFolder(code & OneKeyLargeFiles ? QStringLiteral("/Large") : QStringLiteral("/Export"));
    finished->SetFolderPath(m_model->outputFolder());
    return finished;
}

void OneKeyExportRun::ended(int code)
{
    m_pageTicket.insert(finishedPageOf(code), m_run.ticket());
    m_run.end();
    const quint64 handled = m_handled;
    m_handled = 0;
    if (deletes(code)) {
        emit m_model->signalScanReturn(categoryOf(code));
        m_model->releaseSpace(handled);
    }
    ImageCompressionFinshed *finished = m_model->pageAs<ImageCompressionFinshed>(finishedPageOf(code));
    finished->setStopped(false);
    showFinished(code, handled);
    m_model->SwitchPage(finishedPageOf(code));
    Shell::services()->setOtherTabsEnabled(true);
}

bool OneKeyExportRun::endWithDevice()
{
    const int code = runningCode();
    m_run.end();
    const quint64 handled = m_handled;
    m_handled = 0;
    if (!deletes(code))
        return false;
    if (handled > 0) {
        emit m_model->signalScanReturn(categoryOf(code));
        m_model->releaseSpace(handled);
    }
    return true;
}

void OneKeyExportRun::stop()
{
    // The job ended while the question was up: its page has already been shown.
    const int code = runningCode();
    if (!code)
        return;
    // An item the device still reports done counts for this job, whatever runs next; a
    // deletion the phone's leaving cuts off before that report counts from where it began.
    m_model->ledger()->stopped(FreedSpaceLedger::Reporter::Exports, m_run, code, m_handled,
                               deletes(code) ? m_model->cleanMark() : FreedSpaceLedger::Mark());
    CController::GetInstance()->StopAll();
    m_model->readStoppedEndsAgain();
    cutOff(code, false, 0);
}

void OneKeyExportRun::stoppedItemDone(FreedSpaceLedger::StoppedJob *job, quint64 size)
{
    job->reported += size;
    const FreedSpaceLedger::StoppedJob stopped = *job;
    if (deletes(stopped.code)) {
        m_model->releaseSpace(size);
        m_model->reloadList(categoryOf(stopped.code));
    }
    const int page = finishedPageOf(stopped.code);
    if (m_pageTicket.value(page) == stopped.ticket)
        m_model->pageAs<ImageCompressionFinshed>(page)->SetReleasedSize(stopped.reported);
}

// A stopped or failed job: the files handled before the cut stay handled (deleted files
// are gone, so their bytes count as released), but the page says that it did not finish.
void OneKeyExportRun::cutOff(int code, bool failed, int error)
{
    // Its page shows this job from now on.
    m_pageTicket.insert(finishedPageOf(code), m_run.ticket());
    m_run.end();
    quint64 handled = m_handled;
    m_handled = 0;
    if (deletes(code) && handled > 0) {
        emit m_model->signalScanReturn(categoryOf(code));
        m_model->releaseSpace(handled);
    }
    if (failed && deletes(code)) {
        // The file a deletion was removing as it failed is gone but never reported: what
        // the device freed beyond what every run counted is this job's, and the device's
        // list tells which picks are gone.
        const quint64 unreported = m_model->ledger()->countUncounted(m_model->cleanMark());
        handled += unreported;
        if (unreported > 0)
            m_model->rereadList(categoryOf(code));
    }
    ImageCompressionFinshed *finished = m_model->pageAs<ImageCompressionFinshed>(finishedPageOf(code));
    finished->setStopped(true);
    finished->SetResultTexts(deletes(code) ? tr("Deletion stopped!") : tr("Export stopped!"), tr("has been released!"));
    showFinished(code, handled);
    Shell::services()->setOtherTabsEnabled(true);
    m_model->SwitchPage(finishedPageOf(code));
    if (!failed)
        return;
    // A copy that could not be written is the folder's fault: the files whose copy failed
    // are still on the device.
    if (error == ZU_ERROR_BACKUP_FAILED) {
        m_model->tellFolderNotWritten();
        return;
    }
    ZuMessageBox box(tr("The job did not finish. Please connect the device and try again."), tr("Notice"),
                     ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}
