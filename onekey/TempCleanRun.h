#pragma once

#include "FreedSpaceLedger.h"
#include "RunGuard.h"
#include "RunItemRecord.h"
#include "StoppedJobWait.h"

#include <QObject>

class QTimer;
class OneKeyRunHost;
struct OneKeyClearItem;

// The temporary-file clean, one run at a time. Released space is what was measured: after
// the clean's end a single-shot timer waits a minute (a device change or the window going
// away cancels it), then counts the rise of the device's free space that no other run
// counted (a stopped run's last item finished meanwhile); no rise counts nothing, a fall
// is a failed clean. Only a completed clean records the phone's used space
// ("LastDevUsedSpaceSize"), which the rows' estimate starts from. A stopped clean counts
// the rise so far at once and the rest once the phone has ended its job (the worker
// reaches a StoppedJobEndTask posted after the stop) and its minute has passed, with the
// tabs locked until then; when another job is posted meanwhile, the rest is the rise up to
// where the stopped job ended, read there, or, when it has ended already, up to the moment
// before the next job is posted. Each stopped clean keeps its own wait, so a clean stopped
// after another counts on its page only what it freed itself. It says how it ended
// (finished) and the model shows the page.
// The phone reports none of the files it removes. When the phone's leaving cuts a clean
// off (stopped or not), the ledger counts what it freed by its files: those the store's
// temporary-file list held before it ran (read from this phone with no clean since, or
// read by the clean itself first, as the start page's clean has no scan before it) that
// the list read again no longer holds; where the clean's own read failed with the phone
// there, the rise. Until that read has answered, the clean has not begun on the phone: cut
// off, stopped or closed then, it hands the ledger nothing; stopped, it counts nothing and
// waits for no end and no minute. A Stop asks the store whether the worker had answered
// that read before the StopAll (the window may not have heard it yet): then the clean has
// begun.
// The phone reports no item of this clean, so its record holds one item, the clean job:
// running from its post until the phone ends it (also after a Stop, while the phone
// finishes its current file), done when its end is heard (for a stopped clean: when the
// worker has passed its job), failed when the phone fails it, never begun when a Stop
// came before its files were read; the progress page is the running clean's. Owned by the
// model; GUI thread only.
class TempCleanRun : public QObject
{
    Q_OBJECT

public:
    // Cleaned: measured; Unmeasured: the free space could not be read; FreeSpaceFell: the
    // phone's free space fell (a failed clean); Stopped; Failed: the phone failed the job.
    enum class Outcome { Cleaned, Unmeasured, FreeSpaceFell, Stopped, Failed };

    TempCleanRun(OneKeyRunHost *host, QObject *parent);

    // The start page or the overall page asks for the clean: posted, tabs locked, its
    // progress page asked for (started); with no device nothing runs (notStarted).
    void start(int page);
    // error: the failure's error code (0 otherwise).
    void notified(int notify, int error = 0);
    // The progress page's Stop was confirmed.
    void stop();
    void barrierPassed(const OneKeyClearItem &result);
    // Another run takes the pages over: its notifications change no page.
    void supersede() { m_run.end(); }
    // Another job is about to be posted, or has just been: a stopped clean whose job has
    // ended is measured now, one whose job the phone is still finishing where that job ends.
    void nextJobPosting();
    // A Stop came since this clean's: the task reading where its job ends, which that Stop
    // dropped, is posted again (the jobs between are dropped too, so it reads there still).
    void readEndAgain();
    // The device left while the clean ran or its measurement was still to come: mark
    // receives where the first of those cleans started, unreported their files and what
    // they counted; false when none was going on.
    bool endWithDevice(FreedSpaceLedger::Mark *mark, FreedSpaceLedger::Unreported *unreported);
    // A device change: no measurement is still to come, and the store's temporary-file
    // list is no longer the phone's.
    void cancelMeasurement();
    // The phone's temporary-file list was read (read), or could not be read with the phone
    // still there: the running clean's files (read before it ran), or, failed and with no
    // list read for it, files only its rise can tell; with no clean running, a list read is
    // the next clean's.
    void listRead(bool read);

    // The progress page asks it whether its Stop box still counts.
    RunGuard &guard() { return m_run; }
    bool isRunning() const { return m_run.isActive(); }
    bool isCurrent() const { return m_run.isCurrent(); }
    // The minute's wait before measuring, or the end of a stopped clean, is still to come.
    bool isMeasurePending() const;
    // A stopped clean's job may still run on the phone: its end is still to come.
    bool stoppedJobRunning() const { return m_stopped.isCurrent(); }
    // The texts of its pages and boxes.
    static QString notStartedText();
    static QString unfinishedText();
    static QString failedText();
    static QString headline(Outcome outcome);
    static QString releasedText();
    struct Job
    {
        RunItemState state = RunItemState::NeverBegun;
    };
    // The record of the last clean: its one job.
    const QList<Job> &items() const { return m_job.items(); }

signals:
    // The progress page's time estimate runs (or stops).
    void estimating(bool on);
    void notStarted();
    // The clean runs: page is its progress page.
    void started(int page);
    // The run's end, with what it counted.
    void finished(TempCleanRun::Outcome outcome, quint64 counted);
    // The stopped page shows these bytes as what the stopped clean freed.
    void stoppedFigure(quint64 released);
    void listChanged(int category);

private:
    void measure();
    // After the StopAll of a Stop that came before the window heard the clean's own read:
    // where the worker had answered that read, the clean began, and its files are named as
    // listRead would have named them.
    void ownReadBeforeStop();
    // A read of the list answered for the running clean: its files (read), or, failed with
    // the phone there and none named yet, files only the rise can tell.
    void nameFiles(bool read);
    // The rest of what the stopped clean job freed counts: up to end (read where its job
    // ended), or up to now without one.
    void measureStopped(StoppedJobWait::Job *job, const FreedSpaceLedger::Mark *end);
    // The stopped clean whose minute the timer waits for (not a finished clean's), or null.
    StoppedJobWait::Job *stoppedMeasureTimed();
    void count(quint64 released);

    OneKeyRunHost *const m_host;
    RunGuard m_run;
    FreedSpaceLedger::Mark m_mark;
    quint64 m_counted = 0; // what this clean counted
    // The files the store's list holds now.
    static QList<FreedSpaceLedger::JobItem> filesListed();

    // Its files: none while its own read has not answered, a kNoList item (up to the used
    // space at its start) when that read failed.
    QList<FreedSpaceLedger::JobItem> m_items;
    bool m_filesNamed = false; // a read named the running clean's files (none, too)
    int m_readsAhead = 0;      // reads of the list asked before the clean's own, to answer first
    quint64 m_ownRead = 0;     // the ticket of the clean's own read (0: none)
    quint64 m_usedAtStart = 0;
    bool m_listRead = false;  // the store's list was read from this phone, and no clean ran since
    RunItemRecord<Job> m_job; // the last clean's job
    // Each stopped clean waiting for the phone to end its job, then (with no job posted
    // after it) for its minute; its own figures, kept while a next clean runs.
    StoppedJobWait m_stopped;
    QTimer *m_measureTimer = nullptr; // owned through the QObject tree
};
