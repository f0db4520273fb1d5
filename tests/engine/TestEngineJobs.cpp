/*
 * Drives CController's device jobs against the simulated device library (the ZuSim calls) with one
 * simulated phone, and records what the hub emits. initTestCase routes the controller's arrival
 * and removal callbacks to the hub and attaches the phone. init restores the phone to a known
 * state before each test, and cleanup frees the HubRecorder and checks that it saw no delivery on
 * a wrong thread. Most tests go through run, which clears the recorder, posts work, waits for the
 * controller's worker and returns the recorded lines. Others call a task callback's OnStateChange
 * directly and collect its output in g_direct. Controller, store and phone are shared, so slot
 * order matters.
 */
#include "Controller.h"
#include "DeviceJobTasks.h"
#include "EraseTasks.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "OneKeyTasks.h"
#include "RecordConverters.h"
#include "TaskCallback.h"

#include <zudriver_sim.h>

#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {
// The handle of the single simulated phone, used in every ZuSim call and expected in every device
// the controller counts.
const int kHandle = 21;

QStringList g_direct; // notifications seen by callbacks driven directly
// Stands in for a notify function when a callback is built by hand: a call with (14, 50) appends
// "14, 50" to g_direct.
void recordIntInt(int a, int b)
{
    g_direct << QStringLiteral("%1, %2").arg(a).arg(b);
}
} // namespace

// The device jobs through the simulated device library: signal sequences, stops, failure
// codes, store changes and the postings' counts.
class TestEngineJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupReportsProgressThenOneEnd();
    void backupStoppedByStopTask();
    void staleStopBitDoesNotStopALaterBackup();
    void backupFailureCode();
    void fillPercentage_data();
    void fillPercentage();
    void fillFailureCarriesTheErrorCode();
    void fillThroughTheDevice();
    void eraseAllStoppedByStopAll();
    // Before the cleans and erases below empty the kinds they use.
    void stoppedQueueRunsNoErase();
    void loadSmsCallbackAnswersStopAll();
    void removalMidLoadKeepsLastCompleteLists();
    void removalMidScanKeepsLastCompleteLists_data();
    void removalMidScanKeepsLastCompleteLists();
    void removalMidCleanEndsAsFailure();
    void oneKeyScanPostsTenTasksInOrder();
    void oneKeyScanWithoutFlagsOrDevice();
    void scanAfterStopAllDoesNotMix();
    void cleanCodesEndAndFreeSpace_data();
    void cleanCodesEndAndFreeSpace();
    void exportWithoutSelectionRunsNothing();
    void exportAndDeleteRemovesSelected();
    void failedJobKeepsWhatItDidNotReport_data();
    void failedJobKeepsWhatItDidNotReport();
    void itemDoneAfterStopIsReported();
    void eraseEndAfterStopIsReported();
    void appRemovalOfCheckedApps();
    void appRemovalFailureSaysWhy_data();
    void appRemovalFailureSaysWhy();
    void appSizes();
    void eraseKinds_data();
    void eraseKinds();
    void eraseSelectedMessages();
    void weChatBatchSignalsOnce();
    void failedEraseIsNoErase();
    void refusedJobEndsAsFailure_data();
    void refusedJobEndsAsFailure();
    void kindIdsNameTheSameKinds();
    void everyErasableKindHasOneEraser();
    void eraseAllSteps_data(); // from here on: step 2 empties the device
    void eraseAllSteps();
    void eraseAllStepFailureCarriesTheCode_data();
    void eraseAllStepFailureCarriesTheCode();

private:
    void reattach();
    QStringList run(const std::function<void()> &post);
    QStringList only(const QString &prefix) const;
    // Created in init and deleted in cleanup, so each test sees only the signals emitted during
    // its own run.
    HubRecorder *m_recorder = nullptr;
};

void TestEngineJobs::initTestCase()
{
    // Reset before the hub or controller exist, so the controller starts monitoring a fresh
    // simulator.
    QVERIFY(ZuSimReset());
    // Creates the hub on the test thread before any device callback can emit through it.
    CTaskCallback::GetInstance();
    CController *controller = CController::GetInstance();
    // Device arrival and removal are passed to the hub's notify functions, so both also reach the
    // recorder as signals.
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    controller->StartDeviceMonitor();
    // Attaching only after the monitor runs lets the controller hear the arrival; the wait then
    // holds until it counts exactly one device, for up to 20 s.
    QVERIFY(ZuSimAttachDevice(kHandle, 0));
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 1, 20000);
}

void TestEngineJobs::init()
{
    // Each row starts from the same phone, whatever the row before left (a failing row may
    // leave it detached, a job held or a fault armed): attached, no fault, its content as
    // the fixture has it. So a failing row fails alone.
    ZuSimClearFaults();
    // ZUDRIVER_TIME_SCALE defaults to 0.001 to shorten the simulator's delays; a test that needs a
    // slower job sets its own scale, and cleanup restores this one.
    ZuSimSetTimeScale(qEnvironmentVariable("ZUDRIVER_TIME_SCALE", QStringLiteral("0.001")).toDouble());
    // Drains first, so no job from the previous test is still running or reporting when the new
    // recorder is created.
    QVERIFY(drainWorker());
    // Waits until the simulator has delivered every pending event, such as a removal still on its
    // way, before the device count is trusted.
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimPendingEvents(), 0, 20000);
    CController *controller = CController::GetInstance();
    // A detached phone is reattached only after the controller has dropped it (count 0), so the
    // arrival is heard after the removal.
    if (!ZuSimIsAttached(kHandle)) {
        QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 0, 20000);
        QVERIFY(ZuSimAttachDevice(kHandle, 0));
    }
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 1, 20000);
    // Reloads the fixture, because earlier cleans and erases may have emptied the kinds this test
    // needs.
    QVERIFY(ZuSimLoadFixture(ZuSimFixturePath()));
    m_recorder = new HubRecorder;
    // ~0u clears every stop bit, so a stop left by an earlier test cannot end this test's jobs.
    controller->clearStopBit(~0u);
}

void TestEngineJobs::cleanup()
{
    // The recorder's flag is read before it is deleted; the check comes last so the faults and
    // time scale are always reset first.
    const bool wrongThread = m_recorder && m_recorder->wrongThread;
    delete m_recorder;
    m_recorder = nullptr;
    // A row that failed while the phone held a job lets it go.
    ZuSimClearFaults();
    ZuSimSetTimeScale(qEnvironmentVariable("ZUDRIVER_TIME_SCALE", QStringLiteral("0.001")).toDouble());
    QVERIFY(!wrongThread);
}

void TestEngineJobs::reattach()
{
    // After a fault made the device leave: bring it back for the tests that follow.
    CController *controller = CController::GetInstance();
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 0, 20000);
    ZuSimClearFaults();
    QVERIFY(ZuSimAttachDevice(kHandle, 0));
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 1, 20000);
}

// Returns the lines the recorder collected while post's jobs ran; a worker that fails to drain
// yields one explanatory line, so the caller's comparison fails with a readable value.
QStringList TestEngineJobs::run(const std::function<void()> &post)
{
    m_recorder->clear();
    post();
    if (!drainWorker())
        return {QStringLiteral("worker did not drain")};
    return m_recorder->lines;
}

// Keeps, in order, only the lines of the current run that start with prefix, so one signal family
// can be examined apart from the others.
QStringList TestEngineJobs::only(const QString &prefix) const
{
    QStringList lines;
    for (const QString &line : m_recorder->lines)
        if (line.startsWith(prefix))
            lines << line;
    return lines;
}

void TestEngineJobs::backupReportsProgressThenOneEnd()
{
    // Posts a backup and waits for it to finish.
    const QStringList lines = run([] { CController::GetInstance()->PostBackupTask(); });
    QVERIFY(lines.size() >= 2);
    // Every line but the last must be progress with code 66; only the last may be the end.
    for (int i = 0; i < lines.size() - 1; ++i)
        QVERIFY2(lines.at(i).startsWith(QLatin1String("signalBackupDevData(66, ")), qPrintable(lines.at(i)));
    QCOMPARE(lines.last(), QStringLiteral("signalBackupDevData(20, 0)"));
    // The simulator must now hold a backup for the phone, so the job really ran.
    QVERIFY(ZuSimHasBackup(kHandle));
}

void TestEngineJobs::backupStoppedByStopTask()
{
    // A slower scale of 0.1 keeps the backup running long enough for the stop to reach it mid-job.
    ZuSimSetTimeScale(0.1);
    CController *controller = CController::GetInstance();
    m_recorder->clear();
    controller->PostBackupTask();
    // Waits for the first progress signal, which shows the job has started before it is stopped.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->count(QStringLiteral("signalBackupDevData(66")) > 0, 20000);
    controller->StopTask(CController::StopBackupTask);
    QVERIFY(drainWorker());
    const QStringList lines = m_recorder->lines;
    QVERIFY(!lines.contains(QStringLiteral("signalBackupDevData(20, 0)")));
    // The stopped run ends with (24, 1003) instead of the normal end, and exactly one end line
    // follows the progress lines.
    QCOMPARE(lines.last(), QStringLiteral("signalBackupDevData(24, 1003)"));
    QCOMPARE(lines.size() - only(QStringLiteral("signalBackupDevData(66")).size(), 1); // one end
    QCOMPARE(controller->stopBits() & 1u, 0u);                                         // taken by the callback
}

void TestEngineJobs::staleStopBitDoesNotStopALaterBackup()
{
    CController *controller = CController::GetInstance();
    controller->StopTask(CController::StopBackupTask); // nothing runs
    controller->StopTask(CController::StopRestoreTask);
    controller->StopTask(CController::StopFillTask);
    // Each job has its own bit: backup 1, restore 2 and fill 4, so 7 means all three stops are
    // pending with nothing running.
    QCOMPARE(controller->stopBits(), 7u);
    QStringList lines = run([controller] { controller->PostBackupTask(); });
    QCOMPARE(lines.last(), QStringLiteral("signalBackupDevData(20, 0)"));
    QCOMPARE(controller->stopBits(), 6u); // only the backup's bit was cleared by posting
    lines = run([controller] { controller->PostFillTask(); });
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QStringLiteral("signalFillDataSignal(12, 100)"));
    // Posting the fill clears its bit 4 from 6, leaving 2, the restore's bit, which no posted job
    // has cleared.
    QCOMPARE(controller->stopBits(), 2u);
}

void TestEngineJobs::backupFailureCode()
{
    // The backup fails at its third notification with ZU_ERROR_NO_SPACE: the two before it arrive
    // as progress 0 and 5, and the end then carries the code as -36.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_BACKUP, 3, ZU_ERROR_NO_SPACE);
    const QStringList lines = run([] { CController::GetInstance()->PostBackupTask(); });
    QCOMPARE(lines,
             QStringList({"signalBackupDevData(66, 0)", "signalBackupDevData(66, 5)", "signalBackupDevData(24, -36)"}));
}

// Each row gives bytes done, the total and the percent the fill callback reports. 199 of 200 gives
// 100, so the percent is rounded to nearest rather than truncated, and 1 of 3 gives 33. A zero
// total gives 0 whatever is done. 2^40 of 2^41 gives 50, whereas cutting both to 32 bits would
// give 0 of 0.
void TestEngineJobs::fillPercentage_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing yet") << qint64(0) << qint64(200) << 0;
    QTest::newRow("199 of 200") << qint64(199) << qint64(200) << 100;
    QTest::newRow("half") << qint64(100) << qint64(200) << 50;
    QTest::newRow("a third") << qint64(1) << qint64(3) << 33;
    QTest::newRow("total 0") << qint64(0) << qint64(0) << 0;
    QTest::newRow("total 0, done 5") << qint64(5) << qint64(0) << 0;
    QTest::newRow("beyond 32 bits") << (qint64(1) << 40) << (qint64(1) << 41) << 50;
}

void TestEngineJobs::fillPercentage()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    g_direct.clear();
    // Given recordIntInt as its notify function, so its output lands in g_direct instead of on the
    // hub.
    CCtrlFillDataCallback callback(recordIntInt);
    // Notification 14 carries progress; the callback returns 0 to let the job go on.
    QCOMPARE(callback.OnStateChange(14, done, total, nullptr), 0);
    QCOMPARE(g_direct, QStringList({QStringLiteral("14, %1").arg(percent)}));
}

void TestEngineJobs::fillFailureCarriesTheErrorCode()
{
    g_direct.clear();
    CCtrlFillDataCallback callback(recordIntInt);
    // With notification 19, the error code in the done argument is passed on unchanged, and the
    // zero total is not used.
    QCOMPARE(callback.OnStateChange(19, -36, 0, nullptr), 0);
    QCOMPARE(g_direct, QStringList({QStringLiteral("19, -36")}));
}

void TestEngineJobs::fillThroughTheDevice()
{
    const QStringList lines = run([] { CController::GetInstance()->PostFillTask(); });
    QVERIFY(lines.size() >= 2);
    int last = -1;
    for (const QString &line : lines.mid(0, lines.size() - 1)) {
        QVERIFY2(line.startsWith(QLatin1String("signalFillDataSignal(14, ")), qPrintable(line));
        // The prefix "signalFillDataSignal(14, " is 25 characters long, and chopped drops the
        // closing parenthesis, leaving only the number.
        const int percent = line.mid(25).chopped(1).toInt();
        // Progress may repeat a value but must never go down or pass 100.
        QVERIFY(percent >= last && percent <= 100);
        last = percent;
    }
    QCOMPARE(lines.last(), QStringLiteral("signalFillDataSignal(12, 100)"));
}

void TestEngineJobs::failedEraseIsNoErase()
{
    CController *controller = CController::GetInstance();
    // The record-erase job fails at its first notification with code -1.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_ERASE_RECORDS, 1, -1);
    run([controller] { controller->PostEraseCallLogDataTask(EraseDeletedRecords, {}); });
    // Only the failure, with the call log's erase id 102, is reported; no signalEraseCallLogData
    // success follows it.
    QCOMPARE(only(QStringLiteral("signalErase")), QStringList{QStringLiteral("signalEraseFailed(102, -1)")});

    // A WeChat batch with a failed job ends once, as a failure.
    QVERIFY(ZuSimRecordCount(kHandle, "wechat", true) > 0);
    // Loads WeChat so the store holds accounts with their conversations to select from.
    run([controller] { controller->PostLoadWeChatDataTask(); });
    QMap<qint64, QVector<qint64>> accounts;
    {
        CGlobalData *store = CGlobalData::GetInstance();
        // Store lists are read under the store's mutex, which the worker also uses when it writes
        // them.
        std::lock_guard<std::mutex> locker(store->mutex());
        // Each account is paired with its first conversation id as the selection to erase.
        for (const WeChatAccountRecord &account : store->m_weChatAccounts)
            accounts[account.m_id] << account.m_conversations.value(0)->m_id;
    }
    QVERIFY(!accounts.isEmpty());
    // The whole batch, one task per account, ends in a single failure with WeChat's erase id 112
    // and no success signal.
    run([controller, accounts] { controller->PostEraseWeChatDataTask(EraseGivenRecords, accounts); });
    QCOMPARE(only(QStringLiteral("signalErase")), QStringList{QStringLiteral("signalEraseFailed(112, -1)")});
}

namespace {
// How a refusal is armed, and the job a row posts.
enum Fault { NoObject, NoJob, RunRefused };
// The jobs refusedJobEndsAsFailure can post; its switch maps each one to a controller call.
enum Post {
    JunkClean,
    DownloadsClean,
    TempFilesClean,
    CrashLogsClean,
    LargeFileDelete,
    CallLogErase,
    OneKeyScan,
    Backup,
    Restore,
    Fill,
    EraseStep1,
    EraseStep2,
    // EraseStep4 posts CController::EraseAllStep3, whose step code in the expected
    // signalEraseAllTask line is 4.
    EraseStep4,
    EraseStep8,
};
} // namespace

void TestEngineJobs::refusedJobEndsAsFailure_data()
{
    // Each row arms a fault on a getter (NoObject) or a kind of job, posts one job and names
    // the signals that must end it ("; " between two).
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("target"); // a ZuSimGetter for NoObject, else a ZuSimJob
    QTest::addColumn<int>("post");
    QTest::addColumn<QString>("end");
    // Builds one row; the end string is split on "; " when compared.
    auto row = [](const char *name, Fault fault, int target, Post post, const char *end) {
        QTest::newRow(name) << int(fault) << target << int(post) << QString::fromLatin1(end);
    };
    // A refused clean ends with signalOneKeyClearRespond(<clear code>, 19, null): notification 19
    // with no item.
    row("junk clean: no job", NoJob, ZU_SIM_JOB_CLEAN, JunkClean, "signalOneKeyClearRespond(64, 19, null)");
    row("junk clean: no category object", NoObject, ZU_SIM_GET_CATEGORY, DownloadsClean,
        "signalOneKeyClearRespond(128, 19, null)");
    row("back-up-and-delete of large files: no job", NoJob, ZU_SIM_JOB_CLEAN, LargeFileDelete,
        "signalOneKeyClearRespond(8200, 19, null)");
    row("temporary-file clean: no job", NoJob, ZU_SIM_JOB_CLEAN, TempFilesClean,
        "signalOneKeyClearRespond(2, 19, null)");
    row("record erase: no job", NoJob, ZU_SIM_JOB_ERASE_RECORDS, CallLogErase, "signalEraseFailed(102, -1)");
    row("record erase: no privacy manager", NoObject, ZU_SIM_GET_PRIVACY_MANAGER, CallLogErase,
        "signalEraseFailed(102, -1)");
    row("one-key scan: no job", NoJob, ZU_SIM_JOB_SCAN, OneKeyScan, "signalOneKeyScanFailed(16, -1)");
    row("junk clean: Run refused", RunRefused, ZU_SIM_JOB_CLEAN, CrashLogsClean,
        "signalOneKeyClearRespond(256, 19, null)");
    row("record erase: Run refused", RunRefused, ZU_SIM_JOB_ERASE_RECORDS, CallLogErase, "signalEraseFailed(102, -1)");
    // The erase flows' jobs end with the failure notification each kind has of its own.
    row("backup: Run refused", RunRefused, ZU_SIM_JOB_BACKUP, Backup, "signalBackupDevData(24, -1)");
    row("backup: no backup object", NoObject, ZU_SIM_GET_BACKUP, Backup, "signalBackupDevData(24, -1)");
    row("restore: Run refused", RunRefused, ZU_SIM_JOB_RESTORE, Restore, "signalRestoreDevData(23, -1)");
    row("restore: no restore object", NoObject, ZU_SIM_GET_RESTORE, Restore, "signalRestoreDevData(23, -1)");
    row("fill: Run refused", RunRefused, ZU_SIM_JOB_FILL, Fill, "signalFillDataSignal(19, -1)");
    row("fill: no job", NoJob, ZU_SIM_JOB_FILL, Fill, "signalFillDataSignal(19, -1)");
    // An erase-all step ends with two lines: first the failure with erase id 201, then the step's
    // own notification 32.
    row("erase-all step 1: Run refused", RunRefused, ZU_SIM_JOB_ERASE_STEP, EraseStep1,
        "signalEraseFailed(201, -1); signalEraseAllTask(1, 32)");
    row("erase-all step 2: Run refused", RunRefused, ZU_SIM_JOB_ERASE_STEP, EraseStep2,
        "signalEraseFailed(201, -1); signalEraseAllTask(2, 32)");
    row("erase-all step 4: Run refused", RunRefused, ZU_SIM_JOB_ERASE_STEP, EraseStep4,
        "signalEraseFailed(201, -1); signalEraseAllTask(4, 32)");
    row("erase-all step 8: Run refused", RunRefused, ZU_SIM_JOB_ERASE_STEP, EraseStep8,
        "signalEraseFailed(201, -1); signalEraseAllTask(8, 32)");
    row("erase-all step 2: no eraser object", NoObject, ZU_SIM_GET_ERASER, EraseStep2,
        "signalEraseFailed(201, -1); signalEraseAllTask(2, 32)");
}

void TestEngineJobs::refusedJobEndsAsFailure()
{
    QFETCH(int, fault);
    QFETCH(int, target);
    QFETCH(int, post);
    QFETCH(QString, end);
    CController *controller = CController::GetInstance();
    // A large-file delete needs a checked item, or the clear runs nothing at all, so the scan
    // happens first, before any fault is armed.
    if (post == LargeFileDelete) {
        run([controller] { controller->PostOneKeyScan(ScanLargeFiles); });
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        QVERIFY(!store->m_oneKeyResult.m_largeFiles.isEmpty());
        store->m_oneKeyResult.m_largeFiles[0].m_checked = true;
    }
    // Faults are armed only now, so the setup above ran normally.
    switch (fault) {
    case NoObject: ZuSimFailGetter(kHandle, target); break;
    case NoJob: ZuSimFailJobCreation(kHandle, target); break;
    default: ZuSimRefuseRun(kHandle, target); break;
    }
    // Snapshots of the live call records, the used space and the backup flag, compared afterwards
    // to show the refused job changed nothing on the phone.
    const int calls = ZuSimRecordCount(kHandle, "calls", true);
    const qint64 used = ZuSimUsedSpace(kHandle);
    const bool hadBackup = ZuSimHasBackup(kHandle);
    const QStringList lines = run([controller, post] {
        switch (post) {
        // Posting still reports 1 task; the refusal shows up as the failure signal, not as a
        // failure to post.
        case JunkClean: QCOMPARE(controller->PostOneKeyClear(OneKeyPhotoCaches), 1); break;
        case DownloadsClean: QCOMPARE(controller->PostOneKeyClear(OneKeyDownloadedTemp), 1); break;
        case TempFilesClean: QCOMPARE(controller->PostOneKeyClear(OneKeyTempFiles), 1); break;
        case CrashLogsClean: QCOMPARE(controller->PostOneKeyClear(OneKeyCrashLogs), 1); break;
        case LargeFileDelete: QCOMPARE(controller->PostOneKeyClear(OneKeyLargeFilesExportThenDelete), 1); break;
        case CallLogErase: controller->PostEraseCallLogDataTask(EraseDeletedRecords, {}); break;
        case OneKeyScan: QCOMPARE(controller->PostOneKeyScan(ScanApps), 1); break;
        case Backup: controller->PostBackupTask(); break;
        case Restore: controller->PostRestoreTask(CController::RestoreLastBackup); break;
        case Fill: controller->PostFillTask(); break;
        case EraseStep1: controller->PostEraseAllTask(CController::EraseAllStep1); break;
        case EraseStep2: controller->PostEraseAllTask(CController::EraseAllStep2); break;
        // Post values map to controller steps by the library's step code, not by the enum's name.
        case EraseStep4: controller->PostEraseAllTask(CController::EraseAllStep3); break;
        default: controller->PostEraseAllTask(CController::EraseAllStep4); break;
        }
    });
    // Ended at once, as a failure, and nothing was done on the device.
    QCOMPARE(lines, end.split(QStringLiteral("; ")));
    QCOMPARE(ZuSimRecordCount(kHandle, "calls", true), calls);
    QCOMPARE(ZuSimUsedSpace(kHandle), used);
    QCOMPARE(ZuSimHasBackup(kHandle), hadBackup);
    // None of these faults detaches the phone, so later tests need no reattach.
    QVERIFY(ZuSimIsAttached(kHandle));
}

void TestEngineJobs::kindIdsNameTheSameKinds()
{
    // The failure ids follow the order of the signals they stand in for: the kinds table's
    // ids and signals name the same kind.
    auto index = [](auto signal) {
        // methodIndex counts from QObject's first method, but only differences between two indices
        // are used, so that offset cancels out.
        return QMetaMethod::fromSignal(signal).methodIndex();
    };
    const int firstErase = index(&CTaskCallback::signalEraseSMSData);
    const int firstLoad = index(&CTaskCallback::signalLoadAddressBookData);
    for (const DataKindInfo &kind : dataKinds()) {
        // Every kind has an erase signal; the kind's name labels the failure message.
        QVERIFY2(kind.erased, kind.name);
        // For example, a kind whose erase signal is declared three after signalEraseSMSData must
        // have an eraseFailure three past CTaskCallback::EraseSMS.
        QCOMPARE(index(kind.erased) - firstErase, kind.eraseFailure - CTaskCallback::EraseSMS);
        if (kind.loaded)
            QCOMPARE(index(kind.loaded) - firstLoad, kind.loadFailure - CTaskCallback::LoadAddressBook);
    }
    // Each erase task's kind is the kind its callback is named after.
    auto bare = [](QString name) {
        // Removing "Data" lets names that differ only by that word compare equal.
        return name.remove(QStringLiteral("Data"));
    };
    // Walks every enumerator from Sms to VoiceMemo by integer value.
    for (int k = CEraseRecordTask::Sms; k <= CEraseRecordTask::VoiceMemo; ++k) {
        const auto task = CEraseRecordTask::Kind(k);
        const DataKindInfo *kind = findDataKind(CEraseRecordTask::dataKind(task));
        QVERIFY(kind);
        // For example, "CCtrlEraseNoteDataCallback" (26 characters) gives mid(5, 13) =
        // "EraseNoteData", which is then compared with "signalEraseNoteData".
        QString callback = QString::fromLatin1(CEraseRecordTask::callbackName(task));
        callback = callback.mid(5, callback.size() - 5 - 8); // "CCtrl" ... "Callback"
        QCOMPARE(bare(QString::fromLatin1(QMetaMethod::fromSignal(kind->erased).name())),
                 bare(QStringLiteral("signal") + callback));
    }
}

void TestEngineJobs::everyErasableKindHasOneEraser()
{
    // A kind the controller erases, by records or whole, has exactly one erase task kind;
    // the others (WeChat: per account) have none.
    for (const DataKindInfo &kind : dataKinds()) {
        int erasers = 0;
        for (int k = CEraseRecordTask::Sms; k <= CEraseRecordTask::VoiceMemo; ++k)
            erasers += CEraseRecordTask::dataKind(CEraseRecordTask::Kind(k)) == kind.id ? 1 : 0;
        // A kind erased by records or as a whole must map to exactly one task kind; two or more,
        // or none, fail with the kind's name.
        QVERIFY2(erasers == (kind.eraseRecords || kind.eraseWhole ? 1 : 0), kind.name);
    }
}

void TestEngineJobs::stoppedQueueRunsNoErase()
{
    // Built before the confirmed stop, run after it: the erase never starts.
    CController *controller = CController::GetInstance();
    const int before = ZuSimRecordCount(kHandle, "calls", true);
    // With true, ZuSimRecordCount includes deleted records, so the difference is the number of
    // deleted call records an erase removes.
    const int deleted = before - ZuSimRecordCount(kHandle, "calls", false);
    QVERIFY(deleted > 0);
    // Built before StopAll, so it is already marked stopped when it reaches the worker.
    auto *task = new CEraseCallLogDataTask(0, nullptr, NotifyEraseCallLogData);
    QVERIFY(task->hasWork());
    controller->StopAll();
    QVERIFY(task->isStopped());
    // Posted straight to the worker: it runs but changes no records and emits nothing.
    run([controller, task] { controller->PostTask(task); });
    QCOMPARE(ZuSimRecordCount(kHandle, "calls", true), before);
    QVERIFY(m_recorder->lines.isEmpty());
    // A task built after the stop runs.
    run([controller] { controller->PostEraseCallLogDataTask(EraseDeletedRecords, {}); });
    QCOMPARE(ZuSimRecordCount(kHandle, "calls", true), before - deleted);
}

void TestEngineJobs::loadSmsCallbackAnswersStopAll()
{
    CCtrlLoadSMSDataCallback built;
    // Before any stop, the callback answers 0 so the job continues.
    QCOMPARE(built.OnStateChange(ZU_NOTIFY_JOB_DONE, 0, 0, nullptr), 0);
    CController::GetInstance()->StopAll();
    // After StopAll, a callback built before it answers -1.
    QCOMPARE(built.OnStateChange(ZU_NOTIFY_JOB_DONE, 0, 0, nullptr), -1);
    CCtrlLoadSMSDataCallback later; // built after the stop: starts clean
    QCOMPARE(later.OnStateChange(ZU_NOTIFY_JOB_DONE, 0, 0, nullptr), 0);
    QVERIFY(m_recorder->lines.isEmpty());
}

void TestEngineJobs::removalMidLoadKeepsLastCompleteLists()
{
    CController *controller = CController::GetInstance();
    CGlobalData *store = CGlobalData::GetInstance();
    // A slower scale of 0.01 for these jobs; init restores the default.
    ZuSimSetTimeScale(0.01);
    // A backup and a restore first, as in the erase flows; then a complete load.
    run([controller] { controller->PostBackupTask(); });
    QVERIFY(ZuSimHasBackup(kHandle));
    QStringList lines = run([controller] { controller->PostLoadCallLogDataTask(); });
    QVERIFY2(lines.contains(QStringLiteral("signalLoadCallLogData()")), qPrintable(lines.join('\n')));
    QList<CallLogRecord> complete;
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        // Copied under the lock as the reference for what a complete load left.
        complete = store->m_obLCallLogSession;
    }
    QVERIFY(!complete.isEmpty());

    // The device leaves during the next load: a failure, and the lists of the complete
    // load stay.
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_LOAD, 1);
    lines = run([controller] { controller->PostLoadCallLogDataTask(); });
    // Only a failure is reported, with LoadCallLog's id 3 and -4; no signalLoadCallLogData
    // follows.
    QCOMPARE(only(QStringLiteral("signalLoad")), QStringList{QStringLiteral("signalLoadFailed(3, -4)")});
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        QCOMPARE(store->m_obLCallLogSession.size(), complete.size());
        QCOMPARE(store->m_obLCallLogSession.first().m_id, complete.first().m_id);
    }
    // The phone left during the job, so it is brought back before the next test's init.
    reattach();
}

void TestEngineJobs::removalMidScanKeepsLastCompleteLists_data()
{
    // The controller hears of the removal once the scan with this failure (1-based) has
    // reported it, before the scans after it run; 0: only once every scan has run.
    QTest::addColumn<int>("heardAfterFailure");
    QTest::newRow("removal heard before the later scans") << 1;
    QTest::newRow("removal heard between the later scans") << 3;
    QTest::newRow("removal heard after the later scans") << 0;
}

void TestEngineJobs::removalMidScanKeepsLastCompleteLists()
{
    QFETCH(int, heardAfterFailure);
    CController *controller = CController::GetInstance();
    CGlobalData *store = CGlobalData::GetInstance();
    // A first full junk scan reports all five categories and fills the lists the failed scan must
    // leave alone.
    run([controller] { controller->PostOneKeyScan(ScanJunk); });
    QCOMPARE(only(QStringLiteral("signalOneKeyScanRespond")).size(), 5);
    int storage = 0;
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        storage = store->m_oneKeyResult.m_storageFiles.size();
    }
    QVERIFY(storage > 1);

    // The removal stays unreported until the failure the row names lets it through; that
    // scan's report (on the job's thread) waits until the controller has dropped the phone.
    ZuSimHoldEvents(true);
    // Shared by a shared_ptr with the lambda, which has no context object and therefore runs
    // directly on the emitting job's thread, hence the atomics.
    struct Hook
    {
        std::atomic<int> failures{0};
        std::atomic<bool> heardInTime{true};
    };
    const auto hook = std::make_shared<Hook>();
    const QMetaObject::Connection watch = connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanFailed,
                                                  [hook, heardAfterFailure, controller] {
                                                      // Counts failures from 1; only the row's number
                                                      // releases the held removal, and with 0 the count
                                                      // never matches, so the events stay held.
                                                      if (++hook->failures != heardAfterFailure)
                                                          return;
                                                      ZuSimHoldEvents(false);
                                                      QDeadlineTimer deadline(20000);
                                                      // Blocks the job's thread, holding back that scan's
                                                      // report, until the controller has dropped the
                                                      // phone; after 20 s it gives up and records the
                                                      // miss.
                                                      while (controller->connection()->deviceCount() != 0) {
                                                          if (deadline.hasExpired()) {
                                                              hook->heardInTime = false;
                                                              return;
                                                          }
                                                          QThread::yieldCurrentThread();
                                                      }
                                                  });
    // Arms the phone to leave during the scan jobs.
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_SCAN, 2);
    run([controller] { controller->PostOneKeyScan(ScanJunk); });
    disconnect(watch);
    QVERIFY(hook->heardInTime);
    // With 0 nothing released the events, so the controller still counts the phone; releasing them
    // now lets the removal through before reattach.
    if (heardAfterFailure == 0) {
        QCOMPARE(controller->connection()->deviceCount(), 1);
        ZuSimHoldEvents(false);
    }
    // The scan cut off and the ones that followed on a departed device all fail, whenever
    // the removal is heard: each was built with its job before the first ran.
    QVERIFY(only(QStringLiteral("signalOneKeyScanRespond")).isEmpty());
    // All five categories fail with -4, in the order 32, 64, 128, 256, 512.
    QCOMPARE(only(QStringLiteral("signalOneKeyScanFailed")),
             QStringList(
                 {QStringLiteral("signalOneKeyScanFailed(32, -4)"), QStringLiteral("signalOneKeyScanFailed(64, -4)"),
                  QStringLiteral("signalOneKeyScanFailed(128, -4)"), QStringLiteral("signalOneKeyScanFailed(256, -4)"),
                  QStringLiteral("signalOneKeyScanFailed(512, -4)")}));
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        // The storage list keeps the size from the complete scan.
        QCOMPARE(store->m_oneKeyResult.m_storageFiles.size(), storage);
        // Each failure is recorded with its code: a read that failed because the phone left.
        QCOMPARE(store->m_listAnswers.value(OneKeyCrashLogs).error, -4);
    }
    reattach();
}

void TestEngineJobs::removalMidCleanEndsAsFailure()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanJunk); });
    QVERIFY(ZuSimRecordCount(kHandle, "storageFiles", true) > 1);
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, 2);
    run([controller] { controller->PostOneKeyClear(OneKeyStorageFiles); });
    const QStringList ends = only(QStringLiteral("signalOneKeyClearRespond(32, 19"));
    // Exactly one end, as failure 19 with no item.
    QCOMPARE(ends, QStringList{QStringLiteral("signalOneKeyClearRespond(32, 19, null)")});
    // No success end (3599) is reported for the cut-off clean.
    QCOMPARE(only(QStringLiteral("signalOneKeyClearRespond(32, 3599")).size(), 0);
    reattach();
}

void TestEngineJobs::eraseAllSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("expected");
    // Each known step code has its own end value; 3 and 0 are no step, so nothing is posted and
    // nothing is reported.
    QTest::newRow("step 1") << 1 << QStringList({"signalEraseAllTask(1, 30)"});
    QTest::newRow("step 2") << 2 << QStringList({"signalEraseAllTask(2, 28)"});
    QTest::newRow("step 4") << 4 << QStringList({"signalEraseAllTask(4, 29)"});
    QTest::newRow("step 8") << 8 << QStringList({"signalEraseAllTask(8, 31)"});
    QTest::newRow("step 3: no job") << 3 << QStringList();
    QTest::newRow("step 0: no job") << 0 << QStringList();
}

void TestEngineJobs::eraseAllSteps()
{
    QFETCH(int, step);
    QFETCH(QStringList, expected);
    // The rows hold the library's step codes, unknown ones too.
    QCOMPARE(run([step] { CController::GetInstance()->PostEraseAllTask(CController::EraseAllStep(step)); }), expected);
}

void TestEngineJobs::eraseAllStoppedByStopAll()
{
    g_direct.clear();
    // Built before the stop, for step 4.
    CCtrlEraseAllCallback before(recordIntInt, 4);
    CController::GetInstance()->StopAll();
    CCtrlEraseAllCallback after(recordIntInt, 8);
    // The earlier callback answers -1 and records nothing, while the one built after the stop runs
    // normally.
    QCOMPARE(before.OnStateChange(29, 0, 0, nullptr), -1);
    QCOMPARE(after.OnStateChange(31, 0, 0, nullptr), 0);
    // Only the later callback's notification reached recordIntInt.
    QCOMPARE(g_direct, QStringList({"8, 31"}));
}

void TestEngineJobs::eraseAllStepFailureCarriesTheCode_data()
{
    // Both rows arm erase-all step 2's job: one makes the phone leave (ZU_ERROR_DEVICE_GONE), the
    // other fails it with ZU_ERROR_FAILED.
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("code");
    QTest::newRow("the device leaves") << true << int(ZU_ERROR_DEVICE_GONE);
    QTest::newRow("another failure") << false << int(ZU_ERROR_FAILED);
}

void TestEngineJobs::eraseAllStepFailureCarriesTheCode()
{
    QFETCH(bool, leaves);
    QFETCH(int, code);
    // Either the phone leaves during the first step job, or its first notification fails with the
    // row's code.
    if (leaves)
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_ERASE_STEP, 1);
    else
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_ERASE_STEP, 1, code);
    run([] { CController::GetInstance()->PostEraseAllTask(CController::EraseAllStep2); });
    // The code goes ahead of the step's failure notification, which carries none.
    QCOMPARE(only(QStringLiteral("signalErase")),
             QStringList({QStringLiteral("signalEraseFailed(201, %1)").arg(code), "signalEraseAllTask(2, 32)"}));
    if (leaves)
        reattach();
}

void TestEngineJobs::oneKeyScanPostsTenTasksInOrder()
{
    int posted = 0;
    const QStringList lines = run([&posted] { posted = CController::GetInstance()->PostOneKeyScan(ScanAll); });
    // ScanAll posts one task per category: ten.
    QCOMPARE(posted, 10);
    QCOMPARE(lines.size(), 10);
    // The ten reports arrive in this fixed category order.
    const QList<int> order = {OneKeyStorageFiles, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs,
                              OneKeyITunesCaches, OneKeyTempFiles,   OneKeyPhotoCompress,  OneKeyPhotoExport,
                              OneKeyLargeFiles,   OneKeyApps};
    const OneKeyScanResult &result = CGlobalData::GetInstance()->m_oneKeyResult;
    for (int i = 0; i < order.size(); ++i) {
        QCOMPARE(lines.at(i),
                 QStringLiteral("signalOneKeyScanRespond(%1, %2)").arg(order.at(i)).arg(result.count(order.at(i))));
        QVERIFY(result.count(order.at(i)) > 0);
    }
}

void TestEngineJobs::oneKeyScanWithoutFlagsOrDevice()
{
    CController *controller = CController::GetInstance();
    QVERIFY(run([controller] { controller->PostOneKeyScan(ScanAll); }).size() == 10);
    OneKeyScanResult &result = CGlobalData::GetInstance()->m_oneKeyResult;
    const int large = result.count(OneKeyLargeFiles);
    // Zero flags posts nothing and emits nothing, yet the six junk lists are emptied.
    QCOMPARE(run([controller] { QCOMPARE(controller->PostOneKeyScan(0), 0); }), QStringList());
    for (int category : {OneKeyCrashLogs, OneKeyDownloadedTemp, OneKeyITunesCaches, OneKeyPhotoCaches,
                         OneKeyStorageFiles, OneKeyTempFiles})
        QCOMPARE(result.count(category), 0);
    QCOMPARE(result.count(OneKeyLargeFiles), large); // not among the six

    // Without a device nothing is emptied.
    QVERIFY(run([controller] { controller->PostOneKeyScan(ScanJunk); }).size() == 5);
    // Detaches the phone and waits until the controller has dropped it.
    ZuSimDetachDevice(kHandle, 0);
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 0, 20000);
    // Without a device, both posts return 0 and the storage list keeps its content.
    QCOMPARE(controller->PostOneKeyScan(ScanAll), 0);
    QCOMPARE(controller->PostOneKeyClear(OneKeyStorageFiles), 0);
    QVERIFY(result.count(OneKeyStorageFiles) > 0);
    QVERIFY(ZuSimAttachDevice(kHandle, 0));
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 1, 20000);
}

void TestEngineJobs::scanAfterStopAllDoesNotMix()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanLargeFiles); });
    CGlobalData *store = CGlobalData::GetInstance();
    const int fresh = store->m_oneKeyResult.count(OneKeyLargeFiles);
    QVERIFY(fresh > 0);
    // The answer recorded by the scan: a positive ticket and error 0.
    const ListAnswer answered = store->m_listAnswers.value(OneKeyLargeFiles);
    QVERIFY(answered.ticket > 0);
    QCOMPARE(answered.error, 0);
    const ListAnswer tempAnswered = store->m_listAnswers.value(OneKeyTempFiles);

    // At 0.05 the temporary-file scan is still running when StopAll arrives.
    ZuSimSetTimeScale(0.05);
    m_recorder->clear();
    QCOMPARE(controller->PostOneKeyScan(ScanTempFiles | ScanLargeFiles), 2); // temporary files are long
    controller->StopAll();
    // A scan posted after StopAll runs normally.
    QCOMPARE(controller->PostOneKeyScan(ScanLargeFiles), 1);
    QVERIFY(drainWorker());
    // The stopped scans report nothing; the new one fills its list alone.
    QCOMPARE(m_recorder->lines, QStringList({QStringLiteral("signalOneKeyScanRespond(8, %1)").arg(fresh)}));
    const QList<OneKeyItemRecord> items = CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles;
    QCOMPARE(items.size(), fresh);
    // The temporary-file list ends empty: nothing from the stopped scan reached it.
    QCOMPARE(CGlobalData::GetInstance()->m_oneKeyResult.count(OneKeyTempFiles), 0);
    // A stopped scan records no answer, so one read after the StopAll knows none will come;
    // the new scan records its own.
    QCOMPARE(store->m_listAnswers.value(OneKeyTempFiles).ticket, tempAnswered.ticket);
    QVERIFY(store->m_listAnswers.value(OneKeyLargeFiles).ticket > answered.ticket);
}

void TestEngineJobs::cleanCodesEndAndFreeSpace_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("storage files") << int(OneKeyStorageFiles);
    QTest::newRow("photo caches") << int(OneKeyPhotoCaches);
    QTest::newRow("downloaded temporary files") << int(OneKeyDownloadedTemp);
    QTest::newRow("crash logs") << int(OneKeyCrashLogs);
    QTest::newRow("iTunes caches") << int(OneKeyITunesCaches);
    QTest::newRow("temporary files") << int(OneKeyTempFiles);
    QTest::newRow("compress photos") << int(OneKeyPhotoCompress);
}

void TestEngineJobs::cleanCodesEndAndFreeSpace()
{
    QFETCH(int, code);
    CController *controller = CController::GetInstance();
    // Each clear code needs its own scan first: photos for compression, temporary files for
    // themselves, and the junk scan for the rest.
    const int scanFlags = code == OneKeyPhotoCompress ? ScanPhotos : code == OneKeyTempFiles ? ScanTempFiles : ScanJunk;
    run([controller, scanFlags] { controller->PostOneKeyScan(scanFlags); });
    const int before = CGlobalData::GetInstance()->m_oneKeyResult.count(code);
    QVERIFY(before > 0);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);

    int posted = 0;
    const QStringList lines = run([&] { posted = controller->PostOneKeyClear(code); });
    QCOMPARE(posted, 1);
    QVERIFY(!lines.isEmpty());
    const QString hex = QString::number(code);
    // The last line is the single success end, 3599, with no item.
    QCOMPARE(lines.last(), QStringLiteral("signalOneKeyClearRespond(%1, 3599, null)").arg(code));
    QCOMPARE(only(QStringLiteral("signalOneKeyClearRespond(%1, 3599").arg(code)).size(), 1);
    // Every line before the end is a per-item report, each ending in ", item)".
    const int perItem = lines.size() - 1;
    if (code == OneKeyTempFiles)
        QCOMPARE(perItem, 0); // temporary files hand on no items
    else
        QVERIFY(perItem > 0);
    for (const QString &line : lines.mid(0, perItem))
        QVERIFY2(line.endsWith(QLatin1String(", item)")), qPrintable(line));
    QVERIFY(ZuSimFreeSpace(kHandle) > freeBefore);
    if (code == OneKeyPhotoCompress) // each compressed photo (14) left the compress list
        QCOMPARE(CGlobalData::GetInstance()->m_oneKeyResult.count(OneKeyPhotoCompress),
                 before - only(QStringLiteral("signalOneKeyClearRespond(2048, 14, item")).size());
    else
        QCOMPARE(CGlobalData::GetInstance()->m_oneKeyResult.count(code), 0);
}

void TestEngineJobs::exportWithoutSelectionRunsNothing()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanPhotos | ScanLargeFiles); });
    CGlobalData *store = CGlobalData::GetInstance();
    for (PhotoRecord &photo : store->m_oneKeyResult.m_photoExport)
        photo.m_checked = false;
    // An export with no checked photo still reports 1 posted task, but emits nothing.
    QCOMPARE(run([controller] { QCOMPARE(controller->PostOneKeyClear(OneKeyPhotoExportOnly), 1); }), QStringList());
    QCOMPARE(run([controller] { controller->PostOneKeyClear(OneKeyLargeFilesExportThenDelete); }),
             QStringList()); // none checked
    // 0x7777 is no clear code the controller knows, so nothing is emitted.
    QCOMPARE(run([controller] { controller->PostOneKeyClear(0x7777); }), QStringList());
}

void TestEngineJobs::exportAndDeleteRemovesSelected()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanPhotos); });
    CGlobalData *store = CGlobalData::GetInstance();
    QList<PhotoRecord> &photos = store->m_oneKeyResult.m_photoExport;
    QVERIFY(photos.size() >= 5);
    // Checks only photos 1 and 3.
    for (int i = 0; i < photos.size(); ++i)
        photos[i].m_checked = (i == 1 || i == 3);
    const int total = photos.size();
    // Remembered so it can be shown that the deleted second photo has left the list.
    const QString second = photos.at(1).m_deviceName;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    m_recorder->clear();
    QCOMPARE(controller->PostOneKeyClear(OneKeyPhotoExportThenDelete), 1);
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.last(),
             QStringLiteral("signalOneKeyClearRespond(%1, 3599, null)").arg(OneKeyPhotoExportThenDelete));
    // Each deleted photo left the list as the job reported it.
    QCOMPARE(photos.size(), total - 2);
    for (const PhotoRecord &photo : photos)
        QVERIFY(photo.m_deviceName != second);
    QVERIFY(ZuSimFreeSpace(kHandle) > freeBefore);
}

void TestEngineJobs::failedJobKeepsWhatItDidNotReport_data()
{
    QTest::addColumn<int>("scanFlags");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("kind");
    QTest::newRow("junk clean") << int(ScanJunk) << int(OneKeyStorageFiles) << "storageFiles";
    QTest::newRow("photo back-up-and-delete") << int(ScanPhotos) << int(OneKeyPhotoExportThenDelete) << "photos";
    QTest::newRow("large-file back-up-and-delete")
        << int(ScanLargeFiles) << int(OneKeyLargeFilesExportThenDelete) << "largeFiles";
}

// A job that fails after its second item: the lists lose exactly what it reported done,
// and every item the device still holds is still offered.
void TestEngineJobs::failedJobKeepsWhatItDidNotReport()
{
    QFETCH(int, scanFlags);
    QFETCH(int, code);
    QFETCH(QString, kind);
    // The cleans before emptied the kinds: the device starts from its fixture again.
    QVERIFY(ZuSimLoadFixture(ZuSimFixturePath()));
    CController *controller = CController::GetInstance();
    run([controller, scanFlags] { controller->PostOneKeyScan(scanFlags); });
    OneKeyScanResult &result = CGlobalData::GetInstance()->m_oneKeyResult;
    // The export-then-delete codes take their items from the export and large-file lists; the
    // other codes use the list of the same number.
    const int category = code == OneKeyPhotoExportThenDelete        ? OneKeyPhotoExport
                         : code == OneKeyLargeFilesExportThenDelete ? OneKeyLargeFiles
                                                                    : code;
    for (PhotoRecord &photo : result.m_photoExport)
        photo.m_checked = true;
    for (OneKeyItemRecord &file : result.m_largeFiles)
        file.m_checked = true;
    const int before = result.count(category);
    QVERIFY(before > 3);
    // The clean fails at its third notification, so two items are reported done first.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 3, -1);
    run([controller, code] { QCOMPARE(controller->PostOneKeyClear(code), 1); });
    QCOMPARE(only(QStringLiteral("signalOneKeyClearRespond(%1, 19").arg(code)).size(), 1);
    const int done = only(QStringLiteral("signalOneKeyClearRespond(%1, 14, item").arg(code)).size();
    QCOMPARE(done, 2);
    QCOMPARE(result.count(category), before - done);
    // The store may still offer more items than the phone has live records of that kind, but never
    // fewer.
    QVERIFY(result.count(category) >= ZuSimRecordCount(kHandle, kind.toLatin1().constData(), false));
}

// The item the device finished while a stop was on its way is still reported (and leaves
// its list); the job is stopped after it.
void TestEngineJobs::itemDoneAfterStopIsReported()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanLargeFiles); });
    OneKeyScanResult &result = CGlobalData::GetInstance()->m_oneKeyResult;
    QVERIFY(result.m_largeFiles.size() >= 2);
    const OneKeyItemRecord first = result.m_largeFiles.at(0);
    const int before = result.m_largeFiles.size();
    CleanItem item;
    // Converts the store record into the item a device notification would carry.
    recordToCleanItem(first, &item);
    m_recorder->clear();
    // Built before StopAll, so each call below answers -1.
    CCtrlOneKeyClearCallback callback(NotifyOneKeyClearRespond, OneKeyLargeFilesExportThenDelete);
    controller->StopAll();
    QCOMPARE(callback.OnStateChange(ZU_NOTIFY_ITEM_DONE, qint64(first.m_size), 0, &item), -1);
    QCOMPARE(callback.OnStateChange(ZU_NOTIFY_ITEM_BACKED_UP, qint64(first.m_size), 0, &item), -1);
    QCOMPARE(callback.OnStateChange(ZU_NOTIFY_JOB_DONE, 1, 0, nullptr), -1);
    // Only the item-done report reaches the hub; the backed-up notification and the job end add no
    // line.
    QTRY_COMPARE(m_recorder->lines.size(), 1);
    QCOMPARE(m_recorder->lines.first(),
             QStringLiteral("signalOneKeyClearRespond(%1, 14, item)").arg(OneKeyLargeFilesExportThenDelete));
    QCOMPARE(result.m_largeFiles.size(), before - 1);
    QVERIFY(!result.m_largeFiles.contains(first));
}

// The device finished an erase before it saw the stop: those records are gone, and the
// stopped run hears so. A failure after the stop is no news.
void TestEngineJobs::eraseEndAfterStopIsReported()
{
    m_recorder->clear();
    CCtrlEraseNoteDataCallback done(NotifyEraseNoteData);
    CCtrlEraseCallLogDataCallback failed(NotifyEraseCallLogData);
    // Makes the call-log callback report a failure as signalEraseFailed, using the call-history
    // kind's erase id.
    failed.setFailureReport(notifyEraseFailed, findDataKind(KindCallHistory)->eraseFailure);
    CController::GetInstance()->StopAll();
    // Both callbacks answer -1, as stopped callbacks do, yet both still notify.
    QCOMPARE(done.OnStateChange(ZU_NOTIFY_JOB_DONE, 3, 0, nullptr), -1);
    QCOMPARE(failed.OnStateChange(ZU_NOTIFY_JOB_FAILED, ZU_ERROR_DEVICE_GONE, 0, nullptr), -1);
    QCoreApplication::processEvents(); // the hub's queued signals, emitted above
    // Both ends are told: the stopped run that awaits the job learns how it ended.
    QCOMPARE(m_recorder->lines.size(), 2);
    QCOMPARE(m_recorder->lines.first(), QStringLiteral("signalEraseNoteData()"));
    QVERIFY2(m_recorder->lines.last().startsWith(QLatin1String("signalEraseFailed(")),
             qPrintable(m_recorder->lines.last()));
    QVERIFY2(m_recorder->lines.last().endsWith(QStringLiteral(", %1)").arg(ZU_ERROR_DEVICE_GONE)),
             qPrintable(m_recorder->lines.last()));
}

void TestEngineJobs::appRemovalOfCheckedApps()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanApps); });
    QList<AppResultInfo> &apps = CGlobalData::GetInstance()->m_oneKeyResult.m_apps;
    QVERIFY(apps.size() >= 3);
    const int total = apps.size();
    for (AppResultInfo &app : apps)
        app.checked = false;
    // Only apps 0 and 2 are checked.
    apps[0].checked = true;
    apps[2].checked = true;
    const QString kept = apps.at(1).name;
    int posted = 0;
    const QStringList lines = run([&] { posted = controller->PostOneKeyClear(OneKeyApps); });
    // One task per checked app.
    QCOMPARE(posted, 2);
    QCOMPARE(apps.size(), total - 2);
    // The unchecked app moves to the front once the other two are removed.
    QCOMPARE(apps.at(0).name, kept);
    // One end per app, each with the removed app's record; no per-item app notifications.
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(QLatin1String("signalOneKeyClearRespond(16, 15, app")), qPrintable(line));
    // A fresh scan shows the same count, so both apps are gone from the phone itself.
    run([controller] { controller->PostOneKeyScan(ScanApps); });
    QCOMPARE(apps.size(), total - 2); // really gone from the device
}

void TestEngineJobs::appRemovalFailureSaysWhy_data()
{
    QTest::addColumn<bool>("phoneLeaves");
    QTest::addColumn<int>("error");
    QTest::newRow("the phone keeps the app") << false << int(ZU_ERROR_FAILED);
    // Told apart from a kept app, the removals the phone cut off are no failures to report.
    QTest::newRow("the phone leaves") << true << int(ZU_ERROR_DEVICE_GONE);
}

void TestEngineJobs::appRemovalFailureSaysWhy()
{
    QFETCH(bool, phoneLeaves);
    QFETCH(int, error);
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanApps); });
    QList<AppResultInfo> &apps = CGlobalData::GetInstance()->m_oneKeyResult.m_apps;
    QVERIFY(apps.size() >= 2);
    for (AppResultInfo &app : apps)
        app.checked = false;
    apps[0].checked = true;
    apps[1].checked = true;
    // Either the phone leaves during the first clean job, or the first checked app is made to fail
    // its removal.
    if (phoneLeaves)
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, 1);
    else
        ZuSimSetFailingApp(kHandle, apps.at(0).identifier.toUtf8().constData());
    QList<int> errors;
    // With this as context, the lambda runs on the test thread, like the recorder's slots, and
    // collects only job-failed errors.
    QMetaObject::Connection heard = connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond,
                                            this, [&errors](int, int notify, const OneKeyClearItem &result) {
                                                if (notify == ZU_NOTIFY_JOB_FAILED)
                                                    errors << result.error;
                                            });
    run([controller] { QCOMPARE(controller->PostOneKeyClear(OneKeyApps), 2); });
    disconnect(heard);
    // The kept app alone fails; a phone that left fails both removals.
    QCOMPARE(errors, phoneLeaves ? QList<int>({error, error}) : QList<int>({error}));
    if (phoneLeaves)
        reattach();
}

void TestEngineJobs::appSizes()
{
    CController *controller = CController::GetInstance();
    run([controller] { controller->PostOneKeyScan(ScanApps); });
    const QList<AppResultInfo> apps = CGlobalData::GetInstance()->m_oneKeyResult.m_apps;
    QVERIFY(apps.size() >= 2);
    // Picks the first app unless it is the one the later check expects to find under "WeChat".
    const int pick = apps.at(0).name == QString::fromUtf8("微信") ? 1 : 0;
    const QString first = apps.at(pick).name;
    const QStringList lines = run([&] {
        // Asks by the upper-cased name, by "WeChat" and by an unknown name.
        controller->PostLoadAppSizeTask({first.toUpper(), QStringLiteral("WeChat"), QStringLiteral("NoSuchApp")});
    });
    QCOMPARE(lines, QStringList({"signalLoadAppSize()"}));
    const QMap<QString, qint64> sizes = CGlobalData::GetInstance()->m_appDataSizes;
    QVERIFY2(sizes.contains(first), qPrintable(QStringList(sizes.keys()).join(',') + " / "
                                               + first)); // case-insensitive match, stored under the app's name
    QCOMPARE(sizes.value(first), apps.at(pick).dataSize);
    QVERIFY(!sizes.contains(QStringLiteral("NoSuchApp")));
    for (const AppResultInfo &app : apps)
        if (app.name == QString::fromUtf8("微信"))
            QVERIFY(sizes.contains(QStringLiteral("WeChat")));
}

void TestEngineJobs::eraseKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("fixtureKind"); // deleted records gone afterwards; "" unchecked

    using P = void (CController::*)(int, const QVector<qint64> &);
    Q_UNUSED(sizeof(P));
    // Each record kind gets three rows: mode 0, mode 2, and mode 1 with no ids. chat marks the
    // kinds that emit nothing in mode 2, and fixture names the simulator kind whose deleted
    // records are checked.
    const struct
    {
        const char *kind;
        const char *signal;
        const char *fixture;
        bool chat;
    } kinds[] = {
        {"sms", "signalEraseSMSData()", "", false},
        {"calllog", "signalEraseCallLogData()", "calls", false},
        {"note", "signalEraseNoteData()", "notes", false},
        {"smsattachment", "signalEraseSMSAttachmentData()", "", false},
        {"noteattachment", "signalEraseNoteAttachmentData()", "", false},
        {"safarihistory", "signalEraseSafariHistoryData()", "safariHistory", false},
        {"safaricookie", "signalEraseSafariCookieData()", "", false},
        {"safaricache", "signalEraseSafariCacheData()", "", false},
        {"whatsapp", "signalEraseWhatsAppData()", "whatsapp", true},
        {"whatsappattachment", "signalEraseWhatsAppAttachmentData()", "", true},
        {"viber", "signalEraseViberData()", "", true},
        {"kik", "signalEraseKikData()", "", true},
        {"kikattachment", "signalEraseKikAttachmentData()", "", true},
    };
    for (const auto &k : kinds) {
        QTest::newRow(qPrintable(QStringLiteral("%1 deleted").arg(QLatin1String(k.kind))))
            << k.kind << 0 << k.signal << k.fixture;
        // Mode 2: the chat kinds know no such mode; the others erase deleted records.
        QTest::newRow(qPrintable(QStringLiteral("%1 mode 2").arg(QLatin1String(k.kind))))
            << k.kind << 2 << (k.chat ? QString() : QString::fromLatin1(k.signal)) << QString();
        // Mode 1 with an empty id list still ends with the kind's signal.
        QTest::newRow(qPrintable(QStringLiteral("%1 selected, none given").arg(QLatin1String(k.kind))))
            << k.kind << 1 << k.signal << QString();
    }
    QTest::newRow("photo, any mode erases the given ids") << "photo" << 0 << "signalErasePhotoAndVideoData()"
                                                          << "";
    // Erases of a whole kind take no mode; their -1 is never read.
    QTest::newRow("contacts") << "contact" << -1 << "signalEraseContactData()"
                              << "contacts";
    QTest::newRow("calendar") << "calendar" << -1 << "signalEraseCalendarData()"
                              << "calendar";
    QTest::newRow("bookmarks") << "bookmark" << -1 << "signalEraseBookMarkData()"
                               << "bookmarks";
    QTest::newRow("voice memos") << "voicememo" << -1 << "signalEraseVoiceMemoData()"
                                 << "voiceMemos";
}

void TestEngineJobs::eraseKinds()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(QString, signal);
    QFETCH(QString, fixtureKind);
    CController *c = CController::GetInstance();
    // Maps each row's kind to the controller's post function for that record kind.
    const QMap<QString, void (CController::*)(RecordEraseMode, const QVector<qint64> &)> posts = {
        {"sms", &CController::PostEraseSMSDataTask},
        {"calllog", &CController::PostEraseCallLogDataTask},
        {"note", &CController::PostEraseNoteDataTask},
        {"smsattachment", &CController::PostEraseSMSAttachmentTask},
        {"noteattachment", &CController::PostEraseNoteAttachmentTask},
        {"safarihistory", &CController::PostEraseSafariHistoryDataTask},
        {"safaricookie", &CController::PostEraseSafariCookieDataTask},
        {"safaricache", &CController::PostEraseSafariCacheDataTask},
        {"photo", &CController::PostErasePhotoAndVideoDataTask},
        {"whatsapp", &CController::PostEraseWhatsAppDataTask},
        {"whatsappattachment", &CController::PostEraseWhatsAppAttachmentDataTask},
        {"viber", &CController::PostEraseViberDataTask},
        {"kik", &CController::PostEraseKikDataTask},
        {"kikattachment", &CController::PostEraseKikAttachmentDataTask},
    };
    const QMap<QString, void (CController::*)()> whole = {
        {"contact", &CController::PostEraseContactDataTask},
        {"calendar", &CController::PostEraseCalendarDataTask},
        {"bookmark", &CController::PostEraseBookMarkDataTask},
        {"voicememo", &CController::PostEraseVoiceMemoDataTask},
    };
    const QByteArray fixture = fixtureKind.toUtf8();
    // Live count before the erase, taken only for kinds the row checks.
    const int liveBefore = fixture.isEmpty() ? 0 : ZuSimRecordCount(kHandle, fixture.constData(), false);
    const QStringList lines = run([&] {
        if (whole.contains(kind))
            (c->*whole.value(kind))();
        else
            (c->*posts.value(kind))(RecordEraseMode(mode), QVector<qint64>()); // unknown modes too
    });
    QCOMPARE(lines, signal.isEmpty() ? QStringList() : QStringList({signal}));
    if (!fixture.isEmpty()) {
        // The deleted records are gone; the live ones stay.
        QCOMPARE(ZuSimRecordCount(kHandle, fixture.constData(), true), liveBefore);
        QCOMPARE(ZuSimRecordCount(kHandle, fixture.constData(), false), liveBefore);
    }
}

void TestEngineJobs::eraseSelectedMessages()
{
    CController *c = CController::GetInstance();
    run([c] { c->PostLoadSMSDataTask(); });
    const QList<SmsConversationRecord> conversations = CGlobalData::GetInstance()->m_smsConversations;
    QVERIFY(conversations.size() >= 2);
    const int before = ZuSimRecordCount(kHandle, "messages", true);
    // The first two conversations' ids are the selection to erase.
    const QVector<qint64> ids = {conversations.at(0).m_id, conversations.at(1).m_id};
    QCOMPARE(run([&] { c->PostEraseSMSDataTask(EraseGivenRecords, ids); }), QStringList({"signalEraseSMSData()"}));
    QVERIFY(ZuSimRecordCount(kHandle, "messages", true) < before);
    run([c] { c->PostLoadSMSDataTask(); });
    for (const SmsConversationRecord &conversation : CGlobalData::GetInstance()->m_smsConversations)
        QVERIFY(!ids.contains(conversation.m_id));
}

void TestEngineJobs::weChatBatchSignalsOnce()
{
    CController *c = CController::GetInstance();
    run([c] { c->PostLoadWeChatDataTask(); });
    const QList<WeChatAccountRecord> accounts = CGlobalData::GetInstance()->m_weChatAccounts;
    QVERIFY(accounts.size() >= 2);
    QVERIFY(!accounts.at(0).m_conversations.isEmpty());
    QVERIFY(!accounts.at(1).m_conversations.isEmpty());

    // Two accounts, one with an empty list: one task, one signal.
    QMap<qint64, QVector<qint64>> map;
    // Account 0 gets one conversation and account 1 an empty list.
    map[accounts.at(0).m_id] = {accounts.at(0).m_conversations.at(0)->m_id};
    map[accounts.at(1).m_id] = {};
    int posted = 0;
    QCOMPARE(run([&] { posted = c->PostEraseWeChatDataTask(EraseGivenRecords, map); }),
             QStringList({"signalEraseWeChatData()"}));
    QCOMPARE(posted, 1);

    // Two accounts with records: two tasks, still one signal, after the last.
    map[accounts.at(1).m_id] = {accounts.at(1).m_conversations.at(0)->m_id};
    if (accounts.at(0).m_conversations.size() > 1)
        map[accounts.at(0).m_id] = {accounts.at(0).m_conversations.at(1)->m_id};
    QCOMPARE(run([&] { posted = c->PostEraseWeChatDataTask(EraseGivenRecords, map); }),
             QStringList({"signalEraseWeChatData()"}));
    QCOMPARE(posted, 2);

    // Deleted records of both accounts, and an unknown mode: nothing.
    QCOMPARE(run([&] { c->PostEraseWeChatDataTask(EraseDeletedRecords, map); }),
             QStringList({"signalEraseWeChatData()"}));
    QCOMPARE(run([&] { c->PostEraseWeChatDataTask(RecordEraseMode(2), map); }), QStringList());
    // No account with records: nothing posted.
    QCOMPARE(c->PostEraseWeChatDataTask(EraseGivenRecords, QMap<qint64, QVector<qint64>>()), 0);
    // An unknown account handle is looked up, not dereferenced. The phone no longer has
    // that account, so nothing of it is left to erase: its end is reported all the same,
    // alone or in a batch, or a run awaiting each account's end would wait for ever.
    QMap<qint64, QVector<qint64>> unknown;
    // A handle that matches no loaded account.
    unknown[0x7fffffff12345678LL] = {1};
    QCOMPARE(run([&] { posted = c->PostEraseWeChatDataTask(EraseGivenRecords, unknown); }),
             QStringList({"signalEraseWeChatData()"}));
    QCOMPARE(posted, 1);
    // Mixed with a real account, the batch still ends with one signal.
    unknown[accounts.at(0).m_id] = {accounts.at(0).m_conversations.at(0)->m_id};
    QCOMPARE(run([&] { c->PostEraseWeChatDataTask(EraseGivenRecords, unknown); }),
             QStringList({"signalEraseWeChatData()"}));
}

// GUI-less main; the QTRY macros and drainWorker spin its event loop to deliver the hub's queued
// signals.
QTEST_GUILESS_MAIN(TestEngineJobs)
#include "TestEngineJobs.moc"
