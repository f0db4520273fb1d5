#include "ZuEraseFragmentDataModel.h"

#include "AppStyle.h"
#include "CEraseDataWid.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "DeviceSettingsFiles.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseDataView.h"
#include "EraseNotify.h"
#include "EraseSafeConfirm.h"
#include "EraseStopWait.h"
#include "EraseTabPage.h"
#include "EraseTexts.h"
#include "ErasingReturnView.h"
#include "FragmentAppTable.h"
#include "GlobalData.h"
#include "Log.h"
#include "PageTargets.h"
#include "SecurityLevel.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ScanAnalyzeView.h"
#include "ZuFragmentAppView.h"
#include "ZuMessageBox.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {
using namespace EraseNotify;
const int kFeature = int(FeatureModel::EraseFragments);

// The model runs the jobs and drives the shared pages.
EraseFlow fragmentFlow()
{
    EraseFlow flow;
    flow.tab = kFeature;
    flow.eraseListTitle = CEraseDataWid::tr("The App fragment erased:");
    flow.eraseListIcons = fragmentAppMiniImages();
    return flow;
}

// Apps with an erase task of their own, by table index.
const int kWhatsAppRow = 0;
const int kKikRow = 3;
const int kViberRow = 10;

} // namespace

ZuEraseFragmentDataModel::ZuEraseFragmentDataModel(QWidget *parent)
    : ZuModel(parent)
    , m_waitTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("ZuEraseFragmentDataModel"));
    m_waitTimer->setSingleShot(true);
    connect(m_waitTimer, &QTimer::timeout, this, &ZuEraseFragmentDataModel::slotWaitTime);
    const QString feature = tr("Erase Private Fragments");
    const EraseFlow flow = fragmentFlow();
    m_startPage = new EraseTabPage(this, flow);
    m_startPage->SetPageTexts(tr("Scan"), tr("Erase Incomplete Private Fragments"),
                              tr("The most complete and in-depth erasure for third-party Apps!"));
    m_startPage->setTargets(PageTargets().withNext(AnalysisPage));
    addPage(StartPage, m_startPage);
    SwitchPage(StartPage);
    connect(m_startPage, &EraseTabPage::SignalSwitchPage, this, &ZuEraseFragmentDataModel::slotScanAppSize);

    // The page is passive in this mode: the model feeds its progress and takes its stop.
    m_analysisPage = new ScanAnalyzeView(flow);
    m_analysisPage->StartAnimation();
    m_analysisPage->setRun(&m_run);
    addPage(AnalysisPage, m_analysisPage);
    connect(m_analysisPage, &ScanAnalyzeView::signalStopConfirmed, this, &ZuEraseFragmentDataModel::stopScan);
    connect(m_analysisPage, &ScanAnalyzeView::SignalSwitchPage, this, &ZuEraseFragmentDataModel::slotScanStop);
    connect(this, &ZuEraseFragmentDataModel::signalUpdateBackupData, m_analysisPage,
            &ScanAnalyzeView::slotUpdateBackupProcess);

    m_appPage = new ZuFragmentAppView(this);
    addPage(AppPage, m_appPage);
    connect(m_appPage, &ZuFragmentAppView::signalClickedBack, this, &ZuModel::SwitchPage);
    connect(m_appPage, &ZuFragmentAppView::signalClickedErase, this, &ZuEraseFragmentDataModel::slotFragmentPage);

    m_confirmPage = new EraseSafeConfirm(flow, this);
    m_confirmPage->SetTitleText(tr("Erase Private Fragments  "));
    // The consent's page is picked by slotStartErase: the fill first when passes are due.
    m_confirmPage->setTargets(PageTargets().withNext(FillPage).withCancel(AppPage));
    addPage(ConfirmPage, m_confirmPage);
    connect(m_confirmPage, &EraseSafeConfirm::signalClickedCancelBtn, this, &ZuModel::SwitchPage);
    connect(m_confirmPage, &EraseSafeConfirm::SignalSwitchPage, this, &ZuEraseFragmentDataModel::slotStartErase);

    m_erasePage = new EraseDataView(this);
    m_erasePage->setRun(&m_run);
    addPage(ErasePage, m_erasePage);
    connect(m_erasePage, &EraseDataView::signalEraseDataClickedStopBtn, this, &ZuEraseFragmentDataModel::slotEraseStop);

    // The model alone hears the restore (it may end before this page shows) and drives
    // the page; the page's own stop ends the run and asks for the return page later, which
    // the model shows only once the app erase or restore it stopped has ended.
    m_restartPage = new DeviceRestartView(flow, DeviceRestartView::Restarting, this);
    m_restartPage->setRun(&m_run);
    m_restartPage->setTargets(PageTargets().withFailed(ReturnPage).withStopped(ReturnPage));
    addPage(RestartPage, m_restartPage);
    connect(m_restartPage, &DeviceRestartView::signalStopConfirmed, this,
            &ZuEraseFragmentDataModel::slotRestartPageStop);
    connect(m_restartPage, &DeviceRestartView::SignalSwitchPage, this, &ZuEraseFragmentDataModel::slotRestoreStop);

    m_returnPage = new ErasingReturnView(this);
    m_returnPage->SetResultImages();
    addPage(ReturnPage, m_returnPage);
    connect(m_returnPage, &ErasingReturnView::SignalSwitchPage, this, &ZuModel::SwitchPage);

    m_fillPage = new CompleteEraseView(flow, this);
    m_fillPage->setRun(&m_run);
    m_fillPage->setTargets(PageTargets().withStopped(ReturnPage));
    addPage(FillPage, m_fillPage);
    connect(m_fillPage, &CompleteEraseView::SignalSwitchPage, this, &ZuEraseFragmentDataModel::slotFillStop);

    m_resultPage = new EraseAllDataFailureView(this);
    m_resultPage->SetErrorVariant(true);
    addPage(ResultPage, m_resultPage);
    connect(m_resultPage, &EraseAllDataFailureView::SignalSwitchPage, this, &ZuModel::SwitchPage);

    auto *finished = new EraseAllDataFinishedView(this);
    finished->SetFinishedText(tr("Seleted data have been erased completely."));
    addPage(FinishedPage, finished);
    connect(finished, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZuModel::SwitchPage);

    CGlobalData::GetInstance()->m_fragmentApps.clear();

    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalBackupDevData, this, &ZuEraseFragmentDataModel::slotFragmentBackupCallback);
    connect(hub, &CTaskCallback::signalLoadAppSize, this, &ZuEraseFragmentDataModel::slotAppSizeCallback);
    connect(hub, &CTaskCallback::signalLoadFailed, this, &ZuEraseFragmentDataModel::slotLoadFailed);
    connect(hub, &CTaskCallback::signalFillDataSignal, this, &ZuEraseFragmentDataModel::SlotFragmentFillCallback);
    connect(hub, &CTaskCallback::signalRestoreDevData, this, &ZuEraseFragmentDataModel::slotFragmentRestoreCallback);
    connect(hub, &CTaskCallback::signalEraseWhatsAppData, this, &ZuEraseFragmentDataModel::slotEraseWhatappsData);
    connect(hub, &CTaskCallback::signalEraseWeChatData, this, &ZuEraseFragmentDataModel::slotEraseWechatData);
    connect(hub, &CTaskCallback::signalEraseViberData, this, &ZuEraseFragmentDataModel::slotEraseViberData);
    connect(hub, &CTaskCallback::signalEraseKikData, this, &ZuEraseFragmentDataModel::slotEraseKikData);
    connect(hub, &CTaskCallback::signalEraseFailed, this, &ZuEraseFragmentDataModel::slotEraseFailed);
}

ZuEraseFragmentDataModel::~ZuEraseFragmentDataModel() = default;

bool ZuEraseFragmentDataModel::isPageSwitchPending() const
{
    return m_waitTimer->isActive();
}

void ZuEraseFragmentDataModel::RefreshDeviceInfo()
{
    m_startPage->RefreshDeviceInfo();
}

void ZuEraseFragmentDataModel::unlockTabs()
{
    Shell::services()->setOtherTabsEnabled(true);
}

void ZuEraseFragmentDataModel::showBox(const QString &title, const QString &text)
{
    ZuMessageBox box(text, title, ZuMessageBox::Ok, Shell::services()->window());
    box.exec();
}

void ZuEraseFragmentDataModel::endRun()
{
    m_run.end();
    m_phase = Phase::Idle;
    m_waitTimer->stop();
    m_bUpdatePending = false;
    m_restartDevice.clear();
}

// ---- The scan ------------------------------------------------------------------------

void ZuEraseFragmentDataModel::InitAppTable()
{
    m_appNames = fragmentAppNames();
}

void ZuEraseFragmentDataModel::slotScanAppSize(int page)
{
    endRun();
    m_appSizeRecords.clear();
    readCleanIni(&m_appSizeRecords);
    InitAppTable();
    Shell::services()->setOtherTabsEnabled(false);
    m_run.begin();
    m_phase = Phase::Scan;
    CController::GetInstance()->PostLoadAppSizeTask(m_appNames);
    SwitchPage(page);
}

void ZuEraseFragmentDataModel::slotAppSizeCallback()
{
    if (!m_run.tabShown())
        return;
    if (m_phase == Phase::Scan)
        showScanResult();
    else if (m_phase == Phase::Erase && m_bUpdatePending)
        applySizeUpdate();
}

void ZuEraseFragmentDataModel::showScanResult()
{
    CGlobalData *store = CGlobalData::GetInstance();
    FragmentScanInput input;
    QString deviceKey;
    {
        std::lock_guard<std::mutex> lock(store->mutex());
        deviceKey = store->m_deviceInfo.m_deviceId;
        input.sizes = store->m_appDataSizes;
    }
    for (const AppSizeRecord &record : m_appSizeRecords) {
        if (record.m_deviceId == deviceKey) {
            input.cached = &record;
            break;
        }
    }
    input.chinese = Shell::services()->currentLanguage().compare(QLatin1String("Chinese"), Qt::CaseInsensitive) == 0;
    input.skinPath = AppStyle::instance().skinPath();
    store->m_fragmentApps = buildFragmentApps(input);
    m_appPage->SetAppList(&store->m_fragmentApps);

    Shell::services()->setOtherTabsEnabled(false);
    m_phase = Phase::Backup;
    CController::GetInstance()->PostBackupTask();
}

void ZuEraseFragmentDataModel::slotFragmentBackupCallback(int nNotifyType, int nParam)
{
    if (!m_run.tabShown() || m_phase != Phase::Backup)
        return;
    if (nNotifyType == BackupProgress) {
        emit signalUpdateBackupData(nParam);
        return;
    }
    if (nNotifyType == BackupDone) {
        endRun();
        unlockTabs();
        SwitchPage(AppPage);
        emit signalUpdateBackupData(1);
        return;
    }
    writeLog("Fragment backup failed. error code:%d", nParam);
    endRun();
    SwitchPage(StartPage);
    if (nParam == kBackupStopped)
        return;
    unlockTabs();
    // The device leaving is no fault of iTunes.
    showBox(tr("Data Analysis Failed"), RunGuard::deviceLeft(nParam) ? EraseTexts::deviceLeftBeforeErase()
                                                                     : EraseTexts::backupFailure(nParam).arg(nParam));
}

void ZuEraseFragmentDataModel::slotLoadFailed(int kind, int error)
{
    if (kind != CTaskCallback::LoadAppSize || !m_run.tabShown())
        return;
    writeLog("Fragment app sizes failed. error code:%d", error);
    if (m_phase == Phase::Scan) {
        endRun();
        unlockTabs();
        SwitchPage(StartPage);
        showBox(tr("Data Analysis Failed"), RunGuard::deviceLeft(error) ? EraseTexts::deviceLeftBeforeErase()
                                                                        : EraseTexts::backupFailure(error).arg(error));
        return;
    }
    if (m_phase == Phase::Erase && m_bUpdatePending) {
        // Without new figures the cache keeps what it held: nothing is written after the run.
        m_bUpdatePending = false;
        m_appSizeRecords.clear();
        CGlobalData::GetInstance()->m_fragmentApps.clear();
        postRestoreWhenReady();
    }
}

void ZuEraseFragmentDataModel::stopScan()
{
    const Phase stopped = m_phase;
    endRun();
    // Before the backup is posted the size load is what runs; the page stops the backup.
    if (stopped == Phase::Scan)
        CController::GetInstance()->StopAll();
    writeLog("Fragment scan stopped.");
}

void ZuEraseFragmentDataModel::slotScanStop(int page)
{
    if (m_phase == Phase::Scan || m_phase == Phase::Backup) {
        stopScan();
        CController::GetInstance()->StopTask(CController::StopBackupTask);
    }
    SwitchPage(page);
    unlockTabs();
}

// ---- Picking and the erase run --------------------------------------------------------

void ZuEraseFragmentDataModel::slotFragmentPage(int page)
{
    SwitchPage(page);
}

void ZuEraseFragmentDataModel::slotStartErase(int)
{
    endRun();
    if (!DeviceRestartView::deviceKnown(this)) {
        unlockTabs();
        SwitchPage(AppPage);
        return;
    }
    m_eraseApps.clear();
    m_eraseAppRows.clear();
    for (const PhotoRecord &item : CGlobalData::GetInstance()->m_fragmentApps) {
        if (item.m_checked)
            m_eraseAppRows.insert(item.m_id, item.m_deviceName);
    }
    Shell::services()->setOtherTabsEnabled(false);
    // A stopped run may have left a flag down; this run waits only for its own erases.
    m_bWhatsAppDone = m_bWeChatDone = m_bKikDone = m_bViberDone = true;
    m_restorePosted = false;
    m_erasesReported = false;
    m_stopWait.cancel();
    m_restoreStopped = false;
    m_stopShown = false;
    m_erasePage->StartEraseAnimation();
    m_fillPage->ResetPercentText();
    m_totalPasses = m_remainingPasses = m_confirmPage->fillPassesLeft();
    m_fillDone = false;
    m_resultPage->SetErrorVariant(m_totalPasses > 0);
    m_run.begin();
    if (m_remainingPasses <= 0) {
        m_remainingPasses = 1;
        m_phase = Phase::Erase;
        StartErase();
        return;
    }
    m_phase = Phase::Fill;
    CController::GetInstance()->PostFillTask();
    SwitchPage(FillPage);
}

void ZuEraseFragmentDataModel::SlotFragmentFillCallback(int nNotifyType, int nParam)
{
    if (!m_run.tabShown() || m_phase != Phase::Fill)
        return;
    if (nNotifyType == FillProgress) {
        m_fillPage->SetFillPercent(CompleteEraseView::fillPercentOfRun(m_totalPasses, m_remainingPasses, nParam));
        return;
    }
    if (nNotifyType == FillDone) {
        if (m_remainingPasses == 2) {
            m_remainingPasses = 1;
            CController::GetInstance()->PostFillTask();
            return;
        }
        m_fillDone = true;
        m_phase = Phase::Erase;
        StartErase();
        return;
    }
    // The further passes, the app erases and the restore are not run.
    writeLog("Fragment fill failed. error code:%d", nParam);
    if (endIfDeviceLeft(nParam))
        return;
    endRun();
    unlockTabs();
    SwitchPage(ResultPage);
}

void ZuEraseFragmentDataModel::RequestAppSizeUpdate()
{
    CController::GetInstance()->PostLoadAppSizeTask(m_appNames);
    m_bUpdatePending = true;
}

void ZuEraseFragmentDataModel::StartErase()
{
    CController *controller = CController::GetInstance();
    for (const PhotoRecord &item : CGlobalData::GetInstance()->m_fragmentApps) {
        if (!item.m_checked)
            continue;
        m_eraseApps.insert(item.m_deviceName, true);
        switch (item.m_id) {
        case kWhatsAppRow:
            m_bWhatsAppDone = false;
            controller->PostEraseWhatsAppDataTask(CController::EraseDeletedRecords, {});
            break;
        case kKikRow:
            m_bKikDone = false;
            controller->PostEraseKikDataTask(CController::EraseDeletedRecords, {});
            break;
        case kViberRow:
            m_bViberDone = false;
            controller->PostEraseViberDataTask(CController::EraseDeletedRecords, {});
            break;
        default: break;
        }
    }
    // The sizes the cache keeps are those after the app erases (the worker runs tasks in
    // the order posted), and the restore waits for them.
    RequestAppSizeUpdate();
    if (allErasesDone()) {
        m_erasesReported = true;
        writeLog("ZuEraseFragmentDataModel slotStartErase");
        postRestoreWhenReady();
    }
    m_erasePage->SetEraseList(fragmentFlow().eraseListTitle, m_eraseApps);
    SwitchPage(ErasePage);
    m_waitTimer->start(TimeScale::scaled(kErasePageMs));
}

bool ZuEraseFragmentDataModel::allErasesDone() const
{
    return m_bWhatsAppDone && m_bWeChatDone && m_bKikDone && m_bViberDone;
}

void ZuEraseFragmentDataModel::slotEraseWhatappsData()
{
    m_bWhatsAppDone = true;
    CheckEraseFinish();
}

void ZuEraseFragmentDataModel::slotEraseWechatData()
{
    m_bWeChatDone = true;
    CheckEraseFinish();
}

void ZuEraseFragmentDataModel::slotEraseViberData()
{
    m_bViberDone = true;
    CheckEraseFinish();
}

void ZuEraseFragmentDataModel::slotEraseKikData()
{
    m_bKikDone = true;
    CheckEraseFinish();
}

void ZuEraseFragmentDataModel::CheckEraseFinish()
{
    // Every notification of an erase job reports "done"; only the first that completes
    // the set counts, and only while this run still waits for its restore.
    if (!m_run.tabShown() || m_phase != Phase::Erase || m_erasesReported || !allErasesDone())
        return;
    m_erasesReported = true;
    if (currentPage() == ErasePage)
        m_waitTimer->start(TimeScale::scaled(kErasePageMs));
    Shell::services()->setOtherTabsEnabled(false);
    writeLog("ZuEraseFragmentDataModel CheckEraseFinish");
    postRestoreWhenReady();
}

void ZuEraseFragmentDataModel::postRestoreWhenReady()
{
    if (m_phase != Phase::Erase || m_restorePosted || m_bUpdatePending || !allErasesDone())
        return;
    m_restorePosted = true;
    m_phase = Phase::Restore;
    writeLog("Fragment restore data start.");
    CController::GetInstance()->PostRestoreTask(CController::RestoreLastBackup);
}

void ZuEraseFragmentDataModel::slotEraseFailed(int kind, int error)
{
    if (kind != CTaskCallback::EraseWhatsApp && kind != CTaskCallback::EraseKik && kind != CTaskCallback::EraseViber)
        return;
    // The app erase a stop awaits was cut off by the device leaving: it may have erased.
    if (m_stopWait.noteFailure(error))
        return;
    if (!m_run.tabShown() || m_phase != Phase::Erase)
        return;
    // The device was not erased as asked: the run ends here, without restore or new cache.
    writeLog("Fragment app erase failed. error code:%d", error);
    if (endIfDeviceLeft(error)) {
        CController::GetInstance()->StopAll();
        return;
    }
    endRun();
    CController::GetInstance()->StopAll();
    unlockTabs();
    // The fill passes ran to their end before the app erases: only the erase failed.
    m_resultPage->SetErrorVariant(false);
    SwitchPage(ResultPage);
}

void ZuEraseFragmentDataModel::applySizeUpdate()
{
    m_bUpdatePending = false;
    CGlobalData *store = CGlobalData::GetInstance();
    QMap<QString, qint64> sizes;
    QString deviceKey;
    {
        std::lock_guard<std::mutex> lock(store->mutex());
        sizes = store->m_appDataSizes;
        deviceKey = store->m_deviceInfo.m_deviceId;
    }
    const QString unknown = QStringLiteral("-1");
    AppSizeRecord measured(deviceKey);
    for (int k = 0; k < kFragmentAppCount && k < m_appNames.size(); ++k) {
        QString text = unknown;
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            if (it.key().compare(m_appNames.at(k), Qt::CaseInsensitive) == 0)
                text = QString::number(static_cast<quint64>(it.value()));
        for (const PhotoRecord &item : store->m_fragmentApps) {
            if (item.m_id == k) {
                if (item.m_checked)
                    measured.*fragmentApp(k).cachedSize = text;
                break;
            }
        }
    }
    auto cached = std::find_if(m_appSizeRecords.begin(), m_appSizeRecords.end(),
                               [&deviceKey](const AppSizeRecord &record) { return record.m_deviceId == deviceKey; });
    if (cached == m_appSizeRecords.end()) {
        m_appSizeRecords.push_back(measured);
    } else {
        for (int k = 0; k < kFragmentAppCount; ++k) {
            const QString &value = measured.*fragmentApp(k).cachedSize;
            if (value != unknown)
                (*cached).*fragmentApp(k).cachedSize = value;
        }
    }
    store->m_fragmentApps.clear();
    postRestoreWhenReady();
}

void ZuEraseFragmentDataModel::slotWaitTime()
{
    // Only a run still on its way to the restart page gets there.
    if ((m_phase == Phase::Erase || m_phase == Phase::Restore) && currentPage() == ErasePage)
        SwitchPage(RestartPage);
}

void ZuEraseFragmentDataModel::slotEraseStop(int page)
{
    // A second stop while the first awaits the app erase: a StopAll now would skip the
    // barrier that ends the wait.
    if (m_stopWait.isAwaiting())
        return;
    const bool restoring = m_phase == Phase::Restore;
    const bool erasing = m_phase == Phase::Erase;
    endRun();
    writeLog("Fragment erase stopped.");
    if (restoring) {
        m_erasePage->showCancelling();
        awaitStoppedRestore();
        return;
    }
    CController::GetInstance()->StopAll();
    if (erasing) {
        m_erasePage->showCancelling();
        awaitStoppedErases();
        return;
    }
    SwitchPage(page);
    unlockTabs();
}

void ZuEraseFragmentDataModel::slotRestartPageStop()
{
    // The page itself shows the stop in progress and stops the restore.
    const Phase stopped = m_phase;
    endRun();
    if (stopped == Phase::Restore) {
        writeLog("Fragment erase stopped.");
        awaitStoppedRestore();
        return;
    }
    if (stopped != Phase::Erase)
        return;
    writeLog("Fragment erase stopped.");
    CController::GetInstance()->StopAll();
    awaitStoppedErases();
}

void ZuEraseFragmentDataModel::awaitStoppedErases()
{
    // The tabs stay held: another tab's job or stop could drop the erase's report.
    Shell::services()->setOtherTabsEnabled(false);
    writeLog("Fragment erase waits for the running app erase after the stop.");
    m_stopWait.begin(this, [this] { stoppedErasesEnded(); });
}

void ZuEraseFragmentDataModel::stoppedErasesEnded()
{
    if (m_stopWait.isCutOff()) {
        writeLog("Fragment app erase cut off by the device after the stop.");
        unlockTabs();
        SwitchPage(StartPage);
        tellDeviceLeft(Phase::Erase, true);
        return;
    }
    m_stopShown = true;
    QStringList erased;
    QStringList notErased;
    for (auto it = m_eraseAppRows.cbegin(); it != m_eraseAppRows.cend(); ++it)
        (appEraseDone(it.key()) ? erased : notErased) << it.value();
    writeLog("Fragment app erases ended after the stop.");
    unlockTabs();
    m_returnPage->setStepResult(notErased.isEmpty(), m_fillDone, erased, notErased);
    SwitchPage(ReturnPage);
}

void ZuEraseFragmentDataModel::awaitStoppedRestore()
{
    // No StopAll: nothing is queued behind the restore, and its stop bit ends it at its
    // next report. The tabs stay held: another tab's job or stop must not pass it.
    Shell::services()->setOtherTabsEnabled(false);
    m_restoreStopped = true;
    CController::GetInstance()->StopTask(CController::StopRestoreTask);
    writeLog("Fragment erase waits for the stopped restore after the stop.");
    m_stopWait.begin(this, [this] { stoppedRestoreEnded(); });
}

void ZuEraseFragmentDataModel::stoppedRestoreEnded()
{
    m_restoreStopped = false;
    m_stopShown = true;
    writeLog("Fragment restore ended after the stop.");
    unlockTabs();
    showReturnPage(true);
}

void ZuEraseFragmentDataModel::slotFillStop(int)
{
    // The page has stopped the fill and unlocked the tabs.
    endRun();
    writeLog("Fragment fill stopped.");
    showReturnPage(false);
}

// ---- Restore and restart ---------------------------------------------------------------

void ZuEraseFragmentDataModel::slotFragmentRestoreCallback(int nNotifyType, int nParam)
{
    if (!m_run.tabShown() || m_phase != Phase::Restore)
        return;
    if (nNotifyType == RestoreProgress) {
        m_restartPage->slotUpdateBackupProcess(nParam);
        return;
    }
    if (nNotifyType == RestoreRestarts) {
        onDeviceRestarting();
        return;
    }
    writeLog("Fragment restore failed. error code:%d", nParam);
    if (endIfDeviceLeft(nParam))
        return;
    endRun();
    unlockTabs();
    // The picked apps and the fill passes (run first) are done; the phone ended the run, not
    // the user.
    m_resultPage->setErrorAfterDeletionVariant(false);
    SwitchPage(ResultPage);
    showBox(tr("Data Erasing Failed"), DeviceRestartView::restoreFailureText(nParam));
}

void ZuEraseFragmentDataModel::onDeviceRestarting()
{
    m_waitTimer->stop();
    m_phase = Phase::Restart;
    // Known by its id: the library may hand the device a new handle when it is back.
    m_restartDevice = CController::GetInstance()->lastDeviceId();
    SwitchPage(RestartPage);
    m_restartPage->onDeviceRestarting();
}

void ZuEraseFragmentDataModel::slotRestoreStop(int)
{
    // A stop while the app erases ran: their end shows the page.
    if (m_stopWait.isAwaiting() || m_stopShown)
        return;
    endRun();
    unlockTabs();
    showReturnPage(true);
}

void ZuEraseFragmentDataModel::showReturnPage(bool appsErased)
{
    // The fill passes come first: a stop during them erased none of the picked apps.
    QStringList apps = m_eraseApps.keys();
    if (apps.isEmpty()) {
        for (const PhotoRecord &item : CGlobalData::GetInstance()->m_fragmentApps) {
            if (item.m_checked)
                apps << item.m_deviceName;
        }
    }
    m_returnPage->setStepResult(appsErased, m_fillDone, appsErased ? apps : QStringList(),
                                appsErased ? QStringList() : apps);
    SwitchPage(ReturnPage);
}

void ZuEraseFragmentDataModel::onRestartDeviceArrived()
{
    m_restartPage->OnDeviceReconnected();
}

void ZuEraseFragmentDataModel::onRestartDeviceStateChanged()
{
    m_restartPage->OnDeviceStateChanged();
}

void ZuEraseFragmentDataModel::resumeAfterRestart()
{
    // A stopped or failed run never reaches the finished page.
    if (m_phase != Phase::Restart)
        return;
    const QString device = CController::GetInstance()->lastDeviceId();
    if (device.isEmpty() || device != m_restartDevice) {
        writeLog("Fragment another device connected during the restart.");
        return;
    }
    endRun();
    unlockTabs();
    updateCleanIni(&m_appSizeRecords);
    m_appSizeRecords.clear();
    SwitchPage(FinishedPage);
}

// ---- The main window ------------------------------------------------------------------

bool ZuEraseFragmentDataModel::IsResultPageShown() const
{
    return m_appPage->IsShown();
}

void ZuEraseFragmentDataModel::onLeaveConfirmed()
{
    m_confirmPage->onConfirmSettingLevel(securityLevel);
}

void ZuEraseFragmentDataModel::setSecurityLevel(int level)
{
    m_confirmPage->onConfirmSettingLevel(level);
}

void ZuEraseFragmentDataModel::resetPages()
{
    // A stop that still awaited an app erase: the device left while it ran. One that awaited
    // the restore: the apps' data was erased before.
    const bool awaited = m_stopWait.isAwaiting();
    const bool stopUnsettled = awaited && !m_restoreStopped;
    const Phase left = awaited ? (m_restoreStopped ? Phase::Restore : Phase::Erase) : m_phase;
    m_stopWait.cancel();
    m_restoreStopped = false;
    endRun();
    m_restartPage->endRun();
    SwitchPage(StartPage);
    if (left == Phase::Fill || left == Phase::Erase || left == Phase::Restore || left == Phase::Restart)
        tellDeviceLeft(left, stopUnsettled);
}

bool ZuEraseFragmentDataModel::endIfDeviceLeft(int error)
{
    // The job was cut off by the device leaving: the user learns that, not a failure code;
    // the window starts over when the removal reaches it.
    if (!RunGuard::deviceLeft(error))
        return false;
    const Phase left = m_phase;
    endRun();
    SwitchPage(StartPage);
    tellDeviceLeft(left);
    return true;
}

bool ZuEraseFragmentDataModel::appEraseDone(int row) const
{
    // An app without an erase job of its own counts as erased, as the flow has always told it.
    switch (row) {
    case kWhatsAppRow: return m_bWhatsAppDone;
    case kKikRow: return m_bKikDone;
    case kViberRow: return m_bViberDone;
    default: return true;
    }
}

void ZuEraseFragmentDataModel::tellDeviceLeft(Phase left, bool stopUnsettled)
{
    QStringList erased;
    QStringList notErased;
    for (auto it = m_eraseAppRows.cbegin(); it != m_eraseAppRows.cend(); ++it) {
        const bool done = left == Phase::Erase ? appEraseDone(it.key()) : left != Phase::Fill;
        (done ? erased : notErased) << it.value();
    }
    // The deleted and private flows' box says the same.
    const QString text = EraseTexts::deviceLeftMidErase(erased, notErased, stopUnsettled);
    const QString title = tr("Data Erasing Failed");
    writeLog("Fragment the device left during the run.");
    // Once the window has started over.
    QTimer::singleShot(0, this, [title, text] {
        ZuMessageBox box(text, title, ZuMessageBox::Ok, Shell::services()->window());
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
    });
}

ZuModel::DeviceWork ZuEraseFragmentDataModel::unfinishedDeviceWork() const
{
    if (m_stopWait.isAwaiting())
        return ErasingOnDevice;
    return m_phase == Phase::Erase || m_phase == Phase::Restore ? ErasingOnDevice : NoDeviceWork;
}
