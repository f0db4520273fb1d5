// Pictures of the one-key clean tab: the start page, a scan running, the overall result
// and finished pages, in the main window with the simulated device connected.

#include "OneKeyShotWindow.h"
#include "ScreenshotRegistry.h"

#include "Controller.h"
#include "ImageCompressionFinshed.h"
#include "MainView.h"
#include "TimeScale.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"
#include "libAutoUpdate.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMovie>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace OneKeyShot;

namespace {

QImage quickScanResult()
{
    OneKeyWindow window;
    window.model()->SlotOneKeyScanAll();
    ZuOneKeyClearModel *model = window.model();
    settle([model] { return model->currentPage() == OneKeyPage::OverallResult; });
    return window.shot();
}

QImage junkCleaned()
{
    OneKeyWindow window;
    auto *page = window.model()->pageAs<ImageCompressionFinshed>(OneKeyPage::JunkCleaned);
    page->SetReleasedSize(2634797273ull);
    window.model()->SwitchPage(OneKeyPage::JunkCleaned);
    // The success animation has played through.
    settle([page] { return page->movie() && page->movie()->state() == QMovie::NotRunning; }, 3000);
    return window.shot();
}

// The temporary-file clean on a slow device, still running.
QImage tempCleaning()
{
    OneKeyWindow window;
    ZuSimSetTimeScale(5);
    ZuOneKeyClearModel *model = window.model();
    model->slotClearCache(OneKeyPage::TempCleaning);
    settle([] { return false; }, 500);
    return window.shot();
}

// A temporary-file clean whose phone's free space changed by delta (5,000,000 bytes
// freed; below 0 a failed clean, its box answered), measured after the wait.
QImage tempCleaned(qint64 delta = 5000000)
{
    OneKeyWindow window;
    ZuSimSetTempCleanFreeDelta(kDevice, delta);
    if (delta < 0)
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    TimeScale::setFactor(0.001); // the minute's wait before measuring
    ZuOneKeyClearModel *model = window.model();
    model->slotClearCache(OneKeyPage::TempCleaning);
    settle([model] { return model->currentPage() == OneKeyPage::TempCleaned; });
    TimeScale::setFactor(0);
    auto *page = model->pageAs<ImageCompressionFinshed>(OneKeyPage::TempCleaned);
    // A failed clean's page plays no animation.
    settle([page, delta] { return page->movie() ? page->movie()->state() == QMovie::NotRunning : delta < 0; }, 3000);
    return window.shot();
}

// A quick scan whose junk, temporary-file, photo and app scans fail: those rows say so.
QImage quickScanFailed()
{
    OneKeyWindow window;
    ZuSimFailAtNotification(kDevice, ZU_SIM_JOB_SCAN, 20, ZU_ERROR_FAILED);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    window.model()->SlotOneKeyScanAll();
    ZuOneKeyClearModel *model = window.model();
    settle([model] { return model->currentPage() == OneKeyPage::OverallResult; });
    ZuSimClearFaults();
    return window.shot();
}

} // namespace

VESTO_SCREENSHOT(onekey_result_scan_failed)
{
    return quickScanFailed();
}

VESTO_SCREENSHOT(onekey_temp_cleaning)
{
    return tempCleaning();
}

VESTO_SCREENSHOT(onekey_french_temp_cleaning)
{
    French french;
    return tempCleaning();
}

VESTO_SCREENSHOT(onekey_temp_cleaned)
{
    return tempCleaned();
}

// The phone's free space fell after the clean: its page in the stopped look.
VESTO_SCREENSHOT(onekey_temp_clean_failed)
{
    return tempCleaned(-100);
}

VESTO_SCREENSHOT(onekey_start)
{
    OneKeyWindow window;
    return window.shot();
}

VESTO_SCREENSHOT(onekey_scanning)
{
    OneKeyWindow window;
    // A slow device keeps the scanning page up while the picture is taken.
    ZuSimSetTimeScale(1);
    window.model()->SlotOneKeyScanAll();
    ZuOneKeyClearModel *model = window.model();
    settle([model] { return model->receivedCount() >= 1; }, 5000);
    return window.shot();
}

VESTO_SCREENSHOT(onekey_result)
{
    return quickScanResult();
}

VESTO_SCREENSHOT(onekey_finished)
{
    return junkCleaned();
}

VESTO_SCREENSHOT(onekey_french_start)
{
    French french;
    OneKeyWindow window;
    return window.shot();
}

VESTO_SCREENSHOT(onekey_french_result)
{
    French french;
    return quickScanResult();
}

VESTO_SCREENSHOT(onekey_french_finished)
{
    French french;
    return junkCleaned();
}

VESTO_SCREENSHOT(onekey_french_nolargefile)
{
    French french;
    OneKeyWindow window;
    window.model()->SwitchPage(OneKeyPage::NoLargeFile);
    return window.shot();
}

VESTO_SCREENSHOT(onekey_finished_stopped)
{
    OneKeyWindow window;
    window.model()->SwitchPage(OneKeyPage::CompressStopped);
    return window.shot();
}

// The removed page when some of the picked apps stayed on the device.
VESTO_SCREENSHOT(onekey_apps_partly_removed)
{
    OneKeyWindow window;
    auto *removed = window.model()->pageAs<ImageCompressionFinshed>(OneKeyPage::AppsRemoved);
    removed->setSomeAppsStayed(true);
    removed->SetReleasedSize(1272000000);
    window.model()->SwitchPage(OneKeyPage::AppsRemoved);
    return window.shot();
}

VESTO_SCREENSHOT(onekey_finished_nolargefile)
{
    OneKeyWindow window;
    window.model()->SwitchPage(OneKeyPage::NoLargeFile);
    return window.shot();
}
