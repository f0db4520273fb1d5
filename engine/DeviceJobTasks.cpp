/*
 * Implements the four device-job callbacks and the tasks that start their jobs. Each task
 * constructor takes device 0 from the controller, builds its callback and gives it to the task
 * through adoptCallback. It then asks the device for the job's interface and passes the job to
 * SetJob. With no device nothing is built; with no interface the callback stays adopted and no job
 * is set. Callbacks turn the library's 64-bit values into the int pair of their notify function
 * and answer -1 when stopped, else 0. Backup, restore and fill test stop bits through IsStop,
 * while erase-all and the message-load callback use the StopAll token.
 */
#include "DeviceJobTasks.h"

#include "Controller.h"

#include <Log.h>

#include <QtDebug>

namespace {

// Keeps the low 32 bits read as a signed int. For example, 0x100000005 gives 5 and -1 gives -1.
int low32(int64_t value)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
} // namespace

CCtrlBackupDevDataCallback::CCtrlBackupDevDataCallback(IntIntNotifyFunc notify)
    : m_notify(notify)
{ }

int CCtrlBackupDevDataCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *)
{
    qDebug("********back-up progress. Notify_Type:%d value:%d", notifyType, low32(value1));
    // IsStop clears bit 0 as it reports it, so one stop request makes exactly one notification
    // answer -1. That notification is neither handed on nor logged as the end.
    if (IsStop(0) == -1) {
        writeLog("back up data stop. Notify_Type:%d param1:%d.", notifyType, low32(value1));
        return -1;
    }
    if (m_notify)
        m_notify(notifyType, low32(value1));
    // Every type other than backup progress is logged as the end of the backup.
    if (notifyType != ZU_NOTIFY_BACKUP_PROGRESS)
        writeLog("back up data end. Notify_Type:%d param1:%d.", notifyType, low32(value1));
    return 0;
}

CCtrlRestoreDevDataCallback::CCtrlRestoreDevDataCallback(IntIntNotifyFunc notify)
    : m_notify(notify)
{ }

int CCtrlRestoreDevDataCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *)
{
    qDebug("********restore progress. Notify_Type:%d value:%d", notifyType, low32(value1));
    if (IsStop(1) == -1)
        return -1;
    if (m_notify)
        m_notify(notifyType, low32(value1));
    if (notifyType != ZU_NOTIFY_RESTORE_PROGRESS)
        writeLog("restore data end. Notify_Type:%d param1:%d.", notifyType, low32(value1));
    return 0;
}

CCtrlFillDataCallback::CCtrlFillDataCallback(IntIntNotifyFunc notify)
    : m_notify(notify)
{ }

int CCtrlFillDataCallback::percentage(quint64 done, quint64 total)
{
    if (total == 0)
        return 0; // nothing to fill is no progress, not a division by zero
    // Adding 0.005 before scaling rounds to the nearest percent instead of truncating. For
    // example, 2 of 3 gives (0.6667 + 0.005) × 100 = 67.17, which becomes 67; done equal to total
    // gives 100.5, which becomes 100.
    return static_cast<int>((static_cast<double>(done) / static_cast<double>(total) + 0.005) * 100.0);
}

int CCtrlFillDataCallback::OnStateChange(int notifyType, int64_t value1, int64_t value2, void *)
{
    if (IsStop(2) == -1)
        return -1;
    if (notifyType != ZU_NOTIFY_ITEM_DONE && notifyType != ZU_NOTIFY_FILL_DONE) {
        // A failed pass carries the library's error code, not a share of the space.
        writeLog("fill data failed. Notify_Type:%d error code:%d.", notifyType, low32(value1));
        if (m_notify)
            m_notify(notifyType, low32(value1));
        return 0;
    }
    // On these two types, value1 and value2 are read as the bytes done and the bytes in total.
    const int percent = percentage(static_cast<quint64>(value1), static_cast<quint64>(value2));
    qDebug("********fill progress. Notify_Type:%d value:%d param1:%lld param2:%lld", notifyType, percent,
           static_cast<long long>(value1), static_cast<long long>(value2));
    if (m_notify)
        m_notify(notifyType, percent);
    // The end is logged only on an exact 100, so a done notification that rounds to 99 leaves no
    // end line.
    if (percent == 100)
        writeLog("fill data end. Notify_Type:%d param1:%lld.", notifyType, static_cast<long long>(value1));
    return 0;
}

CCtrlEraseAllCallback::CCtrlEraseAllCallback(IntIntNotifyFunc notify, int step)
    : m_notify(notify)
    , m_step(step)
{ }

int CCtrlEraseAllCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *)
{
    // The stop token is used rather than a stop bit, so this callback never clears a bit that a
    // backup, restore or fill callback tests.
    if (isStoppedByStopAll())
        return -1;
    // The step notification carries no code: it goes ahead of it, so the device leaving is
    // told from another failure.
    if (notifyType == ZU_NOTIFY_ERASE_STEP_FAILED)
        notifyEraseFailed(CTaskCallback::EraseAllStep, low32(value1));
    if (m_notify)
        m_notify(m_step, notifyType);
    return 0;
}

int CCtrlLoadSMSDataCallback::OnStateChange(int, int64_t, int64_t, void *)
{
    // Nothing is handed on; the only answer is the stop test.
    return isStoppedByStopAll() ? -1 : 0;
}

CBackupDevDataTask::CBackupDevDataTask(IntIntNotifyFunc notify)
{
    // Device 0 is read when the task is built, so the job targets that device even if the list
    // changes before the worker runs the task.
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    auto *callback = new CCtrlBackupDevDataCallback(notify);
    adoptCallback(callback);
    IDeviceBackup *backup = nullptr;
    device->GetBackup(&backup);
    if (backup)
        SetJob(backup->Backup(callback));
}

CRestoreDevDataTask::CRestoreDevDataTask(int restoreType, IntIntNotifyFunc notify)
{
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    auto *callback = new CCtrlRestoreDevDataCallback(notify);
    adoptCallback(callback);
    IDeviceRestore *restore = nullptr;
    device->GetRestore(&restore);
    if (restore)
        SetJob(restore->Restore(restoreType, callback));
}

CFillDataTask::CFillDataTask(IntIntNotifyFunc notify)
{
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    auto *callback = new CCtrlFillDataCallback(notify);
    adoptCallback(callback);
    IDataFiller *filler = nullptr;
    device->GetDataFiller(&filler);
    if (filler)
        SetJob(filler->Fill(callback));
}

CEraseAllTask::CEraseAllTask(IntIntNotifyFunc notify, int step)
{
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    auto *callback = new CCtrlEraseAllCallback(notify, step);
    adoptCallback(callback);
    IDeviceEraser *eraser = nullptr;
    device->GetEraser(&eraser);
    // Without an eraser the adopted callback stays with the task but no job is set.
    if (!eraser)
        return;
    switch (step) {
    case CController::EraseAllStep1: SetJob(eraser->EraseStep1(callback)); break;
    case CController::EraseAllStep2: SetJob(eraser->EraseStep2(callback)); break;
    case CController::EraseAllStep3: SetJob(eraser->EraseStep3(callback)); break;
    case CController::EraseAllStep4: SetJob(eraser->EraseStep4(callback)); break;
    // The callback adopted above is dropped, so the task runs with neither a job nor a callback
    // for it.
    default: dropCallback(); break; // no such step: nothing to ask for
    }
}
