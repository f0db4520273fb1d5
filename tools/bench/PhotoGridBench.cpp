// bench_photo_grid: the scan-result photo grid over a generated library.
//
//   fixturegen --scale 0.1 --photos 10000 --out /tmp/ph10000.json
//   QT_QPA_PLATFORM=offscreen bench_photo_grid [--batches n] /tmp/ph10000.json
//
// Reads the "photos" list of a device fixture (live and deleted records alike, as a
// private-data scan of every photo), gives every photo one of a few dozen camera-sized
// JPEG files as its picture, then times: the grid built and first painted, every build
// batch of 100 tiles (driven step by step, to show the cost per batch stays flat as the
// grid grows), a select-all off and on, and n batches built by the grid's own timer
// while a scroller keeps jumping to the end of what is built and a 16 ms probe timer
// measures the longest wait of the event loop.
#include <CImageShowWid.h>
#include <ZuStyleScrollArea.h>

#include <AppStyle.h>

#include "BenchPictures.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const int timedBatches = takeCountOption(&args, QStringLiteral("--batches"), 5);
    QTextStream out(stdout);
    QJsonArray photos;
    if (!fixturePhotosArg(args, "bench_photo_grid [--batches n] fixture.json", out, &photos))
        return 2;
    QTemporaryDir folder;
    initBenchStyle();
    const QStringList pictures = makePictures(folder.path(), 24);

    QList<PhotoRecord> list;
    qint64 id = 1;
    for (const QJsonValue &value : photos) {
        const QJsonObject photo = value.toObject();
        PhotoRecord record;
        record.m_id = id++;
        record.m_time = quint64(photo.value(QStringLiteral("time")).toDouble());
        record.m_date =
            QDateTime::fromSecsSinceEpoch(qint64(record.m_time) + 978307200).toString(QStringLiteral("yyyy-MM-dd"));
        record.m_size = quint64(photo.value(QStringLiteral("size")).toDouble());
        record.m_mediaKind = photo.value(QStringLiteral("video")).toBool() ? 1 : 0;
        record.m_thumbnail = pictures.at(int(record.m_id % pictures.size()));
        list.append(record);
    }

    QElapsedTimer clock;
    qint64 firstPaint = 0;
    QVector<qint64> batchMs;
    qint64 selectNone = 0;
    qint64 selectAll = 0;
    {
        clock.start();
        CImageShowWid grid(1, &list);
        grid.resize(780, 510);
        grid.show();
        grid.buildStep(); // the first timer tick: a bar and a tile
        grid.repaint();
        firstPaint = clock.elapsed();
        // Every batch, step by step.
        while (grid.builtCount() < list.size()) {
            clock.restart();
            const int before = grid.builtCount();
            do {
                grid.buildStep();
            } while (!grid.isPaused() && grid.builtCount() < list.size());
            batchMs << clock.elapsed();
            grid.continueBuild();
            if (grid.builtCount() == before)
                break;
        }
        clock.restart();
        grid.slotCheckBoxSelectAll(false);
        selectNone = clock.elapsed();
        clock.restart();
        grid.slotCheckBoxSelectAll(true);
        selectAll = clock.elapsed();
    }

    // The grid's own timer, the user scrolling to the end of what is built.
    qint64 worstGap = 0;
    qint64 timedMs = 0;
    int builtByTimer = 0;
    {
        CImageShowWid grid(1, &list);
        grid.resize(780, 510);
        grid.show();
        QScrollBar *bar = grid.photoScrollArea()->verticalScrollBar();
        const int target = qMin(list.size(), timedBatches * CImageShowWid::kBatch);
        LoopProbe probe;
        QTimer scroller;
        scroller.setInterval(16);
        QObject::connect(&scroller, &QTimer::timeout, [&] {
            bar->setValue(bar->maximum());
            if (grid.builtCount() >= target)
                app.quit();
        });
        clock.restart();
        probe.start();
        scroller.start();
        app.exec();
        timedMs = clock.elapsed();
        builtByTimer = grid.builtCount();
        worstGap = probe.worstGap();
    }

    qint64 minBatch = batchMs.isEmpty() ? 0 : batchMs.first();
    qint64 maxBatch = 0;
    qint64 sum = 0;
    for (qint64 ms : batchMs) {
        minBatch = qMin(minBatch, ms);
        maxBatch = qMax(maxBatch, ms);
        sum += ms;
    }
    out << "photos " << list.size() << "\n";
    out << "first paint ms " << firstPaint << "\n";
    out << "batches " << batchMs.size() << ": first ms " << (batchMs.isEmpty() ? 0 : batchMs.first()) << ", last ms "
        << (batchMs.isEmpty() ? 0 : batchMs.last()) << ", min " << minBatch << ", max " << maxBatch << ", mean "
        << (batchMs.isEmpty() ? 0 : sum / batchMs.size()) << "\n";
    out << "select none ms " << selectNone << ", select all ms " << selectAll << "\n";
    out << "timer build with scrolling: " << builtByTimer << " tiles in ms " << timedMs << ", worst probe gap ms "
        << worstGap << " (stall over the 16 ms tick: " << qMax<qint64>(0, worstGap - 16) << ")\n";
    return 0;
}
