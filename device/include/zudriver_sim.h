#pragma once

// Control API of the simulated device library, for tests and developer tools.
// The program itself includes only zudriver.h.
//
// Every function may be called from any thread. Changes apply to jobs built
// after the call (a fault armed while a job runs may or may not hit it).

#include "zudriver.h"

// Which getter of a device a fault applies to.
enum ZuSimGetter : int {
    ZU_SIM_GET_BACKUP = 1,
    ZU_SIM_GET_RESTORE,
    ZU_SIM_GET_ERASER,
    ZU_SIM_GET_PRIVACY_MANAGER,
    ZU_SIM_GET_FILLER,
    ZU_SIM_GET_DEVICE_INFO,
    ZU_SIM_GET_BASE_INFO,
    ZU_SIM_GET_APP_MANAGER,
    ZU_SIM_GET_CATEGORY, // every one-key category
    ZU_SIM_GET_DATABASE, // every database of the privacy data manager
    ZU_SIM_GET_DEVICE,   // GetiOSPrivacyCleanDevice for the handle
};

// Which kind of job a fault applies to.
enum ZuSimJob : int {
    ZU_SIM_JOB_ANY = 0,
    ZU_SIM_JOB_CONNECT,
    ZU_SIM_JOB_BACKUP,
    ZU_SIM_JOB_RESTORE,
    ZU_SIM_JOB_FILL,
    ZU_SIM_JOB_ERASE_STEP,    // any of the four erase-all steps
    ZU_SIM_JOB_SCAN,          // one-key category and app scans
    ZU_SIM_JOB_CLEAN,         // Clean, ProcessItems, ExportItems, Uninstall
    ZU_SIM_JOB_LOAD,          // database loads
    ZU_SIM_JOB_ERASE_RECORDS, // record erases
    // One erase-all step; what is armed for ZU_SIM_JOB_ERASE_STEP applies to each of them.
    ZU_SIM_JOB_ERASE_STEP1,
    ZU_SIM_JOB_ERASE_STEP2,
    ZU_SIM_JOB_ERASE_STEP3,
    ZU_SIM_JOB_ERASE_STEP4,
};

extern "C" {

// Loads the fixture that new devices are built from and rebuilds the content
// of every known device from it. Returns true on success; on failure the
// previous fixture stays and ZuSimLastError tells why.
ZUDRIVER_EXPORT bool ZuSimLoadFixture(const char *path);
// Path of the fixture in use ("" when none could be loaded).
ZUDRIVER_EXPORT const char *ZuSimFixturePath();
// The last error of the library (fixture errors), "" when none. Thread-local copy.
ZUDRIVER_EXPORT const char *ZuSimLastError();

// Back to the start: every device detached without notification, pending
// arrivals and removals dropped, the receiver of IDeviceManager::Start
// forgotten, faults and answers cleared, the fixture reloaded from
// ZUDRIVER_FIXTURE or the default place, the time scale read again from
// ZUDRIVER_TIME_SCALE, automatic arrival switched off. Returns whether the
// fixture loaded. Never call it from inside a callback.
ZUDRIVER_EXPORT bool ZuSimReset();

// Whether IDeviceManager::Start makes the fixture's device arrive by itself
// (the default outside tests; ZuSimReset switches it off).
ZUDRIVER_EXPORT void ZuSimSetAutoArrival(bool enabled);

// Attaches a device with this handle (any int, -1 included) built from the
// fixture, and reports its arrival after delayMs (scaled by the time scale).
// An attached handle is left as it is. Returns false when no fixture is loaded.
ZUDRIVER_EXPORT bool ZuSimAttachDevice(int handle, int delayMs);
// Detaches the device and reports its removal after delayMs (scaled).
ZUDRIVER_EXPORT void ZuSimDetachDevice(int handle, int delayMs);
// The id (uniqueDeviceId) of the device: the fixture's for its own handle; a device
// attached under another handle is another phone, with the fixture's id and "-<handle>".
// A device that came back from a restart under a new handle keeps its id. The returned
// text is a thread-local copy; "" for an unknown handle.
ZUDRIVER_EXPORT const char *ZuSimDeviceId(int handle);
// Whether the device is attached now.
ZUDRIVER_EXPORT bool ZuSimIsAttached(int handle);
// The handle of the fixture's device (the one that arrives by itself).
ZUDRIVER_EXPORT int ZuSimDefaultHandle();

// Answer of the next connect jobs of the device: 12 connected, 16 unlock and
// trust, any other value a failure reported with that code.
ZUDRIVER_EXPORT void ZuSimSetConnectAnswer(int handle, int notifyType);
ZUDRIVER_EXPORT void ZuSimSetLocked(int handle, bool locked);
ZUDRIVER_EXPORT void ZuSimSetFindMyIPhone(int handle, bool on);
// Turns backup encryption on with this password, or off with null.
ZUDRIVER_EXPORT void ZuSimSetBackupPassword(int handle, const char *password);
// Whether the device holds a backup snapshot (taken by the last backup).
ZUDRIVER_EXPORT bool ZuSimHasBackup(int handle);

// Multiplier of every job's duration and every arrival delay (0 allowed).
ZUDRIVER_EXPORT void ZuSimSetTimeScale(double scale);
ZUDRIVER_EXPORT double ZuSimTimeScale();

// Folder under which the library writes media, thumbnails and app icons
// (default: "temp" beside the library). App icons go to its "appIconTemp/".
ZUDRIVER_EXPORT void ZuSimSetCacheFolder(const char *path);
// Folder under which exports and backups of items are written, one folder per
// device id (default: "backup" beside the library).
ZUDRIVER_EXPORT void ZuSimSetBackupFolder(const char *path);

// Faults. Each stays armed until ZuSimClearFaults or ZuSimReset.
// The getter hands back no object.
ZUDRIVER_EXPORT void ZuSimFailGetter(int handle, int getter);
// Job factories of this kind return null.
ZUDRIVER_EXPORT void ZuSimFailJobCreation(int handle, int job);
// Jobs of this kind are built, but their Run refuses to start: it returns
// ZU_ERROR_NOT_STARTED at once and notifies nothing.
ZUDRIVER_EXPORT void ZuSimRefuseRun(int handle, int job);
// Jobs of this kind end with the failure code instead of their n-th
// notification (1-based); for backup the code is the error carried by 24. An erase-all
// step or a record erase that fails so has not done its work.
ZUDRIVER_EXPORT void ZuSimFailAtNotification(int handle, int job, int n, int errorCode);
// The device leaves before the n-th notification of the next job of this kind;
// the job then ends with its failure notification (error ZU_ERROR_DEVICE_GONE). An
// erase-all step or a record erase the device leaves so has not done its work.
ZUDRIVER_EXPORT void ZuSimLeaveDuringJob(int handle, int job, int n);
// After a restore the device leaves and never comes back.
ZUDRIVER_EXPORT void ZuSimSetNoReturnAfterRestart(int handle, bool never);
// After its next restore the device comes back as the library's device newHandle (a new
// arrival, as a real library may hand out): with its content, backup, settings and id.
// The old handle stays detached. Cleared by ZuSimClearFaults.
ZUDRIVER_EXPORT void ZuSimSetReturnHandleAfterRestart(int handle, int newHandle);
// While held, jobs of this kind wait before their first notification: until released,
// until the device leaves (the job then ends with ZU_ERROR_DEVICE_GONE), or until
// ZuSimClearFaults / ZuSimReset. Holds a flow on a job's progress page.
ZUDRIVER_EXPORT void ZuSimHoldJobs(int handle, int job, bool hold);
// While held, jobs of this kind (backups, restores, fills, erase-all steps and record
// erases) wait once their work is done on the device, before they report their end:
// until released, until the device leaves (the job then ends with ZU_ERROR_DEVICE_GONE,
// its work done) or until ZuSimClearFaults / ZuSimReset. ZuSimHeldJobs counts them. A
// held job, then the unplug: the phone leaves after the job did its work.
ZUDRIVER_EXPORT void ZuSimHoldJobsAfterWork(int handle, int job, bool hold);
// While n > 0, clean, export and back-up-and-delete jobs of this kind wait at the start of
// their n-th item (before its wait, its change on the device and its notification): until
// n is set to 0, the device leaves or ZuSimClearFaults / ZuSimReset. ZuSimHeldJobs counts
// them. Holds a stopped job's last item until the next job has been posted.
ZUDRIVER_EXPORT void ZuSimHoldItem(int handle, int job, int n);
// While n > 0, compression and back-up-and-delete jobs of this kind wait at their n-th
// item once its copy is written (and, for a compression, reported by 64), before they
// change the device: until n is set to 0, the device leaves or ZuSimClearFaults /
// ZuSimReset. ZuSimHeldJobs counts them. A Stop that lands there still lets the phone
// finish that item.
ZUDRIVER_EXPORT void ZuSimHoldItemChange(int handle, int job, int n);
ZUDRIVER_EXPORT void ZuSimClearFaults();
// The next temporary-file cleans of the device leave its free space changed by exactly
// freeDelta bytes (positive, zero or negative) before they report their end, whatever
// the removed files held. Cleared by ZuSimClearFaults.
ZUDRIVER_EXPORT void ZuSimSetTempCleanFreeDelta(int handle, int64_t freeDelta);
// Removing the app with this id (or, for an item without an id, this name) fails with
// ZU_ERROR_FAILED and leaves the app installed; null clears it. Cleared by ZuSimClearFaults.
ZUDRIVER_EXPORT void ZuSimSetFailingApp(int handle, const char *appId);
// Removing the app with this id (or name) removes it from the device, then ends with
// ZU_ERROR_FAILED as if it had not. Each call adds one app; null clears them. Cleared by
// ZuSimClearFaults.
ZUDRIVER_EXPORT void ZuSimFailAfterRemovingApp(int handle, const char *appId);
// The device's free space rises by bytes that no job freed (the user deleted something on
// the phone), attached or not. Undone only when the content is rebuilt from the fixture.
ZUDRIVER_EXPORT void ZuSimFreeSpaceOutsideJobs(int handle, int64_t bytes);

// Load timing for tests ("" or null: every kind; kinds as the fixture names them:
// "messages", "photos", "wechat", ...). Cleared by ZuSimReset and ZuSimClearFaults.
// Every load of the kind waits this many real (unscaled) milliseconds more.
ZUDRIVER_EXPORT void ZuSimSetLoadDelay(const char *kind, int milliseconds);
// While held, loads of the kind never finish: they wait until released, until their
// device leaves, or until ZuSimReset / ZuSimClearFaults.
ZUDRIVER_EXPORT void ZuSimHoldLoads(const char *kind, bool hold);

// Content figures, for tests.
ZUDRIVER_EXPORT int64_t ZuSimFreeSpace(int handle);
ZUDRIVER_EXPORT int64_t ZuSimUsedSpace(int handle);
// Number of records of a kind ("sms", "calls", "photos", ...; see the
// fixture's key names), counting deleted ones when withDeleted.
ZUDRIVER_EXPORT int ZuSimRecordCount(int handle, const char *kind, bool withDeleted);
// The same, counting the records under them too (a WeChat account's conversations and
// their messages).
ZUDRIVER_EXPORT int ZuSimNestedRecordCount(int handle, const char *kind);
// Arrivals and removals scheduled but not yet reported (one being reported counts until
// the receiver returned).
ZUDRIVER_EXPORT int ZuSimPendingEvents();
// While held, no arrival or removal is reported: each stays pending, in its order, until
// released or ZuSimClearFaults / ZuSimReset. A device that leaves meanwhile is gone for
// its jobs at once; only the receiver hears of it late.
ZUDRIVER_EXPORT void ZuSimHoldEvents(bool hold);
// Number of jobs whose Run is executing now.
ZUDRIVER_EXPORT int ZuSimRunningJobs();
// Number of jobs waiting now under ZuSimHoldJobs before their first notification.
ZUDRIVER_EXPORT int ZuSimHeldJobs();

} // extern "C"
