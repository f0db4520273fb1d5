#include "CheckItunesThread.h"
#include "DummyProcess.h"

#include <QtTest>

#include <atomic>

// The iTunes watcher, driven pass by pass (no controller, so nothing else is watching).
class TestEngineITunes : public QObject
{
    Q_OBJECT
private slots:
    void watcherEndsITunesAndNotifiesOncePerWindow();
    void watcherLeavesOtherNames_data();
    void watcherLeavesOtherNames();
    void watcherThreadStopsPromptly();
};

static std::atomic<int> g_iTunesNotices{0};
static void countNotice()
{
    ++g_iTunesNotices;
}

void TestEngineITunes::watcherEndsITunesAndNotifiesOncePerWindow()
{
    g_iTunesNotices = 0;
    CheckItunesThread watcher(countNotice); // not started: the test drives the passes
    DummyProcess first(QStringLiteral("iTunes.exe"));
    DummyProcess second(QStringLiteral("iTunes.exe"));
    QVERIFY(first.start());
    QVERIFY(second.start());

    // One process per pass.
    watcher.RunPass();
    QCOMPARE(g_iTunesNotices.load(), 1);
    QVERIFY(first.waitForEnd(10000) != second.waitForEnd(50));
    watcher.RunPass();
    QVERIFY(first.waitForEnd(10000));
    QVERIFY(second.waitForEnd(10000));
    QCOMPARE(g_iTunesNotices.load(), 1); // same window: no second notice

    // Started again and again within the window: ended each time, no new notice until
    // the counter wraps at 20 passes (passes 1 and 2 are behind us).
    for (int pass = 3; pass <= 25; ++pass) {
        DummyProcess again(QStringLiteral("iTunes.exe"));
        QVERIFY(again.start());
        watcher.RunPass();
        QVERIFY(again.waitForEnd(10000));
        QCOMPARE(g_iTunesNotices.load(), pass < 20 ? 1 : 2);
    }

    // Nothing running: only looks.
    const int notices = g_iTunesNotices.load();
    QVERIFY(!watcher.CheckAndKillITunes());
    QCOMPARE(g_iTunesNotices.load(), notices);
}

void TestEngineITunes::watcherLeavesOtherNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("case") << "itunes.exe";
    QTest::newRow("upper") << "ITUNES.EXE";
    QTest::newRow("prefix") << "iTunes.exe.bak";
    QTest::newRow("helper") << "iTunesHelper.exe";
}

void TestEngineITunes::watcherLeavesOtherNames()
{
    QFETCH(QString, name);
    g_iTunesNotices = 0;
    CheckItunesThread watcher(countNotice);
    DummyProcess other(name);
    QVERIFY(other.start());
    QVERIFY(!watcher.CheckAndKillITunes());
    QVERIFY(other.isRunning());
    QVERIFY(!other.waitForEnd(20));
    QCOMPARE(g_iTunesNotices.load(), 0);
}

void TestEngineITunes::watcherThreadStopsPromptly()
{
    // Even with real intervals, Stop wakes the pass instead of waiting it out.
    auto *watcher = new CheckItunesThread(countNotice);
    watcher->start();
    QVERIFY(watcher->isRunning());
    watcher->Stop();
    QVERIFY(watcher->isFinished());
    delete watcher;
}

QTEST_GUILESS_MAIN(TestEngineITunes)
#include "TestEngineItunes.moc"
