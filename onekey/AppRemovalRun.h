#pragma once

#include "AppResultInfo.h"
#include "RunGuard.h"

#include <QList>

#include <QObject>

class ZuOneKeyClearModel;
struct OneKeyClearItem;

// The removal of the apps the app page posted, one run at a time: each removed app's
// size counts. A phone may report a failure after it removed the app: when one failed,
// the device's app list is read again before the end, the rise of its free space that no
// run counted counts, and only the apps still there count as not removed (without that
// list, every failed one goes back into it). The end shows the removed page when apps
// went (its stopped look, when some stayed) and names the apps that stayed. A device
// change ends it: the page gets its Back again and late notifications count nowhere.
// Owned by the model; GUI thread only.
class AppRemovalRun : public QObject
{
    Q_OBJECT

public:
    explicit AppRemovalRun(ZuOneKeyClearModel *model);

    // The app page posted its removals.
    void start();
    void notified(int notify, const OneKeyClearItem &result);
    // The app list read again after a failure has come (read) or could not be read.
    void listReread(bool read);
    void end();
    // The device left while apps were being removed: the removed apps' bytes count now;
    // false when no removal ran.
    bool endWithDevice();

    bool isRunning() const { return m_run.isActive(); }

private:
    void finish();
    // The failed apps still on the device (all of them when the list was not read again).
    int appsStillThere() const;

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    QList<AppResultInfo> m_failed; // reported failed, in the order they ended
    bool m_rereading = false;
    bool m_reread = false; // the store holds the list read after the removals
};
