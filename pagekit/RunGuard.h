#pragma once

#include <QDialog>
#include <QPointer>
#include <QtGlobal>

#include <vector>

class QWidget;

// "Is this still my run?" for one flow, asked by a late notification or by a modal box
// when it returns.
//
// Each begin and each end of a run takes a new ticket, and begin also notes the stop
// generation (StopToken) in force. A notification counts while the run is active, is of
// the same ticket and no StopAll came since the run began. A box keeps the ticket it was
// opened under; its answer counts only while no run began or ended since, the flow's tab
// is shown and the widget that asked is still on screen. A box handed to closeOnEnd is
// closed unanswered by the next begin or end, so no question about a finished run stays
// up. A minimised window leaves widgets visible: only the program's own page changes take
// the asker off screen.
//
// One per flow (or per kind of run), owned by the flow's model or window and read by its
// pages. GUI thread only; the stop generation may be raised from any thread.
class RunGuard
{
public:
    // No tab to check: a guard of a flow that is not a tab of its own.
    static constexpr int kAnyTab = -1;

    // feature: the FeatureModel index of the flow's tab, or kAnyTab.
    explicit RunGuard(int feature = kAnyTab);

    // A new run: a new ticket, active, the stop generation of now. A run still active
    // is superseded (its notifications and boxes no longer count).
    void begin();
    // The run is over; no-op without a run.
    void end();
    bool isActive() const { return m_active; }
    quint64 ticket() const { return m_ticket; }
    int feature() const { return m_feature; }

    // The stop generation noted at begin, and whether a StopAll came since.
    quint64 stopGeneration() const { return m_stopGeneration; }
    bool stopPassed() const;

    // A notification of the active run: no StopAll since it began.
    bool isCurrent() const;
    // A notification of the run that had ticket: it is still the active one and no
    // StopAll came since it began.
    bool isCurrent(quint64 ticket) const;
    // Whether a job that carries the stop generation it was posted in (a queued task's
    // notification) was posted during this run, or the last one once it ended: no StopAll
    // came between the run's begin and the post.
    bool postedInRun(quint64 postGeneration) const;

    // Whether the flow's tab is shown (always true for kAnyTab).
    bool tabShown() const;
    // The same rule for any FeatureModel index or kAnyTab; EraseFlow asks it too.
    static bool isShown(int feature);

    // The answer to a box opened under ticket still counts: no run began or ended since,
    // the tab is shown, and asker (when given) is still visible. A box that may open
    // outside a run checks isActive() as well.
    bool answerCounts(quint64 ticket, const QWidget *asker = nullptr) const;
    // The same for a page that may be used without a run (run null): then only the tab
    // (unless kAnyTab) and the asker are checked. The asker must be given and visible.
    static bool answerCounts(const RunGuard *run, quint64 ticket, const QWidget *asker, int feature);

    // A job of the run failed with this code because the device left while it ran: the
    // run ends as the device's removal ends it, not as a failure.
    static bool deviceLeft(int error);
    // The device left during the run (its removal, or a job it cut off, whichever the
    // flow hears first): ends the run and answers true only while it was active, so the
    // user is told once.
    bool endAsDeviceLeft();

    // A box that asks about the run (a Stop question): once the run ends or another
    // begins its answer no longer counts, so the box is closed unanswered then. The box
    // may close or go first.
    void closeOnEnd(QDialog *box);

private:
    void closeBoxes();

    const int m_feature;
    quint64 m_ticket = 0;
    quint64 m_stopGeneration = 0;
    bool m_active = false;
    std::vector<QPointer<QDialog>> m_boxes;
};
