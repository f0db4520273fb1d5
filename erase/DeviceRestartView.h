// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScaffoldPage.h"

class QTimer;

// The restart page of an erase flow. Kind 1 waits for the device to come back after a
// restore; its reconnection time-out reports a device that never returns.
class DeviceRestartView : public EraseScaffoldPage
{
    Q_OBJECT

public:
    DeviceRestartView(int kind, const QString &feature, int index, QWidget *parent = nullptr);

    int kind() const { return m_kind; }
    bool isReconnectTimerRunning() const;
    bool timedOut() const { return m_timedOut; }

    // The restore reported that the device restarts: the main window's program state is
    // raised and the 300000 ms reconnection time-out starts.
    void OnDeviceRestarting();
    // The device is back: the time-out stops (kind 1 with a running time-out only).
    void OnDeviceReconnected();
    // The device went away again: the time-out starts afresh (same condition).
    void OnDeviceStateChanged();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    int m_kind;
    bool m_timedOut = false;
    QTimer *m_reconnectTimer;
};
