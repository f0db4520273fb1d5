#include "EngineFixture.h"

#include "Controller.h"
#include "TaskCallback.h"

#include <zudriver_sim.h>

#include <QTest>

namespace {
// Test programs linking these helpers start without the watcher even when run by hand,
// outside CTest; a program that tests the watcher sets the variable itself.
const bool g_watcherOffByDefault = [] {
    if (!qEnvironmentVariableIsSet("VESTO_ITUNES_WATCHER"))
        qputenv("VESTO_ITUNES_WATCHER", "off");
    return true;
}();
} // namespace

void switchOffITunesWatcher()
{
    // Every running watcher ends every "iTunes.exe" of the machine: another test's stand-in
    // included. Read when the controller starts its watcher.
    qputenv("VESTO_ITUNES_WATCHER", "off");
}

bool startEngine(void *owner)
{
    switchOffITunesWatcher();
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
    return QTest::qWaitFor([controller] { return controller->connection()->deviceCount() > 0; }, timeoutMs);
}
