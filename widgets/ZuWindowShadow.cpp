#include "ZuWindowShadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace {

const int kMargin = 5;
// Past this distance from a corner the outlines run straight: the corners come from a
// small rendering of the same shadow and each edge repeats that rendering's middle.
const int kCorner = 20;
const int kPatchSide = 2 * kCorner + 1;

void paintShadowPaths(QPainter &painter, int w, int h)
{
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(body, QBrush(Qt::white));

    QColor color(62, 137, 255);
    for (int i = 0; i < kMargin; ++i) {
        const int inset = kMargin - i;
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addRoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 5, 5);
        color.setAlpha(int((std::sqrt(5.0) - std::sqrt(double(i))) * 50));
        painter.setPen(QPen(color, 1));
        painter.drawPath(outline);
    }
}

// The antialiased outlines of a whole window cost a few million instructions per paint
// (most of the main window's first paint); this small rendering is made once.
const QImage &shadowPatch()
{
    static const QImage patch = [] {
        QImage image(kPatchSide, kPatchSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintShadowPaths(painter, kPatchSide, kPatchSide);
        return image;
    }();
    return patch;
}

} // namespace

ZuWindowShadow::ZuWindowShadow(QObject *parent)
    : QObject(parent)
{ }

void paintWindowShadow(QWidget *widget)
{
    if (!widget)
        return;
    const int w = widget->width();
    const int h = widget->height();
    QPainter painter(widget);
    if (w < kPatchSide || h < kPatchSide || widget->devicePixelRatioF() != 1.0) {
        paintShadowPaths(painter, w, h);
        return;
    }
    const QImage &patch = shadowPatch();
    const int c = kCorner;
    const int far = kCorner + 1; // where the patch's far corners start
    const int runW = w - 2 * c;
    const int runH = h - 2 * c;
    painter.drawImage(QPoint(0, 0), patch, QRect(0, 0, c, c));
    painter.drawImage(QPoint(w - c, 0), patch, QRect(far, 0, c, c));
    painter.drawImage(QPoint(0, h - c), patch, QRect(0, far, c, c));
    painter.drawImage(QPoint(w - c, h - c), patch, QRect(far, far, c, c));
    painter.drawImage(QRect(c, 0, runW, c), patch, QRect(c, 0, 1, c));
    painter.drawImage(QRect(c, h - c, runW, c), patch, QRect(c, far, 1, c));
    painter.drawImage(QRect(0, c, c, runH), patch, QRect(0, c, c, 1));
    painter.drawImage(QRect(w - c, c, c, runH), patch, QRect(far, c, c, 1));
    painter.fillRect(QRect(c, c, runW, runH), Qt::white);
}
