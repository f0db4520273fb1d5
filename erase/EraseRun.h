#pragma once

#include "ShellServices.h"

#include <QtGlobal>

class QWidget;

// "Is this still my run?" for one erase flow. Each start and each end of a run takes a new
// number; a page that opens a modal box keeps the number it had, and once the box returns
// acts on the answer only when no run started or ended meanwhile, the flow's tab is shown
// and the widget that asked (the Stop button) is still on screen: a run that finished,
// failed, moved on to a step without a Stop, or was reset while the box was open ignores
// the answer. Pages with a run flag of their own test it as well.
// One per flow, owned by its model and read by its pages. GUI thread only.
class EraseRun
{
public:
    explicit EraseRun(int feature);

    void begin();
    void end();
    bool isActive() const { return m_active; }
    quint64 ticket() const { return m_generation; }
    int feature() const { return m_feature; }

    // The answer to a box opened under ticket by asker still counts. Without a run (a
    // page used on its own) only the tab and the asker are checked.
    static bool answerCounts(const EraseRun *run, quint64 ticket, const QWidget *asker, int feature);

    // A job of the run failed with this code because the device left while it ran: the
    // run ends as the device's removal ends it, not as a failure.
    static bool deviceLeft(int error);
    // The device left during the run (its removal, or a job it cut off, whichever the
    // window hears first): ends the run and answers true only while it was active, so the
    // user is told once.
    bool endAsDeviceLeft();

private:
    const int m_feature;
    quint64 m_generation = 0;
    bool m_active = false;
};
