#pragma once

#include "zudriver.h"
#include "zudriver_sim.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class SimDevice;
class SimJob;

// What a job's body uses while it runs on the job thread: notifications with
// the fault checks, and scaled waits.
class JobContext
{
public:
    JobContext(SimJob *job)
        : m_job(job)
    { }

    // Sends one notification. Returns false when the job must end now: the
    // caller answered -1, an injected fault ended it, or the device left.
    bool notify(int type, int64_t value1 = 0, int64_t value2 = 0, void *data = nullptr);
    // Ends the job with its failure notification and this error.
    void fail(int errorCode);
    // Sleeps the job's share of time, multiplied by the time scale.
    void pause(int milliseconds) const;
    // The start of the job's next item: waits while the item is held (ZuSimHoldItem),
    // then pauses like pause.
    void itemPause(int milliseconds);
    // The current item's copy is written: waits while its change is held
    // (ZuSimHoldItemChange).
    void changeHold();
    // The job's work is done on the device, its end not reported yet: waits while such
    // jobs are held (ZuSimHoldJobsAfterWork).
    void workDone();
    SimDevice *device() const;
    // Keeps a copy of an item until Run returns, so a pointer handed on with a
    // notification stays valid while the caller handles it.
    template<typename T> T *keep(T value);
    bool stoppedByCaller() const { return m_stoppedByCaller; }
    // Whether an armed fault (a failure, or the device leaving) ends the job at its next
    // notification: a job that ends so has not done its work.
    bool endsAtNextNotification() const;
    int result() const { return m_result; }

private:
    SimJob *m_job;
    int m_sent = 0;
    int m_items = 0;
    bool m_ended = false;
    bool m_stoppedByCaller = false;
    int m_result = 0;
};

// One device job. Built by a factory on any thread; IDeviceJob::Run runs the
// body on a library thread and returns when it has ended, so nothing is
// notified after Run returns. Owned by the device; when Run returns, the items
// it handed on and its body are released and only a small shell stays (a
// second Run answers ZU_ERROR_FAILED).
class SimJob final : public IDeviceJob
{
public:
    using Body = std::function<void(JobContext &)>;

    // failType: the notification that reports a failure of this kind of job;
    // stopType: the notification sent after the caller answered -1 (0: none).
    // step: the erase-all step the job is (ZU_SIM_JOB_ANY for other jobs); faults armed
    // for it apply as well as those of the kind.
    SimJob(SimDevice *device, ZuSimJob kind, CCallBack *callback, int failType, int stopType, Body body,
           ZuSimJob step = ZU_SIM_JOB_ANY);
    ~SimJob() override = default;

    int Run() override;
    // Run will refuse to start (ZU_ERROR_NOT_STARTED, nothing notified).
    void refuseRun() { m_refuses = true; }

    ZuSimJob kind() const { return m_kind; }
    ZuSimJob step() const { return m_step; }

private:
    friend class JobContext;
    SimDevice *m_device;
    ZuSimJob m_kind;
    ZuSimJob m_step;
    CCallBack *m_callback;
    int m_failType;
    int m_stopType;
    Body m_body;
    std::atomic<bool> m_started{false};
    bool m_refuses = false;                    // set before the job is handed out
    std::vector<std::shared_ptr<void>> m_kept; // written by the job thread only
};

template<typename T> T *JobContext::keep(T value)
{
    auto kept = std::make_shared<T>(std::move(value));
    m_job->m_kept.push_back(kept);
    return kept.get();
}
