// bench_photo_browser: the photo export browser over a generated library.
//
//   fixturegen --photos 10000 --out photos10k.json
//   QT_QPA_PLATFORM=offscreen bench_photo_browser [--sorted] [--wheel] [--steps n] [--repeat n] photos10k.json
//
// Reads the "photos" list of a device fixture (live records), gives every photo one of
// a few dozen camera-sized JPEG files as its picture, then times: the page built and
// first painted (median of --repeat builds, against a floor in the same run: see main), a select-all off and on, and scrolling from top to bottom in n jumps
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
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QVector>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <vector>
#include <sys/resource.h>

namespace {

// The floor's window: pictures decoded before it is shown (as the page decodes the
// tiles on screen while it is shown), drawn in rows of five when it paints.
class FloorGrid : public QWidget
{
public:
    explicit FloorGrid(QVector<QPixmap> pictures)
        : m_pictures(std::move(pictures))
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int i = 0; i < m_pictures.size(); ++i)
            painter.drawPixmap(QPoint(10 + (i % 5) * 130, 40 + (i / 5) * 120), m_pictures.at(i));
    }

private:
    QVector<QPixmap> m_pictures;
};

// Local days of device times (days since 1970), with one C-library look-up per UTC day
// whose two ends have the same offset, and one per time on the days of a change.
class LocalDays
{
public:
    qint64 of(quint32 deviceTime)
    {
        const qint64 utc = qint64(deviceTime) + 978307200;
        const qint64 day = utc / 86400;
        auto known = m_offsets.find(day);
        if (known == m_offsets.end()) {
            const long start = offsetAt(day * 86400);
            known = m_offsets.emplace(day, start == offsetAt(day * 86400 + 86399) ? start : kMixed).first;
        }
        const long offset = known->second == kMixed ? offsetAt(utc) : known->second;
        return (utc + offset) / 86400;
    }

private:
    static constexpr long kMixed = 1L << 30;
    static long offsetAt(qint64 utc)
    {
        const time_t t = time_t(utc);
        struct tm local;
        localtime_r(&t, &local);
        return local.tm_gmtoff;
    }
    std::unordered_map<qint64, long> m_offsets;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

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
    const int repeat = takeCountOption(&args, QStringLiteral("--repeat"), 5);
    QTextStream out(stdout);
    QJsonArray photos;
    if (!fixturePhotosArg(args, "bench_photo_browser [--sorted] [--wheel] [--steps n] [--repeat n] fixture.json", out,
                          &photos))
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

    // The first paint, against its floor in the same run (interleaved, medians of
    // --repeat runs): the least a first paint of photos grouped by day needs. One pass
    // giving each photo its local day as a number (LocalDays), the days sorted, as many
    // pictures as the page loads when shown decoded at tile size from the same files,
    // and a bare window of the same size showing them.
    std::vector<double> pageMs, floorMs;
    int shownPictures = 0;
    const auto floorPaint = [&](QSize size) {
        QElapsedTimer timer;
        timer.start();
        LocalDays localDays;
        std::vector<qint64> dayOf(size_t(list.size()));
        for (int i = 0; i < list.size(); ++i)
            dayOf[size_t(i)] = localDays.of(quint32(list.at(i).m_time));
        std::vector<qint64> days = dayOf;
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
        QVector<QPixmap> pictures;
        for (int i = 0; i < shownPictures && i < list.size(); ++i) {
            QImageReader reader(list.at(i).m_thumbnail);
            reader.setScaledSize(QSize(120, 110));
            pictures << QPixmap::fromImage(reader.read());
        }
        FloorGrid grid(pictures);
        grid.resize(size);
        grid.show();
        grid.repaint();
        return timer.nsecsElapsed() / 1e6;
    };
    std::unique_ptr<ImageExportBrowseView> built;
    long before = 0;
    for (int run = 0; run < repeat; ++run) {
        if (run > 0 && run % 2 == 1)
            floorMs.push_back(floorPaint(built->size()));
        built.reset();
        before = currentKb();
        auto page = std::make_unique<ImageExportBrowseView>();
        page->resize(934, 625);
        QElapsedTimer timer;
        timer.start();
        page->SetPhotoList(list);
        page->BuildDateGroups();
        page->CreateDateGroupWidgets();
        page->show();
        page->repaint();
        pageMs.push_back(timer.nsecsElapsed() / 1e6);
        if (run == 0) {
            for (int day = 0; day < page->dayIndex().count(); ++day)
                if (ImagePreviewControls *group = page->groupOfDay(day))
                    shownPictures += group->loadedTileCount();
        }
        built = std::move(page);
        if (run % 2 == 0)
            floorMs.push_back(floorPaint(built->size()));
    }
    ImageExportBrowseView &page = *built;
    const double firstPaint = median(pageMs);
    const double floorPaintMs = median(floorMs);
    QElapsedTimer clock;
    clock.restart();
    page.slotCheckBoxSelectAll(false);
    const qint64 selectNone = clock.elapsed();
    clock.restart();
    page.slotCheckBoxSelectAll(true);
    const qint64 selectAll = clock.elapsed();

    // The drag of the scroll bar to its end, from the top, with the margins of the top
    // screen loaded: the jump itself until painted, best of five, and what it built.
    QScrollBar *bar = page.photoScrollArea()->verticalScrollBar();
    const auto settle = [&] {
        QElapsedTimer wait;
        wait.start();
        while (page.hasPendingPictures() && wait.elapsed() < 5000)
            app.processEvents();
        app.processEvents();
    };
    const auto builtNow = [&](int *groups, int *tiles, int *pictures) {
        *groups = page.liveGroupCount();
        *tiles = 0;
        *pictures = 0;
        for (int day = 0; day < page.dayIndex().count(); ++day) {
            if (ImagePreviewControls *group = page.groupOfDay(day)) {
                *tiles += group->createdTileCount();
                *pictures += group->loadedTileCount();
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

    out << "photos " << list.size() << (sorted ? " sorted" : " unsorted") << ", days " << page.dayIndex().count()
        << "\n";
    out << "first paint ms " << firstPaint << " (median of " << repeat << "), floor ms " << floorPaintMs << " ("
        << shownPictures << " pictures), page / floor " << firstPaint / qMax(floorPaintMs, 1e-3) << "\n";
    out << "select none ms " << selectNone << ", select all ms " << selectAll << "\n";
    out << "scroll " << steps << (wheel ? " wheel turns ms " : " jumps ms ") << scrollTime << ", worst probe gap ms "
        << worstGap << " (stall over the 16 ms tick: " << qMax<qint64>(0, worstGap - 16) << ")\n";
    out << "slowest single step until painted ms " << worstJump << "\n";
    out << "jump to the end from the top ms (best of 5) " << toEnd << ", built then: groups " << endGroups << ", tiles "
        << endTiles << ", pictures " << endPictures << "\n";
    out << "live groups at the end " << page.liveGroupCount() << "\n";
    out << "peak resident KB " << peakKb() << ", before the page KB " << before << ", growth KB " << (peakKb() - before)
        << "\n";
    return 0;
}
