/*
 * Keeps the list of attached devices and feeds the library's arrival and removal notifications
 * into it, then on to the registered attach or detach function. Start registers the manager as the
 * live one under g_liveMutex before it creates the library's device manager. It then starts that
 * manager with the shared receiver and this object as user value. The receiver forwards a
 * notification only while that user value is still the live manager, and shutdown clears the
 * registration under the same mutex. m_mutex guards the list and the function slots.
 * handleDeviceEvent copies the function under that lock and calls it only after releasing it.
 */
#include "DeviceConnectionManager.h"

#include "CtrlDevConnNotifyCallback.h"

#include <Log.h>
#include <zudriver.h>

namespace {
// The library keeps the receiver for the rest of the process and may report on its own
// thread while a manager is being destroyed: the receiver is never destroyed, and a
// manager is reached only while it is registered here.
std::mutex g_liveMutex;
// Only one manager can be live at a time: a second Start replaces the first, whose notifications
// are then dropped.
DeviceConnectionManager *g_liveManager = nullptr;

CCtrlDevConnNotifyCallback *receiver()
{
    // A function-local static is initialised once even if two threads reach it together.
    static CCtrlDevConnNotifyCallback *instance = new CCtrlDevConnNotifyCallback;
    return instance;
}
} // namespace

int CCtrlDevConnNotifyCallback::AppleDevCallback(int connectType, int handle, void *userValue)
{
    // This lock is held through handleDeviceEvent, which is how shutdown waits for a notification
    // being handled. An attach or detach function must therefore not call Start or shutdown,
    // because std::mutex is not recursive.
    std::lock_guard<std::mutex> live(g_liveMutex);
    auto *manager = static_cast<DeviceConnectionManager *>(userValue);
    if (manager && manager == g_liveManager)
        manager->handleDeviceEvent(connectType, handle);
    return 0;
}

DeviceConnectionManager::DeviceConnectionManager() = default;

DeviceConnectionManager::~DeviceConnectionManager()
{
    shutdown();
}

void DeviceConnectionManager::setAttachFunction(DeviceEventFunc function, void *userValue)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // Each slot is checked on its own: a call that passes a null user value leaves that slot open
    // for a later call.
    if (!m_attachFunction)
        m_attachFunction = function;
    if (!m_attachUserValue)
        m_attachUserValue = userValue;
}

void DeviceConnectionManager::setDetachFunction(DeviceEventFunc function, void *userValue)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_detachFunction)
        m_detachFunction = function;
    if (!m_detachUserValue)
        m_detachUserValue = userValue;
}

void DeviceConnectionManager::Start()
{
    {
        std::lock_guard<std::mutex> live(g_liveMutex);
        // The manager is registered before the device manager exists, so notifications that arrive
        // while manager->Start is running already reach it.
        g_liveManager = this;
    }
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_deviceManager = manager;
    }
    // If CreateDeviceManager yields no manager, no notifications ever come, yet this object stays
    // registered.
    if (manager)
        manager->Start(receiver(), this);
}

void DeviceConnectionManager::shutdown()
{
    std::lock_guard<std::mutex> live(g_liveMutex);
    if (g_liveManager == this)
        g_liveManager = nullptr;
}

DevicePair DeviceConnectionManager::GetDevice(int index) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (index < 0 || index >= m_devices.size())
        return DevicePair(0, nullptr);
    return m_devices.at(index);
}

void DeviceConnectionManager::RemoveDevice(int handle)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).first == handle) {
            // Only the first pair with the handle goes; a handle that arrived twice keeps its
            // later pair.
            m_devices.removeAt(i);
            return;
        }
    }
}

bool DeviceConnectionManager::moveToFront(int handle)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).first == handle) {
            // The pairs that were ahead of it move back by one. For example, [A, B, C] with
            // moveToFront(C) becomes [C, A, B].
            m_devices.move(i, 0);
            return true;
        }
    }
    return false;
}

int DeviceConnectionManager::deviceCount() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_devices.size();
}

void DeviceConnectionManager::handleDeviceEvent(int connectType, int handle)
{
    writeDebugLog("*******CCtrlDevConnNotifyCallback::AppleDevCallback connectType:%d IBaseDevice:%08x", connectType,
                  static_cast<unsigned>(handle));
    writeLog("*******CCtrlDevConnNotifyCallback::AppleDevCallback connectType:%d IBaseDevice:%08x", connectType,
             static_cast<unsigned>(handle));

    DeviceEventFunc function = nullptr;
    void *userValue = nullptr;
    if (connectType == ZU_DEVICE_ARRIVED) {
        IBaseDevice *device = nullptr;
        GetiOSPrivacyCleanDevice(&device, handle);
        std::lock_guard<std::mutex> locker(m_mutex);
        // A handle without an object is no device to work on: it never takes a place
        // (device 0 must be one that jobs can use).
        if (device)
            m_devices.append(DevicePair(handle, device));
        // The attach function is read even when no object was found, so it is called for every
        // arrival, including handles that took no place in the list.
        function = m_attachFunction;
        userValue = m_attachUserValue;
    } else {
        // RemoveDevice takes m_mutex itself, so it must run before the lock on the next line; the
        // other order would deadlock.
        RemoveDevice(handle);
        std::lock_guard<std::mutex> locker(m_mutex);
        function = m_detachFunction;
        userValue = m_detachUserValue;
    }
    // This call runs outside m_mutex, so the function may use GetDevice or deviceCount. It is
    // still inside the receiver's g_liveMutex.
    if (function)
        function(handle, userValue);
}
