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
#include "EraseRestorePages.h"
#include "EraseRestoreStep.h"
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

    m_analysisPage = new ScanAnalyzeView(flow, m_run);
    m_analysisPage->StartAnimation();
    connect(m_analysisPage, &ScanAnalyzeView::signalStopConfirmed, this, &EraseScanFlowModel::stopAnalysis);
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

    m_erasePage = new DeviceRestartView(flow, DeviceRestartView::Erasing, m_run, this);
    connect(m_erasePage, &DeviceRestartView::signalStopConfirmed, this, &EraseScanFlowModel::stopConfirmed);
    addPage(ErasePage, m_erasePage);

    m_restartPage = new DeviceRestartView(flow, DeviceRestartView::Restarting, m_run, this);
    connect(m_restartPage, &DeviceRestartView::signalStopConfirmed, this, &EraseScanFlowModel::stopConfirmed);
    addPage(RestartPage, m_restartPage);

    m_fillPage = new CompleteEraseView(flow, m_run, this);
    connect(m_fillPage, &CompleteEraseView::signalStopConfirmed, this, &EraseScanFlowModel::stopConfirmed);
    addPage(FillPage, m_fillPage);

    connectRestoreStep(flow);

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

void EraseScanFlowModel::connectRestoreStep(const EraseFlow &flow)
{
    // The step tells where the run got to; the model alone shows and writes the pages.
    m_restore = new EraseRestoreStep(m_run, flow.logTag, this);
    showRestoreStepOn(m_restore, this, m_restartPage, RestartPage, m_fillPage, FillPage);
    connect(m_restore, &EraseRestoreStep::jobFailed, this, &EraseScanFlowModel::restoreStepFailed);
}

void EraseScanFlowModel::connectHub()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalBackupDevData, this, &EraseScanFlowModel::backupReport);
    for (int category = 0; category < kEraseCategoryCount; ++category)
        connect(hub, findDataKind(eraseCategory(category).kind)->erased, this,
                [this, category] { kindErased(category); });
    connect(hub, &CTaskCallback::signalEraseFailed, this, &EraseScanFlowModel::kindFailed);
}

// ---- The analysis ----------------------------------------------------------------------

void EraseScanFlowModel::beginAnalysis()
{
    m_run->begin();
    m_run->setStep(EraseRun::Step::Backup);
}

void EraseScanFlowModel::startAnalysis()
{
    Shell::services()->setOtherTabsEnabled(false);
    beginAnalysis();
    if (m_run->postBackup())
        return;
    // No device to back up: nothing would ever end the analysis.
    m_run->abandon();
    unlockTabs();
    SwitchPage(StartPage);
    warn(QString(),
         QCoreApplication::translate("EraseTabPage", "The device is not ready, so the scan could not start. Please "
                                                     "connect your device and try again."),
         m_startPage, QStringLiteral("tip_warning.png"));
}

void EraseScanFlowModel::backupReport(int type, int value)
{
    // A stopped backup's reports tell nothing: the stop's end does.
    if (!m_run->isActive() || !m_run->guard().tabShown() || m_run->step() != EraseRun::Step::Backup
        || m_run->isStopping())
        return;
    if (type == BackupDone) {
        // The analysis's device job is over; the results window's loads have its own guard.
        m_run->abandon();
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
        m_run->abandon();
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
    // The page says it cancels, with the tabs held, until the stopped backup has ended;
    // the run's end then shows the start page.
    writeLog("erase analysis stopped.");
    m_run->stopTask(CController::StopBackupTask);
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
    m_run->setStep(EraseRun::Step::Erase);
    // The passes of the level consented to: a fact of the run from here on.
    m_run->setFillPasses(m_confirmPage->fillPassesLeft());
    m_erasePage->SetEraseSelection(selection, estimatedMinutes);
    SwitchPage(ErasePage);
}

void EraseScanFlowModel::kindErased(int category)
{
    const QString key = QLatin1String(eraseCategory(category).key);
    if (!m_run->isActive() || !m_run->guard().tabShown() || !m_run->hasItem(key))
        return;
    m_run->itemDone(key);
    if (m_run->step() != EraseRun::Step::Erase || m_run->isStopping() || !m_run->allErased())
        return;
    m_restore->startRestore();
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
    if (m_run->isStopping() || m_run->step() != EraseRun::Step::Erase)
        return;
    // The run has failed: what it still has queued must not run on, and no restore follows.
    writeLog("erase %s failed. error code:%d", category->key, error);
    m_run->dropQueuedJobs();
    jobFailed(error, DeviceRestartView::tr("Data Erasing Failed"),
              DeviceRestartView::tr("Some of the selected data could not be erased. Please reconnect your device and "
                                    "try it again. (error code: %1)")
                  .arg(error),
              m_erasePage, false);
}

void EraseScanFlowModel::jobFailed(int code, const QString &title, const QString &text, QWidget *over, bool eraseDone)
{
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

void EraseScanFlowModel::restoreStepFailed(EraseRun::Step step, int code)
{
    if (step == EraseRun::Step::Restore) {
        jobFailed(code, DeviceRestartView::tr("Data Erasing Failed"), EraseRestartWait::restoreFailureText(code),
                  m_restartPage, false);
        return;
    }
    // The records were erased before: only the fill failed.
    jobFailed(code, CompleteEraseView::tr("warning"),
              CompleteEraseView::tr("Sorry, Fill failed!(error code: %1)").arg(code), m_fillPage, true);
}

void EraseScanFlowModel::stopConfirmed()
{
    // The erase the phone runs ends whatever is asked and may erase its kind after all;
    // the restore and a fill pass are stopped by their own bits and end at their next
    // report. The page stays cancelling, with no Stop and the tabs held, until the worker
    // has passed that job; the run's end then tells what the phone did.
    if (m_run->step() == EraseRun::Step::Erase) {
        m_erasePage->showCancelling();
        writeLog("erase waits for the running erase after the stop.");
        m_run->stopAll();
        return;
    }
    m_restore->stop();
}

// ---- The run's end ---------------------------------------------------------------------

void EraseScanFlowModel::runEnded(EraseRun::Outcome outcome)
{
    if (outcome == EraseRun::Outcome::Finished) {
        unlockTabs();
        SwitchPage(FinishedPage);
    } else if (outcome == EraseRun::Outcome::Stopped && m_run->step() == EraseRun::Step::Backup) {
        // The stopped analysis has ended: nothing was scanned.
        unlockTabs();
        SwitchPage(StartPage);
    } else if (outcome == EraseRun::Outcome::Stopped) {
        writeLog("erase stopped: the stopped job has ended.");
        unlockTabs();
        showFailure(ReturnPage, m_run->step() == EraseRun::Step::Fill);
    } else if (outcome == EraseRun::Outcome::DeviceLeft) {
        // The window starts over with the phone's removal, which holds the tabs itself.
        tellDeviceLeft();
    }
}

void EraseScanFlowModel::showFailure(int page, bool eraseDone)
{
    // Every list comes from the run's record.
    const QStringList erased = m_run->erased();
    const QStringList mayBe = m_run->mayBeErased();
    const QStringList notErased = m_run->notErased();
    const bool allErased = notErased.isEmpty() && mayBe.isEmpty() && !erased.isEmpty();
    if (page == ReturnPage)
        m_returnPage->setStepResult(allErased, m_run->fillPasses() > 0 && m_run->fillPassesLeft() == 0, erased,
                                    notErased, mayBe);
    if (page == ResultPage) {
        // A failed erase or restore is an error; a failed fill comes after the records were
        // erased; a failed restore after every picked kind was erased.
        const bool fills = m_run->fillPasses() > 0;
        if (eraseDone)
            m_resultPage->SetCompletedVariant(true);
        else if (allErased)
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
    // phone left in the middle of one of its erase's jobs (a stop's wait included).
    const EraseRun::Step step = m_run->step();
    startOver(m_run->isActive() && step != EraseRun::Step::None && step != EraseRun::Step::Backup);
}

void EraseScanFlowModel::startOver(bool deviceLeftMidJob)
{
    // The job's failure and the removal both get here: the first ends the run and tells,
    // once the window has started over.
    if (deviceLeftMidJob)
        m_run->endAsDeviceLeft();
    m_run->abandon();
    m_erasePage->endRun();
    m_restartPage->endRun();
    SwitchPage(StartPage);
}

void EraseScanFlowModel::tellDeviceLeft()
{
    SwitchPage(StartPage);
    auto names = [](const QStringList &keys) {
        QStringList shown;
        for (const QString &key : keys)
            shown << CEraseDataWid::shownText(key).simplified();
        return shown;
    };
    writeLog("the device left during an erase.");
    // Once the records are erased and the restore has restarted the phone, only the
    // overwrite is left to tell, as erase all tells it; a last pass that did its work, or a
    // level without one, completed the erase.
    const EraseRun::Step step = m_run->step();
    const bool afterRestore = (step == EraseRun::Step::Restart || step == EraseRun::Step::Fill)
                              && !m_run->leftDuringStop() && m_run->allErased();
    const bool complete = afterRestore && m_run->fillPassesLeft() <= 0;
    const QString text = afterRestore
                             ? EraseTexts::deviceLeftAfterErase(m_run->fillPasses(), m_run->fillPassesLeft())
                             : EraseTexts::deviceLeftMidErase(names(m_run->erased()), names(m_run->mayBeErased()),
                                                              names(m_run->notErased()), m_run->leftDuringStop());
    const QString title = complete ? QString() : DeviceRestartView::tr("Data Erasing Failed");
    QTimer::singleShot(
        0, this, [title, text] { warn(title, text, Shell::services()->window(), QStringLiteral("tip_warning.png")); });
}

// ---- The restart -----------------------------------------------------------------------

void EraseScanFlowModel::onDeviceRestarting()
{
    // Called without a run of ours (a test's shortcut to the restart; the window never
    // does): it starts one without fill passes. The passes are the run's alone.
    if (!m_run->isActive())
        m_run->begin();
    m_restore->onDeviceRestarting();
}

void EraseScanFlowModel::beginAtRestart(int fillPasses)
{
    m_run->begin();
    m_run->setFillPasses(fillPasses);
    m_restore->onDeviceRestarting();
}

void EraseScanFlowModel::onRestartDeviceArrived()
{
    m_restore->deviceArrived();
}

void EraseScanFlowModel::onRestartDeviceStateChanged()
{
    m_restore->deviceStateChanged();
}

void EraseScanFlowModel::resumeAfterRestart()
{
    if (currentPage() == RestartPage)
        m_restore->resume();
}

ZuModel::DeviceWork EraseScanFlowModel::unfinishedDeviceWork() const
{
    return m_run->deviceWork();
}
