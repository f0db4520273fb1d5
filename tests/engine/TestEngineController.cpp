#include "CheckItunesThread.h"
#include "Controller.h"
#include "CtrlCallback.h"
#include "DummyProcess.h"
#include "HubRecorder.h"
#include "StopToken.h"
#include "TaskCallback.h"

#include <QtTest>

#include <atomic>

// Stopping (StopTask, StopAll, stop bits) and the controller's iTunes watcher, with dummy
// processes standing in for Apple's programs.
class TestEngineController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stopTask_data();
    void stopTask();
    void stopBitIsTakenOnce();
    void stopAllRaisesTheGeneration();
    void abortBackupIsToldOnce();
    void controllerWatcherSignalsITunesClose();
};

static QString watchedName()
{
    return QStringLiteral("iTunes-%1.exe").arg(QCoreApplication::applicationPid());
}

// Stopping a backup anywhere on the machine ends every "AppleMobileBackup.exe": the
// controller here ends a name of its own.
static QString backupName()
{
    return QStringLiteral("AppleMobileBackup-%1.exe").arg(QCoreApplication::applicationPid());
}

void TestEngineController::initTestCase()
{
    // This program tests the controller's own watcher (tests switch it off by default),
    // watching a name of its own: any other running instance of the program ends every
    // "iTunes.exe" on the machine, this test's stand-in included.
    qputenv("VESTO_ITUNES_WATCHER", watchedName().toLatin1());
    qputenv("VESTO_BACKUP_PROCESS", backupName().toLatin1());
}

void TestEngineController::stopTask_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("processEnds");
    QTest::addColumn<quint32>("bits");
    QTest::newRow("backup") << int(CController::StopBackupTask) << true << quint32(1);
    QTest::newRow("restore") << int(CController::StopRestoreTask) << true << quint32(2);
    QTest::newRow("fill") << int(CController::StopFillTask) << false << quint32(4);
    QTest::newRow("other") << 5 << false << quint32(0);
    QTest::newRow("negative") << -1 << false << quint32(0);
}

void TestEngineController::stopTask()
{
    QFETCH(int, type);
    QFETCH(bool, processEnds);
    QFETCH(quint32, bits);
    CController *controller = CController::GetInstance();
    controller->clearStopBit(~0u);
    DummyProcess backup(backupName());
    DummyProcess otherCase(backupName().toLower());
    QVERIFY(backup.start());
    QVERIFY(otherCase.start());

    controller->StopTask(CController::StopTaskType(type)); // unknown types too
    QCOMPARE(controller->stopBits(), bits);
    if (processEnds) {
        QVERIFY(backup.waitForEnd(10000));
        QCOMPARE(backup.process().exitStatus(), QProcess::CrashExit); // killed
    } else {
        QVERIFY(!backup.waitForEnd(50));
    }
    QVERIFY(otherCase.isRunning()); // names match exactly, case included
    controller->clearStopBit(~0u);
}

void TestEngineController::stopBitIsTakenOnce()
{
    CController *controller = CController::GetInstance();
    controller->clearStopBit(~0u);
    QCOMPARE(CCtrlCallback::IsStop(0), 0);
    controller->StopTask(CController::StopBackupTask); // no process to end: the bit is set all the same
    controller->StopTask(CController::StopFillTask);
    QCOMPARE(controller->stopBits(), quint32(5));
    QCOMPARE(CCtrlCallback::IsStop(1), 0);
    QCOMPARE(CCtrlCallback::IsStop(0), -1);
    QCOMPARE(CCtrlCallback::IsStop(0), 0); // cleared by the first test
    QCOMPARE(CCtrlCallback::IsStop(7), 0);
    QCOMPARE(controller->stopBits(), quint32(4));
    QCOMPARE(CCtrlCallback::IsStop(2), -1);
    QCOMPARE(controller->stopBits(), quint32(0));
}

void TestEngineController::stopAllRaisesTheGeneration()
{
    CCtrlCallback before;
    QVERIFY(!before.isStoppedByStopAll());
    CController::GetInstance()->StopAll();
    QVERIFY(before.isStoppedByStopAll());
    CCtrlCallback after; // built after the stop: not stopped, and does not revive 'before'
    QVERIFY(!after.isStoppedByStopAll());
    QVERIFY(before.isStoppedByStopAll());
}

void TestEngineController::abortBackupIsToldOnce()
{
    CController *controller = CController::GetInstance();
    QCOMPARE(controller->testAbortBackup(), 0);
    DummyProcess backup(backupName());
    QVERIFY(backup.start());
    controller->AbortBackupProcess();
    QVERIFY(backup.waitForEnd(10000));
    QCOMPARE(controller->testAbortBackup(), -1);
    QCOMPARE(controller->testAbortBackup(), 0);   // lowered by the first test
    QCOMPARE(controller->stopBits(), quint32(0)); // an abort sets no stop bit
}

void TestEngineController::controllerWatcherSignalsITunesClose()
{
    // The controller's own watcher runs from construction and reports through the hub.
    HubRecorder recorder; // queued, as the main window receives it
    recorder.recordITunes = true;
    QCOMPARE(CController::GetInstance()->iTunesWatcher()->watchedName(), watchedName());
    DummyProcess iTunes(watchedName());
    QVERIFY(iTunes.start());
    QVERIFY(iTunes.waitForEnd(30000));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("signalsiTunesClose")), 1, 30000);
}

QTEST_GUILESS_MAIN(TestEngineController)
#include "TestEngineController.moc"
