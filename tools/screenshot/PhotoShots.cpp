// Pictures of the photo pages: the photo scan result and the export browser with a few
// hundred photos over several days, one day partly picked.
#include "ScreenshotRegistry.h"

#include <AppStyle.h>
#include <GlobalData.h>
#include <ImageCompressionScanReslut.h>
#include <ImageControls.h>
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
#include <ShellServices.h>
#include <ZuStyleLabel.h>
#include <ZuStyleScrollArea.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTranslator>
#include <QComboBox>

namespace {

// A few small "camera" pictures in the temp folder, drawn once.
QStringList samplePictures()
{
    // This is a static cache: the twelve files are drawn on the first call only, and later calls
    // return the same paths.
    static QStringList files;
    if (!files.isEmpty())
        return files;
    const QString folder = QDir::tempPath() + QStringLiteral("/vesto_photo_shots");
    QDir().mkpath(folder);
    for (int i = 0; i < 12; ++i) {
        QImage image(480, 360, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 360);
        // Each picture shifts the hue by 29 degrees, moves the sun 20 px right and raises the
        // ground by up to 30 px. For i = 11 the sun's centre is at x = 340, and the ground starts
        // at 260 − 3·10 = 230.
        sky.setColorAt(0, QColor::fromHsv((i * 29) % 360, 90, 250));
        sky.setColorAt(1, QColor::fromHsv((i * 29 + 40) % 360, 160, 170));
        p.fillRect(image.rect(), sky);
        p.setBrush(QColor(255, 240, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(120 + i * 20, 110), 50, 50);
        p.setBrush(QColor(60, 110, 70));
        p.drawRect(0, 260 - (i % 4) * 10, 480, 120);
        p.end();
        const QString file = folder + QStringLiteral("/sample_%1.jpg").arg(i);
        image.save(file, "JPG", 85);
        files.append(file);
    }
    return files;
}

QList<PhotoRecord> &shotPhotos()
{
    // Also built only once: 348 records over ten days, the sum of perDay (13 + 4 + 61 + … + 41).
    static QList<PhotoRecord> list;
    if (!list.isEmpty())
        return list;
    const QStringList pictures = samplePictures();
    // A fixed local time in seconds since 1970, less a fixed offset. Day 0 is the newest.
    const qint64 base = QDateTime(QDate(2024, 2, 29), QTime(18, 0)).toSecsSinceEpoch() - 978307200;
    const int perDay[] = {13, 4, 61, 27, 9, 88, 35, 52, 18, 41};
    qint64 id = 1;
    for (int day = 0; day < 10; ++day) {
        for (int i = 0; i < perDay[day]; ++i) {
            PhotoRecord record;
            record.m_id = id;
            // Sizes spread from 1.5 to 4.5 MB. For example, id 1 gives 1500000 + 7919 = 1507919.
            record.m_size = 1500000 + quint64(id * 7919 % 3000000);
            // Each day is 86400 s before the previous one, and within a day each photo is one
            // minute older than the one before it.
            record.m_time = quint64(base - day * 86400 - i * 60);
            // Thumbnails cycle through the twelve pictures by id, so id 12 reuses sample_0.
            record.m_thumbnail = pictures.at(int(id % pictures.size()));
            // Every ninth id gets media kind 1; the rest get 0.
            record.m_mediaKind = id % 9 == 0 ? 1 : 0;
            list.append(record);
            id += 1;
        }
    }
    return list;
}

QImage resultPage()
{
    OneKeyScanResult &lists = CGlobalData::GetInstance()->m_oneKeyResult;
    // The whole one-key result is copied aside and written back after the shot, so the fixture
    // lists stand in for the real ones only while the page is shot.
    const OneKeyScanResult saved = lists;
    lists.m_photoExport = shotPhotos();
    lists.m_photoCompress.clear();
    // 180 compressible records of 2400000 to 2579000 bytes, each 1000 bytes apart.
    for (int i = 0; i < 180; ++i) {
        OneKeyItemRecord record;
        record.m_size = 2400000 + quint64(i) * 1000;
        lists.m_photoCompress.append(record);
    }
    ImageCompressionScanReslut page;
    page.resize(934, 625);
    // The estimates are taken from the global lists filled above, so this call must follow them.
    page.UpdateSavingEstimates();
    const QImage image = shoot(&page);
    lists = saved;
    return image;
}

QImage browser()
{
    QList<PhotoRecord> list = shotPhotos();
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.BuildDateGroups();
    page.CreateDateGroupWidgets();
    page.show();
    // One photo of the newest day unpicked, as after a click.
    if (ImagePreviewControls *group = page.groupOfDay(0)) {
        // Tile 2 is clicked to unpick it, and tile 1 is hovered. A missing group or tile is
        // skipped.
        if (ImageControls *tile = group->tile(2))
            tile->thumbnail()->slotLabelClicked();
        if (ImageControls *tile = group->tile(1))
            tile->slotCursorEnter();
    }
    return shoot(&page);
}

} // namespace

VESTO_SCREENSHOT(photos_result_page_french)
{
    const ShotLanguage french(QStringLiteral("French"));
    return resultPage();
}

VESTO_SCREENSHOT(photos_export_browser_french)
{
    const ShotLanguage french(QStringLiteral("French"));
    return browser();
}

VESTO_SCREENSHOT(photos_result_page)
{
    return resultPage();
}

VESTO_SCREENSHOT(photos_export_browser)
{
    return browser();
}

VESTO_SCREENSHOT(photos_export_browser_scrolled)
{
    QList<PhotoRecord> list = shotPhotos();
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    // Everything is unpicked first, so once the date box jumps, the fourth day is the only picked
    // group.
    page.slotCheckBoxSelectAll(false);
    // The fourth day, jumped to with the date box, picked again as a whole.
    page.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(3);
    page.slotCheckBoxCurrentDate(true);
    return shoot(&page);
}
