#include "ZuWindowShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

ZuWindowShadow::ZuWindowShadow(QObject *parent)
    : QObject(parent)
{ }

void paintWindowShadow(QWidget *widget)
{
    if (!widget)
        return;
    const int margin = 5;
    const int w = widget->width();
    const int h = widget->height();

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRect(margin, margin, w - 2 * margin, h - 2 * margin);

    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(body, QBrush(Qt::white));

    QColor color(62, 137, 255);
    for (int i = 0; i < margin; ++i) {
        const int inset = margin - i;
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addRoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 5, 5);
        color.setAlpha(int((std::sqrt(5.0) - std::sqrt(double(i))) * 50));
        painter.setPen(QPen(color, 1));
        painter.drawPath(outline);
    }
}
