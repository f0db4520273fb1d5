/*
 * Installed as the shell's services for its lifetime; switchModel both logs the index and makes it
 * current.
 */
#include "RecordingShellServices.h"

RecordingShellServices::RecordingShellServices()
{
    Shell::installServices(this);
}

RecordingShellServices::~RecordingShellServices()
{
    Shell::installServices(nullptr);
}

void RecordingShellServices::switchModel(int index)
{
    switchCalls.append(index);
    modelIndex = index;
}

bool RecordingShellServices::waitForDeviceUnlock(QWidget *)
{
    ++unlockWaits;
    return unlockAnswer;
}
