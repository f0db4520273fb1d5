#pragma once

#include <QWidget>

class RunGuard;
class QLabel;
class ZuCustomNOButton;
class ZuFillDataProgressBar;

// The fill page of the erase-all flow: the free space is overwritten once or twice. The model
// feeds the overall percentage; a confirmed stop is reported with SignalFillStop and the fill-stopped page.
// No flow logic. Owned by the model's page stack. GUI thread only.
class FillDataProcessView : public QWidget
{
    Q_OBJECT

public:
    explicit FillDataProcessView(QWidget *parent = nullptr);

    // Shows 0 to 100 (values outside are clamped).
    void SetFillPercent(int percent);
    // The flow's run: its end closes the Stop box; a Stop answered after the run moved on
    // changes nothing.
    void setRun(RunGuard *run) { m_run = run; }

signals:
    void SignalFillStop(int page);

public slots:
    void slotStop();

private:
    QLabel *m_percent;
    ZuFillDataProgressBar *m_bar;
    ZuCustomNOButton *m_stop;
    RunGuard *m_run = nullptr;
};
