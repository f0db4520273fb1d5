#include "Task.h"

#include "CtrlCallback.h"

#include <zudriver.h>

CProcessTask::~CProcessTask() = default;

void CProcessTask::SetJob(IDeviceJob *job)
{
    m_job = job;
}

void CProcessUniversalTask::Process()
{
    if (m_job)
        m_job->Run();
}

CTask::~CTask()
{
    // The process goes first: the callback must outlive anything that could still
    // reach it.
    m_process.reset();
    m_callback.reset();
}

void CTask::Execute()
{
    if (m_process && !m_stop.IsStopped())
        m_process->Process();
}

void CTask::SetProcess(CProcessTask *process)
{
    m_process.reset(process);
}

void CTask::AdoptCallback(CCtrlCallback *callback)
{
    m_callback.reset(callback);
}

void CTask::SetJob(IDeviceJob *job)
{
    if (!job)
        return;
    auto *process = new CProcessUniversalTask;
    process->SetJob(job);
    m_process.reset(process);
}
