#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QTimer;
class ZuCustomNOButton;
class ZuProgressBarGif;

// Page 1 of the scanning erase features (mode = feature index 2, 3 or 4): shown while
// the device is backed up and analysed. In modes 2 and 3 it follows the backup the start
// page posted: on success it opens the scan of the results window, posts the feature's
// record loads and asks for page 2; on failure it asks for page 0 and explains the code.
// In mode 4 the fragment model feeds its progress and takes its stop.
//
// A backup counts only while the page runs one: from its show until the backup ends,
// a confirmed stop, or its hide; a late notification changes nothing. Built by its
// model, lives as long as it. GUI thread only.
class ScanAnalyzeView : public QWidget
{
    Q_OBJECT

public:
    ScanAnalyzeView(int mode, QWidget *parent = nullptr);
    ~ScanAnalyzeView() override;

    void StartAnimation();
    bool isRunning() const { return m_running; }
    ZuProgressBarGif *progressPanel() const { return m_progress; }
    QString infoText() const;

signals:
    void SignalSwitchPage(int page);
    void signalUpdateBackupProcess(int percent);
    // The user confirmed the stop; the page asks for page 0 a while later.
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

    const int m_mode;
    bool m_running = false;
    QLabel *m_imageMini;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    ZuCustomNOButton *m_stop;
    QLabel *m_imageMax;
    QMovie *m_analysingMovie;
    QMovie *m_deviceMovie;
    QTimer *m_returnTimer;
};
