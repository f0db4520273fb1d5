#pragma once

#include "RunGuard.h"
#include "ShellServices.h"
#include "ZuModel.h"

class EraseAllDataFailureView;
class EraseAllDataFinishedView;
class EraseAllDataProcessView;
class EraseAllDataView;
class EraseTabPage;
class FillDataProcessView;
class QTimer;

// Page model of the "Erase All Data" tab (model 1 of the main window). Its twelve pages
// (PageIndex) are the states of one run; its own pages ask for them by name, the shared
// start page for the target (PageTargets) the model hands it. A run is a chain: each
// device task is posted by the slot that receives the notification ending the one before,
// so at most one task of a run is queued or running. The run's phase decides which
// notifications count: anything that arrives outside its phase (a stopped or finished
// run's late notifications) changes nothing, but for the end of the step a Stop found
// running: the device cannot take it back, so the stopped page waits for it and says
// what the device did.
// A job cut off by the device leaving ends the run as the removal does: one box says how
// far the erase got, whichever of the two the window hears first.
// Across the device's restart after the restore the main window hands device events to
// the ZuModel hooks. One instance, built by the main window; GUI thread only.
class ZuEraseAllDataModel : public ZuModel
{
    Q_OBJECT

public:
    enum PageIndex {
        StartPage = kFirstPage,
        LevelPage = 1,
        ProgressPage = 2,
        StoppedPage = 3,
        ErrorPage = 4,
        RestorePage = 5,
        RestartStoppedPage = 6,
        RestartPage = 7,
        FillPage = 8,
        FillFailedPage = 9,
        FillStoppedPage = 10,
        FinishedPage = 11,
    };
    enum class Phase { Idle, Backup, Erase, Restore, Restart, Fill };

    // Interval after which a device that has not come back from its restart is reported
    // (time-scaled); the report repeats once per expiry while the device stays away, but
    // that another device is there instead is said once.
    static constexpr int kRestartTimeoutMs = 300000;

    explicit ZuEraseAllDataModel(QWidget *parent = nullptr);
    ~ZuEraseAllDataModel() override;

    void RefreshDeviceInfo();
    void SwitchToPage(int page);

    // The box text after the user gave up on a device that did not come back from its
    // restart: its data is erased; the fill, when one was due, did not run.
    static QString restartStoppedText(bool fillDue);

    // Fill passes of the current run: 2, 1 or 0 (1 before the first run). Copied from the
    // start page when a run starts; only the fill handler lowers the remaining count.
    int fillPassesTotal() const { return nTotalFillPasses; }
    int fillPassesLeft() const { return nRemainingFillPasses; }
    void setFillPassesLeft(int passes) { nRemainingFillPasses = passes; }

    Phase phase() const { return m_phase; }
    bool isRestartTimeoutRunning() const;
    const RunGuard &run() const { return m_run; }

    // The restore reported that the device restarts: the main window's restart flag is
    // raised, the restart page shown and the wait for the same device begins.
    void onDeviceRestarting();

    // ---- ZuModel hooks ----
    void onDeviceConnected() override;
    // The menu's level goes to the level page.
    void setSecurityLevel(int level) override;
    void resetPages() override;
    void onRestartDeviceArrived() override;
    void onRestartDeviceStateChanged() override;
    void resumeAfterRestart() override;
    // A step the device runs (also one a Stop awaits), the restore, and the fill still due
    // from the restore on.
    DeviceWork unfinishedDeviceWork() const override;

    EraseAllDataView *levelPage() const { return m_levelPage; }

signals:
    void onUpdateBackupData(int percent);
    void onUpdateEraseData(int value);

private slots:
    void SlotBackupCallback(int nNotifyType, int nParam);
    void SlotEraseAllTaskCallback(int nFlage, int nNotifyType);
    void SlotRestoreCallback(int nNotifyType, int nParam);
    void SlotFillDataCallback(int nNotifyType, int nParam);
    void slotErase(int iPage);
    void slotStopConfirmed();
    void slotStopBackupTask(int);
    void slotStopRestoreTask(int);
    void slotStopFillTask(int);
    void slotRestartTimeout();
    // A failed erase step's code (its failure notification follows).
    void slotEraseStepFailed(int kind, int error);

private:
    void endRun();
    void unlockTabs();
    void showBox(const QString &title, const QString &text);
    // A job of the run was cut off by the device leaving: the run ends as the removal
    // ends it (the one heard first tells the user; the other finds no run).
    void endAsDeviceLeft();
    // Ends the run and shows the start page; a run the device left is told how far it got.
    void startOver();
    // How far the run got, once the window has started over (nothing without a run).
    void tellDeviceLeft(Phase left, bool overwriteDue);
    EraseAllDataFailureView *resultPage(int index) const;
    // The step that ran when the user stopped reported its end (done or failed code).
    void stoppedStepEnded(int notifyType);

    EraseTabPage *m_startPage = nullptr;
    EraseAllDataView *m_levelPage = nullptr;
    EraseAllDataProcessView *m_progressPage = nullptr;
    EraseAllDataProcessView *m_restartPage = nullptr;
    FillDataProcessView *m_fillPage = nullptr;
    QTimer *m_restartTimeout = nullptr;
    Phase m_phase = Phase::Idle;
    RunGuard m_run{int(FeatureModel::EraseAllData)};
    int nTotalFillPasses = 1;
    int nRemainingFillPasses = 1;
    int m_step = 0;                // erase step awaited (1, 2, 4, 8)
    int m_stoppedStep = 0;         // step that ran at a stop, until it reports its end
    bool m_stoppedPageDue = false; // the cancelling wait ended before that report
    // A stop whose page has not shown yet left the device's data gone (a stopped step that
    // got past the wipe, a stop in the restore phase): the device may leave before that page.
    bool m_stopErasedData = false;
    QString m_restartDevice; // id of the device that restarts; only it resumes the run
    bool m_awaitingArrival = false;
    bool m_timeoutBoxOpen = false;
    bool m_otherDeviceTold = false; // said once per restart that another device is there
};
