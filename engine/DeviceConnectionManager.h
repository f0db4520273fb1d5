#pragma once

#include <QList>
#include <QPair>

#include <mutex>

// The library's classes, named only: a layer that includes this header (through
// Controller.h) sees no device interface.
class IBaseDevice;
class IDeviceManager;

// (device handle, device object). The list holds only handles for which the library had
// an object; GetDevice answers (0, null) for an index it does not hold.
using DevicePair = QPair<int, IBaseDevice *>;
using DeviceEventFunc = int (*)(int handle, void *userValue);

// The attached devices, in order of arrival. Device number 0 (the earliest arrival still
// present) is the one every task and query works on.
//
// Threads: the list is written on the library's notification thread and by a failed
// connect, and read on the GUI thread, the worker and library job threads; it is guarded
// by a mutex and GetDevice returns a copy of the pair. Owned by CController.
class DeviceConnectionManager
{
public:
    DeviceConnectionManager();
    // Stops handing notifications on (see Shutdown). Releases neither the devices nor
    // the library's device manager: they belong to the library.
    ~DeviceConnectionManager();
    DeviceConnectionManager(const DeviceConnectionManager &) = delete;
    DeviceConnectionManager &operator=(const DeviceConnectionManager &) = delete;

    // The functions called after an arrival / a removal, with their user values. The
    // first registration of each wins. GUI thread, before Start.
    void setAttachFunction(DeviceEventFunc function, void *userValue);
    void setDetachFunction(DeviceEventFunc function, void *userValue);

    // Creates the library's device manager and starts its notifications. Once.
    void Start();

    // From now on notifications are dropped; returns after any that is being handled.
    // Idempotent.
    void shutdown();

    // A copy of the pair at index, or (0, null) when there is none. Any thread.
    DevicePair GetDevice(int index) const;
    // Removes the first pair with this handle; nothing when there is none. Any thread.
    void RemoveDevice(int handle);
    // Makes the device with this handle device number 0; false when it is not attached.
    // Any thread.
    bool moveToFront(int handle);
    int deviceCount() const;

    qint64 reserved() const { return m_reserved; }
    void setReserved(qint64 value) { m_reserved = value; }

    // Handles one notification (called by the receiver on the library's thread).
    void handleDeviceEvent(int connectType, int handle);

private:
    mutable std::mutex m_mutex; // guards everything below except m_reserved
    DeviceEventFunc m_attachFunction = nullptr;
    DeviceEventFunc m_detachFunction = nullptr;
    void *m_attachUserValue = nullptr;
    void *m_detachUserValue = nullptr;
    IDeviceManager *m_deviceManager = nullptr;
    qint64 m_reserved = 0;
    QList<DevicePair> m_devices;
};
