#include "ZuOneKeyClearModel.h"

#include "AppManagerView.h"
#include "AppRemovalRun.h"
#include "AppStyle.h"
#include "CacheCleanProcessView.h"
#include "CompressionRun.h"
#include "Controller.h"
#include "DeviceFolderName.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "JunkCleanRun.h"
#include "JunkCleanScanResultView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeyExportRun.h"
#include "OneKeyScanRun.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "PageTargets.h"
#include "QuickScanFlag.h"
#include "ShellServices.h"
#include "TaskExecuteView.h"
#include "TempCleanRun.h"
#include "ZuMessageBox.h"
#include "ZuStyleScanProcessView.h"

#include <QDir>

namespace P = OneKeyPage;

ZuOneKeyClearModel::ZuOneKeyClearModel(QWidget *parent)
    : ZuModel(parent)
{
    setObjectName(QStringLiteral("ZuOneKeyClearModel"));
    m_ledger = new FreedSpaceLedger(this);
    connect(m_ledger, &FreedSpaceLedger::counted, this, &ZuOneKeyClearModel::released);
    // The runs first: the pages read their guards.
    m_scan = new OneKeyScanRun(this);
    m_junk = new JunkCleanRun(this);
    m_apps = new AppRemovalRun(this);
    m_exports = new OneKeyExportRun(this);
    m_compression = new CompressionRun(this);
    m_tempClean = new TempCleanRun(this);
    InitPages();

    // Queued also when a test emits on the GUI thread: a response always waits behind
    // what the event queue already holds.
    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalOneKeyScanRespond, m_scan, &OneKeyScanRun::responded, Qt::QueuedConnection);
    connect(hub, &CTaskCallback::signalOneKeyScanFailed, m_scan, &OneKeyScanRun::failed, Qt::QueuedConnection);
    connect(m_scan, &OneKeyScanRun::listReread, this, [this](int category, bool read) {
        if (read)
            reloadList(category);
        if (category == OneKeyApps)
            m_apps->listReread(read);
    });
    connect(hub, &CTaskCallback::signalOneKeyClearRespond, this, &ZuOneKeyClearModel::SlotClearCallBack,
            Qt::QueuedConnection);
}

ZuOneKeyClearModel::~ZuOneKeyClearModel() = default;

// ---- Pages -------------------------------------------------------------------------

ZuStyleScanProcessView *ZuOneKeyClearModel::addScanningPage(int index, const char *gif)
{
    auto *scanning = new ZuStyleScanProcessView(AppStyle::instance().skinPath() + QLatin1String(gif), this, index);
    scanning->setObjectName(QStringLiteral("scanningPage%1").arg(index));
    addPage(index, scanning);
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, this, &ZuModel::SwitchPage);
    // A confirmed Stop ends the run: its late responses count no more.
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, m_scan, &OneKeyScanRun::end);
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, this, &ZuOneKeyClearModel::readStoppedEndsAgain);
    scanning->setRunGuard(&m_scan->guard());
    return scanning;
}

ImageCompressionFinshed *ZuOneKeyClearModel::addFinishedPage(int index, void (ZuOneKeyClearModel::*onDone)(int))
{
    auto *finished = new ImageCompressionFinshed(this, index);
    finished->setObjectName(QStringLiteral("finishedPage%1").arg(index));
    addPage(index, finished);
    if (onDone)
        connect(finished, &ImageCompressionFinshed::onShowEndView, this, onDone);
    return finished;
}

void ZuOneKeyClearModel::addExportProgressPage(int index)
{
    auto *progress = new LargeFilesProcessView(this, index);
    addPage(index, progress);
    progress->setRunGuard(&m_exports->guard());
    connect(progress, &LargeFilesProcessView::onShowNextView, this, &ZuModel::SwitchPage);
    connect(progress, &LargeFilesProcessView::onClickedCancel, m_exports, &OneKeyExportRun::stop);
}

void ZuOneKeyClearModel::InitPages()
{
    auto *start = new OneKeyCleanView(this);
    connect(start, &OneKeyCleanView::ShowNextView, this, &ZuOneKeyClearModel::SlotOneKeyScanAll);
    connect(start, &OneKeyCleanView::onScanJunk, this, &ZuOneKeyClearModel::SlotOneKeyScanJunk);
    connect(start, &OneKeyCleanView::onScanCache, this, &ZuOneKeyClearModel::slotClearCache);
    connect(start, &OneKeyCleanView::onScanImage, this, &ZuOneKeyClearModel::SlotOneKeyScanImage);
    connect(start, &OneKeyCleanView::onScanLargeFile, this, &ZuOneKeyClearModel::SlotOneKeyScanLargeFile);
    connect(start, &OneKeyCleanView::onScanApps, this, &ZuOneKeyClearModel::SlotOneKeyScanApp);
    addPage(P::Start, start);
    SwitchPage(P::Start);

    InitScanPages();
    InitJunkPages();
    InitCachePages();
    InitPhotoPages();
    InitLargeFilePages();
    InitAppPages();
}

void ZuOneKeyClearModel::InitScanPages()
{
    // A stopped full scan goes on to the overall result; the single-category scans start over.
    addScanningPage(P::QuickScanning, "files_scanning.gif")->setTargets(PageTargets().withStopped(P::OverallResult));
    auto *result = new OneKeyCleanResultView(this);
    addPage(P::OverallResult, result);
    connect(result, &OneKeyCleanResultView::Rescan, this, &ZuOneKeyClearModel::SlotOneKeyScanAll);
    connect(result, &OneKeyCleanResultView::onBackHome, this, &ZuModel::SwitchPage);
    connect(this, &ZuOneKeyClearModel::signalScanReturn, result, &OneKeyCleanResultView::UpdateResultInfo);
    connect(result, &OneKeyCleanResultView::ShowJunkView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowImageView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowLargeFilesView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowAppView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowCacheView, this, &ZuOneKeyClearModel::slotClearCache);
}

void ZuOneKeyClearModel::InitJunkPages()
{
    addScanningPage(P::JunkScanning, "files_scanning.gif");
    auto *junk = new JunkCleanScanResultView(this);
    addPage(P::JunkResult, junk);
    connect(junk, &JunkCleanScanResultView::cleanRequested, m_junk, &JunkCleanRun::start);
    connect(junk, &JunkCleanScanResultView::onBack, this, &ZuModel::SwitchPage);
    connect(this, &ZuOneKeyClearModel::signalScanReturn, junk, &JunkCleanScanResultView::UpdateResult);
    auto *cleaning = new TaskExecuteView(this, P::JunkCleaning);
    addPage(P::JunkCleaning, cleaning);
    connect(cleaning, &TaskExecuteView::onClickedCancel, m_junk, &JunkCleanRun::stop);
    cleaning->SetMaxSize(int(junk->GetSelectedSize()));
    cleaning->SetMaxValue(junk->GetSelectedCount());
    for (int index : {int(P::JunkCleaned), int(P::JunkStopped)})
        addFinishedPage(index, &ZuModel::SwitchPage);
}

void ZuOneKeyClearModel::InitCachePages()
{
    auto *cleaning = new CacheCleanProcessView(this);
    addPage(P::TempCleaning, cleaning);
    connect(cleaning, &CacheCleanProcessView::onShowNextView, this, &ZuModel::SwitchPage);
    connect(cleaning, &CacheCleanProcessView::onClickedCancel, m_tempClean, &TempCleanRun::stop);
    cleaning->setRunGuard(&m_tempClean->guard());
    addFinishedPage(P::TempCleaned, &ZuOneKeyClearModel::slotFreshData);
    addFinishedPage(P::TempStopped, &ZuModel::SwitchPage);
}

void ZuOneKeyClearModel::InitPhotoPages()
{
    addScanningPage(P::PhotoScanning, "photos_scanning.gif");
    auto *photos = new ImageCompressionScanReslut(this);
    photos->setQuickScanHook([] { return QuickScanFlag::takeReturnPage() == P::OverallResult; });
    addPage(P::PhotoResult, photos);
    connect(photos, &ImageCompressionScanReslut::onShowBackView, this, &ZuModel::SwitchPage);
    connect(photos, &ImageCompressionScanReslut::onCompressView, m_compression, &CompressionRun::start);
    connect(photos, &ImageCompressionScanReslut::onExportView, this, &ZuOneKeyClearModel::SlotInitExporeImage);
    for (int index : {int(P::PhotoBackingUp), int(P::PhotoCompressing)}) {
        auto *progress = new TaskExecuteView(this, index);
        addPage(index, progress);
        connect(progress, &TaskExecuteView::onClickedCancel, m_compression, &CompressionRun::stop);
    }
    connect(m_compression, &CompressionRun::backedUp, this, &ZuOneKeyClearModel::signalExport);
    connect(m_compression, &CompressionRun::compressed, this, &ZuOneKeyClearModel::signalExpression);
    connect(this, &ZuOneKeyClearModel::signalExport, pageAs<TaskExecuteView>(P::PhotoBackingUp),
            &TaskExecuteView::SetExportData);
    connect(this, &ZuOneKeyClearModel::signalExpression, pageAs<TaskExecuteView>(P::PhotoCompressing),
            &TaskExecuteView::SetExpressionData);
    addFinishedPage(P::PhotosCompressed, &ZuOneKeyClearModel::slotFreshData);
    addFinishedPage(P::CompressStopped, &ZuOneKeyClearModel::slotFreshData);
    auto *browser = new ImageExportBrowseView(this);
    addPage(P::PhotoExportBrowser, browser);
    connect(browser, &ImageExportBrowseView::cleanAboutToPost, this, &ZuOneKeyClearModel::markClean);
    connect(browser, &ImageExportBrowseView::onBackScanReslutView, this, &ZuModel::SwitchPage);
    connect(browser, &ImageExportBrowseView::onStartExport, this, &ZuModel::SwitchPage);
    connect(browser, &ImageExportBrowseView::onStartDelete, this, &ZuModel::SwitchPage);
    // The browser has posted the job when it asks for the progress page.
    connect(browser, &ImageExportBrowseView::onStartExport, m_exports,
            [this] { m_exports->start(OneKeyPhotoExportOnly); });
    connect(browser, &ImageExportBrowseView::onStartDelete, m_exports,
            [this] { m_exports->start(OneKeyPhotoExportThenDelete); });
    for (int index : {int(P::PhotoExporting), int(P::PhotoExportDeleting)})
        addExportProgressPage(index);
    connect(addFinishedPage(P::PhotosDeleted, nullptr), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotScanPhotos);
    addFinishedPage(P::PhotosExported, &ZuOneKeyClearModel::slotFreshData);
    photos->UpdateSavingEstimates();
}

void ZuOneKeyClearModel::InitLargeFilePages()
{
    addScanningPage(P::LargeScanning, "files_scanning.gif");
    addFinishedPage(P::NoLargeFile, &ZuModel::SwitchPage);
    auto *list = new LargeFilesCleanView(this);
    list->setQuickScanHook([] { return QuickScanFlag::takeReturnPage() == P::OverallResult; });
    addPage(P::LargeFiles, list);
    connect(list, &LargeFilesCleanView::cleanAboutToPost, this, &ZuOneKeyClearModel::markClean);
    connect(list, &LargeFilesCleanView::onShowBackView, this, &ZuModel::SwitchPage);
    connect(list, &LargeFilesCleanView::onShowNextLargeFilesExportView, m_exports, &OneKeyExportRun::startLargeExport);
    connect(list, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this, &ZuModel::SwitchPage);
    // The list posts the back-up-and-delete right after it asks for the LargeDeleting page,
    // and asks for itself again when the post found no device.
    connect(list, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, m_exports, [this](int page) {
        if (page == P::LargeDeleting)
            m_exports->start(OneKeyLargeFilesExportThenDelete);
        else
            m_exports->supersede();
    });
    for (int index : {int(P::LargeExporting), int(P::LargeDeleting)})
        addExportProgressPage(index);
    // Once: every reported file moves the count once, however many exports ran before.
    connect(m_exports, &OneKeyExportRun::largeExported, this, &ZuOneKeyClearModel::signalLargeExport);
    connect(this, &ZuOneKeyClearModel::signalLargeExport, pageAs<LargeFilesProcessView>(P::LargeExporting),
            &LargeFilesProcessView::SetLargeFileView);
    addFinishedPage(P::LargeExported, &ZuOneKeyClearModel::slotFreshData);
    addFinishedPage(P::LargeDeleted, &ZuOneKeyClearModel::slotFreshData);
}

void ZuOneKeyClearModel::InitAppPages()
{
    addScanningPage(P::AppScanning, "apps_uninstall_sanning.gif");
    auto *apps = new AppManagerView(this);
    addPage(P::AppManager, apps);
    connect(apps, &AppManagerView::cleanAboutToPost, this, &ZuOneKeyClearModel::markClean);
    connect(apps, &AppManagerView::onShowBackView, this, &ZuModel::SwitchPage);
    connect(apps, &AppManagerView::onUninstallCheckedApp, this, &ZuModel::SwitchPage);
    connect(apps, &AppManagerView::onUninstallCheckedApp, m_apps, &AppRemovalRun::start);
    ImageCompressionFinshed *removed = addFinishedPage(P::AppsRemoved, &ZuOneKeyClearModel::slotFreshData);
    connect(removed, &ImageCompressionFinshed::onShowNextView, this, &ZuModel::SwitchPage);
}

// ---- What the main window asks -----------------------------------------------------

bool ZuOneKeyClearModel::IsResultPageShown() const
{
    switch (currentPage()) {
    case P::OverallResult:
    case P::JunkResult:
    case P::PhotoResult:
    case P::PhotoExportBrowser:
    case P::LargeFiles:
    case P::AppManager: return true;
    default: return false;
    }
}

void ZuOneKeyClearModel::endRuns()
{
    m_tempClean->cancelMeasurement();
    m_compression->cancelMeasurement();
    pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    m_junk->end();
    m_apps->end();
    m_scan->end();
    scanTakesOver();
    QuickScanFlag::set(false);
}

void ZuOneKeyClearModel::onDeviceConnected()
{
    endRuns();
    m_scan->forgetCompleted();
    m_ledger->deviceConnected(deviceInfoSnapshot().m_deviceId);
    showStartPage();
}

void ZuOneKeyClearModel::resetPages()
{
    noteCutOffClean();
    endRuns();
    showStartPage();
}

void ZuOneKeyClearModel::endRunningJob(FreedSpaceLedger::Mark *mark)
{
    if (m_junk->endWithDevice() || m_exports->endWithDevice() || m_apps->endWithDevice())
        *mark = m_cleanMark;
    else if (!m_tempClean->endWithDevice(mark))
        m_compression->endWithDevice(mark);
}

void ZuOneKeyClearModel::noteCutOffClean()
{
    // What the cut-off clean reported counts now; the rest is measured when its device
    // is back, from where the clean (or an earlier stopped job not yet ended) started.
    FreedSpaceLedger::Mark mark;
    endRunningJob(&mark);
    m_ledger->deviceLeft(mark);
}

ZuModel::DeviceWork ZuOneKeyClearModel::unfinishedDeviceWork() const
{
    const int code = m_exports->runningCode();
    const bool deleting = code == OneKeyPhotoExportThenDelete || code == OneKeyLargeFilesExportThenDelete;
    if (deleting || m_junk->isRunning() || m_apps->isRunning() || m_compression->isRunning()
        || m_tempClean->isRunning())
        return CleaningOnDevice;
    return NoDeviceWork;
}

void ZuOneKeyClearModel::onProgramEnding()
{
    // The rest of the running job (the item the phone is removing) shows in its free
    // space: what rose since the job began and no report counted is counted now.
    FreedSpaceLedger::Mark mark;
    endRunningJob(&mark);
    if (!mark.deviceId.isEmpty())
        m_ledger->countUncounted(mark);
    endRuns();
}

void ZuOneKeyClearModel::showStartPage()
{
    const bool shown = page(P::Start)->isVisible();
    SwitchPage(P::Start);
    // "Quick Scan" hides the start page; when no scan page followed it must come back.
    page(P::Start)->show();
    if (shown)
        refreshStartPage();
}

void ZuOneKeyClearModel::refreshStartPage()
{
    pageAs<OneKeyCleanView>(P::Start)->refresh();
}

void ZuOneKeyClearModel::SetOutputFolder(const QString &sub)
{
    const QString folder = deviceFolderName(deviceInfoSnapshot().m_deviceId);
    m_strOutputFolder = folder.isEmpty() ? QString() : folder + sub;
}

void ZuOneKeyClearModel::RefreshResultPages()
{
    const OneKeyScanResult lists = oneKeySnapshot();
    pageAs<ImageCompressionScanReslut>(P::PhotoResult)->UpdateSavingEstimates();
    auto *largeFiles = pageAs<LargeFilesCleanView>(P::LargeFiles);
    largeFiles->ResetView();
    // The store's own list: the page writes the picks where the job reads them.
    largeFiles->LoadLargeFiles(&CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles);
    auto *apps = pageAs<AppManagerView>(P::AppManager);
    apps->ClearSelectAll();
    apps->SetApps(lists.m_apps);
}

int ZuOneKeyClearModel::runningExport() const
{
    if (m_compression->isRunning())
        return OneKeyPhotoCompress;
    if (m_tempClean->isRunning())
        return OneKeyTempFiles;
    return m_exports->runningCode();
}

bool ZuOneKeyClearModel::jobIsCurrent(int code) const
{
    switch (code) {
    case OneKeyPhotoCompress: return m_compression->isCurrent();
    case OneKeyTempFiles: return m_tempClean->isCurrent();
    default: return m_exports->isCurrent(code);
    }
}

// ---- What the runs share -------------------------------------------------------------

void ZuOneKeyClearModel::scanTakesOver()
{
    m_exports->supersede();
    m_compression->supersede();
    m_tempClean->supersede();
}

void ZuOneKeyClearModel::jobStarting()
{
    scanTakesOver();
    settleStoppedMeasurements();
}

void ZuOneKeyClearModel::markClean()
{
    // A stopped run counts first, so the new clean's mark does not count it again.
    settleStoppedMeasurements();
    m_cleanMark = m_ledger->mark();
}

void ZuOneKeyClearModel::tellNotStarted(const QString &text)
{
    Shell::services()->setOtherTabsEnabled(true);
    showStartPage();
    ZuMessageBox box(text, QString(), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
}

void ZuOneKeyClearModel::tellFolderNotWritten()
{
    if (m_strOutputFolder.isEmpty()) {
        // The device has no folder: its first copy failed, so nothing was changed.
        const bool unread = deviceInfoSnapshot().m_deviceId.isEmpty();
        ZuMessageBox box(unread ? tr("The ID of your device could not be read, so its backup copies have no folder. "
                                     "Nothing was changed on the device.")
                                : tr("The ID of your device cannot be used as a folder name, so its backup copies "
                                     "could not be written. Nothing was changed on the device."),
                         tr("Notice"), ZuMessageBox::Ok, Shell::services()->window());
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
        return;
    }
    const QString folder = QDir::toNativeSeparators(
        QDir::cleanPath(AppStyle::instance().backupPath() + QLatin1Char('/') + m_strOutputFolder));
    ZuMessageBox box(tr("The folder %1 could not be written: it is full or you have no permission to write there. "
                        "Please free some space or check its permissions, then try again.")
                         .arg(folder),
                     tr("Notice"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::released(quint64 bytes)
{
    pageAs<OneKeyCleanResultView>(P::OverallResult)->UpdateClearSize(bytes, 1);
    // A late item of a stopped clean may land while the start page shows.
    if (page(P::Start)->isVisible())
        refreshStartPage();
}

// ---- Scans ---------------------------------------------------------------------------

void ZuOneKeyClearModel::reloadList(int category)
{
    emit signalScanReturn(category);
    if (category == OneKeyLargeFiles)
        pageAs<LargeFilesCleanView>(P::LargeFiles)
            ->LoadLargeFiles(&CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles);
    else if (category == OneKeyPhotoExport)
        loadExportBrowser();
}

void ZuOneKeyClearModel::loadExportBrowser()
{
    auto *browser = pageAs<ImageExportBrowseView>(P::PhotoExportBrowser);
    // The store's own list: the browser writes the picks where the export request reads
    // them. Loading only marks the page stale; it is built when shown.
    browser->SetPhotoList(&CGlobalData::GetInstance()->m_oneKeyResult.m_photoExport);
    browser->BuildDateGroups();
    browser->CreateDateGroupWidgets();
}

// ---- Jobs ----------------------------------------------------------------------------

void ZuOneKeyClearModel::SlotClearCallBack(int nScanFlags, int nNtStatus, const OneKeyClearItem &result)
{
    if (nNtStatus == COneKeyBarrierTask::kPassedNotify && nScanFlags == FreedSpaceLedger::kEndCode) {
        m_ledger->endHeard(result);
        return;
    }
    // Every job posted before this one's has ended: no stopped one of them reports.
    m_ledger->heard(result.generation);
    if (nNtStatus == COneKeyBarrierTask::kPassedNotify) {
        if (nScanFlags == OneKeyTempFiles)
            m_tempClean->barrierPassed(result);
        else if (nScanFlags == OneKeyPhotoCompress)
            m_compression->barrierPassed(result);
    } else if (nScanFlags & OneKeyApps) {
        m_apps->notified(nNtStatus, result);
    } else if (JunkCleanRun::isJunkCode(nScanFlags)) {
        m_junk->notified(nScanFlags, nNtStatus, result);
    } else if (OneKeyExportRun::isExportCode(nScanFlags)) {
        m_exports->notified(nScanFlags, nNtStatus, result);
    } else if (nScanFlags == OneKeyPhotoCompress) {
        m_compression->notified(nNtStatus, result);
    } else if (nScanFlags == OneKeyTempFiles) {
        m_tempClean->notified(nNtStatus, result.error);
    }
}

void ZuOneKeyClearModel::SlotInitExporeImage(int page)
{
    loadExportBrowser();
    SwitchPage(page);
}

// ---- Navigation ----------------------------------------------------------------------

void ZuOneKeyClearModel::slotClearFinishView(int page)
{
    pageAs<LargeFilesCleanView>(P::LargeFiles)->ResetView();
    QuickScanFlag::set(true);
    SwitchPage(page);
}

void ZuOneKeyClearModel::slotFreshData(int page)
{
    RefreshResultPages();
    SwitchPage(page);
}

void ZuOneKeyClearModel::slotScanPhotos()
{
    SwitchPage(P::Start);
}
