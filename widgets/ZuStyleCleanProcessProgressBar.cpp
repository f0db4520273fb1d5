/*
 * Slows the percent bar's self-advance: the bar steps one percent only after every tick divider
 * ticks. It stops its timer once it reaches 99. It draws the percent in the widget's own font, not
 * the base bar's fixed one.
 */
#include "ZuStyleCleanProcessProgressBar.h"

ZuStyleCleanProcessProgressBar::ZuStyleCleanProcessProgressBar(QWidget *parent)
    : ZuStyleProgressBar(parent)
{ }

void ZuStyleCleanProcessProgressBar::setTickDivider(int ticks)
{
    m_tickCountdown = ticks;
    m_tickDivider = ticks;
}

void ZuStyleCleanProcessProgressBar::advance()
{
    // With a divider of 2, the countdown goes 2, 1 and steps on the second tick; a divider of 0 or
    // less steps on every tick.
    if (--m_tickCountdown > 0)
        return;
    // Reaching 99 stops the ticks, so the bar never gets to 100 % by itself.
    if (m_percent >= 99) {
        m_percent = 99;
        stopTicks();
    } else {
        ++m_percent;
    }
    m_tickCountdown = m_tickDivider;
}

QFont ZuStyleCleanProcessProgressBar::textFont() const
{
    return font();
}
