#include "Controller.h"
#include "EngineTypes.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "Task.h"
#include "TaskCallback.h"
#include "TestSemaphore.h"

#include <zudriver_sim.h>

#include <AppStyle.h>

#include <QMetaMethod>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <mutex>

// The load postings of the controller through the worker and the simulated device
// library: one signal per posted load, none after a stop, nothing without a device, and
// repeated reloads of every kind (run under the sanitizers).
namespace {
// Holds the worker until released, so that loads can be posted and stopped before they
// run.
class GateProcess : public CProcessTask
{
public:
    explicit GateProcess(QSharedPointer<TestSemaphore> gate)
        : m_gate(gate)
    { }
    void Process() override { m_gate->acquire(); }

private:
    QSharedPointer<TestSemaphore> m_gate;
};

class GateTask : public CTask
{
public:
    explicit GateTask(QSharedPointer<TestSemaphore> gate) { setProcess(new GateProcess(gate)); }
};

using Post = void (CController::*)();
} // namespace

Q_DECLARE_METATYPE(Post)

class TestEngineLoadPosting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyKind_data();
    void postingReportsOnce();
    void postingReportsOnce_data() { everyKind_data(); }
    void stopBeforeRunEndsSilently();
    void stopBeforeRunEndsSilently_data() { everyKind_data(); }
    void nothingWithoutDevice();
    void nothingWithoutDevice_data() { everyKind_data(); }
    void repeatedReloadsOfEveryKind();

private:
    QTemporaryDir m_folder;
    HubRecorder *m_recorder = nullptr;
    int m_handle = 0;
};

void TestEngineLoadPosting::initTestCase()
{
    QVERIFY(m_folder.isValid());
    AppStyle::setApplicationFolder(m_folder.path());
    QVERIFY(ZuSimReset());
    CTaskCallback::GetInstance();
    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    controller->StartDeviceMonitor();
    m_handle = ZuSimDefaultHandle();
}

void TestEngineLoadPosting::init()
{
    m_recorder = new HubRecorder;
    DeviceConnectionManager *connection = CController::GetInstance()->connection();
    if (connection->deviceCount() == 0) {
        QVERIFY(ZuSimAttachDevice(m_handle, 0));
        QVERIFY(QTest::qWaitFor([&] { return connection->deviceCount() > 0; }, 20000));
    }
    QVERIFY(drainWorker());
    m_recorder->clear();
}

void TestEngineLoadPosting::cleanup()
{
    QVERIFY(drainWorker());
    QVERIFY(!m_recorder->wrongThread);
    delete m_recorder;
    m_recorder = nullptr;
}

void TestEngineLoadPosting::everyKind_data()
{
    QTest::addColumn<Post>("post");
    QTest::addColumn<QString>("signal");
    // One row per load of the kinds table that reports (kinds sharing a load share a row).
    QList<Post> seen;
    for (const DataKindInfo &kind : dataKinds()) {
        if (!kind.loaded || seen.contains(kind.load))
            continue;
        seen << kind.load;
        QTest::newRow(kind.name) << kind.load
                                 << QString::fromLatin1(QMetaMethod::fromSignal(kind.loaded).name()) + "()";
    }
}

void TestEngineLoadPosting::postingReportsOnce()
{
    QFETCH(Post, post);
    QFETCH(QString, signal);
    CController *controller = CController::GetInstance();
    (controller->*post)();
    (controller->*post)();
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.filter(QStringLiteral("signalLoad")), QStringList({signal, signal}));
}

void TestEngineLoadPosting::stopBeforeRunEndsSilently()
{
    QFETCH(Post, post);
    QFETCH(QString, signal);
    CController *controller = CController::GetInstance();
    auto gate = QSharedPointer<TestSemaphore>::create();
    controller->PostTask(new GateTask(gate));
    (controller->*post)();
    controller->StopAll();
    (controller->*post)(); // built after the stop: runs normally
    gate->release();
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->lines.filter(QStringLiteral("signalLoad")), QStringList({signal}));
}

void TestEngineLoadPosting::nothingWithoutDevice()
{
    QFETCH(Post, post);
    DeviceConnectionManager *connection = CController::GetInstance()->connection();
    ZuSimDetachDevice(m_handle, 0);
    QVERIFY(QTest::qWaitFor([&] { return connection->deviceCount() == 0; }, 20000));
    m_recorder->clear();
    (CController::GetInstance()->*post)();
    QVERIFY(drainWorker());
    QCOMPARE(m_recorder->count(QStringLiteral("signalLoad")), 0);
}

void TestEngineLoadPosting::repeatedReloadsOfEveryKind()
{
    CController *controller = CController::GetInstance();
    QList<Post> posts;
    for (const DataKindInfo &kind : dataKinds()) {
        if (!posts.contains(kind.load))
            posts << kind.load;
    }
    for (int round = 0; round < 3; ++round) {
        for (Post post : posts)
            (controller->*post)();
        if (round == 1)
            controller->StopAll(); // some of these stop midway, some before they start
    }
    // Meanwhile the GUI thread reads what the pages read, under the store's mutex.
    CGlobalData *store = CGlobalData::GetInstance();
    for (int i = 0; i < 50; ++i) {
        std::lock_guard<std::mutex> locker(store->mutex());
        QVERIFY(store->m_weChatAccounts.size() >= 0);
        QVERIFY(store->m_notes.size() >= 0);
    }
    QVERIFY(drainWorker());
    // Round 3 was built after the stop: every kind reports; the contacts never do.
    QVERIFY(m_recorder->count(QStringLiteral("signalLoadSMSData")) >= 1);
    QVERIFY(m_recorder->count(QStringLiteral("signalLoadVoiceMemosData")) >= 1);
    QCOMPARE(m_recorder->count(QStringLiteral("signalLoadAddressBookData")), 0);
}

QTEST_GUILESS_MAIN(TestEngineLoadPosting)
#include "TestEngineLoadposting.moc"
