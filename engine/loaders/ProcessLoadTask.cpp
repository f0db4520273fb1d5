/*
 * Runs the load frame that every record loader shares. loadFrom checks for a stop and a device,
 * takes the kind's store lists aside under the store mutex, and lets the subclass read. It then
 * either puts the old lists back and reports a failure, or clears what a stopped load published,
 * or drops the kept lists and signals completion. runJob and fail record the first library error,
 * which picks that path.
 */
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
    if (m_stop.isStopped())
        return;
    loadFrom(CController::GetInstance()->connection()->GetDevice(0).second);
}

void CProcessLoadTask::loadFrom(IBaseDevice *device)
{
    if (m_stop.isStopped() || !device || !wantsLoad())
        return;
    CGlobalData *store = CGlobalData::GetInstance();
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        clearLists();
    }
    IPrivacyDataManager *manager = nullptr;
    bool complete = true;
    if (device->GetPrivacyDataManager(&manager) == 0 && manager)
        complete = read(manager);
    // Lists are restored only when an error was recorded and no stop came; a failure after a stop
    // is handled as a stop, so the lists end empty.
    if (m_error != 0 && !m_stop.isStopped()) {
        {
            std::lock_guard<std::mutex> locker(store->mutex());
            restoreLists();
        }
        if (m_failNotify && m_failedKind != 0)
            m_failNotify(m_failedKind, m_error);
        return;
    }
    if (m_stop.isStopped()) {
        // What a loader published in parts before the stop goes too: a stopped load leaves
        // its lists empty.
        std::lock_guard<std::mutex> locker(store->mutex());
        clearLists();
    }
    dropTakenLists();
    if (complete && m_notify && !m_stop.isStopped())
        m_notify();
}

std::mutex &CProcessLoadTask::storeMutex()
{
    return CGlobalData::GetInstance()->mutex();
}

void CProcessLoadTask::setFailureReport(FailNotifyFunc notify, int kind)
{
    m_failNotify = notify;
    m_failedKind = kind;
}

void CProcessLoadTask::fail(int error)
{
    // Only the first error is kept. A non-negative value, even 0, becomes ZU_ERROR_FAILED, so a
    // call always leaves m_error nonzero.
    if (m_error == 0)
        m_error = error < 0 ? error : ZU_ERROR_FAILED;
}

void CProcessLoadTask::restoreLists()
{
    // Last taken first, so a list taken twice ends with what it held before the first.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
    m_restore.clear();
}

bool CProcessLoadTask::runJob(IDeviceJob *job)
{
    if (!job)
        return false;
    const int result = job->Run();
    // A negative result after a stop returns true, so the reader goes on to its own stop checks
    // instead of recording a failure.
    if (result < 0 && !isStopped()) {
        fail(result);
        return false;
    }
    return true;
}

QString CProcessLoadTask::Text(const std::string &text)
{
    return QString::fromStdString(text);
}

qint64 CProcessLoadTask::wholeSeconds(double seconds)
{
    // A cast of a value outside the 64-bit range is undefined; such a time means nothing.
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 9.2e18)
        return 0;
    return static_cast<qint64>(seconds);
}

quint32 CProcessLoadTask::timeFromText(const std::string &text)
{
    return static_cast<quint32>(static_cast<quint64>(wholeSeconds(Text(text).toDouble())));
}
