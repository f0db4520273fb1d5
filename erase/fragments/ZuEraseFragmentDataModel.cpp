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
#include "EraseRestartWait.h"
#include "EraseRestorePages.h"
#include "EraseRestoreStep.h"
#include "EraseSafeConfirm.h"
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
using Step = EraseRun::Step;
const int kFeature = int(FeatureModel::EraseFragments);

// The model runs the jobs and drives the shared pages.
EraseFlow fragmentFlow()
{
    EraseFlow flow;
    flow.tab = kFeature;
    flow.eraseListTitle = CEraseDataWid::tr("The App fragment erased:");
    flow.eraseListIcons = fragmentAppMiniImages();
    flow.logTag = "Fragment restore data start.";
    return flow;
}

// Apps with an erase task of their own, by table index.
const int kWhatsAppRow = 0;
const int kKikRow = 3;
const int kViberRow = 10;

} // namespace

ZuEraseFragmentDataModel::ZuEraseFragmentDataModel(QWidget *parent)
    : ZuModel(parent)
    , m_run(new EraseRun(kFeature, this))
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
    connect(m_startPage, &EraseTabPage::SignalSwitchPage, this, [this] { startScan(); });

    // The page is passive in this mode: the model feeds its progress and takes its stop.
    m_analysisPage = new ScanAnalyzeView(flow, m_run);
    m_analysisPage->StartAnimation();
    addPage(AnalysisPage, m_analysisPage);
    connect(m_analysisPage, &ScanAnalyzeView::signalStopConfirmed, this, &ZuEraseFragmentDataModel::stopScan);
    connect(this, &ZuEraseFragmentDataModel::signalUpdateBackupData, m_analysisPage,
            &ScanAnalyzeView::slotUpdateBackupProcess);

    m_appPage = new ZuFragmentAppView(this);
    addPage(AppPage, m_appPage);
    connect(m_appPage, &ZuFragmentAppView::signalClickedBack, this, &ZuModel::SwitchPage);
    connect(m_appPage, &ZuFragmentAppView::signalClickedErase, this, &ZuModel::SwitchPage);

    m_confirmPage = new EraseSafeConfirm(flow, this);
    m_confirmPage->SetTitleText(tr("Erase Private Fragments  "));
    m_confirmPage->setTargets(PageTargets().withCancel(AppPage));
    addPage(ConfirmPage, m_confirmPage);
    connect(m_confirmPage, &EraseSafeConfirm::SignalSwitchPage, this, &ZuModel::SwitchPage);
    connect(m_confirmPage, &EraseSafeConfirm::signalEraseConsented, this, &ZuEraseFragmentDataModel::startErase);

    m_erasePage = new EraseDataView(this);
    m_erasePage->setRun(m_run);
    addPage(ErasePage, m_erasePage);
    connect(m_erasePage, &EraseDataView::signalEraseDataClickedStopBtn, this, [this] { stopRun(); });

    // The model alone hears the restore (it may end before this page shows) and drives
    // the page; its Stop shows while the app erases or the restore may still run.
    m_restartPage = new DeviceRestartView(flow, DeviceRestartView::Restarting, m_run, this);
    addPage(RestartPage, m_restartPage);
    connect(m_restartPage, &DeviceRestartView::signalStopConfirmed, this, &ZuEraseFragmentDataModel::stopRun);

    m_returnPage = new ErasingReturnView(this);
    m_returnPage->SetResultImages();
    addPage(ReturnPage, m_returnPage);
    connect(m_returnPage, &ErasingReturnView::SignalSwitchPage, this, &ZuModel::SwitchPage);

    m_fillPage = new CompleteEraseView(flow, m_run, this);
    addPage(FillPage, m_fillPage);
    connect(m_fillPage, &CompleteEraseView::signalStopConfirmed, this, &ZuEraseFragmentDataModel::stopRun);

    // The step tells where the run got to; the model alone shows and writes the pages.
    m_restore = new EraseRestoreStep(m_run, flow.logTag, this);
    // The phone restarts: the erase page's wait is over before the restart page shows.
    connect(m_restore, &EraseRestoreStep::restarting, m_waitTimer, &QTimer::stop);
    showRestoreStepOn(m_restore, this, m_restartPage, RestartPage, m_fillPage, FillPage);
    // The fill passes come first in this flow: the app erases follow them.
    connect(m_restore, &EraseRestoreStep::fillsDone, this, [this] {
        m_run->setStep(Step::Erase);
        StartErase();
    });
    connect(m_restore, &EraseRestoreStep::jobFailed, this, &ZuEraseFragmentDataModel::restoreStepFailed);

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
    connect(hub, &CTaskCallback::signalEraseWhatsAppData, this, &ZuEraseFragmentDataModel::slotEraseWhatappsData);
    connect(hub, &CTaskCallback::signalEraseViberData, this, &ZuEraseFragmentDataModel::slotEraseViberData);
    connect(hub, &CTaskCallback::signalEraseKikData, this, &ZuEraseFragmentDataModel::slotEraseKikData);
    connect(hub, &CTaskCallback::signalEraseFailed, this, &ZuEraseFragmentDataModel::slotEraseFailed);
    connect(m_run, &EraseRun::ended, this, &ZuEraseFragmentDataModel::runEnded);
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
    m_run->abandon();
    m_waitTimer->stop();
    m_bUpdatePending = false;
}

// ---- The scan ------------------------------------------------------------------------

void ZuEraseFragmentDataModel::startScan()
{
    endRun();
    m_appSizeRecords.clear();
    readCleanIni(&m_appSizeRecords);
    m_appNames = fragmentAppNames();
    Shell::services()->setOtherTabsEnabled(false);
    m_run->begin();
    m_run->setStep(Step::Load);
    CController::GetInstance()->PostLoadAppSizeTask(m_appNames);
    SwitchPage(AnalysisPage);
}

void ZuEraseFragmentDataModel::slotAppSizeCallback()
{
    // A stopped scan's late answer moves nothing: the stop's end does.
    if (!m_run->isActive() || !m_run->guard().tabShown() || m_run->isStopping())
        return;
    if (m_run->step() == Step::Load)
        showScanResult();
    else if (m_run->step() == Step::Erase && m_bUpdatePending)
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
    m_appPage->SetAppList(store->m_fragmentApps);

    Shell::services()->setOtherTabsEnabled(false);
    m_run->setStep(Step::Backup);
    m_run->postBackup();
}

void ZuEraseFragmentDataModel::slotFragmentBackupCallback(int nNotifyType, int nParam)
{
    if (!m_run->isActive() || !m_run->guard().tabShown() || m_run->step() != Step::Backup || m_run->isStopping())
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
    if (kind != CTaskCallback::LoadAppSize || !m_run->isActive() || !m_run->guard().tabShown() || m_run->isStopping())
        return;
    writeLog("Fragment app sizes failed. error code:%d", error);
    if (m_run->step() == Step::Load) {
        endRun();
        unlockTabs();
        SwitchPage(StartPage);
        showBox(tr("Data Analysis Failed"), RunGuard::deviceLeft(error) ? EraseTexts::deviceLeftBeforeErase()
                                                                        : EraseTexts::backupFailure(error).arg(error));
        return;
    }
    if (m_run->step() == Step::Erase && m_bUpdatePending) {
        // Without new figures the cache keeps what it held: nothing is written after the run.
        m_bUpdatePending = false;
        m_appSizeRecords.clear();
        CGlobalData::GetInstance()->m_fragmentApps.clear();
        postRestoreWhenReady();
    }
}

void ZuEraseFragmentDataModel::stopScan()
{
    // Before the backup is posted the size load is what runs. The page says it cancels,
    // with the tabs held, until the stopped job has ended; the run's end shows the start
    // page.
    writeLog("Fragment scan stopped.");
    if (m_run->step() == Step::Load)
        m_run->stopAll();
    else if (m_run->step() == Step::Backup)
        m_run->stopTask(CController::StopBackupTask);
}

// ---- Picking and the erase run --------------------------------------------------------

void ZuEraseFragmentDataModel::startErase()
{
    endRun();
    if (!EraseRestartWait::deviceKnown(this)) {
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
    if (m_eraseAppRows.isEmpty()) {
        // Nothing picked: no run, and never the finished page.
        unlockTabs();
        SwitchPage(AppPage);
        return;
    }
    Shell::services()->setOtherTabsEnabled(false);
    m_run->begin();
    // Each picked app is an item of the run, never started until its erase begins.
    for (const QString &app : m_eraseAppRows)
        m_run->addItem(app);
    m_erasePage->StartEraseAnimation();
    m_fillPage->ResetPercentText();
    // The passes of the level consented to: a fact of the run from here on.
    m_run->setFillPasses(m_confirmPage->fillPassesLeft());
    m_resultPage->SetErrorVariant(m_run->fillPasses() > 0);
    if (m_run->fillPasses() <= 0) {
        m_run->setStep(Step::Erase);
        StartErase();
        return;
    }
    m_restore->startFill();
}

void ZuEraseFragmentDataModel::restoreStepFailed(EraseRun::Step step, int code)
{
    if (endIfDeviceLeft(code))
        return;
    m_run->fail(code);
    endRun();
    unlockTabs();
    if (step == Step::Fill) {
        // The further passes, the app erases and the restore are not run.
        writeLog("Fragment fill failed. error code:%d", code);
        SwitchPage(ResultPage);
        return;
    }
    writeLog("Fragment restore failed. error code:%d", code);
    // The picked apps and the fill passes (run first) are done; the phone ended the run, not
    // the user.
    m_resultPage->setErrorAfterDeletionVariant(false);
    SwitchPage(ResultPage);
    showBox(tr("Data Erasing Failed"), EraseRestartWait::restoreFailureText(code));
}

void ZuEraseFragmentDataModel::RequestAppSizeUpdate()
{
    CController::GetInstance()->PostLoadAppSizeTask(m_appNames);
    m_bUpdatePending = true;
}

void ZuEraseFragmentDataModel::StartErase()
{
    using Poster = void (CController::*)(CController::RecordEraseMode, const QVector<qint64> &);
    for (const PhotoRecord &item : CGlobalData::GetInstance()->m_fragmentApps) {
        if (!item.m_checked)
            continue;
        m_eraseApps.insert(item.m_deviceName, true);
        // The run learns when the worker begins each app's erase. An app without an erase
        // job of its own counts as erased, as the flow has always told it.
        const Poster post = item.m_id == kWhatsAppRow ? &CController::PostEraseWhatsAppDataTask
                            : item.m_id == kKikRow    ? &CController::PostEraseKikDataTask
                            : item.m_id == kViberRow  ? &CController::PostEraseViberDataTask
                                                      : nullptr;
        if (post)
            m_run->postItem(item.m_deviceName, [post] {
                (CController::GetInstance()->*post)(CController::EraseDeletedRecords, QVector<qint64>());
            });
        else
            m_run->addItem(item.m_deviceName, EraseRun::ItemState::Done);
    }
    // The sizes the cache keeps are those after the app erases (the worker runs tasks in
    // the order posted), and the restore waits for them.
    RequestAppSizeUpdate();
    if (m_run->allErased()) {
        writeLog("ZuEraseFragmentDataModel slotStartErase");
        postRestoreWhenReady();
    }
    m_erasePage->SetEraseList(fragmentFlow().eraseListTitle, m_eraseApps);
    SwitchPage(ErasePage);
    m_waitTimer->start(TimeScale::scaled(kErasePageMs));
}

void ZuEraseFragmentDataModel::appErased(int row)
{
    // Reported while the run (or its stop's wait) lasts: what the phone did counts.
    if (!m_run->isActive() || !m_run->guard().tabShown() || !m_eraseAppRows.contains(row))
        return;
    // Only the report that completes the set moves the run on.
    const QString app = m_eraseAppRows.value(row);
    if (m_run->state(app) == EraseRun::ItemState::Done)
        return;
    m_run->itemDone(app);
    CheckEraseFinish();
}

void ZuEraseFragmentDataModel::slotEraseWhatappsData()
{
    appErased(kWhatsAppRow);
}

void ZuEraseFragmentDataModel::slotEraseViberData()
{
    appErased(kViberRow);
}

void ZuEraseFragmentDataModel::slotEraseKikData()
{
    appErased(kKikRow);
}

void ZuEraseFragmentDataModel::CheckEraseFinish()
{
    // Only while this run still waits for its restore.
    if (!m_run->guard().tabShown() || m_run->step() != Step::Erase || m_run->isStopping() || !m_run->allErased())
        return;
    if (currentPage() == ErasePage)
        m_waitTimer->start(TimeScale::scaled(kErasePageMs));
    Shell::services()->setOtherTabsEnabled(false);
    writeLog("ZuEraseFragmentDataModel CheckEraseFinish");
    postRestoreWhenReady();
}

void ZuEraseFragmentDataModel::postRestoreWhenReady()
{
    // Posting the restore moves the run on from its erases: once per run.
    if (!m_run->isActive() || m_run->step() != Step::Erase || m_bUpdatePending || m_run->isStopping()
        || !m_run->allErased())
        return;
    m_restore->startRestore();
}

void ZuEraseFragmentDataModel::slotEraseFailed(int kind, int error)
{
    const int row = kind == CTaskCallback::EraseWhatsApp ? kWhatsAppRow
                    : kind == CTaskCallback::EraseKik    ? kKikRow
                    : kind == CTaskCallback::EraseViber  ? kViberRow
                                                         : -1;
    if (row < 0 || !m_run->isActive() || !m_run->guard().tabShown() || !m_eraseAppRows.contains(row))
        return;
    // Cut off by the phone leaving, a started erase may have erased: the record says so.
    m_run->itemFailed(m_eraseAppRows.value(row), error);
    // A stop awaits it: the stop's end tells what it did.
    if (m_run->isStopping() || m_run->step() != Step::Erase)
        return;
    // The device was not erased as asked: the run ends here, without restore or new cache.
    writeLog("Fragment app erase failed. error code:%d", error);
    m_run->dropQueuedJobs();
    if (endIfDeviceLeft(error))
        return;
    m_run->fail(error);
    endRun();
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
    if (m_run->isActive() && (m_run->step() == Step::Erase || m_run->step() == Step::Restore)
        && currentPage() == ErasePage)
        SwitchPage(RestartPage);
}

void ZuEraseFragmentDataModel::stopRun()
{
    // A second stop while the first awaits its job changes nothing.
    if (m_run->isStopping() || !m_run->isActive())
        return;
    const Step stopped = m_run->step();
    m_waitTimer->stop();
    writeLog(stopped == Step::Fill ? "Fragment fill stopped." : "Fragment erase stopped.");
    // The tabs stay held until the job the phone runs has ended: another tab's job or stop
    // could drop its report. Its end shows the return page (runEnded).
    Shell::services()->setOtherTabsEnabled(false);
    m_erasePage->showCancelling();
    if (stopped == Step::Erase) {
        // The app erase the phone runs ends whatever is asked and may erase after all.
        m_restartPage->showCancelling();
        writeLog("Fragment erase waits for the running app erase after the stop.");
        m_run->stopAll();
    } else if (!m_restore->stop()) {
        endRun();
        unlockTabs();
        SwitchPage(StartPage);
    }
}

void ZuEraseFragmentDataModel::runEnded(EraseRun::Outcome outcome)
{
    m_waitTimer->stop();
    const Step step = m_run->step();
    if (outcome == EraseRun::Outcome::Finished) {
        // The restarted phone is back: the cache takes the sizes after the erase.
        endRun();
        unlockTabs();
        updateCleanIni(&m_appSizeRecords);
        m_appSizeRecords.clear();
        SwitchPage(FinishedPage);
    } else if (outcome == EraseRun::Outcome::Stopped && (step == Step::Load || step == Step::Backup)) {
        // The stopped scan has ended: nothing was measured or backed up.
        unlockTabs();
        SwitchPage(StartPage);
    } else if (outcome == EraseRun::Outcome::Stopped) {
        writeLog("Fragment stopped job ended after the stop.");
        unlockTabs();
        // Each picked app as the phone left it.
        const QStringList erased = m_run->erased();
        const QStringList mayBe = m_run->mayBeErased();
        const QStringList notErased = m_run->notErased();
        m_returnPage->setStepResult(notErased.isEmpty() && mayBe.isEmpty(),
                                    m_run->fillPasses() > 0 && m_run->fillPassesLeft() == 0, erased, notErased, mayBe);
        SwitchPage(ReturnPage);
    } else if (outcome == EraseRun::Outcome::DeviceLeft) {
        // The window starts over with the phone's removal, which holds the tabs itself.
        SwitchPage(StartPage);
        tellDeviceLeft();
    }
}

// ---- Restore and restart ---------------------------------------------------------------

void ZuEraseFragmentDataModel::onDeviceRestarting()
{
    // Called without a run of ours (a test's shortcut to the restart; the window never
    // does): it starts one (its fill passes come before the erases).
    if (!m_run->isActive())
        m_run->begin();
    m_restore->onDeviceRestarting();
}

void ZuEraseFragmentDataModel::onRestartDeviceArrived()
{
    m_restore->deviceArrived();
}

void ZuEraseFragmentDataModel::onRestartDeviceStateChanged()
{
    m_restore->deviceStateChanged();
}

void ZuEraseFragmentDataModel::resumeAfterRestart()
{
    // A stopped or failed run never reaches the finished page: the step resumes only the
    // run that waits for its phone.
    m_restore->resume();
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
    // The phone left during a fill, the app erases, the restore or the restart, or while a
    // stop awaited one of them: the run's record tells what it did.
    const Step step = m_run->isActive() ? m_run->step() : Step::None;
    if (step == Step::Fill || step == Step::Erase || step == Step::Restore || step == Step::Restart)
        m_run->endAsDeviceLeft();
    endRun();
    m_restartPage->endRun();
    SwitchPage(StartPage);
}

bool ZuEraseFragmentDataModel::endIfDeviceLeft(int error)
{
    // The job was cut off by the device leaving: the user learns that, not a failure code;
    // the window starts over when the removal reaches it.
    if (!RunGuard::deviceLeft(error))
        return false;
    m_run->endAsDeviceLeft();
    endRun();
    return true;
}

void ZuEraseFragmentDataModel::tellDeviceLeft()
{
    // The deleted and private flows' box says the same. Once the restore has restarted the
    // phone every picked app was erased and the overwrite (run first) done: the erase ended.
    const bool restarted = m_run->step() == Step::Restart && !m_run->leftDuringStop() && m_run->allErased();
    const QString text = restarted ? EraseTexts::deviceLeftAfterErase(m_run->fillPasses(), m_run->fillPassesLeft())
                                   : EraseTexts::deviceLeftMidErase(m_run->erased(), m_run->mayBeErased(),
                                                                    m_run->notErased(), m_run->leftDuringStop());
    const QString title = restarted ? QString() : tr("Data Erasing Failed");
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
    DeviceWork work = m_run->deviceWork();
    // The fill comes first here: while it runs (its last pass's work done too) the picked
    // apps are still to be erased. A stop ended the run's erase.
    if (m_run->phase() == Step::Fill)
        work |= EraseDue;
    return work;
}
