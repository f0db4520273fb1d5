#include "EngineFixture.h"

#include "Controller.h"
#include "TaskCallback.h"

#include <zudriver_sim.h>

#include <QTest>

bool startEngine(void *owner)
{
    if (!ZuSimReset())
        return false;
    CTaskCallback::GetInstance();
    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(NotifyDevConnToPC, owner);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, owner);
    controller->StartDeviceMonitor();
    return true;
}

bool attachAndWaitForEngine(int handle, int timeoutMs)
{
    if (!ZuSimAttachDevice(handle, 0))
        return false;
    CController *controller = CController::GetInstance();
    return QTest::qWaitFor([controller] { return controller->Connection()->DeviceCount() > 0; }, timeoutMs);
}
