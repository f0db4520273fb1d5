/*
 * Removes the store's ticked apps as one run. request() copies the ticked entries into an item
 * record in store order, locks the other tabs and posts the removal. notified() ends one item per
 * notification and names the next. After the last item, a run with a failure asks the host to read
 * the app list again, and listReread() finishes it. finish() counts the removed apps' bytes and
 * any failed app missing from the re-read list, then reports gone and stayed counts. end() and
 * endWithDevice() close a run without that report; m_run filters out notifications from any other
 * run.
 */
#include "AppRemovalRun.h"

#include "Controller.h"
#include "GlobalData.h"
#include "Log.h"
#include "OneKeyRunHost.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "TaskCallback.h"

#include <zudriver.h>

#include <algorithm>
#include <mutex>

AppRemovalRun::AppRemovalRun(OneKeyRunHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_run(int(FeatureModel::OneKeyClean))
{ }

// The count fills %1, so 2 gives "2 app(s) could not be removed…".
QString AppRemovalRun::notRemovedText(int apps)
{
    return tr("%1 app(s) could not be removed. Please try it again.").arg(apps);
}

void AppRemovalRun::request()
{
    // The engine posts the store's checked apps, in the store's order.
    QList<Item> checked;
    for (const AppResultInfo &app : oneKeySnapshot().m_apps) {
        if (app.checked)
            checked.append({app, RunItemState::NeverBegun});
    }
    // reset() replaces the previous run's record, so with nothing ticked request() returns before
    // any tab is locked, anything is posted or any signal is sent.
    m_items.reset(checked);
    if (m_items.isEmpty())
        return;
    Shell::services()->setOtherTabsEnabled(false);
    // Where the removal starts, before it changes the device.
    m_host->markClean();
    // A result of 0 or less means nothing was posted: the record is emptied and the tabs unlocked
    // again, so no run is left waiting for notifications.
    if (CController::GetInstance()->PostOneKeyClear(OneKeyApps) <= 0) {
        m_items.clear();
        Shell::services()->setOtherTabsEnabled(true);
        emit notStarted();
        return;
    }
    // Both flags are cleared because a previous run may have left m_reread set, which would make
    // appsStillThere() read the store's list.
    m_run.begin();
    m_rereading = false;
    m_reread = false;
    // The first ticked app is marked running; started() lets the page show its row busy.
    m_items.beginNext();
    emit started(m_items.at(0).app.identifier);
}

void AppRemovalRun::notified(int notify, const OneKeyClearItem &result)
{
    // Notifications of another run, or any that arrive while the list is being read again, change
    // nothing.
    if (!m_run.isCurrent() || m_rereading)
        return;
    // The device's removal ends the run and counts what it freed.
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify && RunGuard::deviceLeft(result.error))
        return;
    // A negative index means no item is running, for example a notification after the last item
    // has ended.
    const int current = m_items.running();
    if (current < 0)
        return;
    // Only the end of a removal is a removed app; a failure may or may not have removed it.
    const bool removed = notify == ZU_NOTIFY_JOB_DONE && result.kind == OneKeyClearItem::App;
    if (!removed)
        writeLog("Removing an app failed (code %d).", notify);
    // The returned index is the item begun next, or negative when none is left, which is when the
    // run may end.
    const int next = m_items.moveOn(current, removed ? RunItemState::Done : RunItemState::Failed);
    emit appEnded(m_items.at(current).app.identifier, removed, next >= 0 ? m_items.at(next).app.identifier : QString());
    if (next >= 0)
        return;
    // When every app was removed, m_reread stays false and no failed item is counted as stayed.
    if (!m_items.any(RunItemState::Failed)) {
        finish();
        return;
    }
    // The device's list tells which of the failed apps are gone.
    m_rereading = true;
    m_host->rereadList(OneKeyApps);
}

void AppRemovalRun::listReread(bool read)
{
    if (!m_run.isCurrent() || !m_rereading)
        return;
    // Clearing the flag first means a second listReread() for the same run is ignored.
    m_rereading = false;
    m_reread = read;
    if (!read) {
        // Still installed as far as anyone knows: back into the list they left when posted.
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        for (const Item &item : m_items.items()) {
            if (item.state != RunItemState::Failed || item.app.identifier.isEmpty())
                continue;
            AppResultInfo app = item.app;
            // Put back unticked, so the next Remove does not include an app the user has not
            // ticked again.
            app.checked = false;
            store->m_oneKeyResult.m_apps.append(app);
        }
    }
    finish();
}

quint64 AppRemovalRun::removedSize() const
{
    // Only Done items count here; failed apps found gone are counted in finish() through
    // countGone.
    return m_items.sum(RunItemState::Done, [](const Item &item) { return item.app.size; });
}

int AppRemovalRun::appsStillThere() const
{
    const QList<AppResultInfo> listed = m_reread ? oneKeySnapshot().m_apps : QList<AppResultInfo>();
    int there = 0;
    for (const Item &item : m_items.items()) {
        if (item.state != RunItemState::Failed)
            continue;
        const bool listedNow = std::any_of(listed.begin(), listed.end(), [&item](const AppResultInfo &now) {
            return now.identifier == item.app.identifier;
        });
        // Without a re-read list every failed item counts as stayed; with one, only those still
        // listed count. For example, 3 failed with 1 still listed gives 1.
        there += !m_reread || listedNow ? 1 : 0;
    }
    return there;
}

void AppRemovalRun::finish()
{
    // The run ends first, so notifications arriving after this point count nowhere.
    m_run.end();
    quint64 released = removedSize();
    if (released > 0)
        m_host->ledger()->count(released);
    // A failed app the phone removed anyway is gone from the list read again.
    if (m_reread && m_items.any(RunItemState::Failed))
        released += m_host->ledger()->countGone(unreported(true));
    const int stayed = appsStillThere();
    // Example: 5 items, 3 done and 2 failed with 1 still listed gives gone 4 and stayed 1.
    const int gone = m_items.size() - stayed;
    Shell::services()->setOtherTabsEnabled(true);
    emit finished(released, gone, stayed);
}

QList<FreedSpaceLedger::JobItem> AppRemovalRun::unreported(bool failedOnly) const
{
    QList<FreedSpaceLedger::JobItem> apps;
    for (const Item &item : m_items.items()) {
        // With failedOnly false, never-begun and still-running items are included too; Done items
        // are never included.
        if (item.state == RunItemState::Failed || (!failedOnly && item.state != RunItemState::Done))
            apps.append({OneKeyApps, item.app.identifier, item.app.size});
    }
    return apps;
}

bool AppRemovalRun::endWithDevice(QList<FreedSpaceLedger::JobItem> *unreported)
{
    if (!m_run.isActive())
        return false;
    *unreported = this->unreported(false);
    const quint64 released = removedSize();
    end();
    if (released > 0)
        m_host->ledger()->count(released);
    return true;
}

void AppRemovalRun::end()
{
    // Acts only on an active run, so abandoned() is emitted at most once, and never after finish()
    // has ended the run.
    if (!m_run.isActive())
        return;
    m_run.end();
    emit abandoned();
}
