#pragma once

#include "EraseFlow.h"
#include "PageTargets.h"
#include "RunGuard.h"

#include <QWidget>

class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The free-space fill page of "Erase Deleted Files", "Erase Private Data" and "Erase
// Private Fragments". Where the flow's pages run its jobs it follows the fill itself: its
// model posts the first pass and shows it; it turns
// each pass's progress into one percentage for the whole fill, posts the second pass when
// the flow has two due and ends on its finished target or, after a box with the library's
// code, on its failed target (the result page). Otherwise the model drives it through
// SetFillPercent. Stop asks first, stops the fill and asks for its stopped target (the
// return page).
//
// A fill counts only while the page runs one: from its show (where the pages run the
// jobs) until it finishes, fails, is stopped or the page is hidden. Built by its model,
// lives as long as it. GUI thread only.
class CompleteEraseView : public QWidget
{
    Q_OBJECT

public:
    explicit CompleteEraseView(const EraseFlow &flow, QWidget *parent = nullptr);
    ~CompleteEraseView() override;

    // finished: after the last pass; failed: after a failed pass; stopped: after a
    // confirmed Stop.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    bool isRunning() const { return m_running; }
    // The flow's run: its end closes the Stop box, a Stop answered after the run moved on
    // changes nothing; a failed fill ends it. Without one the page has a run of its own.
    void setRun(RunGuard *run) { m_run = run; }
    bool secondPass() const { return m_secondPass; }
    QString percentText() const;
    ZuProgressBarGif *progressPanel() const { return m_progress; }

    // The whole fill's percentage for a pass's value: two passes share the 100.
    static int fillPercent(int passesDue, bool secondPass, int value);
    // The same for a flow whose model counts the passes: two passes run 0-50 and 50-100,
    // one pass 0-100; a run without passes never divides by zero. Always 0 to 100.
    static int fillPercentOfRun(int totalPasses, int remainingPasses, int passPercent);

    void SetFillPercent(int percent);
    void ResetPercentText();
    void endRun();

signals:
    void SignalSwitchPage(int page);
    void signalUpdateFillProcess(int percent);
    // The page's own fill was cut off by the device leaving; the page's run has ended
    // without a box, the model tells the user.
    void signalDeviceLeft();

public slots:
    void SlotEraseConducting(int type, int value);
    void slotUpdateFillProcess(int percent);
    void OnFillDataStopBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int passesDue() const;

    const EraseFlow m_flow;
    PageTargets m_targets;
    bool m_secondPass = false;
    bool m_running = false; // the page's own fill: a pass of the run is under way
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
