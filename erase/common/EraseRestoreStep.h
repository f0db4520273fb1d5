#pragma once

#include "EraseRun.h"

#include <QObject>

class QWidget;

// "Restore, then restart, then fill": the end of a run of the flows that back the phone up
// before they erase (deleted files, private data, private fragments), one copy for all of
// them. The restore of the last backup, the wait for the restarted phone by its id, then
// the fill passes the run has left (setFillPasses at the consent); and the fill passes on
// their own, which the fragment flow runs before its app erases. Every job is posted and
// stopped through the run (EraseRun), whose step says which one runs; this step hears their
// reports while its run is active and its tab shown and tells its model what happened
// through its signals: the restore's progress, the restart, each pass posted and the whole
// fill's percentage, a stop awaited, the end of the passes and a failure. It holds no
// page: the model alone shows and writes its pages. The run finishes here once its last
// job has ended. Owned by the flow's model; GUI thread only.
class EraseRestoreStep : public QObject
{
    Q_OBJECT

public:
    // logTag: the line logged when the restore is posted. boxParent: what the restart
    // wait's boxes open over (the model).
    EraseRestoreStep(EraseRun *run, const char *logTag, QWidget *boxParent);

    // Posts the restore: the run's step becomes Restore.
    void startRestore();
    // Posts the first of the run's fill passes left before any restore (the fragment flow):
    // fillsDone() follows the last one.
    void startFill();
    // A confirmed Stop while the restore or a fill pass runs: the run stops that job and
    // awaits its end (true, after stopAwaited). In any other step nothing is stopped (false).
    bool stop();

    // The restore reported the restart: restarting(), then the run's wait for the phone.
    void onDeviceRestarting();
    // The window's device events while the phone restarts.
    void deviceArrived();
    void deviceStateChanged();
    // A device is back and unlocked while the run waits for its phone: the awaited phone goes
    // on to the fill passes left, or the run finishes; another one is told and still awaited.
    void resume();

signals:
    // The restore's percentage.
    void restoreProgress(int percent);
    // The phone restarts: the model shows the restart page; the run's wait begins after.
    void restarting();
    // A fill pass was posted (each pass): the fill page shows the run.
    void filling();
    // The whole fill's percentage (EraseRun::fillPercent), never while a stop
    // is awaited.
    void fillProgress(int percent);
    // A stop of the restore or of a fill pass (step) awaits that job's end.
    void stopAwaited(EraseRun::Step step);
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
    const char *const m_logTag;
    QWidget *const m_boxParent;
    bool m_afterRestore = false; // the fill passes follow the restart
};
