#pragma once

#include "EraseFlow.h"

#include <QWidget>

class EraseRun;
class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The free-space fill page of "Erase Deleted Files", "Erase Private Data" and "Erase
// Private Fragments". It shows the fill of its flow's run (EraseRun): the run's step turns
// each pass's progress into one percentage for the whole fill (fillPercentOfRun) and hands
// it over. Stop asks first (the box closes with the run's end; an answer after the run
// moved on changes nothing) and emits signalStopConfirmed; while the run awaits the
// stopped pass the page says it cancels, offers no Stop and a second click asks nothing.
// No device work. Built by its model, lives as long as it. GUI thread only.
class CompleteEraseView : public QWidget
{
    Q_OBJECT

public:
    // run: the flow's run the page shows, which outlives it.
    CompleteEraseView(const EraseFlow &flow, EraseRun *run, QWidget *parent = nullptr);
    ~CompleteEraseView() override;

    QString percentText() const;
    QString infoText() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }

    // The whole fill's percentage for a pass's value: two passes run 0-50 and 50-100, one
    // pass 0-100; a run without passes never divides by zero. Always 0 to 100.
    static int fillPercentOfRun(int totalPasses, int remainingPasses, int passPercent);

    // The whole fill's percentage (capped at 100).
    void SetFillPercent(int percent);
    void ResetPercentText();
    // The run as it stands: its fill under way (with Stop), or a stop awaited (cancelling,
    // no Stop).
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
