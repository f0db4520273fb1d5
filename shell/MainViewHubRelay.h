#pragma once

#include <EngineTypes.h>

#include <QObject>

// The window's side of the signal hub's device signals, which the device library's threads
// emit. Qt 5 leaves the slot object of a queued call behind when the receiver drops its
// connection while another thread is queueing that call: a window connected to the hub
// directly leaked it whenever a device event crossed its deletion. So the hub is connected
// once, to this object, which lives as long as the hub and repeats each signal on the GUI
// thread; a window's connections to it are same-thread ones that end with the window.
class MainViewHubRelay : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, which must happen on the GUI thread; never destroyed.
    static MainViewHubRelay *instance();
    // Drops the signals queued before now: a new window does not hear what its predecessor
    // was told (its own start reads the device's current state).
    void dropQueued();

signals:
    void singalDevConnToPC();
    void singalDevDisconnFromPC(qulonglong handle);
    void signalConnToDev(int state, DeviceHandle handle);
    void signalsiTunesClose();

private:
    MainViewHubRelay();
};
