// Pictures of the deleted-files and private-data erase pages: the start page, the
// confirmation, the erase and restart progress, the fill (running and stopping) and the tip
// and password dialogs.

#include "ScreenshotRegistry.h"

#include "CDecodingCheckDig.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseFlow.h"
#include "EraseRun.h"
#include "EraseSafeConfirm.h"
#include "EraseTexts.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "FragmentAppTable.h"
#include "GlobalData.h"
#include "ScanAnalyzeView.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
// A scan-erase flow as its model describes it to the pages (tab 2 deleted files, 3 private data).
EraseFlow scanFlow(int tab)
{
    EraseFlow flow;
    flow.tab = tab;
    flow.eraseListTitle = tab == int(FeatureModel::EraseDeletedFiles)
                              ? QCoreApplication::translate("CEraseDataWid", "The erase deleted data:")
                              : QCoreApplication::translate("CEraseDataWid", "The erase private data:");
    return flow;
}

template<typename Page> QImage scanPageShot(Page *page, const QSize &size = QSize(846, 551))
{
    page->resize(size);
    const QImage image = shoot(page);
    delete page;
    return image;
}
} // namespace

VESTO_SCREENSHOT(erase_scan_start)
{
    auto *page = new EraseTabPage(nullptr, scanFlow(3));
    page->SetPageTexts(QCoreApplication::translate("ZuErasePrivateDataModel", "Scan"),
                       QCoreApplication::translate("ZuErasePrivateDataModel", "Erase Private Data "),
                       QCoreApplication::translate("ZuErasePrivateDataModel",
                                                   "Erase paivate data securely and don't worry about security "
                                                   "breaches."));
    // The page shows the store's device block each time it is shown.
    DeviceInfoRecord &info = CGlobalData::GetInstance()->m_deviceInfo;
    info.m_deviceName = QStringLiteral("Emma's iPhone");
    info.m_deviceType = QStringLiteral("iPhone");
    info.m_freeSpace = 8539139614LL;
    info.m_totalSpace = 64000000000LL;
    return scanPageShot(page);
}

// A run for a page shown on its own, owned by the page once it is built.
template<typename Page, typename... Args> Page *withOwnRun(const EraseFlow &flow, Args... args)
{
    auto *run = new EraseRun(flow.tab);
    auto *page = new Page(flow, args..., run);
    run->setParent(page);
    return page;
}

VESTO_SCREENSHOT(erase_scan_analysis)
{
    auto *page = withOwnRun<ScanAnalyzeView>(scanFlow(2));
    page->StartAnimation();
    page->show(); // showing starts at 0 %
    page->slotUpdateBackupProcess(42);
    return scanPageShot(page);
}

VESTO_SCREENSHOT(erase_scan_confirm)
{
    auto *page = new EraseSafeConfirm(scanFlow(3));
    page->SetTitleText(QCoreApplication::translate("ZuErasePrivateDataModel", "Erase Private Data"));
    page->SetBigImage(QStringLiteral("erase_private_data_icon.png"));
    page->onConfirmSettingLevel(0);
    page->lineEdit()->setText(QStringLiteral("delete"));
    return scanPageShot(page, QSize(856, 571));
}

VESTO_SCREENSHOT(erase_scan_progress)
{
    auto *erasing = withOwnRun<DeviceRestartView>(scanFlow(3), DeviceRestartView::Erasing);
    erasing->SetEraseSelection({{QStringLiteral("Message"), true},
                                {QStringLiteral("Call History"), true},
                                {QStringLiteral("Photo&Videos"), true},
                                {QStringLiteral("SafariHistory"), true},
                                {QStringLiteral("WhatsApp"), true},
                                {QStringLiteral("WeChat"), true},
                                {QStringLiteral("Note"), false}});
    auto *restarting = withOwnRun<DeviceRestartView>(scanFlow(3), DeviceRestartView::Restarting);
    restarting->slotUpdateBackupProcess(63);
    return sideBySide({scanPageShot(erasing), scanPageShot(restarting)});
}

VESTO_SCREENSHOT(erase_scan_fill)
{
    auto *page = withOwnRun<CompleteEraseView>(scanFlow(3));
    page->show(); // showing starts at 0 %
    page->SetFillPercent(68);
    return scanPageShot(page, QSize(846, 600));
}

// The fill page once a Stop was confirmed, while the stopped pass is awaited: it says it
// cancels and shows no percentage.
VESTO_SCREENSHOT(erase_scan_fill_stopping)
{
    auto *page = withOwnRun<CompleteEraseView>(scanFlow(3));
    EraseRun *run = page->findChild<EraseRun *>();
    run->begin();
    run->setStep(EraseRun::Step::Fill);
    run->setFillPasses(1);
    page->show();
    page->showRun();
    page->SetFillPercent(68);
    // The model's stop: the run awaits the pass, the page shows it.
    run->stopAfterJob();
    page->showRun();
    return scanPageShot(page, QSize(846, 600));
}

VESTO_SCREENSHOT(erase_scan_dialogs)
{
    QVector<QImage> images;
    for (int kind : {1, 2}) {
        auto *tip = new EraseTipDialog(kind);
        images << scanPageShot(tip, QSize(540, 235));
    }
    auto *password = new CDecodingCheckDig;
    password->lineEdit()->setText(QStringLiteral("secret"));
    images << scanPageShot(password, QSize(452, 220));
    return sideBySide(images);
}

// The box of a fragment erase the device left, with all fifteen apps not erased, in
// English, German and French side by side.
VESTO_SCREENSHOT(erase_device_left_box_apps)
{
    QVector<QImage> images;
    for (const char *language : {"English", "German", "French"}) {
        const ShotLanguage translation(QString::fromLatin1(language));
        ZuMessageBox box(EraseTexts::deviceLeftMidErase(QStringList(), QStringList(), fragmentAppNames(), false),
                         QCoreApplication::translate("ZuEraseFragmentDataModel", "Data Erasing Failed"),
                         ZuMessageBox::Ok);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        images << shoot(&box);
    }
    return sideBySide(images);
}
