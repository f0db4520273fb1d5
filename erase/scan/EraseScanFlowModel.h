#pragma once

#include "EraseFlow.h"
#include "EraseRun.h"
#include "RecordErasePoster.h"
#include "ZuModel.h"

#include <QMap>

class CompleteEraseView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseRestoreStep;
class EraseSafeConfirm;
class EraseTabPage;
class ErasingReturnView;
class ScanAnalyzeView;
class ZuScanResultView;

// What the "Erase Deleted Files" and "Erase Private Data" models share: the ten pages of
// their flow (Page) and the flow's device work. The pages show and forward clicks; the
// model hands every job to its run (EraseRun) and hears them: the analysis backup, then
// (the results window's loads between, under the window's own guard) the picked kinds'
// record erases (RecordErasePoster), and the shared restore step (EraseRestoreStep): the
// restore of the last backup, the wait for the restarted phone and the fill passes the
// consent fixed. The run's record of what the phone did words every outcome: the stopped
// page, the result page after a failure, and the one box when the phone leaves in the
// middle of the run (its removal, or the job it cut off, whichever comes first). A run
// that erased nothing never ends on the finished page.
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
    // The run's answer: the record erases (also those a Stop awaits) and the restore, and
    // the fill still due once they have begun.
    DeviceWork unfinishedDeviceWork() const override;

    // The restore reported that the phone restarts: the restart page shows it, the main
    // window's restart flag is raised and the run's restart wait awaits the same phone.
    void onDeviceRestarting();
    // A run that begins at the phone's restart, with fillPasses to run after it: a test's
    // shortcut to the restart (the window never starts a run there).
    void beginAtRestart(int fillPasses);
    // A run over these picks (key -> a task was posted), shown on the erase page: what a
    // consent starts once it has posted the erases; a test may start one without them.
    void startErase(const QMap<QString, bool> &selection, int estimatedMinutes = 0);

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
    const EraseRun &run() const { return *m_run; }
    // The run's analysis begins: the backup's reports count from here on (the start
    // page's Scan has the model do this right before it posts the backup).
    void beginAnalysis();
    // The step of the active run (EraseRun::phase).
    EraseRun::Step phase() const { return m_run->phase(); }
    // The last run's picks, as its consent posted them (key -> posted).
    const QMap<QString, bool> &eraseSelection() const { return m_selection; }

protected:
    // flow: the feature's tab, the kinds its confirmation erases and how, its erase list
    // title and log tag; the model adds the rest. resultsViewMode: the results window's
    // view mode (ZuScanResultView).
    EraseScanFlowModel(const EraseFlow &flow, int resultsViewMode, const Texts &texts, QWidget *parent);

private:
    void buildPages(const EraseFlow &flow, const Texts &texts);
    void connectRestoreStep(const EraseFlow &flow);
    void connectHub();
    // The analysis: the backup, then the results window's loads.
    void startAnalysis();
    void backupReport(int type, int value);
    void stopAnalysis();
    // The consent: the erases of the picks are posted as the run's items.
    void consented();
    void kindErased(int category);
    void kindFailed(int failedKind, int error);
    void restoreStepFailed(EraseRun::Step step, int code);
    // A job of the run failed with code: the phone leaving ends the run as its removal
    // does; otherwise the run fails, a box tells (title, text over a page) and the result
    // page shows (eraseDone: the records were erased before).
    void jobFailed(int code, const QString &title, const QString &text, QWidget *over, bool eraseDone);
    void stopConfirmed();
    void runEnded(EraseRun::Outcome outcome);
    // The result page tells what failed, the return page what was and was not erased.
    void showFailure(int page, bool eraseDone);
    // Ends the run and shows the start page; when the phone left in the middle of one of
    // the run's jobs, the user learns once what was, may be and was not erased.
    void startOver(bool deviceLeftMidJob);
    void tellDeviceLeft();

    ZuScanResultView *m_scanResultView; // made first: the flow names it
    const EraseFlow m_flow;
    RecordErasePoster m_poster;
    EraseRun *m_run;
    EraseRestoreStep *m_restore = nullptr;
    QMap<QString, bool> m_selection;
    EraseTabPage *m_startPage = nullptr;
    EraseSafeConfirm *m_confirmPage = nullptr;
    DeviceRestartView *m_erasePage = nullptr;
    DeviceRestartView *m_restartPage = nullptr;
    ScanAnalyzeView *m_analysisPage = nullptr;
    CompleteEraseView *m_fillPage = nullptr;
    EraseAllDataFailureView *m_resultPage = nullptr;
    ErasingReturnView *m_returnPage = nullptr;
};
