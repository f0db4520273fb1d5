#include "ZuEraseAllDataModel.h"

#include "Controller.h"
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
#include "ZuMessageBox.h"

#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {
using namespace EraseNotify;
using State = EraseRun::ItemState;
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

// The run's items, its steps in their order.
const QString kBackup = QStringLiteral("backup");
const QString kRestore = QStringLiteral("restore");
const QString kRestart = QStringLiteral("restart");
const QString kStepPrefix = QStringLiteral("step ");
const QString kFillPrefix = QStringLiteral("fill ");

// 1 to 4 for the step flags (1, 2, 4, 8), else 0.
int stepNumber(int step)
{
    for (int i = 0; i < 4; ++i) {
        if (kSteps[i].step == step)
            return i + 1;
    }
    return 0;
}

QString stepItem(int step)
{
    return kStepPrefix + QString::number(stepNumber(step));
}

bool isStep(const QString &item)
{
    return item.startsWith(kStepPrefix);
}

bool isFill(const QString &item)
{
    return item.startsWith(kFillPrefix);
}
} // namespace

ZuEraseAllDataModel::ZuEraseAllDataModel(QWidget *parent)
    : ZuModel(parent)
{
    setObjectName(QStringLiteral("ZuEraseAllDataModel"));
    m_run.setFillPasses(1); // until a run takes its level's
    connect(&m_run, &EraseRun::ended, this, &ZuEraseAllDataModel::runEnded);
    connect(&m_run.restartWait(), &EraseRestartWait::timedOut, this, &ZuEraseAllDataModel::restartTimedOut);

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
    connect(m_progressPage, &EraseAllDataProcessView::signalStopConfirmed, this, &ZuEraseAllDataModel::stopRun);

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
    connect(m_restartPage, &EraseAllDataProcessView::signalStopConfirmed, this, &ZuEraseAllDataModel::stopRestart);

    m_fillPage = new FillDataProcessView(this);
    m_fillPage->setRun(&m_run);
    addPage(FillPage, m_fillPage);
    connect(m_fillPage, &FillDataProcessView::signalStopConfirmed, this, &ZuEraseAllDataModel::stopFill);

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
    return m_run.restartWait().isTimerRunning();
}

int ZuEraseAllDataModel::fillPassesLeft() const
{
    return m_run.fillPassesLeft();
}

QString ZuEraseAllDataModel::currentItem() const
{
    const QStringList items = m_run.items();
    return items.isEmpty() ? QString() : items.last();
}

ZuEraseAllDataModel::Phase ZuEraseAllDataModel::phase() const
{
    if (!m_run.isActive() || m_run.isStopping())
        return Phase::Idle;
    const QString item = currentItem();
    if (item == kBackup)
        return Phase::Backup;
    if (isStep(item))
        return Phase::Erase;
    if (item == kRestore)
        return Phase::Restore;
    if (item == kRestart)
        return Phase::Restart;
    return isFill(item) ? Phase::Fill : Phase::Idle;
}

bool ZuEraseAllDataModel::reportCounts(const QString &item) const
{
    return m_run.isActive() && m_run.guard().tabShown() && currentItem() == item;
}

bool ZuEraseAllDataModel::dataWiped() const
{
    // Step 2 wipes the device: from its end on, the data is gone.
    return m_run.state(stepItem(CController::EraseAllStep2)) == State::Done;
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

void ZuEraseAllDataModel::showBox(const QString &title, const QString &text)
{
    ZuMessageBox box(QString(), title, ZuMessageBox::Ok, this);
    box.setText(text);
    box.exec();
}

// ---- The run's steps -----------------------------------------------------------------

void ZuEraseAllDataModel::slotErase(int iPage)
{
    // The erase restarts the device and knows it again only by its id.
    if (!EraseRestartWait::deviceKnown(m_levelPage)) {
        SwitchPage(StartPage);
        return;
    }
    const int passes = m_levelPage->nTotalFillPasses;
    const bool fills = passes > 0;
    resultPage(StoppedPage)->SetStoppedVariant(fills);
    resultPage(ErrorPage)->SetErrorVariant(fills);
    resultPage(RestartStoppedPage)->SetStoppedAfterDeletionVariant(fills);
    resultPage(FillFailedPage)->SetCompletedVariant(fills);
    resultPage(FillStoppedPage)->SetStoppedAfterDeletionVariant(fills);
    Shell::services()->setOtherTabsEnabled(false);
    m_run.begin();
    // The passes of the level consented to: a fact of the run from here on.
    m_run.setFillPasses(passes);
    m_progressPage->SetInfoText(tr("Scanning, please wait..."));
    m_progressPage->showRun();
    m_run.setStep(EraseRun::Step::Backup);
    m_run.postItem(kBackup, [] { CController::GetInstance()->PostBackupTask(); });
    SwitchPage(iPage);
}

void ZuEraseAllDataModel::postStep(int step)
{
    const auto flag = CController::EraseAllStep(step);
    m_run.setStep(EraseRun::Step::Erase);
    m_run.postItem(stepItem(step), [flag] { CController::GetInstance()->PostEraseAllTask(flag); });
}

void ZuEraseAllDataModel::postRestore()
{
    m_run.setStep(EraseRun::Step::Restore);
    m_run.postItem(kRestore, [] { CController::GetInstance()->PostRestoreTask(CController::RestoreNothing); });
}

void ZuEraseAllDataModel::postFill()
{
    const int pass = m_run.fillPasses() - fillPassesLeft() + 1;
    m_run.setStep(EraseRun::Step::Fill);
    m_run.postFill(kFillPrefix + QString::number(pass));
}

// ---- Device notifications ------------------------------------------------------------
// While a stop is awaited the job's end is still noted, but no step follows it.

void ZuEraseAllDataModel::SlotBackupCallback(int nNotifyType, int nParam)
{
    if (!reportCounts(kBackup))
        return;
    if (nNotifyType == BackupDone) {
        m_run.itemDone(kBackup);
        if (m_run.isStopping())
            return;
        postStep(CController::EraseAllStep1);
        SwitchPage(ProgressPage);
        return;
    }
    if (nNotifyType == BackupProgress) {
        if (!m_run.isStopping())
            emit onUpdateBackupData(nParam);
        return;
    }
    writeLog("EraseAllData backup failed. error code:%d", nParam);
    jobFailed(kBackup, nParam);
}

void ZuEraseAllDataModel::SlotEraseAllTaskCallback(int nFlage, int nNotifyType)
{
    const QString item = stepItem(nFlage);
    if (stepNumber(nFlage) == 0 || !reportCounts(item))
        return;
    if (nNotifyType == StepFailed) {
        // A failed step ends the run: the device was not erased as asked.
        writeLog("EraseAllData erase step %d failed.", nFlage);
        jobFailed(item, StepFailed);
        return;
    }
    for (const StepEnd &end : kSteps) {
        if (end.step != nFlage || end.doneCode != nNotifyType)
            continue;
        m_run.itemDone(item);
        if (m_run.isStopping())
            writeLog("EraseAllData erase step %d finished after the stop.", nFlage);
        else if (end.next != kThenRestore)
            postStep(*end.next);
        else
            postRestore();
        return;
    }
}

void ZuEraseAllDataModel::slotEraseStepFailed(int kind, int error)
{
    const QString item = currentItem();
    if (kind != CTaskCallback::EraseAllStep || !isStep(item) || !reportCounts(item))
        return;
    writeLog("EraseAllData erase %s failed. error code:%d", qPrintable(item), error);
    // Any other code: the step's failure notification ends the run on the error page.
    if (RunGuard::deviceLeft(error))
        jobFailed(item, error);
}

void ZuEraseAllDataModel::SlotRestoreCallback(int nNotifyType, int nParam)
{
    if (!reportCounts(kRestore))
        return;
    if (nNotifyType == RestoreRestarts) {
        m_run.itemDone(kRestore);
        // A stopped restore that ended all the same: the stopped page tells the erase.
        if (!m_run.isStopping())
            onDeviceRestarting();
        return;
    }
    if (nNotifyType == RestoreFailed) {
        writeLog("EraseAllData restore failed. error code:%d", nParam);
        jobFailed(kRestore, nParam);
        return;
    }
    if (!m_run.isStopping())
        emit onUpdateEraseData(nParam);
}

void ZuEraseAllDataModel::SlotFillDataCallback(int nNotifyType, int nParam)
{
    const QString item = currentItem();
    if (!isFill(item) || !reportCounts(item))
        return;
    if (nNotifyType == FillProgress) {
        if (!m_run.isStopping())
            m_fillPage->SetFillPercent(m_run.fillPercent(nParam));
        // The pass has overwritten all the free space; only its end report is to come.
        if (nParam >= 100) {
            m_run.itemDone(item);
            m_run.fillPassDone();
        }
        return;
    }
    if (nNotifyType == FillDone) {
        m_run.itemDone(item);
        m_run.fillPassDone();
        if (m_run.isStopping())
            return;
        if (fillPassesLeft() > 0)
            postFill();
        else
            m_run.finish();
        return;
    }
    // The erase itself has finished; only the overwrite of the free space did not.
    writeLog("EraseAllData fill failed. error code:%d", nParam);
    jobFailed(item, nParam);
}

void ZuEraseAllDataModel::jobFailed(const QString &item, int error)
{
    m_run.itemFailed(item, error);
    if (RunGuard::deviceLeft(error)) {
        // The device may stay after all: nothing holds the other tabs.
        if (m_run.isActive())
            unlockTabs();
        m_run.endAsDeviceLeft();
        return;
    }
    // A stopped job that failed: the stop ends the run once it has ended.
    if (!m_run.isStopping())
        m_run.fail(error);
}

// ---- Stops ---------------------------------------------------------------------------

void ZuEraseAllDataModel::stopRun()
{
    // No run, or a stop awaited already: nothing to stop.
    if (!m_run.isActive() || m_run.isStopping())
        return;
    const QString item = currentItem();
    if (isStep(item)) {
        // A step the device has started runs to its end whatever is asked: no step follows
        // it, and the stopped page waits for its report to say what the device did.
        writeLog("EraseAllData Stop during erase %s.", qPrintable(item));
        m_run.stopAfterJob();
    } else if (item == kBackup || item == kRestore) {
        writeLog("EraseAllData Stop.");
        m_run.stopTask(item == kBackup ? CController::StopBackupTask : CController::StopRestoreTask);
    }
}

void ZuEraseAllDataModel::stopRestart()
{
    if (phase() != Phase::Restart)
        return;
    // No job runs: the device is away. The run ends at once.
    writeLog("EraseAllData Stop Restart.");
    m_run.stopNow();
}

void ZuEraseAllDataModel::stopFill()
{
    if (phase() != Phase::Fill)
        return;
    writeLog("EraseAllData Stop Fill.");
    m_run.stopTask(CController::StopFillTask);
}

QString ZuEraseAllDataModel::restartStoppedText(bool fillDue)
{
    return fillDue ? tr("The data on your device has been erased, but the device did not come back from its restart, "
                        "so its free space was not overwritten. Connect the device to run the erase again if you "
                        "want its free space overwritten.")
                   : tr("The data on your device has been erased. The device did not come back from its restart.");
}

// ---- The run's end -------------------------------------------------------------------

void ZuEraseAllDataModel::runEnded(EraseRun::Outcome outcome)
{
    switch (outcome) {
    case EraseRun::Outcome::Finished:
        unlockTabs();
        SwitchPage(FinishedPage);
        break;
    case EraseRun::Outcome::Failed:
        unlockTabs();
        showFailure();
        break;
    case EraseRun::Outcome::Stopped:
        unlockTabs();
        showStopped();
        break;
    case EraseRun::Outcome::DeviceLeft:
        SwitchPage(StartPage);
        tellDeviceLeft();
        break;
    case EraseRun::Outcome::None: break;
    }
}

void ZuEraseAllDataModel::showFailure()
{
    const QString item = currentItem();
    const int code = m_run.failure();
    if (item == kBackup) {
        if (code == kBackupStopped) {
            SwitchPage(ErrorPage);
            return;
        }
        SwitchPage(StartPage);
        showBox(tr("Data Analysis Failed"), EraseTexts::backupFailure(code).arg(code));
        return;
    }
    if (isFill(item)) {
        // The erase itself has finished; only the overwrite of the free space did not.
        SwitchPage(FillFailedPage);
        showBox(tr("Warning"), tr("Sorry, Fill failed!(error code: %1)").arg(code));
        return;
    }
    // A step past the wipe, or the restore that follows the last one: the data is gone.
    if (dataWiped())
        resultPage(ErrorPage)->setErrorAfterDeletionVariant(m_run.fillPasses() > 0);
    SwitchPage(ErrorPage);
    if (item == kRestore)
        showBox(tr("Data Erasing Failed"), EraseRestartWait::restoreFailureText(code));
}

void ZuEraseAllDataModel::showStopped()
{
    const QString item = currentItem();
    if (item == kRestart) {
        // The outcome is told before the window, without the device, goes to its connect
        // page: the page stays while the box is up, the restart flag is cleared after it.
        m_restartPage->SetClearProgramStateOnHide(false);
        SwitchPage(RestartStoppedPage);
        m_restartPage->SetClearProgramStateOnHide(true);
        if (Shell::services()->connectedDevice() == 0)
            showBox(tr("Data Erasing Stopped"), restartStoppedText(fillPassesLeft() > 0));
        Shell::services()->setProgramState(false);
        return;
    }
    if (isFill(item)) {
        SwitchPage(FillStoppedPage);
        return;
    }
    // A step that got past the wipe, or a stop in the restore: the data is gone.
    if (dataWiped())
        resultPage(StoppedPage)->SetStoppedAfterDeletionVariant(m_run.fillPasses() > 0);
    SwitchPage(StoppedPage);
}

// ---- The device's restart ------------------------------------------------------------

void ZuEraseAllDataModel::onDeviceRestarting()
{
    // Called without a run of ours (a test's shortcut to the restart; the window never
    // does): it starts one, with the passes left as they stand.
    if (!m_run.isActive()) {
        const int passes = fillPassesLeft();
        m_run.begin();
        m_run.setFillPasses(passes);
    }
    m_run.setStep(EraseRun::Step::Restart);
    m_run.addItem(kRestart, State::Running);
    m_run.restartWait().begin(this);
    SwitchPage(RestartPage);
    m_restartPage->showRun();
}

void ZuEraseAllDataModel::beginAtRestart(int fillPasses)
{
    m_run.begin();
    m_run.setFillPasses(fillPasses);
    onDeviceRestarting();
}

void ZuEraseAllDataModel::restartTimedOut()
{
    // The page now offers its Stop; the wait's box asks for a reconnect.
    writeLog("EraseAllData device restart timeout.");
}

void ZuEraseAllDataModel::onRestartDeviceArrived()
{
    if (phase() == Phase::Restart)
        m_run.restartWait().deviceArrived();
}

void ZuEraseAllDataModel::onRestartDeviceStateChanged()
{
    if (phase() == Phase::Restart)
        m_run.restartWait().deviceStateChanged();
}

void ZuEraseAllDataModel::resumeAfterRestart()
{
    if (phase() != Phase::Restart)
        return;
    // Only the device that restarted resumes the run; its wait's box closes with it.
    if (!m_run.restartWait().awaitedDeviceBack()) {
        writeLog("EraseAllData another device connected during the restart.");
        m_run.restartWait().deviceStateChanged();
        return;
    }
    m_run.itemDone(kRestart);
    if (fillPassesLeft() <= 0) {
        m_run.finish();
        return;
    }
    m_fillPage->SetFillPercent(0);
    m_fillPage->showRun();
    postFill();
    SwitchPage(FillPage);
}

// ---- The main window starting over ---------------------------------------------------

void ZuEraseAllDataModel::resetPages()
{
    // The device left during the run: the window has started over, the user learns how
    // far the erase got.
    if (!m_run.endAsDeviceLeft())
        SwitchPage(StartPage);
}

void ZuEraseAllDataModel::tellDeviceLeft()
{
    const QString item = currentItem();
    // Past the wipe the data is gone, whether or not a stop awaited the step the phone
    // ran. Only the overwrite of the free space may be missing.
    const bool erased = item == kRestart || isFill(item) || dataWiped();
    QString text;
    if (erased)
        text = EraseTexts::deviceLeftAfterErase(m_run.fillPasses(), fillPassesLeft());
    else if (item == kBackup)
        text = EraseTexts::deviceLeftBeforeErase();
    else
        text = tr("The device was disconnected before the erase finished. Some of its data may be erased; its free "
                  "space was not overwritten.");
    writeLog("EraseAllData the device left during the run.");
    // The erase the device finished, with nothing left to do, is no failure.
    const QString title = erased && fillPassesLeft() <= 0 ? QString() : tr("Data Erasing Failed");
    QTimer::singleShot(0, this, [this, title, text] { showBox(title, text); });
}

QString ZuEraseAllDataModel::completeWhenDeviceLeftText()
{
    return EraseTexts::deviceLeftInFill(true);
}

void ZuEraseAllDataModel::onDeviceConnected()
{
    RefreshDeviceInfo();
}

ZuModel::DeviceWork ZuEraseAllDataModel::unfinishedDeviceWork() const
{
    // The run stays active while a stop awaits the step the device runs to its end.
    return m_run.deviceWork();
}
