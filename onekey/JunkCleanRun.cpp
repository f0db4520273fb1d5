#include "JunkCleanRun.h"

#include "Controller.h"
#include "Log.h"
#include "OneKeyRunHost.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ReportedItem.h"
#include "ShellServices.h"
#include "TaskCallback.h"

#include <zudriver.h>

#include <algorithm>

JunkCleanRun::JunkCleanRun(OneKeyRunHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_run(int(FeatureModel::OneKeyClean))
{ }

bool JunkCleanRun::isJunkCode(int code)
{
    return isOneKeyJunkCategory(code);
}

void JunkCleanRun::start(const QList<int> &categories)
{
    // Where the clean starts, before it changes the device.
    m_host->markClean();
    QList<int> posted;
    for (int category : categories) {
        if (CController::GetInstance()->PostOneKeyClear(category) > 0)
            posted.append(category);
    }
    if (posted.isEmpty()) {
        emit notStarted();
        return;
    }
    follow(posted);
}

void JunkCleanRun::follow(const QList<int> &posted)
{
    // Each kind starts from nothing, whatever an earlier run left. Its items are what the
    // store's list holds: the phone reports each one it cleans, which leaves that list.
    QList<Kind> kinds;
    OneKeyScanResult lists = oneKeySnapshot();
    m_items.clear();
    for (int category : posted) {
        kinds.append({category, RunItemState::NeverBegun});
        if (const QList<OneKeyItemRecord> *items = lists.itemList(category)) {
            for (const OneKeyItemRecord &item : *items)
                m_items.append({category, ReportedItem::keyOfReport(category, item), item.m_size});
        }
    }
    m_kinds.reset(kinds);
    m_released = 0;
    m_run.begin();
    m_host->settleStoppedMeasurements();
    Shell::services()->setOtherTabsEnabled(false);
    emit started();
}

void JunkCleanRun::stop()
{
    // What the device reported cleaned was freed: it counts, and so does what it still
    // reports done before the jobs end.
    if (m_run.isActive())
        CController::GetInstance()->StopAll();
    if (m_run.isActive())
        m_host->ledger()->stopped(FreedSpaceLedger::Reporter::Junk, m_run, 0, m_released, m_host->cleanMark(),
                                  unreported());
    m_host->readStoppedEndsAgain();
    const quint64 released = m_released;
    showStoppedPage(released);
    m_run.end();
    m_released = 0;
    if (released > 0)
        m_host->ledger()->count(released);
    // What the device cleaned before the stop has left the store's lists: no row offers it.
    announceLists();
    Shell::services()->setOtherTabsEnabled(true);
    emit ended(Outcome::Stopped, released);
}

void JunkCleanRun::showStoppedPage(quint64 released)
{
    m_stoppedPageTicket = m_run.ticket();
    emit stoppedFigure(released);
}

void JunkCleanRun::end()
{
    m_run.end();
    m_released = 0;
}

bool JunkCleanRun::endWithDevice(QList<FreedSpaceLedger::JobItem> *unreported)
{
    if (!m_run.isActive())
        return false;
    *unreported = this->unreported();
    m_run.end();
    const quint64 released = m_released;
    m_released = 0;
    if (released > 0)
        m_host->ledger()->count(released);
    announceLists();
    return true;
}

QList<FreedSpaceLedger::JobItem> JunkCleanRun::unreported() const
{
    // A kind that ended was reported in full: what it left is on the phone still.
    QList<FreedSpaceLedger::JobItem> items;
    for (const FreedSpaceLedger::JobItem &item : m_items) {
        const int kind = m_kinds.find([&item](const Kind &posted) { return posted.category == item.category; });
        const RunItemState state = kind < 0 ? RunItemState::Done : m_kinds.at(kind).state;
        if (state == RunItemState::NeverBegun || state == RunItemState::Running)
            items.append(item);
    }
    return items;
}

void JunkCleanRun::announceLists()
{
    for (int code : {OneKeyStorageFiles, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs, OneKeyITunesCaches})
        emit listChanged(code);
}

void JunkCleanRun::stoppedItemDone(int code, const OneKeyItemRecord &item, FreedSpaceLedger::StoppedJob *job)
{
    const quint64 size = item.m_size;
    job->reported += size;
    FreedSpaceLedger::reportedRemoved(job, ReportedItem::keyOfReport(code, item));
    const FreedSpaceLedger::StoppedJob stopped = *job;
    m_host->ledger()->count(size);
    emit listChanged(code);
    if (stopped.ticket == m_stoppedPageTicket)
        emit stoppedFigure(stopped.reported);
}

void JunkCleanRun::notified(int code, int notify, const OneKeyClearItem &result)
{
    // An item of a stopped run may come while a later run is current: the ledger tells.
    const bool item = notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item;
    if (!m_run.isCurrent() || (item && !m_run.postedInRun(result.generation))) {
        FreedSpaceLedger::StoppedJob *stopped =
            m_host->ledger()->lateReportOf(FreedSpaceLedger::Reporter::Junk, result);
        if (stopped && item && result.item.m_size > 0)
            stoppedItemDone(code, result.item, stopped);
        return;
    }
    const bool failed = notify == CCtrlOneKeyClearCallback::kFailedNotify;
    // The device's removal ends the run and counts what it freed.
    if (failed && RunGuard::deviceLeft(result.error))
        return;
    const int index = m_kinds.find([code](const Kind &posted) {
        return posted.category == code && posted.state != RunItemState::Done && posted.state != RunItemState::Failed;
    });
    if (index < 0)
        return; // no kind of this run waits for it
    if (notify != CCtrlOneKeyClearCallback::kEndNotify && !failed) {
        m_kinds.set(index, RunItemState::Running);
        if (result.kind == OneKeyClearItem::Item) {
            m_released += result.item.m_size;
            const QString key = ReportedItem::keyOfReport(code, result.item);
            const auto cleaned = std::find_if(m_items.begin(), m_items.end(), [code, &key](const auto &item) {
                return item.category == code && item.key == key;
            });
            if (cleaned != m_items.end())
                m_items.erase(cleaned);
        }
        return;
    }
    m_kinds.set(index, failed ? RunItemState::Failed : RunItemState::Done);
    if (failed)
        writeLog("One-key clean 0x%x failed.", unsigned(code));
    // Each cleaned kind's row refreshes from the store, so no row still offers what is gone.
    emit listChanged(code);
    if (pendingKinds() > 0)
        return;
    finish();
}

int JunkCleanRun::pendingKinds() const
{
    if (!m_run.isActive())
        return 0;
    return m_kinds.pending();
}

QString JunkCleanRun::failedText()
{
    return tr("Cleaning failed for some unknown errors. Please try it again.");
}

void JunkCleanRun::finish()
{
    // What the device reported cleaned was freed, also when a later kind failed.
    const quint64 released = m_released;
    m_released = 0;
    const bool failed = m_kinds.any(RunItemState::Failed);
    if (failed)
        showStoppedPage(released);
    m_run.end();
    if (released > 0)
        m_host->ledger()->count(released);
    Shell::services()->setOtherTabsEnabled(true);
    emit ended(failed ? Outcome::Failed : Outcome::Cleaned, released);
}
