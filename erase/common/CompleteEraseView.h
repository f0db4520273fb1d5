#pragma once

#include "EraseFlow.h"

#include <QWidget>

class EraseRun;
class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The free-space fill page of "Erase Deleted Files", "Erase Private Data" and "Erase
// Private Fragments". It shows the fill of its flow's run (EraseRun); the flow's model
// alone writes it: the whole fill's percentage (EraseRun::fillPercent) and the run as it
// stands (showRun). Stop asks first (the box closes with the run's end; an answer after the
// run moved on changes nothing) and emits signalStopConfirmed; while the run awaits the
// stopped pass the page says it cancels, shows no percentage, offers no Stop and a second
// click asks nothing. No device work. Built by its model, lives as long as it. GUI thread
// only.
class CompleteEraseView : public QWidget
{
    Q_OBJECT

public:
    // run: the flow's run the page shows, which outlives it.
    CompleteEraseView(const EraseFlow &flow, EraseRun *run, QWidget *parent = nullptr);
    ~CompleteEraseView() override;

    QString percentText() const;
    // The two halves of the percentage, each on its own: the circle's "N %" and the
    // progress panel's bar.
    bool figureShown() const;
    bool barShown() const;
    QString infoText() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }

    // The whole fill's percentage (capped at 100).
    void SetFillPercent(int percent);
    void ResetPercentText();
    // The run as it stands: its fill under way (with Stop and its percentage), or a stop
    // awaited (cancelling, no Stop, no percentage: the stopped pass's figures mean nothing).
    void showRun();

signals:
    // The user confirmed the stop; the model stops the fill.
    void signalStopConfirmed();

public slots:
    void OnFillDataStopBtn();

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
    QLabel *m_image;
    QLabel *m_percent;
    QMovie *m_deviceMovie;
    QMovie *m_fillMovie;
};
