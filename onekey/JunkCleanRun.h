#pragma once

#include "FreedSpaceLedger.h"
#include "RunGuard.h"
#include "RunItemRecord.h"

#include <QList>

#include <QObject>

class OneKeyRunHost;
struct OneKeyClearItem;
struct OneKeyItemRecord;

// The clean of the junk kinds the junk page asks for, one run at a time: it posts one
// clean per kind, counts the bytes the device reports cleaned from 0 and the kinds' ends
// down, then ends once (ended: cleaned, stopped, or failed when a kind failed); the model
// shows the cleaned or stopped page (and, for a failure, a box).
// A Stop or a device change ends it and what it still had queued is dropped; a stopped
// run still counts what the device reports done before its job ends (the ledger tells
// which reports those are), also once another clean runs, until the device changes; its
// stopped page shows them (stoppedFigure) while no later run has shown that page.
// Its record is per kind, but it also keeps the items of each kind as the store's lists
// held them when it was posted, less those the phone reported cleaned: a Stop or the
// phone's leaving hands the ledger those of the kinds still to end (never begun or
// running), whose lists, read again, tell what the phone removed unreported. Owned by the
// model; GUI thread only.
class JunkCleanRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Cleaned, Stopped, Failed };

    JunkCleanRun(OneKeyRunHost *host, QObject *parent);

    static bool isJunkCode(int code);

    // The junk page asks to clean these kinds (OneKeyCategory codes, in the order they are
    // cleaned): posted, counters from 0, tabs locked, the progress page. With no device
    // nothing runs and the page says so.
    void start(const QList<int> &categories);
    // These kinds were posted: their record (never begun), counters from 0, tabs locked,
    // the progress page.
    void follow(const QList<int> &posted);
    // Stop on the progress page: every job stops, and the run ends stopped.
    void stop();
    void notified(int code, int notify, const OneKeyClearItem &result);
    // A device change: late notifications count nowhere.
    void end();
    // The device left while the clean ran: what it reported cleaned counts now, and
    // unreported receives the items of its kinds still to end not reported cleaned; false
    // when no clean ran.
    bool endWithDevice(QList<FreedSpaceLedger::JobItem> *unreported);

    bool isRunning() const { return m_run.isActive(); }
    struct Kind
    {
        int category = 0;
        RunItemState state = RunItemState::NeverBegun;
    };
    // The record of the last run's kinds, in the order they were posted.
    const QList<Kind> &kinds() const { return m_kinds.items(); }
    // Kinds posted by the running clean whose end has not come yet.
    int pendingKinds() const;
    // The box's text after a failed kind.
    static QString failedText();

signals:
    // Nothing was posted (no device).
    void notStarted();
    // The clean runs: its progress page shows.
    void started();
    // What the device cleaned of this kind has left the store's list.
    void listChanged(int category);
    // The stopped page shows these bytes as what the stopped run freed.
    void stoppedFigure(quint64 released);
    // The run's one end, with what it freed.
    void ended(JunkCleanRun::Outcome outcome, quint64 released);

private:
    void stoppedItemDone(int code, const OneKeyItemRecord &item, FreedSpaceLedger::StoppedJob *job);
    // Every junk row and the overall junk row read the store's lists again.
    void announceLists();
    void finish();
    // The stopped page shows this run's figures from now on.
    void showStoppedPage(quint64 released);
    // The items of the kinds still to end that the phone has not reported cleaned.
    QList<FreedSpaceLedger::JobItem> unreported() const;

    OneKeyRunHost *const m_host;
    RunGuard m_run;
    quint64 m_released = 0;
    RunItemRecord<Kind> m_kinds;
    QList<FreedSpaceLedger::JobItem> m_items; // of the posted kinds, not reported cleaned
    quint64 m_stoppedPageTicket = 0;          // the run whose figures the stopped page shows
};
