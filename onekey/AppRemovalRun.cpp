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

QString AppRemovalRun::notRemovedText(int apps)
{
    return tr("%1 app(s) could not be removed. Please try it again.").arg(apps);
}

void AppRemovalRun::request()
{
    // The engine posts the store's checked apps, in the store's order.
    m_items.clear();
    for (const AppResultInfo &app : oneKeySnapshot().m_apps) {
        if (app.checked)
            m_items.append({app, RunItemState::NeverBegun});
    }
    if (m_items.isEmpty())
        return;
    Shell::services()->setOtherTabsEnabled(false);
    // Where the removal starts, before it changes the device.
    m_host->markClean();
    if (CController::GetInstance()->PostOneKeyClear(OneKeyApps) <= 0) {
        m_items.clear();
        Shell::services()->setOtherTabsEnabled(true);
        emit notStarted();
        return;
    }
    m_run.begin();
    m_rereading = false;
    m_reread = false;
    m_items.first().state = RunItemState::Running;
    emit started(m_items.first().app.identifier);
}

int AppRemovalRun::running() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).state == RunItemState::Running)
            return i;
    }
    return -1;
}

void AppRemovalRun::notified(int notify, const OneKeyClearItem &result)
{
    if (!m_run.isCurrent() || m_rereading)
        return;
    // The device's removal ends the run and counts what it freed.
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify && RunGuard::deviceLeft(result.error))
        return;
    const int current = running();
    if (current < 0)
        return;
    // Only the end of a removal is a removed app; a failure may or may not have removed it.
    const bool removed = notify == ZU_NOTIFY_JOB_DONE && result.kind == OneKeyClearItem::App;
    m_items[current].state = removed ? RunItemState::Done : RunItemState::Failed;
    if (!removed)
        writeLog("Removing an app failed (code %d).", notify);
    const bool more = current + 1 < m_items.size();
    if (more)
        m_items[current + 1].state = RunItemState::Running;
    emit appEnded(m_items.at(current).app.identifier, removed,
                  more ? m_items.at(current + 1).app.identifier : QString());
    if (more)
        return;
    const bool anyFailed = std::any_of(m_items.begin(), m_items.end(),
                                       [](const Item &item) { return item.state == RunItemState::Failed; });
    if (!anyFailed) {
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
    m_rereading = false;
    m_reread = read;
    if (!read) {
        // Still installed as far as anyone knows: back into the list they left when posted.
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        for (const Item &item : qAsConst(m_items)) {
            if (item.state != RunItemState::Failed || item.app.identifier.isEmpty())
                continue;
            AppResultInfo app = item.app;
            app.checked = false;
            store->m_oneKeyResult.m_apps.append(app);
        }
    }
    finish();
}

quint64 AppRemovalRun::removedSize() const
{
    quint64 size = 0;
    for (const Item &item : m_items)
        size += item.state == RunItemState::Done ? item.app.size : 0;
    return size;
}

int AppRemovalRun::appsStillThere() const
{
    const QList<AppResultInfo> listed = m_reread ? oneKeySnapshot().m_apps : QList<AppResultInfo>();
    int there = 0;
    for (const Item &item : m_items) {
        if (item.state != RunItemState::Failed)
            continue;
        const bool listedNow = std::any_of(listed.begin(), listed.end(), [&item](const AppResultInfo &now) {
            return now.identifier == item.app.identifier;
        });
        there += !m_reread || listedNow ? 1 : 0;
    }
    return there;
}

void AppRemovalRun::finish()
{
    m_run.end();
    quint64 released = removedSize();
    if (released > 0)
        m_host->ledger()->count(released);
    const int failed = int(std::count_if(m_items.begin(), m_items.end(),
                                         [](const Item &item) { return item.state == RunItemState::Failed; }));
    // A failed app the phone removed anyway freed space no report named.
    if (failed > 0)
        released += m_host->ledger()->countUncounted(m_host->cleanMark());
    const int stayed = appsStillThere();
    const int gone = m_items.size() - stayed;
    Shell::services()->setOtherTabsEnabled(true);
    emit finished(released, gone, stayed);
}

bool AppRemovalRun::endWithDevice()
{
    if (!m_run.isActive())
        return false;
    const quint64 released = removedSize();
    end();
    if (released > 0)
        m_host->ledger()->count(released);
    return true;
}

void AppRemovalRun::end()
{
    if (!m_run.isActive())
        return;
    m_run.end();
    emit abandoned();
}
