/*
 * Draws the donut from the stored FanShapeInfo. setFanInfo replaces the data and schedules a
 * repaint. freeSpan turns free/total into a pie span in sixteenths of a degree.
 */
#include "FanShapedWidget.h"

#include <QPainter>

FanShapedWidget::FanShapedWidget(QWidget *parent)
    : QWidget(parent)
{ }

void FanShapedWidget::setFanInfo(const FanShapeInfo &info)
{
    m_info = info;
    update();
}

int FanShapedWidget::freeSpan() const
{
    constexpr quint64 fullCircle = 360 * 16;
    if (m_info.total == 0)
        return 0;
    // Beyond the total the product could wrap; the pie is whole there anyway.
    if (m_info.free >= m_info.total)
        return static_cast<int>(fullCircle);
    // For example, a free count of 25 out of 100 gives 25 * 5760 / 100 = 1440, which is 90
    // degrees.
    return static_cast<int>(m_info.free * fullCircle / m_info.total);
}

void FanShapedWidget::paintEvent(QPaintEvent *event)
{
    if (m_info.total != 0) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(m_info.usedBrush);
        // A full 5760 span paints the whole disc in the used colour, so its start angle has no
        // effect.
        painter.drawPie(rect(), 4320, 5760);
        painter.setBrush(m_info.freeBrush);
        // A start of -4320 (-270 degrees) lies at 12 o'clock, and a positive span runs
        // counter-clockwise from there.
        painter.drawPie(rect(), -4320, freeSpan());
        painter.setBrush(QBrush(QColor(255, 255, 255)));
        // The hole's centre and 40-pixel radius are fixed, so they match only a 100 x 100 widget.
        painter.drawEllipse(QPointF(50.0, 50.0), 40.0, 40.0);
    }
    QWidget::paintEvent(event);
}
