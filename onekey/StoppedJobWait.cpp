#include "StoppedJobWait.h"

#include "Controller.h"
#include "TaskCallback.h"
#include "StoppedJobEndTask.h"

StoppedJobWait::StoppedJobWait(int code)
    : m_code(code)
{ }

void StoppedJobWait::begin(const FreedSpaceLedger::Mark &mark, quint64 counted)
{
    m_mark = mark;
    m_counted = counted;
    post();
}

void StoppedJobWait::postAgain()
{
    if (m_guard.isActive() && m_guard.stopPassed())
        post();
}

bool StoppedJobWait::isEndReport(const OneKeyClearItem &result) const
{
    return m_guard.isCurrent() && m_guard.postedInRun(result.generation);
}

void StoppedJobWait::post()
{
    m_guard.begin();
    CController::GetInstance()->PostTask(new StoppedJobEndTask(m_code));
}
