#pragma once

#include "DeviceConnectionManager.h"
#include "GlobalData.h"
#include "TaskCallback.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

class CCtrlThread;
class CheckItunesThread;
class CTask;

// The one object through which the user interface reaches the device. Posting
// operations check for a device, build the task on the calling (GUI) thread and hand it
// to the worker; results come back as signals of CTaskCallback. Queries ask the device
// synchronously. All public operations are called on the GUI thread unless noted.
//
// Owns the device connection, the worker and the iTunes watcher. Shutdown stops the device
// notifications, asks running jobs to stop, and ends and joins both threads. It runs when
// the application object is destroyed (or from the destructor when there is none); it
// may be called earlier.
class CController
{
public:
    // Stop bits of the jobs that are stopped one by one.
    enum StopBit : quint32 { StopBackup = 1, StopRestore = 2, StopFill = 4 };
    // The jobs StopTask stops.
    enum StopTaskType : int { StopBackupTask = 0, StopRestoreTask = 1, StopFillTask = 2 };
    // What a restore puts back, as the device library numbers it.
    enum RestoreType : int { RestoreNothing = 0, RestoreLastBackup = 1 };
    // The four steps of the erase of the whole device, as the device library numbers them.
    enum EraseAllStep : int { EraseAllStep1 = 1, EraseAllStep2 = 2, EraseAllStep3 = 4, EraseAllStep4 = 8 };
    // The record erases' modes (EngineTypes.h), also by these names.
    using RecordEraseMode = ::RecordEraseMode;
    static constexpr RecordEraseMode EraseDeletedRecords = ::EraseDeletedRecords;
    static constexpr RecordEraseMode EraseGivenRecords = ::EraseGivenRecords;

    static CController *GetInstance(); // built on the first call (GUI thread)

    void SetDevConnectCallback(DeviceEventFunc function, void *userValue);    // first wins
    void SetDevDisconnectCallback(DeviceEventFunc function, void *userValue); // first wins
    void StartDeviceMonitor();

    // Posting. Without device number 0 nothing is built.
    bool PostConnectDevTask();
    // Connects the attached device with this id (its uniqueDeviceId, which a restart does
    // not change, while the library may hand the device a new handle when it comes back);
    // it becomes device number 0 first (the jobs after the connect work on it). False when
    // no attached device has the id.
    bool PostConnectDevTask(const QString &deviceId);
    // The id of the attached device with this handle, from its base record or, when that
    // cannot be read, its device record; "" when there is none. Any thread.
    QString deviceIdOf(int handle) const;
    // The id of the device the last ReadDeviceInfo read (the per-device settings key); "" when
    // that read failed; it stays after the device left. GUI thread.
    QString lastDeviceId() const;

    // Device jobs (ControllerJobs.cpp). Backup, restore and fill clear their stop bit
    // before the task is handed over, so an earlier stop never stops a later job.
    // False when there is no device to back up (nothing posted).
    bool PostBackupTask();
    void PostRestoreTask(RestoreType restoreType);
    void PostFillTask();
    void PostEraseAllTask(EraseAllStep step);
    // Posts one scan per category of the OneKeyScanFlag groups in flags, all built before
    // the first is posted; returns the number posted.
    int PostOneKeyScan(int flags);
    // One clean task of a OneKeyCategory code, or for OneKeyApps one removal per checked
    // app (each leaves the store's app list at once; all built before the first is
    // posted); returns the number posted.
    int PostOneKeyClear(int code);
    void PostLoadAppSizeTask(QStringList names);
    // Record erases: EraseGivenRecords erases the given ids, other modes (EraseDeletedRecords)
    // the kind's deleted records.
    // The ids are read while posting.
    void PostEraseSMSDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseCallLogDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseNoteDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseSMSAttachmentTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseNoteAttachmentTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseSafariHistoryDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseSafariCookieDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseSafariCacheDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostErasePhotoAndVideoDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseWhatsAppDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseWhatsAppAttachmentDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseViberDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseKikDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    void PostEraseKikAttachmentDataTask(RecordEraseMode mode, const QVector<qint64> &ids);
    // One task per account with a non-empty list, in ascending account order; the batch
    // emits signalEraseWeChatData once, after its last job. Returns the number posted.
    int PostEraseWeChatDataTask(RecordEraseMode mode, const QMap<qint64, QVector<qint64>> &accounts);
    void PostEraseContactDataTask();
    void PostEraseCalendarDataTask();
    void PostEraseBookMarkDataTask();
    void PostEraseVoiceMemoDataTask();

    // Record loads (ControllerLoad.cpp): each posts its kind's load task; the kind's load
    // signal follows unless a StopAll comes first.
    void PostLoadAddressBookDataTask();
    void PostLoadSMSDataTask();
    void PostLoadCallLogDataTask();
    void PostLoadNoteDataTask();
    void PostLoadSafariHistoryDataTask();
    void PostLoadSafariCookieDataTask();
    void PostLoadSafariCacheDataTask();
    void PostLoadPhotoAndVideoDataTask();
    void PostLoadWhatsAppDataTask();
    void PostLoadWeChatDataTask();
    void PostLoadViberDataTask();
    void PostLoadKikDataTask();
    void PostLoadCallendarDataTask();
    void PostLoadBookMarkDataTask();
    void PostLoadVoiceMemosDataTask();

    // Queries (false without a device).
    DeviceInfoRecord *ReadDeviceInfo();
    bool IsDeviceLocked();
    bool IsFindMyIPhoneOn();
    bool IsBackupEncrypted();
    bool CheckBackupPassword(const QString &password);
    // Hands the selection of a WeChat message (the id is the message's handle) to the
    // device library, which keeps it for the next load; an unknown id, id 0 or no device
    // changes nothing. Any thread.
    void setWeChatMessageChecked(qint64 id, bool checked);

    // Stopping. StopAll raises the stop generation: every job and loader built before it
    // answers -1 / stops at its next notification or test. StopTask (a StopTaskType):
    // backup and restore (both end "AppleMobileBackup.exe" first), fill; other types nothing.
    void StopAll();
    void StopTask(StopTaskType type);
    // Test-and-clear of a stop bit; true when it was set. Any thread.
    bool takeStopBit(quint32 bit);
    void clearStopBit(quint32 bit);
    quint32 stopBits() const { return m_stopBits.load(); }

    // Not called by the program; kept for the backup stop by process. Its companion
    // answers -1 once after an abort (and lowers the flag), else 0.
    void AbortBackupProcess();
    int testAbortBackup();

    // Stops the device notifications, every job that can still be stopped and the worker,
    // and joins the worker within workerGraceMs (-1: however long it takes). Answers
    // whether the worker has ended: a job the device cannot take back (an erase step, a
    // record or app erase) keeps it until the device ends that job. Idempotent; the
    // iTunes watcher is always joined.
    bool shutdown(int workerGraceMs = -1);

    DeviceConnectionManager *connection() const { return m_connection.get(); }
    // The device in slot 0, the one every device job works on; null when none is connected.
    IBaseDevice *deviceZero() const;
    CCtrlThread *worker() const { return m_worker.get(); }
    CheckItunesThread *iTunesWatcher() const { return m_iTunesWatcher.get(); }

    // Hands a built task to the worker (takes ownership).
    void PostTask(CTask *task);

private:
    CController();
    ~CController();

    std::unique_ptr<DeviceConnectionManager> m_connection;
    std::atomic<bool> m_abortFlag{false};
    std::atomic<quint32> m_stopBits{0};
    std::unique_ptr<CCtrlThread> m_worker;
    std::unique_ptr<CheckItunesThread> m_iTunesWatcher;
    bool m_shutDown = false;
};
