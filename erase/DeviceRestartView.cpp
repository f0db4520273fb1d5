// SCAFFOLD: replaced when this feature is built
#include "DeviceRestartView.h"

#include "ShellServices.h"
#include "TimeScale.h"

#include <QTimer>

namespace {
// Five minutes, passed through TimeScale::scaled each time the timer starts.
const int kReconnectTimeoutMs = 300000;
}

DeviceRestartView::DeviceRestartView(int kind, const QString &feature, int index, QWidget *parent)
    : EraseScaffoldPage(feature, index, parent)
    , m_kind(kind)
    , m_reconnectTimer(new QTimer(this))
{
    // Single shot: one expiry sets m_timedOut and replaces the detail. Only OnDeviceRestarting
    // clears m_timedOut again.
    m_reconnectTimer->setSingleShot(true);
    connect(m_reconnectTimer, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        setDetail(tr("The device did not come back."));
    });
}

bool DeviceRestartView::isReconnectTimerRunning() const
{
    return m_reconnectTimer->isActive();
}

void DeviceRestartView::OnDeviceRestarting()
{
    Shell::services()->setProgramState(true);
    m_timedOut = false;
    m_reconnectTimer->start(TimeScale::scaled(kReconnectTimeoutMs));
}

void DeviceRestartView::OnDeviceReconnected()
{
    // Other kinds never stop the timer here, so for them it runs on until it times out.
    if (m_kind == 1 && m_reconnectTimer->isActive())
        m_reconnectTimer->stop();
}

void DeviceRestartView::OnDeviceStateChanged()
{
    if (m_kind == 1 && m_reconnectTimer->isActive())
        m_reconnectTimer->start(TimeScale::scaled(kReconnectTimeoutMs));
}

void DeviceRestartView::hideEvent(QHideEvent *event)
{
    // Hiding the page lowers the program state whether or not the timer is still running.
    Shell::services()->setProgramState(false);
    EraseScaffoldPage::hideEvent(event);
}
