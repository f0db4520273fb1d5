// Pictures of the junk result, the progress pages and the app manager of the one-key tab,
// in the main window with the simulated device connected.

#include "OneKeyShotWindow.h"

#include "AppManagerSubWidget.h"
#include "AppManagerView.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "ZuMessageBox.h"
#include "TaskExecuteView.h"
#include "ZuStyleTableWidget.h"

#include <QCheckBox>
#include <QMovie>

using namespace OneKeyShot;

namespace {

// If the result page does not appear within settle's default 20000 ms, the window is shot as it
// stands.
QImage junkResult()
{
    OneKeyWindow window;
    ZuOneKeyClearModel *model = window.model();
    model->SlotOneKeyScanJunk();
    settle([model] { return model->currentPage() == OneKeyPage::JunkResult; });
    return window.shot();
}

// The junk clean on a slow device, still running.
QImage junkCleaning()
{
    OneKeyWindow window;
    ZuOneKeyClearModel *model = window.model();
    model->SlotOneKeyScanJunk();
    settle([model] { return model->currentPage() == OneKeyPage::JunkResult; });
    // Raised only after the scan, so the scan still runs at the window's fast scale and only the
    // clean is slowed.
    ZuSimSetTimeScale(5);
    model->pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult)->SLOT_ShowJunkCleanProess();
    // The predicate never holds, so this only pumps events for 500 ms.
    settle([] { return false; }, 500);
    return window.shot();
}

// A whole junk clean, up to its finished page.
QImage junkCleanRun()
{
    OneKeyWindow window;
    ZuOneKeyClearModel *model = window.model();
    model->SlotOneKeyScanJunk();
    settle([model] { return model->currentPage() == OneKeyPage::JunkResult; });
    model->pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult)->SLOT_ShowJunkCleanProess();
    settle([model] { return model->currentPage() == OneKeyPage::JunkCleaned; });
    auto *page = model->pageAs<ImageCompressionFinshed>(OneKeyPage::JunkCleaned);
    // Waits up to 3000 ms for the animation to stop. Without a movie the wait runs to its end.
    settle([page] { return page->movie() && page->movie()->state() == QMovie::NotRunning; }, 3000);
    return window.shot();
}

// The compression's backup progress, half way.
QImage photoBackingUp()
{
    OneKeyWindow window;
    ZuOneKeyClearModel *model = window.model();
    auto *page = model->pageAs<TaskExecuteView>(OneKeyPage::PhotoBackingUp);
    // The progress is set on the page before it is switched to: 13 out of a maximum of 24.
    page->SetMaxSize(24);
    page->StartPercentPhase();
    page->SetExportData(13);
    model->SwitchPage(OneKeyPage::PhotoBackingUp);
    settle([] { return false; }, 300);
    return window.shot();
}

// The app manager with two rows ticked and the removal of the first one running.
QImage appManager(bool removing)
{
    OneKeyWindow window;
    ZuOneKeyClearModel *model = window.model();
    model->SlotOneKeyScanApp();
    settle([model] { return model->currentPage() == OneKeyPage::AppManager; });
    auto *page = model->pageAs<AppManagerView>(OneKeyPage::AppManager);
    for (int row : {1, 2}) {
        // qobject_cast gives null when the cell holds no widget or another type, and that row is
        // then left unticked.
        auto *cell = qobject_cast<AppManagerSubWidget *>(page->table()->cellWidget(row, AppManagerView::CheckColumn));
        if (cell)
            cell->checkBox()->click();
    }
    if (removing) {
        ZuSimSetTimeScale(5);
        // Queues Yes, so a confirmation box raised by the removal is answered without blocking.
        ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
        page->SLOT_UninstallCheckedApp();
    }
    settle([] { return false; }, 300);
    return window.shot();
}

} // namespace

VESTO_SCREENSHOT(onekey_junk_result)
{
    return junkResult();
}

VESTO_SCREENSHOT(onekey_french_junk_result)
{
    // Installed before the window is built and removed after the shot, so the whole window is in
    // French.
    French french;
    return junkResult();
}

VESTO_SCREENSHOT(onekey_junk_cleaning)
{
    return junkCleaning();
}

VESTO_SCREENSHOT(onekey_junk_cleaned)
{
    return junkCleanRun();
}

VESTO_SCREENSHOT(onekey_photo_backing_up)
{
    return photoBackingUp();
}

VESTO_SCREENSHOT(onekey_french_photo_backing_up)
{
    French french;
    return photoBackingUp();
}

VESTO_SCREENSHOT(onekey_apps)
{
    return appManager(false);
}

VESTO_SCREENSHOT(onekey_apps_removing)
{
    return appManager(true);
}

VESTO_SCREENSHOT(onekey_french_apps)
{
    French french;
    return appManager(false);
}
