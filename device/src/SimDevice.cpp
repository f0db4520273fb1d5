/*
 * Simulates one phone behind the IBaseDevice interface. The getters hand out member service and
 * category objects, and jobs such as Connect are built through makeJob and kept by the device. One
 * mutex guards the profile, the live content, an optional backup snapshot, the settings and a
 * free-space adjustment. Fault tables keyed by job kind, step or ZU_SIM_JOB_ANY let tests make
 * getters fail, hold or refuse jobs, fail a chosen notification, or make the device leave. Leaving
 * and coming back are queued on the simulator's manager; restart queues both, and the phone may
 * return under another handle through takeOver.
 */
#include "SimDevice.h"

#include "SimDeviceManager.h"
#include "Simulator.h"

#include <mutex>

#include <cstring>

namespace {

// Connect's job pauses this long before it answers. Like the two delays below, the manager scales
// it by the simulator's time scale.
const int kConnectMs = 800;
// After a restart, the leave is reported this long later. The arrival comes kRestartMs after that.
const int kLeaveAfterRestoreMs = 500;
const int kRestartMs = 8000;

// Copies UTF-8 text into a fixed field, cut at a character boundary, always
// zero-terminated.
template<std::size_t N> void putText(char (&field)[N], const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Leaves room for the terminating zero.
    int length = qMin<int>(bytes.size(), N - 1);
    // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so no
    // character is split. For "abé" (61 62 C3 A9) with N = 4, length starts at 3; byte 3 is A9, so
    // length drops to 2 and the field holds "ab". When the whole text fits, length equals the size
    // and the loop does not run.
    while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes.at(length)) & 0xC0) == 0x80)
        length -= 1;
    // Zeros the whole field, so nothing from earlier text survives past the copied bytes.
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(length));
}

} // namespace

SimDevice::SimDevice(int handle, const Fixture &fixture)
    : m_handle(handle)
    , m_backupService(this)
    , m_restoreService(this)
    , m_eraserService(this)
    , m_fillerService(this)
    , m_storageFiles(this, 0x20, "storageFiles", SimCleanCategory::Mode::Junk)
    , m_photoCaches(this, 0x40, "photoCaches", SimCleanCategory::Mode::Junk)
    , m_downloadedTemp(this, 0x80, "downloadedTemp", SimCleanCategory::Mode::Junk)
    , m_crashLogs(this, 0x100, "crashLogs", SimCleanCategory::Mode::Junk)
    , m_iTunesCaches(this, 0x200, "iTunesCaches", SimCleanCategory::Mode::Junk)
    , m_tempFiles(this, 0x2, "tempFiles", SimCleanCategory::Mode::Junk)
    , m_largeFiles(this, 0x8, "largeFiles", SimCleanCategory::Mode::LargeFiles)
    , m_photoExport(this, 0x400, "photos", SimCleanCategory::Mode::PhotoExport)
    , m_photoCompress(this, 0x800, "photos", SimCleanCategory::Mode::PhotoCompress)
    , m_appManager(this)
    , m_privacy(this)
{
    // Both info structs stay zeroed until a getter fills them.
    std::memset(&m_info, 0, sizeof m_info);
    std::memset(&m_baseInfo, 0, sizeof m_baseInfo);
    // resetFrom takes the mutex itself, so the constructor locks nothing here.
    resetFrom(fixture);
}

void SimDevice::resetFrom(const Fixture &fixture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_profile = fixture.profile;
    // A device whose handle is not the fixture's gets "-<handle in hex>" appended to its id and
    // serial. With handle 0x1a the id gets "-1a", so two devices built from one fixture report
    // different ids.
    if (m_handle != fixture.profile.handle) {
        const QString own = QStringLiteral("-%1").arg(unsigned(m_handle), 0, 16);
        m_profile.deviceId += own;
        m_profile.serialNumber += own;
    }
    // The profile always carries this device's own handle, whatever the fixture says.
    m_profile.handle = m_handle;
    m_content = fixture.content;
    // The content starts again, so what earlier temporary-file cleans set the free space to
    // no longer applies.
    m_freeAdjust = 0;
    m_backup = DeviceContent();
    m_hasBackup = false;
    // Lock state, Find My iPhone, backup password and connect answer start again from the fixture
    // profile. The fault tables are left as they are; clearFaults drops those.
    m_locked = fixture.profile.locked;
    m_findMyIPhone = fixture.profile.findMyIPhone;
    m_password = fixture.profile.backupPassword;
    m_connectAnswer = fixture.profile.connectAnswer;
}

void SimDevice::takeOver(const SimDevice &other)
{
    // Locking the same mutex twice would deadlock, so taking over from itself does nothing.
    if (&other == this)
        return;
    // std::lock takes both mutexes without deadlock, even when two devices take over from each
    // other at once. The guards below adopt the locks and release them.
    std::lock(m_mutex, other.m_mutex);
    std::lock_guard<std::mutex> mine(m_mutex, std::adopt_lock);
    std::lock_guard<std::mutex> theirs(other.m_mutex, std::adopt_lock);
    m_profile = other.m_profile;
    // The copied profile keeps the other device's id and serial without a suffix, so the phone
    // reports as the same phone under this handle.
    m_profile.handle = m_handle;
    m_content = other.m_content;
    m_backup = other.m_backup;
    m_hasBackup = other.m_hasBackup;
    m_freeAdjust = other.m_freeAdjust;
    m_locked = other.m_locked;
    m_findMyIPhone = other.m_findMyIPhone;
    m_password = other.m_password;
    m_connectAnswer = other.m_connectAnswer;
}

IDeviceJob *SimDevice::makeJob(ZuSimJob kind, CCallBack *callback, int failType, int stopType, SimJob::Body body,
                               ZuSimJob step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A creation fault on the kind, the step or ZU_SIM_JOB_ANY makes the factory return nullptr,
    // and no job is kept.
    if (m_failJobs.count(kind) || m_failJobs.count(step) || m_failJobs.count(ZU_SIM_JOB_ANY))
        return nullptr;
    // The device owns every job it builds. The returned pointer stays valid while the job is in
    // m_jobs, because the vector holds unique_ptrs and growing it does not move the SimJob.
    m_jobs.push_back(std::make_unique<SimJob>(this, kind, callback, failType, stopType, std::move(body), step));
    if (m_refuseRuns.count(kind) || m_refuseRuns.count(step) || m_refuseRuns.count(ZU_SIM_JOB_ANY))
        m_jobs.back()->refuseRun();
    return m_jobs.back().get();
}

bool SimDevice::getterFails(int getter) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failGetters.count(getter) != 0;
}

IDeviceJob *SimDevice::Connect(CCallBack *callback)
{
    return makeJob(ZU_SIM_JOB_CONNECT, callback, ZU_NOTIFY_CONNECT_FAILED, 0, [](JobContext &job) {
        job.pause(kConnectMs);
        // The answer is read after the pause, so setConnectAnswer called during the pause still
        // decides the outcome.
        const int answer = job.device()->connectAnswer();
        // Only ZU_NOTIFY_CONNECTED and ZU_NOTIFY_NEED_TRUST come with error 0; any other answer
        // comes with ZU_ERROR_FAILED.
        job.notify(answer, answer == ZU_NOTIFY_CONNECTED || answer == ZU_NOTIFY_NEED_TRUST ? 0 : ZU_ERROR_FAILED);
    });
}

void SimDevice::fillInfo(DeviceInfo *info) const
{
    // The caller must hold m_mutex, because freeSpaceLocked reads shared state without locking.
    std::memset(info, 0, sizeof *info);
    putText(info->deviceName, m_profile.name);
    putText(info->productType, m_profile.productType);
    putText(info->productVersion, m_profile.productVersion);
    putText(info->buildVersion, m_profile.buildVersion);
    putText(info->uniqueDeviceId, m_profile.deviceId);
    putText(info->serialNumber, m_profile.serialNumber);
    putText(info->deviceClass, QStringLiteral("iPhone"));
    putText(info->phoneNumber, m_profile.phoneNumber);
    putText(info->activationState, m_profile.activationState);
    putText(info->marketingName, m_profile.marketingName);
    // The firmware field mirrors the product version.
    putText(info->firmwareVersion, m_profile.productVersion);
    info->totalSpace = m_profile.totalSpace;
    info->freeSpace = freeSpaceLocked();
}

int SimDevice::GetBaseInfo(DeviceInfo **out)
{
    // getterFails takes the mutex on its own, so the check happens before the lock below is taken.
    if (getterFails(ZU_SIM_GET_BASE_INFO)) {
        *out = nullptr;
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The struct is refilled on every call, and callers get a pointer to this member. Earlier
    // holders therefore see the new values. GetDeviceInfo fills its own struct so the two getters
    // do not overwrite each other.
    fillInfo(&m_baseInfo);
    *out = &m_baseInfo;
    return 0;
}

int SimDevice::GetDeviceInfo(DeviceInfo **out)
{
    // A phone that has left answers nothing, though the manager may not have told so yet.
    if (getterFails(ZU_SIM_GET_DEVICE_INFO) || !isAttached()) {
        *out = nullptr;
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    fillInfo(&m_info);
    *out = &m_info;
    return 0;
}

int SimDevice::GetBackup(IDeviceBackup **out)
{
    return handOut(ZU_SIM_GET_BACKUP, out, &m_backupService);
}

int SimDevice::GetRestore(IDeviceRestore **out)
{
    return handOut(ZU_SIM_GET_RESTORE, out, &m_restoreService);
}

int SimDevice::GetEraser(IDeviceEraser **out)
{
    return handOut(ZU_SIM_GET_ERASER, out, &m_eraserService);
}

int SimDevice::GetDataFiller(IDataFiller **out)
{
    return handOut(ZU_SIM_GET_FILLER, out, &m_fillerService);
}

int SimDevice::GetPrivacyDataManager(IPrivacyDataManager **out)
{
    return handOut(ZU_SIM_GET_PRIVACY_MANAGER, out, &m_privacy);
}

int SimDevice::GetStorageFilesCategory(ICleanCategory **out)
{
    // Every category getter checks the same ZU_SIM_GET_CATEGORY fault, so one such fault fails all
    // of them.
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_storageFiles);
}

int SimDevice::GetPhotoCachesCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_photoCaches);
}

int SimDevice::GetDownloadedTempCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_downloadedTemp);
}

int SimDevice::GetCrashLogsCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_crashLogs);
}

int SimDevice::GetPhotoCompressCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_photoCompress);
}

int SimDevice::GetAppManager(IAppManager **out)
{
    return handOut(ZU_SIM_GET_APP_MANAGER, out, &m_appManager);
}

int SimDevice::GetLargeFilesCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_largeFiles);
}

int SimDevice::GetTempFilesCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_tempFiles);
}

int SimDevice::GetPhotoExportCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_photoExport);
}

int SimDevice::GetITunesCachesCategory(ICleanCategory **out)
{
    return handOut(ZU_SIM_GET_CATEGORY, out, &m_iTunesCaches);
}

bool SimDevice::IsFindMyIPhoneOn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_findMyIPhone;
}

bool SimDevice::IsBackupEncrypted()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_password.isEmpty();
}

bool SimDevice::IsLocked()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_locked;
}

int SimDevice::VerifyBackupPassword(std::string password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without a password, any input verifies.
    if (m_password.isEmpty())
        return 1;
    if (QString::fromStdString(password) != m_password)
        return 0;
    // A correct password removes the encryption. IsBackupEncrypted then returns false, and any
    // later password verifies.
    m_password.clear();
    return 1;
}

void SimDevice::leaveNow()
{
    // The flag drops at once, so GetDeviceInfo and running jobs see the device gone before the
    // manager delivers the event. Delivery clears it again and calls the receiver.
    m_attached = false;
    Simulator::instance().manager()->schedule(ZU_DEVICE_LEFT, m_handle, 0);
}

void SimDevice::restart()
{
    SimDeviceManager *manager = Simulator::instance().manager();
    // The leave is queued before the faults are read, so it is reported even when the phone never
    // comes back.
    manager->schedule(ZU_DEVICE_LEFT, m_handle, kLeaveAfterRestoreMs);
    bool never;
    int returnHandle = m_handle;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        never = m_noReturn;
        if (m_hasReturnHandle)
            returnHandle = m_returnHandle;
        // The return handle applies to one restart only.
        m_hasReturnHandle = false;
    }
    if (never)
        return;
    // The same phone may come back as a new arrival under another handle.
    if (returnHandle != m_handle) {
        // If the simulator gives no device for that handle, no arrival is queued.
        SimDevice *back = Simulator::instance().device(returnHandle, true);
        if (!back)
            return;
        // The device under the new handle takes over content, backup, settings and id.
        back->takeOver(*this);
    }
    // Both events are queued from the same moment, so the arrival comes kRestartMs after the
    // leave: 8000 ms, before scaling.
    manager->schedule(ZU_DEVICE_ARRIVED, returnHandle, kLeaveAfterRestoreMs + kRestartMs);
}

void SimDevice::failGetter(int getter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failGetters.insert(getter);
}

void SimDevice::failJobCreation(int job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failJobs.insert(job);
}

void SimDevice::refuseRun(int job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseRuns.insert(job);
}

void SimDevice::failAtNotification(int job, int n, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each job key keeps one notification fault; setting it again replaces the earlier one.
    m_failAt[job] = FailAt{n, code};
}

void SimDevice::leaveDuringJob(int job, int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_leaveAt[job] = n;
}

void SimDevice::setNoReturnAfterRestart(bool never)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_noReturn = never;
}

void SimDevice::setReturnHandle(int newHandle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasReturnHandle = true;
    m_returnHandle = newHandle;
}

void SimDevice::setJobHold(std::set<int> &holds, int job, bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (hold)
        holds.insert(job);
    else
        holds.erase(job);
}

bool SimDevice::isJobHeld(const std::set<int> &holds, ZuSimJob kind, ZuSimJob step) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A job counts as held when its kind, its step or ZU_SIM_JOB_ANY is in the set.
    return holds.count(kind) || holds.count(step) || holds.count(ZU_SIM_JOB_ANY);
}

void SimDevice::holdJobs(int job, bool hold)
{
    setJobHold(m_heldJobs, job, hold);
}

bool SimDevice::jobsHeld(ZuSimJob kind, ZuSimJob step) const
{
    return isJobHeld(m_heldJobs, kind, step);
}

void SimDevice::holdJobsAfterWork(int job, bool hold)
{
    setJobHold(m_heldAfterWork, job, hold);
}

bool SimDevice::workHeld(ZuSimJob kind, ZuSimJob step) const
{
    return isJobHeld(m_heldAfterWork, kind, step);
}

void SimDevice::holdItem(int job, int n)
{
    setItemHold(m_heldItem, job, n);
}

bool SimDevice::itemHeld(ZuSimJob kind, int n) const
{
    return isItemHeld(m_heldItem, kind, n);
}

void SimDevice::holdItemChange(int job, int n)
{
    setItemHold(m_heldChange, job, n);
}

bool SimDevice::itemChangeHeld(ZuSimJob kind, int n) const
{
    return isItemHeld(m_heldChange, kind, n);
}

void SimDevice::setItemHold(std::map<int, int> &holds, int job, int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Zero or a negative n clears the hold for that kind.
    if (n > 0)
        holds[job] = n;
    else
        holds.erase(job);
}

bool SimDevice::isItemHeld(const std::map<int, int> &holds, ZuSimJob kind, int n) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = holds.find(kind);
    // Item holds are looked up by kind alone, not by step or ZU_SIM_JOB_ANY, and only the exact
    // item n matches.
    return found != holds.end() && found->second == n;
}

void SimDevice::setTempCleanFreeDelta(qint64 delta)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasTempCleanDelta = true;
    m_tempCleanDelta = delta;
}

void SimDevice::applyTempCleanFreeDelta(qint64 freeBefore)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hasTempCleanDelta)
        return;
    // Moves the adjustment so free space ends at freeBefore + delta, whatever the content change
    // already freed. With freeBefore 1000, delta 300 and current free 1100, the adjustment grows
    // by 200 and free space reads 1300.
    m_freeAdjust += freeBefore + m_tempCleanDelta - freeSpaceLocked();
}

void SimDevice::setFailingApp(const QString &appId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failingApp = appId;
}

bool SimDevice::appRemovalFails(const QString &id, const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty failing app matches nothing, even an item whose id and name are both empty.
    return !m_failingApp.isEmpty() && (id.isEmpty() ? name : id) == m_failingApp;
}

void SimDevice::addAppFailingAfterRemoval(const QString &appId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty id clears the whole list instead of adding an entry.
    if (appId.isEmpty())
        m_failingAfterRemoval.clear();
    else
        m_failingAfterRemoval.append(appId);
}

bool SimDevice::appRemovalFailsAfterWork(const QString &id, const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failingAfterRemoval.contains(id.isEmpty() ? name : id);
}

void SimDevice::freeOutsideJobs(qint64 bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // resetFrom zeroes this adjustment, and takeOver copies it.
    m_freeAdjust += bytes;
}

void SimDevice::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failGetters.clear();
    m_failJobs.clear();
    m_refuseRuns.clear();
    m_heldJobs.clear();
    m_heldAfterWork.clear();
    m_heldItem.clear();
    m_heldChange.clear();
    m_failAt.clear();
    m_leaveAt.clear();
    // Settings such as the connect answer, lock state, password and free adjustment are left as
    // they are.
    m_noReturn = false;
    m_hasReturnHandle = false;
    m_hasTempCleanDelta = false;
    m_failingApp.clear();
    m_failingAfterRemoval.clear();
}

bool SimDevice::leaveFaultHits(ZuSimJob kind, int n, ZuSimJob step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checks the kind, then the step, then ZU_SIM_JOB_ANY; the first key whose count equals n is
    // the one used.
    for (int key : {static_cast<int>(kind), static_cast<int>(step), static_cast<int>(ZU_SIM_JOB_ANY)}) {
        auto it = m_leaveAt.find(key);
        if (it != m_leaveAt.end() && it->second == n) {
            m_leaveAt.erase(it); // the device leaves once
            return true;
        }
    }
    return false;
}

bool SimDevice::leaveFaultDue(ZuSimJob kind, int n, ZuSimJob step) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Same lookup order as leaveFaultHits.
    for (int key : {static_cast<int>(kind), static_cast<int>(step), static_cast<int>(ZU_SIM_JOB_ANY)}) {
        auto it = m_leaveAt.find(key);
        if (it != m_leaveAt.end() && it->second == n)
            return true;
    }
    return false;
}

bool SimDevice::failFaultHits(ZuSimJob kind, int n, int *code, ZuSimJob step) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A notification fault is not used up; it fires for every job that reaches notification n.
    // code is written only on a hit.
    for (int key : {static_cast<int>(kind), static_cast<int>(step), static_cast<int>(ZU_SIM_JOB_ANY)}) {
        auto it = m_failAt.find(key);
        if (it != m_failAt.end() && it->second.n == n) {
            *code = it->second.code;
            return true;
        }
    }
    return false;
}

void SimDevice::setConnectAnswer(int answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectAnswer = answer;
}

int SimDevice::connectAnswer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectAnswer;
}

void SimDevice::setLocked(bool locked)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_locked = locked;
}

void SimDevice::setFindMyIPhone(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_findMyIPhone = on;
}

void SimDevice::setBackupPassword(const QString &password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_password = password;
}

DeviceProfile SimDevice::profile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_profile;
}

QString SimDevice::reportedId() const
{
    // Cut exactly as fillInfo cuts the id, so the result equals the id GetDeviceInfo reports.
    // profile() locks and returns a copy, so no lock is held here.
    char field[sizeof(DeviceInfo::uniqueDeviceId)];
    putText(field, profile().deviceId);
    return QString::fromStdString(zuText(field));
}

DeviceContent SimDevice::content() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_content;
}

void SimDevice::setContent(const DeviceContent &content)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_content = content;
}

int SimDevice::editContentAndBackup(const std::function<int(DeviceContent &)> &erase)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // When a snapshot exists, the erase runs on it as well. The larger count wins: erasing 3 live
    // and 5 backed-up records returns 5.
    int count = erase(m_content);
    if (m_hasBackup)
        count = qMax(count, erase(m_backup));
    return count;
}

void SimDevice::shrinkAppData(const QString &kind, int erasedRecords)
{
    static const QHash<QString, QString> appOfKind = {
        {QStringLiteral("whatsapp"), QStringLiteral("net.whatsapp.WhatsApp")},
        {QStringLiteral("wechat"), QStringLiteral("com.tencent.xin")},
        {QStringLiteral("kik"), QStringLiteral("com.kik.chat")},
        {QStringLiteral("viber"), QStringLiteral("com.viber")},
    };
    // A chat database keeps indexes, thumbnails and logs beside each record.
    constexpr qint64 perRecord = 64 * 1024;
    const QString appId = appOfKind.value(kind);
    // A kind with no chat app maps to an empty id and changes nothing.
    if (appId.isEmpty() || erasedRecords <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The erase edited the snapshot too, so a restore from it keeps the smaller app.
    const auto shrink = [&appId, erasedRecords](DeviceContent &content) {
        for (ContentRecord &app : content.list(QStringLiteral("apps"))) {
            if (app.text("id") != appId)
                continue;
            // Example: dataSize 1,000,000 with 10 erased records frees 655,360 bytes and leaves
            // 344,640. The result never drops below zero.
            const qint64 data = qMax<qint64>(0, app.number("dataSize") - erasedRecords * perRecord);
            app.fields.insert(QStringLiteral("dataSize"), double(data));
            // The app's total size is rebuilt from its app size plus the new data size.
            app.size = app.number("appSize") + data;
        }
    };
    shrink(m_content);
    if (m_hasBackup)
        shrink(m_backup);
}

DeviceContent SimDevice::readableContent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, taken under the lock.
    return m_hasBackup ? m_backup : m_content;
}

bool SimDevice::hasBackup() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasBackup;
}

DeviceContent SimDevice::backup() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backup;
}

void SimDevice::takeBackup()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces any earlier snapshot.
    m_backup = m_content;
    m_hasBackup = true;
}

qint64 SimDevice::freeSpaceLocked() const
{
    // The caller holds m_mutex. Example: 64 GB total, 10 GB system, 30 GB used by content and a 2
    // GB adjustment give 26 GB. A negative result is shown as 0.
    const qint64 free = m_profile.totalSpace - m_profile.systemSpace - m_content.usedBytes() + m_freeAdjust;
    return qMax<qint64>(0, free);
}

qint64 SimDevice::freeSpace() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return freeSpaceLocked();
}

qint64 SimDevice::usedSpace() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Used space counts system space as well, and a positive adjustment lowers it.
    return m_profile.totalSpace - freeSpaceLocked();
}
