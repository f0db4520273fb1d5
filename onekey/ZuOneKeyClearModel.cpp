#include "ZuOneKeyClearModel.h"

#include "AppStyle.h"
#include "CleanSizeRecord.h"
#include "DeviceSettingsFiles.h"
#include "Controller.h"
#include "DeviceFolderName.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "Log.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeySnapshot.h"
#include "QuickScanFlag.h"
#include "ShellServices.h"
#include "TimeScale.h"
#include "StopToken.h"
#include "OneKeyTasks.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"
#include "ZuStyleScanProcessView.h"
#include "AppManagerView.h"
#include "CacheCleanProcessView.h"
#include "JunkCleanScanResultView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "TaskExecuteView.h"

#include <QDateTime>
#include <QDir>
#include <mutex>
#include <algorithm>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <zudriver.h>

namespace P = OneKeyPage;

namespace {

// The device's group of "CleanSizeConfig.ini" (letter case counting), appended with "0" in
// every value when there is none.
CleanSizeRecord &deviceGroup(std::vector<CleanSizeRecord> *records, const QString &deviceId)
{
    auto found = std::find_if(records->begin(), records->end(),
                              [&deviceId](const CleanSizeRecord &r) { return r.m_deviceId == deviceId; });
    if (found != records->end())
        return *found;
    CleanSizeRecord record(deviceId);
    record.m_allCleanSize = QStringLiteral("0");
    record.m_lastAllCleanDate = QStringLiteral("0");
    record.m_lastDevUsedSpaceSize = QStringLiteral("0");
    records->push_back(record);
    return records->back();
}

void setTabsEnabled(bool enable)
{
    Shell::services()->setOtherTabsEnabled(enable);
}
} // namespace

ZuOneKeyClearModel::ZuOneKeyClearModel(QWidget *parent)
    : ZuModel(parent)
{
    setObjectName(QStringLiteral("ZuOneKeyClearModel"));
    m_measureTimer = new QTimer(this);
    m_measureTimer->setSingleShot(true);
    connect(m_measureTimer, &QTimer::timeout, this, &ZuOneKeyClearModel::measureTempClean);
    InitPages();

    // Queued also when a test emits on the GUI thread: a response always waits behind
    // what the event queue already holds.
    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalOneKeyScanRespond, this, &ZuOneKeyClearModel::SlotScanCallBack,
            Qt::QueuedConnection);
    connect(hub, &CTaskCallback::signalOneKeyScanFailed, this, &ZuOneKeyClearModel::SlotScanFailed,
            Qt::QueuedConnection);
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
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, this, [this] { m_scanRunning = false; });
    return scanning;
}

ImageCompressionFinshed *ZuOneKeyClearModel::addFinishedPage(int index)
{
    auto *finished = new ImageCompressionFinshed(this, index);
    finished->setObjectName(QStringLiteral("finishedPage%1").arg(index));
    addPage(index, finished);
    return finished;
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
    addScanningPage(P::QuickScanning, "files_scanning.gif");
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
    connect(junk, &JunkCleanScanResultView::onShowJunkCleanProess, this, &ZuOneKeyClearModel::slotJunkCleanStarted);
    connect(junk, &JunkCleanScanResultView::onBack, this, &ZuModel::SwitchPage);
    connect(this, &ZuOneKeyClearModel::signalScanReturn, junk, &JunkCleanScanResultView::UpdateResult);
    auto *cleaning = new TaskExecuteView(this, P::JunkCleaning);
    addPage(P::JunkCleaning, cleaning);
    connect(cleaning, &TaskExecuteView::onClickedCancel, this, &ZuOneKeyClearModel::slotJunkCleanStopped);
    cleaning->SetMaxSize(int(junk->GetSelectedSize()));
    cleaning->SetMaxValue(junk->GetSelectedCount());
    for (int index : {int(P::JunkCleaned), int(P::JunkStopped)}) {
        ImageCompressionFinshed *finished = addFinishedPage(index);
        connect(finished, &ImageCompressionFinshed::onShowEndView, this, &ZuModel::SwitchPage);
    }
}

void ZuOneKeyClearModel::InitCachePages()
{
    auto *cleaning = new CacheCleanProcessView(this);
    addPage(P::TempCleaning, cleaning);
    connect(cleaning, &CacheCleanProcessView::onShowNextView, this, &ZuModel::SwitchPage);
    connect(cleaning, &CacheCleanProcessView::onClickedCancel, this, &ZuOneKeyClearModel::slotCacheClickedCancel);
    connect(addFinishedPage(P::TempCleaned), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotFreshData);
    connect(addFinishedPage(P::TempStopped), &ImageCompressionFinshed::onShowEndView, this, &ZuModel::SwitchPage);
}

void ZuOneKeyClearModel::InitPhotoPages()
{
    addScanningPage(P::PhotoScanning, "photos_scanning.gif");
    auto *photos = new ImageCompressionScanReslut(this);
    photos->SetQuickScanHook([] { return QuickScanFlag::takeReturnPage() == P::OverallResult; });
    addPage(P::PhotoResult, photos);
    connect(photos, &ImageCompressionScanReslut::onShowBackView, this, &ZuModel::SwitchPage);
    connect(photos, &ImageCompressionScanReslut::onCompressView, this, &ZuOneKeyClearModel::SlotInitExpressionImage);
    connect(photos, &ImageCompressionScanReslut::onExportView, this, &ZuOneKeyClearModel::SlotInitExporeImage);
    for (int index : {int(P::PhotoBackingUp), int(P::PhotoCompressing)}) {
        auto *progress = new TaskExecuteView(this, index);
        addPage(index, progress);
        connect(progress, &TaskExecuteView::onClickedCancel, this, &ZuOneKeyClearModel::slotClickedCancel);
    }
    connect(this, &ZuOneKeyClearModel::signalExport, pageAs<TaskExecuteView>(P::PhotoBackingUp),
            &TaskExecuteView::SetExportData);
    connect(this, &ZuOneKeyClearModel::signalExpression, pageAs<TaskExecuteView>(P::PhotoCompressing),
            &TaskExecuteView::SetExpressionData);
    connect(addFinishedPage(P::PhotosCompressed), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotFreshData);
    connect(addFinishedPage(P::CompressStopped), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotFreshData);
    auto *browser = new ImageExportBrowseView(this);
    addPage(P::PhotoExportBrowser, browser);
    connect(browser, &ImageExportBrowseView::onBackScanReslutView, this, &ZuModel::SwitchPage);
    connect(browser, &ImageExportBrowseView::onStartExport, this, &ZuModel::SwitchPage);
    connect(browser, &ImageExportBrowseView::onStartDelete, this, &ZuModel::SwitchPage);
    // The browser has posted the job when it asks for the progress page.
    connect(browser, &ImageExportBrowseView::onStartExport, this, [this] { exportStarted(0x1400); });
    connect(browser, &ImageExportBrowseView::onStartDelete, this, [this] { exportStarted(0x2400); });
    for (int index : {int(P::PhotoExporting), int(P::PhotoExportDeleting)})
        addExportProgressPage(index);
    connect(addFinishedPage(P::PhotosDeleted), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotScanPhotos);
    connect(addFinishedPage(P::PhotosExported), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotFreshData);
    photos->UpdateSavingEstimates();
}

void ZuOneKeyClearModel::InitLargeFilePages()
{
    addScanningPage(P::LargeScanning, "files_scanning.gif");
    connect(addFinishedPage(P::NoLargeFile), &ImageCompressionFinshed::onShowEndView, this, &ZuModel::SwitchPage);
    auto *list = new LargeFilesCleanView(this);
    list->SetQuickScanHook([] { return QuickScanFlag::takeReturnPage() == P::OverallResult; });
    addPage(P::LargeFiles, list);
    connect(list, &LargeFilesCleanView::onShowBackView, this, &ZuModel::SwitchPage);
    connect(list, &LargeFilesCleanView::onShowNextLargeFilesExportView, this,
            &ZuOneKeyClearModel::slotLargeFilesExport);
    connect(list, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this, &ZuModel::SwitchPage);
    // The list posts the back-up-and-delete right after it asks for page 26, and asks for
    // itself again when the post found no device.
    connect(list, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this, [this](int page) {
        if (page == P::LargeDeleting)
            exportStarted(0x2008);
        else
            m_exportCode = 0;
    });
    for (int index : {int(P::LargeExporting), int(P::LargeDeleting)})
        addExportProgressPage(index);
    // Once: every reported file moves the count once, however many exports ran before.
    connect(this, &ZuOneKeyClearModel::signalLargeExport, pageAs<LargeFilesProcessView>(P::LargeExporting),
            &LargeFilesProcessView::SetLargeFileView);
    connect(addFinishedPage(P::LargeExported), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotFreshData);
    connect(addFinishedPage(P::LargeDeleted), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotFreshData);
}

void ZuOneKeyClearModel::InitAppPages()
{
    addScanningPage(P::AppScanning, "apps_uninstall_sanning.gif");
    auto *apps = new AppManagerView(this);
    addPage(P::AppManager, apps);
    connect(apps, &AppManagerView::onShowBackView, this, &ZuModel::SwitchPage);
    connect(apps, &AppManagerView::onUninstallCheckedApp, this, &ZuModel::SwitchPage);
    connect(apps, &AppManagerView::onUninstallCheckedApp, this, &ZuOneKeyClearModel::slotAppRemovalStarted);
    ImageCompressionFinshed *removed = addFinishedPage(P::AppsRemoved);
    connect(removed, &ImageCompressionFinshed::onShowEndView, this, &ZuOneKeyClearModel::slotFreshData);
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

void ZuOneKeyClearModel::OnDeviceConnected()
{
    cancelTempMeasurement();
    pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    endCleanRuns();
    endScan();
    m_exportCode = 0;
    m_scanCompleted.clear();
    QuickScanFlag::set(false);
    ResetTotalReleased();
    showStartPage();
}

void ZuOneKeyClearModel::ResetPages()
{
    cancelTempMeasurement();
    pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    endCleanRuns();
    endScan();
    m_exportCode = 0;
    QuickScanFlag::set(false);
    showStartPage();
}

void ZuOneKeyClearModel::ResetTotalReleased()
{
    m_nTotalReleased = 0;
    ++m_resetCount;
}

void ZuOneKeyClearModel::showStartPage()
{
    SwitchPage(P::Start);
    // "Quick Scan" hides the start page; when no scan page followed it must come back.
    page(P::Start)->show();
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

// ---- Scans ---------------------------------------------------------------------------

void ZuOneKeyClearModel::startScan(int flags, int scanningPage, Animation animation, bool animateAfterPosting,
                                   bool clearQuickScan)
{
    setTabsEnabled(false);
    auto *scanning = pageAs<ZuStyleScanProcessView>(scanningPage);
    auto animate = [scanning, animation] {
        if (animation == Animation::Forecast)
            scanning->startGifWithForecast();
        else
            scanning->startGif();
    };
    if (!animateAfterPosting)
        animate();
    m_nReceivedCount = 0;
    m_scanFailed.clear();
    endStoppedMeasurement();
    // The scan takes the pages over: a job still running changes none of them any more.
    m_exportCode = 0;

    // The barrier goes into the event queue before any task of this run can answer:
    // whatever the queue holds in front of it is an older run's.
    const quint64 serial = ++m_scanSerial;
    m_barrierPassed = false;
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            if (serial == m_scanSerial)
                m_barrierPassed = true;
        },
        Qt::QueuedConnection);
    m_scanGeneration = StopToken::Generation();
    m_nExpectedCount = CController::GetInstance()->PostOneKeyScan(flags);
    if (flags == 31)
        writeLog("PostOneKeyScanTask Quick Scan");
    if (animateAfterPosting)
        animate();
    if (clearQuickScan)
        QuickScanFlag::set(false);
    if (m_nExpectedCount <= 0) {
        endScan();
        tellNotStarted(tr("The device is not ready, so the scan could not start. Please connect your device and try "
                          "again."));
        return;
    }
    m_scanRunning = true;
    SwitchPage(scanningPage);
}

void ZuOneKeyClearModel::tellNotStarted(const QString &text)
{
    setTabsEnabled(true);
    showStartPage();
    ZuMessageBox box(text, QString(), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
}

void ZuOneKeyClearModel::endScan()
{
    m_scanRunning = false;
    ++m_scanSerial; // a pending barrier no longer opens anything
    m_barrierPassed = false;
}

bool ZuOneKeyClearModel::scanResponseIsCurrent() const
{
    return m_scanRunning && m_barrierPassed && StopToken::Generation() == m_scanGeneration;
}

void ZuOneKeyClearModel::SlotOneKeyScanAll()
{
    startScan(31, P::QuickScanning, Animation::Forecast, true, false);
}

void ZuOneKeyClearModel::SlotOneKeyScanJunk()
{
    startScan(1, P::JunkScanning, Animation::Plain, false, true);
}

void ZuOneKeyClearModel::SlotOneKeyScanImage()
{
    startScan(4, P::PhotoScanning, Animation::Forecast, false, true);
}

void ZuOneKeyClearModel::SlotOneKeyScanLargeFile()
{
    startScan(8, P::LargeScanning, Animation::Forecast, false, true);
}

void ZuOneKeyClearModel::SlotOneKeyScanApp()
{
    startScan(16, P::AppScanning, Animation::Plain, false, true);
}

void ZuOneKeyClearModel::SlotScanCallBack(int nScanFlags, int nCount)
{
    if (!scanResponseIsCurrent()) {
        // Stopped since it was posted (the Stop of the scanning page, the device leaving).
        if (m_scanRunning && StopToken::Generation() != m_scanGeneration)
            m_scanRunning = false;
        return;
    }
    const bool failed = m_scanFailed.contains(nScanFlags);
    if (!failed && !m_scanCompleted.contains(nScanFlags))
        m_scanCompleted.append(nScanFlags);
    pageAs<OneKeyCleanResultView>(P::OverallResult)->SetScanFailed(nScanFlags, failed);
    emit signalScanReturn(nScanFlags);
    ++m_nReceivedCount;
    writeLog("Get PostOneKeyScanTask");
    if (m_nReceivedCount != m_nExpectedCount)
        return;

    m_scanRunning = false;
    switch (m_nReceivedCount) {
    case 10:
        writeLog("Get PostOneKeyScanTask Quick Scan");
        SwitchPage(P::OverallResult);
        pageAs<OneKeyCleanResultView>(P::OverallResult)->UpdateClearSize(0, 0);
        loadExportBrowser();
        QuickScanFlag::set(true);
        break;
    case 5: SwitchPage(P::JunkResult); break;
    case 2:
        SwitchPage(P::PhotoResult);
        pageAs<ImageCompressionScanReslut>(P::PhotoResult)->UpdateSavingEstimates();
        loadExportBrowser();
        break;
    case 1:
        if (nScanFlags == 8)
            SwitchPage(nCount != 0 ? P::LargeFiles : P::NoLargeFile);
        else if (nScanFlags == 16)
            SwitchPage(P::AppManager);
        break;
    default: break;
    }
    setTabsEnabled(true);
    RefreshResultPages();
    // The large-file page says itself that its scan failed.
    if (!m_scanFailed.isEmpty() && !(m_nReceivedCount == 1 && nScanFlags == 8))
        tellScanFailed();
}

void ZuOneKeyClearModel::tellScanFailed()
{
    // One name per row of the overall page, in its order; an earlier scan is claimed only
    // for a category that had one.
    struct Row
    {
        QList<int> categories;
        QString name;
    };
    const Row rows[] = {{{0x20, 0x40, 0x80, 0x100, 0x200}, tr("Junk Files")},
                        {{0x2}, tr("Temporary Files")},
                        {{0x400, 0x800}, tr("Photos")},
                        {{0x8}, tr("Large Files")},
                        {{0x10}, tr("Apps")}};
    QStringList names;
    bool earlier = false;
    for (const Row &row : rows) {
        bool failed = false;
        for (int category : row.categories) {
            if (!m_scanFailed.contains(category))
                continue;
            failed = true;
            earlier = earlier || m_scanCompleted.contains(category);
        }
        if (failed)
            names << row.name;
    }
    const QString text =
        earlier ? tr("The scan failed for: %1. Please connect your device and scan again. The lists of the last "
                     "complete scan are kept.")
                : tr("The scan failed for: %1. Please connect your device and scan again.");
    ZuMessageBox box(text.arg(names.join(QStringLiteral(", "))), QString(), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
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

void ZuOneKeyClearModel::SlotInitExpressionImage(int page)
{
    endStoppedMeasurement();
    // Released space is the rise of the free space from here to the end.
    noteFreeBefore(CController::GetInstance()->ReadDeviceInfo()->m_freeSpace);
    // No device (it may have left before the window heard of it): no job runs, so no
    // progress page may wait for one.
    if (CController::GetInstance()->PostOneKeyClear(0x800) <= 0) {
        tellNotStarted(tr("The device is not ready, so the clean could not start. Please connect your device and try "
                          "again."));
        return;
    }
    m_nBackupCount = 0;
    m_nCompressCount = 0;
    m_nCompressSaving = 0;
    // The photo page has posted the compression: it is the running job, and every sum
    // starts at 0 whatever a stopped run left.
    startJob(0x800);
    pageAs<ImageCompressionFinshed>(P::PhotosCompressed)->StartCompressedSum();
    setTabsEnabled(false);
    const int photos = oneKeySnapshot().m_photoCompress.size();
    for (int index : {int(P::PhotoBackingUp), int(P::PhotoCompressing)}) {
        auto *progress = pageAs<TaskExecuteView>(index);
        progress->SetMaxSize(photos);
        progress->StartPercentPhase();
    }
    SwitchPage(page);
}

void ZuOneKeyClearModel::SlotInitExporeImage(int page)
{
    loadExportBrowser();
    SwitchPage(page);
}

void ZuOneKeyClearModel::slotClearCache(int page)
{
    auto *progress = pageAs<CacheCleanProcessView>(P::TempCleaning);
    progress->StartTimeEstimate();
    const DeviceInfoRecord info = deviceInfoSnapshot();
    cancelTempMeasurement();
    noteFreeBefore(info.m_freeSpace);
    setTabsEnabled(false);
    if (CController::GetInstance()->PostOneKeyClear(2) <= 0) {
        progress->StopTimeEstimate();
        tellNotStarted(tr("The device is not ready, so the clean could not start. Please connect your device and try "
                          "again."));
        return;
    }
    startJob(0x2);
    SwitchPage(page);
}

void ZuOneKeyClearModel::startJob(int code)
{
    if (code != 0x800 && code != 0x2)
        endStoppedMeasurement();
    m_exportCode = code;
    m_exportGeneration = StopToken::Generation();
}

bool ZuOneKeyClearModel::jobIsCurrent(int code) const
{
    return code != 0 && code == m_exportCode && StopToken::Generation() == m_exportGeneration;
}

void ZuOneKeyClearModel::SlotScanFailed(int nScanFlags, int error)
{
    writeLog("One-key scan of category 0x%x failed (error %d).", unsigned(nScanFlags), error);
    if (nScanFlags == 8 && m_nExpectedCount == 1 && scanResponseIsCurrent()) {
        // The large-file scan alone: its failure is not "no large file".
        largeFileScanFailed();
        return;
    }
    if (scanResponseIsCurrent() && !m_scanFailed.contains(nScanFlags))
        m_scanFailed.append(nScanFlags);
    // It answers for its category, so the scan ends instead of waiting forever.
    SlotScanCallBack(nScanFlags, 0);
}

void ZuOneKeyClearModel::largeFileScanFailed()
{
    endScan();
    setTabsEnabled(true);
    showStartPage();
    ZuMessageBox box(tr("The scan did not finish. Please connect the device and try again."), tr("Notice"),
                     ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::SlotClearCallBack(int nScanFlags, int nNtStatus, const OneKeyClearItem &result)
{
    if (nNtStatus == COneKeyBarrierTask::kPassedNotify) {
        stoppedJobEnded(nScanFlags, result);
        return;
    }
    if (nScanFlags & 0x10) {
        appRemovalNotified(nNtStatus, result);
        return;
    }
    if (isJunkCode(nScanFlags)) {
        junkCleanNotified(nScanFlags, nNtStatus, result);
        return;
    }
    if (IsExportCode(nScanFlags)) {
        exportNotified(nScanFlags, nNtStatus, result);
        return;
    }
    if (!jobIsCurrent(nScanFlags)) {
        // Stopped, superseded, or of a device that has left: it changes no page and no lock.
        writeLog("One-key job 0x%x: late notification %d ignored.", unsigned(nScanFlags), nNtStatus);
        return;
    }
    if (nScanFlags == 0x800)
        compressionNotified(nNtStatus, result);
    else if (nScanFlags == 0x2)
        tempCleanNotified(nNtStatus);
}

void ZuOneKeyClearModel::tempCleanNotified(int notify)
{
    const bool failed = notify == CCtrlOneKeyClearCallback::kFailedNotify;
    if (!failed && notify != CCtrlOneKeyClearCallback::kEndNotify)
        return;
    m_exportCode = 0;
    pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    if (failed) {
        writeLog("One-key clean 0x%x failed.", 0x2u);
        setTabsEnabled(true);
        if (currentPage() == P::TempCleaning) {
            SwitchPage(P::Start);
            ZuMessageBox box(tr("The clean did not finish. Please connect the device and try again."), tr("Notice"),
                             ZuMessageBox::Ok, Shell::services()->window());
            box.setIconImage(QStringLiteral("tip_warning.png"));
            box.exec();
        }
        return;
    }
    if (currentPage() != P::TempCleaning) {
        setTabsEnabled(true);
        return;
    }
    // The device settles its free space a while after the clean; the tabs stay locked
    // until the measurement.
    m_measureTimer->start(TimeScale::scaled(60000));
}

void ZuOneKeyClearModel::compressionNotified(int notify, const OneKeyClearItem &result)
{
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify) {
        writeLog("One-key clean 0x%x failed (error %d).", 0x800u, result.error);
        compressionCutOff(true, result.error);
    } else if (notify == CCtrlOneKeyClearCallback::kEndNotify) {
        compressionEnded();
    } else {
        photoItemDone(0x800, notify, result);
    }
}

// Per-item notifications of the compression: backups and compressions move its progress
// pages.
void ZuOneKeyClearModel::photoItemDone(int code, int notify, const OneKeyClearItem &result)
{
    const quint64 size = result.kind == OneKeyClearItem::Item ? result.item.m_size : 0;
    if (code == 0x800 && notify == ZU_NOTIFY_ITEM_BACKED_UP) {
        SwitchPage(P::PhotoBackingUp);
        emit signalExport(++m_nBackupCount);
    } else if (code == 0x800 && notify == ZU_NOTIFY_ITEM_DONE) {
        SwitchPage(P::PhotoCompressing);
        m_nCompressCount += 1;
        m_nCompressSaving += size * 75 / 100;
        pageAs<ImageCompressionFinshed>(P::PhotosCompressed)->AddCompressedSize(size);
        emit signalExpression(m_nCompressCount, m_nCompressSaving);
    }
}

// The end of the compression: its finished page with the output folder and what the
// device's free space rose by, counted like every clean. Only when that cannot be read
// does the page show the estimate, worded as one, and nothing is counted.
void ZuOneKeyClearModel::compressionEnded()
{
    m_exportCode = 0;
    pageAs<ImageCompressionScanReslut>(P::PhotoResult)->SetCompressSavingText(m_nCompressSaving);
    auto *finished = pageAs<ImageCompressionFinshed>(P::PhotosCompressed);
    SetOutputFolder(QStringLiteral("/Compress"));
    finished->SetFolderPath(m_strOutputFolder);
    finished->ShowCompressedTotal();
    quint64 released = 0;
    if (measureRelease(&released)) {
        countMeasured(released);
        finished->SetReleasedSize(m_nRunCounted);
        finished->SetResultTexts(tr("Congratulations! Compressed successfully."), tr("has been released!"));
    } else {
        writeLog("Compression: free space unknown, nothing counted.");
        finished->SetResultTexts(tr("Congratulations! Compressed successfully."),
                                 tr("estimated; no released space could be measured."));
    }
    m_nCompressSaving = 0;
    finished->PlayIconMovie(QStringLiteral("succeed_icon.gif"));
    // The photos are offered at their new sizes.
    emit signalScanReturn(0x400);
    SwitchPage(P::PhotosCompressed);
    setTabsEnabled(true);
}

// A stopped or failed compression: the stopped page with what the free space rose by so
// far (the photos compressed before the cut stay compressed), counted; a stopped one
// counts the rest once its job has ended.
void ZuOneKeyClearModel::compressionCutOff(bool failed, int error)
{
    m_exportCode = 0;
    auto *finished = pageAs<ImageCompressionFinshed>(P::CompressStopped);
    SetOutputFolder(QStringLiteral("/Compress"));
    finished->SetFolderPath(m_strOutputFolder);
    quint64 released = 0;
    if (measureRelease(&released)) {
        countMeasured(released);
        finished->SetResultTexts(tr("Compress stopped!"), tr("has been released!"));
        finished->ShowReleasedSize(m_nRunCounted);
    } else {
        finished->SetResultTexts(tr("Compress stopped!"), tr("estimated; no released space could be measured."));
        finished->ShowReleasedSize(m_nCompressSaving);
    }
    emit signalScanReturn(0x400);
    setTabsEnabled(true);
    SwitchPage(P::CompressStopped);
    if (!failed) {
        awaitStoppedJob(0x800);
        return;
    }
    if (error == ZU_ERROR_BACKUP_FAILED) {
        tellFolderNotWritten();
        return;
    }
    ZuMessageBox box(tr("The compression did not finish. Please connect the device and try again."), tr("Notice"),
                     ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::noteFreeBefore(qint64 freeSpace)
{
    m_freeBeforeKnown = freeSpace >= 0;
    m_nFreeBeforeClean = m_freeBeforeKnown ? quint64(freeSpace) : 0;
    m_nRunCounted = 0;
}

bool ZuOneKeyClearModel::measureRelease(quint64 *released, DeviceInfoRecord *info)
{
    const DeviceInfoRecord now = *CController::GetInstance()->ReadDeviceInfo();
    if (info)
        *info = now;
    if (!m_freeBeforeKnown || now.m_freeSpace < 0 || Shell::services()->connectedDevice() == 0)
        return false;
    const quint64 freeNow = quint64(now.m_freeSpace);
    *released = freeNow > m_nFreeBeforeClean ? freeNow - m_nFreeBeforeClean : 0;
    return true;
}

void ZuOneKeyClearModel::countMeasured(quint64 released)
{
    if (released <= m_nRunCounted)
        return;
    releaseSpace(released - m_nRunCounted);
    m_nRunCounted = released;
}

void ZuOneKeyClearModel::recordUsedSpace(const DeviceInfoRecord &info)
{
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    const QString used = QString::number(info.m_totalSpace - info.m_freeSpace);
    deviceGroup(&records, info.m_deviceId).m_lastDevUsedSpaceSize = used;
    writeCleanSizeConfig(&records);
}

void ZuOneKeyClearModel::awaitStoppedJob(int code)
{
    m_stoppedMeasureCode = code;
    m_stoppedMeasureGeneration = StopToken::Generation();
    CController::GetInstance()->PostTask(new COneKeyBarrierTask(NotifyOneKeyClearRespond, code));
}

void ZuOneKeyClearModel::stoppedJobEnded(int code, const OneKeyClearItem &result)
{
    if (code != m_stoppedMeasureCode || result.generation != m_stoppedMeasureGeneration
        || StopToken::Generation() != m_stoppedMeasureGeneration)
        return;
    if (code == 0x2) {
        // The device settles its free space a while after the clean, as after a complete one.
        m_measureTimer->start(TimeScale::scaled(60000));
        return;
    }
    m_stoppedMeasureCode = 0;
    quint64 released = 0;
    if (!measureRelease(&released))
        return;
    countMeasured(released);
    auto *stopped = pageAs<ImageCompressionFinshed>(P::CompressStopped);
    stopped->SetResultTexts(tr("Compress stopped!"), tr("has been released!"));
    stopped->ShowReleasedSize(m_nRunCounted);
    emit signalScanReturn(0x400);
}

void ZuOneKeyClearModel::endStoppedMeasurement()
{
    if (m_stoppedMeasureCode == 0x2)
        m_measureTimer->stop();
    m_stoppedMeasureCode = 0;
}

void ZuOneKeyClearModel::tellFolderNotWritten()
{
    const QString folder = QDir::toNativeSeparators(
        QDir::cleanPath(AppStyle::instance().backupPath() + QLatin1Char('/') + m_strOutputFolder));
    ZuMessageBox box(tr("The folder %1 could not be written: it is full or you have no permission to write there. "
                        "Please free some space or check its permissions, then try again.")
                         .arg(folder),
                     tr("Notice"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

bool ZuOneKeyClearModel::isMeasurePending() const
{
    return m_measureTimer->isActive() || m_stoppedMeasureCode != 0;
}

void ZuOneKeyClearModel::cancelTempMeasurement()
{
    m_measureTimer->stop();
    m_stoppedMeasureCode = 0;
}

void ZuOneKeyClearModel::measureTempClean()
{
    if (m_stoppedMeasureCode == 0x2) {
        measureStoppedTempClean();
        return;
    }
    const DeviceInfoRecord info = *CController::GetInstance()->ReadDeviceInfo();
    setTabsEnabled(true);
    if (!m_freeBeforeKnown || info.m_freeSpace < 0 || Shell::services()->connectedDevice() == 0) {
        // Gone or unreadable: nothing can be measured, so nothing is shown or saved.
        writeLog("Temporary-file clean: free space unknown, nothing counted.");
        showStartPage();
        return;
    }
    const quint64 freeNow = quint64(info.m_freeSpace);
    auto *finished = pageAs<ImageCompressionFinshed>(P::TempCleaned);
    SwitchPage(P::TempCleaned);
    if (freeNow < m_nFreeBeforeClean) {
        tempCleanFailed();
        return;
    }
    const quint64 released = freeNow - m_nFreeBeforeClean;
    finished->SetReleasedSize(released);
    countMeasured(released);
    finished->SetResultTexts(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    finished->PlayIconMovie(QStringLiteral("succeed_icon.gif"));
    recordUsedSpace(info);
    emit signalScanReturn(2);
}

// The stopped clean has ended and its minute has passed: the rest of what it freed counts.
void ZuOneKeyClearModel::measureStoppedTempClean()
{
    m_stoppedMeasureCode = 0;
    setTabsEnabled(true);
    quint64 released = 0;
    DeviceInfoRecord info;
    if (!measureRelease(&released, &info)) {
        writeLog("Stopped temporary-file clean: free space unknown, nothing more counted.");
        return;
    }
    countMeasured(released);
    pageAs<ImageCompressionFinshed>(P::TempStopped)->ShowReleasedSize(m_nRunCounted);
    recordUsedSpace(info);
    emit signalScanReturn(2);
}

void ZuOneKeyClearModel::tempCleanFailed()
{
    auto *finished = pageAs<ImageCompressionFinshed>(P::TempCleaned);
    finished->SetResultTexts(tr("Cleanup stopped!"), tr("has been released!"));
    finished->SetReleasedSize(0);
    finished->ShowStoppedLook();
    finished->PlayIconMovie(QStringLiteral("stopped_icon.png"));
    ZuMessageBox box(tr("Cleaning failed for some unknown errors. Please try it again."), QString(), ZuMessageBox::Ok,
                     this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::releaseSpace(quint64 bytes)
{
    m_nTotalReleased += bytes;
    SaveTotalCleanSize(m_nTotalReleased);
    pageAs<OneKeyCleanResultView>(P::OverallResult)->UpdateClearSize(bytes, 1);
}

void ZuOneKeyClearModel::SaveTotalCleanSize(quint64 total)
{
    const QString deviceId = deviceInfoSnapshot().m_deviceId;
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    const QString now =
        QLocale::system().toString(QDateTime::currentDateTime(), QStringLiteral("MM-dd-yyyy hh:mm:ss ddd"));
    CleanSizeRecord &group = deviceGroup(&records, deviceId);
    group.m_lastAllCleanDate = now;
    group.m_allCleanSize = QString::number(total);
    writeCleanSizeConfig(&records);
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

void ZuOneKeyClearModel::slotCacheClickedCancel(int page)
{
    // The clean ended while the question was up: its own end shows its page.
    if (!jobIsCurrent(0x2) || currentPage() != P::TempCleaning)
        return;
    CController::GetInstance()->StopAll();
    m_exportCode = 0;
    pageAs<CacheCleanProcessView>(P::TempCleaning)->StopTimeEstimate();
    // What the device freed before the stop counts now, the rest once the clean has ended;
    // the tabs stay locked until then.
    auto *stopped = pageAs<ImageCompressionFinshed>(P::TempStopped);
    stopped->SetResultTexts(tr("Cleanup stopped!"), tr("has been released!"));
    quint64 released = 0;
    if (measureRelease(&released))
        countMeasured(released);
    stopped->ShowReleasedSize(m_nRunCounted);
    SwitchPage(page);
    awaitStoppedJob(0x2);
}

void ZuOneKeyClearModel::slotClickedCancel(int)
{
    // The compression ended while the question was up: its page has already been shown.
    if (m_exportCode != 0x800)
        return;
    CController::GetInstance()->StopAll();
    compressionCutOff(false, 0);
}

// ---- Junk clean and app removal --------------------------------------------------------

bool ZuOneKeyClearModel::isJunkCode(int code)
{
    return code == 0x20 || code == 0x40 || code == 0x80 || code == 0x100 || code == 0x200;
}

bool ZuOneKeyClearModel::cleanRunIsCurrent(bool running) const
{
    return running && StopToken::Generation() == m_cleanGeneration;
}

void ZuOneKeyClearModel::slotJunkCleanStarted(int page)
{
    // The kinds are posted; each starts from nothing, whatever an earlier run left.
    m_nTaskReleased = 0;
    m_junkStopped = false;
    m_junkRunning = true;
    m_junkFailed = false;
    m_cleanGeneration = StopToken::Generation();
    endStoppedMeasurement();
    setTabsEnabled(false);
    SwitchPage(page);
}

void ZuOneKeyClearModel::slotJunkCleanStopped(int page)
{
    // The progress page has stopped every job. What the device reported cleaned was freed:
    // it counts, and so does what it still reports done before the jobs end.
    m_junkRunning = false;
    m_junkStopped = true;
    m_junkStoppedReleased = m_nTaskReleased;
    m_nTaskReleased = 0;
    pageAs<JunkCleanScanResultView>(P::JunkResult)->m_nCleanTaskCount = 0;
    if (m_junkStoppedReleased > 0)
        releaseSpace(m_junkStoppedReleased);
    setTabsEnabled(true);
    pageAs<ImageCompressionFinshed>(P::JunkStopped)->ShowReleasedSize(m_junkStoppedReleased);
    SwitchPage(page);
}

void ZuOneKeyClearModel::junkCleanNotified(int code, int notify, const OneKeyClearItem &result)
{
    if (!cleanRunIsCurrent(m_junkRunning)) {
        const bool item = notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item;
        if (m_junkStopped && item && result.item.m_size > 0) {
            m_junkStoppedReleased += result.item.m_size;
            releaseSpace(result.item.m_size);
            pageAs<ImageCompressionFinshed>(P::JunkStopped)->ShowReleasedSize(m_junkStoppedReleased);
        }
        return;
    }
    const bool failed = notify == CCtrlOneKeyClearCallback::kFailedNotify;
    if (notify != CCtrlOneKeyClearCallback::kEndNotify && !failed) {
        if (result.kind == OneKeyClearItem::Item)
            m_nTaskReleased += result.item.m_size;
        return;
    }
    if (failed) {
        writeLog("One-key clean 0x%x failed.", unsigned(code));
        m_junkFailed = true;
    }
    // Each cleaned kind's row refreshes from the store, so no row still offers what is gone.
    emit signalScanReturn(code);
    auto *junk = pageAs<JunkCleanScanResultView>(P::JunkResult);
    if (--junk->m_nCleanTaskCount > 0)
        return;
    junk->m_nCleanTaskCount = 0;
    m_junkRunning = false;
    // What the device reported cleaned was freed, also when a later kind failed.
    const quint64 released = m_nTaskReleased;
    m_nTaskReleased = 0;
    if (released > 0)
        releaseSpace(released);
    setTabsEnabled(true);
    if (!m_junkFailed) {
        pageAs<ImageCompressionFinshed>(P::JunkCleaned)->SetReleasedSize(released);
        SwitchPage(P::JunkCleaned);
        return;
    }
    auto *stopped = pageAs<ImageCompressionFinshed>(P::JunkStopped);
    stopped->ShowReleasedSize(released);
    SwitchPage(P::JunkStopped);
    ZuMessageBox box(tr("Cleaning failed for some unknown errors. Please try it again."), QString(), ZuMessageBox::Ok,
                     this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::slotAppRemovalStarted(int)
{
    m_nTaskReleased = 0;
    m_appRunning = true;
    m_appFailures = 0;
    m_cleanGeneration = StopToken::Generation();
    endStoppedMeasurement();
    setTabsEnabled(false);
}

void ZuOneKeyClearModel::appRemovalNotified(int notify, const OneKeyClearItem &result)
{
    if (!cleanRunIsCurrent(m_appRunning))
        return;
    auto *apps = pageAs<AppManagerView>(P::AppManager);
    // Only the end of a removal is a removed app; a failure leaves it on the device.
    const bool removed = notify == ZU_NOTIFY_JOB_DONE && result.kind == OneKeyClearItem::App;
    AppResultInfo finished;
    const bool more = apps->OnAppRemoved(removed, &finished);
    if (removed) {
        m_nTaskReleased += result.app.size;
    } else {
        ++m_appFailures;
        writeLog("Removing an app failed (code %d).", notify);
        // Still installed: back into the list it left when it was posted.
        if (!finished.identifier.isEmpty()) {
            finished.checked = false;
            CGlobalData *store = CGlobalData::GetInstance();
            std::lock_guard<std::mutex> locker(store->Mutex());
            store->m_oneKeyResult.m_apps.append(finished);
        }
    }
    if (more)
        return;

    m_appRunning = false;
    const quint64 released = apps->GetRemovedSize();
    m_nTaskReleased = 0;
    if (released > 0)
        releaseSpace(released);
    apps->ClearSelectAll();
    apps->SetApps(oneKeySnapshot().m_apps);
    apps->setEnabled(true);
    if (apps->removedCount() > 0) {
        pageAs<ImageCompressionFinshed>(P::AppsRemoved)->SetReleasedSize(released);
        SwitchPage(P::AppsRemoved);
    }
    apps->ReenableView();
    setTabsEnabled(true);
    emit signalScanReturn(16);
    if (m_appFailures > 0) {
        ZuMessageBox box(tr("%1 app(s) could not be removed. Please try it again.").arg(m_appFailures), QString(),
                         ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
    }
}

void ZuOneKeyClearModel::endCleanRuns()
{
    m_junkRunning = false;
    m_junkStopped = false;
    m_nTaskReleased = 0;
    if (m_appRunning) {
        // Stopped (the device left): the page gets its Back again.
        m_appRunning = false;
        pageAs<AppManagerView>(P::AppManager)->ReenableView();
    }
}
