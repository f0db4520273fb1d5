/*
 * Exercises crash report setup end to end: the config file that setupCrashReport writes into the
 * working directory, and the reporter process it starts only from the application folder. init
 * gives every test a fresh application folder and working directory and clears the variable that
 * makes the stub exit at once. cleanup undoes all three, so no test sees a config or setting left
 * by another. Tests that need a reporter copy the stub program into a folder under the reporter's
 * name. A handle from setupCrashReport owns the process until releaseCrashReport, which is also
 * called with null when setup returned none.
 */
#include "AppStyle.h"
#include "CrashConfig.h"
#include "CrashReport.h"
#include "CrashReporterHandle.h"
#include "ProcessConsole.h"
#include "VersionHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

// A byte string literal with its embedded zero bytes.
#define BYTES(literal) QByteArray(literal, int(sizeof(literal) - 1))

namespace {

// An unopenable path gives empty bytes rather than a failure.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True while the process exists and is not a zombie.
bool isRunning(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The State line's letters give the process state. Z (zombie) and X (dead) both mean it has
    // ended, even while its /proc entry still exists.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("State:"))
            return !line.contains('Z') && !line.contains('X');
    }
    // A status file without a State line counts as not running, the same as a missing file.
    return false;
}

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void configBytes_data();
    void configBytes();
    void configReplacesOldFile();
    void setupDescribesThisExecutable();
    void reporterRunsUntilReleased();
    void reporterIsOnlyTakenFromTheApplicationFolder_data();
    void reporterIsOnlyTakenFromTheApplicationFolder();
    void exitedReporterIsLeftAlone();
    void unwritableConfigStillStartsReporter();

private:
    void installStub(const QString &folder);

    // Held by pointer so each test's init makes new folders and cleanup deletes them by resetting.
    std::unique_ptr<QTemporaryDir> m_appDir;
    std::unique_ptr<QTemporaryDir> m_workDir;
    QString m_oldCwd;
};

void TestCrashReport::init()
{
    m_appDir = std::make_unique<QTemporaryDir>();
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_appDir->isValid() && m_workDir->isValid());
    AppStyle::setApplicationFolder(m_appDir->path());
    m_oldCwd = QDir::currentPath();
    // The config is written to the current directory, so each test gets its own.
    QVERIFY(QDir::setCurrent(m_workDir->path()));
    qunsetenv("VESTO_STUB_EXIT_AT_ONCE");
}

void TestCrashReport::cleanup()
{
    qunsetenv("VESTO_STUB_EXIT_AT_ONCE");
    // The old directory is restored before the folders are deleted, so the process is never left
    // inside a removed folder.
    QDir::setCurrent(m_oldCwd);
    AppStyle::setApplicationFolder(QString());
    m_appDir.reset();
    m_workDir.reset();
}

void TestCrashReport::installStub(const QString &folder)
{
    // Copies the stub under the reporter's program name and makes sure the owner may run it.
    const QString target = folder + QStringLiteral("/Pondrex.exe");
    QVERIFY(QFile::copy(QStringLiteral(CRASH_REPORTER_STUB_PATH), target));
    QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner));
}

void TestCrashReport::configBytes_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("expected");

    // A config is a run of zero-terminated fields: the module, then a description whose lines
    // carry the version, then one file name. That makes exactly three zero bytes.
    QTest::newRow("version 1.2.3.4") << "vestofree"
                                     << "1.2.3.4"
                                     << BYTES("vestofree\0Tekmaro Vesto Free\nw48\n1.2.3.4\n\n\0crashcore.dmp\0");
    // An empty version leaves its line empty, so the description ends in three newlines in a row.
    QTest::newRow("no version") << "vestofree"
                                << "" << BYTES("vestofree\0Tekmaro Vesto Free\nw48\n\n\n\0crashcore.dmp\0");
    // ö is written as its two UTF-8 bytes, not as the single byte Latin-1 would use.
    QTest::newRow("non-ASCII module name is UTF-8")
        << QString::fromUtf8("vestö") << "1.0"
        << BYTES("vest\xc3\xb6\0Tekmaro Vesto Free\nw48\n1.0\n\n\0crashcore.dmp\0");
}

void TestCrashReport::configBytes()
{
    QFETCH(QString, module);
    QFETCH(QString, version);
    QFETCH(QByteArray, expected);

    const CrashConfig config = crashConfigFor(module, version);
    // The path is relative, so the file lands in the test's working directory.
    QCOMPARE(QString::fromStdString(config.m_path), QStringLiteral("crash_config"));
    QVERIFY(config.save());
    const QByteArray bytes = readAll(m_workDir->filePath(QStringLiteral("crash_config")));
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes.count('\0'), 3);
    // The description's lines end in bare newlines.
    QVERIFY(!bytes.contains('\r'));
}

void TestCrashReport::configReplacesOldFile()
{
    const QString path = m_workDir->filePath(QStringLiteral("crash_config"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 500 bytes of old content is longer than anything written next, so a save that did not
    // truncate would leave a tail behind.
    old.write(QByteArray(500, 'x'));
    old.close();

    QVERIFY(CrashConfig("m", "d", {"a", "b"}).save());
    QCOMPARE(readAll(path), BYTES("m\0d\0a\0b\0"));
    // A default config still writes its two zero-terminated fields, with no file names after them.
    QVERIFY(CrashConfig().save()); // default: empty module and description, no files
    QCOMPARE(readAll(path), BYTES("\0\0"));
}

void TestCrashReport::setupDescribesThisExecutable()
{
    // No reporter here: the file is still written, and the result is null.
    CrashReporterHandle *handle = setupCrashReport(QCoreApplication::instance());
    QVERIFY(!handle);
    // Release accepts the null handle.
    releaseCrashReport(handle);

    const QString exe = QCoreApplication::applicationFilePath();
    const QByteArray bytes = readAll(m_workDir->filePath(QStringLiteral("crash_config")));
    QVERIFY(bytes.startsWith(QFileInfo(exe).fileName().toUtf8() + '\0'));
    const QString version = VersionHelper().readFileVersion(exe);
    QVERIFY(!version.isEmpty());
    // The version read from this test binary must be the description's third line, followed by an
    // empty line.
    QVERIFY(bytes.contains("\nw48\n" + version.toLatin1() + BYTES("\n\n\0")));
    QVERIFY(bytes.endsWith(BYTES("crashcore.dmp\0")));
}

void TestCrashReport::reporterRunsUntilReleased()
{
    installStub(m_appDir->path());
    CrashReporterHandle *handle = setupCrashReport(QCoreApplication::instance());
    QVERIFY(handle);
    QVERIFY(handle->m_process);
    const qint64 pid = handle->m_process->processId();
    QVERIFY(pid > 0);
    QCOMPARE(QString::fromStdString(handle->m_programPath), m_appDir->filePath(QStringLiteral("Pondrex.exe")));

    // The stub pauses forever, so it is still alive at this point unless setup never started it.
    QVERIFY(isRunning(pid));
    // The name is resolved from the pid alone.
    QCOMPARE(CONSOLE::CProcessConsole::executableName(quint32(pid)), QStringLiteral("Pondrex.exe"));
    // It runs in our working directory, where it finds "crash_config".
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath(),
             QFileInfo(m_workDir->path()).canonicalFilePath());
    QVERIFY(QFile::exists(m_workDir->filePath(QStringLiteral("crash_config"))));

    // Releasing ends it, waits for the end and reaps it.
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    bool finished = false;
    // The slot must run inside releaseCrashReport, because finished is checked right after it with
    // no event loop in between.
    QObject::connect(handle->m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                     [&](int, QProcess::ExitStatus status) {
                         finished = true;
                         exitStatus = status;
                     });
    releaseCrashReport(handle);
    QVERIFY(finished);
    // CrashExit: the stub never exits by itself, so it only ends through a signal sent by release.
    QCOMPARE(exitStatus, QProcess::CrashExit);
    // Either the /proc entry is gone or it shows an ended process.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)) || !isRunning(pid));
}

void TestCrashReport::reporterIsOnlyTakenFromTheApplicationFolder_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("nowhere") << "";
    QTest::newRow("working directory") << "cwd";
    QTest::newRow("search path") << "path";
    // The file has the right name and place but no execute permission.
    QTest::newRow("not executable") << "noexec";
    // A folder under the reporter's name must not count as the program.
    QTest::newRow("a folder") << "folder";
}

void TestCrashReport::reporterIsOnlyTakenFromTheApplicationFolder()
{
    QFETCH(QString, where);
    const QByteArray oldPath = qgetenv("PATH");
    if (where == QLatin1String("cwd")) {
        // A runnable copy that is only in the working directory must not be found.
        installStub(m_workDir->path());
    } else if (where == QLatin1String("path")) {
        installStub(m_workDir->path());
        // Putting the working directory first in PATH makes a runnable copy the first hit of a
        // search path. Setup must still refuse it.
        qputenv("PATH", m_workDir->path().toLocal8Bit() + ':' + oldPath);
    } else if (where == QLatin1String("noexec")) {
        const QString target = m_appDir->filePath(QStringLiteral("Pondrex.exe"));
        QVERIFY(QFile::copy(QStringLiteral(CRASH_REPORTER_STUB_PATH), target));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else if (where == QLatin1String("folder")) {
        QVERIFY(QDir(m_appDir->path()).mkdir(QStringLiteral("Pondrex.exe")));
    }

    CrashReporterHandle *handle = setupCrashReport(QCoreApplication::instance());
    // PATH is restored before any check, so a failing check cannot leave it changed.
    qputenv("PATH", oldPath);
    QVERIFY(!handle);
    releaseCrashReport(nullptr);
    // The config is written in every case, whether a reporter is found or not.
    QVERIFY(QFile::exists(m_workDir->filePath(QStringLiteral("crash_config"))));

    // A relative program path is refused outright.
    if (!QFile::exists(m_workDir->filePath(QStringLiteral("Pondrex.exe"))))
        installStub(m_workDir->path());
    CrashConfig config;
    // Relative paths are refused whether or not a config is given, even though a runnable copy
    // sits in the working directory.
    QVERIFY(!startCrashReporter("Pondrex.exe", &config));
    QVERIFY(!startCrashReporter("./Pondrex.exe", nullptr));
}

void TestCrashReport::exitedReporterIsLeftAlone()
{
    installStub(m_appDir->path());
    // With this variable set, the stub returns 0 at once instead of pausing.
    qputenv("VESTO_STUB_EXIT_AT_ONCE", "1");
    CrashReporterHandle *handle = setupCrashReport(QCoreApplication::instance());
    QVERIFY(handle);
    QProcess *process = handle->m_process;
    const qint64 pid = process->processId();

    // Wait for the exit without reaping it, so release sees a process that ended by itself.
    siginfo_t info{};
    // WNOWAIT leaves the child as a zombie, so QProcess has not yet seen it end, and release meets
    // a process that is gone but not reaped.
    QCOMPARE(::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT), 0);
    QCOMPARE(info.si_code, CLD_EXITED);

    // Release only reaps it: its own normal exit is what is reported.
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    bool finished = false;
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                     [&](int code, QProcess::ExitStatus status) {
                         finished = true;
                         exitCode = code;
                         exitStatus = status;
                     });
    // Release has to notice the earlier exit and report it as it happened, not kill the process
    // and report a crash.
    releaseCrashReport(handle);
    QVERIFY(finished);
    QCOMPARE(exitStatus, QProcess::NormalExit);
    QCOMPARE(exitCode, 0);
    // Once reaped, no /proc entry is left.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
}

void TestCrashReport::unwritableConfigStillStartsReporter()
{
    installStub(m_appDir->path());
    // A folder in the config's place makes the save fail, and the reporter must start regardless.
    QVERIFY(QDir(m_workDir->path()).mkdir(QStringLiteral("crash_config"))); // cannot be written
    CrashReporterHandle *handle = setupCrashReport(QCoreApplication::instance());
    QVERIFY(handle);
    QVERIFY(isRunning(handle->m_process->processId()));
    releaseCrashReport(handle);
}

QTEST_GUILESS_MAIN(TestCrashReport)
#include "TestCrashReport.moc"
