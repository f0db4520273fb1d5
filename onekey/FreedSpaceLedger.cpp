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

#include <QPair>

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
    mark.connection = m_connection;
    mark.cutOffCountedBefore = m_cutOffCountedIn.value(m_connection);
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
    quint64 countedSince = m_countedOn.value(mark.deviceId) - mark.countedBefore;
    // A cut-off's lists may be read after a job of this connection began: what they
    // showed freed was freed before it, also when this rise is measured after the phone
    // left again (a cut-off of that job).
    const quint64 cutOffSince = m_cutOffCountedIn.value(mark.connection) - mark.cutOffCountedBefore;
    countedSince -= std::min(countedSince, cutOffSince);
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
    Unreported unreported;
    unreported.items = items;
    quint64 gone = 0;
    while (!unreported.items.isEmpty())
        gone += goneIn(&unreported, unreported.items.first().category);
    count(gone);
    return gone;
}

void FreedSpaceLedger::countCutOff(quint64 bytes)
{
    m_cutOffCountedIn[m_connection] += bytes;
    count(bytes);
}

quint64 FreedSpaceLedger::goneIn(Unreported *unreported, int category)
{
    const QHash<QString, quint64> listed = ReportedItem::listedSizes(category);
    QSet<QString> seen;
    quint64 freed = 0;
    for (int i = 0; i < unreported->items.size();) {
        const JobItem item = unreported->items.at(i);
        if (item.category != category) {
            ++i;
            continue;
        }
        unreported->items.removeAt(i);
        // Two jobs of one cut-off may name the same item: it freed its space once.
        if (seen.contains(item.key))
            continue;
        seen.insert(item.key);
        const auto now = listed.constFind(item.key);
        if (!item.shrinks)
            freed += now == listed.constEnd() ? item.size : 0;
        else if (now != listed.constEnd() && *now < item.size)
            freed += item.size - *now; // a photo gone from the list is not a compression's
    }
    // What a measured job counted at its Stop is in what its items freed.
    const quint64 counted = unreported->counted.take(category);
    return freed > counted ? freed - counted : 0;
}

void FreedSpaceLedger::Unreported::add(const Unreported &other)
{
    items += other.items;
    for (auto it = other.counted.constBegin(); it != other.counted.constEnd(); ++it)
        counted[it.key()] += it.value();
}

quint64 FreedSpaceLedger::Unreported::most() const
{
    QHash<int, quint64> sizes;
    QSet<QPair<int, QString>> seen;
    for (const JobItem &item : items) {
        if (!seen.contains({item.category, item.key})) {
            seen.insert({item.category, item.key});
            sizes[item.category] += item.size;
        }
    }
    quint64 most = 0;
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it) {
        const quint64 counted = this->counted.value(it.key());
        most += it.value() > counted ? it.value() - counted : 0;
    }
    return most;
}

void FreedSpaceLedger::stopped(Reporter run, const RunGuard &guard, int code, quint64 reported, const Mark &mark,
                               const QList<JobItem> &unreported)
{
    StoppedJob job;
    job.run = run;
    job.code = code;
    job.ticket = guard.ticket();
    job.reported = reported;
    job.generation = guard.stopGeneration();
    job.mark = mark;
    job.unreported = unreported;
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

bool FreedSpaceLedger::stoppedJobRunning() const
{
    // As for the measured runs' waits: a StopAll that dropped the end task leaves nothing
    // to wait for until it is posted again.
    if (m_endGeneration != StopToken::generation())
        return false;
    return std::any_of(m_stopped.begin(), m_stopped.end(),
                       [](const StoppedJob &job) { return !job.ended && !job.mark.deviceId.isEmpty(); });
}

void FreedSpaceLedger::programEnding(const Mark &running, const Unreported &unreported)
{
    // The earliest start counts: from there the phone's rise is what all of them freed, and
    // the user's freeing, so no more than their items could have freed counts.
    Mark from;
    Unreported open;
    if (m_reading) {
        from = m_reading->mark;
        open.add(m_reading->unreported);
    }
    for (const StoppedJob &job : m_stopped) {
        if (job.mark.deviceId.isEmpty())
            continue; // it frees nothing
        if (from.deviceId.isEmpty())
            from = job.mark;
        open.add(job.unreported);
    }
    if (!running.deviceId.isEmpty()) {
        if (from.deviceId.isEmpty())
            from = running;
        open.add(unreported);
    }
    m_stopped.clear();
    m_reading.reset();
    m_listsToRead.clear();
    m_unreadable.clear();
    quint64 risen = 0;
    if (!from.deviceId.isEmpty() && uncounted(from, &risen))
        count(std::min(risen, open.most()));
}

void FreedSpaceLedger::deviceLeft(const Mark &running, const Unreported &unreported)
{
    // Its lists read from now on would count the job posted meanwhile as the cut-off's.
    if (m_reading && m_reading->jobPosted)
        settleReading();
    // What the cut-off jobs freed unreported waits for their lists, read when the phone is
    // back; the earliest start is kept for what no list can tell. What a stopped job
    // reports from now on is in those: it counts no more.
    CutOff cutOff;
    cutOff.total = m_total.total();
    cutOff.certain = !running.deviceId.isEmpty();
    for (const StoppedJob &job : m_stopped) {
        if (job.mark.deviceId.isEmpty())
            continue; // it frees nothing
        if (cutOff.mark.deviceId.isEmpty())
            cutOff.mark = job.mark; // the first stopped started first
        cutOff.unreported.add(job.unreported);
    }
    if (cutOff.certain) {
        if (cutOff.mark.deviceId.isEmpty())
            cutOff.mark = running;
        cutOff.unreported.add(unreported);
    }
    m_stopped.clear();
    if (m_reading) {
        // Left again before its lists came: the earlier cut-off, which began first, still
        // waits, with this one.
        CutOff earlier = *m_reading;
        m_reading.reset();
        m_listsToRead.clear();
        m_unreadable.clear();
        earlier.unreported.add(cutOff.unreported);
        earlier.total = cutOff.total;
        earlier.certain = earlier.certain || cutOff.certain;
        cutOff = earlier;
    }
    if (!cutOff.mark.deviceId.isEmpty())
        m_cutOff.insert(cutOff.mark.deviceId, cutOff);
}

void FreedSpaceLedger::deviceConnected(const QString &deviceId)
{
    ++m_connection;
    m_stopped.clear();
    m_reading.reset();
    m_listsToRead.clear();
    m_unreadable.clear();
    const auto found = deviceId.isEmpty() ? m_cutOff.end() : m_cutOff.find(deviceId);
    if (found == m_cutOff.end()) {
        m_total.reset();
        return;
    }
    const CutOff cutOff = found.value();
    m_cutOff.erase(found);
    QSet<int> lists;
    for (const JobItem &item : cutOff.unreported.items) {
        if (item.category != kNoList)
            lists.insert(item.category);
    }
    if (lists.isEmpty()) {
        settleCutOff(cutOff, 0, false);
        return;
    }
    // The lists tell what the jobs freed unreported; meanwhile the total goes on.
    m_total.carryOn(cutOff.total);
    m_reading = cutOff;
    m_goneRead = 0;
    m_listsToRead = lists;
    m_listsGeneration = StopToken::generation();
    for (int category : m_listsToRead)
        emit listWanted(category);
}

void FreedSpaceLedger::readListsAgain()
{
    if (!m_reading)
        return;
    const bool dropped = m_listsGeneration != StopToken::generation();
    if (m_reading->jobPosted) {
        // No read asked before the job is to come any more.
        if (dropped)
            settleReading();
        return;
    }
    m_listsGeneration = StopToken::generation();
    for (int category : m_listsToRead) {
        if (dropped || m_unreadable.contains(category))
            emit listWanted(category);
    }
    m_unreadable.clear();
}

void FreedSpaceLedger::jobPosting()
{
    if (!m_reading || m_reading->jobPosted)
        return;
    m_reading->jobPosted = true;
    quint64 risen = 0;
    if (uncounted(m_reading->mark, &risen))
        m_reading->riseBeforeJob = risen;
    m_reading->goneBeforeJob = m_goneRead;
}

void FreedSpaceLedger::listRead(int category, bool read)
{
    if (!m_reading || !m_listsToRead.contains(category))
        return;
    // A list that could not be read tells nothing: the cut-off waits for one that is, as
    // long as no job may have changed the list since.
    if (!read) {
        if (m_reading->jobPosted)
            settleReading();
        else
            m_unreadable.insert(category);
        return;
    }
    m_listsToRead.remove(category);
    m_unreadable.remove(category);
    const quint64 gone = goneIn(&m_reading->unreported, category);
    countCutOff(gone);
    m_goneRead += gone;
    if (!m_listsToRead.isEmpty())
        return;
    settleReading();
}

void FreedSpaceLedger::settleReading()
{
    const CutOff cutOff = *m_reading;
    m_reading.reset();
    m_listsToRead.clear();
    m_unreadable.clear();
    settleCutOff(cutOff, m_goneRead, true);
}

bool FreedSpaceLedger::riseOf(const CutOff &cutOff, quint64 gone, quint64 *risen) const
{
    if (!cutOff.jobPosted)
        return uncounted(cutOff.mark, risen);
    if (!cutOff.riseBeforeJob)
        return false;
    // What its lists read after the job was posted showed gone had freed before it.
    const quint64 goneSince = gone - cutOff.goneBeforeJob;
    *risen = *cutOff.riseBeforeJob > goneSince ? *cutOff.riseBeforeJob - goneSince : 0;
    return true;
}

void FreedSpaceLedger::settleCutOff(const CutOff &cutOff, quint64 gone, bool carriedOn)
{
    // Items no list names: the phone's rise since the cut-off's first job began that no
    // run counted, up to what they could have freed. A stopped job that had reported all
    // it freed was not cut off: the phone starts from 0 as any other.
    const quint64 most = cutOff.unreported.most();
    quint64 risen = 0;
    const bool rose = most > 0 && riseOf(cutOff, gone, &risen) && risen > 0;
    if (!cutOff.certain && !rose && gone == 0) {
        // Unless a run counted on it while its lists were read.
        if (!carriedOn || m_total.total() == cutOff.total)
            m_total.reset();
        return;
    }
    if (!carriedOn)
        m_total.carryOn(cutOff.total);
    if (rose)
        countCutOff(std::min(risen, most));
}
