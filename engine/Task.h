#pragma once

#include "CtrlCallback.h"
#include "StopToken.h"

#include <memory>

class CCallBack;
class IDeviceJob;

// The work a task runs on the worker: either a device-library job (CProcessUniversalTask)
// or a record loader, which derives from this class, ignores the job member and runs its
// load in Process(). Owned by its CTask.
class CProcessTask
{
public:
    CProcessTask() = default;
    virtual ~CProcessTask();
    CProcessTask(const CProcessTask &) = delete;
    CProcessTask &operator=(const CProcessTask &) = delete;

    virtual void Process() = 0; // worker thread
    // After Process: the library refused to start the job.
    virtual bool refused() const { return false; }

    void SetJob(IDeviceJob *job);
    IDeviceJob *job() const { return m_job; }

protected:
    IDeviceJob *m_job = nullptr; // belongs to the device library
};

// Runs the device-library job: IDeviceJob::Run blocks until the job has ended, and all
// of its notifications reach the callback before it returns.
class CProcessUniversalTask : public CProcessTask
{
public:
    void Process() override;
    bool refused() const override;

private:
    int m_result = 0;
};

// Base of every device task. Built on the GUI thread by a posting operation of
// CController, handed to CCtrlThread::PostTask, executed once on the worker and deleted
// there. A constructor that finds no device leaves the task without a process: it runs
// without effect and reports nothing. One that adopted its job callback but got no job
// from the library, or whose Run the library refused to start (ZU_ERROR_NOT_STARTED),
// still ends its run: when the task's turn comes, the callback hears its kind's failure
// notification (CCtrlCallback::RefusedNotify) with ZU_ERROR_FAILED, as if the job had failed
// at once, so no page waits for a job that never reports (one-key scans and cleans, exports
// and back-up-and-delete, app sizes and removals, record erases, backup, restore, fill, the
// erase-all steps and the connect).
//
// Ownership: the task owns its process object and the job callback it adopted. After
// Execute returns, the device library no longer calls the callback, so deleting the task
// (process first, then callback) is safe. A task that is dropped unrun at shutdown never
// started its job, so nothing calls its callback either.
//
// A stop cannot undo what a task already did, but a task whose stop generation has
// passed (CController::StopAll after it was built) does not start: Execute skips it, so
// a confirmed stop never lets a queued erase run.
//
// Loader hook: a load task builds its loader (a CProcessTask subclass taking a StopToken
// when it is built, see StopToken.h) and hands it to SetProcess; it adopts no callback.
class CTask
{
public:
    CTask() = default;
    virtual ~CTask();
    CTask(const CTask &) = delete;
    CTask &operator=(const CTask &) = delete;

    void Execute(); // worker thread; nothing when a StopAll followed the construction
    bool isStopped() const { return m_stop.isStopped(); }

    CProcessTask *Process() const { return m_process.get(); }
    bool hasWork() const { return m_process != nullptr; }
    // Whether running the task reports an end: it has work, or a refused job's failure.
    bool reportsEnd() const;

protected:
    void setProcess(CProcessTask *process); // takes ownership
    // Takes ownership; a callback that is also the library's CCallBack is the one a
    // refused job reports its failure to.
    void adoptCallback(CCtrlCallback *callback);
    // Nothing to ask the library for (not a refusal): the task runs without effect and
    // reports nothing.
    void dropCallback() { adoptCallback(nullptr); }
    // Wraps a job obtained from the library in a CProcessUniversalTask; a null job leaves
    // the task without work.
    void SetJob(IDeviceJob *job);

private:
    StopToken m_stop; // taken when the task is built (GUI thread)
    std::unique_ptr<CProcessTask> m_process;
    std::unique_ptr<CCtrlCallback> m_callback;
    CCallBack *m_jobCallback = nullptr; // the same object as m_callback
};
