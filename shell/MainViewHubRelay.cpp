/*
 * Repeats the signal hub's four device signals from one never-destroyed relay object, so windows
 * connect to the relay on the GUI thread instead of to the hub.
 */
#include "MainViewHubRelay.h"

#include "TaskCallback.h"

#include <QCoreApplication>
#include <QEvent>

MainViewHubRelay *MainViewHubRelay::instance()
{
    // Never destroyed, like the hub: library threads may still emit while the process ends.
    static MainViewHubRelay *relay = new MainViewHubRelay;
    return relay;
}

MainViewHubRelay::MainViewHubRelay()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    // Auto connections: the hub emits on library threads, so each call is queued to the relay's
    // GUI thread.
    connect(hub, &CTaskCallback::singalDevConnToPC, this, &MainViewHubRelay::singalDevConnToPC);
    connect(hub, &CTaskCallback::singalDevDisconnFromPC, this, &MainViewHubRelay::singalDevDisconnFromPC);
    connect(hub, &CTaskCallback::signalConnToDev, this, &MainViewHubRelay::signalConnToDev);
    connect(hub, &CTaskCallback::signalsiTunesClose, this, &MainViewHubRelay::signalsiTunesClose);
}

void MainViewHubRelay::dropQueued()
{
    // Removes only this relay's undelivered queued signal calls; windows' connections stay.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}
