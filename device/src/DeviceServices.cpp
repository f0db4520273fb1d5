/*
 * Builds the simulated device's backup, restore, erase-all and fill jobs. Each job is a lambda
 * handed to the device's makeJob that runs against a JobContext. A job paces itself with job.pause
 * and reports through job.notify, stopping early when notify returns false. It changes device
 * state only after its last pause, then calls workDone before its final notification. Every
 * factory works on the SimDevice pointer it was given at construction.
 */
#include "DeviceServices.h"

#include "SimDevice.h"

namespace {

// Durations at time scale 1.
const int kBackupMs = 10000;
const int kRestoreMs = 12000;
const int kFillMs = 15000;
const int kEraseStepMs = 1500;
const int kSteps = 20;

} // namespace

IDeviceJob *SimBackup::Backup(CCallBack *callback)
{
    return m_device->makeJob(ZU_SIM_JOB_BACKUP, callback, ZU_NOTIFY_BACKUP_FAILED, ZU_NOTIFY_BACKUP_FAILED,
                             [](JobContext &job) {
                                 // Steps 0 to 20 give 21 notifications with percents 0, 5, ...,
                                 // 100, each followed by a 500 ms pause at time scale 1. The
                                 // backup is taken only after all of them are accepted.
                                 for (int step = 0; step <= kSteps; ++step) {
                                     if (!job.notify(ZU_NOTIFY_BACKUP_PROGRESS, step * 100 / kSteps))
                                         return;
                                     job.pause(kBackupMs / kSteps);
                                 }
                                 job.device()->takeBackup();
                                 job.workDone();
                                 job.notify(ZU_NOTIFY_BACKUP_DONE, 0);
                             });
}

IDeviceJob *SimRestore::Restore(int restoreType, CCallBack *callback)
{
    return m_device->makeJob(ZU_SIM_JOB_RESTORE, callback, ZU_NOTIFY_RESTORE_FAILED, 0, [restoreType](JobContext &job) {
        SimDevice *device = job.device();
        // A nonzero restoreType restores the stored backup; zero replaces the content with an
        // empty DeviceContent.
        const bool fromBackup = restoreType != 0;
        if (fromBackup && !device->hasBackup()) {
            // A missing backup still takes one step's pause, 600 ms at scale 1, before the job
            // fails.
            job.pause(kRestoreMs / kSteps);
            job.fail(ZU_ERROR_FAILED);
            return;
        }
        if (fromBackup) {
            const DeviceContent snapshot = device->backup();
            const DeviceProfile profile = device->profile();
            // The backup must fit beside the system bytes. With totalSpace 64 GB, systemSpace 10
            // GB and a 60 GB backup, the job fails at once without any progress.
            if (profile.systemSpace + snapshot.usedBytes() > profile.totalSpace) {
                job.fail(ZU_ERROR_NO_SPACE);
                return;
            }
        }
        for (int step = 0; step <= kSteps; ++step) {
            if (!job.notify(ZU_NOTIFY_RESTORE_PROGRESS, step * 100 / kSteps))
                return;
            job.pause(kRestoreMs / kSteps);
        }
        device->setContent(fromBackup ? device->backup() : DeviceContent());
        job.workDone();
        // The device restarts when the done notification is accepted or when the caller stopped
        // the job; in both cases the content has already been replaced.
        if (job.notify(ZU_NOTIFY_RESTORE_DONE, 0) || job.stoppedByCaller())
            device->restart();
    });
}

IDeviceJob *SimEraser::step(ZuSimJob which, int doneCode, int durationMs, bool wipes, CCallBack *callback)
{
    return m_device->makeJob(
        ZU_SIM_JOB_ERASE_STEP, callback, ZU_NOTIFY_ERASE_STEP_FAILED, 0,
        [=](JobContext &job) {
            job.pause(durationMs);
            // A started step runs to its end whatever the caller answers; one that fails,
            // or that the device leaves, has not done its work.
            if (wipes && job.device()->isAttached() && !job.endsAtNextNotification())
                job.device()->setContent(DeviceContent());
            job.workDone();
            job.notify(doneCode, 0);
        },
        which);
}

IDeviceJob *SimEraser::EraseStep1(CCallBack *callback)
{
    return step(ZU_SIM_JOB_ERASE_STEP1, ZU_NOTIFY_ERASE_STEP1_DONE, kEraseStepMs, false, callback);
}

IDeviceJob *SimEraser::EraseStep2(CCallBack *callback)
{
    // Only step two wipes content, and it lasts twice as long as the others: 3000 ms at scale 1.
    return step(ZU_SIM_JOB_ERASE_STEP2, ZU_NOTIFY_ERASE_STEP2_DONE, kEraseStepMs * 2, true, callback);
}

IDeviceJob *SimEraser::EraseStep3(CCallBack *callback)
{
    return step(ZU_SIM_JOB_ERASE_STEP3, ZU_NOTIFY_ERASE_STEP3_DONE, kEraseStepMs, false, callback);
}

IDeviceJob *SimEraser::EraseStep4(CCallBack *callback)
{
    return step(ZU_SIM_JOB_ERASE_STEP4, ZU_NOTIFY_ERASE_STEP4_DONE, kEraseStepMs, false, callback);
}

IDeviceJob *SimFiller::Fill(CCallBack *callback)
{
    return m_device->makeJob(ZU_SIM_JOB_FILL, callback, ZU_NOTIFY_JOB_FAILED, 0, [](JobContext &job) {
        const qint64 total = job.device()->freeSpace();
        for (int step = 1; step <= kSteps; ++step) {
            job.pause(kFillMs / kSteps);
            // The count is cumulative, and the last step adds the remainder of the division. With
            // a total of 1005, the steps give 50, 100, ..., 950 and then 1005.
            if (!job.notify(ZU_NOTIFY_ITEM_DONE, total / kSteps * step + (step == kSteps ? total % kSteps : 0), total))
                return;
        }
        job.workDone();
        job.notify(ZU_NOTIFY_FILL_DONE, total, total);
    });
}
