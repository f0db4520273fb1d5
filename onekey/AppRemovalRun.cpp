#include "AppRemovalRun.h"

#include "AppManagerView.h"
#include "GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "Log.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"

#include <zudriver.h>

#include <algorithm>
#include <mutex>

namespace P = OneKeyPage;

AppRemovalRun::AppRemovalRun(ZuOneKeyClearModel *model)
    : QObject(model)
    , m_model(model)
    , m_run(int(FeatureModel::OneKeyClean))
{ }

void AppRemovalRun::start()
{
    m_run.begin();
    m_failed.clear();
    m_rereading = false;
    m_reread = false;
    m_model->settleStoppedMeasurements();
    Shell::services()->setOtherTabsEnabled(false);
}

void AppRemovalRun::notified(int notify, const OneKeyClearItem &result)
{
    if (!m_run.isCurrent() || m_rereading)
        return;
    // The device's removal ends the run and counts what it freed.
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify && RunGuard::deviceLeft(result.error))
        return;
    auto *apps = m_model->pageAs<AppManagerView>(P::AppManager);
    // Only the end of a removal is a removed app; a failure may or may not have removed it.
    const bool removed = notify == ZU_NOTIFY_JOB_DONE && result.kind == OneKeyClearItem::App;
    AppResultInfo finished;
    const bool more = apps->OnAppRemoved(removed, &finished);
    if (!removed) {
        writeLog("Removing an app failed (code %d).", notify);
        m_failed.append(finished);
    }
    if (more)
        return;
    if (m_failed.isEmpty()) {
        finish();
        return;
    }
    // The device's list tells which of the failed apps are gone.
    m_rereading = true;
    m_model->rereadList(OneKeyApps);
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
        for (AppResultInfo app : qAsConst(m_failed)) {
            if (app.identifier.isEmpty())
                continue;
            app.checked = false;
            store->m_oneKeyResult.m_apps.append(app);
        }
    }
    finish();
}

int AppRemovalRun::appsStillThere() const
{
    if (!m_reread)
        return m_failed.size();
    const QList<AppResultInfo> listed = oneKeySnapshot().m_apps;
    int there = 0;
    for (const AppResultInfo &app : m_failed) {
        there += std::any_of(listed.begin(), listed.end(),
                             [&app](const AppResultInfo &now) { return now.identifier == app.identifier; })
                     ? 1
                     : 0;
    }
    return there;
}

void AppRemovalRun::finish()
{
    m_run.end();
    auto *apps = m_model->pageAs<AppManagerView>(P::AppManager);
    quint64 released = apps->GetRemovedSize();
    if (released > 0)
        m_model->releaseSpace(released);
    // A failed app the phone removed anyway freed space no report named.
    if (!m_failed.isEmpty())
        released += m_model->ledger()->countUncounted(m_model->cleanMark());
    const int stayed = appsStillThere();
    const int gone = apps->removedCount() + m_failed.size() - stayed;
    apps->ClearSelectAll();
    apps->SetApps(oneKeySnapshot().m_apps);
    apps->setEnabled(true);
    if (gone > 0) {
        auto *removed = m_model->pageAs<ImageCompressionFinshed>(P::AppsRemoved);
        removed->setSomeAppsStayed(stayed > 0);
        removed->SetReleasedSize(released);
        m_model->SwitchPage(P::AppsRemoved);
    }
    apps->ReenableView();
    Shell::services()->setOtherTabsEnabled(true);
    emit m_model->signalScanReturn(OneKeyApps);
    m_failed.clear();
    if (stayed > 0) {
        ZuMessageBox box(tr("%1 app(s) could not be removed. Please try it again.").arg(stayed), QString(),
                         ZuMessageBox::Ok, m_model);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
    }
}

bool AppRemovalRun::endWithDevice()
{
    if (!m_run.isActive())
        return false;
    const quint64 released = m_model->pageAs<AppManagerView>(P::AppManager)->GetRemovedSize();
    end();
    if (released > 0)
        m_model->releaseSpace(released);
    return true;
}

void AppRemovalRun::end()
{
    if (!m_run.isActive())
        return;
    // Stopped (the device left): the page gets its Back again.
    m_run.end();
    m_model->pageAs<AppManagerView>(P::AppManager)->ReenableView();
}
