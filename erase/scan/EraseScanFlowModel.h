#pragma once

#include "EraseFlow.h"
#include "RunGuard.h"
#include "ZuModel.h"

class CompleteEraseView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseSafeConfirm;
class EraseTabPage;
class ErasingReturnView;
class ScanAnalyzeView;
class ZuScanResultView;

// What the "Erase Deleted Files" and "Erase Private Data" models share: the ten pages of
// their flow (Page), each page's SignalSwitchPage wired to SwitchPage, and the main
// window's hooks. The flow lives in the pages, which ask for the targets (PageTargets) the
// model hands them and learn the rest from the EraseFlow the feature describes (its tab,
// the kinds it erases and how, its texts), completed here: the pages run the jobs, with
// the feature's results window. The model only picks the result page's variant for a
// failure and, after the device's restart, goes on with the fill or the finished page. The
// device leaving in the middle of the erase, the restore or the fill (its removal, or the
// job it cut off, whichever comes first) ends the run with one box saying what was erased.
// One instance per feature, built by the main window; GUI thread only.
class EraseScanFlowModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page {
        StartPage = kFirstPage,
        AnalysisPage = 1,
        ScanResultPage = 2,
        ConfirmPage = 3,
        ErasePage = 4,
        RestartPage = 5,
        FillPage = 6,
        ReturnPage = 7,
        ResultPage = 8,
        FinishedPage = 9,
    };

    // The texts are translated in the derived model's context.
    struct Texts
    {
        QString startButton;
        QString startTitle;
        QString startDescription;
        QString confirmTitle;
        const char *confirmIcon;
    };

    bool IsResultPageShown() const override;
    void onDeviceConnected() override;
    // The menu's level goes to the confirmation page.
    void setSecurityLevel(int level) override;
    void resetPages() override;
    void onRestartDeviceArrived() override;
    void onRestartDeviceStateChanged() override;
    // Fills the free space when passes are left, else shows the finished page; a device
    // other than the one that restarted changes nothing.
    void resumeAfterRestart() override;
    // The record erases (also those a Stop awaits) and the restore, and the fill still due
    // once they have begun.
    DeviceWork unfinishedDeviceWork() const override;

    EraseTabPage *startPage() const { return m_startPage; }
    ScanAnalyzeView *analysisPage() const { return m_analysisPage; }
    // The feature's results window.
    ZuScanResultView *resultsWindow() const { return m_scanResultView; }
    EraseSafeConfirm *confirmPage() const { return m_confirmPage; }
    DeviceRestartView *erasePage() const { return m_erasePage; }
    DeviceRestartView *restartPage() const { return m_restartPage; }
    CompleteEraseView *fillPage() const { return m_fillPage; }
    EraseAllDataFailureView *resultPage() const { return m_resultPage; }
    ErasingReturnView *returnPage() const { return m_returnPage; }
    const RunGuard &run() const { return m_run; }

protected:
    // flow: the feature's tab, the kinds its confirmation erases and how, its erase list
    // title and log tag; the model adds the rest. resultsViewMode: the results window's
    // view mode (ZuScanResultView).
    EraseScanFlowModel(const EraseFlow &flow, int resultsViewMode, const Texts &texts, QWidget *parent);

private:
    // The result page tells what failed, the return page what was and was not erased,
    // before it is shown.
    void showFailure(int page, bool eraseDone);
    // Ends the run and shows the start page; when the device left in the middle of one of
    // the run's jobs, the user learns once what was and was not erased.
    void startOver(bool deviceLeftMidJob);
    // stopUnsettled: a stop awaited the running erase, so what was not reported may be erased.
    void tellDeviceLeft(const QStringList &erased, const QStringList &notErased, bool stopUnsettled);

    const int m_feature;
    ZuScanResultView *m_scanResultView = nullptr;
    EraseTabPage *m_startPage = nullptr;
    EraseSafeConfirm *m_confirmPage = nullptr;
    DeviceRestartView *m_erasePage = nullptr;
    DeviceRestartView *m_restartPage = nullptr;
    ScanAnalyzeView *m_analysisPage = nullptr;
    CompleteEraseView *m_fillPage = nullptr;
    EraseAllDataFailureView *m_resultPage = nullptr;
    ErasingReturnView *m_returnPage = nullptr;
    RunGuard m_run;
};
