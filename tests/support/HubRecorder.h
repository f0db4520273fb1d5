#pragma once

#include "TaskCallback.h"

#include <QObject>
#include <QStringList>

// Records every signal of the hub, as delivered on the GUI thread, as one line
// "name(arg, ...)" (a clean's item as "item", "app" or "null"). Shared by the engine tests.
class HubRecorder : public QObject
{
    Q_OBJECT
public:
    HubRecorder();

    QStringList lines;
    bool wrongThread = false;
    // The iTunes notice depends on other programs of the machine (any watcher ends any
    // "iTunes.exe"): left out unless a test asks for it.
    bool recordITunes = false;

    int count(const QString &prefix) const;
    void clear() { lines.clear(); }

public slots:
    void onVoid();
    void onHandle(qulonglong handle);
    void onIntHandle(int a, DeviceHandle b);
    void onIntInt(int a, int b);
    void onIntIntItem(int a, int b, const OneKeyClearItem &c);

private:
    void add(const QString &args);
};

// Waits until every task posted to the controller's worker so far has run, then lets
// queued hub signals arrive; a StopAll meanwhile does not end the wait. False when the
// worker did not get there within timeoutMs.
bool drainWorker(int timeoutMs = 30000);

// Everything that could still happen has happened: the simulated library runs no job and
// has no arrival or removal left to report, every task posted to the worker has run and
// what it queued for the GUI thread has arrived. Done twice, so a task posted in answer to
// those signals has run and reported too. False when that was not reached in time.
bool engineSettled(int timeoutMs = 20000);
