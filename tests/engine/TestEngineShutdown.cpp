#include "CheckItunesThread.h"
#include "Controller.h"
#include "CtrlThread.h"
#include "HubRecorder.h"

#include <zudriver_sim.h>

#include <QProcess>
#include <QtTest>

// The engine and the enginecli harness end cleanly: threads joined, with the worker idle
// and with a job running.
class TestEngineShutdown : public QObject
{
    Q_OBJECT
private slots:
    void enginecliExits_data();
    void enginecliExits();
    void controllerShutdownWithJobRunning();
};

void TestEngineShutdown::enginecliExits_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << QStringList({"waitfor singalDevConnToPC", "info", "quit"}) << "singalDevConnToPC()";
    QTest::newRow("connect running") << QStringList({"waitfor singalDevConnToPC", "connect", "quit"}) << "posted: true";
    QTest::newRow("connect finished") << QStringList(
        {"waitfor singalDevConnToPC", "connect", "waitfor signalConnToDev", "quit"})
                                      << "signalConnToDev(3, ";
    QTest::newRow("unknown command") << QStringList({"bogus", "quit"}) << "unknown command: bogus";
    // The arrival comes before the script waits for it (the wait only makes that order
    // all but certain): the waitfor still returns.
    QTest::newRow("early arrival") << QStringList({"wait 300", "waitfor singalDevConnToPC", "info", "quit"})
                                   << "device name=";
    QTest::newRow("records with handles")
        << QStringList({"waitfor singalDevConnToPC", "connect", "waitfor signalConnToDev", "load calls",
                        "waitfor signalLoadCallLogData", "show calls", "quit"})
        << "call id=";
}

void TestEngineShutdown::enginecliExits()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, expected);
    QProcess cli;
    cli.setProgram(QStringLiteral(VESTO_BIN_DIR "/enginecli"));
    cli.setArguments(QStringList({"--no-stdin"}) + commands);
    cli.setProcessChannelMode(QProcess::SeparateChannels);
    cli.start();
    QVERIFY(cli.waitForStarted(10000));
    QVERIFY(cli.waitForFinished(180000)); // generous: sanitizer builds on a loaded machine
    const QString out = QString::fromLocal8Bit(cli.readAllStandardOutput());
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 0, qPrintable(QString::fromLocal8Bit(cli.readAllStandardError())));
    QVERIFY2(out.contains(expected), qPrintable(out));
}

void TestEngineShutdown::controllerShutdownWithJobRunning()
{
    QVERIFY(ZuSimReset());
    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    controller->StartDeviceMonitor();
    HubRecorder recorder;
    QVERIFY(ZuSimAttachDevice(11, 0));
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 1, 20000);

    ZuSimSetTimeScale(0.2); // long enough to be caught running
    QVERIFY(controller->PostConnectDevTask());
    QVERIFY(controller->PostConnectDevTask()); // queued behind it: dropped unrun
    QTRY_VERIFY_WITH_TIMEOUT(ZuSimRunningJobs() > 0, 20000);
    controller->shutdown();
    QVERIFY(controller->worker()->isFinished());
    QVERIFY(controller->iTunesWatcher()->isFinished());
    QCoreApplication::processEvents();
    QVERIFY(recorder.count(QStringLiteral("signalConnToDev")) <= 1);

    // Posting after shutdown builds nothing that runs, and nothing reaches us any more.
    controller->PostConnectDevTask();
    QCOMPARE(ZuSimRunningJobs(), 0);
    recorder.clear();
    ZuSimDetachDevice(11, 0);
    // The library reports its events one by one on one thread: once the arrival queued
    // behind the removal has been taken, the removal's callback has returned.
    QVERIFY(ZuSimAttachDevice(12, 0));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimPendingEvents(), 0, 20000);
    QCoreApplication::processEvents();
    QCOMPARE(controller->connection()->deviceCount(), 1);
    QCOMPARE(controller->connection()->GetDevice(0).first, 11);
    QVERIFY2(recorder.lines.isEmpty(), qPrintable(recorder.lines.join(QLatin1Char(' '))));
    QCOMPARE(ZuSimRunningJobs(), 0);
    controller->shutdown(); // idempotent; the destructor at exit runs it again
}

QTEST_GUILESS_MAIN(TestEngineShutdown)
#include "TestEngineShutdown.moc"
