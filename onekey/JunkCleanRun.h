#pragma once

#include "FreedSpaceLedger.h"
#include "RunGuard.h"

#include <QList>

#include <QObject>

class ZuOneKeyClearModel;
struct OneKeyClearItem;

// The clean of the junk kinds the junk page asks for, one run at a time: it posts one
// clean per kind, counts the bytes the device reports cleaned from 0 and the kinds' ends
// down, then shows the cleaned page (or, when a kind failed, the stopped page and a box).
// A Stop or a device change ends it and what it still had queued is dropped; a stopped
// run still counts what the device reports done before its job ends (the ledger tells
// which reports those are), also once another clean runs, until the device changes; its
// stopped page shows them while no later run has shown that page. Owned by the model;
// GUI thread only.
class JunkCleanRun : public QObject
{
    Q_OBJECT

public:
    explicit JunkCleanRun(ZuOneKeyClearModel *model);

    static bool isJunkCode(int code);

    // The junk page asks to clean these kinds (OneKeyCategory codes, in the order they are
    // cleaned): posted, counters from 0, tabs locked, the progress page. With no device
    // nothing runs and the page says so.
    void start(const QList<int> &categories);
    // posted kinds were posted: counters from 0, tabs locked, the progress page.
    void follow(int posted);
    // Stop on the progress page: every job stops, and the stopped page shows.
    void stop(int page);
    void notified(int code, int notify, const OneKeyClearItem &result);
    // A device change: late notifications count nowhere.
    void end();
    // The device left while the clean ran: what it reported cleaned counts now; false when
    // no clean ran.
    bool endWithDevice();

    bool isRunning() const { return m_run.isActive(); }
    // Kinds posted by the running clean whose end has not come yet.
    int pendingKinds() const { return m_pending; }

private:
    void stoppedItemDone(int code, quint64 size, FreedSpaceLedger::StoppedJob *job);
    // Every junk row and the overall junk row read the store's lists again.
    void announceLists();
    void finish();
    // The stopped page shows this run's figures from now on.
    void showStoppedPage(quint64 released);

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    quint64 m_released = 0;
    int m_pending = 0;
    bool m_failed = false;
    quint64 m_stoppedPageTicket = 0; // the run whose figures the stopped page shows
};
