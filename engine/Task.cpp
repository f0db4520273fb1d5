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
        m_result = m_job->Run();
}

bool CProcessUniversalTask::refused() const
{
    return m_result == ZU_ERROR_NOT_STARTED;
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
    if (m_stop.isStopped())
        return;
    if (m_process) {
        m_process->Process();
        if (!m_process->refused())
            return;
    }
    // The library refused the job: its run ends now, as a failure.
    const int refused = m_jobCallback ? m_callback->refusedNotify() : 0;
    if (refused != 0)
        m_jobCallback->OnStateChange(refused, ZU_ERROR_FAILED, 0, nullptr);
}

bool CTask::reportsEnd() const
{
    return m_process != nullptr || (m_jobCallback && m_callback->refusedNotify() != 0);
}

void CTask::setProcess(CProcessTask *process)
{
    m_process.reset(process);
}

void CTask::adoptCallback(CCtrlCallback *callback)
{
    m_callback.reset(callback);
    m_jobCallback = dynamic_cast<CCallBack *>(callback);
}

void CTask::SetJob(IDeviceJob *job)
{
    if (!job)
        return;
    auto *process = new CProcessUniversalTask;
    process->SetJob(job);
    m_process.reset(process);
}
