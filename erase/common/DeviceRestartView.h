#pragma once

#include "EraseCategory.h"
#include "EraseFlow.h"
#include "EraseStopWait.h"
#include "PageTargets.h"
#include "RunGuard.h"

#include <QMap>
#include <QString>
#include <QWidget>

class CEraseDataWid;
class QLabel;
class QMovie;
class QSpacerItem;
class QTimer;
class ZuCustomNOButton;
class ZuProgressBarGif;

// One page class with two kinds, for "Erase Deleted Files", "Erase Private Data" and
// "Erase Private Fragments".
//
// Erasing, the erase progress (flows whose pages run their jobs): shows the run's
// categories in the erase list box under the flow's title, marks each one finished when
// the signal hub reports it erased, and when all are finished posts the restore of the
// last backup and asks for its next target (the restart page). One that fails ends the
// run on its failed target (the result page) after a box: a failed erase is never taken
// for an erased one. One cut off by the device leaving ends it with signalDeviceLeft.
//
// Restarting, the restore and restart progress: follows the restore; on 22 the device
// restarts: the main window's program state is raised, so it hands the device's arrival
// and removal here, and a 300000 ms time-out (time-scaled) reports a device that does not
// come back (once, when another device is there instead). A failed restore ends on the
// failed target after a box. In a model-driven flow the model hears the restore (it is
// posted before this page shows) and drives the page through OnDeviceRestarting and
// slotUpdateBackupProcess.
//
// A confirmed Stop asks for the stopped target (the return page); in a model-driven flow
// after the page has shown "Cancelling" for a while. Erasing shows "Cancelling", without a
// Stop and with the tabs held, until the erase the device ran at the stop has ended (its
// report counts), then asks for the stopped target.
//
// A run is active from SetEraseSelection (Erasing) or the show (Restarting) until it
// finishes, fails, is stopped or the page is hidden; notifications outside a run change
// nothing. Built by its model, lives as long as it. GUI thread only.
class DeviceRestartView : public QWidget
{
    Q_OBJECT

public:
    // The erase categories (eraseCategory()), in the order they are marked and tested.
    static constexpr int kCategoryCount = kEraseCategoryCount;
    static const char *categoryKey(int category);

    // The page's two kinds (above).
    enum Kind { Erasing, Restarting };

    DeviceRestartView(const EraseFlow &flow, Kind kind, QWidget *parent = nullptr);
    ~DeviceRestartView() override;

    Kind kind() const { return m_kind; }
    // next (Erasing): the restart page; failed: where a failed job ends; stopped: where a
    // confirmed Stop ends.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    bool isRunning() const { return m_running; }
    // Erasing: stopped, the erase the device ran at the stop has not ended yet.
    bool isAwaitingStop() const { return m_stopWait.isAwaiting(); }
    // Erasing: the run was stopped and the device left before the erase it ran at the stop
    // was known to end (or it was cut off): the kinds not reported erased may be erased.
    bool isStopUnsettled() const { return m_stopUnsettled; }
    bool isFinished(int category) const { return m_finished[category]; }
    bool isReconnectTimerRunning() const;
    bool timedOut() const { return m_timeouts > 0; }
    int timeoutCount() const { return m_timeouts; }
    QString infoText() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }
    CEraseDataWid *eraseList() const { return m_eraseList; }
    ZuCustomNOButton *stopButton() const { return m_stop; }

    // The flow's run, begun by SetEraseSelection in the Erasing kind: its end
    // closes the Stop box, a Stop answered after the run moved on changes nothing.
    // Without one the page has a run of its own.
    void setRun(RunGuard *run) { m_run = run; }
    // Erasing: the run's selection (key -> a task was posted); starts the run. The
    // forecast is the minutes the consent box named (none: the device's used space).
    void SetEraseSelection(const QMap<QString, bool> &selection, int estimatedMinutes = 0);
    // Erasing: the keys of the last run's selection that were reported erased / not.
    QStringList erasedKeys() const;
    QStringList notErasedKeys() const;
    // Restarting: the waiting look (1 %, "Analying data,please wait...", timer stopped).
    void SetAnalysingState();
    // Restarting, the restore reported 22: the program state is raised and the wait for the
    // same device begins.
    void onDeviceRestarting();
    // The device came back (the wait goes on until it is connected) / went away again.
    void OnDeviceReconnected();
    void OnDeviceStateChanged();
    // Whether the connected device is the one that restarted (never without its id).
    bool isAwaitedDevice() const;
    void CheckAllEraseFinished();
    // Ends the page's step of the run without a page change (the window starts over).
    void endRun();

signals:
    void SignalSwitchPage(int page);
    void signalUpdateRestoreProcess(int nParam);
    void signEraseFinished();
    // The user confirmed the stop; the page asks for its stopped target after it.
    void signalStopConfirmed();
    // Erasing: a kind the stopped run had already started was reported erased after all.
    void signalErasedAfterStop();
    // Both kinds (the page's own jobs): the run's job was cut off by the device leaving;
    // the page's run has ended without a box, the model tells the user.
    void signalDeviceLeft();

public slots:
    void slotEraseFinished();
    void slotResatrProcess(int type, int value);
    void slotUpdateBackupProcess(int nValue);
    void SlotTimeoutDone();
    void OnRestartStopBtn();
    void SlotRestoreReturn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void markFinished(int category);
    void eraseFailed(int failedKind, int error);
    void applyLook(bool restart);
    void showCancelling();
    // Erasing: the worker has passed the erase that ran at the stop.
    void stoppedEraseEnded();

    const EraseFlow m_flow;
    const Kind m_kind;
    PageTargets m_targets;
    bool m_running = false; // the page's step of the run is under way
    bool m_stopped = false; // Erasing: the run was stopped; late reports still count as erased
    bool m_restarting = false;
    EraseStopWait m_stopWait;     // Erasing: stopped, awaiting the end of the running erase
    bool m_stopUnsettled = false; // Erasing: stopped, that erase's end not known yet
    bool m_timeoutBoxOpen = false;
    bool m_otherDeviceTold = false; // said once per restart that another device is there
    int m_timeouts = 0;
    QString m_restartDevice; // id of the device that restarts
    bool m_finished[kCategoryCount];
    bool m_selected[kCategoryCount];
    RunGuard m_ownRun;
    RunGuard *m_run = &m_ownRun;
    QLabel *m_imageMini;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    ZuCustomNOButton *m_stop;
    QLabel *m_imageMax;
    CEraseDataWid *m_eraseList;
    QSpacerItem *m_topSpacer;
    QSpacerItem *m_leftSpacer;
    QMovie *m_deviceMovie;
    QMovie *m_eraseMovie;
    QTimer *m_restartTimer = nullptr;
    QTimer *m_returnTimer;
};
