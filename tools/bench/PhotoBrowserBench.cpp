// bench_photo_browser: the photo export browser over a generated library.
//
//   fixturegen --photos 10000 --out photos10k.json
//   QT_QPA_PLATFORM=offscreen bench_photo_browser [--sorted] [--wheel] [--steps n] photos10k.json
//
// Reads the "photos" list of a device fixture (live records), gives every photo one of
// a few dozen camera-sized JPEG files as its picture, then times: the page built and
// first painted, a select-all off and on, and scrolling from top to bottom in n jumps
// (--wheel: n turns of three rows from the top) while a 16 ms probe timer measures the longest wait of the event loop. Prints the peak
// resident memory over the size before the page was built. Before the scrolling, the
// jump to the end from the top (a drag of the scroll bar to its bottom) is timed on its
// own until painted, best of five, with what it built. --sorted orders the list
// newest first (as a camera roll comes); without it the fixture's random order holds.
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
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

#include <algorithm>
#include <sys/resource.h>

namespace {

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long currentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool sorted = args.removeAll(QStringLiteral("--sorted")) > 0;
    const bool wheel = args.removeAll(QStringLiteral("--wheel")) > 0;
    const int steps = takeCountOption(&args, QStringLiteral("--steps"), 400);
    QTextStream out(stdout);
    QJsonArray photos;
    if (!fixturePhotosArg(args, "bench_photo_browser [--sorted] [--wheel] [--steps n] fixture.json", out, &photos))
        return 2;
    QTemporaryDir folder;
    initBenchStyle();
    const QStringList pictures = makePictures(folder.path(), 24);

    QList<PhotoRecord> list;
    qint64 id = 1;
    for (const QJsonValue &value : photos) {
        const QJsonObject photo = value.toObject();
        if (photo.value(QStringLiteral("deleted")).toBool())
            continue;
        PhotoRecord record;
        record.m_id = id++;
        record.m_deviceName = photo.value(QStringLiteral("path")).toString();
        record.m_size = quint64(photo.value(QStringLiteral("size")).toDouble());
        record.m_time = quint64(photo.value(QStringLiteral("time")).toDouble());
        record.m_mediaKind = photo.value(QStringLiteral("video")).toBool() ? 1 : 0;
        record.m_thumbnail = pictures.at(int(record.m_id % pictures.size()));
        list.append(record);
    }
    if (sorted)
        std::sort(list.begin(), list.end(),
                  [](const PhotoRecord &a, const PhotoRecord &b) { return a.m_time > b.m_time; });

    ImageExportBrowseView page;
    page.resize(934, 625);
    const long before = currentKb();
    QElapsedTimer clock;
    clock.start();
    page.SetPhotoList(&list);
    page.BuildDateGroups();
    page.CreateDateGroupWidgets();
    page.show();
    page.repaint();
    const qint64 firstPaint = clock.elapsed();

    clock.restart();
    page.slotCheckBoxSelectAll(false);
    const qint64 selectNone = clock.elapsed();
    clock.restart();
    page.slotCheckBoxSelectAll(true);
    const qint64 selectAll = clock.elapsed();

    // The drag of the scroll bar to its end, from the top, with the margins of the top
    // screen loaded: the jump itself until painted, best of five, and what it built.
    QScrollBar *bar = page.ScrollArea()->verticalScrollBar();
    const auto settle = [&] {
        QElapsedTimer wait;
        wait.start();
        while (page.HasPendingPictures() && wait.elapsed() < 5000)
            app.processEvents();
        app.processEvents();
    };
    const auto builtNow = [&](int *groups, int *tiles, int *pictures) {
        *groups = page.LiveGroupCount();
        *tiles = 0;
        *pictures = 0;
        for (int day = 0; day < page.DayIndex().Count(); ++day) {
            if (ImagePreviewControls *group = page.GroupOfDay(day)) {
                *tiles += group->CreatedTileCount();
                *pictures += group->LoadedTileCount();
            }
        }
    };
    qint64 toEnd = -1;
    int endGroups = 0;
    int endTiles = 0;
    int endPictures = 0;
    for (int run = 0; run < 5; ++run) {
        bar->setValue(0);
        page.repaint();
        settle();
        clock.restart();
        bar->setValue(bar->maximum());
        page.repaint();
        const qint64 took = clock.elapsed();
        toEnd = toEnd < 0 ? took : qMin(toEnd, took);
        builtNow(&endGroups, &endTiles, &endPictures);
        settle();
    }
    bar->setValue(0);
    page.repaint();
    settle();

    // Scrolling: one jump per 16 ms tick, each repainted, while the probe watches.
    LoopProbe probe;
    int step = 0;
    qint64 worstJump = 0;
    QElapsedTimer jumpClock;
    QTimer scroller;
    scroller.setInterval(16);
    QObject::connect(&scroller, &QTimer::timeout, [&] {
        step += 1;
        // Jumps spread over the whole library (every tick a new screen), or wheel
        // turns of three rows from the top.
        jumpClock.start();
        bar->setValue(wheel ? step * 360 : int(qint64(bar->maximum()) * step / steps));
        page.repaint();
        worstJump = qMax(worstJump, jumpClock.elapsed());
        if (step >= steps)
            app.quit();
    });
    clock.restart();
    probe.start();
    scroller.start();
    app.exec();
    const qint64 scrollTime = clock.elapsed();
    const qint64 worstGap = probe.worstGap();

    out << "photos " << list.size() << (sorted ? " sorted" : " unsorted") << ", days " << page.DayIndex().Count()
        << "\n";
    out << "first paint ms " << firstPaint << "\n";
    out << "select none ms " << selectNone << ", select all ms " << selectAll << "\n";
    out << "scroll " << steps << (wheel ? " wheel turns ms " : " jumps ms ") << scrollTime << ", worst probe gap ms "
        << worstGap << " (stall over the 16 ms tick: " << qMax<qint64>(0, worstGap - 16) << ")\n";
    out << "slowest single step until painted ms " << worstJump << "\n";
    out << "jump to the end from the top ms (best of 5) " << toEnd << ", built then: groups " << endGroups << ", tiles "
        << endTiles << ", pictures " << endPictures << "\n";
    out << "live groups at the end " << page.LiveGroupCount() << "\n";
    out << "peak resident KB " << peakKb() << ", before the page KB " << before << ", growth KB " << (peakKb() - before)
        << "\n";
    return 0;
}
