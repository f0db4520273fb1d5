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
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const quint64 killBit = quint64(1) << (SIGKILL - 1);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("State:") && (line.contains('Z') || line.contains('X')))
            return false;
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) {
            bool ok = false;
            const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            if (!ok || (mask & killBit))
                return false;
        }
    }
    return true;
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

    std::unique_ptr<QTemporaryDir> m_dir;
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
            p->waitForFinished(30000);
        }
    }
    m_processes.clear();
}

QProcess *TestKillProcessesByName::startDummy(const QString &fileName)
{
    const QString path = m_dir->filePath(fileName);
    if (!QFile::exists(path)) {
        if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
            return nullptr;
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    auto p = std::make_unique<QProcess>();
    p->setProgram(path);
    p->setArguments({QStringLiteral("600")});
    p->start();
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

    QTest::newRow("exact") << "AppleMobileBackup.exe" << "AppleMobileBackup.exe" << true;
    QTest::newRow("prefix") << "AppleMobileBackup.exe" << "AppleMobileBackup" << false;
    QTest::newRow("short comm") << "AppleMobileBackup.exe" << "AppleMobileBack" << false;
    QTest::newRow("suffix") << "AppleMobileBackup.exe" << "MobileBackup.exe" << false;
    QTest::newRow("longer") << "AppleMobileBackup.exe" << "AppleMobileBackup.exe.old" << false;
    QTest::newRow("letter case") << "AppleMobileBackup.exe" << "applemobilebackup.exe" << false;
    QTest::newRow("with path") << "AppleMobileBackup.exe" << "/AppleMobileBackup.exe" << false;
    QTest::newRow("empty") << "AppleMobileBackup.exe" << "" << false;
    QTest::newRow("space in name") << "iTunes Helper.exe" << "iTunes Helper.exe" << true;
    QTest::newRow("non-ASCII") << QString::fromUtf8("Sauvegarde é.exe") << QString::fromUtf8("Sauvegarde é.exe") << true;
}

void TestKillProcessesByName::matchesExactNameOnly()
{
    QFETCH(QString, running);
    QFETCH(QString, asked);
    QFETCH(bool, ended);

    QProcess *p = startDummy(running);
    QVERIFY(p);
    QCOMPARE(CONSOLE::CProcessConsole::executableName(quint32(p->processId())), running);

    killProcessesByName(asked);

    if (ended) {
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY(untouched(p->processId()));
    }
}

void TestKillProcessesByName::endsEveryMatch()
{
    QProcess *a = startDummy(QStringLiteral("AppleMobileBackup.exe"));
    QProcess *b = startDummy(QStringLiteral("AppleMobileBackup.exe"));
    QProcess *other = startDummy(QStringLiteral("iTunes.exe"));
    QVERIFY(a && b && other);

    killProcessesByName(QStringLiteral("AppleMobileBackup.exe"));

    QVERIFY(a->waitForFinished(30000));
    QVERIFY(b->waitForFinished(30000));
    QCOMPARE(a->exitStatus(), QProcess::CrashExit);
    QCOMPARE(b->exitStatus(), QProcess::CrashExit);
    QVERIFY(untouched(other->processId()));
}

void TestKillProcessesByName::ownProcessIsNeverTouched()
{
    // A dummy of our own name must end while we survive the same call.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QCOMPARE(CONSOLE::CProcessConsole::executableName(quint32(::getpid())), self);
    QProcess *twin = startDummy(self);
    QVERIFY(twin);

    killProcessesByName(self);
    CONSOLE::CProcessConsole().TerminateProcessById(quint32(::getpid()));

    QVERIFY(twin->waitForFinished(30000));
    QVERIFY(untouched(::getpid()));
}

void TestKillProcessesByName::executableNameIsNotTheShortComm()
{
    // comm is cut at 15 characters; the exact name must come from the executable.
    const QString longName = QStringLiteral("AVeryLongExecutableName.exe");
    QProcess *p = startDummy(longName);
    QVERIFY(p);
    QFile comm(QStringLiteral("/proc/%1/comm").arg(p->processId()));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(comm.readAll().trimmed()) != longName);
    QCOMPARE(CONSOLE::CProcessConsole::executableName(quint32(p->processId())), longName);
    QCOMPARE(CONSOLE::CProcessConsole::executableName(0), QString());
}

void TestKillProcessesByName::privilegeReportsSuccess()
{
    QVERIFY(CONSOLE::CJurisdictionConsole().EnableDebugPrivilege());
}

QTEST_GUILESS_MAIN(TestKillProcessesByName)
#include "TestKillProcessesByName.moc"
