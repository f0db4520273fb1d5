/*
 * Drives the controller singleton through the simulated device library. initTestCase writes a
 * device-type file, resets the simulation, registers the connect and disconnect functions and then
 * starts the monitor. Each test attaches handles with attach, which waits until the recorder sees
 * the arrival signal. Posted connect tasks finish before the checks because each test waits on
 * drainWorker. The controller and the simulation keep their state from test to test, so cleanup
 * detaches every listed device and clears the simulated faults, and each test gets a new recorder.
 */
#include "ConnectTask.h"
#include "Controller.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "TaskCallback.h"

#include <zudriver_sim.h>

#include <AppStyle.h>

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

// The controller, the device connection and the connect job through the simulated
// device library.
class TestEngineDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrivalAndConnect();
    void connectAnswers_data();
    void connectAnswers();
    void twoDevices();
    void arrivalWithoutObjectTakesNoPlace();
    void removalIsSignExtended();
    void readDeviceInfo();
    void queriesWithoutDevice();
    void taskBuiltAfterDeviceLeftDoesNothing();
    void secondRegistrationHasNoEffect();
    void stormOfArrivalsAndRemovalsDuringPosting();

private:
    // Both return true only once the recorder holds a new matching signal line, within 20 seconds.
    bool attach(int handle);
    bool detach(int handle);
    // Must outlive every test, since the application folder is pointed at it.
    QTemporaryDir m_folder;
    HubRecorder *m_recorder = nullptr;
};

// Never reset: only secondRegistrationHasNoEffect uses it, and that test expects it to stay 0.
static int g_secondAttachCalls = 0;
static int secondAttach(int, void *)
{
    ++g_secondAttachCalls;
    return 0;
}

void TestEngineDevice::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QFile xml(m_folder.filePath(QStringLiteral("deviceType_config.xml")));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    // The product types iPhone14,2 and iPhone14,3 map to "Test Phone", the device type that
    // arrivalAndConnect reads back.
    xml.write("<root><devices>"
              "<devieType><name>Test Phone</name><list>iPhone14,2 iPhone14,3</list></devieType>"
              "</devices></root>");
    xml.close();
    AppStyle::setApplicationFolder(m_folder.path());

    QVERIFY(ZuSimReset()); // before Start: a reset forgets the receiver
    CTaskCallback::GetInstance();
    CController *controller = CController::GetInstance();
    // The functions are registered before the monitor starts, so no arrival can come in unhandled;
    // secondRegistrationHasNoEffect shows that later registrations are ignored.
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    controller->StartDeviceMonitor();
}

void TestEngineDevice::init()
{
    // A new recorder for each test, so tests that compare the whole line list see only their own
    // signals.
    m_recorder = new HubRecorder;
}

void TestEngineDevice::cleanup()
{
    DeviceConnectionManager *connection = CController::GetInstance()->connection();
    // Always detaches index 0, because the list shifts down after a removal. The 64-round cap
    // stops cleanup from hanging if a device never leaves.
    for (int i = 0; i < 64 && connection->deviceCount() > 0; ++i)
        detach(connection->GetDevice(0).first);
    QCOMPARE(connection->deviceCount(), 0);
    // Clearing the faults keeps refused runs and failed getters from reaching the next test.
    ZuSimClearFaults();
    QVERIFY(!m_recorder->wrongThread);
    delete m_recorder;
    m_recorder = nullptr;
}

bool TestEngineDevice::attach(int handle)
{
    // The count is taken first, so an arrival signal from earlier in the test does not satisfy the
    // wait.
    const int before = m_recorder->count(QStringLiteral("singalDevConnToPC"));
    if (!ZuSimAttachDevice(handle, 0))
        return false;
    // Also gives false at once if the simulation refuses to attach the handle.
    return QTest::qWaitFor([&] { return m_recorder->count(QStringLiteral("singalDevConnToPC")) > before; }, 20000);
}

bool TestEngineDevice::detach(int handle)
{
    // The handle goes through qint64 to unsigned, so -1 reads 18446744073709551615, which is how
    // the removal line names it.
    const QString line = QStringLiteral("singalDevDisconnFromPC(%1)").arg(qulonglong(qint64(handle)));
    // Counts exact matches, so a handle that already left once in the same test needs a new line.
    const int before = m_recorder->lines.count(line);
    ZuSimDetachDevice(handle, 0);
    return QTest::qWaitFor([&] { return m_recorder->lines.count(line) > before; }, 20000);
}

void TestEngineDevice::arrivalAndConnect()
{
    CController *controller = CController::GetInstance();
    QVERIFY(attach(5));
    QCOMPARE(controller->connection()->GetDevice(0).first, 5);
    QVERIFY(controller->connection()->GetDevice(0).second);
    QVERIFY(controller->PostConnectDevTask());
    QVERIFY(drainWorker());
    // The whole list is compared, so the arrival must give exactly one line and the connect
    // exactly one more.
    QCOMPARE(m_recorder->lines, QStringList({"singalDevConnToPC()", "signalConnToDev(3, 5)"}));
    CGlobalData *store = CGlobalData::GetInstance();
    QCOMPARE(store->m_deviceInfo.m_deviceType, QStringLiteral("Test Phone"));
}

void TestEngineDevice::connectAnswers_data()
{
    QTest::addColumn<int>("answer"); // 0: the library refuses to run the connect
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("deviceStays");
    // Only answer 16 keeps the device listed; 17, 99 and a refused run all end with
    // signalConnToDev(4, 0) and the device dropped.
    QTest::newRow("trust needed") << 16 << "signalConnToDev(2, 9)" << true;
    QTest::newRow("failed 17") << 17 << "signalConnToDev(4, 0)" << false;
    QTest::newRow("failed 99") << 99 << "signalConnToDev(4, 0)" << false;
    QTest::newRow("Run refused") << 0 << "signalConnToDev(4, 0)" << false;
}

void TestEngineDevice::connectAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, signal);
    QFETCH(bool, deviceStays);
    CController *controller = CController::GetInstance();
    QVERIFY(attach(9));
    // Answer 0 is not sent as a connect answer; the simulation refuses to run the connect job
    // instead.
    if (answer == 0)
        ZuSimRefuseRun(9, ZU_SIM_JOB_CONNECT);
    else
        ZuSimSetConnectAnswer(9, answer);
    QVERIFY(controller->PostConnectDevTask());
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.last(), signal);
    QCOMPARE(controller->connection()->deviceCount(), deviceStays ? 1 : 0);
    if (deviceStays) {
        // The device waits for the user; a new connect can be posted for it.
        ZuSimSetConnectAnswer(9, 12);
        QVERIFY(controller->PostConnectDevTask());
        QVERIFY(drainWorker());
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("signalConnToDev(3, 9)"));
    } else {
        QVERIFY(!controller->PostConnectDevTask());
        // The library still knows the device; its removal reaches us all the same.
        QVERIFY(detach(9));
    }
}

void TestEngineDevice::twoDevices()
{
    CController *controller = CController::GetInstance();
    QVERIFY(attach(1));
    QVERIFY(attach(2));
    QCOMPARE(controller->connection()->deviceCount(), 2);
    QCOMPARE(controller->connection()->GetDevice(0).first, 1);
    QCOMPARE(controller->connection()->GetDevice(1).first, 2);
    // An index past the end gives a null device without failing.
    QCOMPARE(controller->connection()->GetDevice(2).second, nullptr);
    QVERIFY(controller->PostConnectDevTask());
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.last(), QStringLiteral("signalConnToDev(3, 1)"));

    // After handle 1 leaves, handle 2 moves to index 0 and the next connect targets it.
    QVERIFY(detach(1));
    QCOMPARE(controller->connection()->GetDevice(0).first, 2);
    QVERIFY(controller->PostConnectDevTask());
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.last(), QStringLiteral("signalConnToDev(3, 2)"));
}

void TestEngineDevice::arrivalWithoutObjectTakesNoPlace()
{
    // The library has no object for handle 3: the arrival is reported, but device 0
    // stays the one jobs can use.
    CController *controller = CController::GetInstance();
    QVERIFY(attach(1));
    // The getter fault is set before the arrival, so handle 3 never enters the connection list.
    ZuSimFailGetter(3, ZU_SIM_GET_DEVICE);
    QVERIFY(attach(3));
    QCOMPARE(controller->connection()->deviceCount(), 1);
    QCOMPARE(controller->connection()->GetDevice(0).first, 1);
    QVERIFY(controller->connection()->GetDevice(0).second);
    QCOMPARE(controller->connection()->GetDevice(1).second, nullptr);
    // Detached here because cleanup only detaches listed devices; the result is not checked.
    detach(3);
}

void TestEngineDevice::removalIsSignExtended()
{
    QVERIFY(attach(-1));
    QCOMPARE(CController::GetInstance()->connection()->GetDevice(0).first, -1);
    QVERIFY(CController::GetInstance()->PostConnectDevTask());
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.last(), QStringLiteral("signalConnToDev(3, -1)"));
    QVERIFY(detach(-1));
    QVERIFY(m_recorder->lines.contains(QStringLiteral("singalDevDisconnFromPC(18446744073709551615)")));
}

void TestEngineDevice::readDeviceInfo()
{
    CController *controller = CController::GetInstance();
    QVERIFY(attach(3));
    // Copied, because ReadDeviceInfo returns the shared global block that the next read
    // overwrites.
    const DeviceInfoRecord info = *controller->ReadDeviceInfo();
    QVERIFY(!info.m_deviceName.isEmpty());
    QVERIFY(!info.m_deviceId.isEmpty());
    QVERIFY(!info.m_productType.isEmpty());
    QVERIFY(!info.m_activationState.isEmpty());
    // Free space comes straight from the simulation's value for handle 3.
    QCOMPARE(info.m_freeSpace, ZuSimFreeSpace(3));
    QVERIFY(info.m_totalSpace > info.m_freeSpace);
    QVERIFY(detach(3));

    // Without a device: the name empties, free space becomes -1, the rest stays.
    DeviceInfoRecord *block = controller->ReadDeviceInfo();
    QVERIFY(block == &CGlobalData::GetInstance()->m_deviceInfo);
    QVERIFY(block->m_deviceName.isEmpty());
    QCOMPARE(block->m_freeSpace, qint64(-1));
    QCOMPARE(block->m_totalSpace, info.m_totalSpace);
    QCOMPARE(block->m_deviceId, info.m_deviceId);
}

void TestEngineDevice::queriesWithoutDevice()
{
    CController *controller = CController::GetInstance();
    // With no device, posting fails and every query answers false.
    QVERIFY(!controller->PostConnectDevTask());
    QVERIFY(!controller->IsDeviceLocked());
    QVERIFY(!controller->IsFindMyIPhoneOn());
    QVERIFY(!controller->IsBackupEncrypted());
    QVERIFY(!controller->CheckBackupPassword(QString()));

    QVERIFY(attach(4));
    ZuSimSetLocked(4, true);
    ZuSimSetFindMyIPhone(4, true);
    // Setting a backup password is what makes IsBackupEncrypted true.
    ZuSimSetBackupPassword(4, "secret");
    QVERIFY(controller->IsDeviceLocked());
    QVERIFY(controller->IsFindMyIPhoneOn());
    QVERIFY(controller->IsBackupEncrypted());
    QVERIFY(!controller->CheckBackupPassword(QString())); // still asked, with ""
    QVERIFY(!controller->CheckBackupPassword(QStringLiteral("wrong")));
    QVERIFY(controller->CheckBackupPassword(QStringLiteral("secret")));
}

void TestEngineDevice::taskBuiltAfterDeviceLeftDoesNothing()
{
    QVERIFY(attach(6));
    QVERIFY(detach(6));
    // Cleared so the attach and detach lines do not hide any line the task might add.
    m_recorder->clear();
    auto *task = new CConnectTask(NotifyConnToDev);
    QVERIFY(!task->hasWork());
    QVERIFY(!task->callback());
    CController::GetInstance()->PostTask(task);
    QVERIFY(drainWorker());
    QVERIFY(m_recorder->lines.isEmpty());
}

void TestEngineDevice::secondRegistrationHasNoEffect()
{
    CController *controller = CController::GetInstance();
    // Passes nullptr as data; the counter staying 0 shows the new function is never called.
    controller->SetDevConnectCallback(secondAttach, nullptr);
    QVERIFY(attach(8)); // the first function still emits the signal
    QCOMPARE(g_secondAttachCalls, 0);
}

void TestEngineDevice::stormOfArrivalsAndRemovalsDuringPosting()
{
    CController *controller = CController::GetInstance();
    std::atomic<bool> done{false};
    // Attaches and detaches handles 100 to 103 for 40 rounds from a second thread, while the main
    // thread posts and queries.
    std::thread storm([&done] {
        for (int round = 0; round < 40; ++round) {
            for (int h = 100; h < 104; ++h)
                ZuSimAttachDevice(h, 0);
            // Only spreads the storm over the posting; no step waits for another.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (int h = 100; h < 104; ++h)
                ZuSimDetachDevice(h, 0);
        }
        done = true;
    });
    int posted = 0;
    while (!done) {
        posted += controller->PostConnectDevTask() ? 1 : 0;
        controller->ReadDeviceInfo();
        controller->IsDeviceLocked();
        // Lets queued signals reach the recorder while the loop keeps posting.
        QCoreApplication::processEvents();
    }
    // Joined before draining, so no arrival can come in after the worker is emptied.
    storm.join();
    QVERIFY(drainWorker());
    // A final detach pass for all four handles before waiting for the list to empty, so cleanup's
    // zero-count check holds.
    for (int h = 100; h < 104; ++h)
        ZuSimDetachDevice(h, 0);
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 0, 20000);
    QVERIFY(drainWorker());
    // Every connect signal names one of the storm's devices or reports a failure.
    for (const QString &line : m_recorder->lines) {
        if (line.startsWith(QLatin1String("signalConnToDev(")))
            QVERIFY2(
                QRegularExpression(QStringLiteral("^signalConnToDev\\((3|2), 10[0-3]\\)$|^signalConnToDev\\(4, 0\\)$"))
                    .match(line)
                    .hasMatch(),
                qPrintable(line));
    }
    // The count is only logged; how many posts succeed depends on timing.
    qDebug("posted %d connect tasks during the storm", posted);
}

QTEST_GUILESS_MAIN(TestEngineDevice)
#include "TestEngineDevice.moc"
