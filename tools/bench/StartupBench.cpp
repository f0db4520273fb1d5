// bench_startup: time from the start of main to the first painted main window, against a
// bare QWidget of the same size (the floor), each in a fresh process, interleaved.
//
//     cmake --build build-release --target bench_startup skins
//     QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_startup [--runs N]
//
// Each child starts its clock at the top of main, builds its QApplication and its window
// (the window child as the program does: application folder, fonts and style, the main
// window, which starts the simulated device library after its first paint, so no device
// shows before it), shows it, and stops the clock at the window's first paint event; the parent also times each child from its launch
// until that figure arrives (loading the program and its libraries included; all
// children are this same program). Printed: medians, best runs and the ratio of the
// medians. The window child also reports how many widgets exist then. The program skips
// Qt's X11 GL set-up, which a plain Qt window pays; so a second floor, a bare window that
// skips it too, is timed as well, and both ratios are printed (offscreen they agree).
#include "Controller.h"
#include "MainView.h"
#include "ProgramStart.h"
#include "TaskCallback.h"
#include "libAutoUpdate.h"

#include <AppStyle.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Stops the clock at the watched widget's first paint, prints, and ends the process
// (the figure is in; tearing the window down is no part of it).
class FirstPaint : public QObject
{
public:
    FirstPaint(QElapsedTimer *clock, QWidget *window)
        : m_clock(clock)
        , m_window(window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            const double ms = m_clock->nsecsElapsed() / 1e6;
            m_window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this, ms] {
                    std::printf("%.3f %d %d %d\n", ms, m_window->width(), m_window->height(),
                                int(QApplication::allWidgets().size()));
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QElapsedTimer *m_clock;
    QWidget *m_window;
};

int child(int argc, char **argv, QElapsedTimer &clock, bool bare, int width, int height)
{
    // The window child starts as the program does; the floor is a plain Qt window.
    const bool glSkipped = !bare && skipGlIntegration();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (bare) {
        QWidget window;
        window.resize(width, height);
        FirstPaint watch(&clock, &window);
        window.installEventFilter(&watch);
        window.show();
        return app.exec();
    }
    AppStyle::setApplicationFolder(folder.path());
    QDir::setCurrent(folder.path());
    libAutoUpdate::setServerHostOverride(QStringLiteral("127.0.0.1:1"));
    installFontSubstitutions();
    initAppStyle();
    const QString skin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/skin/");
    if (QFileInfo::exists(skin))
        AppStyle::instance().setSkinPath(skin);
    MainView window;
    FirstPaint watch(&clock, &window);
    window.installEventFilter(&watch);
    window.show();
    endGlIntegrationSkip(glSkipped);
    return app.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One child run: milliseconds from main and from the launch (until its line arrives), and
// the window's size and widget count.
bool runChild(const QStringList &args, double *ms, double *launchMs, int *width, int *height, int *widgets)
{
    QProcess process;
    QElapsedTimer launch;
    launch.start();
    process.start(QCoreApplication::applicationFilePath(), args);
    QByteArray line;
    while (!line.contains('\n') && process.waitForReadyRead(60000))
        line += process.readAllStandardOutput();
    *launchMs = launch.nsecsElapsed() / 1e6;
    if (!process.waitForFinished(60000))
        return false;
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() < 4)
        return false;
    *ms = fields.at(0).toDouble();
    *width = fields.at(1).toInt();
    *height = fields.at(2).toInt();
    *widgets = fields.at(3).toInt();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        const bool raster = qstrcmp(argv[2], "bare-raster") == 0;
        const bool bare = raster || qstrcmp(argv[2], "bare") == 0;
        if (raster)
            skipGlIntegration();
        return child(argc, argv, clock, bare, argc > 4 ? atoi(argv[3]) : 0, argc > 4 ? atoi(argv[4]) : 0);
    }
    QCoreApplication app(argc, argv);
    int runs = 9;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());
    double ms = 0, launchMs = 0;
    int width = 0, height = 0, widgets = 0, bareWidgets = 0;
    // A first window run gives the size for the bare one (and warms the file cache).
    if (!runChild({QStringLiteral("--child"), QStringLiteral("window")}, &ms, &launchMs, &width, &height, &widgets)) {
        std::fprintf(stderr, "bench_startup: the window child failed\n");
        return 1;
    }
    // Three children in turn, the order rotating between runs: the window, the floor, and
    // the floor set up as the program sets up (no GL integration), which shows what the
    // window's own work costs beyond the platform's.
    enum Kind { Window, Bare, BareRaster, Kinds };
    std::vector<double> fromMain[Kinds], fromLaunch[Kinds];
    for (int run = 0; run < runs; ++run) {
        for (int step = 0; step < Kinds; ++step) {
            const int kind = (step + run) % Kinds;
            const QStringList childArgs =
                kind == Window ? QStringList{QStringLiteral("--child"), QStringLiteral("window")}
                               : QStringList{QStringLiteral("--child"),
                                             kind == Bare ? QStringLiteral("bare") : QStringLiteral("bare-raster"),
                                             QString::number(width), QString::number(height)};
            int w = 0, h = 0;
            if (!runChild(childArgs, &ms, &launchMs, &w, &h, kind == Window ? &widgets : &bareWidgets)) {
                std::fprintf(stderr, "bench_startup: a child failed\n");
                return 1;
            }
            fromMain[kind].push_back(ms);
            fromLaunch[kind].push_back(launchMs);
        }
    }
    std::printf("window %dx%d, %d widgets at the first paint (bare: %d); %d interleaved runs each\n\n", width, height,
                widgets, bareWidgets, runs);
    auto best = [](const std::vector<double> &v) {
        return *std::min_element(v.begin(), v.end());
    };
    auto row = [&](const char *from, const char *floor, const std::vector<double> &win,
                   const std::vector<double> &bare) {
        std::printf("| %s | %s | %.1f (%.1f) | %.1f (%.1f) | %.2f |\n", from, floor, median(win), best(win),
                    median(bare), best(bare), median(win) / qMax(median(bare), 1e-3));
    };
    std::printf("| from | floor | main window, median (best) ms | floor, median (best) ms | ratio of the "
                "medians |\n|---|---|---:|---:|---:|\n");
    row("the launch", "bare window", fromLaunch[Window], fromLaunch[Bare]);
    row("the start of main", "bare window", fromMain[Window], fromMain[Bare]);
    row("the launch", "bare window, no GL set-up", fromLaunch[Window], fromLaunch[BareRaster]);
    row("the start of main", "bare window, no GL set-up", fromMain[Window], fromMain[BareRaster]);
    return 0;
}
