// Pictures of the erase-all pages, the shared return, result and finished pages and the
// private-fragments app grid.

#include "ScreenshotRegistry.h"

#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "ErasingReturnView.h"
#include "FillDataProcessView.h"
#include "EraseDataView.h"
#include "EraseRun.h"
#include "FragmentAppTable.h"
#include "ZuEraseAllDataModel.h"
#include "ZuFragmentAppView.h"
#include "ZuMessageBox.h"
#include "AppStyle.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>

namespace {
template<typename Page> QImage pageShot(Page *page, const QSize &size)
{
    page->resize(size);
    const QImage image = shoot(page);
    delete page;
    return image;
}
} // namespace

VESTO_SCREENSHOT(erase_all_start)
{
    auto *page = new EraseAllDataView;
    page->InitPage();
    page->show();
    page->slotSettingLevel(0);
    page->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("delete"));
    return pageShot(page, QSize(888, 558));
}

VESTO_SCREENSHOT(erase_all_progress)
{
    auto *scanning = new EraseAllDataProcessView;
    scanning->SetScanningMode();
    scanning->slotScanDataProcess(40);
    auto *restarting = new EraseAllDataProcessView;
    restarting->SetRestartingMode();
    return sideBySide({pageShot(scanning, QSize(825, 585)), pageShot(restarting, QSize(825, 585))});
}

// A Stop during an erase step: the step runs to its end on the device and the page waits
// for it, with no Stop.
VESTO_SCREENSHOT(erase_all_progress_stopping)
{
    auto *page = new EraseAllDataProcessView;
    page->SetScanningMode();
    page->slotScanDataProcess(100);
    page->showCancelling();
    return pageShot(page, QSize(825, 585));
}

VESTO_SCREENSHOT(erase_all_fill)
{
    auto *page = new FillDataProcessView;
    page->SetFillPercent(75);
    return pageShot(page, QSize(872, 690));
}

// The fill page once a Stop was confirmed, while the stopped pass is awaited: it says it
// cancels and shows no percentage, as the other flows' fill pages do.
VESTO_SCREENSHOT(erase_all_fill_stopping)
{
    auto *page = new FillDataProcessView;
    auto *run = new EraseRun(int(FeatureModel::EraseAllData), page);
    page->setRun(run);
    run->begin();
    run->setStep(EraseRun::Step::Fill);
    run->setFillPasses(1);
    page->SetFillPercent(75);
    page->showRun();
    // The model's stop: the run awaits the pass, the page shows it.
    run->stopAfterJob();
    page->showRun();
    return pageShot(page, QSize(872, 690));
}

VESTO_SCREENSHOT(erase_result_variants)
{
    QVector<QImage> images;
    for (int variant = 0; variant < 4; ++variant) {
        auto *page = new EraseAllDataFailureView;
        switch (variant) {
        case 0: page->SetErrorVariant(true); break;
        case 1: page->SetCompletedVariant(true); break;
        case 2: page->SetStoppedVariant(false); break;
        default: page->SetStoppedAfterDeletionVariant(true); break;
        }
        images << pageShot(page, QSize(855, 626));
    }
    return sideBySide({sideBySide({images[0], images[1]}), sideBySide({images[2], images[3]})});
}

VESTO_SCREENSHOT(erase_result_error_after_deletion)
{
    // A failed restore: the picked data and the fill are done, only the restore is not.
    auto *page = new EraseAllDataFailureView;
    page->setErrorAfterDeletionVariant(false);
    return pageShot(page, QSize(855, 626));
}

VESTO_SCREENSHOT(erase_return)
{
    // A private-data erase stopped half-way: what was erased, what began (WeChat, one of its
    // accounts erased) and what was not.
    auto *page = new ErasingReturnView;
    page->setStepResult(false, false, {QStringLiteral("Message"), QStringLiteral("Photo&Videos")},
                        {QStringLiteral("Calendar&Reminder"), QStringLiteral("Bookmark"), QStringLiteral("Voice"),
                         QStringLiteral("SafariHistory")},
                        {QStringLiteral("WeChat")});
    return pageShot(page, QSize(825, 585));
}

VESTO_SCREENSHOT(erase_finished)
{
    auto *page = new EraseAllDataFinishedView;
    page->SetFinishedText(QObject::tr("All the data has been erased."));
    return pageShot(page, QSize(825, 585));
}

VESTO_SCREENSHOT(erase_fragment_app_grid)
{
    // Some apps gathered data since the last measure (picked), the rest show no data.
    const QStringList names = fragmentAppNames();
    static const QMap<int, quint64> figures = {{0, 2048}, {3, 12}, {6, 517}, {10, 96}};
    static QList<PhotoRecord> apps;
    apps.clear();
    for (int i = 0; i < kFragmentAppCount; ++i) {
        const FragmentApp &app = fragmentApp(i);
        PhotoRecord item;
        item.m_id = i;
        item.m_deviceName = names.at(i);
        item.m_size = figures.value(i);
        item.m_checked = item.m_size != 0 && i != 6;
        item.m_thumbnail = AppStyle::instance().skinPath() + QLatin1String(item.m_size ? app.image : app.noDataImage);
        apps.append(item);
    }
    auto *page = new ZuFragmentAppView;
    page->SetAppList(apps);
    return pageShot(page, QSize(861, 557));
}

VESTO_SCREENSHOT(erase_fragment_progress)
{
    // Three picked apps being erased.
    auto *page = new EraseDataView;
    page->StartEraseAnimation();
    const QMap<QString, bool> apps = {{QStringLiteral("WhatsApp"), true},
                                      {QStringLiteral("Viber"), true},
                                      {QStringLiteral("Snapchat"), true},
                                      {QStringLiteral("Kik"), true},
                                      {QStringLiteral("Skype"), false}};
    page->SetEraseList(QCoreApplication::translate("CEraseDataWid", "The App fragment erased:"), apps);
    return pageShot(page, QSize(860, 612));
}

// The three pages an erase-all run stopped by the user ends on, in English and German: a
// stop in step 1 (nothing erased), a stop in step 2 (the device finished the wipe), and
// the user giving up on a device that never came back from its restart (with the box
// that tells it before the window goes to its connect page).
VESTO_SCREENSHOT(erase_all_stopped_pages)
{
    QVector<QImage> rows;
    for (const char *language : {"English", "German"}) {
        const ShotLanguage translation(QString::fromLatin1(language));
        auto *stepOne = new EraseAllDataFailureView;
        stepOne->SetStoppedVariant(true);
        auto *stepTwo = new EraseAllDataFailureView;
        stepTwo->SetStoppedAfterDeletionVariant(true);
        auto *restart = new EraseAllDataFailureView;
        restart->SetStoppedAfterDeletionVariant(true);
        ZuMessageBox box(ZuEraseAllDataModel::restartStoppedText(true),
                         QCoreApplication::translate("ZuEraseAllDataModel", "Data Erasing Stopped"), ZuMessageBox::Ok);
        rows << sideBySide({pageShot(stepOne, QSize(855, 626)), pageShot(stepTwo, QSize(855, 626)),
                            pageShot(restart, QSize(855, 626)), shoot(&box)});
    }
    QImage image(qMax(rows[0].width(), rows[1].width()), rows[0].height() + rows[1].height() + 16,
                 QImage::Format_ARGB32);
    image.fill(backdropColor());
    QPainter painter(&image);
    painter.drawImage(0, 0, rows[0]);
    painter.drawImage(0, rows[0].height() + 16, rows[1]);
    return image;
}
