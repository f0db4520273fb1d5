#pragma once

#include "AppResultInfo.h"
#include "FreedSpaceLedger.h"
#include "RunGuard.h"
#include "RunItemRecord.h"

#include <QList>
#include <QObject>

class OneKeyRunHost;
struct OneKeyClearItem;

// The removal of the apps the app page asks for (the store's checked apps), one run at a
// time: it posts their removals and keeps a record of each app (never begun, running,
// done, failed); each removed app's size counts. A phone may report a failure after it
// removed the app: when one failed, the device's app list is read again before the end,
// the sizes of the failed apps no longer in it count (the ledger's countGone), and only
// the apps still there count as not removed (without that list, every failed one goes back
// into it and none counts). The phone's leaving hands the ledger the apps not reported
// removed, counted when the list shows them gone. It ends
// once (finished): the model shows the removed page when apps went (its stopped look when
// some stayed) and names the apps that stayed. A device change ends it and late
// notifications count nowhere. Owned by the model; GUI thread only.
class AppRemovalRun : public QObject
{
    Q_OBJECT

public:
    struct Item
    {
        AppResultInfo app;
        RunItemState state = RunItemState::NeverBegun;
    };

    AppRemovalRun(OneKeyRunHost *host, QObject *parent);

    // The app page asks for the removal of the store's checked apps: tabs locked, posted;
    // with no device nothing runs (notStarted).
    void request();
    void notified(int notify, const OneKeyClearItem &result);
    // The app list read again after a failure has come (read) or could not be read.
    void listReread(bool read);
    // A device change: the run ends, its late notifications count nowhere.
    void end();
    // The device left while apps were being removed: the removed apps' bytes count now, and
    // unreported receives the apps not reported removed; false when no removal ran.
    bool endWithDevice(QList<FreedSpaceLedger::JobItem> *unreported);

    bool isRunning() const { return m_run.isActive(); }
    const QList<Item> &items() const { return m_items.items(); }
    // The box's text for apps that stayed on the device.
    static QString notRemovedText(int apps);

signals:
    void notStarted();
    // The removals were posted; first is removed now.
    void started(const QString &first);
    // An app's removal ended (removed or not); next is removed now (empty: none).
    void appEnded(const QString &identifier, bool removed, const QString &next);
    // The run's one end: released bytes counted, apps gone from the device, apps that stayed.
    void finished(quint64 released, int gone, int stayed);
    // The run ended without its end (a device change): the page is free again.
    void abandoned();

private:
    void finish();
    // The failed apps still on the device (all of them when the list was not read again).
    int appsStillThere() const;
    quint64 removedSize() const;
    // The apps not reported removed (failedOnly: the failed ones), as the ledger counts them.
    QList<FreedSpaceLedger::JobItem> unreported(bool failedOnly) const;

    OneKeyRunHost *const m_host;
    RunGuard m_run;
    RunItemRecord<Item> m_items; // in the order the engine posts them
    bool m_rereading = false;
    bool m_reread = false; // the store holds the list read after the removals
};
