#pragma once

#include "EraseAllDataPages.h"
#include "EraseRun.h"
#include "ShellServices.h"
#include "ZuModel.h"

class EraseAllDataFailureView;
class EraseAllDataProcessView;
class EraseAllDataView;
class EraseTabPage;
class FillDataProcessView;

// Page model of the "Erase All Data" tab (model 1 of the main window). Its twelve pages
// (PageIndex, EraseAllDataPages.h) show one run; its own pages ask for them by name, the shared
// start page for the target (PageTargets) the model hands it. The run (EraseRun) is the one
// record of what the device did: its items are the run's steps in their order ("backup", "step
// 1" to "step 4", "restore", "restart", "fill 1", "fill 2"). Each device task is posted by the
// slot that hears the report ending the one before, so the last item is the step the run is in,
// at most one task of the run is queued or running, and a report counts only for that step of
// the active run. A Stop awaits the job the device runs (an erase step runs to its end whatever
// is asked, so it is not stopped at all, only no step follows); every stopped, failed and
// device-left page and box is worded from the run's one outcome and its items. A job cut off by
// the device leaving ends the run as the removal does: one box says how far the erase got,
// whichever of the two the window hears first. Across the device's restart the main window hands
// device events to the ZuModel hooks, and the run's restart wait awaits the device by its id.
// The pages show the run and forward clicks. One instance, built by the main window; GUI thread
// only.
class ZuEraseAllDataModel : public ZuModel, public EraseAllDataPages
{
    Q_OBJECT

public:
    enum class Phase { Idle, Backup, Erase, Restore, Restart, Fill };

    explicit ZuEraseAllDataModel(QWidget *parent = nullptr);
    ~ZuEraseAllDataModel() override;

    void RefreshDeviceInfo();
    void SwitchToPage(int page);

    // The box text after the user gave up on a device that did not come back from its
    // restart: its data is erased; the fill, when one was due, did not run.
    static QString restartStoppedText(bool fillDue);
    // The box text when the device left once its last fill pass had done its work, before
    // the pass's end was heard: the erase is complete.
    static QString completeWhenDeviceLeftText();

    // Fill passes of the current run: 2, 1 or 0 (1 before the first run), fixed at the
    // consent from the level page; those left are the ones the run has not finished.
    int fillPassesTotal() const { return m_run.fillPasses(); }
    int fillPassesLeft() const;

    // The step the active run is in; Idle without a run and once a stop is confirmed (no
    // step follows, the stop awaits the one the device runs).
    Phase phase() const;
    bool isRestartTimeoutRunning() const;
    const EraseRun &run() const { return m_run; }

    // The restore reported that the device restarts: the main window's restart flag is
    // raised, the restart page shown and the wait for the same device begins.
    void onDeviceRestarting();
    // A run that begins at the device's restart, with fillPasses to run after it: a test's
    // shortcut to the restart (the window never starts a run there).
    void beginAtRestart(int fillPasses);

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
    // A failed erase step's code (its failure notification follows).
    void slotEraseStepFailed(int kind, int error);

private:
    // The step the run is in (its last item), and whether a report about item counts.
    QString currentItem() const;
    bool reportCounts(const QString &item) const;
    bool dataWiped() const;
    void postStep(int step);
    void postRestore();
    void postFill();
    // The user's confirmed Stop on the progress, restart and fill pages.
    void stopRun();
    void stopRestart();
    void stopFill();
    void restartTimedOut();
    // A job of the run failed. Cut off by the device leaving, the run ends as the removal
    // ends it (the one heard first tells the user; the other finds no run); else it fails,
    // unless a stop awaits that job's end.
    void jobFailed(const QString &item, int error);
    void runEnded(EraseRun::Outcome outcome);
    void showFailure();
    void showStopped();
    // How far the run got, once the window has started over.
    void tellDeviceLeft();
    void unlockTabs();
    void showBox(const QString &title, const QString &text);
    EraseAllDataFailureView *resultPage(int index) const;

    EraseTabPage *m_startPage = nullptr;
    EraseAllDataView *m_levelPage = nullptr;
    EraseAllDataProcessView *m_progressPage = nullptr;
    EraseAllDataProcessView *m_restartPage = nullptr;
    FillDataProcessView *m_fillPage = nullptr;
    EraseRun m_run{int(FeatureModel::EraseAllData)};
};

static_assert(ZuEraseAllDataModel::StartPage == ZuModel::kFirstPage, "the tab opens on its start page");
