#include "ProcessLoadTask.h"

#include "Controller.h"
#include "GlobalData.h"

#include <DeviceTime.h>

#include <zudriver.h>

#include <cmath>
#include <mutex>

CProcessLoadTask::CProcessLoadTask(VoidNotifyFunc notify)
    : m_notify(notify)
{ }

CProcessLoadTask::CProcessLoadTask(VoidNotifyFunc notify, const StopToken &stop)
    : m_notify(notify)
    , m_stop(stop)
{ }

void CProcessLoadTask::Process()
{
    if (m_stop.IsStopped())
        return;
    LoadFrom(CController::GetInstance()->Connection()->GetDevice(0).second);
}

void CProcessLoadTask::LoadFrom(IBaseDevice *device)
{
    if (m_stop.IsStopped() || !device || !WantsLoad())
        return;
    CGlobalData *store = CGlobalData::GetInstance();
    {
        std::lock_guard<std::mutex> locker(store->Mutex());
        ClearLists();
    }
    IPrivacyDataManager *manager = nullptr;
    bool complete = true;
    if (device->GetPrivacyDataManager(&manager) == 0 && manager)
        complete = Read(manager);
    if (m_error != 0 && !m_stop.IsStopped()) {
        {
            std::lock_guard<std::mutex> locker(store->Mutex());
            RestoreLists();
        }
        if (m_failNotify && m_failedKind != 0)
            m_failNotify(m_failedKind, m_error);
        return;
    }
    if (m_stop.IsStopped()) {
        // What a loader published in parts before the stop goes too: a stopped load leaves
        // its lists empty.
        std::lock_guard<std::mutex> locker(store->Mutex());
        ClearLists();
    }
    DropTakenLists();
    if (complete && m_notify && !m_stop.IsStopped())
        m_notify();
}

std::mutex &CProcessLoadTask::StoreMutex()
{
    return CGlobalData::GetInstance()->Mutex();
}

void CProcessLoadTask::SetFailureReport(FailNotifyFunc notify, int kind)
{
    m_failNotify = notify;
    m_failedKind = kind;
}

void CProcessLoadTask::Fail(int error)
{
    if (m_error == 0)
        m_error = error < 0 ? error : ZU_ERROR_FAILED;
}

void CProcessLoadTask::RestoreLists()
{
    // Last taken first, so a list taken twice ends with what it held before the first.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
    m_restore.clear();
}

bool CProcessLoadTask::RunJob(IDeviceJob *job)
{
    if (!job)
        return false;
    const int result = job->Run();
    if (result < 0 && !IsStopped()) {
        Fail(result);
        return false;
    }
    return true;
}

QString CProcessLoadTask::Text(const std::string &text)
{
    return QString::fromStdString(text);
}

qint64 CProcessLoadTask::WholeSeconds(double seconds)
{
    // A cast of a value outside the 64-bit range is undefined; such a time means nothing.
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 9.2e18)
        return 0;
    return static_cast<qint64>(seconds);
}

quint32 CProcessLoadTask::TimeFromText(const std::string &text)
{
    return static_cast<quint32>(static_cast<quint64>(WholeSeconds(Text(text).toDouble())));
}
