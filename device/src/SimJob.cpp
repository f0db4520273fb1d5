/*
 * Runs a simulated device job's body on a worker thread that Run joins, and gives the body a
 * JobContext through which notifications pass injected fault checks and holds. Run lets only the
 * first call start, counts the job as running in the Simulator while the body runs, and releases
 * the kept items and the body once the worker ends. Each notify may wait under a jobs hold before
 * the first notification, then checks the leave fault, the fail fault and attachment, in that
 * order, before calling the callback. Hold waits poll every 2 ms, end early when the device
 * detaches, and are counted in the Simulator's held jobs.
 */
#include "SimJob.h"

#include "SimDevice.h"
#include "Simulator.h"

#include <chrono>
#include <thread>

SimJob::SimJob(SimDevice *device, ZuSimJob kind, CCallBack *callback, int failType, int stopType, Body body,
               ZuSimJob step)
    : m_device(device)
    , m_kind(kind)
    , m_step(step)
    , m_callback(callback)
    , m_failType(failType)
    , m_stopType(stopType)
    , m_body(std::move(body))
{ }

int SimJob::Run()
{
    // The exchange lets only one call through, even from two threads; a refused job still uses up
    // its start, so a later Run answers ZU_ERROR_FAILED.
    if (m_started.exchange(true))
        return ZU_ERROR_FAILED;
    if (m_refuses)
        return ZU_ERROR_NOT_STARTED;
    Simulator::instance().jobStarted();
    JobContext context(this);
    // The context lives on this stack and the worker is joined before it goes, so the reference
    // stays valid and nothing is notified after Run returns.
    std::thread worker([this, &context] { m_body(context); });
    worker.join();
    // Nothing is notified any more: the items handed on and the body (with what it
    // captured) go now; only this small shell stays, so a second Run still answers.
    std::vector<std::shared_ptr<void>>().swap(m_kept);
    m_body = nullptr;
    Simulator::instance().jobEnded();
    return context.result();
}

SimDevice *JobContext::device() const
{
    return m_job->m_device;
}

void JobContext::pause(int milliseconds) const
{
    // A time scale of 0 gives 0 ms and skips the sleep; for example 200 ms at scale 0.5 sleeps 100
    // ms.
    const double ms = milliseconds * Simulator::instance().timeScale();
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

void JobContext::itemPause(int milliseconds)
{
    // Items are numbered from 1, so the first call checks the hold of item 1.
    m_items += 1;
    SimDevice *device = m_job->m_device;
    if (device->itemHeld(m_job->m_kind, m_items)) {
        Simulator::instance().jobHeld(true);
        // Also stops waiting when the device detaches, so a held job on a removed device does not
        // wait forever.
        while (device->itemHeld(m_job->m_kind, m_items) && device->isAttached())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Simulator::instance().jobHeld(false);
    }
    pause(milliseconds);
}

void JobContext::changeHold()
{
    SimDevice *device = m_job->m_device;
    if (!device->itemChangeHeld(m_job->m_kind, m_items))
        return;
    Simulator::instance().jobHeld(true);
    while (device->itemChangeHeld(m_job->m_kind, m_items) && device->isAttached())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Simulator::instance().jobHeld(false);
}

void JobContext::workDone()
{
    SimDevice *device = m_job->m_device;
    if (!device->workHeld(m_job->m_kind, m_job->m_step))
        return;
    Simulator::instance().jobHeld(true);
    while (device->workHeld(m_job->m_kind, m_job->m_step) && device->isAttached())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Simulator::instance().jobHeld(false);
}

bool JobContext::endsAtNextNotification() const
{
    int code = 0;
    SimDevice *device = m_job->m_device;
    // Checks m_sent + 1, the number the next notify will give, with a code that is discarded.
    return !m_ended
           && (device->failFaultHits(m_job->m_kind, m_sent + 1, &code, m_job->m_step)
               || device->leaveFaultDue(m_job->m_kind, m_sent + 1, m_job->m_step));
}

void JobContext::fail(int errorCode)
{
    if (m_ended)
        return;
    m_ended = true;
    // Negative codes are kept as the result, others become ZU_ERROR_FAILED; the failure
    // notification still carries the code as given.
    m_result = errorCode < 0 ? errorCode : ZU_ERROR_FAILED;
    if (m_job->m_callback)
        m_job->m_callback->OnStateChange(m_job->m_failType, errorCode, 0, nullptr);
}

bool JobContext::notify(int type, int64_t value1, int64_t value2, void *data)
{
    if (m_ended)
        return false;
    SimDevice *device = m_job->m_device;
    // Only the first notification (m_sent == 0) waits under this hold.
    if (m_sent == 0 && device->jobsHeld(m_job->m_kind, m_job->m_step)) {
        Simulator::instance().jobHeld(true);
        while (device->jobsHeld(m_job->m_kind, m_job->m_step) && device->isAttached())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Simulator::instance().jobHeld(false);
    }
    // Counted before the fault checks, so faults are armed by notification number from 1; a
    // notification that hits a fault counts but is never delivered.
    m_sent += 1;
    // The leave fault goes first: it detaches the device, then ends the job with
    // ZU_ERROR_DEVICE_GONE.
    if (device->leaveFaultHits(m_job->m_kind, m_sent, m_job->m_step)) {
        device->leaveNow();
        fail(ZU_ERROR_DEVICE_GONE);
        return false;
    }
    int failCode = 0;
    if (device->failFaultHits(m_job->m_kind, m_sent, &failCode, m_job->m_step)) {
        fail(failCode);
        return false;
    }
    if (!device->isAttached()) {
        fail(ZU_ERROR_DEVICE_GONE);
        return false;
    }
    // Without a callback, every notification that passed the checks succeeds.
    if (!m_job->m_callback)
        return true;
    // Only -1 stops the job; any other answer lets it go on.
    if (m_job->m_callback->OnStateChange(type, value1, value2, data) != -1)
        return true;
    m_stoppedByCaller = true;
    m_ended = true;
    // The result is the negated ZU_ERROR_STOPPED, while the stop notification below carries
    // ZU_ERROR_STOPPED as is.
    m_result = -ZU_ERROR_STOPPED;
    if (m_job->m_stopType != 0)
        m_job->m_callback->OnStateChange(m_job->m_stopType, ZU_ERROR_STOPPED, 0, nullptr);
    return false;
}
