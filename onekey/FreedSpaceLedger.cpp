#include "FreedSpaceLedger.h"

#include "Controller.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "RunGuard.h"
#include "ShellServices.h"
#include "StopToken.h"
#include "StoppedJobEndTask.h"
#include "TaskCallback.h"

#include <algorithm>

FreedSpaceLedger::FreedSpaceLedger(QObject *parent)
    : QObject(parent)
{ }

FreedSpaceLedger::Mark FreedSpaceLedger::mark() const
{
    const DeviceInfoRecord info = *CController::GetInstance()->ReadDeviceInfo();
    Mark mark;
    mark.deviceId = info.m_deviceId;
    mark.freeBefore = info.m_freeSpace;
    mark.countedBefore = m_countedOn.value(info.m_deviceId);
    return mark;
}

void FreedSpaceLedger::count(quint64 bytes)
{
    if (bytes == 0)
        return;
    m_countedOn[deviceInfoSnapshot().m_deviceId] += bytes;
    m_total.add(bytes);
    emit counted(bytes);
}

bool FreedSpaceLedger::uncounted(const Mark &mark, quint64 *bytes, DeviceInfoRecord *info) const
{
    const DeviceInfoRecord now = *CController::GetInstance()->ReadDeviceInfo();
    if (info)
        *info = now;
    if (Shell::services()->connectedDevice() == 0)
        return false;
    Mark end;
    end.deviceId = now.m_deviceId;
    end.freeBefore = now.m_freeSpace;
    return uncountedUpTo(mark, end, bytes);
}

bool FreedSpaceLedger::uncountedUpTo(const Mark &mark, const Mark &end, quint64 *bytes) const
{
    if (mark.freeBefore < 0 || end.freeBefore < 0 || end.deviceId != mark.deviceId)
        return false;
    const quint64 rise = end.freeBefore > mark.freeBefore ? quint64(end.freeBefore - mark.freeBefore) : 0;
    const quint64 countedSince = m_countedOn.value(mark.deviceId) - mark.countedBefore;
    *bytes = rise > countedSince ? rise - countedSince : 0;
    return true;
}

quint64 FreedSpaceLedger::countUncounted(const Mark &mark)
{
    quint64 bytes = 0;
    if (!uncounted(mark, &bytes))
        return 0;
    count(bytes);
    return bytes;
}

void FreedSpaceLedger::stopped(Reporter run, const RunGuard &guard, int code, quint64 reported, const Mark &mark)
{
    StoppedJob job;
    job.run = run;
    job.code = code;
    job.ticket = guard.ticket();
    job.reported = reported;
    job.generation = guard.stopGeneration();
    job.mark = mark;
    m_stopped.push_back(job);
}

FreedSpaceLedger::StoppedJob *FreedSpaceLedger::lateReportOf(Reporter run, const OneKeyClearItem &result)
{
    for (StoppedJob &job : m_stopped) {
        if (job.run == run && job.generation == result.generation)
            return &job;
    }
    return nullptr;
}

void FreedSpaceLedger::heard(quint64 generation)
{
    m_stopped.erase(std::remove_if(m_stopped.begin(), m_stopped.end(),
                                   [generation](const StoppedJob &job) { return job.generation < generation; }),
                    m_stopped.end());
}

void FreedSpaceLedger::awaitStoppedEnds()
{
    if (m_stopped.empty() || m_endGeneration == StopToken::generation())
        return;
    m_endGeneration = StopToken::generation();
    CController::GetInstance()->PostTask(new StoppedJobEndTask(kEndCode, ++m_endTask));
}

bool FreedSpaceLedger::endHeard(const OneKeyClearItem &result)
{
    if (StoppedJobEndTask::number(result) != m_endTask || result.generation != m_endGeneration)
        return false;
    const Mark end = StoppedJobEndTask::reading(result);
    m_stopped.erase(std::remove_if(m_stopped.begin(), m_stopped.end(),
                                   [this, &end, &result](StoppedJob &job) {
                                       if (job.generation >= result.generation)
                                           return false;
                                       job.ended = true;
                                       if (job.mark.freeBefore < 0)
                                           return true; // it frees nothing
                                       quint64 unreported = 0;
                                       return uncountedUpTo(job.mark, end, &unreported) && unreported == 0;
                                   }),
                    m_stopped.end());
    return true;
}

const FreedSpaceLedger::StoppedJob *FreedSpaceLedger::firstMeasured() const
{
    const auto first = std::find_if(m_stopped.begin(), m_stopped.end(), [](const StoppedJob &job) {
        return job.mark.freeBefore >= 0 && !job.mark.deviceId.isEmpty();
    });
    return first == m_stopped.end() ? nullptr : &*first;
}

bool FreedSpaceLedger::stoppedJobRunning() const
{
    // As for the measured runs' waits: a StopAll that dropped the end task leaves nothing
    // to wait for until it is posted again.
    if (m_endGeneration != StopToken::generation())
        return false;
    return std::any_of(m_stopped.begin(), m_stopped.end(),
                       [](const StoppedJob &job) { return !job.ended && !job.mark.deviceId.isEmpty(); });
}

void FreedSpaceLedger::programEnding(const Mark &running)
{
    // The earliest start counts: from there the phone's rise is what all of them freed.
    const StoppedJob *first = firstMeasured();
    const Mark from = first ? first->mark : running;
    m_stopped.clear();
    if (!from.deviceId.isEmpty())
        countUncounted(from);
}

void FreedSpaceLedger::deviceLeft(const Mark &running)
{
    // The earliest start counts: from there the phone's rise is what all of them freed.
    // What a stopped job reports from now on is in that rise: it counts no more.
    const StoppedJob *first = firstMeasured();
    const bool ran = !running.deviceId.isEmpty();
    if (first)
        m_cutOff.insert(first->mark.deviceId, {first->mark, m_total.total(), ran});
    else if (ran)
        m_cutOff.insert(running.deviceId, {running, m_total.total(), true});
    m_stopped.clear();
}

void FreedSpaceLedger::deviceConnected(const QString &deviceId)
{
    m_stopped.clear();
    const auto found = deviceId.isEmpty() ? m_cutOff.end() : m_cutOff.find(deviceId);
    if (found == m_cutOff.end()) {
        m_total.reset();
        return;
    }
    const CutOff cutOff = found.value();
    m_cutOff.erase(found);
    // The library never reports the file it was removing as the phone left: the rise of
    // its free space tells what the clean freed in all. A stopped job that had reported
    // all it freed was not cut off: the phone starts from 0 as any other.
    quint64 unreported = 0;
    if (!cutOff.certain && (!uncounted(cutOff.mark, &unreported) || unreported == 0)) {
        m_total.reset();
        return;
    }
    m_total.carryOn(cutOff.total);
    countUncounted(cutOff.mark);
}
