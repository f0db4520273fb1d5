#pragma once

#include "EraseFlow.h"

#include <QWidget>

class EraseRun;
class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The analysis page of the scanning erase features: shown while the flow's run (EraseRun)
// backs the device up and analyses it; the model hands it the backup's progress. Stop asks
// first (the box closes with the run's end, and an answer after it changes nothing) and
// emits signalStopConfirmed; the model stops the backup through the run, and the page
// shows "Cancelling", without a Stop, until the stopped backup has ended and the model
// shows its start page. No device work. Built by its model, lives as long as it. GUI
// thread only.
class ScanAnalyzeView : public QWidget
{
    Q_OBJECT

public:
    // run: the flow's run the page shows, which outlives it.
    ScanAnalyzeView(const EraseFlow &flow, EraseRun *run, QWidget *parent = nullptr);
    ~ScanAnalyzeView() override;

    void StartAnimation();
    // The analysis the page shows is under way.
    bool isRunning() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }
    QString infoText() const;

signals:
    // The user confirmed the stop; the model stops the analysis.
    void signalStopConfirmed();

public slots:
    void slotUpdateBackupProcess(int percent);
    void OnClickedAnalyzeStopBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    const EraseFlow m_flow;
    EraseRun *const m_run;
    QLabel *m_imageMini;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    ZuCustomNOButton *m_stop;
    QLabel *m_imageMax;
    QMovie *m_analysingMovie;
    QMovie *m_deviceMovie;
};
