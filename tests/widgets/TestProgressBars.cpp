/*
 * Qt Test suite for three progress bars drawn from skin images: ZuFillDataProgressBar,
 * ZuStyleProgressBar and ZuStyleCleanProcessProgressBar. init writes every track image in kTrack
 * and every fill image in kFill, so counting pixels of one colour measures how far a bar is
 * filled. The bars advance on their own timer; tick sends QTimerEvents with the bar's timerId
 * straight to it, so a test runs hundreds of steps without waiting, and only runsOnTheScaledTimer
 * relies on the real timer. In every tested row a stored value is at most 99, and the fill bar
 * advances only while shown.
 */
#include "TestSkin.h"
#include "ZuFillDataProgressBar.h"
#include "ZuStyleCleanProcessProgressBar.h"
#include "ZuStyleProgressBar.h"

#include <QtTest>

namespace {

// Pure green and pure red, so no pixel of one image can be taken for the other.
const QColor kTrack(0, 200, 0);
const QColor kFill(200, 0, 0);

// One tick of the bar's own timer, without waiting for it.
void tick(ZuImageProgressBar *bar, int times = 1)
{
    // sendEvent delivers synchronously, so the bar's value is already updated when tick returns.
    for (int i = 0; i < times; ++i) {
        QTimerEvent event(bar->timerId());
        QCoreApplication::sendEvent(bar, &event);
    }
}

} // namespace

class TestProgressBars : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedValue_data();
    void storedValue();
    void fillWidth_data();
    void fillWidth();
    void narrowBarDrawsNoFill();
    void selfAdvance_data();
    void selfAdvance();
    void hiddenBarDoesNotAdvance();
    void neverShownBarDoesNotAdvance();
    void restart();
    void runsOnTheScaledTimer();
    void textBarTrackPlace_data();
    void textBarTrackPlace();
    void cleanBarSteps();

private:
    TestSkin *m_skin = nullptr;
};

void TestProgressBars::init()
{
    m_skin = new TestSkin;
    // The 124 x 6 track and 15 x 4 fill form one pair, the 300 x 6 track and 20 x 2 fill another;
    // tracks share kTrack and fills kFill.
    m_skin->addImage(QStringLiteral("eraseFillProcess_124_6.png"), 124, 6, kTrack);
    m_skin->addImage(QStringLiteral("eraseFillProcess_15_4.png"), 15, 4, kFill);
    m_skin->addImage(QStringLiteral("ProgressBar_1.png"), 300, 6, kTrack);
    m_skin->addImage(QStringLiteral("ProgressBar_2.png"), 20, 2, kFill);
}

void TestProgressBars::cleanup()
{
    delete m_skin;
    m_skin = nullptr;
}

void TestProgressBars::storedValue_data()
{
    // Negative values and anything of 99 or more are stored as 99, while 0 to 98 are kept, e.g. -5
    // becomes 99 and 100 becomes 99.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("negative") << -5 << 99;
    QTest::newRow("99") << 99 << 99;
    QTest::newRow("100") << 100 << 99;
    QTest::newRow("huge") << 1000000 << 99;
    QTest::newRow("98") << 98 << 98;
    QTest::newRow("50") << 50 << 50;
    QTest::newRow("0") << 0 << 0;
}

void TestProgressBars::storedValue()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    ZuFillDataProgressBar fill;
    fill.setValue(value);
    // percent() is unsigned, as the 10u comparisons elsewhere show, hence the int cast.
    QCOMPARE(int(fill.percent()), stored);
    ZuStyleProgressBar text;
    text.setValue(value);
    QCOMPARE(text.value(), stored);
}

void TestProgressBars::fillWidth_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("width");
    // The fill width is the 124 px track times the stored percent over 100, truncated: 1 % gives
    // 1.24, so 1; 50 % gives 62; 100 % is stored as 99, giving 122.76, so 122.
    QTest::newRow("0 %") << 0 << 0;
    QTest::newRow("1 %") << 1 << 1;
    QTest::newRow("50 %") << 50 << 62;
    QTest::newRow("100 % (shown as 99)") << 100 << 122;
}

void TestProgressBars::fillWidth()
{
    QFETCH(int, percent);
    QFETCH(int, width);
    ZuFillDataProgressBar bar;
    bar.setFixedSize(132, 6); // as the fill page places it
    bar.setValue(percent);
    // 132 minus 8 leaves the 124 px track, 4 px in from each side, over x 4..127.
    QCOMPARE(bar.trackWidth(), 124);
    QCOMPARE(bar.fillWidth(), width);

    const QImage image = bar.grab().toImage();
    // Track over x 4..127 on every row; fill from x 4 on rows 1..4.
    QCOMPARE(QColor(image.pixel(4, 0)), kTrack);
    QCOMPARE(QColor(image.pixel(127, 0)), kTrack);
    // The first pixel past the fill on row 2 is track colour, e.g. x 66 at 50 %.
    QCOMPARE(QColor(image.pixel(4 + width, 2)), kTrack);
    QVERIFY(QColor(image.pixel(3, 2)) != kFill);
    int filled = 0;
    for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, 2)) == kFill)
            ++filled;
    // The count of fill-coloured pixels on row 2 equals width exactly, so the fill is neither cut
    // nor stretched.
    QCOMPARE(filled, width);
    if (width > 0) {
        // The 4-pixel-high fill covers rows 1..4 of the 6-pixel track, leaving rows 0 and 5 in
        // track colour.
        QCOMPARE(QColor(image.pixel(4, 1)), kFill);
        QCOMPARE(QColor(image.pixel(4, 4)), kFill);
        QCOMPARE(QColor(image.pixel(4, 5)), kTrack);
    }
}

void TestProgressBars::narrowBarDrawsNoFill()
{
    // A 6 px bar is narrower than the 8 px of margins, so the track width is 0 rather than
    // negative and nothing is filled.
    ZuFillDataProgressBar bar;
    bar.setFixedSize(6, 6);
    bar.setValue(50);
    QCOMPARE(bar.trackWidth(), 0);
    QCOMPARE(bar.fillWidth(), 0);
    const QImage image = bar.grab().toImage();
    for (int x = 0; x < image.width(); ++x)
        QVERIFY(QColor(image.pixel(x, 2)) != kFill);
}

void TestProgressBars::selfAdvance_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("percent");
    // Both bars gain one percent per tick up to 76; after that the rows show a slower rate (79
    // ticks give 77, 118 give 90, 200 give 98), and 99 is reached at 201 and kept, as 5000 ticks
    // show.
    QTest::newRow("1 tick") << 1 << 1;
    QTest::newRow("75 ticks") << 75 << 75;
    QTest::newRow("76 ticks") << 76 << 76;
    QTest::newRow("78 ticks") << 78 << 76;
    QTest::newRow("79 ticks") << 79 << 77;
    QTest::newRow("118 ticks") << 118 << 90;
    QTest::newRow("200 ticks") << 200 << 98;
    QTest::newRow("201 ticks") << 201 << 99;
    QTest::newRow("5000 ticks") << 5000 << 99;
}

void TestProgressBars::selfAdvance()
{
    QFETCH(int, ticks);
    QFETCH(int, percent);
    ZuFillDataProgressBar fill;
    fill.show();
    fill.start();
    // start() has created a timer, whose id tick then uses.
    QVERIFY(fill.timerId() != 0);
    tick(&fill, ticks);
    QCOMPARE(int(fill.percent()), percent);

    // The text bar must follow the same schedule.
    ZuStyleProgressBar text;
    text.show();
    text.start();
    tick(&text, ticks);
    QCOMPARE(text.value(), percent);
}

void TestProgressBars::hiddenBarDoesNotAdvance()
{
    // Ticks while hidden leave the percent at 10; once shown again, 5 ticks give 15.
    ZuFillDataProgressBar bar;
    bar.show();
    bar.start();
    tick(&bar, 10);
    QCOMPARE(bar.percent(), 10u);
    bar.hide();
    tick(&bar, 10);
    QCOMPARE(bar.percent(), 10u);
    bar.show();
    tick(&bar, 5);
    QCOMPARE(bar.percent(), 15u);
    // A value set meanwhile moves the percent; the advance goes on from there.
    bar.setValue(80);
    tick(&bar);
    QCOMPARE(bar.percent(), 81u);
}

void TestProgressBars::neverShownBarDoesNotAdvance()
{
    // A bar never shown ignores ticks from the start: 10 ticks leave 0.
    ZuFillDataProgressBar bar;
    bar.start();
    tick(&bar, 10);
    QCOMPARE(bar.percent(), 0u);
}

void TestProgressBars::restart()
{
    ZuFillDataProgressBar bar;
    bar.show();
    bar.start();
    tick(&bar, 40);
    QCOMPARE(bar.percent(), 40u);
    // A second start() resets the percent to 0 and leaves a running timer, whose first tick gives
    // 1.
    bar.start();
    QVERIFY(bar.timerId() != 0);
    QCOMPARE(bar.percent(), 0u);
    tick(&bar);
    QCOMPARE(bar.percent(), 1u);
    // stop() drops the timer, so timerId() returns 0.
    bar.stop();
    QCOMPARE(bar.timerId(), 0);
}

void TestProgressBars::runsOnTheScaledTimer()
{
    // One "second" is a millisecond under the tests' time scale.
    ZuFillDataProgressBar bar;
    bar.show();
    bar.start();
    // QTRY_VERIFY processes events until the bar reaches 3 % or the timeout passes, so the real
    // timer has to fire at least three times.
    QTRY_VERIFY(bar.percent() >= 3);
}

void TestProgressBars::textBarTrackPlace_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("trackY");
    // The track sits at the top while the height is at most track + 2; above that it is centred
    // with integer division: (9 - 6) / 2 = 1, (20 - 6) / 2 = 7.
    QTest::newRow("height = track + 2: top") << 8 << 0;
    QTest::newRow("height = track: top") << 6 << 0;
    QTest::newRow("height = track + 3: centred") << 9 << 1;
    QTest::newRow("height 20: centred") << 20 << 7;
}

void TestProgressBars::textBarTrackPlace()
{
    QFETCH(int, height);
    QFETCH(int, trackY);
    ZuStyleProgressBar bar;
    bar.resize(300, height);
    const QRect track = bar.trackRect(6);
    // The track is as wide as the bar less twice its height, e.g. 300 - 40 = 260 at height 20.
    QCOMPARE(track, QRect(0, trackY, 300 - 2 * height, 6));
    bar.setValue(50);
    const QImage image = bar.grab().toImage();
    QCOMPARE(QColor(image.pixel(0, trackY)), kTrack);
    // Fill at x 2, two pixels into the track.
    QCOMPARE(QColor(image.pixel(2, trackY + 2)), kFill);
}

void TestProgressBars::cleanBarSteps()
{
    // Once started, the clean bar reaches 1 % on the first tick and then gains one percent every
    // second tick: ticks 2 and 3 give 1 and 2, and 194 more ticks add 97, giving 99.
    ZuStyleCleanProcessProgressBar bar;
    bar.show();
    bar.start(1000);
    tick(&bar);
    QCOMPARE(bar.value(), 1);
    tick(&bar);
    QCOMPARE(bar.value(), 1);
    tick(&bar);
    QCOMPARE(bar.value(), 2);
    tick(&bar, 2 * 97);
    QCOMPARE(bar.value(), 99);
    QVERIFY(bar.timerId() != 0);
    tick(&bar, 2); // the step that finds 99 ends the timer
    QCOMPARE(bar.value(), 99);
    QCOMPARE(bar.timerId(), 0);

    ZuStyleCleanProcessProgressBar slow;
    slow.show();
    slow.start(1000);
    tick(&slow); // 1 %: start's countdown is 1
    // With divider 5 a step takes five ticks: four ticks keep 1, the fifth gives 2, five more give
    // 3.
    slow.setTickDivider(5);
    tick(&slow, 4);
    QCOMPARE(slow.value(), 1);
    tick(&slow);
    QCOMPARE(slow.value(), 2);
    tick(&slow, 5);
    QCOMPARE(slow.value(), 3);
}

QTEST_MAIN(TestProgressBars)
#include "TestProgressBars.moc"
