// The real program as a process, in a temporary application folder: one instance only,
// the language from the command line, and the crash dump.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The path is fixed at compile time from the build's binary folder, so each case starts the built
// program itself.
const QString kProgram = QStringLiteral(VESTO_BIN_DIR "/vestofree");

} // namespace

class TestVestoFreeProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondInstanceExitsWithoutWindow();
    void commandLineLanguage_data();
    void commandLineLanguage();
    void crashWritesDump_data();
    void crashWritesDump();

private:
    // A process of the program in its own application folder (also its working folder).
    void prepare(QProcess *process, const QString &folder, bool quitAtOnce, const QByteArray &crash = QByteArray());

    // A new folder for each test function, so no lock from an earlier function, or from a killed
    // process, carries over into the next one.
    QTemporaryDir *m_runtime = nullptr; // where the instance lock lives
};

void TestVestoFreeProcess::initTestCase()
{
#ifndef VESTO_TEST_HOOKS
    // QSKIP in initTestCase skips the whole test case, so no process is started in a build without
    // the hooks.
    QSKIP("vestofree was built without its test hooks");
#endif
    QVERIFY2(QFileInfo(kProgram).isExecutable(), qPrintable(kProgram));
}

void TestVestoFreeProcess::init()
{
    m_runtime = new QTemporaryDir;
    QVERIFY(m_runtime->isValid());
}

void TestVestoFreeProcess::cleanup()
{
    delete m_runtime;
    m_runtime = nullptr;
}

// The environment starts from the system one and only adds to it; the runtime folder is this
// function's fresh one, and the offscreen platform lets the window come up without a display.
void TestVestoFreeProcess::prepare(QProcess *process, const QString &folder, bool quitAtOnce, const QByteArray &crash)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VESTO_TEST_APP_FOLDER"), folder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZUDRIVER_TIME_SCALE"), QStringLiteral("0.001"));
    env.insert(QStringLiteral("VESTO_DEBUG"), QStringLiteral("1")); // the start-up lines some cases read
    // With quitAtOnce the process is expected to end by itself, so a case can check its exit code;
    // without it, it keeps running until killed or crashed.
    if (quitAtOnce)
        env.insert(QStringLiteral("VESTO_TEST_QUIT_AFTER_START"), QStringLiteral("1"));
    // An empty trigger leaves the crash variable out entirely; the non-empty values come from
    // crashWritesDump_data.
    if (!crash.isEmpty())
        env.insert(QStringLiteral("VESTO_TEST_CRASH"), QString::fromLatin1(crash));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    process->setProgram(kProgram);
}

// The two instances share the runtime folder but have separate application folders, so anything
// the second one writes would show up in its own, otherwise empty, folder.
void TestVestoFreeProcess::secondInstanceExitsWithoutWindow()
{
    QTemporaryDir firstFolder;
    QTemporaryDir secondFolder;
    QProcess first;
    prepare(&first, firstFolder.path(), false);
    first.start();
    QVERIFY(first.waitForStarted());
    // The window set-up creates the settings files: by then the lock is held.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(firstFolder.filePath(QStringLiteral("config.ini"))), 20000);

    QProcess second;
    prepare(&second, secondFolder.path(), true);
    second.start();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);
    // It stopped before the window: no settings files, no crash-report description.
    QVERIFY(QDir(secondFolder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(first.state(), QProcess::Running);

    // A first instance that dies without cleaning up leaves a stale lock behind; the next
    // start takes it over.
    first.kill();
    QVERIFY(first.waitForFinished(20000));
    QProcess third;
    prepare(&third, secondFolder.path(), true);
    third.start();
    QVERIFY(third.waitForFinished(20000));
    QCOMPARE(third.exitStatus(), QProcess::NormalExit);
    QCOMPARE(third.exitCode(), 0);
    QVERIFY(QFile::exists(secondFolder.filePath(QStringLiteral("config.ini"))));
}

void TestVestoFreeProcess::commandLineLanguage_data()
{
    // Each row pairs what is passed on the command line with the language the program is expected
    // to pick; only plain names of an existing translation are accepted, and everything else falls
    // back to English.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("French") << "French"
                            << "French";
    QTest::newRow("German") << "German"
                            << "German";
    QTest::newRow("unknown") << "Klingon"
                             << "English";
    QTest::newRow("path") << "../../etc/passwd"
                          << "English";
    QTest::newRow("line end") << "French\n"
                              << "English";
    QTest::newRow("translation path") << "main/French"
                                      << "English";
}

void TestVestoFreeProcess::commandLineLanguage()
{
    QFETCH(QString, requested);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QDir app(folder.path());
    // Empty translation files are all the expected choices below need.
    QVERIFY(app.mkpath(QStringLiteral("language/main")));
    for (const char *name : {"English.qm", "French.qm", "German.qm"}) {
        QFile qm(app.filePath(QStringLiteral("language/main/") + QLatin1String(name)));
        QVERIFY(qm.open(QIODevice::WriteOnly));
    }

    QProcess process;
    prepare(&process, folder.path(), true);
    // The requested language is the second argument, after a placeholder.
    process.setArguments({QStringLiteral("ignored"), requested});
    process.start();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    QFile file(app.filePath(QStringLiteral("language/language")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The language file is expected to hold the raw request even when it was rejected, e.g.
    // "../../etc/passwd" is stored while English is chosen, so the two checks are independent.
    QCOMPARE(file.readAll(), requested.toLocal8Bit());
    const QByteArray errors = process.readAllStandardError();
    // Matching up to the newline means that "French\n" cannot pass as "French", since its line
    // would end in two line ends.
    QVERIFY2(errors.contains("interface language: " + chosen.toUtf8() + '\n'), errors.constData());
    // Nothing was created outside the application folder's own places.
    QVERIFY(!QFile::exists(app.filePath(QStringLiteral("language/main/passwd"))));
}

void TestVestoFreeProcess::crashWritesDump_data()
{
    // Each row maps a crash trigger to the signal expected to end the process.
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("segmentation fault") << QByteArray("segv") << int(SIGSEGV);
    QTest::newRow("abort") << QByteArray("abort") << int(SIGABRT);
    QTest::newRow("arithmetic") << QByteArray("fpe") << int(SIGFPE);
    QTest::newRow("bus") << QByteArray("bus") << int(SIGBUS);
}

void TestVestoFreeProcess::crashWritesDump()
{
    QFETCH(QByteArray, trigger);
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    QFile old(folder.filePath(QStringLiteral("crashcore.dmp")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A stale dump of 100000 'x' bytes: the checks at the end require a smaller file with no run
    // of x, so the new dump must replace it entirely.
    old.write(QByteArray(100000, 'x')); // replaced, not appended to
    old.close();

    QProcess process;
    prepare(&process, folder.path(), false, trigger);
    process.start();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // For a crash exit on Unix, QProcess reports the terminating signal as the exit code, so this
    // checks which signal ended the process.
    QCOMPARE(process.exitCode(), signalNumber);

    QFile dump(folder.filePath(QStringLiteral("crashcore.dmp")));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QByteArray content = dump.readAll();
    // On failure only the first 200 bytes are printed, enough to show the header.
    QVERIFY2(content.startsWith("VestoFree crash\nsignal: " + QByteArray::number(signalNumber) + '\n'),
             content.left(200).constData());
    QVERIFY(content.contains("backtrace:\n"));
    QVERIFY(content.size() < 100000);
    QVERIFY(!content.contains("xxxx"));
}

QTEST_MAIN(TestVestoFreeProcess)
#include "TestVestoFreeProcess.moc"
