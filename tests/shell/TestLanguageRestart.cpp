// The restart after a language change, with the real window in a child process: the
// old instance writes the new language, starts the restarter in the application folder
// and leaves with exit code 0; without a restarter it keeps running.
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
    void builtRestarterStartsNewInstance();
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
        // Records the folder it was started in.
        QFile stub(app.filePath(QStringLiteral("RestartApp.exe")));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\n"
                   "d=\"$(dirname \"$0\")\"\n"
                   "echo \"ran $(pwd)\" > \"$d/restart.ran\"\n");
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
        QCOMPARE(line().trimmed(), "ran " + QFile::encodeName(QDir(app.path()).canonicalPath()));
    }

    // The crash reporter is gone either way.
    QFile pidFile(app.filePath(QStringLiteral("reporter.pid")));
    if (pidFile.open(QIODevice::ReadOnly)) {
        const pid_t pid = pid_t(pidFile.readAll().toInt());
        QTRY_VERIFY_WITH_TIMEOUT(pid <= 0 || ::kill(pid, 0) != 0, 20000);
    }
}

// The real program and the built restarter: choosing French ends the first instance, the
// restarter starts a second one in French once the first has gone, and a third start is
// refused while the second runs.
void TestLanguageRestart::builtRestarterStartsNewInstance()
{
#ifndef VESTO_TEST_HOOKS
    QSKIP("vestofree is built without its test hooks");
#else
    const QString bin = QStringLiteral(VESTO_BIN_DIR);
    QTemporaryDir app;
    QTemporaryDir runtime;
    QVERIFY(app.isValid() && runtime.isValid());
    QVERIFY(QDir(app.path()).mkpath(QStringLiteral("language/main")));
    {
        QFile language(app.filePath(QStringLiteral("language/language")));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("English");
    }
    for (const QFileInfo &qm : QDir(bin + QStringLiteral("/language/main")).entryInfoList({QStringLiteral("*.qm")}))
        QVERIFY(QFile::copy(qm.filePath(), app.filePath(QStringLiteral("language/main/") + qm.fileName())));
    QVERIFY(QFile::exists(app.filePath(QStringLiteral("language/main/French.qm"))));
    // The restarter in the application folder is the built one; it starts the program beside
    // its own file.
    QVERIFY(QFile::link(bin + QStringLiteral("/RestartApp.exe"), app.filePath(QStringLiteral("RestartApp.exe"))));
    QVERIFY(QFile::link(bin + QStringLiteral("/skin"), app.filePath(QStringLiteral("skin"))));

    const QString startLog = app.filePath(QStringLiteral("starts.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("VESTO_TEST_APP_FOLDER"), app.path());
    env.insert(QStringLiteral("VESTO_TEST_START_LOG"), startLog);
    env.insert(QStringLiteral("VESTO_TEST_CHOOSE_LANGUAGE"), QStringLiteral("French"));
    const auto starts = [&startLog] {
        QFile log(startLog);
        return log.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    };

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(bin + QStringLiteral("/vestofree"), QStringList());
    QVERIFY(first.waitForFinished(120000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    {
        QFile language(app.filePath(QStringLiteral("language/language")));
        QVERIFY(language.open(QIODevice::ReadOnly));
        QCOMPARE(language.readAll(), QByteArray("French"));
    }

    QTRY_COMPARE_WITH_TIMEOUT(starts().size(), 2, 60000);
    const QStringList firstStart = starts().at(0).split(QLatin1Char(' '));
    const QStringList secondStart = starts().at(1).split(QLatin1Char(' '));
    QCOMPARE(firstStart.value(1), QStringLiteral("English"));
    QCOMPARE(secondStart.value(1), QStringLiteral("French"));
    const pid_t second = pid_t(secondStart.value(0).toInt());
    QVERIFY(second > 0 && second != pid_t(first.processId()));
    QVERIFY(::kill(second, 0) == 0);

    QProcess third;
    third.setProcessEnvironment(env);
    third.setProcessChannelMode(QProcess::ForwardedChannels);
    third.start(bin + QStringLiteral("/vestofree"), QStringList());
    QVERIFY(third.waitForFinished(60000));
    QCOMPARE(third.exitCode(), 255); // main's -1
    QCOMPARE(starts().size(), 2);
    QVERIFY(::kill(second, 0) == 0);

    ::kill(second, SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(second, 0) != 0, 20000);
#endif
}

QTEST_GUILESS_MAIN(TestLanguageRestart)
#include "TestLanguageRestart.moc"
