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
    m_failures = 0;
    m_model->settleStoppedMeasurements();
    Shell::services()->setOtherTabsEnabled(false);
}

void AppRemovalRun::notified(int notify, const OneKeyClearItem &result)
{
    if (!m_run.isCurrent())
        return;
    // The device's removal ends the run and counts what it freed.
    if (notify == CCtrlOneKeyClearCallback::kFailedNotify && RunGuard::deviceLeft(result.error))
        return;
    auto *apps = m_model->pageAs<AppManagerView>(P::AppManager);
    // Only the end of a removal is a removed app; a failure leaves it on the device.
    const bool removed = notify == ZU_NOTIFY_JOB_DONE && result.kind == OneKeyClearItem::App;
    AppResultInfo finished;
    const bool more = apps->OnAppRemoved(removed, &finished);
    if (!removed) {
        ++m_failures;
        writeLog("Removing an app failed (code %d).", notify);
        // Still installed: back into the list it left when it was posted.
        if (!finished.identifier.isEmpty()) {
            finished.checked = false;
            CGlobalData *store = CGlobalData::GetInstance();
            std::lock_guard<std::mutex> locker(store->mutex());
            store->m_oneKeyResult.m_apps.append(finished);
        }
    }
    if (!more)
        finish();
}

void AppRemovalRun::finish()
{
    m_run.end();
    auto *apps = m_model->pageAs<AppManagerView>(P::AppManager);
    const quint64 released = apps->GetRemovedSize();
    if (released > 0)
        m_model->releaseSpace(released);
    apps->ClearSelectAll();
    apps->SetApps(oneKeySnapshot().m_apps);
    apps->setEnabled(true);
    if (apps->removedCount() > 0) {
        m_model->pageAs<ImageCompressionFinshed>(P::AppsRemoved)->SetReleasedSize(released);
        m_model->SwitchPage(P::AppsRemoved);
    }
    apps->ReenableView();
    Shell::services()->setOtherTabsEnabled(true);
    emit m_model->signalScanReturn(OneKeyApps);
    if (m_failures > 0) {
        ZuMessageBox box(tr("%1 app(s) could not be removed. Please try it again.").arg(m_failures), QString(),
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
