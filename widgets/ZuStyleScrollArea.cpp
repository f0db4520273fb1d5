/*
 * Drops the scroll area's frame, styles its vertical bar and keeps a running sum of every content
 * move. It reports the sums before passing each move to QScrollArea.
 */
#include "ZuStyleScrollArea.h"

#include "ZuScrollBarStyle.h"

#include <QScrollBar>

ZuStyleScrollArea::ZuStyleScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::scrollAreaBar());
}

void ZuStyleScrollArea::scrollContentsBy(int dx, int dy)
{
    // Qt gives a negative dy when scrolling down, so after scrolling 120 pixels down, m_scrollY is
    // -120.
    m_scrollX += dx;
    m_scrollY += dy;
    emit signalScrollPoint(m_scrollX, m_scrollY);
    QScrollArea::scrollContentsBy(dx, dy);
}
