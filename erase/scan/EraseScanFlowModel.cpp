#include "EraseScanFlowModel.h"

#include "CEraseDataWid.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "EraseTexts.h"
#include "ErasingReturnView.h"
#include "Log.h"
#include "PageTargets.h"
#include "ScanAnalyzeView.h"
#include "ShellServices.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"

#include <QTimer>

EraseScanFlowModel::EraseScanFlowModel(const EraseFlow &flow, int resultsViewMode, const Texts &texts, QWidget *parent)
    : ZuModel(parent)
    , m_feature(flow.tab)
    , m_run(flow.tab)
{
    // The pages run the flow's jobs with the feature's results window, which is made
    // first so the flow can name it.
    m_scanResultView = new ZuScanResultView(resultsViewMode, flow.tab);
    EraseFlow pages = flow;
    pages.pagesRunJobs = true;
    pages.results = m_scanResultView;
    pages.fillPassesLeft = [this] {
        return m_confirmPage->fillPassesLeft();
    };

    m_startPage = new EraseTabPage(this, pages);
    m_startPage->SetPageTexts(texts.startButton, texts.startTitle, texts.startDescription);
    m_startPage->setTargets(PageTargets().withNext(AnalysisPage));
    connect(m_startPage, &EraseTabPage::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(StartPage, m_startPage);
    SwitchPage(StartPage);

    m_analysisPage = new ScanAnalyzeView(pages);
    m_analysisPage->StartAnimation();
    m_analysisPage->setTargets(PageTargets().withNext(ScanResultPage));
    connect(m_analysisPage, &ScanAnalyzeView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(AnalysisPage, m_analysisPage);

    m_scanResultView->setTargets(PageTargets().withNext(ConfirmPage));
    connect(m_scanResultView, &ZuScanResultView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ScanResultPage, m_scanResultView);

    m_confirmPage = new EraseSafeConfirm(pages, this);
    m_confirmPage->SetTitleText(texts.confirmTitle);
    m_confirmPage->SetBigImage(QLatin1String(texts.confirmIcon));
    m_confirmPage->setTargets(PageTargets().withNext(ErasePage).withCancel(ScanResultPage));
    connect(m_confirmPage, &EraseSafeConfirm::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ConfirmPage, m_confirmPage);

    m_erasePage = new DeviceRestartView(pages, DeviceRestartView::Erasing, this);
    m_erasePage->setRun(&m_run);
    m_erasePage->setTargets(PageTargets().withNext(RestartPage).withFailed(ResultPage).withStopped(ReturnPage));
    connect(m_confirmPage, &EraseSafeConfirm::signalEraseStarting, m_erasePage, &DeviceRestartView::SetEraseSelection);
    connect(m_erasePage, &DeviceRestartView::signalErasedAfterStop, this, [this] {
        if (currentPage() == ReturnPage)
            showFailure(ReturnPage, false);
    });
    connect(m_erasePage, &DeviceRestartView::SignalSwitchPage, this, [this](int page) { showFailure(page, false); });
    addPage(ErasePage, m_erasePage);

    m_restartPage = new DeviceRestartView(pages, DeviceRestartView::Restarting, this);
    m_restartPage->setRun(&m_run);
    m_restartPage->setTargets(PageTargets().withFailed(ResultPage).withStopped(ReturnPage));
    connect(m_restartPage, &DeviceRestartView::SignalSwitchPage, this, [this](int page) { showFailure(page, false); });
    addPage(RestartPage, m_restartPage);

    m_fillPage = new CompleteEraseView(pages, this);
    m_fillPage->setRun(&m_run);
    m_fillPage->setTargets(PageTargets().withFinished(FinishedPage).withFailed(ResultPage).withStopped(ReturnPage));
    connect(m_fillPage, &CompleteEraseView::SignalSwitchPage, this, [this](int page) { showFailure(page, true); });
    addPage(FillPage, m_fillPage);

    // A job cut off by the device leaving ends the run as the removal does.
    for (DeviceRestartView *page : {m_erasePage, m_restartPage})
        connect(page, &DeviceRestartView::signalDeviceLeft, this, [this] { startOver(true); });
    connect(m_fillPage, &CompleteEraseView::signalDeviceLeft, this, [this] { startOver(true); });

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

void EraseScanFlowModel::showFailure(int page, bool eraseDone)
{
    if (page == ReturnPage) {
        // A stop: the deletion step finished only when every picked kind was erased.
        m_run.end();
        if (currentPage() == ReturnPage) {
            // A kind reported erased after the stop: the page is brought up to date.
            const QStringList notErased = m_erasePage->notErasedKeys();
            m_returnPage->setStepResult(notErased.isEmpty(), false, m_erasePage->erasedKeys(), notErased);
            return;
        }
        const QStringList notErased = eraseDone ? QStringList() : m_erasePage->notErasedKeys();
        m_returnPage->setStepResult(notErased.isEmpty(), false, m_erasePage->erasedKeys(), notErased);
    }
    // A failed or finished run is over.
    if (page == ResultPage || page == FinishedPage)
        m_run.end();
    if (page == ResultPage) {
        // A failed erase or restore is an error; a failed fill comes after the records were erased.
        // A failed restore comes after every picked kind was erased: the deletion finished.
        const bool fills = m_confirmPage->fillPassesTotal() > 0;
        if (eraseDone)
            m_resultPage->SetCompletedVariant(true);
        else if (m_erasePage->notErasedKeys().isEmpty())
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
    // The window has already taken the flow off the screen, which ended the pages' own
    // runs; the flow's run and its page tell which job the device left. Past the
    // restore's restart report the window waits for the device instead.
    const int page = currentPage();
    startOver(page == ErasePage || page == RestartPage || page == FillPage);
}

void EraseScanFlowModel::startOver(bool deviceLeftMidJob)
{
    // Past the erase step every picked kind is erased: only the restore or the overwrite is
    // missing.
    const QStringList erased = m_erasePage->erasedKeys();
    const QStringList notErased = m_erasePage->notErasedKeys();
    const bool stopUnsettled = m_erasePage->isStopUnsettled();
    // The job's failure and the removal both get here: the one heard first tells, once
    // the window has started over.
    if (deviceLeftMidJob && m_run.endAsDeviceLeft())
        QTimer::singleShot(
            0, this, [this, erased, notErased, stopUnsettled] { tellDeviceLeft(erased, notErased, stopUnsettled); });
    m_run.end();
    m_erasePage->endRun();
    m_restartPage->endRun();
    m_fillPage->endRun();
    SwitchPage(StartPage);
}

void EraseScanFlowModel::tellDeviceLeft(const QStringList &erased, const QStringList &notErased, bool stopUnsettled)
{
    auto names = [](const QStringList &keys) {
        QStringList shown;
        for (const QString &key : keys)
            shown << CEraseDataWid::shownText(key).simplified();
        return shown;
    };
    writeLog("the device left during an erase.");
    const QString text = EraseTexts::deviceLeftMidErase(names(erased), names(notErased), stopUnsettled);
    ZuMessageBox box(text, DeviceRestartView::tr("Data Erasing Failed"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void EraseScanFlowModel::onRestartDeviceArrived()
{
    m_restartPage->OnDeviceReconnected();
}

void EraseScanFlowModel::onRestartDeviceStateChanged()
{
    m_restartPage->OnDeviceStateChanged();
}

void EraseScanFlowModel::resumeAfterRestart()
{
    if (currentPage() != RestartPage)
        return;
    if (!m_restartPage->isAwaitedDevice()) {
        // Another device: the restarted one is still awaited.
        writeLog("another device connected during the restart of an erase.");
        m_restartPage->OnDeviceStateChanged();
        return;
    }
    const int passes = m_confirmPage->fillPassesLeft();
    if (passes == 0) {
        m_run.end();
        Shell::services()->setOtherTabsEnabled(true);
        SwitchPage(FinishedPage);
    } else if (passes == 1 || passes == 2) {
        CController::GetInstance()->PostFillTask();
        SwitchPage(FillPage);
    }
}

ZuModel::DeviceWork EraseScanFlowModel::unfinishedDeviceWork() const
{
    // The run is active from the erase's start until its last page; a Stop the device
    // has yet to finish keeps it so.
    if (!m_run.isActive())
        return NoDeviceWork;
    const int page = currentPage();
    DeviceWork work;
    // The restore runs until the device restarts (the restart wait raises the program state).
    if (page == ErasePage || (page == RestartPage && !Shell::services()->programState()))
        work |= ErasingOnDevice;
    const bool stopped = page == ErasePage && m_erasePage->isAwaitingStop();
    if (!stopped && (page == ErasePage || page == RestartPage || page == FillPage)
        && m_confirmPage->fillPassesLeft() > 0)
        work |= OverwriteDue;
    return work;
}
