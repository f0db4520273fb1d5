#pragma once

#include "CtrlCallback.h"
#include "DeviceConnectionManager.h"
#include "Task.h"
#include "TaskCallback.h"

#include <zudriver.h>

// Turns the connect job's one notification into a connection state: 3 connected (after
// storing the device type), 2 unlock and trust needed, 4 failed (the device is dropped
// from the list). Keeps the device it was built for. Owned by its CConnectTask; the
// connect job cannot be stopped.
class CCtrlDevConnCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlDevConnCallback(ConnNotifyFunc notify, const DevicePair &device);
    // Library thread (or the worker), while the job's Run executes. Returns 0.
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;
    // A connect the library refuses ends as a failed one: the device is dropped and the
    // window stops waiting for it.
    int refusedNotify() const override { return ZU_NOTIFY_CONNECT_FAILED; }

private:
    ConnNotifyFunc m_notify;
    DevicePair m_device;
};

// Connects to device number 0. Built on the GUI thread; without a device it does nothing.
class CConnectTask : public CTask
{
public:
    explicit CConnectTask(ConnNotifyFunc notify);
    CCtrlDevConnCallback *callback() const { return m_callback; } // owned by the task

private:
    CCtrlDevConnCallback *m_callback = nullptr;
};
