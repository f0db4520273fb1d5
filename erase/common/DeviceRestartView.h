#pragma once

#include "EraseFlow.h"
#include "EraseRun.h"

#include <QMap>
#include <QString>
#include <QWidget>

class CEraseDataWid;
class QLabel;
class QMovie;
class QSpacerItem;
class ZuCustomNOButton;
class ZuProgressBarGif;

// One page class with two kinds, for "Erase Deleted Files", "Erase Private Data" and
// "Erase Private Fragments". It shows its flow's run (EraseRun) and forwards the Stop; the
// flow's model posts and hears the jobs and drives the page.
//
// Erasing, the erase progress: the run's picks in the erase list box under the flow's
// title, with the forecast the consent box named.
// Restarting, the restore and restart progress: the restore's percentage, then, once the
// phone restarts, the restart look without a Stop while the run's restart wait
// (EraseRestartWait) awaits the phone by its id.
//
// A Stop asks first (the box closes with the run's end, and an answer after the run moved
// on changes nothing) and emits signalStopConfirmed; the model stops the run and has the
// page show "Cancelling", without a Stop, until the job the phone ran has ended. A second
// Stop meanwhile asks nothing. Built by its model, lives as long as it. GUI thread only.
class DeviceRestartView : public QWidget
{
    Q_OBJECT

public:
    // The page's two kinds (above).
    enum Kind { Erasing, Restarting };

    // run: the flow's run the page shows, which outlives it.
    DeviceRestartView(const EraseFlow &flow, Kind kind, EraseRun *run, QWidget *parent = nullptr);
    ~DeviceRestartView() override;

    Kind kind() const { return m_kind; }
    // The run is in a step the page shows: the erases; the restore page also the restore
    // and the restart.
    bool isRunning() const;
    // Stopped, the job the phone ran at the stop has not ended yet.
    bool isAwaitingStop() const { return m_run->isStopping(); }
    bool isReconnectTimerRunning() const { return m_run->restartWait().isTimerRunning(); }
    bool timedOut() const { return timeoutCount() > 0; }
    int timeoutCount() const { return m_run->restartWait().timeoutCount(); }
    QString infoText() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }
    CEraseDataWid *eraseList() const { return m_eraseList; }
    ZuCustomNOButton *stopButton() const { return m_stop; }

    EraseRun *run() const { return m_run; }
    // Erasing: shows the run's picks (key -> a task was posted) and the forecast of the
    // consent box (none: the device's used space); the step runs.
    void SetEraseSelection(const QMap<QString, bool> &selection, int estimatedMinutes = 0);
    // Restarting: the waiting look (1 %, "Analying data,please wait...").
    void SetAnalysingState();
    // Restarting, the restore reported 22: the restart look, no Stop.
    void onDeviceRestarting();
    // A stop awaits the job the phone runs: "Cancelling", no Stop.
    void showCancelling();
    // Whether the connected device is the one the run's restart wait awaits.
    bool isAwaitedDevice() const { return m_run->restartWait().isAwaitedDevice(); }
    // The look the page starts with (the window starts over).
    void endRun();

signals:
    // The user confirmed the stop; the model stops the run.
    void signalStopConfirmed();

public slots:
    void slotUpdateBackupProcess(int nValue);
    void OnRestartStopBtn();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void applyLook(bool restart);

    const EraseFlow m_flow;
    const Kind m_kind;
    EraseRun *const m_run;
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
};
