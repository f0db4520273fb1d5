// The restart after a language change, with the real window in a child process: the
// old instance writes the new language, frees its single-instance lock before the
// restarter starts and leaves with exit code 0; without a restarter it keeps running.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

class TestLanguageRestart : public QObject
{
    Q_OBJECT
private slots:
    void restart_data();
    void restart();
};

void TestLanguageRestart::restart_data()
{
    QTest::addColumn<bool>("restarter");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("restarter present") << true << 0;
    QTest::newRow("restarter missing") << false << 7;
}

void TestLanguageRestart::restart()
{
    QFETCH(bool, restarter);
    QFETCH(int, exitCode);

    QTemporaryDir app;
    QTemporaryDir runtime; // private lock folder, 0700
    QVERIFY(app.isValid() && runtime.isValid());
    QVERIFY(QDir(app.path()).mkpath(QStringLiteral("language/main")));
    {
        QFile language(app.filePath(QStringLiteral("language/language")));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("English");
    }
    {
        // Keep the window's own update check off the internet.
        QSettings config(app.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("Update/Host"), QStringLiteral("127.0.0.1:1"));
    }
    QVERIFY(QFile::copy(QStringLiteral(REPORTER_STUB_PATH), app.filePath(QStringLiteral("Pondrex.exe"))));
    QVERIFY(QFile::setPermissions(app.filePath(QStringLiteral("Pondrex.exe")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (restarter) {
        // Records whether the old instance's lock was still there when it started.
        QFile stub(app.filePath(QStringLiteral("RestartApp.exe")));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\n"
                   "d=\"$(dirname \"$0\")\"\n"
                   "if [ -e \"$XDG_RUNTIME_DIR/TekmaroVestoFreeforWin\" ]; then s=held; else s=free; fi\n"
                   "echo \"$s $(pwd)\" > \"$d/restart.ran\"\n");
        stub.close();
        QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));
    }

    QProcess harness;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    harness.setProcessEnvironment(env);
    harness.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    harness.start(QStringLiteral(HARNESS_PATH), {app.path()});
    QVERIFY(harness.waitForFinished(120000));
    const QByteArray out = harness.readAllStandardOutput();
    QCOMPARE(harness.exitStatus(), QProcess::NormalExit);
    QCOMPARE(harness.exitCode(), exitCode);

    // The lock was really held where the restarter looks for it.
    QVERIFY2(out.contains("lock " + QFile::encodeName(runtime.path()) + "/TekmaroVestoFreeforWin exists=1"),
             out.constData());

    QFile language(app.filePath(QStringLiteral("language/language")));
    QVERIFY(language.open(QIODevice::ReadOnly));
    QCOMPARE(language.readAll(), QByteArray("French"));

    if (restarter) {
        // The restarter runs detached; wait for its whole line.
        const auto line = [&app] {
            QFile ran(app.filePath(QStringLiteral("restart.ran")));
            return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(line().endsWith('\n'), 20000);
        QCOMPARE(line().trimmed(), "free " + QFile::encodeName(QDir(app.path()).canonicalPath()));
    }

    // The crash reporter is gone either way.
    QFile pidFile(app.filePath(QStringLiteral("reporter.pid")));
    if (pidFile.open(QIODevice::ReadOnly)) {
        const pid_t pid = pid_t(pidFile.readAll().toInt());
        QTRY_VERIFY_WITH_TIMEOUT(pid <= 0 || ::kill(pid, 0) != 0, 20000);
    }
}

QTEST_GUILESS_MAIN(TestLanguageRestart)
#include "TestLanguageRestart.moc"
