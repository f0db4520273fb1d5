// The exported functions of the library: the two factories of the public
// interface and the simulator's control API.

#include "SimDevice.h"
#include "SimDeviceManager.h"
#include "Simulator.h"

#include "zudriver_sim.h"

#include <QByteArray>

namespace {

// Converts to UTF-8 in a per-thread buffer. The returned pointer stays valid only until the next
// keepText call on the same thread, so callers must copy the text before then.
const char *keepText(const QString &text)
{
    thread_local QByteArray buffer;
    buffer = text.toUtf8();
    return buffer.constData();
}

// Looks up a device passing false as device's second argument. The control setters below pass true
// instead; the readers and ZuSimDetachDevice use this form.
SimDevice *knownDevice(int handle)
{
    return Simulator::instance().device(handle, false);
}

} // namespace

extern "C" {

int CreateDeviceManager(IDeviceManager **out)
{
    // Returns -1 without writing anything when out is null; otherwise stores the simulator's
    // manager and returns 0.
    if (!out)
        return -1;
    *out = Simulator::instance().manager();
    return 0;
}

int GetiOSPrivacyCleanDevice(IBaseDevice **out, int handle)
{
    if (!out)
        return -1;
    SimDevice *device = knownDevice(handle);
    // An unknown handle, or a getter fault set with ZuSimFailGetter for ZU_SIM_GET_DEVICE, clears
    // out and returns -1. Otherwise the SimDevice itself is returned as the IBaseDevice.
    if (!device || device->getterFails(ZU_SIM_GET_DEVICE)) {
        *out = nullptr;
        return -1;
    }
    *out = device;
    return 0;
}

bool ZuSimLoadFixture(const char *path)
{
    // A null path returns false without touching the simulator; any other path is read as UTF-8.
    return path && Simulator::instance().loadFixture(QString::fromUtf8(path));
}

const char *ZuSimFixturePath()
{
    return keepText(Simulator::instance().fixturePath());
}

const char *ZuSimLastError()
{
    return keepText(Simulator::instance().lastError());
}

bool ZuSimReset()
{
    return Simulator::instance().reset();
}

void ZuSimSetAutoArrival(bool enabled)
{
    Simulator::instance().setAutoArrival(enabled);
}

bool ZuSimAttachDevice(int handle, int delayMs)
{
    // Passes true to device, as every setter does, unlike the read-only lookups that go through
    // knownDevice.
    SimDevice *device = Simulator::instance().device(handle, true);
    if (!device)
        return false;
    // An already attached device gets no second arrival event, yet the call still reports true.
    // Arrival is not immediate: it comes through an event the manager schedules after delayMs.
    if (!device->isAttached())
        Simulator::instance().manager()->schedule(ZU_DEVICE_ARRIVED, handle, delayMs);
    return true;
}

void ZuSimDetachDevice(int handle, int delayMs)
{
    // Schedules a leave event for any known handle, whether or not the device is attached.
    if (knownDevice(handle))
        Simulator::instance().manager()->schedule(ZU_DEVICE_LEFT, handle, delayMs);
}

bool ZuSimIsAttached(int handle)
{
    SimDevice *device = knownDevice(handle);
    return device && device->isAttached();
}

const char *ZuSimDeviceId(int handle)
{
    SimDevice *device = knownDevice(handle);
    // An unknown handle falls back to converting an empty QString.
    return keepText(device ? device->profile().deviceId : QString());
}

int ZuSimDefaultHandle()
{
    // Reads the handle from the loaded fixture's profile; parse sets it to 1 when the fixture
    // gives none.
    return Simulator::instance().fixture().profile.handle;
}

void ZuSimSetConnectAnswer(int handle, int notifyType)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->setConnectAnswer(notifyType);
}

void ZuSimSetLocked(int handle, bool locked)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->setLocked(locked);
}

void ZuSimSetFindMyIPhone(int handle, bool on)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->setFindMyIPhone(on);
}

void ZuSimSetBackupPassword(int handle, const char *password)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->setBackupPassword(password ? QString::fromUtf8(password) : QString());
}

bool ZuSimHasBackup(int handle)
{
    SimDevice *device = knownDevice(handle);
    return device && device->hasBackup();
}

void ZuSimSetTimeScale(double scale)
{
    Simulator::instance().setTimeScale(scale);
}

double ZuSimTimeScale()
{
    return Simulator::instance().timeScale();
}

void ZuSimSetCacheFolder(const char *path)
{
    if (path)
        Simulator::instance().setCacheFolder(QString::fromUtf8(path));
}

void ZuSimSetBackupFolder(const char *path)
{
    if (path)
        Simulator::instance().setBackupFolder(QString::fromUtf8(path));
}

void ZuSimFailGetter(int handle, int getter)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->failGetter(getter);
}

void ZuSimFailJobCreation(int handle, int job)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->failJobCreation(job);
}

void ZuSimRefuseRun(int handle, int job)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->refuseRun(job);
}

void ZuSimFailAtNotification(int handle, int job, int n, int errorCode)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->failAtNotification(job, n, errorCode);
}

void ZuSimLeaveDuringJob(int handle, int job, int n)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->leaveDuringJob(job, n);
}

void ZuSimSetNoReturnAfterRestart(int handle, bool never)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->setNoReturnAfterRestart(never);
}

void ZuSimSetReturnHandleAfterRestart(int handle, int newHandle)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->setReturnHandle(newHandle);
}

void ZuSimHoldJobs(int handle, int job, bool hold)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->holdJobs(job, hold);
}

void ZuSimHoldJobsAfterWork(int handle, int job, bool hold)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->holdJobsAfterWork(job, hold);
}

void ZuSimHoldItem(int handle, int job, int n)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->holdItem(job, n);
}

void ZuSimHoldItemChange(int handle, int job, int n)
{
    if (SimDevice *device = Simulator::instance().device(handle, true))
        device->holdItemChange(job, n);
}

void ZuSimClearFaults()
{
    // Resets every fault knob in one call: each known device's faults, the simulator's load delays
    // and holds, and the manager's event hold.
    for (auto &entry : Simulator::instance().devices())
        entry.second->clearFaults();
    Simulator::instance().clearLoadKnobs();
    Simulator::instance().manager()->hold(false);
}

void ZuSimSetTempCleanFreeDelta(int handle, int64_t freeDelta)
{
    if (SimDevice *device = knownDevice(handle))
        device->setTempCleanFreeDelta(freeDelta);
}

void ZuSimSetFailingApp(int handle, const char *appId)
{
    // A null app id is passed on as an empty text, as in the next function.
    if (SimDevice *device = knownDevice(handle))
        device->setFailingApp(QString::fromUtf8(appId ? appId : ""));
}

void ZuSimFailAfterRemovingApp(int handle, const char *appId)
{
    if (SimDevice *device = knownDevice(handle))
        device->addAppFailingAfterRemoval(QString::fromUtf8(appId ? appId : ""));
}

void ZuSimFreeSpaceOutsideJobs(int handle, int64_t bytes)
{
    if (SimDevice *device = knownDevice(handle))
        device->freeOutsideJobs(bytes);
}

void ZuSimSetLoadDelay(const char *kind, int milliseconds)
{
    // A null kind becomes an empty text rather than being ignored, as in ZuSimHoldLoads.
    Simulator::instance().setLoadDelay(QString::fromUtf8(kind ? kind : ""), milliseconds);
}

void ZuSimHoldLoads(const char *kind, bool hold)
{
    Simulator::instance().setLoadHold(QString::fromUtf8(kind ? kind : ""), hold);
}

int64_t ZuSimFreeSpace(int handle)
{
    SimDevice *device = knownDevice(handle);
    // -1 marks an unknown handle, as in ZuSimUsedSpace.
    return device ? device->freeSpace() : -1;
}

int64_t ZuSimUsedSpace(int handle)
{
    SimDevice *device = knownDevice(handle);
    return device ? device->usedSpace() : -1;
}

int ZuSimRecordCount(int handle, const char *kind, bool withDeleted)
{
    SimDevice *device = knownDevice(handle);
    // -1 reports either an unknown handle or a null kind.
    if (!device || !kind)
        return -1;
    return device->content().count(QString::fromUtf8(kind), withDeleted);
}

int ZuSimNestedRecordCount(int handle, const char *kind)
{
    SimDevice *device = knownDevice(handle);
    if (!device || !kind)
        return -1;
    return device->content().nestedCount(QString::fromUtf8(kind));
}

int ZuSimPendingEvents()
{
    // This function and the next three expose the manager's queue, its hold switch and the job
    // counters, so a test can wait until events and jobs have drained.
    return Simulator::instance().manager()->pendingCount();
}

void ZuSimHoldEvents(bool hold)
{
    Simulator::instance().manager()->hold(hold);
}

int ZuSimRunningJobs()
{
    return Simulator::instance().runningJobs();
}

int ZuSimHeldJobs()
{
    return Simulator::instance().heldJobs();
}

} // extern "C"
