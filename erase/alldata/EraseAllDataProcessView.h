#pragma once

#include <QWidget>

class RunGuard;
class QLabel;
class QMovie;
class QTimer;
class ZuCustomNOButton;
class ZuProgressBarGif;

// Progress page of the erase-all flow, in one of two modes chosen right after
// construction. Scanning mode: the backup's percent, then "Erasing, please wait..." while
// the erase steps and the restore run, with a Stop button; a confirmed stop shows the
// cancelling look, without a Stop, and after 5000 ms (time-scaled) reports
// SignalBackupStop with the stopped page; the look stays until cancelStopWait (a step
// the device still runs keeps the page up until it ends). Restarting mode: the ten-minute forecast while the device restarts; its Stop button
// is hidden until the model offers a way out (ShowStopButton). The page holds no flow
// logic. Owned by the model's page stack. GUI thread only.
class EraseAllDataProcessView : public QWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataProcessView(QWidget *parent = nullptr);

    void SetScanningMode();
    void SetRestartingMode();
    void SetInfoText(const QString &text);
    void ShowStopButton();
    // True: the program hiding the page clears the main window's restart flag (a minimise
    // does not).
    void SetClearProgramStateOnHide(bool clear);
    // The flow's run: its end closes the Stop box; a Stop answered after the run moved on
    // changes nothing.
    void setRun(RunGuard *run) { m_run = run; }

    bool isScanningMode() const { return m_scanningMode; }
    // True during the cancelling wait, until the stop is reported.
    bool isStopPending() const;
    // The cancelling look is up: a stop was confirmed and no new run began since.
    bool isStopping() const { return m_stopping; }
    // Drops a pending stop report (the run was reset meanwhile) and restores the
    // running look.
    void cancelStopWait();

signals:
    // The user confirmed a stop: emitted at once, so the model can end the run.
    void signalStopConfirmed();
    // The cancelling wait is over (scanning mode): the stopped page.
    void SignalBackupStop(int page);
    // The user confirmed a stop in the restarting mode: the restart-stopped page.
    void signalRestartStop(int page);

public slots:
    void slotScanDataProcess(int percent);
    void slotEraseDataProcess(int percent);
    void slotStop();
    void BackupStopTime();
    void SlotEraseReturnHome();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void styleStopButton();
    void restoreRunningLook();

    QLabel *m_deviceImage;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    QLabel *m_image;
    ZuCustomNOButton *m_stop;
    QMovie *m_processMovie = nullptr;
    QMovie *m_deviceMovie = nullptr;
    QTimer *m_stopWait;
    bool m_scanningMode = true;
    bool m_clearOnHide = false;
    bool m_stopping = false;
    RunGuard *m_run = nullptr;
};
