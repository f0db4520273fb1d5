#include "ZuEraseAllDataModel.h"

#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseNotify.h"
#include "EraseTabPage.h"
#include "EraseTexts.h"
#include "FillDataProcessView.h"
#include "Log.h"
#include "PageTargets.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuMessageBox.h"

#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {
using namespace EraseNotify;
// The erase-all step notifications: the end of each step, and a failed step.
enum StepCode : int { Step1Done = 30, Step2Done = 28, Step3Done = 29, Step4Done = 31, StepFailed = 32 };

// The code that ends each erase step, and the step that follows it: another step, or after
// the last one no step but the restore.
struct StepEnd
{
    CController::EraseAllStep step;
    int doneCode;
    std::optional<CController::EraseAllStep> next;
};
constexpr std::optional<CController::EraseAllStep> kThenRestore = std::nullopt;
const StepEnd kSteps[] = {
    {CController::EraseAllStep1, Step1Done, CController::EraseAllStep2},
    {CController::EraseAllStep2, Step2Done, CController::EraseAllStep3},
    {CController::EraseAllStep3, Step3Done, CController::EraseAllStep4},
    {CController::EraseAllStep4, Step4Done, kThenRestore},
};

} // namespace

ZuEraseAllDataModel::ZuEraseAllDataModel(QWidget *parent)
    : ZuModel(parent)
    , m_restartTimeout(new QTimer(this))
{
    setObjectName(QStringLiteral("ZuEraseAllDataModel"));
    m_restartTimeout->setSingleShot(true);
    connect(m_restartTimeout, &QTimer::timeout, this, &ZuEraseAllDataModel::slotRestartTimeout);

    EraseFlow flow;
    flow.tab = int(FeatureModel::EraseAllData);
    flow.checksFindMyIPhone = true;
    m_startPage = new EraseTabPage(this, flow);
    m_startPage->SetPageTexts(tr("Erase"), tr("Erase All Data "),
                              tr("Erase all data permanently and keep your private data completely gone."));
    m_startPage->setTargets(PageTargets().withNext(LevelPage));
    connect(m_startPage, &EraseTabPage::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(StartPage, m_startPage);
    SwitchPage(StartPage);

    m_levelPage = new EraseAllDataView(this);
    m_levelPage->InitPage();
    addPage(LevelPage, m_levelPage);
    connect(m_levelPage, &EraseAllDataView::onErase, this, &ZuEraseAllDataModel::slotErase);
    connect(m_levelPage, &EraseAllDataView::onBackHome, this, &ZuModel::SwitchPage);

    m_progressPage = new EraseAllDataProcessView(this);
    m_progressPage->SetScanningMode();
    m_progressPage->setRun(&m_run);
    addPage(ProgressPage, m_progressPage);
    connect(this, &ZuEraseAllDataModel::onUpdateBackupData, m_progressPage,
            &EraseAllDataProcessView::slotScanDataProcess);
    connect(m_progressPage, &EraseAllDataProcessView::signalStopConfirmed, this,
            &ZuEraseAllDataModel::slotStopConfirmed);
    connect(m_progressPage, &EraseAllDataProcessView::SignalBackupStop, this, &ZuEraseAllDataModel::slotStopBackupTask);

    for (int index : {StoppedPage, ErrorPage}) {
        auto *page = new EraseAllDataFailureView(this);
        addPage(index, page);
        connect(page, &EraseAllDataFailureView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    }

    auto *restorePage = new EraseAllDataProcessView(this);
    restorePage->SetScanningMode();
    addPage(RestorePage, restorePage);
    connect(this, &ZuEraseAllDataModel::onUpdateEraseData, restorePage, &EraseAllDataProcessView::slotEraseDataProcess);

    // Shown when the user gives up on a device that does not come back from its restart.
    auto *restartStopped = new EraseAllDataFailureView(this);
    restartStopped->SetStoppedAfterDeletionVariant(true);
    addPage(RestartStoppedPage, restartStopped);
    connect(restartStopped, &EraseAllDataFailureView::SignalSwitchPage, this, &ZuModel::SwitchPage);

    m_restartPage = new EraseAllDataProcessView(this);
    m_restartPage->SetRestartingMode();
    m_restartPage->SetClearProgramStateOnHide(true);
    m_restartPage->setRun(&m_run);
    addPage(RestartPage, m_restartPage);
    connect(m_restartPage, &EraseAllDataProcessView::signalRestartStop, this,
            &ZuEraseAllDataModel::slotStopRestoreTask);

    m_fillPage = new FillDataProcessView(this);
    m_fillPage->setRun(&m_run);
    addPage(FillPage, m_fillPage);
    connect(m_fillPage, &FillDataProcessView::SignalFillStop, this, &ZuEraseAllDataModel::slotStopFillTask);

    for (int index : {FillFailedPage, FillStoppedPage}) {
        auto *page = new EraseAllDataFailureView(this);
        addPage(index, page);
        connect(page, &EraseAllDataFailureView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    }

    auto *finished = new EraseAllDataFinishedView(this);
    finished->SetFinishedText(tr("All the data has been erased."));
    addPage(FinishedPage, finished);
    connect(finished, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZuModel::SwitchPage);

    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalBackupDevData, this, &ZuEraseAllDataModel::SlotBackupCallback);
    connect(hub, &CTaskCallback::signalEraseAllTask, this, &ZuEraseAllDataModel::SlotEraseAllTaskCallback);
    connect(hub, &CTaskCallback::signalEraseFailed, this, &ZuEraseAllDataModel::slotEraseStepFailed);
    connect(hub, &CTaskCallback::signalRestoreDevData, this, &ZuEraseAllDataModel::SlotRestoreCallback);
    connect(hub, &CTaskCallback::signalFillDataSignal, this, &ZuEraseAllDataModel::SlotFillDataCallback);
}

ZuEraseAllDataModel::~ZuEraseAllDataModel() = default;

void ZuEraseAllDataModel::setSecurityLevel(int level)
{
    m_levelPage->slotSettingLevel(level);
}

EraseAllDataFailureView *ZuEraseAllDataModel::resultPage(int index) const
{
    return qobject_cast<EraseAllDataFailureView *>(m_stackedWidget->widget(index));
}

bool ZuEraseAllDataModel::isRestartTimeoutRunning() const
{
    return m_restartTimeout->isActive();
}

void ZuEraseAllDataModel::RefreshDeviceInfo()
{
    m_startPage->RefreshDeviceInfo();
}

void ZuEraseAllDataModel::SwitchToPage(int page)
{
    SwitchPage(page);
}

void ZuEraseAllDataModel::unlockTabs()
{
    Shell::services()->setOtherTabsEnabled(true);
}

void ZuEraseAllDataModel::endRun()
{
    m_run.end();
    m_phase = Phase::Idle;
    m_step = 0;
    m_restartTimeout->stop();
    m_awaitingArrival = false;
}

void ZuEraseAllDataModel::showBox(const QString &title, const QString &text)
{
    ZuMessageBox box(QString(), title, ZuMessageBox::Ok, this);
    box.setText(text);
    box.exec();
}

// ---- Start of a run ------------------------------------------------------------------

void ZuEraseAllDataModel::slotErase(int iPage)
{
    m_progressPage->cancelStopWait();
    m_progressPage->SetInfoText(tr("Scanning, please wait..."));
    m_progressPage->ShowStopButton();
    nTotalFillPasses = m_levelPage->nTotalFillPasses;
    nRemainingFillPasses = m_levelPage->nRemainingFillPasses;
    const bool fills = nRemainingFillPasses > 0;
    resultPage(StoppedPage)->SetStoppedVariant(fills);
    resultPage(ErrorPage)->SetErrorVariant(fills);
    resultPage(RestartStoppedPage)->SetStoppedAfterDeletionVariant(fills);
    resultPage(FillFailedPage)->SetCompletedVariant(fills);
    resultPage(FillStoppedPage)->SetStoppedAfterDeletionVariant(fills);
    m_restartTimeout->stop();
    m_stoppedStep = 0;
    m_stoppedPageDue = false;
    m_stopErasedData = false;
    m_run.begin();
    m_phase = Phase::Backup;
    m_step = 0;
    SwitchPage(iPage);
}

// ---- Device notifications ------------------------------------------------------------

void ZuEraseAllDataModel::SlotBackupCallback(int nNotifyType, int nParam)
{
    if (!m_run.tabShown() || m_phase != Phase::Backup)
        return;
    if (nNotifyType == BackupDone) {
        m_phase = Phase::Erase;
        m_step = CController::EraseAllStep1;
        CController::GetInstance()->PostEraseAllTask(CController::EraseAllStep1);
        SwitchPage(ProgressPage);
        return;
    }
    if (nNotifyType == BackupProgress) {
        emit onUpdateBackupData(nParam);
        return;
    }
    writeLog("EraseAllData backup failed. error code:%d", nParam);
    if (RunGuard::deviceLeft(nParam)) {
        endAsDeviceLeft();
        return;
    }
    endRun();
    unlockTabs();
    SwitchPage(StartPage);
    if (nParam == kBackupStopped) {
        SwitchPage(ErrorPage);
        return;
    }
    showBox(tr("Data Analysis Failed"), EraseTexts::backupFailure(nParam).arg(nParam));
}

void ZuEraseAllDataModel::SlotEraseAllTaskCallback(int nFlage, int nNotifyType)
{
    if (m_stoppedStep != 0 && nFlage == m_stoppedStep) {
        stoppedStepEnded(nNotifyType);
        return;
    }
    if (!m_run.tabShown() || m_phase != Phase::Erase || nFlage != m_step)
        return;
    if (nNotifyType == StepFailed) {
        // A failed step ends the run: the device was not erased as asked.
        writeLog("EraseAllData erase step %d failed.", nFlage);
        // Past step 2 the device's data is gone: the page says so.
        if (nFlage > CController::EraseAllStep2)
            resultPage(ErrorPage)->setErrorAfterDeletionVariant(nRemainingFillPasses > 0);
        endRun();
        unlockTabs();
        SwitchPage(ErrorPage);
        return;
    }
    for (const StepEnd &end : kSteps) {
        if (end.step != nFlage || end.doneCode != nNotifyType)
            continue;
        if (end.next != kThenRestore) {
            m_step = *end.next;
            CController::GetInstance()->PostEraseAllTask(*end.next);
        } else {
            m_phase = Phase::Restore;
            m_step = 0;
            CController::GetInstance()->PostRestoreTask(CController::RestoreNothing);
        }
        return;
    }
}

void ZuEraseAllDataModel::slotEraseStepFailed(int kind, int error)
{
    if (kind == CTaskCallback::EraseAllStep && m_stoppedStep != 0 && RunGuard::deviceLeft(error)) {
        // The device left while the stopped step ran: how far it got is not known.
        writeLog("EraseAllData erase step %d cut off by the device after the stop.", m_stoppedStep);
        unlockTabs();
        startOver();
        return;
    }
    if (kind != CTaskCallback::EraseAllStep || !m_run.tabShown() || m_phase != Phase::Erase)
        return;
    writeLog("EraseAllData erase step %d failed. error code:%d", m_step, error);
    // Any other code: the step's failure notification ends the run on the error page.
    if (RunGuard::deviceLeft(error))
        endAsDeviceLeft();
}

void ZuEraseAllDataModel::SlotRestoreCallback(int nNotifyType, int nParam)
{
    if (!m_run.tabShown() || m_phase != Phase::Restore)
        return;
    if (nNotifyType == RestoreRestarts) {
        onDeviceRestarting();
        return;
    }
    if (nNotifyType == RestoreFailed) {
        writeLog("EraseAllData restore failed. error code:%d", nParam);
        if (RunGuard::deviceLeft(nParam)) {
            endAsDeviceLeft();
            return;
        }
        // The restore follows the last erase step: the device's data is gone, only the
        // restore failed, as the deleted and private flows tell it.
        resultPage(ErrorPage)->setErrorAfterDeletionVariant(nRemainingFillPasses > 0);
        endRun();
        unlockTabs();
        SwitchPage(ErrorPage);
        showBox(tr("Data Erasing Failed"), DeviceRestartView::restoreFailureText(nParam));
        return;
    }
    emit onUpdateEraseData(nParam);
}

void ZuEraseAllDataModel::SlotFillDataCallback(int nNotifyType, int nParam)
{
    if (!m_run.tabShown() || m_phase != Phase::Fill)
        return;
    if (nNotifyType == FillProgress) {
        m_fillPage->SetFillPercent(CompleteEraseView::fillPercentOfRun(nTotalFillPasses, nRemainingFillPasses, nParam));
        return;
    }
    if (nNotifyType == FillDone) {
        if (nRemainingFillPasses == 2) {
            nRemainingFillPasses = 1;
            CController::GetInstance()->PostFillTask();
            return;
        }
        endRun();
        unlockTabs();
        SwitchToPage(FinishedPage);
        return;
    }
    // The erase itself has finished; only the overwrite of the free space did not.
    writeLog("EraseAllData fill failed. error code:%d", nParam);
    if (RunGuard::deviceLeft(nParam)) {
        endAsDeviceLeft();
        return;
    }
    endRun();
    unlockTabs();
    SwitchPage(FillFailedPage);
    showBox(tr("Warning"), tr("Sorry, Fill failed!(error code: %1)").arg(nParam));
}

// ---- Stops ---------------------------------------------------------------------------

void ZuEraseAllDataModel::slotStopConfirmed()
{
    // The page stopped the backup; whatever the run queued or runs after it stops too, and
    // the run's late notifications no longer count.
    const Phase stopped = m_phase;
    // No run (a stop already confirmed): nothing to stop. A StopAll now would also swallow
    // the end report of a step still awaited.
    if (stopped == Phase::Idle)
        return;
    if (stopped == Phase::Erase) {
        // A step the device has started runs to its end whatever is asked: the run posts
        // no further step and the stopped page waits for the step's report, to say what
        // the device did.
        const int step = m_step;
        endRun();
        m_stoppedStep = step;
        writeLog("EraseAllData Stop during erase step %d.", step);
        return;
    }
    // Past the erase steps the device's data is gone: the stopped page says so. The restore
    // may have ended unheard, and its restart takes the device away before that page shows.
    if (stopped == Phase::Restore) {
        resultPage(StoppedPage)->SetStoppedAfterDeletionVariant(nRemainingFillPasses > 0);
        m_stopErasedData = true;
    }
    endRun();
    CController *controller = CController::GetInstance();
    controller->StopAll();
    if (stopped == Phase::Restore)
        controller->StopTask(CController::StopRestoreTask);
    writeLog("EraseAllData Stop.");
}

void ZuEraseAllDataModel::slotStopBackupTask(int)
{
    m_stopErasedData = false;
    // The stopped step has not reported yet: its end shows the page and gives the tabs
    // back. Until then the page stays cancelling, and no other tab may start a job (or a
    // stop) that could lose that report.
    if (m_stoppedStep != 0) {
        m_stoppedPageDue = true;
        writeLog("EraseAllData waits for erase step %d after the stop.", m_stoppedStep);
        return;
    }
    unlockTabs();
    SwitchPage(StoppedPage);
}

void ZuEraseAllDataModel::stoppedStepEnded(int notifyType)
{
    const int step = m_stoppedStep;
    m_stoppedStep = 0;
    const bool finished = std::any_of(std::begin(kSteps), std::end(kSteps), [step, notifyType](const StepEnd &end) {
        return end.step == step && end.doneCode == notifyType;
    });
    // Step 2 wipes the device: from its end on, the data is gone.
    const bool erased = step > CController::EraseAllStep2 || (step == CController::EraseAllStep2 && finished);
    writeLog("EraseAllData erase step %d %s after the stop.", step, finished ? "finished" : "failed");
    if (erased)
        resultPage(StoppedPage)->SetStoppedAfterDeletionVariant(nRemainingFillPasses > 0);
    if (m_stoppedPageDue) {
        m_stoppedPageDue = false;
        unlockTabs();
        SwitchPage(StoppedPage);
        return;
    }
    m_stopErasedData = erased;
}

void ZuEraseAllDataModel::slotStopRestoreTask(int)
{
    endRun();
    unlockTabs();
    CController::GetInstance()->StopTask(CController::StopRestoreTask);
    writeLog("EraseAllData Stop Restart.");
    // The outcome is told before the window, without the device, goes to its connect
    // page: the page stays while the box is up, the restart wait ends after it.
    m_restartPage->SetClearProgramStateOnHide(false);
    SwitchPage(RestartStoppedPage);
    m_restartPage->SetClearProgramStateOnHide(true);
    if (Shell::services()->connectedDevice() == 0)
        showBox(tr("Data Erasing Stopped"), restartStoppedText(nRemainingFillPasses > 0));
    Shell::services()->setProgramState(false);
}

QString ZuEraseAllDataModel::restartStoppedText(bool fillDue)
{
    return fillDue ? tr("The data on your device has been erased, but the device did not come back from its restart, "
                        "so its free space was not overwritten. Connect the device to run the erase again if you "
                        "want its free space overwritten.")
                   : tr("The data on your device has been erased. The device did not come back from its restart.");
}

void ZuEraseAllDataModel::slotStopFillTask(int)
{
    endRun();
    unlockTabs();
    CController::GetInstance()->StopTask(CController::StopFillTask);
    writeLog("EraseAllData Stop Fill.");
    SwitchPage(FillStoppedPage);
}

// ---- The device's restart ------------------------------------------------------------

void ZuEraseAllDataModel::onDeviceRestarting()
{
    m_phase = Phase::Restart;
    m_step = 0;
    // Known by its id: the library may hand the device a new handle when it is back.
    m_restartDevice = CController::GetInstance()->lastDeviceId();
    m_otherDeviceTold = false;
    m_awaitingArrival = true;
    Shell::services()->setProgramState(true);
    SwitchPage(RestartPage);
    m_restartTimeout->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

void ZuEraseAllDataModel::slotRestartTimeout()
{
    if (m_phase != Phase::Restart || m_timeoutBoxOpen)
        return;
    writeLog("EraseAllData device restart timeout.");
    // From now on the user may give up waiting.
    m_restartPage->ShowStopButton();
    // Another device in place of the one that restarted: reconnecting cannot help, and it
    // is said once.
    const bool other = DeviceRestartView::otherDeviceInstead(m_restartDevice);
    if (!other || !m_otherDeviceTold) {
        m_otherDeviceTold = m_otherDeviceTold || other;
        m_timeoutBoxOpen = true;
        showBox(QString(), other ? DeviceRestartView::otherDeviceText()
                                 : tr("Connection timeout! Please simply disconnect your iDevice and reconnect it. "
                                      "Kindly wait for it to continue."));
        m_timeoutBoxOpen = false;
    }
    if (m_phase == Phase::Restart && m_awaitingArrival)
        m_restartTimeout->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

void ZuEraseAllDataModel::onRestartDeviceArrived()
{
    if (m_phase != Phase::Restart)
        return;
    m_awaitingArrival = false;
    m_restartTimeout->stop();
}

void ZuEraseAllDataModel::onRestartDeviceStateChanged()
{
    if (m_phase != Phase::Restart)
        return;
    m_awaitingArrival = true;
    m_restartTimeout->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

void ZuEraseAllDataModel::resumeAfterRestart()
{
    if (m_phase != Phase::Restart)
        return;
    const QString device = CController::GetInstance()->lastDeviceId();
    if (device.isEmpty() || device != m_restartDevice) {
        // Another device: the restarted one is still awaited.
        writeLog("EraseAllData another device connected during the restart.");
        m_awaitingArrival = true;
        m_restartTimeout->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
        return;
    }
    m_restartTimeout->stop();
    m_awaitingArrival = false;
    if (nRemainingFillPasses > 0) {
        m_phase = Phase::Fill;
        m_fillPage->SetFillPercent(0);
        CController::GetInstance()->PostFillTask();
        SwitchPage(FillPage);
        return;
    }
    endRun();
    unlockTabs();
    SwitchToPage(FinishedPage);
}

// ---- The main window starting over ---------------------------------------------------

void ZuEraseAllDataModel::resetPages()
{
    startOver();
}

void ZuEraseAllDataModel::endAsDeviceLeft()
{
    // The removal may have been heard first: then the run is over and the user was told.
    if (!m_run.isActive())
        return;
    // The device may stay after all: nothing holds the other tabs.
    unlockTabs();
    startOver();
}

void ZuEraseAllDataModel::startOver()
{
    // The device left during the run: once the window has started over, the user learns
    // how far the erase got.
    // A stopped step still running counts as the erase the device left.
    // A stop whose page has not shown yet may have left the data gone.
    const Phase left = m_stoppedStep != 0 ? Phase::Erase : m_stopErasedData ? Phase::Restart : m_phase;
    const bool overwriteDue = left == Phase::Fill || nRemainingFillPasses > 0;
    m_stoppedStep = 0;
    m_stoppedPageDue = false;
    m_stopErasedData = false;
    endRun();
    m_progressPage->cancelStopWait();
    SwitchPage(StartPage);
    tellDeviceLeft(left, overwriteDue);
}

void ZuEraseAllDataModel::tellDeviceLeft(Phase left, bool overwriteDue)
{
    QString text;
    switch (left) {
    case Phase::Backup: text = EraseTexts::deviceLeftBeforeErase(); break;
    case Phase::Erase:
    case Phase::Restore:
        text = tr("The device was disconnected before the erase finished. Some of its data may be erased; its free "
                  "space was not overwritten.");
        break;
    // Past the restore the data is gone; only the overwrite of the free space may be missing.
    case Phase::Restart:
    case Phase::Fill:
        text = overwriteDue ? tr("The device was disconnected after its data was erased. The overwrite of its free "
                                 "space did not finish.")
                            : tr("The device was disconnected while it restarted. Its data was erased.");
        break;
    case Phase::Idle: return;
    }
    writeLog("EraseAllData the device left during the run.");
    QTimer::singleShot(0, this, [this, text] { showBox(tr("Data Erasing Failed"), text); });
}

void ZuEraseAllDataModel::onDeviceConnected()
{
    RefreshDeviceInfo();
}

ZuModel::DeviceWork ZuEraseAllDataModel::unfinishedDeviceWork() const
{
    // A stopped step runs to its end on the device; the stop ended the run and its fill.
    if (m_stoppedStep != 0)
        return ErasingOnDevice;
    DeviceWork work;
    if (m_phase == Phase::Erase || m_phase == Phase::Restore)
        work |= ErasingOnDevice;
    // Before the steps (the backup) closing leaves the device as it was.
    if (m_phase != Phase::Idle && m_phase != Phase::Backup && nRemainingFillPasses > 0)
        work |= OverwriteDue;
    return work;
}
