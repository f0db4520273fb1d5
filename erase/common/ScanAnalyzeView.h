#pragma once

#include "EraseFlow.h"
#include "PageTargets.h"
#include "RunGuard.h"

#include <QWidget>

class QLabel;
class QMovie;
class QTimer;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The analysis page of the scanning erase features: shown while the device is backed up
// and analysed. Where the flow's pages run its jobs it follows the backup the start page
// posted: on success it opens the scan of the flow's results window, posts that window's
// record loads and asks for its next target (the results); on failure it asks for the
// first page and explains the code. Otherwise the model feeds its progress and takes its
// stop.
//
// Where the pages run the jobs the backup is the page's own run: from its show until the
// backup ends, a confirmed stop, or its hide; a late notification changes nothing, and
// the run's end closes an open Stop box. Otherwise the box goes with the model's run.
// Built by its model, lives as long as it. GUI thread only.
class ScanAnalyzeView : public QWidget
{
    Q_OBJECT

public:
    explicit ScanAnalyzeView(const EraseFlow &flow, QWidget *parent = nullptr);
    ~ScanAnalyzeView() override;

    void StartAnimation();
    // The page's own backup is under way.
    bool isRunning() const { return m_backup.isActive(); }
    // A model-driven flow's run, whose end closes the Stop box.
    void setRun(RunGuard *run) { m_run = run; }
    // next: the page a finished backup hands over to.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    ZuProgressBarGif *progressPanel() const { return m_progress; }
    QString infoText() const;

signals:
    void SignalSwitchPage(int page);
    void signalUpdateBackupProcess(int percent);
    // The user confirmed the stop; the page asks for the first page a while later.
    void signalStopConfirmed();

public slots:
    void ShowDevTaskInitEnd(int type, int nParam);
    void slotUpdateBackupProcess(int percent);
    void OnClickedAnalyzeStopBtn();
    void SlotReturnHome();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void postLoads();

    const EraseFlow m_flow;
    PageTargets m_targets;
    RunGuard m_backup;
    RunGuard *m_run = &m_backup;
    QLabel *m_imageMini;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    ZuCustomNOButton *m_stop;
    QLabel *m_imageMax;
    QMovie *m_analysingMovie;
    QMovie *m_deviceMovie;
    QTimer *m_returnTimer;
};
