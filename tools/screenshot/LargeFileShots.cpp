// Pictures of the large-file pages: the list with thumbnails of every kind, two files
// picked and a format chosen; the export progress half way; the delete progress; a
// stopped export's and a failed deletion's finished page. In English and in French.
#include "ScreenshotRegistry.h"

#include <GlobalData.h>
#include <ImageCompressionFinshed.h>
#include <LargeFilesCleanView.h>
#include <LargeFilesModel.h>
#include <LargeFilesProcessView.h>
#include <OneKeyExportRun.h>
#include <ShellServices.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTranslator>

namespace {

// Draws a gradient with a green band and saves it as a JPEG in the temp folder, named by i, so
// each row gets its own file and a rerun overwrites it. For i = 7 the top colour has hue 371 % 360
// = 11, and the band starts at y = 170 − 56 = 114.
QString videoFrame(int i)
{
    const QString file = QDir::tempPath() + QStringLiteral("/vesto_large_shot_%1.jpg").arg(i);
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor::fromHsv((i * 53) % 360, 80, 245));
    sky.setColorAt(1, QColor::fromHsv((i * 53 + 50) % 360, 170, 160));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(50, 90, 60));
    p.setPen(Qt::NoPen);
    p.drawRect(0, 170 - i * 8, 320, 100);
    p.end();
    image.save(file, "JPG", 85);
    return file;
}

QImage listPage()
{
    // The global large-file list is borrowed: its rows are copied aside, replaced by the eight
    // fixture rows, and put back once the page is gone.
    QList<OneKeyItemRecord> &files = CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles;
    const QList<OneKeyItemRecord> saved = files;
    files.clear();
    const struct
    {
        const char *name;
        quint64 size;
        bool thumbnail;
    } rows[] = {{"IMG_7000.MOV", 238685933, true},  {"IMG_7001.MP4", 94036555, true},
                {"Scan_3.pdf", 697419270, false},   {"Podcast_12.m4a", 61203312, false},
                {"IMG_7004.MOV", 920756819, true},  {"Archive_6.zip", 412030981, false},
                {"IMG_7008.M4V", 152088311, false}, {"IMG_7009.MOV", 301920777, true}};
    int i = 0;
    for (const auto &row : rows) {
        OneKeyItemRecord record;
        record.m_key = QString::fromLatin1(row.name);
        record.m_name = record.m_key;
        record.m_size = row.size;
        // Rows without a thumbnail get an empty path. Because i counts every row, the frames
        // written are numbered 0, 1, 4 and 7.
        record.m_path = row.thumbnail ? videoFrame(i) : QString();
        files.append(record);
        ++i;
    }
    QImage image;
    {
        LargeFilesCleanView page;
        page.resize(934, 625);
        page.ResetView();
        page.LoadLargeFiles(files);
        page.show();
        // Ticks model rows 0 and 4 through the check-state role of the check column, as clicks
        // would.
        for (int row : {0, 4})
            page.model()->setData(page.model()->index(row, LargeFilesModel::CheckColumn), Qt::Checked,
                                  Qt::CheckStateRole);
        image = shoot(&page);
    }
    files = saved;
    return image;
}

QImage exportProgress()
{
    LargeFilesProcessView page(nullptr, 25);
    page.resize(934, 625);
    page.ResetProgress();
    page.SetExportTotal(3);
    page.SetLargeFileView(2);
    return shoot(&page);
}

QImage deleteProgress()
{
    LargeFilesProcessView page(nullptr, 26);
    // No setters are called, so the page keeps the state its constructor leaves.
    page.resize(934, 625);
    return shoot(&page);
}

QImage stoppedExport()
{
    ImageCompressionFinshed page(nullptr, 27);
    page.resize(934, 625);
    page.setStopped(true);
    // Translated in the OneKeyExportRun context, so the French translation applies when it is
    // installed.
    page.SetResultTexts(QCoreApplication::translate("OneKeyExportRun", "Export stopped!"),
                        QCoreApplication::translate("OneKeyExportRun", "has been released!"));
    return shoot(&page);
}

// A Back Up & Delete that failed as its backup folder filled, after it had freed 1.2 GB.
QImage failedDeletion()
{
    ImageCompressionFinshed page(nullptr, 28);
    page.resize(934, 625);
    page.setStopped(true);
    page.SetResultTexts(
        OneKeyExportRun::cutOffHeadline(OneKeyLargeFilesExportThenDelete, OneKeyExportRun::Outcome::Failed),
        OneKeyExportRun::releasedText());
    // 1288490189 is 1.2 × 1073741824 rounded up, the 1.2 GB freed.
    page.SetReleasedSize(1288490189);
    return shoot(&page);
}

} // namespace

VESTO_SCREENSHOT(large_files_delete_failed)
{
    return failedDeletion();
}

VESTO_SCREENSHOT(large_files_list)
{
    return listPage();
}

VESTO_SCREENSHOT(large_files_list_french)
{
    // Constructed before the page and destroyed after the return, so the shot is taken in French.
    const ShotLanguage french(QStringLiteral("French"));
    return listPage();
}

VESTO_SCREENSHOT(large_files_export_progress)
{
    return exportProgress();
}

VESTO_SCREENSHOT(large_files_delete_progress_french)
{
    const ShotLanguage french(QStringLiteral("French"));
    return deleteProgress();
}

VESTO_SCREENSHOT(large_files_export_stopped)
{
    return stoppedExport();
}

VESTO_SCREENSHOT(large_files_export_stopped_french)
{
    const ShotLanguage french(QStringLiteral("French"));
    return stoppedExport();
}
