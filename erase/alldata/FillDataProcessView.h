#pragma once

#include <QWidget>

class EraseRun;
class QLabel;
class ZuCustomNOButton;
class ZuFillDataProgressBar;

// The fill page of the erase-all flow: the free space is overwritten once or twice. The model
// feeds the overall percentage; the page shows its run (EraseRun) and forwards a confirmed
// Stop (signalStopConfirmed); while the run awaits the stopped pass it says it cancels,
// shows no percentage and offers no Stop. It posts and stops no device work. Owned by the
// model's page stack. GUI thread only.
class FillDataProcessView : public QWidget
{
    Q_OBJECT

public:
    explicit FillDataProcessView(QWidget *parent = nullptr);

    // Shows 0 to 100 (values outside are clamped).
    void SetFillPercent(int percent);
    // The flow's run: its end closes the Stop box; a Stop answered after the run moved on
    // changes nothing.
    void setRun(EraseRun *run) { m_run = run; }
    // The Stop and the percentage are shown unless the run's stop is awaited; then the
    // title says it cancels.
    void showRun();

signals:
    // The user confirmed a stop of the run shown.
    void signalStopConfirmed();

public slots:
    void slotStop();

private:
    QLabel *m_title;
    QLabel *m_percent;
    ZuFillDataProgressBar *m_bar;
    ZuCustomNOButton *m_stop;
    EraseRun *m_run = nullptr;
};
