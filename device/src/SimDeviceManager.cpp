#include "SimDeviceManager.h"

#include "SimDevice.h"
#include "Simulator.h"

#include <algorithm>

namespace {
// The fixture's device plugs in this long after Start.
const int kArrivalAfterStartMs = 1500;
// Queued by Start for the fixture's device: which device that is, is read when the
// event is due, on the manager's thread, so Start never waits for the fixture.
const int kFixtureDeviceArrives = -1;
} // namespace

SimDeviceManager::SimDeviceManager() = default;

int SimDeviceManager::Start(CDeviceConnectCallBack *receiver, void *userValue)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_receiver = receiver;
        m_userValue = userValue;
    }
    Simulator &sim = Simulator::instance();
    if (!sim.autoArrival())
        return 0;
    if (!sim.firstLoadDone()) {
        schedule(kFixtureDeviceArrives, 0, kArrivalAfterStartMs);
        return 0;
    }
    if (sim.hasFixture()) {
        const int handle = sim.fixture().profile.handle;
        SimDevice *device = sim.device(handle, true);
        if (device && !device->isAttached())
            schedule(ZU_DEVICE_ARRIVED, handle, kArrivalAfterStartMs);
    }
    return 0;
}

void SimDeviceManager::ensureThread()
{
    if (!m_thread)
        m_thread = new std::thread([this] { run(); }); // lives until the process ends
}

void SimDeviceManager::schedule(int connectType, int handle, int delayMs)
{
    const double scaled = std::max(0, delayMs) * Simulator::instance().timeScale();
    const auto due = std::chrono::steady_clock::now()
                     + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double, std::milli>(scaled));
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureThread();
    auto pos = std::upper_bound(m_events.begin(), m_events.end(), due,
                                [](const auto &t, const Event &e) { return t < e.due; });
    m_events.insert(pos, Event{due, connectType, handle});
    m_wake.notify_all();
}

void SimDeviceManager::reset()
{
    std::lock_guard<std::mutex> deliver(m_deliverMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
    m_receiver = nullptr;
    m_userValue = nullptr;
    m_held = false;
}

void SimDeviceManager::hold(bool held)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = held;
    m_wake.notify_all();
}

int SimDeviceManager::pendingCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_events.size()) + m_delivering;
}

void SimDeviceManager::run()
{
    for (;;) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_events.empty() || m_held) {
            m_wake.wait(lock);
            continue;
        }
        const auto due = m_events.front().due;
        if (std::chrono::steady_clock::now() < due) {
            m_wake.wait_until(lock, due);
            continue;
        }
        lock.unlock();
        // Take the event only while holding the delivery lock, so reset()
        // either drops it or waits until the receiver has returned.
        std::lock_guard<std::mutex> delivery(m_deliverMutex);
        lock.lock();
        if (m_events.empty() || m_held || std::chrono::steady_clock::now() < m_events.front().due)
            continue;
        Event event = m_events.front();
        m_events.pop_front();
        CDeviceConnectCallBack *receiver = m_receiver;
        void *userValue = m_userValue;
        // Still pending for ZuSimPendingEvents until the receiver has taken it in: a test
        // that waits for no event in flight must not see the device half arrived.
        m_delivering = 1;
        lock.unlock();
        deliver(event, receiver, userValue);
        lock.lock();
        m_delivering = 0;
    }
}

void SimDeviceManager::deliver(Event event, CDeviceConnectCallBack *receiver, void *userValue)
{
    if (event.connectType == kFixtureDeviceArrives) {
        Simulator &sim = Simulator::instance();
        if (!sim.hasFixture())
            return;
        event.handle = sim.fixture().profile.handle;
        event.connectType = ZU_DEVICE_ARRIVED;
        SimDevice *device = sim.device(event.handle, true);
        if (!device || device->isAttached())
            return;
    }

    if (SimDevice *device = Simulator::instance().device(event.handle, false))
        device->setAttached(event.connectType == ZU_DEVICE_ARRIVED);
    if (receiver)
        receiver->AppleDevCallback(event.connectType, event.handle, userValue);
}
