#pragma once

#include "zudriver.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The device manager: reports arrivals and removals to the receiver given to
// Start, in the order they were scheduled, on its own thread. The thread
// starts with the first scheduled event and lives as long as the process.
class SimDeviceManager final : public IDeviceManager
{
public:
    SimDeviceManager();
    ~SimDeviceManager() override = default;

    int Start(CDeviceConnectCallBack *receiver, void *userValue) override;

    // Marks the device attached (or not) when the event is delivered, then
    // tells the receiver. Events are delivered in the order of their due time,
    // and in scheduling order for equal times.
    void schedule(int connectType, int handle, int delayMs);
    // Drops pending events and the receiver; waits for a delivery in progress.
    void reset();
    // The events not yet reported, one being reported included until its receiver returned.
    int pendingCount();
    // While held, no event is reported: each waits, in its order, until released.
    void hold(bool held);

private:
    struct Event
    {
        std::chrono::steady_clock::time_point due;
        int connectType;
        int handle;
    };
    void run();
    void deliver(Event event, CDeviceConnectCallBack *receiver, void *userValue);
    void ensureThread();

    std::mutex m_mutex; // guards the queue and the receiver
    std::condition_variable m_wake;
    std::deque<Event> m_events;
    int m_delivering = 0; // the event taken from the queue whose receiver still runs
    bool m_held = false;
    CDeviceConnectCallBack *m_receiver = nullptr;
    void *m_userValue = nullptr;
    std::mutex m_deliverMutex; // held while the receiver runs
    std::thread *m_thread = nullptr;
};
