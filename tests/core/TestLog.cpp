/*
 * Tests the logging functions by giving each test a fresh temporary working folder, where writeLog
 * appends to kelo.log, and then reading that file back line by line. init makes the folder current
 * and cleanup moves back to the previous folder before deleting it, so every test starts with no
 * log file. Every line is checked against one pattern: seven asterisks, a bracketed hh:mm:ss:ms
 * time and an eight-digit hex thread id, then the message. Other tests cover appending, concurrent
 * writers, a log that cannot be opened, and which debug lines and Qt messages reach stderr or the
 * previously installed message handler.
 */
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Captures 1 to 4 are hours, minutes, seconds and two- or three-digit milliseconds, 5 is the
// thread id in lowercase hex padded to eight digits, and 6 is the message, which may be empty.
const QRegularExpression
    kLine(QStringLiteral("^\\*{7}\\[(\\d{2}):(\\d{2}):(\\d{2}):(\\d{2,3}) threadid:0x([0-9a-f]{8})\\](.*)$"));

// Reads the whole log relative to the current folder, and a missing file gives an empty list. One
// trailing newline is dropped so that "a\nb\n" splits into two lines, not three with an empty last
// one.
QStringList readLines()
{
    QFile f(QStringLiteral("kelo.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString all = QString::fromUtf8(f.readAll());
    if (all.endsWith('\n'))
        all.chop(1);
    return all.split('\n');
}
} // namespace

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lineFormat_data();
    void lineFormat();
    void appendsToExisting();
    void concurrentLinesStayWhole();
    void unwritableFolderDoesNotFail();
    void debugLinesReachTheTerminalOnlyWhenAsked_data();
    void debugLinesReachTheTerminalOnlyWhenAsked();

private:
    // Owned here: created in init and deleted in cleanup, after the working folder has moved off
    // it.
    QTemporaryDir *m_dir = nullptr;
    QString m_oldCwd;
};

void TestLog::init()
{
    m_dir = new QTemporaryDir;
    // Saved before switching so that cleanup can return to it.
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestLog::cleanup()
{
    // The process leaves the folder before it is deleted, so the working folder never points at a
    // removed directory.
    QDir::setCurrent(m_oldCwd);
    delete m_dir;
    m_dir = nullptr;
}

void TestLog::lineFormat_data()
{
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("back up data end. Notify_Type:20 param1:3.");
    // Percent signs travel through "%s" as data, so they must show literally and not be expanded
    // as conversions.
    QTest::newRow("percent through %s") << QStringLiteral("100% done %d %s");
    // A null string writes a line whose message part is empty, and the empty capture 6 compares
    // equal to the null expected value.
    QTest::newRow("empty") << QString();
    QTest::newRow("utf-8") << QStringLiteral("iPhone von Jürgen 的");
}

void TestLog::lineFormat()
{
    QFETCH(QString, expected);
    const QByteArray utf8 = expected.toUtf8();
    // The text is passed as an argument, never as the format, so row text cannot be read as
    // conversions.
    writeLog("%s", utf8.constData());
    const QStringList lines = readLines();
    QCOMPARE(lines.size(), 1);
    const auto m = kLine.match(lines.first());
    QVERIFY2(m.hasMatch(), qPrintable(lines.first()));
    // Only ranges are checked because the moment of the write is not known: a 24-hour clock and
    // milliseconds below 1000.
    QVERIFY(m.captured(1).toInt() < 24);
    QVERIFY(m.captured(4).toInt() < 1000);
    QCOMPARE(m.captured(6), expected);
    // The id must be the kernel thread id from gettid.
    QCOMPARE(m.captured(5).toUInt(nullptr, 16), static_cast<uint>(gettid()));
}

void TestLog::appendsToExisting()
{
    {
        QFile f(QStringLiteral("kelo.log"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old line\n");
    }
    // 1 << 40 is 1099511627776, beyond 32 bits, so %lld must read the full 64-bit argument.
    writeLog("value %d and %lld", 7, static_cast<long long>(1) << 40);
    const QStringList lines = readLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("old line"));
    // Only the end is compared because the line begins with the time-and-thread header.
    QVERIFY(lines.at(1).endsWith(QStringLiteral("value 7 and 1099511627776")));
}

void TestLog::concurrentLinesStayWhole()
{
    constexpr int kThreads = 8;
    constexpr int kLines = 2000;
    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each of the 8 workers writes 2000 lines tagged with its index, 16000 in all, so the
        // checks below can tell the writers apart.
        threads << QThread::create([t] {
            for (int i = 0; i < kLines; ++i)
                writeLog("worker %d line %d end", t, i);
        });
    }
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        // Waits up to 60 seconds per thread. QThread::create leaves ownership with the caller,
        // hence the delete.
        QVERIFY(t->wait(60000));
        delete t;
    }
    const QStringList lines = readLines();
    // A lost or merged line changes the count, and the pattern checks below catch lines torn apart
    // by another writer.
    QCOMPARE(lines.size(), kThreads * kLines);
    QVector<int> next(kThreads, 0);
    const QRegularExpression body(QStringLiteral("^worker (\\d) line (\\d+) end$"));
    for (const QString &line : lines) {
        const auto m = kLine.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const auto b = body.match(m.captured(6));
        QVERIFY2(b.hasMatch(), qPrintable(line));
        // Each thread's own lines keep their order.
        const int t = b.captured(1).toInt();
        // next[t] is the line number expected next from worker t, so a gap, repeat or reordering
        // within one thread fails here, while threads may interleave freely.
        QCOMPARE(b.captured(2).toInt(), next[t]);
        ++next[t];
    }
}

void TestLog::unwritableFolderDoesNotFail()
{
    if (geteuid() == 0) {
        // root ignores directory modes; a directory in the file's place is unopenable for anyone
        QVERIFY(QDir().mkdir(QStringLiteral("kelo.log")));
    } else {
        // Owner read and execute without write, so no new entry can be created in the folder.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // Neither call may crash or abort when the file cannot be opened. Reaching the next line is
    // the check.
    writeLog("nobody will read this %d", 1);
    writeDebugLog("%s", "still fine");
    // Write permission comes back before the check, and cleanup needs it to delete the folder.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Nothing was written: either the blocking directory is still there or no log file exists.
    QVERIFY(QFileInfo(QStringLiteral("kelo.log")).isDir() || !QFile::exists(QStringLiteral("kelo.log")));
}

namespace {
// Filled by recordMessage, which stands in as the handler that the log's message handler passes
// messages on to.
QStringList g_passedOn;
void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Stored as "type message" so that a single list compare checks both order and kind. Critical
    // and fatal would also show as warning.
    g_passedOn << QStringLiteral("%1 %2").arg(type == QtDebugMsg  ? "debug"
                                              : type == QtInfoMsg ? "info"
                                                                  : "warning",
                                              message);
}

// What the calls write to stderr (fd 2) meanwhile.
QByteArray stderrOf(const std::function<void()> &calls)
{
    QTemporaryFile file;
    if (!file.open())
        return "(no temporary file)";
    // stderr is flushed first so that earlier buffered output does not land in the file. fd 2 is
    // then pointed at the temporary file and restored from the saved duplicate afterwards.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    calls();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // Rewinds because the redirected writes left the shared file offset at the end.
    file.seek(0);
    return file.readAll();
}
} // namespace

void TestLog::debugLinesReachTheTerminalOnlyWhenAsked_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<bool>("shown");
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("1") << QByteArray("1") << true;
}

void TestLog::debugLinesReachTheTerminalOnlyWhenAsked()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, shown);
    // A null array means the variable must be absent, which differs from setting it to "0".
    if (variable.isNull())
        qunsetenv("VESTO_DEBUG");
    else
        qputenv("VESTO_DEBUG", variable);
    // Evaluated after the variable is set. Only the "1" row expects it to be true.
    QCOMPARE(debugOutputWanted(), shown);

    // The debugger-output twin writes to the terminal only when asked; the log file always.
    const QByteArray written = stderrOf([] {
        writeDebugLog("%s", "twin line");
        writeLog("%s", "file line");
    });
    QCOMPARE(written.contains("twin line"), shown);
    // Only writeLog reaches the file, so there is one line whatever the variable says.
    QCOMPARE(readLines().size(), 1);

    // Qt's messages: debug and info only when asked, warnings always.
    g_passedOn.clear();
    // The QtTest handler is kept and put back afterwards. recordMessage is installed first so that
    // installLogMessageHandler finds it as the handler to pass messages on to.
    const QtMessageHandler testlib = qInstallMessageHandler(recordMessage);
    installLogMessageHandler();
    qDebug("a debug line");
    qInfo("an info line");
    qWarning("a warning");
    qInstallMessageHandler(testlib);
    // Cleared so that later rows and tests start without the variable.
    qunsetenv("VESTO_DEBUG");
    const QStringList expected = shown ? QStringList{"debug a debug line", "info an info line", "warning a warning"}
                                       : QStringList{"warning a warning"};
    QCOMPARE(g_passedOn, expected);
}

QTEST_GUILESS_MAIN(TestLog)
#include "TestLog.moc"
