#include "ZuOneKeyClearModel.h"

#include "AppManagerView.h"
#include "AppRemovalRun.h"
#include "AppStyle.h"
#include "CacheCleanProcessView.h"
#include "CompressionRun.h"
#include "Controller.h"
#include "DeviceFolderName.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "JunkCleanRun.h"
#include "LargeFilesCleanView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeyExportRun.h"
#include "OneKeyScanRun.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "QuickScanFlag.h"
#include "ShellServices.h"
#include "TempCleanRun.h"
#include "ZuMessageBox.h"

#include <QDir>

namespace P = OneKeyPage;

ZuOneKeyClearModel::ZuOneKeyClearModel(QWidget *parent)
    : ZuModel(parent)
{
    setObjectName(QStringLiteral("ZuOneKeyClearModel"));
    m_ledger = new FreedSpaceLedger(this);
    connect(m_ledger, &FreedSpaceLedger::counted, this, &ZuOneKeyClearModel::released);
    // The runs first: the pages read their guards.
    m_scan = new OneKeyScanRun(this, this);
    m_junk = new JunkCleanRun(this, this);
    m_apps = new AppRemovalRun(this, this);
    m_exports = new OneKeyExportRun(this, this);
    m_compression = new CompressionRun(this, this);
    m_tempClean = new TempCleanRun(this, this);
    InitPages();
    // The list pages hold copies of the store's lists: a list that changed is read again.
    connect(this, &ZuOneKeyClearModel::signalScanReturn, this, [this](int category) {
        if (category == OneKeyLargeFiles)
            pageAs<LargeFilesCleanView>(P::LargeFiles)->LoadLargeFiles(oneKeySnapshot().m_largeFiles);
        else if (category == OneKeyPhotoExport)
            loadExportBrowser();
    });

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
        m_exports->listReread(category, read);
        listRead(category, read);
    });
    // A page's scan reads the lists too.
    connect(m_scan, &OneKeyScanRun::categoryAnswered, this, [this](int category, bool failed) {
        if (!failed)
            listRead(category, true);
    });
    connect(m_ledger, &FreedSpaceLedger::listWanted, m_scan, &OneKeyScanRun::reread);
    connect(hub, &CTaskCallback::signalOneKeyClearRespond, this, &ZuOneKeyClearModel::SlotClearCallBack,
            Qt::QueuedConnection);
}

ZuOneKeyClearModel::~ZuOneKeyClearModel() = default;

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

void ZuOneKeyClearModel::endRunningJob(FreedSpaceLedger::Mark *mark, FreedSpaceLedger::Unreported *unreported)
{
    // A stopped temporary-file clean or compression still measured started before any job
    // running now, and before the other one when it is its stop that waits.
    FreedSpaceLedger::Mark measured;
    const bool temp = m_tempClean->endWithDevice(&measured, unreported);
    FreedSpaceLedger::Mark compressed;
    const bool compression = m_compression->endWithDevice(&compressed, unreported);
    if (!temp && compression)
        measured = compressed;
    QList<FreedSpaceLedger::JobItem> items;
    if (m_junk->endWithDevice(&items) || m_exports->endWithDevice(&items) || m_apps->endWithDevice(&items)) {
        unreported->add(items);
        *mark = m_cleanMark;
    }
    if (temp || compression)
        *mark = measured;
}

void ZuOneKeyClearModel::noteCutOffClean()
{
    // What the cut-off clean reported counts now; the rest counts when its device is back,
    // as the lists read again show its items gone.
    FreedSpaceLedger::Mark mark;
    FreedSpaceLedger::Unreported unreported;
    endRunningJob(&mark, &unreported);
    m_ledger->deviceLeft(mark, unreported);
}

void ZuOneKeyClearModel::listRead(int category, bool read)
{
    m_ledger->listRead(category, read);
    if (category == OneKeyTempFiles)
        m_tempClean->listRead(read);
}

ZuModel::DeviceWork ZuOneKeyClearModel::unfinishedDeviceWork() const
{
    const int code = m_exports->runningCode();
    const bool deleting = code == OneKeyPhotoExportThenDelete || code == OneKeyLargeFilesExportThenDelete;
    if (deleting || m_junk->isRunning() || m_apps->isRunning() || m_compression->isRunning()
        || m_tempClean->isRunning())
        return CleaningOnDevice;
    // A stopped job is the phone's until it ends: it may still finish its item.
    if (m_ledger->stoppedJobRunning() || m_tempClean->stoppedJobRunning() || m_compression->isMeasurePending())
        return CleaningOnDevice;
    return NoDeviceWork;
}

void ZuOneKeyClearModel::onProgramEnding()
{
    // The rest of the running or stopped job (the item the phone is removing) shows in its
    // free space: what rose since the job began and no report counted is counted now, up
    // to what its items not reported could have freed (no list can be read any more).
    FreedSpaceLedger::Mark mark;
    FreedSpaceLedger::Unreported unreported;
    endRunningJob(&mark, &unreported);
    m_ledger->programEnding(mark, unreported);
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
    largeFiles->LoadLargeFiles(lists.m_largeFiles);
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
    // The list pages read it again on the signal.
    emit signalScanReturn(category);
}

void ZuOneKeyClearModel::loadExportBrowser()
{
    auto *browser = pageAs<ImageExportBrowseView>(P::PhotoExportBrowser);
    // Loading only marks the page stale; it is built when shown.
    browser->SetPhotoList(oneKeySnapshot().m_photoExport);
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
