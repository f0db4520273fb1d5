#pragma once

#include "EraseRun.h"

#include <QObject>

class CompleteEraseView;
class DeviceRestartView;

// "Restore, then restart, then fill": the end of a run of the flows that back the phone up
// before they erase (deleted files, private data, private fragments), one copy for all of
// them. The restore of the last backup, the wait for the restarted phone by its id, then
// the fill passes the run has left (setFillPasses at the consent); and the fill passes on
// their own, which the fragment flow runs before its app erases. Every job is posted and
// stopped through the run (EraseRun), whose step says which one runs; this step hears their
// reports while its run is active and its tab shown, drives the restart and fill pages and
// tells its model where the run got to: the model shows the pages and words a failure.
// The run finishes here once its last job has ended. Owned by the flow's model; GUI thread
// only.
class EraseRestoreStep : public QObject
{
    Q_OBJECT

public:
    // logTag: the line logged when the restore is posted.
    EraseRestoreStep(EraseRun *run, DeviceRestartView *restartPage, CompleteEraseView *fillPage, const char *logTag,
                     QObject *parent = nullptr);

    // Posts the restore: the run's step becomes Restore.
    void startRestore();
    // Posts the first of the run's fill passes left before any restore (the fragment flow):
    // fillsDone() follows the last one.
    void startFill();
    // A confirmed Stop while the restore or a fill pass runs: the run stops that job and
    // awaits its end (true). In any other step nothing is stopped (false).
    bool stop();

    // The restore reported the restart: the restart page, and the run's wait for the phone.
    void onDeviceRestarting();
    // The window's device events while the phone restarts.
    void deviceArrived();
    void deviceStateChanged();
    // A device is back and unlocked while the run waits for its phone: the awaited phone goes
    // on to the fill passes left, or the run finishes; another one is told and still awaited.
    void resume();

signals:
    // The page to show: the restart page (the phone restarts), the fill page (a pass runs).
    void restarting();
    void filling();
    // The fill passes started before the restore have all run.
    void fillsDone();
    // The restore or a fill pass (step) failed with code, the phone leaving included.
    void jobFailed(EraseRun::Step step, int code);

private:
    void restoreReport(int type, int value);
    void fillReport(int type, int value);
    void postPass();
    bool counts(EraseRun::Step step) const;

    EraseRun *const m_run;
    DeviceRestartView *const m_restartPage;
    CompleteEraseView *const m_fillPage;
    const char *const m_logTag;
    bool m_afterRestore = false; // the fill passes follow the restart
};
