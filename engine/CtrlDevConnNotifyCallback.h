#pragma once

#include <zudriver.h>

// Receives arrivals and removals from the library's device manager, on the manager's
// thread, and hands them to the DeviceConnectionManager given as user value if that
// manager is still alive (DeviceConnectionManager.cpp).
class CCtrlDevConnNotifyCallback : public CDeviceConnectCallBack
{
public:
    int AppleDevCallback(int connectType, int handle, void *userValue) override;
};
