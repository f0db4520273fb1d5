/*
 * Paints a two-image progress bar, inset 4 px from each side, drawing the track and then the fill;
 * the destructor stops the base class's ticking.
 */
#include "ZuFillDataProgressBar.h"

#include <QPainter>
#include <QPixmap>

ZuFillDataProgressBar::ZuFillDataProgressBar(QWidget *parent)
    : ZuImageProgressBar(QStringLiteral("/eraseFillProcess_124_6.png"), QStringLiteral("/eraseFillProcess_15_4.png"),
                         parent)
{ }

ZuFillDataProgressBar::~ZuFillDataProgressBar()
{
    stop();
}

int ZuFillDataProgressBar::trackWidth() const
{
    return width() > 8 ? width() - 8 : 0;
}

int ZuFillDataProgressBar::fillWidth() const
{
    // Example: a width of 132 gives a 124 px track, and 50 % gives 124 * 50 / 100 = 62 px of fill.
    return static_cast<int>(static_cast<unsigned>(trackWidth()) * m_percent / 100u);
}

void ZuFillDataProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QRect(4, 0, trackWidth(), height()), QPixmap(m_trackImage));
    const int fill = fillWidth();
    if (fill > 0)
        painter.drawPixmap(QRect(4, 1, fill, height() - 2), QPixmap(m_fillImage));
}
