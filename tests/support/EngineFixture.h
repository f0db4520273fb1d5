#pragma once

// Tests other than the watcher's own run without the controller's iTunes watcher (set
// before the controller exists; startEngine and ShellTestEnv call it).
void switchOffITunesWatcher();

// Starts the engine as the main window does, for tests without a window: the signal
// hub is made on the calling (GUI) thread, the controller gets the arrival and
// removal callbacks and its device monitor runs. The simulated library is reset to
// no device first. Call once per test program, from initTestCase.
bool startEngine(void *owner);

// Attaches a simulated device and waits (bounded) until the engine counts it.
bool attachAndWaitForEngine(int handle, int timeoutMs = 20000);
