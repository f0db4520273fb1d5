#pragma once

#include "EraseFlow.h"
#include "RunGuard.h"

#include <QWidget>

class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The free-space fill page of "Erase Deleted Files", "Erase Private Data" and "Erase
// Private Fragments". It shows the fill its model runs: the model turns each pass's
// progress into one percentage for the whole fill (fillPercent, fillPercentOfRun) and
// hands it over. Stop asks first (the box closes with the run's end; an answer after the
// run moved on changes nothing) and emits signalStopConfirmed; the model stops the fill.
// No device work. Built by its model, lives as long as it. GUI thread only.
class CompleteEraseView : public QWidget
{
    Q_OBJECT

public:
    explicit CompleteEraseView(const EraseFlow &flow, QWidget *parent = nullptr);
    ~CompleteEraseView() override;

    // The flow's run: its end closes the Stop box, a Stop answered after the run moved on
    // changes nothing. Without one the page has a run of its own.
    void setRun(RunGuard *run) { m_run = run; }
    QString percentText() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }

    // The whole fill's percentage for a pass's value: two passes share the 100.
    static int fillPercent(int passesDue, bool secondPass, int value);
    // The same for a flow whose model counts the passes: two passes run 0-50 and 50-100,
    // one pass 0-100; a run without passes never divides by zero. Always 0 to 100.
    static int fillPercentOfRun(int totalPasses, int remainingPasses, int passPercent);

    // The whole fill's percentage, as a pass runs (below 100) / as the model counts it.
    void slotUpdateFillProcess(int percent);
    void SetFillPercent(int percent);
    void ResetPercentText();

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
    RunGuard m_ownRun;
    RunGuard *m_run = &m_ownRun;
    QLabel *m_imageMini;
    QLabel *m_info;
    ZuProgressBarGif *m_progress;
    ZuCustomNOButton *m_stop;
    QLabel *m_image;
    QLabel *m_percent;
    QMovie *m_deviceMovie;
    QMovie *m_fillMovie;
};
