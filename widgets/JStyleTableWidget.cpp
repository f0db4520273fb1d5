/*
 * A QTableWidget with a thin vertical scroll bar style.
 */
#include "JStyleTableWidget.h"

#include "ZuScrollBarStyle.h"

#include <QMouseEvent>
#include <QScrollBar>

JStyleTableWidget::JStyleTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::thinBar());
}

// No press reaches QTableWidget, so presses never select cells; only right presses emit a signal.
void JStyleTableWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit SglRightBtnClicked();
}
