#pragma once

#include "RunGuard.h"

#include <QObject>

class ZuOneKeyClearModel;
struct OneKeyClearItem;

// The removal of the apps the app page posted, one run at a time: each removed app's
// size counts, an app that stays goes back into the list, and the end shows the removed
// page (when one went) and names the failures. A device change ends it: the page gets
// its Back again and late notifications count nowhere. Owned by the model; GUI thread only.
class AppRemovalRun : public QObject
{
    Q_OBJECT

public:
    explicit AppRemovalRun(ZuOneKeyClearModel *model);

    // The app page posted its removals.
    void start();
    void notified(int notify, const OneKeyClearItem &result);
    void end();
    // The device left while apps were being removed: the removed apps' bytes count now;
    // false when no removal ran.
    bool endWithDevice();

    bool isRunning() const { return m_run.isActive(); }

private:
    void finish();

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    int m_failures = 0;
};
