/*
 * Exercises the ZuProgressBarGif panel in its two display phases: a gif phase with an animated
 * label and an "About N Minute(s)" countdown, and a percent phase with a progress bar and a
 * percent label. Each test builds a fresh panel after init has reset shared state, because the
 * panel reads the global device free and total space, the time scale and the current language when
 * it is constructed or started. Most timers are driven by calling the timeout slots directly. One
 * test instead shrinks the time scale so the panel's own timer runs the countdown. Child widgets
 * are found by object name, so renaming a child breaks these lookups.
 */
#include "AppStyle.h"
#include "GlobalData.h"
#include "TestSkin.h"
#include "TimeScale.h"
#include "ZuProgressBarGif.h"
#include "ShellServices.h"

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <mutex>

namespace {

// Byte units are kept as qint64 so products such as 128 * GiB do not overflow int arithmetic.
constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 GiB = qint64(1) << 30;

// Writes the free and total space that forecasts are computed from, under the store's mutex so
// both fields change together for any reader holding that lock.
void setDeviceSpace(qint64 freeBytes, qint64 totalBytes)
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->mutex());
    store->m_deviceInfo.m_freeSpace = freeBytes;
    store->m_deviceInfo.m_totalSpace = totalBytes;
}

// Builds the exact text the time label is expected to show; for example, about(12) gives "About 12
// Minute(s)".
QString about(int minutes)
{
    return QStringLiteral("About %1 Minute(s)").arg(minutes);
}

// Returns null if no child has that name, and the tests dereference the result without checking.
QLabel *label(ZuProgressBarGif &panel, const char *name)
{
    return panel.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class TestProgressBarGif : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idleAfterConstruction();
    void forecastFromUsedSpace_data();
    void forecastFromUsedSpace();
    void fixedForecast();
    void countdownByTheMinute();
    void countdownRunsOnTheScaledTimer();
    void forecastReplacedKeepsCounting();
    void percentPhase();
    void backToGifPhase();
    void gifOnly();
    void remainingMinutes();
    void replacedMovieIsReleased();
    void germanFont_data();
    void germanFont();

private:
    TestSkin *m_skin = nullptr;
};

// QtTest runs this before every test function and data row, so each starts with a new skin, no
// device data and English, whatever the previous test changed.
void TestProgressBarGif::init()
{
    m_skin = new TestSkin;
    setDeviceSpace(0, 0);
    TimeScale::setFactor(0); // the environment's scale
    currentLanguage = QStringLiteral("English");
}

// Runs after every test; restoring the scale here keeps a small factor set by one test from
// shortening timers in the next.
void TestProgressBarGif::cleanup()
{
    delete m_skin;
    m_skin = nullptr;
    TimeScale::setFactor(0);
}

// A freshly shown panel is in the gif layout but idle: 688x59, the label reads 60 minutes, the bar
// and percent label are hidden, both timers are stopped, and the default skin gif is loaded but
// not playing.
void TestProgressBarGif::idleAfterConstruction()
{
    ZuProgressBarGif panel;
    panel.show();
    QCOMPARE(panel.size(), QSize(688, 59));
    QCOMPARE(label(panel, "label_time")->text(), about(60));
    QVERIFY(label(panel, "label_time")->isVisible());
    QVERIFY(label(panel, "label_gif")->isVisible());
    QVERIFY(!panel.findChild<QProgressBar *>("progressBar")->isVisible());
    QVERIFY(!label(panel, "label")->isVisible());
    QVERIFY(!panel.minuteTimer()->isActive());
    QVERIFY(!panel.processTimer()->isActive());
    QCOMPARE(panel.movie()->state(), QMovie::NotRunning);
    QCOMPARE(panel.movie()->fileName(), m_skin->path() + "cache_clean_processBar.gif");
    QCOMPARE(panel.remainingMinutes(), 60);
    QCOMPARE(panel.intervalMinutes(), 1);
}

void TestProgressBarGif::forecastFromUsedSpace_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<int>("minutes");
    // Expected minutes equal the whole GiB of used space (total minus free) plus two: 10.5 GiB
    // used gives 10 + 2 = 12, 1023 MiB gives 0 + 2 = 2, and exactly 1 GiB gives 3. Rows with no
    // positive used space fall back to 2.
    QTest::newRow("no device data") << qint64(0) << qint64(0) << 2;
    QTest::newRow("10.5 GiB used") << 5 * GiB << 15 * GiB + 512 * MiB << 12;
    QTest::newRow("1023 MiB used") << GiB << GiB + 1023 * MiB << 2;
    QTest::newRow("exactly 1 GiB used") << GiB << 2 * GiB << 3;
    QTest::newRow("64 GiB used") << 64 * GiB << 128 * GiB << 66;
    // Unknown free space gives the least forecast, never a wrapped-around one.
    QTest::newRow("free -1 (no device)") << qint64(-1) << 64 * GiB << 2;
    QTest::newRow("free above total") << 100 * GiB << 64 * GiB << 2;
}

void TestProgressBarGif::forecastFromUsedSpace()
{
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, totalBytes);
    QFETCH(int, minutes);
    setDeviceSpace(freeBytes, totalBytes);
    ZuProgressBarGif panel;
    panel.show();
    // Entering the percent phase first checks that startGifProgress switches back to the gif
    // layout and restarts the minute timer.
    panel.setProgressValue(30);
    panel.startGifProgress(m_skin->path() + "scan.gif");
    QCOMPARE(panel.forecastMinutes(), minutes);
    QCOMPARE(label(panel, "label_time")->text(), about(minutes));
    QVERIFY(label(panel, "label_gif")->isVisible());
    QVERIFY(label(panel, "label_time")->isVisible());
    QVERIFY(!panel.findChild<QProgressBar *>("progressBar")->isVisible());
    QVERIFY(!label(panel, "label")->isVisible());
    QVERIFY(panel.minuteTimer()->isActive());
    // Compared through TimeScale::scaled so the check holds whatever scale the environment sets.
    QCOMPARE(panel.minuteTimer()->interval(), TimeScale::scaled(60000));
    QCOMPARE(panel.movie()->fileName(), m_skin->path() + "scan.gif");
}

void TestProgressBarGif::fixedForecast()
{
    // 200 GiB used would give 202 by the used-space rule, so this shows startWithGif ignores
    // device space and forecasts 5 minutes.
    setDeviceSpace(0, 200 * GiB);
    ZuProgressBarGif panel;
    panel.startWithGif(m_skin->path() + "scan.gif");
    QCOMPARE(panel.forecastMinutes(), 5);
    QCOMPARE(label(panel, "label_time")->text(), about(5));
    QVERIFY(panel.minuteTimer()->isActive());
}

void TestProgressBarGif::countdownByTheMinute()
{
    ZuProgressBarGif panel;
    panel.startWithGif(m_skin->path() + "scan.gif");
    // Each minute tick lowers the forecast by one; the tick finding 1 stops there.
    const int expected[] = {4, 3, 2, 1, 1};
    for (int step : expected) {
        QVERIFY(panel.minuteTimer()->isActive());
        panel.SlotTimeoutdone();
        QCOMPARE(panel.forecastMinutes(), step);
        QCOMPARE(label(panel, "label_time")->text(), about(step));
    }
    // After the final tick the minute timer must be stopped, leaving the label at one minute
    // rather than zero.
    QVERIFY(!panel.minuteTimer()->isActive());
}

void TestProgressBarGif::countdownRunsOnTheScaledTimer()
{
    // A minute is 6 ms here; the schedule is the panel's own timer.
    TimeScale::setFactor(0.0001);
    ZuProgressBarGif panel;
    QList<int> seen;
    panel.startWithGif(m_skin->path() + "scan.gif");
    // The recorded values start at 4, which shows the panel's own handler runs before this lambda
    // on each timeout.
    connect(panel.minuteTimer(), &QTimer::timeout, &panel, [&] { seen.append(panel.forecastMinutes()); });
    QCOMPARE(panel.minuteTimer()->interval(), 6);
    // QTRY_VERIFY keeps processing events until the condition holds or its default timeout passes,
    // and five 6 ms ticks fit well inside that timeout.
    QTRY_VERIFY(!panel.minuteTimer()->isActive());
    QCOMPARE(seen, (QList<int>{4, 3, 2, 1, 1}));
    QCOMPARE(label(panel, "label_time")->text(), about(1));
}

void TestProgressBarGif::forecastReplacedKeepsCounting()
{
    ZuProgressBarGif panel;
    panel.startGifProgress(m_skin->path() + "scan.gif");
    // Replacing the forecast mid-count updates the label at once and keeps the running timer, so
    // the next tick counts down from the new value.
    panel.setForecastMinutes(23);
    QCOMPARE(label(panel, "label_time")->text(), about(23));
    QVERIFY(panel.minuteTimer()->isActive());
    panel.SlotTimeoutdone();
    QCOMPARE(panel.forecastMinutes(), 22);
    QCOMPARE(label(panel, "label_time")->text(), about(22));
}

void TestProgressBarGif::percentPhase()
{
    ZuProgressBarGif panel;
    panel.show();
    panel.startWithGif(m_skin->path() + "scan.gif");
    auto *bar = panel.findChild<QProgressBar *>("progressBar");
    QCOMPARE(bar->size(), QSize(540, 6));
    // Reporting a percentage switches the layout: the minute timer stops, the gif and time labels
    // hide, and the bar and percent label show.
    panel.setProgressValue(40);
    QVERIFY(!panel.minuteTimer()->isActive());
    QVERIFY(!label(panel, "label_gif")->isVisible());
    QVERIFY(!label(panel, "label_time")->isVisible());
    QVERIFY(bar->isVisible());
    QVERIFY(label(panel, "label")->isVisible());
    QCOMPARE(label(panel, "label")->text(), QStringLiteral("40%"));
    QCOMPARE(bar->value(), 40);
    // Out of the bar's range: the text follows, the bar keeps its value.
    panel.setProgressValue(120);
    QCOMPARE(label(panel, "label")->text(), QStringLiteral("120%"));
    QCOMPARE(bar->value(), 40);
    // Zero is inside the bar's range, so here the bar follows the text.
    panel.setProgressValue(0);
    QCOMPARE(label(panel, "label")->text(), QStringLiteral("0%"));
    QCOMPARE(bar->value(), 0);
    panel.hideProgressBar();
    QVERIFY(!bar->isVisible());
    QVERIFY(!label(panel, "label")->isVisible());
}

void TestProgressBarGif::backToGifPhase()
{
    // 10 GiB is used, so the used-space rule gives 12 once startGifProgress runs again after a
    // tick and the percent phase.
    setDeviceSpace(GiB, 11 * GiB);
    ZuProgressBarGif panel;
    panel.show();
    panel.startWithGif(m_skin->path() + "scan.gif");
    panel.SlotTimeoutdone();
    panel.setProgressValue(50);
    panel.startGifProgress(m_skin->path() + "scan.gif");
    QVERIFY(panel.minuteTimer()->isActive());
    QCOMPARE(panel.forecastMinutes(), 12);
    QVERIFY(label(panel, "label_time")->isVisible());
    QVERIFY(!label(panel, "label")->isVisible());
}

void TestProgressBarGif::gifOnly()
{
    ZuProgressBarGif panel;
    panel.show();
    // setGif only swaps the animation: it shows the gif label, leaves the time label hidden and
    // starts no countdown.
    panel.setGif(m_skin->path() + "other.gif");
    QVERIFY(label(panel, "label_gif")->isVisible());
    QVERIFY(!label(panel, "label_time")->isVisible());
    QVERIFY(!label(panel, "label")->isVisible());
    QVERIFY(!panel.minuteTimer()->isActive());
    QCOMPARE(panel.movie()->fileName(), m_skin->path() + "other.gif");
    panel.showTimeLabel();
    QVERIFY(label(panel, "label_time")->isVisible());
    panel.hideTimeLabel();
    QVERIFY(!label(panel, "label_time")->isVisible());
}

void TestProgressBarGif::remainingMinutes()
{
    ZuProgressBarGif panel;
    panel.show();
    panel.hideTimeLabel();
    // setRemainingMinutes drives the separate process timer: it shows the time label and starts a
    // scaled one-minute tick.
    panel.setRemainingMinutes(3);
    QVERIFY(panel.processTimer()->isActive());
    QCOMPARE(panel.processTimer()->interval(), TimeScale::scaled(60000));
    QCOMPARE(label(panel, "label_time")->text(), about(3));
    QVERIFY(label(panel, "label_time")->isVisible());
    panel.slotProcessTimer();
    QCOMPARE(panel.remainingMinutes(), 2);
    QVERIFY(panel.processTimer()->isActive());
    // Unlike the minute timer, this countdown stops on the tick that reaches 1, so starting from 3
    // takes two ticks.
    panel.slotProcessTimer();
    QCOMPARE(panel.remainingMinutes(), 1);
    QVERIFY(!panel.processTimer()->isActive());

    // Changing the interval restarts the process timer even though the countdown had stopped, with
    // the period scaled from 2 x 60000 ms.
    panel.setIntervalMinutes(2);
    QCOMPARE(panel.processTimer()->interval(), TimeScale::scaled(120000));
    QVERIFY(panel.processTimer()->isActive());
    panel.stopTimer();
    QVERIFY(!panel.processTimer()->isActive());
    // startAnimation resets the countdown to 60 minutes with a one-minute interval and restarts
    // the timer.
    panel.startAnimation();
    QVERIFY(panel.processTimer()->isActive());
    QCOMPARE(panel.remainingMinutes(), 60);
    QCOMPARE(panel.intervalMinutes(), 1);
}

void TestProgressBarGif::replacedMovieIsReleased()
{
    ZuProgressBarGif panel;
    // QPointer turns null when its QMovie is destroyed, so these checks show that each replaced
    // movie is deleted rather than kept.
    QPointer<QMovie> first = panel.movie();
    panel.startWithGif(m_skin->path() + "a.gif");
    QPointer<QMovie> second = panel.movie();
    QVERIFY(first.isNull());
    panel.startWithGif(m_skin->path() + "b.gif");
    QVERIFY(second.isNull());
    QCOMPARE(label(panel, "label_gif")->movie(), panel.movie());
    // Only the current movie remains as a child of the gif label.
    QCOMPARE(label(panel, "label_gif")->findChildren<QMovie *>().size(), 1);
}

void TestProgressBarGif::germanFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("styleFont");
    // The match is case-sensitive: only "German" gets the 11-pixel style font, while any other
    // value, lowercase included, gets Segoe UI at 11 points.
    QTest::newRow("German") << "German" << true;
    QTest::newRow("german") << "german" << false;
    QTest::newRow("English") << "English" << false;
}

void TestProgressBarGif::germanFont()
{
    QFETCH(QString, language);
    QFETCH(bool, styleFont);
    currentLanguage = language;
    ZuProgressBarGif panel;
    const QFont font = label(panel, "label_time")->font();
    if (styleFont) {
        QCOMPARE(font.pixelSize(), 11);
    } else {
        QCOMPARE(font.family(), QStringLiteral("Segoe UI"));
        QCOMPARE(font.pointSize(), 11);
    }
}

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test
// function.
QTEST_MAIN(TestProgressBarGif)
#include "TestProgressBarGif.moc"
