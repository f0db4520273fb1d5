#include "EraseRun.h"

#include <zudriver.h>

#include <QWidget>

EraseRun::EraseRun(int feature)
    : m_feature(feature)
{ }

void EraseRun::begin()
{
    ++m_generation;
    m_active = true;
}

void EraseRun::end()
{
    if (m_active)
        ++m_generation;
    m_active = false;
}

bool EraseRun::answerCounts(const EraseRun *run, quint64 ticket, const QWidget *asker, int feature)
{
    if (run && run->ticket() != ticket)
        return false;
    // isVisible() stays true while the window is minimised: only the program's own page
    // changes take the asker off screen.
    return Shell::services()->currentModelIndex() == feature && asker && asker->isVisible();
}

bool EraseRun::deviceLeft(int error)
{
    return error == ZU_ERROR_DEVICE_GONE;
}

bool EraseRun::endAsDeviceLeft()
{
    if (!m_active)
        return false;
    end();
    return true;
}
