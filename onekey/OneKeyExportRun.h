#pragma once

#include "FreedSpaceLedger.h"
#include "ReportedItem.h"
#include "RunGuard.h"

#include <QHash>
#include <QObject>

class OneKeyRunHost;
struct OneKeyClearItem;

// The photo and large-file exports and deletions (the four export codes of OneKeyCategory),
// one at a time while the tabs are locked. A run counts from 0, and a notification counts
// only while its job is the running one and was posted in the run. It ends once (finished:
// done, stopped, or failed); the model shows the job's finished page, in its stopped look
// for a stopped or failed one. The device going ends it without an end. An item the
// device reports done after a Stop counts for the stopped job (the released total, the
// lists, and its page while no later job has shown that page: stoppedFigure), also once
// the next job runs, until the device changes; the ledger tells which reports those are. A failed
// deletion reads the list from the device again: its files no longer there count (the
// ledger's countGone, shown on its page as they come), and no file it removed unreported is
// offered. A deletion stopped or cut off by the phone's leaving hands the ledger the files
// it never heard removed.
// It keeps a record of the job's photos or files (the picks, in the store's order): the
// first not yet reported done is running (the phone is on it, or passes it over when it
// no longer holds it: then it is never begun again); each report ends its item done with
// the size it names, and the job's handled bytes and exported files are counted from
// the done ones. After a Stop the running item stays running until its late report ends
// it done (the rest stay never begun); after the phone left it stays running (the ledger
// measures it); a failure ends it failed. Owned by the model; GUI thread only.
class OneKeyExportRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Done, Stopped, Failed };

    OneKeyExportRun(OneKeyRunHost *host, QObject *parent);

    static bool isExportCode(int code);

    // A page asks for the job of code (an export code) on the store's picks: the tabs
    // lock, a deletion marks where it starts, and the job is posted as the running one,
    // counting from 0 (posted); with no device nothing runs (notStarted).
    void request(int code);
    void notified(int code, int notify, const OneKeyClearItem &result);
    // Stop confirmed on the progress page: the job stops and the run ends stopped.
    void stop();
    // Another run takes the pages over: the running job's notifications change no page.
    void supersede() { m_run.end(); }
    // The device left while a job ran: a deletion's reported bytes count now, and unreported
    // receives its files never reported removed. False when no deletion ran (an export
    // frees nothing on the device).
    bool endWithDevice(QList<FreedSpaceLedger::JobItem> *unreported);
    // A list read again has come (read) or could not be read: a failed deletion counts
    // its files gone.
    void listReread(int category, bool read);

    // The export and delete progress pages ask it whether their Stop box still counts.
    RunGuard &guard() { return m_run; }
    // The running job's code; 0 when none runs.
    int runningCode() const { return m_run.isActive() ? m_code : 0; }
    bool isCurrent(int code) const { return code != 0 && code == runningCode() && m_run.isCurrent(); }
    // Texts of a stopped or failed job's page (its headline says which), and of the box
    // after a failure.
    static QString cutOffHeadline(int code, Outcome outcome);
    static QString releasedText();
    static QString unfinishedText();
    // The record of the last job's items, in the order the phone takes them.
    const QList<ReportedItem> &items() const { return m_items.items(); }

signals:
    // The job of code runs: its progress page shows.
    void posted(int code);
    // The job of code could not be posted; the tabs are unlocked again.
    void notStarted(int code);
    // Files the running large-file export has reported, for its progress page.
    void largeExported(int count);
    // What a deletion removed has left the store's list of category; listReload: the
    // pages offering it read that list again now.
    void listChanged(int category);
    void listReload(int category);
    // The page of the stopped job of code shows these bytes as what it handled.
    void stoppedFigure(int code, quint64 handled);
    // The run's one end: the job of code, the bytes it handled (a deletion's freed), and
    // a failure's error code.
    void finished(int code, OneKeyExportRun::Outcome outcome, quint64 handled, int error);

private:
    void stoppedItemDone(FreedSpaceLedger::StoppedJob *job, const OneKeyItemRecord &item);
    void ended(int code);
    void cutOff(int code, bool failed, int error);
    // The files of the job of code not reported removed (never begun, running or failed).
    QList<FreedSpaceLedger::JobItem> unreported(int code) const;

    OneKeyRunHost *const m_host;
    RunGuard m_run;
    int m_code = 0;
    RunItemRecord<ReportedItem> m_items;
    quint64 m_itemsTicket = 0;        // the run whose items m_items holds
    QHash<int, quint64> m_pageTicket; // code -> ticket of the job whose figures its page shows
    // A failed deletion waiting for its list: its files not reported removed, and what it
    // handled so far.
    struct FailedDeletion
    {
        int code = 0;
        quint64 ticket = 0;
        quint64 handled = 0;
        QList<FreedSpaceLedger::JobItem> files;
    };
    FailedDeletion m_failed;
};
