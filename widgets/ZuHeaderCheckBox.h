#pragma once

#include "ZuStyleCheckBoxDH.h"

#include <QPointer>

class QHeaderView;
class ZuCheckStateDelegate;

// The select-all box over the header section of a painted check column. It
// shows the rows the view shows: all of them 2 gives 2, none 2 (and none 1)
// gives 0, anything between gives 1; with no such row it shows 0 and is
// disabled. A click applies the program's click rule to the box and sets every
// shown row to the result in one pass (ZuCheckStateDelegate::setAllCheckStates
// with visibleOnly, so rows hidden by a filter keep their state); the page
// hears it once, through the delegate's checkStatesChanged.
//
// It follows the model's changes on its own, one recount per turn of the event
// loop however many rows changed. Hiding or showing rows sends no model signal:
// call refresh() after filtering. Give the view its model before making the
// box: it listens to that model. A child of the header's viewport (the header
// owns it). GUI thread only.
class ZuHeaderCheckBox : public ZuStyleCheckBoxDH
{
    Q_OBJECT
public:
    explicit ZuHeaderCheckBox(ZuCheckStateDelegate *rows);

    // Recounts the rows now and shows the result.
    void refresh();
    // The state the rows give, counted now if a change is pending.
    int rowsState();

private slots:
    void place();
    void scheduleRefresh();
    void applyClick(bool checked);

private:
    QPointer<ZuCheckStateDelegate> m_rows;
    QPointer<QHeaderView> m_header;
    bool m_pending = false;
};
