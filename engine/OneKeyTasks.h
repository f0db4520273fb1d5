#pragma once

// One-key scan, one-key clean and app-size jobs. Tasks are built on the GUI thread and
// own their callback; callbacks run on a library thread while the job's Run executes and
// answer -1 once a StopAll has followed their construction. Store lists are changed with
// the store's mutex held.

#include "CtrlCallback.h"
#include "GlobalData.h"
#include "Task.h"
#include "TaskCallback.h"

#include <zudriver.h>

#include <QStringList>

// Collects each reported item (converted to its category's record type) and, when the
// scan ends, puts the collection in place of the category's store list and reports
// (category, count). A scan that fails or is cut off (any end but 15) leaves the store's
// list as the last complete scan left it and reports signalOneKeyScanFailed(category,
// error) instead.
class CCtrlOneKeyScanCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlOneKeyScanCallback(IntIntNotifyFunc notify, int category, quint64 ticket,
                            FailNotifyFunc failed = notifyOneKeyScanFailed);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;

private:
    IntIntNotifyFunc m_notify;
    FailNotifyFunc m_failed;
    int m_category;
    quint64 m_ticket; // its task's
    // What this scan found so far (library thread only).
    QList<OneKeyItemRecord> m_items;
    QList<PhotoRecord> m_photos;
    QList<AppResultInfo> m_apps;
};

// Reports the clean's per-item results and its end through signalOneKeyClearRespond,
// with a value copy of what the notification carried and the stop generation the job was
// posted in:
// - a per-item result (14 or 64) of any code but OneKeyTempFiles and OneKeyApps (which
//   report nothing): an Item made from the library's item (None when it gave none). An
//   item reported done (14) leaves the store list it was offered in (junk kinds, the
//   compress list, and for OneKeyPhotoExportThenDelete and OneKeyLargeFilesExportThenDelete
//   the photo and large-file lists), matched by id and key; nothing
//   else leaves a list before the job reports it. An item done is reported even when a
//   StopAll came first (the device has changed it), and the job is then stopped;
// - the end of an app removal (OneKeyApps): an App of the removed app (empty when the library
//   gave no item), with the library's notify type;
// - the end of every other code: notify type 3599 (kEndNotify) and None; a temporary-file
//   clean (which reports no items) empties its list here;
// - a failure of every other code (the library reported 19, e.g. the device left, or a
//   backup copy could not be written): notify type 19 (kFailedNotify) and None with the
//   library's error code, in place of the normal end.
class CCtrlOneKeyClearCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlOneKeyClearCallback(ClearNotifyFunc notify, int code);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;

    static const int kEndNotify = 0xE0F;
    static const int kFailedNotify = ZU_NOTIFY_JOB_FAILED;

private:
    ClearNotifyFunc m_notify;
    int m_code;
};

// Runs no device job: when the worker reaches it, every task posted before it has ended
// (a stopped job's Run has returned, so the device has done all it will of it). Reports
// (code, kPassedNotify) through notify with the stop generation it was posted in; like
// every task, it does not run when a StopAll follows its posting.
class COneKeyBarrierTask : public CTask
{
public:
    COneKeyBarrierTask(ClearNotifyFunc notify, int code);

    static const int kPassedNotify = 0xE10;
};

// Stores the data size of each wanted app (names compared without case; the library's
// "微信" counts as "WeChat") and notifies when the app list has ended; a failed list (19)
// reports signalLoadFailed(LoadAppSize, error) instead.
class CCtrlLoadAppSizeCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlLoadAppSizeCallback(const QStringList &names, VoidNotifyFunc notify);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;

private:
    VoidNotifyFunc m_notify;
    QStringList m_names;
};

// Scans one category: a single OneKeyCategory bit from OneKeyTempFiles to OneKeyPhotoCompress.
// Each gets the next ticket when it is built (GUI thread), so tickets follow the posting
// order; an answer records its ticket in the store (CGlobalData::m_listAnswers).
class COneKeyScanTask : public CTask
{
public:
    COneKeyScanTask(IntIntNotifyFunc notify, int category);
    quint64 ticket() const { return m_ticket; }

private:
    quint64 m_ticket;
};

// Cleans, compresses, exports or removes by action code: a category or one of the four
// export codes (OneKeyCategory).
// app is copied by the library when the job is built (may be null).
class COneKeyClearTask : public CTask
{
public:
    COneKeyClearTask(ClearNotifyFunc notify, int code, const DeviceAppInfo *app);
};

// Empties the store's app-size map and scans the apps.
class CLoadAppSizeTask : public CTask
{
public:
    CLoadAppSizeTask(const QStringList &names, VoidNotifyFunc notify);
};
