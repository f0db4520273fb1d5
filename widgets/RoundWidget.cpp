/*
 * Paints an antialiased, outline-free ellipse filling the widget in the stored brush.
 */
#include "RoundWidget.h"

#include <QPainter>

RoundWidget::RoundWidget(QWidget *parent)
    : QWidget(parent)
{ }

void RoundWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(m_brush);
    // 5760 sixteenths of a degree make the full circle.
    painter.drawPie(rect(), 0, 5760);
}
