/*
 * Tracks one awaited stop. begin bumps a ticket and posts a barrier that calls ended only if the
 * same wait is still awaited, and noteFailure records whether the device leaving cut the job off.
 */
#include "EraseStopWait.h"

#include "Controller.h"
#include "EraseStopBarrier.h"
#include "RunGuard.h"

void EraseStopWait::begin(QObject *context, std::function<void()> ended)
{
    m_awaiting = true;
    m_cutOff = false;
    // Example: begin called twice gives tickets 1 and 2, so the first barrier's call sees 1 ≠ 2
    // and does nothing.
    const quint64 ticket = ++m_ticket;
    CController::GetInstance()->PostTask(new EraseStopBarrier(context, [this, ticket, ended] {
        if (!m_awaiting || ticket != m_ticket)
            return;
        m_awaiting = false;
        ended();
    }));
}

bool EraseStopWait::noteFailure(int error)
{
    if (!m_awaiting)
        return false;
    if (RunGuard::deviceLeft(error))
        m_cutOff = true;
    return true;
}
