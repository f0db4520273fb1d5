#pragma once

#include "CleanSizeTotal.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class RunGuard;
struct DeviceInfoRecord;
struct OneKeyClearItem;

// What the one-key runs freed on each phone, kept in one place so that each run counts
// only its own and the sum is what the phone freed:
// - the released total of the connected phone (saved as its "AllCleanSize");
// - what the runs have counted on each phone, so a run that measures the phone's free
//   space counts only the rise that no other run has counted (a stopped run's last item
//   that the phone finished meanwhile, a junk item, a deleted file);
// - each stopped job that may still report an item the phone finishes after the Stop, and
//   whether a report is such a late one: the one place that tells, by the stop generation
//   the job was posted in (until a job posted later reports, or the phone changes); a
//   stopped run that measures counts the rise up to where its job ended (read there), also
//   when the next job is already posted;
// - per phone id, a clean that the phone's leaving cut off, until that phone comes back;
//   a stopped job that had not ended then may have been cut off too.
// A cut-off job never counts the phone's rise, which holds what the user freed meanwhile:
// it hands the ledger the items it worked on (Unreported) and counts what the phone's
// lists, read again when it is back, show them to have freed: the files, junk items,
// photos and apps they no longer hold, the photos a compression shrank. A list that could
// not be read keeps the cut-off open until one is, or until a job that may change it is
// posted: then only the reads asked before that job tell, and where they fail, the rise up
// to the job counts. Only where no list can tell (the program ends first, a temporary-file
// clean whose read of its files failed) does the rise count, and no more than those items
// could have freed. What a cut-off counts was freed before the phone came back: a rise
// measured from a mark of that connection never takes it off, however many times the
// phone has left since.
// Owned by the one-key model; GUI thread only.
class FreedSpaceLedger : public QObject
{
    Q_OBJECT

public:
    // The runs that report items and may do so after their Stop.
    enum class Reporter { Junk, Exports };

    // Where a measured run starts: the phone, its free space then (below 0: unknown) and
    // what had been counted on it by then; the connection it was read in, and what had
    // been counted in that connection by then for cut-offs of earlier ones (freed before
    // it began, so not in a rise measured from a mark of it).
    struct Mark
    {
        QString deviceId;
        qint64 freeBefore = -1;
        quint64 countedBefore = 0;
        quint64 connection = 0;
        quint64 cutOffCountedBefore = 0;
    };

    // An item a job asked the phone to remove or shrink, as the phone's list of category
    // names it (ReportedItem::listedSizes), and its size in that list.
    struct JobItem
    {
        int category = 0;
        QString key;
        quint64 size = 0;
        // A photo the job compresses: the list still holds it, and what it freed is what
        // its size fell by. Otherwise the item freed its size once the list no longer
        // holds it.
        bool shrinks = false;
    };
    // The category of an item no list names (the files of a temporary-file clean that
    // were never read): only the phone's rise can tell what it freed, up to its size.
    static constexpr int kNoList = 0;

    // What jobs may have freed that no report counted, for the phone's lists to tell: the
    // items they worked on, and what the jobs that measure the free space (the
    // temporary-file clean, the compression) counted of them already, per list (its
    // category), which a list read again counts first.
    struct Unreported
    {
        QList<JobItem> items;
        QHash<int, quint64> counted;

        void add(const Unreported &other);
        void add(const QList<JobItem> &more) { items += more; }
        // The most they could have freed: per list, the sizes of its items (each once)
        // less what was counted of them.
        quint64 most() const;
    };

    explicit FreedSpaceLedger(QObject *parent = nullptr);

    // Reads the connected phone's free space now.
    Mark mark() const;
    // Bytes a run freed on the connected phone: added to the total, saved, told.
    void count(quint64 bytes);
    // What the phone's free space rose by since mark and no run has counted; false when
    // the phone has gone, is another one or a figure is unknown. info receives the
    // phone's figures read.
    bool uncounted(const Mark &mark, quint64 *bytes, DeviceInfoRecord *info = nullptr) const;
    // The same up to end, the phone and its free space read where a stopped job ended
    // (its countedBefore unused): the rise from mark to end that no run has counted.
    bool uncountedUpTo(const Mark &mark, const Mark &end, quint64 *bytes) const;
    // Counts what uncounted finds; returns it (0 when nothing or unknown).
    quint64 countUncounted(const Mark &mark);
    // Counts what the store's lists, read again from the phone, show the items freed (the
    // sizes of those they no longer hold, what a shrunk photo lost); returns it.
    quint64 countGone(const QList<JobItem> &items);

    quint64 total() const { return m_total.total(); }
    int resetCount() const { return m_total.resetCount(); }

    // A job the phone may still finish an item of after its Stop.
    struct StoppedJob
    {
        Reporter run = Reporter::Junk;
        int code = 0;         // the job's OneKeyCategory code (a junk clean: 0, all its kinds)
        quint64 ticket = 0;   // its run guard's ticket when it stopped, for the run's pages
        quint64 reported = 0; // what the run has counted for it, late items included
        quint64 generation = 0;
        Mark mark;          // where it started when it frees space (else freeBefore below 0)
        bool ended = false; // its end was heard; kept as a possible cut-off
        // The items it never heard removed (a late report takes its item off).
        QList<JobItem> unreported;
    };

    // The run's running job stopped (guard: the run's, still active); it had reported
    // reported. mark: where it started, for a job that frees space (else a default Mark).
    // unreported: for a job that frees space, its items not reported removed.
    void stopped(Reporter run, const RunGuard &guard, int code, quint64 reported, const Mark &mark,
                 const QList<JobItem> &unreported = {});
    // A late report of job removed its item with key: the phone's list is not needed for it.
    static void reportedRemoved(StoppedJob *job, const QString &key);
    // The stopped job of run whose late report result is, or null. The pointer holds until
    // the ledger changes.
    StoppedJob *lateReportOf(Reporter run, const OneKeyClearItem &result);
    // A job of generation reported: every job posted before it has ended, so no stopped job
    // of an earlier generation reports any more.
    void heard(quint64 generation);
    // After a StopAll: a StoppedJobEndTask goes behind the stopped jobs, so their end is
    // heard even when no job follows them; posted again when a later StopAll dropped it.
    void awaitStoppedEnds();
    // The code that task reports under.
    static constexpr int kEndCode = 0;
    // A report of that task: each stopped job before it whose phone, read there, freed
    // nothing that no run counted has ended and is not measured again. A job the phone may
    // have cut off (it could not be read there, or freed more than was reported) stays a
    // possible cut-off until a later job reports or the phone changes. False when result
    // is no report of the task posted last.
    bool endHeard(const OneKeyClearItem &result);

    // A stopped job that frees space has not been heard to end, and the task that hears it
    // is still to come: the phone may still be finishing its item.
    bool stoppedJobRunning() const;
    // The program ends. running: where the job going on (or the earliest of the jobs going
    // on) started (no device id: none), unreported: their items. No list can be read any
    // more: the rise since the earliest start, of a stopped job, that one or a cut-off
    // whose lists are still awaited, that no run counted counts now, up to what their
    // unreported items could have freed; no stopped job reports any more.
    void programEnding(const Mark &running, const Unreported &unreported = {});

    // The phone left. running: where the clean it cut off started (no device id: no clean
    // ran, or the earliest of those going on); unreported: their items not reported
    // removed. What those freed unreported waits for that phone, with the phone's total; so
    // does what a stopped job that had not ended may have freed unreported.
    void deviceLeft(const Mark &running, const Unreported &unreported = {});
    // A phone connected: no stopped job reports any more. When it is a phone whose clean
    // its leaving cut off (or a stopped job's, which may have removed more than it
    // reported), its total carries on and what the cut-off jobs freed counts as their lists
    // are read again (listWanted; listRead); any other phone starts from 0.
    void deviceConnected(const QString &deviceId);
    // A list was read (read: the store holds the phone's list now; a list listWanted asked
    // for, or any page's scan of it) or could not be read. Read, what the cut-off's items
    // in it freed counts; unread, the cut-off stays open until a read of it succeeds.
    void listRead(int category, bool read);
    // Before a job may change the phone, and after a StopAll that dropped the tasks that
    // read the lists: a list still awaited whose read failed, or whose task that StopAll
    // dropped, is asked for again (listWanted), so it is read before the job changes it.
    // Once a job was posted, a read asked after it would show that job's items gone as the
    // cut-off's: the cut-off is settled instead, by what was known before the job.
    void readListsAgain();
    // A job that may change the phone's lists is about to be posted (after readListsAgain):
    // the reads of a cut-off's lists asked so far come before it. One of them failing, the
    // cut-off counts what the phone's rise showed up to this moment, no more than its
    // items could have freed, and reads no list any more.
    void jobPosting();

signals:
    // A run counted bytes.
    void counted(quint64 bytes);
    // The phone's list of category is to be read again for a cut-off clean (listRead).
    void listWanted(int category);

private:
    struct CutOff
    {
        Mark mark;             // where its earliest job started
        Unreported unreported; // what its jobs may have freed unreported, until their lists are read
        quint64 total = 0;
        bool certain = true; // a clean ran; else only a stopped job may have been cut off
        // A job was posted while its lists were awaited: only the reads asked before it
        // count, and its items no list names are told by the rise up to that job.
        bool jobPosted = false;
        std::optional<quint64> riseBeforeJob; // uncounted then; none: the free space was unknown
        quint64 goneBeforeJob = 0;            // what its lists read by then showed gone
    };
    // What the store's list of category, read again, shows unreported's items in it
    // freed, less what was counted of them; they leave unreported.
    static quint64 goneIn(Unreported *unreported, int category);
    // Counts what a cut-off of an earlier connection freed.
    void countCutOff(quint64 bytes);
    // The cut-off's lists are read (its items in them freed gone), or none can be any
    // more: what its items left unread freed counts, the rise since it began (up to the
    // job posted meanwhile) up to their sizes; carriedOn: the phone's total already went
    // on from the cut-off's.
    void settleCutOff(const CutOff &cutOff, quint64 gone, bool carriedOn);
    // The rise since the cut-off began that no run counted: up to now, or up to the job
    // posted while its lists were awaited, less what its lists read since showed gone.
    bool riseOf(const CutOff &cutOff, quint64 gone, quint64 *risen) const;
    // The connected phone's cut-off is settled by what is known: its lists are read no more.
    void settleReading();

    CleanSizeTotal m_total;
    // What the runs counted on each phone since the program started, and of it what was
    // counted in each connection for cut-offs; never go down.
    QHash<QString, quint64> m_countedOn;
    QHash<quint64, quint64> m_cutOffCountedIn;
    quint64 m_connection = 0;          // phones connected so far
    std::vector<StoppedJob> m_stopped; // in the order they stopped
    quint64 m_endGeneration = 0;       // the stop generation the last end task was posted in
    quint64 m_endTask = 0;             // the number of that task
    QHash<QString, CutOff> m_cutOff;
    // The connected phone's cut-off, while the lists it needs are read again.
    std::optional<CutOff> m_reading;
    QSet<int> m_listsToRead;
    QSet<int> m_unreadable;        // of those, the lists whose last read failed
    quint64 m_listsGeneration = 0; // the stop generation they were asked for in
    quint64 m_goneRead = 0;        // what its lists read so far showed gone
};
