/*
 * Connects device number 0 and reports how that went. The constructor takes device 0 from the
 * connection manager, builds the callback for it, hands the callback to the task through
 * adoptCallback and makes the device's Connect job the task's job. When that job reports,
 * OnStateChange sorts the notification three ways. A connect stores the looked-up device type
 * before notifying. A trust request only notifies. Anything else drops the device from the
 * connection list and notifies a failure with handle 0.
 */
#include "ConnectTask.h"

#include "Controller.h"
#include "GlobalData.h"

#include <DeviceType.h>
#include <Log.h>

CCtrlDevConnCallback::CCtrlDevConnCallback(ConnNotifyFunc notify, const DevicePair &device)
    : m_notify(notify)
    , m_device(device)
{ }

int CCtrlDevConnCallback::OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data)
{
    Q_UNUSED(value1);
    Q_UNUSED(value2);
    Q_UNUSED(data);
    const int handle = m_device.first;
    writeDebugLog("CCtrlDevConnCallback::OnStateChange() Notify_Type:%d IBaseDevice:%08x", notifyType,
                  static_cast<unsigned>(handle));
    writeLog("connect to ios device end. Notify_Type:%d IBaseDevice:%08x", notifyType, static_cast<unsigned>(handle));

    if (notifyType == ZU_NOTIFY_CONNECTED) {
        CGlobalData *store = CGlobalData::GetInstance();
        QString productType;
        if (m_device.second) {
            // The library refreshes one shared record on every info call: read it under
            // the store's lock, which every such call of ours takes.
            std::lock_guard<std::mutex> locker(store->mutex());
            DeviceInfo *info = nullptr;
            m_device.second->GetBaseInfo(&info);
            if (info)
                productType = QString::fromStdString(zuText(info->productType));
        }
        // The lookup runs outside the lock. With no device pointer or an unreadable base record,
        // productType stays empty and is looked up as it is.
        const QString deviceType = lookupDeviceType(productType);
        {
            std::lock_guard<std::mutex> locker(store->mutex());
            store->m_deviceInfo.m_deviceType = deviceType;
        }
        if (m_notify)
            m_notify(ConnConnected, DeviceHandle(handle));
    } else if (notifyType == ZU_NOTIFY_NEED_TRUST) {
        if (m_notify)
            m_notify(ConnNeedsTrust, DeviceHandle(handle));
    } else {
        // Every notification that is neither connected nor trust lands here, the refused connect
        // included. The handle saved at construction is removed, not whatever device is now first.
        CController::GetInstance()->connection()->RemoveDevice(handle);
        if (m_notify)
            m_notify(ConnFailed, 0);
    }
    return 0;
}

CConnectTask::CConnectTask(ConnNotifyFunc notify)
{
    const DevicePair device = CController::GetInstance()->connection()->GetDevice(0);
    // No device: no callback is built and no job is set, so callback() stays null.
    if (!device.second)
        return;
    m_callback = new CCtrlDevConnCallback(notify, device);
    // The task owns the callback from here on; Connect is given the same pointer.
    adoptCallback(m_callback);
    SetJob(device.second->Connect(m_callback));
}
