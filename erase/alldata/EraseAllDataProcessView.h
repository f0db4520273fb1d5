#pragma once

#include <QWidget>

class EraseRun;
class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// Progress page of the erase-all flow, in one of two modes chosen right after
// construction. Scanning mode: the backup's percent, then "Erasing, please wait..." while
// the erase steps and the restore run, with a Stop button. Restarting mode: the ten-minute
// forecast while the device restarts, its Stop shown once the wait for the device has timed
// out. The page shows its run (EraseRun) and forwards a confirmed Stop
// (signalStopConfirmed); while the run awaits the job its stop could not take back, it
// shows the cancelling look without a Stop. It posts and stops no device work. Owned by
// the model's page stack. GUI thread only.
class EraseAllDataProcessView : public QWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataProcessView(QWidget *parent = nullptr);

    void SetScanningMode();
    void SetRestartingMode();
    void SetInfoText(const QString &text);
    // True: the program hiding the page clears the main window's restart flag (a minimise
    // does not).
    void SetClearProgramStateOnHide(bool clear);
    // The flow's run: its end closes the Stop box, a Stop answered after the run moved on
    // changes nothing, and the page shows its stop and its restart wait.
    void setRun(EraseRun *run);
    // Shows the run as it is now: the cancelling look while its stop is awaited, else the
    // running look with the Stop the mode offers.
    void showRun();
    // The look of an awaited stop: "Cancelling, please wait a moment ..." and no Stop.
    void showCancelling();

    bool isScanningMode() const { return m_scanningMode; }
    // The cancelling look is up.
    bool isCancelling() const { return m_cancelling; }

signals:
    // The user confirmed a stop of the run shown.
    void signalStopConfirmed();

public slots:
    void slotScanDataProcess(int percent);
    void slotEraseDataProcess(int percent);
    void slotStop();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void styleStopButton();
    bool runStopping() const;

    QLabel *m_deviceImage;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    QLabel *m_image;
    ZuCustomNOButton *m_stop;
    QMovie *m_processMovie = nullptr;
    QMovie *m_deviceMovie = nullptr;
    bool m_scanningMode = true;
    bool m_clearOnHide = false;
    bool m_cancelling = false;
    EraseRun *m_run = nullptr;
};
