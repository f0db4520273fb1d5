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
    if (complete && m_notify && !m_stop.IsStopped())
        m_notify();
}

bool CProcessLoadTask::RunJob(IDeviceJob *job)
{
    if (!job)
        return false;
    job->Run();
    return true;
}

QString CProcessLoadTask::Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString CProcessLoadTask::Date(qint64 deviceSeconds, const QString &pattern)
{
    return DeviceTime::format(deviceSeconds, pattern);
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
