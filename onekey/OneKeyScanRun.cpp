#include "OneKeyScanRun.h"

#include "Controller.h"
#include "OneKeyTasks.h"
#include "StopToken.h"
#include "Log.h"
#include "OneKeyRunHost.h"
#include "OneKeySnapshot.h"
#include "QuickScanFlag.h"
#include "ShellServices.h"

#include <algorithm>
#include <mutex>

namespace {

// What names a file across two reads of the device's list.
QString identity(const OneKeyItemRecord &file)
{
    return QString::number(file.m_secondInt) + QLatin1Char('/') + file.m_key + QLatin1Char('/') + file.m_name;
}

QString identity(const PhotoRecord &photo)
{
    return QString::number(photo.m_id) + QLatin1Char('/') + photo.m_deviceName;
}

template<typename Record> QSet<QString> picksOf(const QList<Record> &list)
{
    QSet<QString> picks;
    for (const Record &record : list) {
        if (record.m_checked)
            picks.insert(identity(record));
    }
    return picks;
}

template<typename Record> void pickAgain(QList<Record> *list, const QSet<QString> &picks)
{
    for (Record &record : *list)
        record.m_checked = picks.contains(identity(record));
}
} // namespace

OneKeyScanRun::OneKeyScanRun(OneKeyRunHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_run(int(FeatureModel::OneKeyClean))
{ }

QString OneKeyScanRun::notStartedText()
{
    return tr("The device is not ready, so the scan could not start. Please connect your device and try again.");
}

QString OneKeyScanRun::unfinishedText()
{
    return tr("The scan did not finish. Please connect the device and try again.");
}

bool OneKeyScanRun::start(int flags, bool clearQuickScan, const std::function<void()> &afterPosting)
{
    Shell::services()->setOtherTabsEnabled(false);
    m_flags = flags;
    QList<Category> categories;
    for (int category : oneKeyScanCategories(flags))
        categories.append({category, RunItemState::NeverBegun});
    m_categories.reset(categories);
    // The scan takes the pages over: a job still running changes none of them any more.
    m_host->scanTakesOver();

    // The barrier goes into the event queue before any task of this run can answer:
    // whatever the queue holds in front of it is an older run's.
    m_run.begin();
    m_barrierPassed = false;
    const quint64 ticket = m_run.ticket();
    QMetaObject::invokeMethod(
        this,
        [this, ticket] {
            if (m_run.isCurrent(ticket))
                m_barrierPassed = true;
        },
        Qt::QueuedConnection);
    const int posted = CController::GetInstance()->PostOneKeyScan(flags);
    m_categories.beginNext();
    if (flags == ScanAll)
        writeLog("PostOneKeyScanTask Quick Scan");
    if (afterPosting)
        afterPosting();
    if (clearQuickScan)
        QuickScanFlag::set(false);
    if (posted <= 0) {
        m_categories.clear();
        end();
        return false;
    }
    return true;
}

void OneKeyScanRun::end()
{
    m_run.end();
    m_barrierPassed = false;
}

bool OneKeyScanRun::responseIsCurrent() const
{
    return m_run.isCurrent() && m_barrierPassed;
}

OneKeyRunHost::ListRead OneKeyScanRun::reread(int category)
{
    const quint64 now = StopToken::generation();
    const int ahead = int(std::count_if(m_rereads.cbegin(), m_rereads.cend(), [category, now](const Reread &waiting) {
        return waiting.category == category && waiting.generation == now;
    }));
    const OneKeyScanResult lists = oneKeySnapshot();
    // The app list keeps no picks across a removal.
    const QSet<QString> picks = category == OneKeyLargeFiles    ? picksOf(lists.m_largeFiles)
                                : category == OneKeyPhotoExport ? picksOf(lists.m_photoExport)
                                                                : QSet<QString>();
    m_rereads.append({category, now, picks});
    auto *task = new COneKeyScanTask(NotifyOneKeyScanRespond, category);
    const quint64 ticket = task->ticket();
    CController::GetInstance()->PostTask(task);
    return {ahead, ticket};
}

bool OneKeyScanRun::takeReread(int category)
{
    // A StopAll drops a task not yet run and cuts a running one off: it may never answer.
    const quint64 now = StopToken::generation();
    for (int i = 0; i < m_rereads.size(); ++i) {
        if (m_rereads.at(i).generation != now) {
            m_rereads.removeAt(i--);
        } else if (m_rereads.at(i).category == category) {
            const Reread reread = m_rereads.takeAt(i);
            CGlobalData *store = CGlobalData::GetInstance();
            std::lock_guard<std::mutex> locker(store->mutex());
            if (category == OneKeyLargeFiles)
                pickAgain(&store->m_oneKeyResult.m_largeFiles, reread.picks);
            else if (category == OneKeyPhotoExport)
                pickAgain(&store->m_oneKeyResult.m_photoExport, reread.picks);
            return true;
        }
    }
    return false;
}

void OneKeyScanRun::responded(int flags, int count)
{
    // The worker runs tasks in order: a list read again answers before any later scan.
    if (takeReread(flags)) {
        emit listReread(flags, true);
        return;
    }
    answered(flags, false, count);
}

void OneKeyScanRun::answered(int category, bool failed, int count)
{
    if (!responseIsCurrent()) {
        // Stopped since it was posted (the Stop of the scanning page, the device leaving).
        if (m_run.isActive() && m_run.stopPassed())
            end();
        return;
    }
    const int index = m_categories.find([category](const Category &posted) {
        return posted.category == category && posted.state != RunItemState::Done
               && posted.state != RunItemState::Failed;
    });
    if (index < 0)
        return; // no category of this scan waits for it
    m_categories.moveOn(index, failed ? RunItemState::Failed : RunItemState::Done);
    if (!failed && !m_completed.contains(category))
        m_completed.append(category);
    emit categoryAnswered(category, failed);
    writeLog("Get PostOneKeyScanTask");
    if (m_categories.pending() > 0)
        return;

    end();
    showResult(count);
    // The large-file page says itself that its scan failed.
    if (m_categories.any(RunItemState::Failed) && m_flags != ScanLargeFiles)
        tellScanFailed();
}

QList<int> OneKeyScanRun::failedCategories() const
{
    QList<int> failed;
    for (const Category &posted : m_categories.items()) {
        if (posted.state == RunItemState::Failed)
            failed.append(posted.category);
    }
    return failed;
}

bool OneKeyScanRun::hasFailed(int category) const
{
    return m_categories.find([category](const Category &posted) {
        return posted.category == category && posted.state == RunItemState::Failed;
    }) >= 0;
}

// The end of a scan: the model shows its result page; tabs unlocked.
void OneKeyScanRun::showResult(int count)
{
    if (m_flags == ScanAll) {
        writeLog("Get PostOneKeyScanTask Quick Scan");
        QuickScanFlag::set(true);
    }
    emit finished(m_flags, count);
    Shell::services()->setOtherTabsEnabled(true);
}

void OneKeyScanRun::failed(int flags, int error)
{
    writeLog("One-key scan of category 0x%x failed (error %d).", unsigned(flags), error);
    // The phone left: its leaving, heard before or after this, ends the scan (or the run
    // that asked for the list again) and says so.
    const bool left = RunGuard::deviceLeft(error);
    if (takeReread(flags)) {
        if (!left)
            emit listReread(flags, false);
        return;
    }
    if (left && responseIsCurrent())
        return;
    if (m_flags == ScanLargeFiles && responseIsCurrent()) {
        // The large-file scan alone: its failure is not "no large file".
        largeFileScanFailed();
        return;
    }
    // It answers for its category, so the scan ends instead of waiting forever.
    answered(flags, true, 0);
}

void OneKeyScanRun::largeFileScanFailed()
{
    end();
    Shell::services()->setOtherTabsEnabled(true);
    emit largeFilesUnread();
}

void OneKeyScanRun::tellScanFailed()
{
    // One name per row of the overall page, in its order; an earlier scan is claimed only
    // for a category that had one.
    struct Row
    {
        QList<int> categories;
        QString name;
    };
    const Row rows[] = {
        {{OneKeyStorageFiles, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs, OneKeyITunesCaches},
         tr("Junk Files")},
        {{OneKeyTempFiles}, tr("Temporary Files")},
        {{OneKeyPhotoExport, OneKeyPhotoCompress}, tr("Photos")},
        {{OneKeyLargeFiles}, tr("Large Files")},
        {{OneKeyApps}, tr("Apps")}};
    QStringList names;
    bool earlier = false;
    for (const Row &row : rows) {
        bool failed = false;
        for (int category : row.categories) {
            if (!hasFailed(category))
                continue;
            failed = true;
            earlier = earlier || m_completed.contains(category);
        }
        if (failed)
            names << row.name;
    }
    const QString text =
        earlier ? tr("The scan failed for: %1. Please connect your device and scan again. The lists of the last "
                     "complete scan are kept.")
                : tr("The scan failed for: %1. Please connect your device and scan again.");
    emit failuresToTell(text.arg(names.join(QStringLiteral(", "))));
}
