#include "CheckItunesThread.h"
#include "DummyProcess.h"

#include <ProcessConsole.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

// The iTunes watcher, driven pass by pass (no controller, so nothing else is watching).
// Any other running instance of the program ends every "iTunes.exe" on this machine, so
// the watcher here watches a name only this test program starts.
class TestEngineITunes : public QObject
{
    Q_OBJECT
private slots:
    void watchedNameDefaultsToITunes();
    void watcherEndsITunesAndNotifiesOncePerWindow();
    void watcherLeavesOtherNames_data();
    void watcherLeavesOtherNames();
    void watcherThreadStopsPromptly();
    void watcherLeavesAProcessWhoseProgramChanged();
    void watcherEndsAndReportsALingeringProcessOnce();
};

static std::atomic<int> g_iTunesNotices{0};
static void countNotice()
{
    ++g_iTunesNotices;
}

// "iTunes-<pid>.exe": ours alone.
static QString ownName()
{
    return QStringLiteral("iTunes-%1.exe").arg(QCoreApplication::applicationPid());
}

void TestEngineITunes::watchedNameDefaultsToITunes()
{
    qunsetenv("VESTO_ITUNES_WATCHER");
    QCOMPARE(CheckItunesThread(countNotice).watchedName(), QStringLiteral("iTunes.exe"));
    qputenv("VESTO_ITUNES_WATCHER", "on");
    QCOMPARE(CheckItunesThread(countNotice).watchedName(), QStringLiteral("iTunes.exe"));
    // The seam the controller's test uses; a name given directly wins.
    qputenv("VESTO_ITUNES_WATCHER", ownName().toLatin1());
    QCOMPARE(CheckItunesThread(countNotice).watchedName(), ownName());
    QCOMPARE(CheckItunesThread(countNotice, nullptr, QStringLiteral("a.exe")).watchedName(), QStringLiteral("a.exe"));
    qunsetenv("VESTO_ITUNES_WATCHER");
}

void TestEngineITunes::watcherEndsITunesAndNotifiesOncePerWindow()
{
    g_iTunesNotices = 0;
    CheckItunesThread watcher(countNotice, nullptr, ownName()); // not started: the test drives the passes
    DummyProcess first(ownName());
    DummyProcess second(ownName());
    QVERIFY(first.start());
    QVERIFY(second.start());

    // One process per pass.
    watcher.runPass();
    QCOMPARE(g_iTunesNotices.load(), 1);
    QVERIFY(first.waitForEnd(10000) != second.waitForEnd(50));
    watcher.runPass();
    QVERIFY(first.waitForEnd(10000));
    QVERIFY(second.waitForEnd(10000));
    QCOMPARE(g_iTunesNotices.load(), 1); // same window: no second notice

    // Started again and again within the window: ended each time, no new notice until
    // 20 passes after the notice of pass 1 (passes 1 and 2 are behind us).
    for (int pass = 3; pass <= 25; ++pass) {
        DummyProcess again(ownName());
        QVERIFY(again.start());
        watcher.runPass();
        QVERIFY(again.waitForEnd(10000));
        QCOMPARE(g_iTunesNotices.load(), pass < 21 ? 1 : 2);
    }

    // Nothing running: only looks.
    const int notices = g_iTunesNotices.load();
    QVERIFY(!watcher.CheckAndKillITunes());
    QCOMPARE(g_iTunesNotices.load(), notices);
}

void TestEngineITunes::watcherLeavesOtherNames_data()
{
    // Near misses of the watched name.
    QTest::addColumn<QString>("name");
    QTest::newRow("case") << ownName().toLower();
    QTest::newRow("upper") << ownName().toUpper();
    QTest::newRow("prefix") << ownName() + QStringLiteral(".bak");
    QTest::newRow("helper") << QString(ownName()).replace(QStringLiteral(".exe"), QStringLiteral("Helper.exe"));
}

void TestEngineITunes::watcherLeavesOtherNames()
{
    QFETCH(QString, name);
    g_iTunesNotices = 0;
    CheckItunesThread watcher(countNotice, nullptr, ownName());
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

void TestEngineITunes::watcherLeavesAProcessWhoseProgramChanged()
{
    // A shell under the watched name that runs "sleep" instead once told to.
    QTemporaryDir dir;
    const QString path = dir.filePath(ownName());
    QVERIFY(QFile::copy(QStringLiteral("/bin/sh"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess process;
    process.start(path, {QStringLiteral("-c"), QStringLiteral("read line; exec /bin/sleep 600")});
    QVERIFY(process.waitForStarted(10000));
    const auto pid = static_cast<quint32>(process.processId());

    g_iTunesNotices = 0;
    CheckItunesThread watcher(countNotice, nullptr, ownName());
    QTRY_COMPARE(watcher.findITunes(), pid);
    // Its program changes between the look and the end (the 2 s wait).
    process.write("go\n");
    QTRY_COMPARE(CONSOLE::CProcessConsole::executableName(pid), QStringLiteral("sleep"));
    QVERIFY(!watcher.endITunes(pid));
    QVERIFY(!process.waitForFinished(20));
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(watcher.findITunes(), 0u);
    QCOMPARE(g_iTunesNotices.load(), 0);
    process.kill();
    process.waitForFinished(5000);
}

namespace {
// A process that outlives its kill, as one may on a busy machine: the kill is only counted.
class LingeringKillWatcher : public CheckItunesThread
{
public:
    using CheckItunesThread::CheckItunesThread;
    QList<quint32> kills;
    bool lingering = true;

protected:
    void KillProcess(quint32 processId) override
    {
        kills.append(processId);
        if (!lingering)
            CheckItunesThread::KillProcess(processId);
    }
};
} // namespace

void TestEngineITunes::watcherEndsAndReportsALingeringProcessOnce()
{
    g_iTunesNotices = 0;
    LingeringKillWatcher watcher(countNotice, nullptr, ownName());
    DummyProcess lingering(ownName());
    QVERIFY(lingering.start());
    const auto lingeringPid = static_cast<quint32>(lingering.process().processId());

    // Twice the notice window: it is ended and reported once, however long it lingers.
    for (int pass = 1; pass <= 45; ++pass)
        watcher.runPass();
    QCOMPARE(watcher.kills, QList<quint32>{lingeringPid});
    QCOMPARE(g_iTunesNotices.load(), 1);

    // Another one started meanwhile is not hidden behind it.
    watcher.lingering = false;
    DummyProcess second(ownName());
    QVERIFY(second.start());
    watcher.runPass();
    QVERIFY(second.waitForEnd(10000));
    QCOMPARE(watcher.kills.size(), 2);
    QCOMPARE(g_iTunesNotices.load(), 2); // its window counts from the first notice: long past

    // Once the lingering one is gone, a new process is a new one, within the window: ended,
    // no notice.
    lingering.process().kill();
    QVERIFY(lingering.waitForEnd(10000));
    DummyProcess third(ownName());
    QVERIFY(third.start());
    watcher.runPass();
    QVERIFY(third.waitForEnd(10000));
    QCOMPARE(watcher.kills.size(), 3);
    QCOMPARE(g_iTunesNotices.load(), 2);
}

QTEST_GUILESS_MAIN(TestEngineITunes)
#include "TestEngineItunes.moc"
