#pragma once

// Backup, restore, fill and erase-all: the jobs that carry the erase flows. Tasks are
// built on the GUI thread (device number 0 at that moment; nothing without one) and own
// their callback; callbacks run on a library thread while the job's Run executes.

#include "CtrlCallback.h"
#include "DeviceConnectionManager.h"
#include "Task.h"
#include "TaskCallback.h"

#include <zudriver.h>

// Hands every notification on with the low 32 bits of the first value; 66 is progress,
// anything else ends the backup. Stopped through stop bit 0 only.
class CCtrlBackupDevDataCallback : public CCallBack, public CCtrlCallback
{
public:
    explicit CCtrlBackupDevDataCallback(IntIntNotifyFunc notify);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;
    int refusedNotify() const override { return ZU_NOTIFY_BACKUP_FAILED; }

private:
    IntIntNotifyFunc m_notify;
};

// As the backup callback with progress 68 and stop bit 1.
class CCtrlRestoreDevDataCallback : public CCallBack, public CCtrlCallback
{
public:
    explicit CCtrlRestoreDevDataCallback(IntIntNotifyFunc notify);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;
    int refusedNotify() const override { return ZU_NOTIFY_RESTORE_FAILED; }

private:
    IntIntNotifyFunc m_notify;
};

// Hands on the percentage of bytes done (0 when the total is 0). Stop bit 2.
class CCtrlFillDataCallback : public CCallBack, public CCtrlCallback
{
public:
    explicit CCtrlFillDataCallback(IntIntNotifyFunc notify);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;

    static int percentage(quint64 done, quint64 total);

private:
    IntIntNotifyFunc m_notify;
};

// Hands on (step, notify type); stopped by StopAll.
class CCtrlEraseAllCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlEraseAllCallback(IntIntNotifyFunc notify, int step);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;
    int refusedNotify() const override { return ZU_NOTIFY_ERASE_STEP_FAILED; }

private:
    IntIntNotifyFunc m_notify;
    int m_step;
};

// The message load's stop test in callback form (the message loader runs its jobs without
// a callback, so nothing builds one): answers -1 once a StopAll has followed its
// construction, else 0, and does nothing more.
class CCtrlLoadSMSDataCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlLoadSMSDataCallback() = default;
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;
};

class CBackupDevDataTask : public CTask
{
public:
    explicit CBackupDevDataTask(IntIntNotifyFunc notify);
};

class CRestoreDevDataTask : public CTask
{
public:
    CRestoreDevDataTask(int restoreType, IntIntNotifyFunc notify);
};

class CFillDataTask : public CTask
{
public:
    explicit CFillDataTask(IntIntNotifyFunc notify);
};

// Step 1, 2, 4 or 8; any other step gives no job.
class CEraseAllTask : public CTask
{
public:
    CEraseAllTask(IntIntNotifyFunc notify, int step);
};
