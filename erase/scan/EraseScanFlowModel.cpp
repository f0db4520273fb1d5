#include "EraseScanFlowModel.h"

#include "CEraseDataWid.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EngineTypes.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseCategory.h"
#include "EraseNotify.h"
#include "EraseRestartWait.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "EraseTexts.h"
#include "ErasingReturnView.h"
#include "Log.h"
#include "PageTargets.h"
#include "ScanAnalyzeView.h"
#include "ScanKinds.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
using namespace EraseNotify;

// The feature's flow with the results window its picks come from.
EraseFlow withResults(EraseFlow flow, ZuScanResultView *results)
{
    flow.results = results;
    return flow;
}

void unlockTabs()
{
    Shell::services()->setOtherTabsEnabled(true);
}

void warn(const QString &title, const QString &text, QWidget *parent, const QString &icon = QString())
{
    ZuMessageBox box(text, title, ZuMessageBox::Ok, parent);
    if (!icon.isEmpty())
        box.setIconImage(icon);
    box.exec();
}
} // namespace

EraseScanFlowModel::EraseScanFlowModel(const EraseFlow &flow, int resultsViewMode, const Texts &texts, QWidget *parent)
    : ZuModel(parent)
    , m_scanResultView(new ZuScanResultView(resultsViewMode, flow.tab))
    , m_flow(withResults(flow, m_scanResultView))
    , m_poster(m_flow)
    , m_run(new EraseRun(flow.tab, this))
    , m_backup(flow.tab)
{
    buildPages(m_flow, texts);
    connectHub();
    connect(m_run, &EraseRun::ended, this, &EraseScanFlowModel::runEnded);
}

void EraseScanFlowModel::buildPages(const EraseFlow &flow, const Texts &texts)
{
    m_startPage = new EraseTabPage(this, flow);
    m_startPage->SetPageTexts(texts.startButton, texts.startTitle, texts.startDescription);
    m_startPage->setTargets(PageTargets().withNext(AnalysisPage));
    connect(m_startPage, &EraseTabPage::SignalSwitchPage, this, [this](int page) {
        SwitchPage(page);
        if (page == AnalysisPage)
            startAnalysis();
    });
    addPage(StartPage, m_startPage);
    SwitchPage(StartPage);

    m_analysisPage = new ScanAnalyzeView(flow);
    m_analysisPage->StartAnimation();
    m_analysisPage->setRun(&m_backup);
    connect(m_analysisPage, &ScanAnalyzeView::signalStopConfirmed, this, &EraseScanFlowModel::stopAnalysis);
    connect(m_analysisPage, &ScanAnalyzeView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(AnalysisPage, m_analysisPage);

    m_scanResultView->setTargets(PageTargets().withNext(ConfirmPage));
    connect(m_scanResultView, &ZuScanResultView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ScanResultPage, m_scanResultView);

    m_confirmPage = new EraseSafeConfirm(flow, this);
    m_confirmPage->SetTitleText(texts.confirmTitle);
    m_confirmPage->SetBigImage(QLatin1String(texts.confirmIcon));
    m_confirmPage->setTargets(PageTargets().withCancel(ScanResultPage));
    connect(m_confirmPage, &EraseSafeConfirm::SignalSwitchPage, this, &ZuModel::SwitchPage);
    connect(m_confirmPage, &EraseSafeConfirm::signalEraseConsented, this, &EraseScanFlowModel::consented);
    addPage(ConfirmPage, m_confirmPage);

    m_erasePage = new DeviceRestartView(flow, DeviceRestartView::Erasing, this);
    m_erasePage->setRun(m_run);
    connect(m_erasePage, &DeviceRestartView::signalStopConfirmed, this, &EraseScanFlowModel::stopConfirmed);
    addPage(ErasePage, m_erasePage);

    m_restartPage = new DeviceRestartView(flow, DeviceRestartView::Restarting, this);
    m_restartPage->setRun(m_run);
    connect(m_restartPage, &DeviceRestartView::signalStopConfirmed, this, &EraseScanFlowModel::stopConfirmed);
    addPage(RestartPage, m_restartPage);

    m_fillPage = new CompleteEraseView(flow, this);
    m_fillPage->setRun(&m_run->guard());
    connect(m_fillPage, &CompleteEraseView::signalStopConfirmed, this, &EraseScanFlowModel::stopFill);
    addPage(FillPage, m_fillPage);

    m_returnPage = new ErasingReturnView(this);
    m_returnPage->SetResultImages();
    connect(m_returnPage, &ErasingReturnView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ReturnPage, m_returnPage);

    m_resultPage = new EraseAllDataFailureView(this);
    connect(m_resultPage, &EraseAllDataFailureView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ResultPage, m_resultPage);

    auto *finished = new EraseAllDataFinishedView(this);
    finished->SetFinishedText(tr("Selected files have been erased thoroughly."));
    connect(finished, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(FinishedPage, finished);
}

void EraseScanFlowModel::connectHub()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalBackupDevData, this, &EraseScanFlowModel::backupReport);
    for (int category = 0; category < kEraseCategoryCount; ++category)
        connect(hub, findDataKind(eraseCategory(category).kind)->erased, this,
                [this, category] { kindErased(category); });
    connect(hub, &CTaskCallback::signalEraseFailed, this, &EraseScanFlowModel::kindFailed);
    connect(hub, &CTaskCallback::signalRestoreDevData, this, &EraseScanFlowModel::restoreReport);
    connect(hub, &CTaskCallback::signalFillDataSignal, this, &EraseScanFlowModel::fillReport);
}

// ---- The analysis ----------------------------------------------------------------------

void EraseScanFlowModel::startAnalysis()
{
    Shell::services()->setOtherTabsEnabled(false);
    m_backup.begin();
    if (CController::GetInstance()->PostBackupTask())
        return;
    // No device to back up: nothing would ever end the analysis.
    m_backup.end();
    unlockTabs();
    SwitchPage(StartPage);
    warn(QString(),
         QCoreApplication::translate("EraseTabPage", "The device is not ready, so the scan could not start. Please "
                                                     "connect your device and try again."),
         m_startPage, QStringLiteral("tip_warning.png"));
}

void EraseScanFlowModel::backupReport(int type, int value)
{
    if (!m_backup.isActive() || !m_backup.tabShown())
        return;
    if (type == BackupDone) {
        m_backup.end();
        // The tabs stay locked for the loads.
        Shell::services()->setOtherTabsEnabled(false);
        // The window accepts the loads' signals from now on; a stale result is emptied
        // first. The loads go in its order, each posted by its engine kind.
        m_scanResultView->StartScan();
        CController *controller = CController::GetInstance();
        for (ScanLoad load : scanLoadsOfMode(m_scanResultView->loadMode()))
            (controller->*scanLoadKind(load)->load)();
        SwitchPage(ScanResultPage);
        return;
    }
    if (type == BackupFailed) {
        m_backup.end();
        unlockTabs();
        SwitchPage(StartPage);
        if (value == kBackupStopped)
            return;
        // The device leaving is no fault of iTunes.
        warn(ScanAnalyzeView::tr("Data Analysis Failed"),
             RunGuard::deviceLeft(value) ? EraseTexts::deviceLeftBeforeErase()
                                         : EraseTexts::backupFailure(value).arg(value),
             m_analysisPage);
        return;
    }
    m_analysisPage->slotUpdateBackupProcess(value);
}

void EraseScanFlowModel::stopAnalysis()
{
    // From here on the stopped backup's notifications change nothing; the page returns
    // to the start a while later.
    m_backup.end();
    CController::GetInstance()->StopTask(CController::StopBackupTask);
}

// ---- The erase run ---------------------------------------------------------------------

void EraseScanFlowModel::consented()
{
    if (!EraseRestartWait::deviceKnown(m_confirmPage)) {
        SwitchPage(ScanResultPage);
        return;
    }
    Shell::services()->setOtherTabsEnabled(false);
    m_run->begin();
    const QMap<QString, bool> selection = m_poster.postPicked(*m_run);
    if (!selection.values().contains(true)) {
        // Nothing was posted: no erase runs, so the run does not start and the user is told.
        m_run->abandon();
        m_selection = selection;
        unlockTabs();
        warn(QCoreApplication::translate("EraseSafeConfirm", "Attention"),
             QCoreApplication::translate("EraseSafeConfirm", "There is nothing to erase in the selected items. Please "
                                                             "select the data you want to erase."),
             m_confirmPage, QStringLiteral("tip_warning.png"));
        return;
    }
    m_scanResultView->ResetForScan();
    startErase(selection, m_confirmPage->estimatedMinutes());
}

void EraseScanFlowModel::startErase(const QMap<QString, bool> &selection, int estimatedMinutes)
{
    // A consent has begun the run and posted its items; otherwise the picks are the items,
    // in the order of the categories.
    if (!m_run->isActive() || m_run->items().isEmpty()) {
        m_run->begin();
        for (int category = 0; category < kEraseCategoryCount; ++category) {
            const QString key = QLatin1String(eraseCategory(category).key);
            if (selection.value(key, false))
                m_run->addItem(key);
        }
    }
    m_selection = selection;
    m_phase = Phase::Erase;
    m_fillStopped = false;
    m_erasePage->SetEraseSelection(selection, estimatedMinutes);
    SwitchPage(ErasePage);
}

void EraseScanFlowModel::kindErased(int category)
{
    const QString key = QLatin1String(eraseCategory(category).key);
    if (!m_run->isActive() || !m_run->guard().tabShown() || !m_run->hasItem(key))
        return;
    m_run->itemDone(key);
    if (m_phase != Phase::Erase || m_run->isStopping() || !m_run->allErased())
        return;
    m_phase = Phase::Restore;
    CController::GetInstance()->PostRestoreTask(CController::RestoreLastBackup);
    writeLog("%s", m_flow.logTag);
    SwitchPage(RestartPage);
}

void EraseScanFlowModel::kindFailed(int failedKind, int error)
{
    const EraseCategory *category = nullptr;
    for (int i = 0; i < kEraseCategoryCount; ++i) {
        if (findDataKind(eraseCategory(i).kind)->eraseFailure == failedKind)
            category = &eraseCategory(i);
    }
    if (!category || !m_run->isActive() || !m_run->guard().tabShown())
        return;
    const QString key = QLatin1String(category->key);
    if (!m_run->hasItem(key) || m_run->state(key) == EraseRun::ItemState::Done)
        return;
    m_run->itemFailed(key, error);
    // A stop awaits it: the stop's end tells what it did.
    if (m_run->isStopping() || m_phase != Phase::Erase)
        return;
    // The run has failed: what it still has queued must not run on, and no restore follows.
    writeLog("erase %s failed. error code:%d", category->key, error);
    CController::GetInstance()->StopAll();
    jobFailed(error, DeviceRestartView::tr("Data Erasing Failed"),
              DeviceRestartView::tr("Some of the selected data could not be erased. Please reconnect your device and "
                                    "try it again. (error code: %1)")
                  .arg(error),
              m_erasePage, false);
}

void EraseScanFlowModel::jobFailed(int code, const QString &title, const QString &text, QWidget *over, bool eraseDone)
{
    m_phase = Phase::Idle;
    unlockTabs();
    if (RunGuard::deviceLeft(code)) {
        startOver(true);
        return;
    }
    // Over before the box: the device leaving while it is up is no news.
    m_run->fail(code);
    warn(title, text, over);
    if (RunGuard::isShown(m_flow.tab))
        showFailure(ResultPage, eraseDone);
}

void EraseScanFlowModel::restoreReport(int type, int value)
{
    if (m_phase != Phase::Restore || !m_run->isActive() || m_run->isStopping() || !m_run->guard().tabShown())
        return;
    if (type == RestoreProgress) {
        m_restartPage->slotUpdateBackupProcess(value);
        return;
    }
    if (type == RestoreRestarts) {
        onDeviceRestarting();
        return;
    }
    writeLog("restore failed. error code:%d", value);
    jobFailed(value, DeviceRestartView::tr("Data Erasing Failed"), EraseRestartWait::restoreFailureText(value),
              m_restartPage, false);
}

void EraseScanFlowModel::stopConfirmed()
{
    // The erase the phone runs ends whatever is asked and may erase its kind after all;
    // the restore is stopped by its own bit and ends at its next report. The page stays
    // cancelling, with no Stop and the tabs held, until the worker has passed that job;
    // the run's end then tells what the phone did.
    if (m_phase == Phase::Erase) {
        m_erasePage->showCancelling();
        writeLog("erase waits for the running erase after the stop.");
        m_run->stopAll();
    } else if (m_phase == Phase::Restore) {
        m_restartPage->showCancelling();
        // Nothing is queued behind the restore: its stop bit alone ends it.
        m_run->stopTask(CController::StopRestoreTask);
    }
}

// ---- The fill --------------------------------------------------------------------------

void EraseScanFlowModel::fillReport(int type, int value)
{
    if (m_phase != Phase::Fill || !m_run->isActive() || !m_run->guard().tabShown())
        return;
    const int passes = m_confirmPage->fillPassesLeft();
    if (type == FillProgress) {
        m_fillPage->slotUpdateFillProcess(CompleteEraseView::fillPercent(passes, m_secondPass, value));
        return;
    }
    if (type == FillDone) {
        if (passes == 2 && !m_secondPass) {
            CController::GetInstance()->PostFillTask();
            m_secondPass = true;
            return;
        }
        m_phase = Phase::Idle;
        unlockTabs();
        m_run->finish();
        SwitchPage(FinishedPage);
        return;
    }
    writeLog("fill data failed. error code:%d", value);
    // The records were erased before: only the fill failed.
    jobFailed(value, CompleteEraseView::tr("warning"),
              CompleteEraseView::tr("Sorry, Fill failed!(error code: %1)").arg(value), m_fillPage, true);
}

void EraseScanFlowModel::stopFill()
{
    if (m_phase != Phase::Fill)
        return;
    m_phase = Phase::Idle;
    m_fillStopped = true;
    m_run->stopTask(CController::StopFillTask);
}

// ---- The run's end ---------------------------------------------------------------------

void EraseScanFlowModel::runEnded(EraseRun::Outcome outcome)
{
    if (outcome == EraseRun::Outcome::Stopped) {
        writeLog("erase stopped: the stopped job has ended.");
        unlockTabs();
        showFailure(ReturnPage, m_fillStopped);
    } else if (outcome == EraseRun::Outcome::DeviceLeft) {
        // The window starts over with the phone's removal, which holds the tabs itself.
        tellDeviceLeft();
    }
}

void EraseScanFlowModel::showFailure(int page, bool eraseDone)
{
    m_phase = Phase::Idle;
    // Every list comes from the run's record; a kind still running at a stop's end never
    // began its job (the stop dropped it), so it was not erased.
    const QStringList erased = m_run->erased();
    const QStringList notErased = eraseDone ? QStringList() : m_run->notErased() + m_run->mayBeErased();
    if (page == ReturnPage)
        m_returnPage->setStepResult(notErased.isEmpty() && !erased.isEmpty(), false, erased, notErased);
    if (page == ResultPage) {
        // A failed erase or restore is an error; a failed fill comes after the records were
        // erased; a failed restore after every picked kind was erased.
        const bool fills = m_confirmPage->fillPassesTotal() > 0;
        if (eraseDone)
            m_resultPage->SetCompletedVariant(true);
        else if (notErased.isEmpty() && !erased.isEmpty())
            m_resultPage->setErrorAfterDeletionVariant(fills);
        else
            m_resultPage->SetErrorVariant(fills);
    }
    SwitchPage(page);
}

bool EraseScanFlowModel::IsResultPageShown() const
{
    return m_scanResultView->IsShowing();
}

void EraseScanFlowModel::onDeviceConnected()
{
    m_startPage->RefreshDeviceInfo();
}

void EraseScanFlowModel::setSecurityLevel(int level)
{
    m_confirmPage->onConfirmSettingLevel(level);
}

void EraseScanFlowModel::resetPages()
{
    // The window has already taken the flow off the screen; the run tells whether the
    // phone left in the middle of one of its jobs (a stop's wait included).
    startOver(m_run->isActive() && (m_phase != Phase::Idle || m_run->isStopping()));
}

void EraseScanFlowModel::startOver(bool deviceLeftMidJob)
{
    // The job's failure and the removal both get here: the first ends the run and tells,
    // once the window has started over.
    if (deviceLeftMidJob)
        m_run->endAsDeviceLeft();
    m_run->abandon();
    m_backup.end();
    m_phase = Phase::Idle;
    m_erasePage->endRun();
    m_restartPage->endRun();
    SwitchPage(StartPage);
}

void EraseScanFlowModel::tellDeviceLeft()
{
    m_phase = Phase::Idle;
    SwitchPage(StartPage);
    auto names = [](const QStringList &keys) {
        QStringList shown;
        for (const QString &key : keys)
            shown << CEraseDataWid::shownText(key).simplified();
        return shown;
    };
    writeLog("the device left during an erase.");
    const QString text = EraseTexts::deviceLeftMidErase(names(m_run->erased()), names(m_run->mayBeErased()),
                                                        names(m_run->notErased()), m_run->leftDuringStop());
    QTimer::singleShot(0, this, [text] {
        warn(DeviceRestartView::tr("Data Erasing Failed"), text, Shell::services()->window(),
             QStringLiteral("tip_warning.png"));
    });
}

// ---- The restart -----------------------------------------------------------------------

void EraseScanFlowModel::onDeviceRestarting()
{
    m_phase = Phase::Restart;
    SwitchPage(RestartPage);
    m_restartPage->onDeviceRestarting();
    m_run->restartWait().begin(m_restartPage);
}

void EraseScanFlowModel::onRestartDeviceArrived()
{
    m_run->restartWait().deviceArrived();
}

void EraseScanFlowModel::onRestartDeviceStateChanged()
{
    m_run->restartWait().deviceStateChanged();
}

void EraseScanFlowModel::resumeAfterRestart()
{
    if (m_phase != Phase::Restart || currentPage() != RestartPage)
        return;
    if (!m_run->restartWait().awaitedDeviceBack()) {
        // Another device: the restarted one is still awaited.
        writeLog("another device connected during the restart of an erase.");
        m_run->restartWait().deviceStateChanged();
        return;
    }
    const int passes = m_confirmPage->fillPassesLeft();
    if (passes == 1 || passes == 2) {
        m_phase = Phase::Fill;
        m_secondPass = false;
        CController::GetInstance()->PostFillTask();
        SwitchPage(FillPage);
        return;
    }
    // A pass count no level gives moves nothing.
    if (passes != 0)
        return;
    m_phase = Phase::Idle;
    unlockTabs();
    m_run->finish();
    SwitchPage(FinishedPage);
}

ZuModel::DeviceWork EraseScanFlowModel::unfinishedDeviceWork() const
{
    // The run is active from the erase's start until its last page; a Stop the device
    // has yet to finish keeps it so.
    if (!m_run->isActive())
        return NoDeviceWork;
    const int page = currentPage();
    DeviceWork work;
    // The restore runs until the device restarts (the restart wait raises the program state).
    if (page == ErasePage || (page == RestartPage && !Shell::services()->programState()))
        work |= ErasingOnDevice;
    if (!m_run->isStopping() && (page == ErasePage || page == RestartPage || page == FillPage)
        && m_confirmPage->fillPassesLeft() > 0)
        work |= OverwriteDue;
    return work;
}
