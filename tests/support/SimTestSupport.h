#pragma once

#include "zudriver.h"
#include "zudriver_sim.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <functional>
#include <thread>

// One notification as a job's callback saw it.
struct Note
{
    int type = 0;
    qint64 value1 = 0;
    qint64 value2 = 0;
    void *data = nullptr;
    std::thread::id thread;
};

// Records every notification; answers through answer (0 when unset). Counts
// notifications that arrive after the test marked Run as returned.
class RecordingCallback : public CCallBack
{
public:
    int OnStateChange(int type, int64_t value1, int64_t value2, void *data) override;
    QVector<Note> notes() const;
    QVector<int> types() const;

    std::function<int(const Note &)> answer;
    // Called with each note while the job runs, e.g. to copy an item.
    std::function<void(const Note &)> inspect;
    std::atomic<bool> runReturned{false};
    std::atomic<int> late{0};

private:
    mutable std::mutex m_mutex;
    QVector<Note> m_notes;
};

struct DeviceEvent
{
    int connectType = 0;
    int handle = 0;
    void *userValue = nullptr;
    std::thread::id thread;
};

// Records arrivals and removals; waitForCount blocks until enough arrived.
// Must outlive the library's use of it: reset the library before it goes.
class DeviceEvents : public CDeviceConnectCallBack
{
public:
    int AppleDevCallback(int connectType, int handle, void *userValue) override;
    bool waitForCount(int count, int timeoutMs = 10000);
    QVector<DeviceEvent> events() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QVector<DeviceEvent> m_events;
};

// Runs the job (which must exist) and marks the callback's Run as returned.
int runJob(IDeviceJob *job, RecordingCallback &callback);

// Runs a backup of the device to its end; true when it reported success.
bool takeBackup(IBaseDevice *device);

// Resets the library and points its output folders into dir.
void resetLibrary(const QString &dir);

// The fixture's device, attached and reported through events.
IBaseDevice *attachDefaultDevice(DeviceEvents &events);

// Writes text into dir/name and returns the path.
QString writeFile(const QString &dir, const QString &name, const QByteArray &text);
