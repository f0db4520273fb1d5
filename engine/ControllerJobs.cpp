/*
 * Builds and posts the device jobs. Each Post method first checks device number 0 through
 * hasDevice, builds its task on the calling thread and hands it to the worker with PostTask.
 * Backup, restore and fill clear their own stop bit between building and posting. The methods that
 * post several tasks (one-key scans, per-app removals, WeChat erases per account) build every task
 * before posting the first, and they read or change the shared store only under its mutex.
 */
#include "Controller.h"

#include "DeviceJobTasks.h"
#include "EraseTasks.h"
#include "OneKeyTasks.h"

#include <Log.h>

#include <zudriver.h>

#include <mutex>
#include <vector>

namespace {
bool hasDevice(CController *controller)
{
    // Slot 0 is looked up on every call; nothing is cached between posts.
    return controller->connection()->GetDevice(0).second != nullptr;
}

// Posts a batch built whole. A posted task may run at once, and its job may make the phone
// leave: a task of the same batch built after the library reported that would find no
// device and never report, while one built before holds its job and fails as the phone has
// gone.
void postBuilt(CController *controller, const std::vector<CTask *> &tasks)
{
    for (CTask *task : tasks)
        controller->PostTask(task);
}

// Posts one kind's record erase when device number 0 is there; the ids are read now.
template<typename Task>
void postErase(CController *controller, int mode, const QVector<qint64> &ids, VoidNotifyFunc notify)
{
    // The task is given the address of the caller's vector together with the mode as an int;
    // nothing is built without a device.
    if (hasDevice(controller))
        controller->PostTask(new Task(mode, &ids, notify));
}
} // namespace

bool CController::PostBackupTask()
{
    if (!hasDevice(this))
        return false;
    CGlobalData *store = CGlobalData::GetInstance();
    {
        // Locked because loads on the worker read this flag too.
        std::lock_guard<std::mutex> locker(store->mutex());
        store->m_contactsLoaded = false; // the next message or call load reads them again
    }
    auto *task = new CBackupDevDataTask(NotifyBackupDevData);
    // Cleared after the task is built but before it is posted. A StopTask that comes after this
    // line sets the bit again and does reach the new job.
    clearStopBit(StopBackup);
    PostTask(task);
    writeLog("back up data start.");
    return true;
}

void CController::PostRestoreTask(RestoreType restoreType)
{
    if (!hasDevice(this))
        return;
    auto *task = new CRestoreDevDataTask(restoreType, NotifyRestoreDevData);
    clearStopBit(StopRestore);
    PostTask(task);
    writeLog("restore data start. restore type:%d", restoreType);
}

void CController::PostFillTask()
{
    if (!hasDevice(this))
        return;
    auto *task = new CFillDataTask(NotifyFillData);
    clearStopBit(StopFill);
    PostTask(task);
    writeLog("fill data start.");
}

void CController::PostEraseAllTask(EraseAllStep step)
{
    if (!hasDevice(this))
        return;
    PostTask(new CEraseAllTask(NotifyEraseAllTask, step));
}

int CController::PostOneKeyScan(int flags)
{
    if (!hasDevice(this))
        return 0;
    CGlobalData *store = CGlobalData::GetInstance();
    OneKeyScanResult &result = store->m_oneKeyResult;
    // Each clear takes the lock on its own; nothing is held between categories.
    auto clear = [&](int category) {
        std::lock_guard<std::mutex> locker(store->mutex());
        result.clear(category);
    };
    // Junk kinds that this scan does not cover show nothing stale; a scanned category
    // keeps its list until its scan completes (a failed scan leaves it as it was).
    for (int category :
         {OneKeyCrashLogs, OneKeyDownloadedTemp, OneKeyITunesCaches, OneKeyPhotoCaches, OneKeyStorageFiles})
        if (!(flags & ScanJunk))
            clear(category);
    // Example: flags with ScanTempFiles but not ScanJunk empty the five junk categories above and
    // keep the temp files list, whose scan refills it.
    if (!(flags & ScanTempFiles))
        clear(OneKeyTempFiles);

    std::vector<CTask *> tasks;
    // Flags that map to no category give an empty list: nothing is posted and 0 is returned even
    // with a device present.
    for (int category : oneKeyScanCategories(flags))
        tasks.push_back(new COneKeyScanTask(NotifyOneKeyScanRespond, category));
    postBuilt(this, tasks);
    return static_cast<int>(tasks.size());
}

int CController::PostOneKeyClear(int code)
{
    if (!hasDevice(this))
        return 0;
    // Without the OneKeyApps bit, exactly one clean task is posted, with no app, whatever other
    // bits the code carries.
    if (!(code & OneKeyApps)) {
        PostTask(new COneKeyClearTask(NotifyOneKeyClearRespond, code, nullptr));
        return 1;
    }
    // Checked apps leave the list now; each gets its own removal task.
    std::vector<DeviceAppInfo> apps;
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        QList<AppResultInfo> &list = store->m_oneKeyResult.m_apps;
        // i moves on only past an unchecked record; removeAt shifts the next record into slot i.
        // Example: [checked A, unchecked B, checked C] removes A at i=0, skips B to i=1, removes C
        // there, leaving [B] and two apps.
        for (int i = 0; i < list.size();) {
            const AppResultInfo &record = list.at(i);
            if (!record.checked) {
                ++i;
                continue;
            }
            DeviceAppInfo item;
            item.id = record.identifier.toStdString();
            item.name = record.name.toStdString();
            item.appSize = static_cast<int64_t>(record.size);
            // The fields are copied into std strings inside the lock, so building the tasks below
            // never touches the store.
            apps.push_back(item);
            list.removeAt(i);
        }
    }
    std::vector<CTask *> tasks;
    for (const DeviceAppInfo &item : apps)
        tasks.push_back(new COneKeyClearTask(NotifyOneKeyClearRespond, code, &item));
    postBuilt(this, tasks);
    // When no app was checked, nothing was removed and 0 is returned.
    return static_cast<int>(tasks.size());
}

void CController::PostLoadAppSizeTask(QStringList names)
{
    if (!hasDevice(this))
        return;
    PostTask(new CLoadAppSizeTask(names, NotifyLoadAppSize));
}

void CController::PostEraseSMSDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseSMSDataTask>(this, mode, ids, NotifyEraseSMSData);
}

void CController::PostEraseCallLogDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseCallLogDataTask>(this, mode, ids, NotifyEraseCallLogData);
}

void CController::PostEraseNoteDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseNoteDataTask>(this, mode, ids, NotifyEraseNoteData);
}

void CController::PostEraseSMSAttachmentTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseSMSAttachmentTask>(this, mode, ids, NotifyEraseSMSAttachmentData);
}

void CController::PostEraseNoteAttachmentTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseNoteAttachmentTask>(this, mode, ids, NotifyEraseNoteAttachmentData);
}

void CController::PostEraseSafariHistoryDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseSafariHistoryDataTask>(this, mode, ids, NotifyEraseSafariHistoryData);
}

void CController::PostEraseSafariCookieDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseSafariCookieDataTask>(this, mode, ids, NotifyEraseSafariCookieData);
}

void CController::PostEraseSafariCacheDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseSafariCacheDataTask>(this, mode, ids, NotifyEraseSafariCacheData);
}

void CController::PostErasePhotoAndVideoDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CErasePhotoAndVideoDataTask>(this, mode, ids, NotifyErasePhotoAndVideoData);
}

void CController::PostEraseWhatsAppDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseWhatsAppDataTask>(this, mode, ids, NotifyEraseWhatsAppData);
}

void CController::PostEraseWhatsAppAttachmentDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseWhatsAppAttachmentDataTask>(this, mode, ids, NotifyEraseWhatsAppAttachmentData);
}

void CController::PostEraseViberDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseViberDataTask>(this, mode, ids, NotifyEraseViberData);
}

void CController::PostEraseKikDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseKikDataTask>(this, mode, ids, NotifyEraseKikData);
}

void CController::PostEraseKikAttachmentDataTask(RecordEraseMode mode, const QVector<qint64> &ids)
{
    postErase<CEraseKikAttachmentDataTask>(this, mode, ids, NotifyEraseKikAttachmentData);
}

int CController::PostEraseWeChatDataTask(RecordEraseMode mode, const QMap<qint64, QVector<qint64>> &accounts)
{
    if (!hasDevice(this))
        return 0;
    // The batch's countdown counts the tasks that report an end (a job, or a refused
    // job's failure): one that reports nothing would otherwise keep the signal from ever
    // coming.
    auto countdown = std::make_shared<WeChatBatch>();
    QList<CEraseWeChatDataTask *> tasks;
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) { // ascending ids
        // Accounts with an empty id list get no task and are not counted.
        if (it.value().isEmpty())
            continue;
        auto *task = new CEraseWeChatDataTask(mode, it.key(), &it.value(), NotifyEraseWeChatData, countdown);
        // remaining is raised for every task before the first is posted. A task that runs and ends
        // at once cannot bring the count to zero while others are still to come.
        if (task->reportsEnd())
            ++countdown->remaining;
        tasks << task;
    }
    // Posted in the order built, which is ascending account id.
    for (CEraseWeChatDataTask *task : tasks)
        PostTask(task);
    return tasks.size();
}

void CController::PostEraseContactDataTask()
{
    // These four erases take no mode and no ids and report nothing back to the caller; without a
    // device they are silently skipped.
    if (hasDevice(this))
        PostTask(new CEraseContactDataTask(NotifyEraseContactData));
}

void CController::PostEraseCalendarDataTask()
{
    if (hasDevice(this))
        PostTask(new CEraseCalendarDataTask(NotifyEraseCalendarData));
}

void CController::PostEraseBookMarkDataTask()
{
    if (hasDevice(this))
        PostTask(new CEraseBooMarkDataTask(NotifyEraseBookMarkData));
}

void CController::PostEraseVoiceMemoDataTask()
{
    if (hasDevice(this))
        PostTask(new CEraseVoiceMemoDataTask(NotifyEraseVoiceMemoData));
}
