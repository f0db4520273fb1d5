#include "OneKeyExportRun.h"

#include "Controller.h"
#include "GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "Log.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"

#include <zudriver.h>

#include <mutex>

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

// Takes out of list the first pick of exactly size bytes.
template<typename Record> void dropPickOfSize(QList<Record> *list, quint64 size)
{
    for (int i = 0; i < list->size(); ++i) {
        if (list->at(i).m_checked && list->at(i).m_size == size) {
            list->removeAt(i);
            return;
        }
    }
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

void OneKeyExportRun::start(int code)
{
    m_model->jobStarting();
    m_code = code;
    m_run.begin();
    // What an earlier, stopped job summed never reaches this one.
    m_handled = 0;
    m_largeExported = 0;
    m_stoppedCode = 0;
    m_stoppedHandled = 0;
}

void OneKeyExportRun::startLargeExport(int page)
{
    int picked = 0;
    for (const OneKeyItemRecord &file : oneKeySnapshot().m_largeFiles)
        picked += file.m_checked ? 1 : 0;
    auto *list = m_model->pageAs<LargeFilesCleanView>(P::LargeFiles);
    if (picked == 0) {
        Shell::services()->setOtherTabsEnabled(true);
        list->tellNotStarted(true);
        return;
    }
    auto *progress = m_model->pageAs<LargeFilesProcessView>(P::LargeExporting);
    progress->ResetProgress();
    progress->SetExportTotal(picked);
    start(OneKeyLargeFilesExportOnly);
    if (CController::GetInstance()->PostOneKeyClear(OneKeyLargeFilesExportOnly) <= 0) {
        m_run.end();
        Shell::services()->setOtherTabsEnabled(true);
        list->tellNotStarted(true);
        return;
    }
    m_model->SwitchPage(page);
}

OneKeyExportRun::Belongs OneKeyExportRun::runOf(int code, const OneKeyClearItem &result) const
{
    if (!m_run.postedInRun(result.generation))
        return Belongs::Other;
    if (isCurrent(code))
        return Belongs::Running;
    return code == m_stoppedCode ? Belongs::Stopped : Belongs::Other;
}

void OneKeyExportRun::notified(int code, int notify, const OneKeyClearItem &result)
{
    const Belongs run = runOf(code, result);
    if (run == Belongs::Stopped && notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item) {
        // The item the device finished as the stop landed: counted on the stopped page,
        // which stays.
        stoppedItemDone(code, result.item.m_size);
        return;
    }
    if (run != Belongs::Running) {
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

bool OneKeyExportRun::endWithDevice(quint64 *reported)
{
    const int code = runningCode();
    m_run.end();
    m_stoppedCode = 0;
    const quint64 handled = m_handled;
    m_handled = 0;
    if (!deletes(code))
        return false;
    if (handled > 0) {
        emit m_model->signalScanReturn(categoryOf(code));
        m_model->releaseSpace(handled);
    }
    *reported += handled;
    return true;
}

void OneKeyExportRun::stop()
{
    // The job ended while the question was up: its page has already been shown.
    const int code = runningCode();
    if (!code)
        return;
    CController::GetInstance()->StopAll();
    cutOff(code, false, 0);
    // Until the next job, an item the device still reports done counts for this one.
    m_stoppedCode = code;
}

void OneKeyExportRun::stoppedItemDone(int code, quint64 size)
{
    m_stoppedHandled += size;
    if (deletes(code)) {
        emit m_model->signalScanReturn(categoryOf(code));
        m_model->releaseSpace(size);
    }
    m_model->pageAs<ImageCompressionFinshed>(finishedPageOf(code))->SetReleasedSize(m_stoppedHandled);
}

// A stopped or failed job: the files handled before the cut stay handled (deleted files
// are gone, so their bytes count as released), but the page says that it did not finish.
void OneKeyExportRun::cutOff(int code, bool failed, int error)
{
    m_run.end();
    // The file a deletion was removing as it failed is gone but never reported: it counts,
    // and the pick of its size leaves the store's list so that no page offers it.
    const quint64 unreported = failed && deletes(code) ? m_model->freedBeyond(m_handled) : 0;
    if (unreported > 0) {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        if (code == OneKeyLargeFilesExportThenDelete)
            dropPickOfSize(&store->m_oneKeyResult.m_largeFiles, unreported);
        else
            dropPickOfSize(&store->m_oneKeyResult.m_photoExport, unreported);
    }
    const quint64 handled = m_handled + unreported;
    m_handled = 0;
    m_stoppedHandled = handled;
    if (deletes(code) && handled > 0) {
        emit m_model->signalScanReturn(categoryOf(code));
        m_model->releaseSpace(handled);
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
