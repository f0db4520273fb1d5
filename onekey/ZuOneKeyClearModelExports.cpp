// The photo and large-file exports and deletions of the one-key model: their start,
// their per-item and end notifications, and their stop.
#include "ZuOneKeyClearModel.h"

#include "Controller.h"
#include "GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "Log.h"
#include "OneKeySnapshot.h"
#include "ShellServices.h"
#include "StopToken.h"
#include "OneKeyTasks.h"
#include "ZuMessageBox.h"

#include <zudriver.h>

namespace P = OneKeyPage;

namespace {

int finishedPageOf(int code)
{
    switch (code) {
    case 0x1400: return P::PhotosExported;
    case 0x2400: return P::PhotosDeleted;
    case 0x1008: return P::LargeExported;
    case 0x2008: return P::LargeDeleted;
    default: return -1;
    }
}

bool deletes(int code)
{
    return code == 0x2400 || code == 0x2008;
}
} // namespace

bool ZuOneKeyClearModel::IsExportCode(int code)
{
    return finishedPageOf(code) >= 0;
}

void ZuOneKeyClearModel::addExportProgressPage(int index)
{
    auto *progress = new LargeFilesProcessView(this, index);
    addPage(index, progress);
    connect(progress, &LargeFilesProcessView::onShowNextView, this, &ZuModel::SwitchPage);
    connect(progress, &LargeFilesProcessView::onClickedCancel, this, &ZuOneKeyClearModel::slotExportStopped);
}

ImageCompressionFinshed *ZuOneKeyClearModel::exportFinishedPage(int code)
{
    return pageAs<ImageCompressionFinshed>(finishedPageOf(code));
}

void ZuOneKeyClearModel::exportStarted(int code)
{
    startJob(code);
    // What an earlier, stopped job summed never reaches this one.
    m_nTaskReleased = 0;
    m_nLargeExportCount = 0;
    m_stoppedExportCode = 0;
    m_stoppedExportHandled = 0;
}

ZuOneKeyClearModel::ExportRun ZuOneKeyClearModel::exportRunOf(int code, const OneKeyClearItem &result) const
{
    if (result.generation != m_exportGeneration)
        return ExportRun::Other;
    if (jobIsCurrent(code))
        return ExportRun::Running;
    return code == m_stoppedExportCode ? ExportRun::Stopped : ExportRun::Other;
}

void ZuOneKeyClearModel::slotLargeFilesExport(int page)
{
    int picked = 0;
    for (const OneKeyItemRecord &file : oneKeySnapshot().m_largeFiles)
        picked += file.m_checked ? 1 : 0;
    auto *list = pageAs<LargeFilesCleanView>(P::LargeFiles);
    if (picked == 0) {
        Shell::services()->setOtherTabsEnabled(true);
        list->TellNotStarted(true);
        return;
    }
    auto *progress = pageAs<LargeFilesProcessView>(P::LargeExporting);
    progress->ResetProgress();
    progress->SetExportTotal(picked);
    exportStarted(0x1008);
    // Posted before the page changes: with no device the list stays and says so.
    if (CController::GetInstance()->PostOneKeyClear(0x1008) <= 0) {
        m_exportCode = 0;
        Shell::services()->setOtherTabsEnabled(true);
        list->TellNotStarted(true);
        return;
    }
    SwitchPage(page);
}

void ZuOneKeyClearModel::exportNotified(int code, int notify, const OneKeyClearItem &result)
{
    const ExportRun run = exportRunOf(code, result);
    if (run == ExportRun::Stopped && notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item) {
        // The item the device finished as the stop landed: counted on the stopped page,
        // which stays.
        stoppedExportItemDone(code, result.item.m_size);
        return;
    }
    if (run != ExportRun::Running) {
        // Stopped, ended or never started here: nothing of it reaches a page.
        writeLog("One-key job 0x%x: late notification %d ignored.", unsigned(code), notify);
        return;
    }
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify) {
        writeLog("One-key job 0x%x failed (error %d).", unsigned(code), result.error);
        exportCutOff(code, true, result.error);
        return;
    }
    if (notify != CCtrlOneKeyClearCallback::kEndNotify) {
        m_nTaskReleased += result.kind == OneKeyClearItem::Item ? result.item.m_size : 0;
        if (code == 0x1008)
            emit signalLargeExport(++m_nLargeExportCount);
        return;
    }
    exportEnded(code);
}

void ZuOneKeyClearModel::exportEnded(int code)
{
    m_exportCode = 0;
    const quint64 handled = m_nTaskReleased;
    m_nTaskReleased = 0;
    if (deletes(code)) {
        emit signalScanReturn(code == 0x2008 ? 0x8 : 0x400);
        releaseSpace(handled);
    }
    ImageCompressionFinshed *finished = exportFinishedPage(code);
    finished->SetStopped(false);
    SetOutputFolder(code & 0x8 ? QStringLiteral("/Large") : QStringLiteral("/Export"));
    finished->SetFolderPath(m_strOutputFolder);
    finished->SetReleasedSize(handled);
    SwitchPage(finishedPageOf(code));
    Shell::services()->setOtherTabsEnabled(true);
}

void ZuOneKeyClearModel::slotExportStopped(int)
{
    // The job ended while the question was up: its page has already been shown.
    if (!m_exportCode)
        return;
    const int code = m_exportCode;
    CController::GetInstance()->StopAll();
    exportCutOff(code, false, 0);
    // Until the next job, an item the device still reports done counts for this one.
    m_stoppedExportCode = code;
}

void ZuOneKeyClearModel::stoppedExportItemDone(int code, quint64 size)
{
    m_stoppedExportHandled += size;
    if (deletes(code)) {
        emit signalScanReturn(code == 0x2008 ? 0x8 : 0x400);
        releaseSpace(size);
    }
    exportFinishedPage(code)->SetReleasedSize(m_stoppedExportHandled);
}

// A stopped or failed job: the files handled before the cut stay handled (deleted files
// are gone, so their bytes count as released), but the page says that it did not finish.
void ZuOneKeyClearModel::exportCutOff(int code, bool failed, int error)
{
    m_exportCode = 0;
    const quint64 handled = m_nTaskReleased;
    m_nTaskReleased = 0;
    m_stoppedExportHandled = handled;
    if (deletes(code) && handled > 0) {
        emit signalScanReturn(code == 0x2008 ? 0x8 : 0x400);
        releaseSpace(handled);
    }
    ImageCompressionFinshed *finished = exportFinishedPage(code);
    finished->SetStopped(true);
    finished->SetResultTexts(deletes(code) ? tr("Deletion stopped!") : tr("Export stopped!"), tr("has been released!"));
    finished->SetReleasedSize(handled);
    SetOutputFolder(code & 0x8 ? QStringLiteral("/Large") : QStringLiteral("/Export"));
    finished->SetFolderPath(m_strOutputFolder);
    Shell::services()->setOtherTabsEnabled(true);
    SwitchPage(finishedPageOf(code));
    if (!failed)
        return;
    // A copy that could not be written is the folder's fault: the files whose copy failed
    // are still on the device.
    if (error == ZU_ERROR_BACKUP_FAILED) {
        tellFolderNotWritten();
        return;
    }
    ZuMessageBox box(tr("The job did not finish. Please connect the device and try again."), tr("Notice"),
                     ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}
