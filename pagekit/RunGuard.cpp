/*
 * Keeps one flow's run ticket, stop generation and list of open boxes. begin and end both raise
 * the ticket and close the listed boxes, which cuts off both late notifications and open questions
 * of the old run. begin also records StopToken's generation, which isCurrent and postedInRun
 * compare against. answerCounts combines the ticket check with the tab and asker checks.
 */
#include "RunGuard.h"

#include <ShellServices.h>
#include <StopToken.h>
#include <zudriver.h>

#include <QWidget>

#include <algorithm>

RunGuard::RunGuard(int feature)
    : m_feature(feature)
{ }

void RunGuard::begin()
{
    // The ticket is raised before the run becomes active, so a ticket held from the previous run
    // never matches again.
    ++m_ticket;
    m_active = true;
    m_stopGeneration = StopToken::generation();
    closeBoxes();
}

void RunGuard::end()
{
    if (!m_active)
        return;
    ++m_ticket;
    m_active = false;
    closeBoxes();
}

void RunGuard::closeOnEnd(QDialog *box)
{
    // Entries whose dialog was destroyed are pruned before adding, so the list does not fill with
    // boxes that closed themselves.
    m_boxes.erase(std::remove(m_boxes.begin(), m_boxes.end(), nullptr), m_boxes.end());
    m_boxes.emplace_back(box);
}

void RunGuard::closeBoxes()
{
    // A box's close may run code that opens or registers another: that one stays.
    const std::vector<QPointer<QDialog>> boxes = std::move(m_boxes);
    m_boxes.clear();
    for (const QPointer<QDialog> &box : boxes) {
        if (box)
            box->close();
    }
}

bool RunGuard::stopPassed() const
{
    return StopToken::generation() != m_stopGeneration;
}

bool RunGuard::isCurrent() const
{
    return m_active && !stopPassed();
}

bool RunGuard::isCurrent(quint64 ticket) const
{
    return ticket == m_ticket && isCurrent();
}

bool RunGuard::postedInRun(quint64 postGeneration) const
{
    return postGeneration == m_stopGeneration;
}

bool RunGuard::tabShown() const
{
    return isShown(m_feature);
}

bool RunGuard::isShown(int feature)
{
    return feature == kAnyTab || Shell::services()->currentModelIndex() == feature;
}

bool RunGuard::answerCounts(quint64 ticket, const QWidget *asker) const
{
    // isVisible() stays true while the window is minimised.
    return ticket == m_ticket && tabShown() && (!asker || asker->isVisible());
}

bool RunGuard::answerCounts(const RunGuard *run, quint64 ticket, const QWidget *asker, int feature)
{
    // With no run, the ticket is not compared at all.
    if (run && run->ticket() != ticket)
        return false;
    return isShown(feature) && asker && asker->isVisible();
}

bool RunGuard::deviceLeft(int error)
{
    return error == ZU_ERROR_DEVICE_GONE;
}

bool RunGuard::endAsDeviceLeft()
{
    if (!m_active)
        return false;
    end();
    return true;
}
