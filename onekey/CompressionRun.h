#pragma once

#include "FreedSpaceLedger.h"
#include "ReportedItem.h"
#include "RunGuard.h"
#include "StoppedJobWait.h"

#include <QObject>

class OneKeyRunHost;
struct OneKeyClearItem;

// The photo compression, one run at a time: backups and compressions move its progress
// pages, the estimate (75 % of each photo's size) only moves them. Released space is the
// rise of the free space from its start to its end that no other run counted; only when the free space cannot be
// read does its finished page show the estimate, worded as one, and nothing is counted.
// It ends once (finished); the model shows the finished or the stopped page. A stopped or
// failed run counts the rise so far (its stopped page shows it); a stopped one
// counts the rest up to where the phone ended its job, read there by a StoppedJobEndTask
// posted after the stop, whatever job was posted meanwhile; each stopped run keeps its own
// wait, and its rest shows on the stopped page only while that page still shows it.
// It keeps a record of the photos it hands the phone (the compress list, in its order):
// the first not yet reported compressed is running (backed up or not: the backups are
// only counted), each report ends its photo done, and the count and the estimate come
// from the done ones. After a Stop the photo the phone was on stays running until its
// late report ends it done (the measured rise counts it either way), the rest never
// begun; a failure ends it failed. When the phone's leaving cuts it off (stopped or not),
// the ledger counts what it freed by its photos: what their sizes in the phone's photo
// list, read again, fell by, less what it counted. Owned by the model; GUI thread only.
class CompressionRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Compressed, Stopped, Failed };

    CompressionRun(OneKeyRunHost *host, QObject *parent);

    // The photo page asks for the compression: posted, tabs locked (started); with no
    // device nothing runs (notStarted).
    void start(int page);
    void notified(int notify, const OneKeyClearItem &result);
    // Stop on its progress page: the job stops.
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
    // Another job is about to be posted: a stopped compression whose end could not be
    // read was not cut off by the phone's leaving.
    void nextJobPosting() { m_stopped.jobPosted(); }
    // The device left while the compression ran or a stopped one still freed space: mark
    // receives where the first of them started, unreported their photos and what they
    // counted; false when none was going on.
    bool endWithDevice(FreedSpaceLedger::Mark *mark, FreedSpaceLedger::Unreported *unreported);

    bool isRunning() const { return m_run.isActive(); }
    bool isCurrent() const { return m_run.isCurrent(); }
    // A StopAll after the stop drops the end task: nothing comes until readEndAgain.
    bool isMeasurePending() const { return m_stopped.isCurrent(); }

    // The texts of its pages and boxes.
    static QString notStartedText();
    static QString headline(Outcome outcome);
    static QString releasedText(bool measured);
    static QString unfinishedText();
    // The record of the last compression's photos.
    const QList<ReportedItem> &items() const { return m_items.items(); }

signals:
    void notStarted();
    // The compression of photos runs; page: the progress page asked for.
    void started(int page, int photos);
    void backedUp(int count);
    // A photo compressed (size: its size before) and the sums so far.
    void photoCompressed(quint64 size);
    void compressed(int count, qulonglong saving);
    // The stopped page shows these bytes as what the stopped run freed.
    void stoppedFigure(quint64 released);
    // What the compression changed shows in the photo lists.
    void listChanged(int category);
    // The run's one end: counted bytes when measured, else only the estimate (saving).
    void finished(CompressionRun::Outcome outcome, bool measured, quint64 counted, quint64 saving, int error);

private:
    void itemDone(int notify, const OneKeyClearItem &result);
    // The estimate: 75 % of each compressed photo's size before.
    quint64 saving() const;
    void ended();
    void cutOff(bool failed, int error);
    // Counts what the device freed since the start that no run has counted; false when
    // it cannot be measured.
    bool countMeasured();

    OneKeyRunHost *const m_host;
    RunGuard m_run;
    FreedSpaceLedger::Mark m_mark;
    quint64 m_counted = 0; // what this compression counted
    // Each stopped run waiting for the phone to end its job; its own figures, kept while a
    // next compression runs (and is stopped too).
    StoppedJobWait m_stopped;
    int m_backups = 0; // the photos the phone reported backed up
    RunItemRecord<ReportedItem> m_items;
    // Its photos as the photo list names them, which shrink as the phone compresses them.
    QList<FreedSpaceLedger::JobItem> m_photos;
};
