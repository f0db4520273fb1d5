#pragma once

#include "FreedSpaceLedger.h"
#include "RunGuard.h"
#include "StoppedJobWait.h"

#include <QObject>

class ZuOneKeyClearModel;
struct OneKeyClearItem;

// The photo compression, one run at a time: backups and compressions move its progress
// pages, the estimate (75 % of each photo's size) only moves them. Released space is the
// rise of the free space from its start to its end that no other run counted; only when the free space cannot be
// read does its finished page show the estimate, worded as one, and nothing is counted.
// A stopped or failed run shows the stopped page with the rise so far; a stopped one
// counts the rest up to where the phone ended its job, read there by a StoppedJobEndTask
// posted after the stop, whatever job was posted meanwhile; each stopped run keeps its own
// wait, and its rest shows on the stopped page only while that page still shows it.
// Owned by the model; GUI thread only.
class CompressionRun : public QObject
{
    Q_OBJECT

public:
    explicit CompressionRun(ZuOneKeyClearModel *model);

    // The photo page asks for the compression: posted, progress page, tabs locked; with no
    // device nothing runs and the start page says so.
    void start(int page);
    void notified(int notify, const OneKeyClearItem &result);
    // Stop on its progress page (which stopped every job).
    void stop();
    // The barrier posted after a stop has come through the worker.
    void barrierPassed(const OneKeyClearItem &result);
    // Another run takes the pages over: its notifications change no page.
    void supersede() { m_run.end(); }
    // A device change: the stopped runs' measurements still to come are dropped.
    void cancelMeasurement() { m_stopped.endAll(); }
    // A Stop came since this run's: the task reading where its job ends, which that Stop
    // dropped, is posted again (the jobs between are dropped too, so it reads there still).
    void readEndAgain() { m_stopped.postAgain(); }
    // The device left while the compression ran or a stopped one still freed space: mark
    // receives where it started; false when none was going on.
    bool endWithDevice(FreedSpaceLedger::Mark *mark);

    bool isRunning() const { return m_run.isActive(); }
    bool isCurrent() const { return m_run.isCurrent(); }
    // A StopAll after the stop drops the end task: nothing comes until readEndAgain.
    bool isMeasurePending() const { return m_stopped.isCurrent(); }

signals:
    void backedUp(int count);
    void compressed(int count, qulonglong saving);

private:
    void itemDone(int notify, const OneKeyClearItem &result);
    void ended();
    void cutOff(bool failed, int error);
    // Counts what the device freed since the start that no run has counted; false when
    // it cannot be measured.
    bool countMeasured();

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    FreedSpaceLedger::Mark m_mark;
    quint64 m_counted = 0; // what this compression counted
    // Each stopped run waiting for the phone to end its job; its own figures, kept while a
    // next compression runs (and is stopped too).
    StoppedJobWait m_stopped;
    int m_backups = 0;
    int m_compressed = 0;
    quint64 m_saving = 0;
};
