/*
 * Tests killProcessesByName and the process helpers it relies on, on Linux, by launching copies of
 * /bin/sleep renamed to chosen file names and checking which ones end. Each test gets a fresh
 * temporary folder from init. startDummy copies sleep into that folder and keeps every started
 * QProcess in m_processes, and cleanup kills and reaps whatever is still running before the folder
 * is removed. Names embed this test's pid so parallel runs cannot hit each other's dummies, and
 * survivors are judged through /proc by untouched().
 */
#include "JurisdictionConsole.h"
#include "KillProcessesByName.h"
#include "ProcessConsole.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// A process is "untouched" when it still exists, is not a zombie and has no
// SIGKILL pending. Checking the pending masks makes this independent of how
// soon the kernel gets round to a kill that was already sent.
bool untouched(qint64 pid)
{
    // A missing status file means the process is gone, which counts as touched.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // Signal N is bit N-1 of the pending masks, so SIGKILL (9) is bit 8, mask 0x100.
    const quint64 killBit = quint64(1) << (SIGKILL - 1);
    for (const QByteArray &line : status.readAll().split('\n')) {
        // Z is a zombie and X a dead process, and both have already ended.
        if (line.startsWith("State:") && (line.contains('Z') || line.contains('X')))
            return false;
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) {
            bool ok = false;
            // "SigPnd:" and "ShdPnd:" are both seven characters long, so the rest of the line is
            // the hexadecimal mask; a mask that cannot be parsed is treated as touched.
            const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            if (!ok || (mask & killBit))
                return false;
        }
    }
    return true;
}

QString unique(const QString &pattern)
{
    // With pid 4242, "AppleMobileBackup%1.exe" becomes "AppleMobileBackup4242.exe".
    return pattern.arg(QCoreApplication::applicationPid());
}

} // namespace

class TestKillProcessesByName : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void matchesExactNameOnly_data();
    void matchesExactNameOnly();
    void endsEveryMatch();
    void ownProcessIsNeverTouched();
    void executableNameIsNotTheShortComm();
    void privilegeReportsSuccess();

private:
    // Starts a copy of sleep named fileName; the process is owned by the test.
    QProcess *startDummy(const QString &fileName);
    void endAll();

    // This folder is recreated in init and reset in cleanup only after endAll, so no dummy is
    // still running from a folder being deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns every dummy; the raw pointers handed out by startDummy stay valid until endAll clears
    // the vector.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestKillProcessesByName::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestKillProcessesByName::cleanup()
{
    endAll();
    m_dir.reset();
}

void TestKillProcessesByName::endAll()
{
    for (auto &p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            // Waiting reaps the killed child so it does not linger as a zombie.
            p->waitForFinished(30000);
        }
    }
    m_processes.clear();
}

QProcess *TestKillProcessesByName::startDummy(const QString &fileName)
{
    const QString path = m_dir->filePath(fileName);
    // An existing copy is reused, so several dummies can share one executable name, as in
    // endsEveryMatch.
    if (!QFile::exists(path)) {
        if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
            return nullptr;
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    auto p = std::make_unique<QProcess>();
    p->setProgram(path);
    // 600 seconds keeps the dummy alive well beyond any test, so only a kill ends it early.
    p->setArguments({QStringLiteral("600")});
    p->start();
    // On failure the unique_ptr drops the process and nullptr is returned for the caller's QVERIFY
    // to catch.
    if (!p->waitForStarted(30000))
        return nullptr;
    m_processes.push_back(std::move(p));
    return m_processes.back().get();
}

void TestKillProcessesByName::matchesExactNameOnly_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("ended");

    // Names are unique to this run: other programs and tests end their own dummies
    // ("iTunes.exe", "AppleMobileBackup.exe") and must not meet ours, nor ours theirs.
    QTest::newRow("exact") << "AppleMobileBackup%1.exe"
                           << "AppleMobileBackup%1.exe" << true;
    QTest::newRow("prefix") << "AppleMobileBackup%1.exe"
                            << "AppleMobileBackup%1" << false;
    // "AppleMobileBack" is the first 15 characters of the running name, the form a truncated comm
    // would show, and it must not match.
    QTest::newRow("short comm") << "AppleMobileBackup%1.exe"
                                << "AppleMobileBack" << false;
    QTest::newRow("suffix") << "AppleMobileBackup%1.exe"
                            << "MobileBackup%1.exe" << false;
    QTest::newRow("longer") << "AppleMobileBackup%1.exe"
                            << "AppleMobileBackup%1.exe.old" << false;
    QTest::newRow("letter case") << "AppleMobileBackup%1.exe"
                                 << "applemobilebackup%1.exe" << false;
    QTest::newRow("with path") << "AppleMobileBackup%1.exe"
                               << "/AppleMobileBackup%1.exe" << false;
    // An empty name must end nothing.
    QTest::newRow("empty") << "AppleMobileBackup%1.exe"
                           << "" << false;
    QTest::newRow("space in name") << "iTunes Helper %1.exe"
                                   << "iTunes Helper %1.exe" << true;
    QTest::newRow("non-ASCII") << QString::fromUtf8("Sauvegarde é %1.exe") << QString::fromUtf8("Sauvegarde é %1.exe")
                               << true;
}

void TestKillProcessesByName::matchesExactNameOnly()
{
    QFETCH(QString, running);
    QFETCH(QString, asked);
    QFETCH(bool, ended);
    running = unique(running);
    // Rows without %1 are left as written; here those are only the short comm and empty rows.
    if (asked.contains(QLatin1String("%1")))
        asked = unique(asked);

    QProcess *p = startDummy(running);
    QVERIFY(p);
    // Confirms that executableName reports the full copied file name before any kill, so a later
    // failure points at the matching.
    QCOMPARE(CONSOLE::CProcessConsole::executableName(quint32(p->processId())), running);

    killProcessesByName(asked);

    if (ended) {
        QVERIFY(p->waitForFinished(30000));
        // A process ended by a signal is reported as CrashExit rather than a normal exit.
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY(untouched(p->processId()));
    }
}

void TestKillProcessesByName::endsEveryMatch()
{
    const QString name = unique(QStringLiteral("AppleMobileBackup%1.exe"));
    QProcess *a = startDummy(name);
    QProcess *b = startDummy(name);
    // A dummy under a different name shows that the kill is limited to the asked name.
    QProcess *other = startDummy(unique(QStringLiteral("iTunes%1.exe")));
    QVERIFY(a && b && other);

    killProcessesByName(name);

    QVERIFY(a->waitForFinished(30000));
    QVERIFY(b->waitForFinished(30000));
    QCOMPARE(a->exitStatus(), QProcess::CrashExit);
    QCOMPARE(b->exitStatus(), QProcess::CrashExit);
    QVERIFY(untouched(other->processId()));
}

void TestKillProcessesByName::ownProcessIsNeverTouched()
{
    // A copy of this test under a name of its own ends every process of that name;
    // it must end its sleeping twin and survive itself.
    const QString name = unique(QStringLiteral("SelfCheck%1.exe"));
    const QString copy = m_dir->filePath(name);
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    // The twin has the same file name in a different folder, so it shows that matching goes by
    // file name alone.
    QProcess *sameName = startDummy(QStringLiteral("sub/") + name);
    QVERIFY(sameName);

    QProcess self;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VESTO_KILL_SELF_CHECK"), QStringLiteral("1"));
    self.setProcessEnvironment(env);
    // The copy sees VESTO_KILL_SELF_CHECK and takes main's helper branch; a normal exit with code
    // 0 shows it did not end itself while ending its twin.
    self.start(copy, QStringList());
    QVERIFY(self.waitForFinished(30000));
    QCOMPARE(self.exitStatus(), QProcess::NormalExit);
    QCOMPARE(self.exitCode(), 0);

    QVERIFY(sameName->waitForFinished(30000));
    QCOMPARE(sameName->exitStatus(), QProcess::CrashExit);

    // Asked to terminate the calling process itself, TerminateProcessById must leave it running,
    // which untouched then checks.
    CONSOLE::CProcessConsole().TerminateProcessById(quint32(::getpid()));
    QVERIFY(untouched(::getpid()));
}

void TestKillProcessesByName::executableNameIsNotTheShortComm()
{
    // comm is cut at 15 characters; the exact name must come from the executable.
    const QString longName = unique(QStringLiteral("AVeryLongExecutableName%1.exe"));
    QProcess *p = startDummy(longName);
    QVERIFY(p);
    QFile comm(QStringLiteral("/proc/%1/comm").arg(p->processId()));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    // Proves the long name really is cut in comm, so the next comparison can only pass if the name
    // comes from the executable.
    QVERIFY(QString::fromUtf8(comm.readAll().trimmed()) != longName);
    QCOMPARE(CONSOLE::CProcessConsole::executableName(quint32(p->processId())), longName);
    // Pid 0 yields an empty name.
    QCOMPARE(CONSOLE::CProcessConsole::executableName(0), QString());
}

void TestKillProcessesByName::privilegeReportsSuccess()
{
    QVERIFY(CONSOLE::CJurisdictionConsole().EnableDebugPrivilege());
}

// With VESTO_KILL_SELF_CHECK set, the program only ends every process of its own
// name and exits 0; the self-check test runs a renamed copy of it this way.
int main(int argc, char **argv)
{
    // The helper branch runs before any test, so the renamed copy exits right after its kill pass,
    // with the file name of its own path such as "SelfCheck4242.exe".
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VESTO_KILL_SELF_CHECK")) {
        killProcessesByName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        return 0;
    }
    TestKillProcessesByName test;
    // Sets the source path used to locate test data, as the QTEST main macros do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TestKillProcessesByName.moc"
