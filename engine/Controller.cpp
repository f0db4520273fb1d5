/*
 * The program's single device controller. GetInstance builds it on first use; the constructor
 * creates the connection manager and the worker, starts the iTunes watcher and registers shutdown
 * to run when the application object is destroyed. Each query and posting looks up device number 0
 * afresh, and reads of the library's device records happen under CGlobalData's mutex. Stopping
 * works through three channels: the StopToken generation for all jobs, the atomic m_stopBits for
 * backup, restore and fill one by one, and the m_abortFlag that testAbortBackup consumes.
 */
#include "Controller.h"

#include "CheckItunesThread.h"
#include "ConnectTask.h"
#include "CtrlThread.h"
#include "StopToken.h"
#include "Task.h"

#include <KillProcessesByName.h>
#include <Log.h>
#include <zudriver.h>

#include <QCoreApplication>

namespace {
// Default name of the backup process that StopTask and AbortBackupProcess end.
const char kMobileBackup[] = "AppleMobileBackup.exe";

// The program StopTask and AbortBackupProcess end. Test seam (test-hook builds only): every
// running instance ends every process of that name on the machine, so the controller's
// test names one only it starts.
QString mobileBackupName()
{
#ifdef VESTO_TEST_HOOKS
    const QString name = qEnvironmentVariable("VESTO_BACKUP_PROCESS");
    // An unset or empty variable falls back to the default name.
    if (!name.isEmpty())
        return name;
#endif
    return QString::fromLatin1(kMobileBackup);
}

// Runs when the application object is destroyed: the threads must be joined before static
// objects they use (ours and Qt's) go away.
void shutdownController()
{
    CController::GetInstance()->shutdown();
}
} // namespace

CController *CController::GetInstance()
{
    // A function-local static is built once, on the first call, and destroyed with the other
    // statics; its destructor then calls shutdown again, which skips the steps already done.
    static CController controller;
    return &controller;
}

CController::CController()
    : m_connection(new DeviceConnectionManager)
    , m_worker(new CCtrlThread)
{
    m_abortFlag = false;
    // The watcher has no Qt parent; the unique_ptr owns it and it runs from construction on.
    m_iTunesWatcher.reset(new CheckItunesThread(NotifyITunesClose, nullptr));
    m_iTunesWatcher->start(QThread::InheritPriority);
    m_stopBits = 0;
    // The routine runs while the QCoreApplication is destroyed, before static destruction, so the
    // threads are joined while the objects they use still exist.
    qAddPostRoutine(shutdownController);
}

CController::~CController()
{
    shutdown();
}

bool CController::shutdown(int workerGraceMs)
{
    // Only the first call stops the connection, raises the stops and joins the watcher. The
    // worker's shutdown is reached on every call, so a later call with a longer grace can still
    // wait for a worker that outlived the first.
    if (!m_shutDown) {
        m_shutDown = true;
        m_connection->shutdown();
        // Running jobs end at their next notification; queued ones are dropped unrun.
        StopToken::raiseAll();
        // All three bits are set, so backup, restore and fill jobs that test them see a stop too.
        m_stopBits.fetch_or(StopBackup | StopRestore | StopFill);
        m_iTunesWatcher->Stop();
    }
    return m_worker->shutdown(workerGraceMs);
}

void CController::SetDevConnectCallback(DeviceEventFunc function, void *userValue)
{
    m_connection->setAttachFunction(function, userValue);
}

void CController::SetDevDisconnectCallback(DeviceEventFunc function, void *userValue)
{
    m_connection->setDetachFunction(function, userValue);
}

void CController::StartDeviceMonitor()
{
    m_connection->Start();
}

void CController::PostTask(CTask *task)
{
    m_worker->PostTask(task);
}

bool CController::PostConnectDevTask()
{
    // Device 0 is checked here to decide the return value. CConnectTask looks again when built and
    // does nothing if the device left in between.
    const DevicePair device = m_connection->GetDevice(0);
    if (!device.second)
        return false;
    writeDebugLog("CController::PostConnectDevTask() IBaseDevice:%08x", static_cast<unsigned>(device.first));
    writeLog("connect to ios device start. IBaseDevice:%08x", static_cast<unsigned>(device.first));
    PostTask(new CConnectTask(NotifyConnToDev));
    return true;
}

QString CController::deviceIdOf(int handle) const
{
    const int count = m_connection->deviceCount();
    for (int i = 0; i < count; ++i) {
        const DevicePair device = m_connection->GetDevice(i);
        // The first entry whose handle matches and whose device pointer is set decides the result,
        // even when neither record can be read ("" then).
        if (device.first != handle || !device.second)
            continue;
        // The library refreshes its records on every call: read them under the store's lock.
        CGlobalData *store = CGlobalData::GetInstance();
        // The lock is held across both library calls, since each refreshes the shared record that
        // info points at.
        std::lock_guard<std::mutex> locker(store->mutex());
        DeviceInfo *info = nullptr;
        device.second->GetBaseInfo(&info);
        // The id is in both records: a device whose base record fails is still known by it.
        if (!info)
            device.second->GetDeviceInfo(&info);
        return info ? QString::fromStdString(zuText(info->uniqueDeviceId)) : QString();
    }
    return QString();
}

QString CController::lastDeviceId() const
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    return store->m_deviceInfo.m_deviceId;
}

bool CController::PostConnectDevTask(const QString &deviceId)
{
    if (deviceId.isEmpty())
        return false;
    const int count = m_connection->deviceCount();
    for (int i = 0; i < count; ++i) {
        const int handle = m_connection->GetDevice(i).first;
        // A device that restarted comes back behind any other attached meanwhile.
        if (deviceIdOf(handle) == deviceId && m_connection->moveToFront(handle))
            return PostConnectDevTask();
    }
    return false;
}

DeviceInfoRecord *CController::ReadDeviceInfo()
{
    CGlobalData *store = CGlobalData::GetInstance();
    // The device is fetched before the lock; the lock then covers the library call and every write
    // to the store's record.
    const DevicePair device = m_connection->GetDevice(0);
    std::lock_guard<std::mutex> locker(store->mutex());
    // The caller gets the store's own record, not a copy.
    DeviceInfoRecord &block = store->m_deviceInfo;
    if (device.second) {
        DeviceInfo *info = nullptr;
        device.second->GetDeviceInfo(&info);
        if (info) {
            block.m_deviceId = QString::fromStdString(zuText(info->uniqueDeviceId));
            block.m_deviceName = QString::fromStdString(zuText(info->deviceName));
            block.m_freeSpace = info->freeSpace;
            block.m_totalSpace = info->totalSpace;
            block.m_productType = QString::fromStdString(zuText(info->productType));
            block.m_activationState = QString::fromStdString(zuText(info->activationState));
        } else {
            // An id that could not be read is none, never the one read before.
            block.m_deviceId.clear();
        }
    } else {
        block.m_deviceName.clear();
        // Free space reads -1 when there is no device.
        block.m_freeSpace = -1;
    }
    return &block;
}

bool CController::IsDeviceLocked()
{
    const DevicePair device = m_connection->GetDevice(0);
    return device.second && device.second->IsLocked();
}

bool CController::IsFindMyIPhoneOn()
{
    const DevicePair device = m_connection->GetDevice(0);
    return device.second && device.second->IsFindMyIPhoneOn();
}

bool CController::IsBackupEncrypted()
{
    const DevicePair device = m_connection->GetDevice(0);
    return device.second && device.second->IsBackupEncrypted();
}

bool CController::CheckBackupPassword(const QString &password)
{
    const DevicePair device = m_connection->GetDevice(0);
    if (!device.second)
        return false;
    // Any nonzero result of the library counts as a match; no device counts as a mismatch.
    return device.second->VerifyBackupPassword(password.toStdString()) != 0;
}

void CController::setWeChatMessageChecked(qint64 id, bool checked)
{
    const DevicePair device = m_connection->GetDevice(0);
    IPrivacyDataManager *manager = nullptr;
    IWeChatDatabase *database = nullptr;
    // The chain stops at the first failure: id 0, no device, a nonzero status or a null object
    // each return with nothing changed.
    if (id == 0 || !device.second || device.second->GetPrivacyDataManager(&manager) != 0 || !manager
        || manager->GetWeChatDatabase(&database) != 0 || !database)
        return;
    database->SetMessageChecked(static_cast<ZuHandle>(id), checked ? 1 : 0);
}

void CController::StopAll()
{
    // One generation serves the stop-all and the load-stop flag alike.
    StopToken::raiseAll();
}

void CController::StopTask(StopTaskType type)
{
    switch (type) {
    case StopBackupTask:
        // Every process of that name is ended before the bit is set, so the job sees the stop
        // after its helper process is already gone.
        killProcessesByName(mobileBackupName());
        m_stopBits.fetch_or(StopBackup);
        break;
    case StopRestoreTask:
        killProcessesByName(mobileBackupName());
        m_stopBits.fetch_or(StopRestore);
        break;
    // Fill has no helper process to end; only its bit is set.
    case StopFillTask: m_stopBits.fetch_or(StopFill); break;
    default: break;
    }
}

bool CController::takeStopBit(quint32 bit)
{
    // fetch_and returns the bits before clearing, so the test and the clear are one atomic step.
    // With bits 3 (backup and restore), taking StopBackup gives 3 & 1 → true and leaves 2; a
    // second take gives false.
    return (m_stopBits.fetch_and(~bit) & bit) != 0;
}

void CController::clearStopBit(quint32 bit)
{
    m_stopBits.fetch_and(~bit);
}

void CController::AbortBackupProcess()
{
    killProcessesByName(mobileBackupName());
    m_abortFlag = true;
}

int CController::testAbortBackup()
{
    // exchange reads and lowers the flag in one step, so one abort yields -1 to a single caller
    // only.
    return m_abortFlag.exchange(false) ? -1 : 0;
}

IBaseDevice *CController::deviceZero() const
{
    return m_connection->GetDevice(0).second;
}
