#include "EraseScanFlowModel.h"

#include "CEraseDataWid.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ErasingReturnView.h"
#include "Log.h"
#include "PageTargets.h"
#include "ScanAnalyzeView.h"
#include "ShellServices.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"

#include <QTimer>

EraseScanFlowModel::EraseScanFlowModel(int featureIndex, const Texts &texts, QWidget *parent)
    : ZuModel(parent)
    , m_feature(featureIndex)
    , m_run(featureIndex)
{
    pEraseTabPage = new EraseTabPage(this, featureIndex);
    pEraseTabPage->SetPageTexts(texts.startButton, texts.startTitle, texts.startDescription);
    pEraseTabPage->setTargets(PageTargets().withNext(AnalysisPage));
    connect(pEraseTabPage, &EraseTabPage::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(StartPage, pEraseTabPage);
    SwitchPage(StartPage);

    m_analysisPage = new ScanAnalyzeView(featureIndex);
    m_analysisPage->StartAnimation();
    m_analysisPage->setTargets(PageTargets().withNext(ScanResultPage));
    connect(m_analysisPage, &ScanAnalyzeView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(AnalysisPage, m_analysisPage);

    m_scanResultView = new ZuScanResultView(featureIndex == 2 ? 0 : 1, featureIndex);
    m_scanResultView->setTargets(PageTargets().withNext(ConfirmPage));
    connect(m_scanResultView, &ZuScanResultView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ScanResultPage, m_scanResultView);

    pEraseSafeConfirm = new EraseSafeConfirm(featureIndex, this);
    pEraseSafeConfirm->SetTitleText(texts.confirmTitle);
    pEraseSafeConfirm->SetBigImage(QLatin1String(texts.confirmIcon));
    pEraseSafeConfirm->setTargets(PageTargets().withNext(ErasePage).withCancel(ScanResultPage));
    connect(pEraseSafeConfirm, &EraseSafeConfirm::SignalSwitchPage, this, &ZuModel::SwitchPage);
    addPage(ConfirmPage, pEraseSafeConfirm);

    pEraseProgressView = new DeviceRestartView(featureIndex, 0, this);
    pEraseProgressView->setRun(&m_run);
    pEraseProgressView->setTargets(PageTargets().withNext(RestartPage).withFailed(ResultPage).withStopped(ReturnPage));
    connect(pEraseProgressView, &DeviceRestartView::signalErasedAfterStop, this, [this] {
        if (currentPage() == ReturnPage)
            showFailure(ReturnPage, false);
    });
    connect(pEraseProgressView, &DeviceRestartView::SignalSwitchPage, this,
            [this](int page) { showFailure(page, false); });
    addPage(ErasePage, pEraseProgressView);

    pRestartView = new DeviceRestartView(featureIndex, 1, this);
    pRestartView->setRun(&m_run);
    pRestartView->setTargets(PageTargets().withFailed(ResultPage).withStopped(ReturnPage));
    if (featureIndex == 2)
        pRestartView->SetAnalysingState();
    connect(pRestartView, &DeviceRestartView::SignalSwitchPage, this, [this](int page) { showFailure(page, false); });
    addPage(RestartPage, pRestartView);

    m_fillPage = new CompleteEraseView(featureIndex, this);
    m_fillPage->setRun(&m_run);
    m_fillPage->setTargets(PageTargets().withFinished(FinishedPage).withFailed(ResultPage).withStopped(ReturnPage));
    connect(m_fillPage, &CompleteEraseView::SignalSwitchPage, this, [this](int page) { showFailure(page, true); });
    addPage(FillPage, m_fillPage);

    // A job cut off by the device leaving ends the run as the removal does.
    for (DeviceRestartView *page : {pEraseProgressView, pRestartView})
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
            const QStringList notErased = pEraseProgressView->notErasedKeys();
            m_returnPage->setStepResult(notErased.isEmpty(), pEraseProgressView->erasedKeys(), notErased);
            return;
        }
        const QStringList notErased = eraseDone ? QStringList() : pEraseProgressView->notErasedKeys();
        m_returnPage->setStepResult(notErased.isEmpty(), pEraseProgressView->erasedKeys(), notErased);
    }
    // A failed or finished run is over.
    if (page == ResultPage || page == FinishedPage)
        m_run.end();
    if (page == ResultPage) {
        // A failed erase or restore is an error; a failed fill comes after the records were erased.
        // A failed restore comes after every picked kind was erased: the deletion finished.
        const bool fills = pEraseSafeConfirm->nFillPassTotal > 0;
        if (eraseDone)
            m_resultPage->SetCompletedVariant(true);
        else if (pEraseProgressView->notErasedKeys().isEmpty())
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
    pEraseTabPage->RefreshDeviceInfo();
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
    const QStringList erased = pEraseProgressView->erasedKeys();
    const QStringList notErased = pEraseProgressView->notErasedKeys();
    // The job's failure and the removal both get here: the one heard first tells, once
    // the window has started over.
    if (deviceLeftMidJob && m_run.endAsDeviceLeft())
        QTimer::singleShot(0, this, [this, erased, notErased] { tellDeviceLeft(erased, notErased); });
    m_run.end();
    pEraseProgressView->endRun();
    pRestartView->endRun();
    m_fillPage->endRun();
    SwitchPage(StartPage);
}

QString EraseScanFlowModel::deviceLeftText(const QStringList &erased, const QStringList &notErased)
{
    auto names = [](const QStringList &shown) {
        QStringList escaped;
        for (const QString &name : shown)
            escaped << ZuMessageBox::plain(name);
        return escaped.isEmpty() ? tr("none") : escaped.join(QStringLiteral(", "));
    };
    return tr("The device was disconnected before the erase finished.<br>Erased: %1<br>Not erased: %2")
        .arg(names(erased), names(notErased));
}

void EraseScanFlowModel::tellDeviceLeft(const QStringList &erased, const QStringList &notErased)
{
    auto names = [](const QStringList &keys) {
        QStringList shown;
        for (const QString &key : keys)
            shown << CEraseDataWid::shownText(key).simplified();
        return shown;
    };
    writeLog("the device left during an erase.");
    ZuMessageBox box(deviceLeftText(names(erased), names(notErased)), DeviceRestartView::tr("Data Erasing Failed"),
                     ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void EraseScanFlowModel::onRestartDeviceArrived()
{
    pRestartView->OnDeviceReconnected();
}

void EraseScanFlowModel::onRestartDeviceStateChanged()
{
    pRestartView->OnDeviceStateChanged();
}

void EraseScanFlowModel::resumeAfterRestart()
{
    if (currentPage() != RestartPage)
        return;
    if (!pRestartView->isAwaitedDevice()) {
        // Another device: the restarted one is still awaited.
        writeLog("another device connected during the restart of an erase.");
        pRestartView->OnDeviceStateChanged();
        return;
    }
    const int passes = pEraseSafeConfirm->nRemainingFillPasses;
    if (passes == 0) {
        m_run.end();
        Shell::services()->setOtherTabsEnabled(true);
        SwitchPage(FinishedPage);
    } else if (passes == 1 || passes == 2) {
        CController::GetInstance()->PostFillTask();
        SwitchPage(FillPage);
    }
}
