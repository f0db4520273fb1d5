#pragma once

#include "EraseFlow.h"
#include "RunGuard.h"

#include <QWidget>

class QLabel;
class QMovie;
class QTimer;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The analysis page of the scanning erase features: shown while the model backs the device
// up and analyses it; the model hands it the backup's progress. Stop asks first (the box
// closes with the run's end, and an answer after it changes nothing), emits
// signalStopConfirmed (the model stops the backup), shows "Cancelling" and asks for the
// first page a while later, giving the tabs back. No device work. Built by its model,
// lives as long as it. GUI thread only.
class ScanAnalyzeView : public QWidget
{
    Q_OBJECT

public:
    explicit ScanAnalyzeView(const EraseFlow &flow, QWidget *parent = nullptr);
    ~ScanAnalyzeView() override;

    void StartAnimation();
    // The backup the page shows is under way.
    bool isRunning() const { return m_run->isActive(); }
    // The model's run of the backup, whose end closes the Stop box. Without one the page
    // has a run of its own.
    void setRun(RunGuard *run) { m_run = run; }
    ZuProgressBarGif *progressPanel() const { return m_progress; }
    QString infoText() const;

signals:
    void SignalSwitchPage(int page);
    // The user confirmed the stop; the page asks for the first page a while later.
    void signalStopConfirmed();

public slots:
    void slotUpdateBackupProcess(int percent);
    void OnClickedAnalyzeStopBtn();
    void SlotReturnHome();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    const EraseFlow m_flow;
    RunGuard m_ownRun;
    RunGuard *m_run = &m_ownRun;
    QLabel *m_imageMini;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    ZuCustomNOButton *m_stop;
    QLabel *m_imageMax;
    QMovie *m_analysingMovie;
    QMovie *m_deviceMovie;
    QTimer *m_returnTimer;
};
