#pragma once

#include "RunGuard.h"

#include <QObject>

class ZuOneKeyClearModel;
struct OneKeyClearItem;

// The clean of the junk kinds the junk page posted, one run at a time: the bytes the
// device reports cleaned, counted from 0, the kinds' ends counted down, then the cleaned
// page (or, when a kind failed, the stopped page and a box). A Stop or a device change
// ends it and what it still had queued is dropped; a stopped run still counts what the
// device reports done before its job ends (by the generation it was posted in), also
// once another clean runs, until it stops again or the device changes. Owned by the
// model; GUI thread only.
class JunkCleanRun : public QObject
{
    Q_OBJECT

public:
    explicit JunkCleanRun(ZuOneKeyClearModel *model);

    static bool isJunkCode(int code);

    // The junk page posted its kinds: counters from 0, tabs locked, the progress page.
    void start(int page);
    // Stop on the progress page (which stopped every job): the stopped page.
    void stop(int page);
    void notified(int code, int notify, const OneKeyClearItem &result);
    // A device change: late notifications count nowhere.
    void end();
    // The device left while the clean ran: what it reported cleaned counts now; false when
    // no clean ran.
    bool endWithDevice();

    bool isRunning() const { return m_run.isActive(); }

private:
    void stoppedItemDone(int code, quint64 size);
    // Every junk row and the overall junk row read the store's lists again.
    void announceLists();
    void finish();

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    quint64 m_released = 0;
    bool m_failed = false;
    quint64 m_stoppedReleased = 0;
};
