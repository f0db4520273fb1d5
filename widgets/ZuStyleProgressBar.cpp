/*
 * Draws the image progress bar: the track picture, then the fill picture inset by 2 pixels to the
 * percent, then the percent as text. The text goes in a square-ish area twice the height wide at
 * the right end. signalUpdate goes to slotUpdate, which schedules a repaint. The destructor stops
 * the tick timer.
 */
#include "ZuStyleProgressBar.h"

#include <QPainter>
#include <QPixmap>

ZuStyleProgressBar::ZuStyleProgressBar(QWidget *parent)
    : ZuImageProgressBar(QStringLiteral("/ProgressBar_1.png"), QStringLiteral("/ProgressBar_2.png"), parent)
{
    connect(this, &ZuStyleProgressBar::signalUpdate, this, &ZuStyleProgressBar::slotUpdate);
}

ZuStyleProgressBar::~ZuStyleProgressBar()
{
    // Stopping the ticks here keeps the timer from calling advance while the widget is being
    // destroyed.
    stop();
}

void ZuStyleProgressBar::slotUpdate()
{
    update();
}

QFont ZuStyleProgressBar::textFont() const
{
    return QFont(QStringLiteral("Segoe UI"), 10, 50, false);
}

QRect ZuStyleProgressBar::trackRect(int trackImageHeight) const
{
    const int w = width();
    const int h = height();
    // A 300 x 30 bar gives a 240-wide track; a widget no wider than twice its height gets a
    // zero-wide track.
    const int barWidth = w > 2 * h ? w - 2 * h : 0;
    // The track is centred vertically only when there are more than 2 pixels to spare: height 30
    // and a 10-pixel track give y 10.
    const int y = h - trackImageHeight > 2 ? (h - trackImageHeight) / 2 : 0;
    return QRect(0, y, barWidth, trackImageHeight);
}

void ZuStyleProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(textFont());
    const QPixmap track(m_trackImage);
    const int th = track.height();
    const QRect tr = trackRect(th);
    painter.drawPixmap(tr, track);
    // Unsigned arithmetic keeps the product from going negative: a 240-wide track at 57 % fills
    // 240 * 57 / 100 = 136 pixels.
    const int fill = static_cast<int>(static_cast<unsigned>(tr.width()) * m_percent / 100u);
    // The fill sits 2 pixels inside the track on each side, so a track of 4 pixels or less gets no
    // fill.
    if (fill > 0 && th > 4)
        painter.drawPixmap(QRect(2, tr.y() + 2, fill, th - 4), QPixmap(m_fillImage));
    const int w = width();
    const int h = height();
    // The text goes in the right area twice the height wide, less 5 pixels on each side.
    painter.drawText(QRect(w - 2 * h + 5, 0, 2 * h - 10, h), Qt::AlignCenter, QStringLiteral("%1%").arg(m_percent));
}
