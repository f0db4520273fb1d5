/*
 * Drives a skinned progress bar that shows either a percent given through setValue or one that
 * creeps up on its own. startTicks arms a coarse timer, and each tick of a shown bar runs advance,
 * which spends a countdown before it steps the percent. Repaints follow only while the bar is
 * active.
 */
#include "ZuImageProgressBar.h"

#include "AppStyle.h"
#include "TimeScale.h"

#include <QTimerEvent>

ZuImageProgressBar::ZuImageProgressBar(const QString &trackFile, const QString &fillFile, QWidget *parent)
    : QWidget(parent)
    , m_trackImage(AppStyle::instance().skinPath() + trackFile)
    , m_fillImage(AppStyle::instance().skinPath() + fillFile)
{ }

void ZuImageProgressBar::setValue(int value)
{
    // A negative value wraps to a huge unsigned number, so this one comparison caps both ends: 150
    // and -1 both become 99.
    m_percent = static_cast<unsigned>(value) >= 99u ? 99u : static_cast<unsigned>(value);
    if (m_active)
        update();
}

void ZuImageProgressBar::setImages(const QString &trackImage, const QString &fillImage)
{
    m_trackImage = trackImage;
    m_fillImage = fillImage;
}

void ZuImageProgressBar::startTicks(int intervalMs)
{
    stopTicks();
    m_timerId = startTimer(TimeScale::scaled(intervalMs), Qt::CoarseTimer);
    m_tickCountdown = 1;
    m_percent = 0;
}

void ZuImageProgressBar::stopTicks()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void ZuImageProgressBar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    if (isHidden())
        return;
    advance();
    if (m_active)
        update();
}

void ZuImageProgressBar::advance()
{
    if (--m_tickCountdown > 0)
        return;
    // With 100 ms ticks, the bar climbs from 0 to 75 % in about 7.5 s, then takes 0.3 s per point
    // up to 90 % and 1 s per point up to 99 %.
    if (m_percent < 75)
        m_tickCountdown = 1;
    else if (m_percent < 90)
        m_tickCountdown = 3;
    else if (m_percent < 99)
        m_tickCountdown = 10;
    else
        m_tickCountdown = 10000000;
    if (m_percent < 99)
        ++m_percent;
}
