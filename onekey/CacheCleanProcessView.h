#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QTimer;
class RunGuard;
class ZuCustomNOButton;

// The TempCleaning page of the one-key model: shown while the device cleans its temporary
// files. The clean reports no progress, so the page loops two animations and counts down an
// estimate in whole minutes derived from the device's free space. Stop, once confirmed
// while the clean's run is still the one that asked (its run guard, the model's), asks the
// model for the stopped page. Owns its children, movies and minute timer; GUI thread only.
class CacheCleanProcessView : public QWidget
{
    Q_OBJECT

public:
    explicit CacheCleanProcessView(QWidget *parent);
    ~CacheCleanProcessView() override;

    // Called right before the clean is posted: a fresh estimate (free GiB + 5 minutes)
    // and the minute timer (re)started.
    void StartTimeEstimate();
    // The clean ended: the countdown stops, the text stays.
    void StopTimeEstimate();

    qint64 remainingMinutes() const { return m_minutes; }
    bool isCounting() const;
    // The clean's run; without one, Stop's answer counts while the page is visible.
    void setRunGuard(RunGuard *run) { m_run = run; }

signals:
    void onShowNextView(int page);
    void onClickedCancel(int page);

public slots:
    void SlotTimerOut();
    void ClickedCancel();

private:
    void setupForm();
    void computeEstimate();
    void showEstimate();

    QLabel *m_lbIcon = nullptr;
    QLabel *m_labelInfo = nullptr;
    QLabel *m_lbProcess = nullptr;
    QLabel *m_lbTime = nullptr;
    QLabel *m_lbClear = nullptr;
    ZuCustomNOButton *m_btnStop = nullptr;
    QMovie *m_clearMovie = nullptr;
    QMovie *m_barMovie = nullptr;
    QTimer *m_timer = nullptr;
    qint64 m_minutes = 0;
    RunGuard *m_run = nullptr;
};
