#include "FreedSpaceLedger.h"

#include "Controller.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ReportedItem.h"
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

quint64 FreedSpaceLedger::countGone(const QList<JobItem> &items)
{
    QHash<int, QSet<QString>> listed;
    quint64 gone = 0;
    for (const JobItem &item : items) {
        auto found = listed.find(item.category);
        if (found == listed.end())
            found = listed.insert(item.category, ReportedItem::listedKeys(item.category));
        gone += found->contains(item.key) ? 0 : item.size;
    }
    count(gone);
    return gone;
}

void FreedSpaceLedger::stopped(Reporter run, const RunGuard &guard, int code, quint64 reported, const Mark &mark,
                               const QList<JobItem> *unreported)
{
    StoppedJob job;
    job.run = run;
    job.code = code;
    job.ticket = guard.ticket();
    job.reported = reported;
    job.generation = guard.stopGeneration();
    job.mark = mark;
    job.namesItems = unreported != nullptr;
    if (unreported)
        job.unreported = *unreported;
    m_stopped.push_back(job);
}

void FreedSpaceLedger::reportedRemoved(StoppedJob *job, const QString &key)
{
    for (int i = 0; i < job->unreported.size(); ++i) {
        if (job->unreported.at(i).key == key) {
            job->unreported.removeAt(i);
            return;
        }
    }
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

const FreedSpaceLedger::StoppedJob *FreedSpaceLedger::firstMeasured(bool withNamed) const
{
    const auto first = std::find_if(m_stopped.begin(), m_stopped.end(), [withNamed](const StoppedJob &job) {
        return job.mark.freeBefore >= 0 && !job.mark.deviceId.isEmpty() && (withNamed || !job.namesItems);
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
    // The earliest start counts: from there the phone's rise is what all of them freed. No
    // list can be read any more, so a job whose items the phone names is measured too.
    const StoppedJob *first = firstMeasured(true);
    const Mark from = first ? first->mark : running;
    m_stopped.clear();
    if (!from.deviceId.isEmpty())
        countUncounted(from);
}

void FreedSpaceLedger::deviceLeft(const Mark &running, const QList<JobItem> *unreported)
{
    // The earliest start of a job measured by the free space counts: from there the phone's
    // rise is what all of them freed. A job whose items the phone names counts its items
    // gone instead. What a stopped job reports from now on is in those: it counts no more.
    const bool ran = !running.deviceId.isEmpty();
    CutOff cutOff;
    cutOff.total = m_total.total();
    cutOff.certain = ran;
    QString deviceId = running.deviceId;
    bool any = ran;
    if (const StoppedJob *first = firstMeasured(false)) {
        cutOff.mark = first->mark;
        deviceId = first->mark.deviceId;
        any = true;
    } else if (ran && !unreported) {
        cutOff.mark = running;
    }
    for (const StoppedJob &job : m_stopped) {
        if (!job.namesItems || job.mark.deviceId.isEmpty())
            continue;
        cutOff.unreported += job.unreported;
        if (deviceId.isEmpty())
            deviceId = job.mark.deviceId;
        any = true;
    }
    if (ran && unreported)
        cutOff.unreported += *unreported;
    m_stopped.clear();
    if (m_reading) {
        // Left again before its lists came: the earlier cut-off still waits, with this one.
        const CutOff earlier = *m_reading;
        m_reading.reset();
        m_listsToRead.clear();
        if (!any)
            deviceId = earlier.mark.deviceId;
        if (earlier.mark.freeBefore >= 0)
            cutOff.mark = earlier.mark;
        cutOff.unreported = earlier.unreported + cutOff.unreported;
        cutOff.certain = cutOff.certain || earlier.certain;
        any = true;
    }
    if (any && !deviceId.isEmpty()) {
        if (cutOff.mark.deviceId.isEmpty())
            cutOff.mark.deviceId = deviceId;
        m_cutOff.insert(deviceId, cutOff);
    }
}

void FreedSpaceLedger::deviceConnected(const QString &deviceId)
{
    m_stopped.clear();
    m_reading.reset();
    m_listsToRead.clear();
    const auto found = deviceId.isEmpty() ? m_cutOff.end() : m_cutOff.find(deviceId);
    if (found == m_cutOff.end()) {
        m_total.reset();
        return;
    }
    const CutOff cutOff = found.value();
    m_cutOff.erase(found);
    if (cutOff.unreported.isEmpty()) {
        settleCutOff(cutOff, 0, false);
        return;
    }
    // The lists tell which items the jobs removed unreported; meanwhile the total goes on.
    m_total.carryOn(cutOff.total);
    m_reading = cutOff;
    m_goneRead = 0;
    for (const JobItem &item : cutOff.unreported)
        m_listsToRead.insert(item.category);
    m_listsGeneration = StopToken::generation();
    for (int category : m_listsToRead)
        emit listWanted(category);
}

void FreedSpaceLedger::readListsAgain()
{
    if (!m_reading || m_listsGeneration == StopToken::generation())
        return;
    m_listsGeneration = StopToken::generation();
    for (int category : m_listsToRead)
        emit listWanted(category);
}

void FreedSpaceLedger::listRead(int category, bool read)
{
    if (!m_reading || !m_listsToRead.remove(category))
        return;
    QList<JobItem> items;
    for (const JobItem &item : m_reading->unreported) {
        if (item.category == category)
            items.append(item);
    }
    // A list that could not be read leaves its items where they were, as far as anyone knows.
    if (read)
        m_goneRead += countGone(items);
    if (!m_listsToRead.isEmpty())
        return;
    const CutOff cutOff = *m_reading;
    m_reading.reset();
    settleCutOff(cutOff, m_goneRead, true);
}

void FreedSpaceLedger::settleCutOff(const CutOff &cutOff, quint64 gone, bool carriedOn)
{
    // The library never reports the file it was removing as the phone left: the rise of
    // its free space tells what a measured clean freed in all. A stopped job that had
    // reported all it freed was not cut off: the phone starts from 0 as any other.
    quint64 risen = 0;
    const bool rose = uncounted(cutOff.mark, &risen) && risen > 0;
    if (!cutOff.certain && !rose && gone == 0) {
        // Unless a run counted on it while its lists were read.
        if (!carriedOn || m_total.total() == cutOff.total)
            m_total.reset();
        return;
    }
    if (!carriedOn)
        m_total.carryOn(cutOff.total);
    countUncounted(cutOff.mark);
}
