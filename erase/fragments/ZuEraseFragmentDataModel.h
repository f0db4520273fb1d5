#pragma once

#include "AppSizeRecord.h"
#include "EraseStopWait.h"
#include "RunGuard.h"
#include "ShellServices.h"
#include "ZuModel.h"

#include <QMap>
#include <QStringList>

#include <vector>

class CompleteEraseView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseDataView;
class EraseSafeConfirm;
class EraseTabPage;
class ErasingReturnView;
class QTimer;
class ScanAnalyzeView;
class ZuFragmentAppView;

// Page model of "Erase Private Fragments" (model 4 of the main window). Its ten pages
// (Page) are the states of one run; the shared erase pages ask for the targets
// (PageTargets) the model hands them, and its EraseFlow tells them the model drives
// them. A scan measures the fifteen apps' data sizes against the device's group of
// "clean.ini", backs the device up and shows the grid; an erase run fills the free space
// by the security level, erases the WhatsApp, Kik and Viber data of the picked apps,
// then measures the sizes again, has the device restored and restarted, and the cache is
// written back once the device is connected again.
//
// A run is a chain: each device task is posted by the slot that hears the end of the one
// before it. The run's phase decides which notifications count, so a stopped or failed
// run's late notifications, and its pending page switches, move nothing. Exactly one
// restore is posted per run, and only once every app erase has reported and the new sizes
// have been applied. A stop while the app erases run waits for the one the device runs
// (it ends whatever is asked) and then tells each picked app's outcome; a stop while the
// restore runs waits for the device to end it and then tells that the apps' data was
// erased.
// One instance, built by the main window; GUI thread only.
class ZuEraseFragmentDataModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page {
        StartPage = kFirstPage,
        AnalysisPage = 1,
        AppPage = 2,
        ConfirmPage = 3,
        ErasePage = 4,
        RestartPage = 5,
        ReturnPage = 6,
        FillPage = 7,
        ResultPage = 8,
        FinishedPage = 9,
    };
    // Idle: no run. Scan: the size load of a scan. Backup: the scan's backup. Fill: fill
    // passes. Erase: app erases and the new size load. Restore: the restore is posted.
    // Restart: waiting for the restarted device.
    enum class Phase { Idle, Scan, Backup, Fill, Erase, Restore, Restart };

    // Time the erase page stays before the restart page (time-scaled).
    static constexpr int kErasePageMs = 5000;

    explicit ZuEraseFragmentDataModel(QWidget *parent = nullptr);
    ~ZuEraseFragmentDataModel() override;

    void RefreshDeviceInfo();

    // The restore reported that the device restarts: the restart page is shown, the main
    // window's restart flag raised and the same device awaited.
    void onDeviceRestarting();

    // ---- ZuModel hooks ----
    bool IsResultPageShown() const override;
    // Leaving the app grid confirms the security level chosen so far.
    void onLeaveConfirmed() override;
    void onDeviceConnected() override { RefreshDeviceInfo(); }
    // The menu's level goes to the confirmation page.
    void setSecurityLevel(int level) override;
    void resetPages() override;
    void onRestartDeviceArrived() override;
    void onRestartDeviceStateChanged() override;
    // The restarted device is connected and unlocked: "clean.ini" takes the new sizes and
    // the finished page shows. Only a run that reached its restart gets there.
    void resumeAfterRestart() override;
    // The app erases (also one a Stop awaits) and the restore. The fill comes first in this
    // flow: once the erases run it is done.
    DeviceWork unfinishedDeviceWork() const override;

    Phase phase() const { return m_phase; }
    // The erase page's timed switch to the restart page is armed.
    bool isPageSwitchPending() const;
    std::vector<AppSizeRecord> &appSizeRecords() { return m_appSizeRecords; }
    ZuFragmentAppView *appPage() const { return m_appPage; }
    EraseSafeConfirm *confirmPage() const { return m_confirmPage; }
    EraseDataView *erasePage() const { return m_erasePage; }
    DeviceRestartView *restartPage() const { return m_restartPage; }
    ErasingReturnView *returnPage() const { return m_returnPage; }
    const RunGuard &run() const { return m_run; }

signals:
    void signalUpdateBackupData(int percent);

public slots:
    // What the start page's "Scan" asks for (the analysis page).
    void slotScanAppSize(int page);
    // The confirmation page's consent: passes from its security level; the fill page
    // first when passes are due, else the erase page.
    void slotStartErase(int page);
    // The analysis page asks for the start page after its confirmed stop.
    void slotScanStop(int page);
    // The restart page gave up (a confirmed stop or a failed restore): the return page.
    void slotRestoreStop(int page);

private slots:
    void slotAppSizeCallback();
    void slotLoadFailed(int kind, int error);
    void slotFragmentBackupCallback(int nNotifyType, int nParam);
    void SlotFragmentFillCallback(int nNotifyType, int nParam);
    void slotFragmentRestoreCallback(int nNotifyType, int nParam);
    void slotEraseWhatappsData();
    void slotEraseWechatData();
    void slotEraseViberData();
    void slotEraseKikData();
    void slotEraseFailed(int kind, int error);
    void slotEraseStop(int page);
    // The restart page's Stop, which shows while the app erases or the restore may still run.
    void slotRestartPageStop();
    void slotFillStop(int page);
    void slotFragmentPage(int page);
    void slotWaitTime();
    // A confirmed stop on the analysis page: the scan's late results change nothing.
    void stopScan();

private:
    void InitAppTable();
    void showScanResult();
    void applySizeUpdate();
    void StartErase();
    void CheckEraseFinish();
    void RequestAppSizeUpdate();
    bool allErasesDone() const;
    void postRestoreWhenReady();
    // Ends the run without a page change: its late notifications and pending switches
    // move nothing (also the restart page's confirmed stop).
    void endRun();
    void unlockTabs();
    void showBox(const QString &title, const QString &text);
    // The return page tells whether the apps' data was erased before the stop.
    void showReturnPage(bool appsErased);
    // A stop while app erases run: the one the device runs ends whatever is asked, so the
    // return page waits until the worker has passed it and then tells each app's outcome.
    void awaitStoppedErases();
    void stoppedErasesEnded();
    // A stop while the restore runs: the apps' data is gone already. The page stays
    // cancelling, without a Stop and with the tabs held, until the worker has passed the
    // restore; then the return page tells what was erased.
    void awaitStoppedRestore();
    void stoppedRestoreEnded();
    // The device left mid-run: which picked apps were erased (their erase reported, or
    // they have none of their own) and which were not, by the phase the run was in; with
    // stopUnsettled (a stop awaited the running app erase) the others may be erased.
    void tellDeviceLeft(Phase left, bool stopUnsettled = false);
    // Whether the app erase of a picked app's row has reported done.
    bool appEraseDone(int row) const;
    // A job ended with the device-gone code: the run ends and the user is told (true).
    bool endIfDeviceLeft(int error);

    // "clean.ini" as read at the scan, with this device's sizes after the run.
    std::vector<AppSizeRecord> m_appSizeRecords;
    QMap<QString, bool> m_eraseApps;
    QMap<int, QString> m_eraseAppRows; // the run's picked apps by table row
    int m_totalPasses = 1;
    int m_remainingPasses = 1;
    bool m_bUpdatePending = false;
    QStringList m_appNames;
    bool m_bWhatsAppDone = true;
    bool m_bWeChatDone = true;
    bool m_bKikDone = true;
    bool m_bViberDone = true;

    Phase m_phase = Phase::Idle;
    // The run's last fill pass finished: the stopped page ticks the overwrite of free space.
    bool m_fillDone = false;
    RunGuard m_run{int(FeatureModel::EraseFragments)};
    bool m_erasesReported = false; // every app erase of the run has reported
    EraseStopWait m_stopWait;      // stopped, the app erase or restore the device ran has not ended
    bool m_restoreStopped = false; // what the stop awaits is the restore
    bool m_stopShown = false;      // the stopped app erases' return page was shown
    bool m_restorePosted = false;
    bool m_sizesApplied = false;
    QString m_restartDevice; // id of the device that restarts
    QTimer *m_waitTimer;
    EraseTabPage *m_startPage;
    ScanAnalyzeView *m_analysisPage;
    ZuFragmentAppView *m_appPage;
    EraseSafeConfirm *m_confirmPage;
    DeviceRestartView *m_restartPage;
    EraseDataView *m_erasePage;
    CompleteEraseView *m_fillPage;
    EraseAllDataFailureView *m_resultPage;
    ErasingReturnView *m_returnPage;
};
