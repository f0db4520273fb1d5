#include "OneKeyExportRun.h"

#include "Controller.h"
#include "Log.h"
#include "OneKeyRunHost.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "TaskCallback.h"

#include <zudriver.h>

namespace {

bool deletes(int code)
{
    return code == OneKeyPhotoExportThenDelete || code == OneKeyLargeFilesExportThenDelete;
}

int categoryOf(int code)
{
    return code == OneKeyLargeFilesExportThenDelete ? OneKeyLargeFiles : OneKeyPhotoExport;
}

} // namespace

OneKeyExportRun::OneKeyExportRun(OneKeyRunHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_run(int(FeatureModel::OneKeyClean))
{ }

bool OneKeyExportRun::isExportCode(int code)
{
    return code == OneKeyPhotoExportOnly || code == OneKeyPhotoExportThenDelete || code == OneKeyLargeFilesExportOnly
           || code == OneKeyLargeFilesExportThenDelete;
}

void OneKeyExportRun::request(int code)
{
    Shell::services()->setOtherTabsEnabled(false);
    if (deletes(code))
        m_host->markClean();
    m_host->jobStarting();
    m_code = code;
    m_run.begin();
    // The picks the engine hands over as it posts; what an earlier, stopped job counted
    // never reaches this one.
    m_items.reset(ReportedItem::postedBy(code));
    m_itemsTicket = m_run.ticket();
    if (CController::GetInstance()->PostOneKeyClear(code) <= 0) {
        m_run.end();
        m_items.clear();
        Shell::services()->setOtherTabsEnabled(true);
        emit notStarted(code);
        return;
    }
    m_items.beginNext();
    emit posted(code);
}

void OneKeyExportRun::notified(int code, int notify, const OneKeyClearItem &result)
{
    if (!isCurrent(code) || !m_run.postedInRun(result.generation)) {
        FreedSpaceLedger::StoppedJob *stopped =
            m_host->ledger()->lateReportOf(FreedSpaceLedger::Reporter::Exports, result);
        if (stopped && stopped->code == code && notify == ZU_NOTIFY_ITEM_DONE && result.kind == OneKeyClearItem::Item) {
            // The item the device finished as the stop landed counts for the stopped job.
            stoppedItemDone(stopped, result.item);
            return;
        }
        // Stopped, ended or never started here: nothing of it reaches a page.
        writeLog("One-key job 0x%x: late notification %d ignored.", unsigned(code), notify);
        return;
    }
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify) {
        // The device's removal ends the job and counts what it freed.
        if (RunGuard::deviceLeft(result.error))
            return;
        writeLog("One-key job 0x%x failed (error %d).", unsigned(code), result.error);
        cutOff(code, true, result.error);
        return;
    }
    if (notify != CCtrlOneKeyClearCallback::kEndNotify) {
        ReportedItem::reportDone(&m_items, code,
                                 result.kind == OneKeyClearItem::Item ? result.item : OneKeyItemRecord());
        if (code == OneKeyLargeFilesExportOnly)
            emit largeExported(m_items.count(RunItemState::Done));
        return;
    }
    ended(code);
}

void OneKeyExportRun::ended(int code)
{
    m_pageTicket.insert(code, m_run.ticket());
    m_run.end();
    const quint64 handled = ReportedItem::doneSize(m_items);
    if (deletes(code)) {
        emit listChanged(categoryOf(code));
        m_host->ledger()->count(handled);
    }
    Shell::services()->setOtherTabsEnabled(true);
    emit finished(code, Outcome::Done, handled, 0);
}

bool OneKeyExportRun::endWithDevice(QList<FreedSpaceLedger::JobItem> *unreported)
{
    const int code = runningCode();
    m_run.end();
    if (!deletes(code))
        return false;
    *unreported = this->unreported(code);
    // The file the phone was on stays running: the ledger counts it when the list shows it gone.
    const quint64 handled = ReportedItem::doneSize(m_items);
    if (handled > 0) {
        emit listChanged(categoryOf(code));
        m_host->ledger()->count(handled);
    }
    return true;
}

void OneKeyExportRun::stop()
{
    // The job ended while the question was up: its page has already been shown.
    const int code = runningCode();
    if (!code)
        return;
    // An item the device still reports done counts for this job, whatever runs next; a
    // deletion the phone's leaving cuts off before that report counts its files that the
    // phone's list, read when it is back, no longer holds.
    const QList<FreedSpaceLedger::JobItem> files = unreported(code);
    m_host->ledger()->stopped(FreedSpaceLedger::Reporter::Exports, m_run, code, ReportedItem::doneSize(m_items),
                              deletes(code) ? m_host->cleanMark() : FreedSpaceLedger::Mark(),
                              deletes(code) ? files : QList<FreedSpaceLedger::JobItem>());
    CController::GetInstance()->StopAll();
    m_host->readStoppedEndsAgain();
    cutOff(code, false, 0);
}

void OneKeyExportRun::stoppedItemDone(FreedSpaceLedger::StoppedJob *job, const OneKeyItemRecord &item)
{
    const quint64 size = item.m_size;
    job->reported += size;
    FreedSpaceLedger::reportedRemoved(job, ReportedItem::keyOfReport(job->code, item));
    const FreedSpaceLedger::StoppedJob stopped = *job;
    // The item the phone was on when the Stop came; the phone takes no next one.
    if (stopped.ticket == m_itemsTicket)
        ReportedItem::reportDone(&m_items, stopped.code, item, false);
    if (deletes(stopped.code)) {
        m_host->ledger()->count(size);
        emit listReload(categoryOf(stopped.code));
    }
    if (m_pageTicket.value(stopped.code) == stopped.ticket)
        emit stoppedFigure(stopped.code, stopped.reported);
}

QString OneKeyExportRun::cutOffHeadline(int code, Outcome outcome)
{
    // Only the user stops a job; a full backup folder or the phone fails it.
    if (outcome == Outcome::Failed)
        return deletes(code) ? tr("Deletion failed!") : tr("Export failed!");
    return deletes(code) ? tr("Deletion stopped!") : tr("Export stopped!");
}

QString OneKeyExportRun::releasedText()
{
    return tr("has been released!");
}

QString OneKeyExportRun::unfinishedText()
{
    return tr("The job did not finish. Please connect the device and try again.");
}

// A stopped or failed job: the files handled before the cut stay handled (deleted files
// are gone, so their bytes count as released), but its page says that it did not finish.
void OneKeyExportRun::cutOff(int code, bool failed, int error)
{
    // Its page shows this job from now on.
    m_pageTicket.insert(code, m_run.ticket());
    m_run.end();
    quint64 handled = ReportedItem::doneSize(m_items);
    if (failed) {
        // The item the phone was on ends failed.
        const int running = m_items.running();
        if (running >= 0)
            m_items.end(running, RunItemState::Failed);
    }
    if (deletes(code) && handled > 0) {
        emit listChanged(categoryOf(code));
        m_host->ledger()->count(handled);
    }
    m_failed = FailedDeletion();
    if (failed && deletes(code)) {
        // The file a deletion was removing as it failed may be gone but never reported: the
        // device's list tells which of its files are gone. Its free space only tells whether
        // any may be: what it rose by may be the user's.
        m_failed = {code, m_pageTicket.value(code), handled, unreported(code)};
        quint64 rise = 0;
        const bool known = m_host->ledger()->uncounted(m_host->cleanMark(), &rise);
        if (m_failed.files.isEmpty() || (known && rise == 0))
            m_failed = FailedDeletion();
        else
            m_host->rereadList(categoryOf(code));
    }
    Shell::services()->setOtherTabsEnabled(true);
    emit finished(code, failed ? Outcome::Failed : Outcome::Stopped, handled, error);
}

QList<FreedSpaceLedger::JobItem> OneKeyExportRun::unreported(int code) const
{
    QList<FreedSpaceLedger::JobItem> files;
    for (const ReportedItem &item : m_items.items()) {
        if (item.state != RunItemState::Done)
            files.append({categoryOf(code), item.key, item.listed});
    }
    return files;
}

void OneKeyExportRun::listReread(int category, bool read)
{
    if (m_failed.files.isEmpty() || category != categoryOf(m_failed.code))
        return;
    FailedDeletion failed = m_failed;
    m_failed = FailedDeletion();
    const quint64 gone = read ? m_host->ledger()->countGone(failed.files) : 0;
    // Its page shows what it freed while it still shows this job.
    if (gone > 0 && m_pageTicket.value(failed.code) == failed.ticket)
        emit stoppedFigure(failed.code, failed.handled + gone);
}
