#pragma once

#include "DeviceServices.h"
#include "Fixture.h"
#include "SimCleanCategory.h"
#include "SimDatabases.h"
#include "SimJob.h"

#include <QStringList>
#include <mutex>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// One simulated iPhone. Known to the library from its first arrival until the
// process ends; its content follows what the jobs do to it. Every member is
// guarded by the device's mutex except the attached flag.
class SimDevice final : public IBaseDevice
{
public:
    SimDevice(int handle, const Fixture &fixture);
    ~SimDevice() override = default;

    // IBaseDevice
    IDeviceJob *Connect(CCallBack *callback) override;
    int Reserved1() override { return -1; }
    int GetBaseInfo(DeviceInfo **out) override;
    int Reserved3() override { return -1; }
    int GetBackup(IDeviceBackup **out) override;
    int GetRestore(IDeviceRestore **out) override;
    int GetEraser(IDeviceEraser **out) override;
    int GetPrivacyDataManager(IPrivacyDataManager **out) override;
    int GetDataFiller(IDataFiller **out) override;
    bool IsFindMyIPhoneOn() override;
    bool IsBackupEncrypted() override;
    bool IsLocked() override;
    int GetDeviceInfo(DeviceInfo **out) override;
    int GetStorageFilesCategory(ICleanCategory **out) override;
    int GetPhotoCachesCategory(ICleanCategory **out) override;
    int GetDownloadedTempCategory(ICleanCategory **out) override;
    int GetCrashLogsCategory(ICleanCategory **out) override;
    int GetPhotoCompressCategory(ICleanCategory **out) override;
    int GetAppManager(IAppManager **out) override;
    int Reserved19() override { return -1; }
    int GetLargeFilesCategory(ICleanCategory **out) override;
    int GetTempFilesCategory(ICleanCategory **out) override;
    int Reserved22() override { return -1; }
    int GetPhotoExportCategory(ICleanCategory **out) override;
    int GetITunesCachesCategory(ICleanCategory **out) override;
    int VerifyBackupPassword(std::string password) override;

    int handle() const { return m_handle; }

    // Content back to the fixture's; snapshot, faults and answers dropped. A handle other
    // than the fixture's is another phone: its id is its own.
    void resetFrom(const Fixture &fixture);
    // Takes over what the other device is (content, backup, settings, id): the same phone
    // back under this handle.
    void takeOver(const SimDevice &other);

    bool isAttached() const { return m_attached.load(); }
    void setAttached(bool attached) { m_attached = attached; }
    // The device goes at once (a job that runs sees it gone) and the removal
    // is reported.
    void leaveNow();
    // After a restore: gone shortly, back after the restart unless a fault
    // keeps it away.
    void restart();

    // Builds a job unless a fault says the factory hands back none.
    IDeviceJob *makeJob(ZuSimJob kind, CCallBack *callback, int failType, int stopType, SimJob::Body body,
                        ZuSimJob step = ZU_SIM_JOB_ANY);
    // Hands out the object unless a fault says the getter fails.
    template<typename T, typename U> int handOut(ZuSimGetter getter, T **out, U *object)
    {
        *out = getterFails(getter) ? nullptr : object;
        return *out ? 0 : -1;
    }
    bool getterFails(int getter) const;

    // Faults (see zudriver_sim.h).
    void failGetter(int getter);
    void failJobCreation(int job);
    void refuseRun(int job);
    void failAtNotification(int job, int n, int code);
    void leaveDuringJob(int job, int n);
    void setNoReturnAfterRestart(bool never);
    void holdJobs(int job, bool hold);
    bool jobsHeld(ZuSimJob kind, ZuSimJob step = ZU_SIM_JOB_ANY) const;
    void holdJobsAfterWork(int job, bool hold);
    bool workHeld(ZuSimJob kind, ZuSimJob step = ZU_SIM_JOB_ANY) const;
    void holdItem(int job, int n);
    bool itemHeld(ZuSimJob kind, int n) const;
    void holdItemChange(int job, int n);
    bool itemChangeHeld(ZuSimJob kind, int n) const;
    // After the next restore the device comes back as the device newHandle.
    void setReturnHandle(int newHandle);
    void clearFaults();
    // A temporary-file clean then changes the free space by exactly this much.
    void setTempCleanFreeDelta(qint64 delta);
    // Called by the temporary-file clean before its end: when a delta is set, the free
    // space becomes freeBefore + delta.
    void applyTempCleanFreeDelta(qint64 freeBefore);
    // Removing this app (by id, or by name for an item without one) fails; "" for none.
    void setFailingApp(const QString &appId);
    bool appRemovalFails(const QString &id, const QString &name) const;
    // Removing this app removes it, then reports a failure; each call adds one, "" clears.
    void addAppFailingAfterRemoval(const QString &appId);
    bool appRemovalFailsAfterWork(const QString &id, const QString &name) const;
    // Something other than a job (the user, on the phone) frees bytes.
    void freeOutsideJobs(qint64 bytes);
    bool leaveFaultHits(ZuSimJob kind, int n, ZuSimJob step = ZU_SIM_JOB_ANY);
    bool failFaultHits(ZuSimJob kind, int n, int *code, ZuSimJob step = ZU_SIM_JOB_ANY) const;
    // Whether leaveFaultHits would hit, without using the fault up.
    bool leaveFaultDue(ZuSimJob kind, int n, ZuSimJob step = ZU_SIM_JOB_ANY) const;

    // Answers and settings.
    void setConnectAnswer(int answer);
    int connectAnswer() const;
    void setLocked(bool locked);
    void setFindMyIPhone(bool on);
    void setBackupPassword(const QString &password);

    // Content. The callers lock nothing themselves.
    DeviceProfile profile() const;
    // The id as the device's records hand it out (cut to the field, up to a NUL).
    QString reportedId() const;
    DeviceContent content() const;
    void setContent(const DeviceContent &content);
    // Runs f on the live content under the device's mutex.
    template<typename F> auto editContent(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_content);
    }
    // Applies an erase to the live content and, when there is one, to the
    // backup snapshot (the erase flows restore it afterwards); returns the
    // larger count.
    int editContentAndBackup(const std::function<int(DeviceContent &)> &erase);
    // The data of the chat app that holds records of this kind shrinks by
    // what erasing that many records frees, on the device and in its snapshot.
    void shrinkAppData(const QString &kind, int erasedRecords);
    // What the record loads read: the snapshot when there is one, else the
    // live content.
    DeviceContent readableContent() const;
    bool hasBackup() const;
    DeviceContent backup() const;
    void takeBackup();
    qint64 freeSpace() const;
    qint64 usedSpace() const;

private:
    void fillInfo(DeviceInfo *info) const;
    qint64 freeSpaceLocked() const;

    const int m_handle;
    mutable std::mutex m_mutex;
    DeviceProfile m_profile;
    DeviceContent m_content;
    DeviceContent m_backup;
    bool m_hasBackup = false;
    bool m_locked = false;
    bool m_findMyIPhone = false;
    QString m_password;
    int m_connectAnswer = ZU_NOTIFY_CONNECTED;
    std::atomic<bool> m_attached{false};
    DeviceInfo m_info;     // handed out by GetDeviceInfo
    DeviceInfo m_baseInfo; // handed out by GetBaseInfo
    std::vector<std::unique_ptr<SimJob>> m_jobs;

    struct FailAt
    {
        int n;
        int code;
    };
    std::set<int> m_failGetters;
    std::set<int> m_failJobs;
    std::set<int> m_refuseRuns;
    std::set<int> m_heldJobs;
    std::set<int> m_heldAfterWork;
    // Set or clear a hold of a job kind (jobs before their first notification, or after
    // their work); whether a job of the kind or step is held so. Each locks.
    void setJobHold(std::set<int> &holds, int job, bool hold);
    bool isJobHeld(const std::set<int> &holds, ZuSimJob kind, ZuSimJob step) const;
    // Set or clear (n <= 0) a job kind's item hold; whether its item n is held. Each locks.
    void setItemHold(std::map<int, int> &holds, int job, int n);
    bool isItemHeld(const std::map<int, int> &holds, ZuSimJob kind, int n) const;
    std::map<int, int> m_heldItem;   // job kind -> the item its jobs wait before
    std::map<int, int> m_heldChange; // job kind -> the item whose change its jobs hold
    std::map<int, FailAt> m_failAt;
    std::map<int, int> m_leaveAt;
    bool m_noReturn = false;
    bool m_hasReturnHandle = false;
    int m_returnHandle = 0;
    bool m_hasTempCleanDelta = false;
    QString m_failingApp;
    QStringList m_failingAfterRemoval;
    qint64 m_tempCleanDelta = 0;
    qint64 m_freeAdjust = 0; // added to the free space the content leaves

    SimBackup m_backupService;
    SimRestore m_restoreService;
    SimEraser m_eraserService;
    SimFiller m_fillerService;
    SimCleanCategory m_storageFiles;
    SimCleanCategory m_photoCaches;
    SimCleanCategory m_downloadedTemp;
    SimCleanCategory m_crashLogs;
    SimCleanCategory m_iTunesCaches;
    SimCleanCategory m_tempFiles;
    SimCleanCategory m_largeFiles;
    SimCleanCategory m_photoExport;
    SimCleanCategory m_photoCompress;
    SimAppManager m_appManager;
    SimPrivacyDataManager m_privacy;
};
