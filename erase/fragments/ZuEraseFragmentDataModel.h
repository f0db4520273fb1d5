#pragma once

#include "AppSizeRecord.h"
#include "EraseFragmentPages.h"
#include "EraseRun.h"
#include "ShellServices.h"
#include "ZuModel.h"

#include <QMap>
#include <QStringList>

#include <vector>

class CompleteEraseView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseDataView;
class EraseRestoreStep;
class EraseSafeConfirm;
class EraseTabPage;
class ErasingReturnView;
class QTimer;
class ScanAnalyzeView;
class ZuFragmentAppView;

// Page model of "Erase Private Fragments" (model 4 of the main window). Its ten pages (Page,
// EraseFragmentPages.h) are the states of one run; the shared erase pages ask for the targets
// (PageTargets) the model hands them, and its EraseFlow tells them the model drives them. A scan
// measures the fifteen apps' data sizes against the device's group of "clean.ini", backs the
// device up and shows the grid; an erase run fills the free space by the security level, erases
// the WhatsApp, Kik and Viber data of the picked apps, then measures the sizes again, has the
// device restored and restarted, and the cache is written back once the device is connected
// again.  A run is a chain: each device task is posted by the slot that hears the end of the one
// before it, and every one goes through the run (EraseRun): the scan's size load and backup, the
// fill passes the consent fixed, the app erases, then the restore and the wait for the restarted
// phone of the shared restore step (EraseRestoreStep), which also runs the fill passes. The run
// keeps each picked app as never started, running, done or failed, and every outcome (the
// stopped page, the device-left box) words its lists from it; the run's step decides which
// notifications count, so a stopped or failed run's late notifications, and its pending page
// switches, move nothing. Exactly one restore is posted per run, and only once every app erase
// has reported and the new sizes have been applied. A stop while the scan, the app erases, the
// restore or a fill pass run waits for the job the phone runs (the run's stop wait), then the
// return page tells what was erased (the start page after a scan). One instance, built by the
// main window; GUI thread only.
class ZuEraseFragmentDataModel : public ZuModel, public EraseFragmentPages
{
    Q_OBJECT

public:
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
    // The run's answer: the fill passes still due and, while they run, the app erases to
    // come; the app erases (also one a Stop awaits) and the restore.
    DeviceWork unfinishedDeviceWork() const override;

    // The step of the active run (EraseRun::phase; Load: the scan's size load; Erase: the
    // app erases and the new size load).
    EraseRun::Step phase() const { return m_run->phase(); }
    // The erase page's timed switch to the restart page is armed.
    bool isPageSwitchPending() const;
    std::vector<AppSizeRecord> &appSizeRecords() { return m_appSizeRecords; }
    ScanAnalyzeView *analysisPage() const { return m_analysisPage; }
    ZuFragmentAppView *appPage() const { return m_appPage; }
    EraseSafeConfirm *confirmPage() const { return m_confirmPage; }
    EraseDataView *erasePage() const { return m_erasePage; }
    DeviceRestartView *restartPage() const { return m_restartPage; }
    ErasingReturnView *returnPage() const { return m_returnPage; }
    const EraseRun &run() const { return *m_run; }

signals:
    void signalUpdateBackupData(int percent);

public slots:
    // What the start page's "Scan" asks for: the analysis page and the size load.
    void startScan();
    // The confirmation page's consent: passes from its security level; the fill page
    // first when passes are due, else the erase page.
    void startErase();

private slots:
    void slotAppSizeCallback();
    void slotLoadFailed(int kind, int error);
    void slotFragmentBackupCallback(int nNotifyType, int nParam);
    // The restore or a fill pass failed.
    void restoreStepFailed(EraseRun::Step step, int code);
    void slotEraseWhatappsData();
    void slotEraseViberData();
    void slotEraseKikData();
    void slotEraseFailed(int kind, int error);
    // A confirmed Stop on the erase, restart or fill page.
    void stopRun();
    void slotWaitTime();
    // A confirmed stop on the analysis page: the scan's late results change nothing.
    void stopScan();

private:
    void showScanResult();
    void applySizeUpdate();
    void StartErase();
    void CheckEraseFinish();
    void RequestAppSizeUpdate();
    void postRestoreWhenReady();
    // Ends the run without a page change: its late notifications and pending switches
    // move nothing.
    void endRun();
    void unlockTabs();
    void showBox(const QString &title, const QString &text);
    // The app erase of a row reported erased.
    void appErased(int row);
    // The run's one end: a stop, or the phone leaving.
    void runEnded(EraseRun::Outcome outcome);
    // The phone left mid-run: which picked apps were erased, may be and were not.
    void tellDeviceLeft();
    // A job ended with the device-gone code: the run ends and the user is told (true).
    bool endIfDeviceLeft(int error);

    // "clean.ini" as read at the scan, with this device's sizes after the run.
    std::vector<AppSizeRecord> m_appSizeRecords;
    QMap<QString, bool> m_eraseApps;
    QMap<int, QString> m_eraseAppRows; // the run's picked apps by table row
    bool m_bUpdatePending = false;
    QStringList m_appNames;

    EraseRun *m_run;
    QTimer *m_waitTimer;
    EraseTabPage *m_startPage;
    ScanAnalyzeView *m_analysisPage;
    ZuFragmentAppView *m_appPage;
    EraseSafeConfirm *m_confirmPage;
    DeviceRestartView *m_restartPage;
    EraseDataView *m_erasePage;
    CompleteEraseView *m_fillPage;
    EraseRestoreStep *m_restore;
    EraseAllDataFailureView *m_resultPage;
    ErasingReturnView *m_returnPage;
};

static_assert(ZuEraseFragmentDataModel::StartPage == ZuModel::kFirstPage, "the tab opens on its start page");
