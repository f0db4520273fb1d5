// The device library on its own: arrivals and removals, connect answers,
// device information and queries, the backup, restore, fill and erase-all
// jobs, the injected faults and the fixture checks.

#include "SimTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

// Returns true for an empty list as well, so callers that need at least one note check the count
// separately.
bool allFromOtherThreads(const QVector<Note> &notes)
{
    for (const Note &n : notes)
        if (n.thread == std::this_thread::get_id())
            return false;
    return true;
}

// The "device" object of the fixture the build ships.
QJsonObject shippedFixtureDevice()
{
    QFile file(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object().value("device").toObject();
}

} // namespace

// Each slot drives the simulated device library through its public interfaces and its ZuSim
// control calls. Rows of the *_data slots run the matching slot once each, with init() and
// cleanup() around every row.
class TestDeviceLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrivalThenRemoval();
    void arrivalAfterStart();
    void severalDevicesAnyHandle();
    void connectAnswers_data();
    void connectAnswers();
    void deviceInformation();
    void longNameReadBounded();
    void queries();
    void backupPassword_data();
    void backupPassword();
    void backupReportsPercentThenEnd();
    void backupStoppedByCaller();
    void restoreBringsBackSnapshotAndRestarts();
    void restoreTypeZeroLeavesDeviceEmpty();
    void restoreWithoutBackupFails();
    void fillReportsBytes();
    void eraseSteps_data();
    void eraseSteps();
    void getterFault_data();
    void getterFault();
    void jobCreationFault();
    void failureAtNotification_data();
    void failureAtNotification();
    void deviceLeavesDuringJob();
    void heldJobWaitsForItsRelease_data();
    void heldJobWaitsForItsRelease();
    void deviceNeverReturnsAfterRestart();
    void deviceReturnsUnderANewHandle();
    void anotherHandleIsAnotherPhone();
    void jobHeldAfterItsWork_data();
    void jobHeldAfterItsWork();
    void failingOrAbandonedStepDoesNotWipe_data();
    void failingOrAbandonedStepDoesNotWipe();
    void malformedFixtureRefused_data();
    void malformedFixtureRefused();
    void missingFixtureGivesNoDevice();
    void shippedFixtureHoldsEveryKind();
    void generatedFixtureLoads();

private:
    // Made once for the whole object, so every test function shares one temporary directory: its
    // path goes to resetLibrary() and written fixtures land in it.
    QTemporaryDir m_dir;
    // Replaced by init() only after the library was reset, so no late
    // arrival or removal reaches a receiver that is gone.
    std::unique_ptr<DeviceEvents> m_events;
};

// QtTest runs this before every test function and every data row, so each one starts from a
// freshly reset library and a new event receiver.
void TestDeviceLibrary::init()
{
    QVERIFY(m_dir.isValid());
    // Drops any fixture override, for example the one missingFixtureGivesNoDevice() sets, so the
    // reset goes back to the default fixture.
    qunsetenv("ZUDRIVER_FIXTURE");
    resetLibrary(m_dir.path());
    m_events = std::make_unique<DeviceEvents>();
}

void TestDeviceLibrary::cleanup()
{
    // Resets the simulator after every test, whether it passed or failed, so no attached device,
    // armed fault or held job carries over into the next row.
    ZuSimReset();
}

void TestDeviceLibrary::arrivalThenRemoval()
{
    DeviceEvents &events = *m_events;
    IDeviceManager *manager = nullptr;
    // A return of 0 means the manager was created; the pointer is checked separately because the
    // return code alone does not prove it was written.
    QCOMPARE(CreateDeviceManager(&manager), 0);
    QVERIFY(manager);
    // The second argument comes back as userValue in each device event, which is checked below
    // against the receiver's own address.
    manager->Start(&events, &events);
    QVERIFY(ZuSimAttachDevice(7, 0));
    // waitForCount blocks until that many events have been seen; QVERIFY fails the test if the
    // count is never reached.
    QVERIFY(events.waitForCount(1));
    QVERIFY(ZuSimIsAttached(7));
    ZuSimDetachDevice(7, 0);
    QVERIFY(events.waitForCount(2));
    const QVector<DeviceEvent> seen = events.events();
    QCOMPARE(seen.size(), 2);
    // connectType 1 marks the arrival; the removal that follows is only required to be some other
    // value.
    QCOMPARE(seen[0].connectType, 1);
    QCOMPARE(seen[0].handle, 7);
    QVERIFY(seen[1].connectType != 1);
    QCOMPARE(seen[1].handle, 7);
    QCOMPARE(seen[0].userValue, static_cast<void *>(&events));
    // Events are delivered from a thread other than the test's, so the receiver has to be ready
    // for calls from outside the test thread.
    QVERIFY(seen[0].thread != std::this_thread::get_id());
    QVERIFY(seen[1].thread != std::this_thread::get_id());
    QVERIFY(!ZuSimIsAttached(7));
}

void TestDeviceLibrary::arrivalAfterStart()
{
    // With auto arrival on, the default device arrives as soon as Start runs, with no
    // ZuSimAttachDevice call.
    ZuSimSetAutoArrival(true);
    DeviceEvents &events = *m_events;
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->Start(&events, nullptr);
    QVERIFY(events.waitForCount(1));
    QCOMPARE(events.events()[0].connectType, 1);
    QCOMPARE(events.events()[0].handle, ZuSimDefaultHandle());
    IBaseDevice *device = nullptr;
    QCOMPARE(GetiOSPrivacyCleanDevice(&device, ZuSimDefaultHandle()), 0);
    QVERIFY(device);
}

void TestDeviceLibrary::severalDevicesAnyHandle()
{
    DeviceEvents &events = *m_events;
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->Start(&events, nullptr);
    // Handle -1 is accepted like any other handle, and the events keep the order in which the
    // devices were attached.
    ZuSimAttachDevice(-1, 0);
    ZuSimAttachDevice(5, 1);
    QVERIFY(events.waitForCount(2));
    QCOMPARE(events.events()[0].handle, -1);
    QCOMPARE(events.events()[1].handle, 5);
    IBaseDevice *first = nullptr;
    IBaseDevice *second = nullptr;
    QCOMPARE(GetiOSPrivacyCleanDevice(&first, -1), 0);
    QCOMPARE(GetiOSPrivacyCleanDevice(&second, 5), 0);
    QVERIFY(first && second && first != second);
    // A non-null sentinel proves the call itself clears the output when it fails, rather than just
    // leaving the caller's null in place.
    IBaseDevice *unknown = reinterpret_cast<IBaseDevice *>(1);
    // 12345 was never attached, so the lookup fails with -1 and writes null.
    QCOMPARE(GetiOSPrivacyCleanDevice(&unknown, 12345), -1);
    QVERIFY(!unknown);
}

void TestDeviceLibrary::connectAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("connected") << 12;
    QTest::newRow("unlock and trust") << 16;
    QTest::newRow("failed") << 17;
}

void TestDeviceLibrary::connectAnswers()
{
    QFETCH(int, answer);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    // The answer is set after the device is attached and before Connect builds its job, so it is
    // in place when the job runs.
    ZuSimSetConnectAnswer(ZuSimDefaultHandle(), answer);
    RecordingCallback callback;
    IDeviceJob *job = device->Connect(&callback);
    QVERIFY(job);
    runJob(job, callback);
    // The connect job reports exactly one note, and its type is the answer that was set, for every
    // row of the table.
    QCOMPARE(callback.types(), QVector<int>{answer});
    QVERIFY(allFromOtherThreads(callback.notes()));
    QCOMPARE(job->Run(), -1); // a job runs once
    QCOMPARE(callback.late.load(), 0);
}

void TestDeviceLibrary::deviceInformation()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    DeviceInfo *info = nullptr;
    QCOMPARE(device->GetDeviceInfo(&info), 0);
    QVERIFY(info);
    // These strings and the sizes below are compared against the fixture the build ships, which
    // init() loads by default.
    QCOMPARE(zuText(info->deviceName), std::string("Emma's iPhone"));
    QCOMPARE(zuText(info->productType), std::string("iPhone14,2"));
    QCOMPARE(zuText(info->uniqueDeviceId), std::string("00008110-001A34E20C38801E"));
    QCOMPARE(zuText(info->activationState), std::string("Activated"));
    const QJsonObject fixture = shippedFixtureDevice();
    // Total space comes straight from the fixture's totalSpace, truncated to a whole number.
    QCOMPARE(info->totalSpace, qint64(fixture.value("totalSpace").toDouble()));
    QVERIFY(info->freeSpace > 0 && info->freeSpace < info->totalSpace);
    QCOMPARE(info->freeSpace, ZuSimFreeSpace(ZuSimDefaultHandle()));
    // Used space is not reported directly: total minus free must equal the fixture's usedSpace.
    QCOMPARE(info->totalSpace - info->freeSpace, qint64(fixture.value("usedSpace").toDouble()));
    DeviceInfo *base = nullptr;
    QCOMPARE(device->GetBaseInfo(&base), 0);
    QCOMPARE(zuText(base->productType), std::string("iPhone14,2"));
}

void TestDeviceLibrary::longNameReadBounded()
{
    QString name;
    // Each é takes 2 bytes in UTF-8, so 200 of them give 400 bytes of name.
    for (int i = 0; i < 200; ++i)
        name += QStringLiteral("é"); // 400 bytes of UTF-8
    const QByteArray json =
        QStringLiteral("{\"device\":{\"name\":\"%1\",\"productType\":\"iPhone12,1\",\"deviceId\":\"x\","
                       "\"totalSpace\":1000,\"usedSpace\":10}}")
            .arg(name)
            .toUtf8();
    // Loading this fixture replaces the default one, so the device attached next carries the long
    // name.
    QVERIFY(ZuSimLoadFixture(writeFile(m_dir.path(), "long.json", json).toUtf8().constData()));
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    DeviceInfo *info = nullptr;
    device->GetDeviceInfo(&info);
    const std::string text = zuText(info->deviceName);
    // 258 bytes is 129 whole characters at 2 bytes each, so no half character is kept at the end.
    QCOMPARE(int(text.size()), 258); // cut at a character boundary, terminated
    QVERIFY(QString::fromStdString(text) == name.left(129));
}

void TestDeviceLibrary::queries()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    QVERIFY(!device->IsLocked());
    QVERIFY(!device->IsFindMyIPhoneOn());
    QVERIFY(!device->IsBackupEncrypted());
    ZuSimSetLocked(h, true);
    ZuSimSetFindMyIPhone(h, true);
    // Setting any backup password makes the device report its backup as encrypted.
    ZuSimSetBackupPassword(h, "secret");
    QVERIFY(device->IsLocked());
    QVERIFY(device->IsFindMyIPhoneOn());
    QVERIFY(device->IsBackupEncrypted());
    ZuSimSetLocked(h, false);
    QVERIFY(!device->IsLocked());
}

void TestDeviceLibrary::backupPassword_data()
{
    QTest::addColumn<QString>("tried");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("encryptedAfter");
    // Only the exact password turns encryption off; a close miss and an empty string both leave it
    // on.
    QTest::newRow("correct") << QStringLiteral("pässwort 1") << 1 << false;
    QTest::newRow("wrong") << QStringLiteral("pässwort") << 0 << true;
    // A null QString turns into an empty std::string when passed to VerifyBackupPassword.
    QTest::newRow("empty") << QString() << 0 << true;
}

void TestDeviceLibrary::backupPassword()
{
    QFETCH(QString, tried);
    QFETCH(int, answer);
    QFETCH(bool, encryptedAfter);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    ZuSimSetBackupPassword(ZuSimDefaultHandle(), "pässwort 1");
    QVERIFY(device->IsBackupEncrypted());
    // Only whether the answer is zero is compared, not its exact value.
    QCOMPARE(device->VerifyBackupPassword(tried.toStdString()) != 0, answer != 0);
    QCOMPARE(device->IsBackupEncrypted(), encryptedAfter);
}

void TestDeviceLibrary::backupReportsPercentThenEnd()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    IDeviceBackup *backup = nullptr;
    QCOMPARE(device->GetBackup(&backup), 0);
    RecordingCallback callback;
    QCOMPARE(runJob(backup->Backup(&callback), callback), 0);
    const QVector<Note> notes = callback.notes();
    QVERIFY(notes.size() >= 3);
    qint64 last = -1;
    // Every note except the last must have type 66, with value1 rising strictly and ending at 100.
    for (int i = 0; i + 1 < notes.size(); ++i) {
        QCOMPARE(notes[i].type, 66);
        QVERIFY(notes[i].value1 > last);
        last = notes[i].value1;
    }
    QCOMPARE(last, qint64(100));
    QCOMPARE(notes.last().type, 20);
    QVERIFY(allFromOtherThreads(notes));
    // A completed backup leaves a snapshot on the device, which the restore tests depend on.
    QVERIFY(ZuSimHasBackup(ZuSimDefaultHandle()));
    QCOMPARE(callback.late.load(), 0);
}

void TestDeviceLibrary::backupStoppedByCaller()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    IDeviceBackup *backup = nullptr;
    device->GetBackup(&backup);
    RecordingCallback callback;
    // The caller answers -1 to the first type 66 note whose value1 is at least 10, for example 10
    // or 12. That stops the job after that note.
    callback.answer = [](const Note &n) {
        return n.type == 66 && n.value1 >= 10 ? -1 : 0;
    };
    runJob(backup->Backup(&callback), callback);
    QVector<Note> notes = callback.notes();
    QVERIFY(notes.size() >= 2);
    // Taken from the end: the last note ends the job, and the one before it is the note that was
    // answered with -1.
    const Note end = notes.takeLast();
    const Note stopped = notes.takeLast();
    QCOMPARE(stopped.type, 66);
    QCOMPARE(end.type, 24);
    QCOMPARE(end.value1, qint64(1003));
    for (const Note &n : notes)
        QCOMPARE(n.type, 66);
    // A backup stopped by the caller leaves no snapshot behind.
    QVERIFY(!ZuSimHasBackup(ZuSimDefaultHandle()));
    QCOMPARE(callback.late.load(), 0);
}

void TestDeviceLibrary::restoreBringsBackSnapshotAndRestarts()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    const qint64 freeBefore = ZuSimFreeSpace(h);

    // The snapshot is taken first, so the restore below has something to bring back.
    QVERIFY(takeBackup(device));

    IDeviceEraser *eraser = nullptr;
    QCOMPARE(device->GetEraser(&eraser), 0);
    RecordingCallback eraseCallback;
    // Erase step 2 is the step that clears data, as eraseSteps shows, so free space grows before
    // the restore.
    runJob(eraser->EraseStep2(&eraseCallback), eraseCallback);
    QVERIFY(ZuSimFreeSpace(h) > freeBefore);

    IDeviceRestore *restore = nullptr;
    QCOMPARE(device->GetRestore(&restore), 0);
    RecordingCallback callback;
    const int eventsBefore = events.events().size();
    // Restore type 1 puts the snapshot back. The job reports type 68 notes and ends with a type 22
    // note.
    QCOMPARE(runJob(restore->Restore(1, &callback), callback), 0);
    QVector<int> types = callback.types();
    QCOMPARE(types.takeLast(), 22);
    QVERIFY(!types.isEmpty());
    for (int t : types)
        QCOMPARE(t, 68);
    // After the final note is removed, types.size() - 1 is the index of the last 68 note, which
    // must carry 100.
    QCOMPARE(callback.notes().at(types.size() - 1).value1, qint64(100));
    QVERIFY(allFromOtherThreads(callback.notes()));
    // Free space returning to its value before the erase shows the snapshot content is back.
    QCOMPARE(ZuSimFreeSpace(h), freeBefore);

    // After a successful restore the device restarts: the manager sees a removal and then an
    // arrival, both on the same handle.
    QVERIFY(events.waitForCount(eventsBefore + 2));
    const QVector<DeviceEvent> seen = events.events();
    QVERIFY(seen[eventsBefore].connectType != 1);
    QCOMPARE(seen[eventsBefore].handle, h);
    QCOMPARE(seen[eventsBefore + 1].connectType, 1);
    QCOMPARE(seen[eventsBefore + 1].handle, h);
    QVERIFY(ZuSimIsAttached(h));
    QCOMPARE(callback.late.load(), 0);
}

void TestDeviceLibrary::restoreTypeZeroLeavesDeviceEmpty()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    QVERIFY(takeBackup(device));
    const qint64 usedBefore = ZuSimUsedSpace(h);

    IDeviceRestore *restore = nullptr;
    device->GetRestore(&restore);
    RecordingCallback callback;
    // Restore type 0 still ends with type 22, but the device is left holding only its system
    // space.
    runJob(restore->Restore(0, &callback), callback);
    QCOMPARE(callback.types().last(), 22);
    QVERIFY(ZuSimUsedSpace(h) < usedBefore);
    // Used space after this restore equals the fixture's systemSpace, read from the same shipped
    // file.
    QCOMPARE(ZuSimUsedSpace(h), qint64(shippedFixtureDevice().value("systemSpace").toDouble()));
}

void TestDeviceLibrary::restoreWithoutBackupFails()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    IDeviceRestore *restore = nullptr;
    device->GetRestore(&restore);
    RecordingCallback callback;
    // Without a snapshot the restore fails, reporting a single type 23 note.
    QVERIFY(runJob(restore->Restore(1, &callback), callback) != 0);
    QCOMPARE(callback.types(), QVector<int>{23});
    QCOMPARE(ZuSimPendingEvents(), 0); // no restart follows a failure
}

void TestDeviceLibrary::fillReportsBytes()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const qint64 freeSpace = ZuSimFreeSpace(ZuSimDefaultHandle());
    IDataFiller *filler = nullptr;
    QCOMPARE(device->GetDataFiller(&filler), 0);
    RecordingCallback callback;
    QCOMPARE(runJob(filler->Fill(&callback), callback), 0);
    QVector<Note> notes = callback.notes();
    // The fill ends with a type 12 note; every note before it is type 14, with the bytes written
    // so far in value1 and the free space in value2.
    QCOMPARE(notes.takeLast().type, 12);
    QVERIFY(notes.size() > 1);
    qint64 done = 0;
    for (const Note &n : notes) {
        QCOMPARE(n.type, 14);
        QCOMPARE(n.value2, freeSpace);
        QVERIFY(n.value1 > done);
        done = n.value1;
    }
    // The last progress note reports exactly the free space that was there when the fill started.
    QCOMPARE(done, freeSpace);
    QVERIFY(allFromOtherThreads(callback.notes()));
    // Free space is the same after the fill as before it.
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()), freeSpace);
}

void TestDeviceLibrary::eraseSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("wipes");
    // Each step reports one note with its own code, and only step 2 lowers used space.
    QTest::newRow("step 1") << 1 << 30 << false;
    QTest::newRow("step 2") << 2 << 28 << true;
    QTest::newRow("step 3") << 3 << 29 << false;
    QTest::newRow("step 4") << 4 << 31 << false;
}

void TestDeviceLibrary::eraseSteps()
{
    QFETCH(int, step);
    QFETCH(int, code);
    QFETCH(bool, wipes);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const qint64 usedBefore = ZuSimUsedSpace(ZuSimDefaultHandle());
    IDeviceEraser *eraser = nullptr;
    device->GetEraser(&eraser);
    RecordingCallback callback;
    // Chooses the step named in the row; any row that is not 1, 2 or 3 runs step 4.
    IDeviceJob *job = step == 1   ? eraser->EraseStep1(&callback)
                      : step == 2 ? eraser->EraseStep2(&callback)
                      : step == 3 ? eraser->EraseStep3(&callback)
                                  : eraser->EraseStep4(&callback);
    QVERIFY(job);
    runJob(job, callback);
    QCOMPARE(callback.types(), QVector<int>{code});
    QVERIFY(allFromOtherThreads(callback.notes()));
    // Compares whether used space dropped with the row's expectation, so a step that must not wipe
    // fails if it clears anything.
    QCOMPARE(ZuSimUsedSpace(ZuSimDefaultHandle()) < usedBefore, wipes);
}

void TestDeviceLibrary::getterFault_data()
{
    QTest::addColumn<int>("getter");
    QTest::newRow("backup") << int(ZU_SIM_GET_BACKUP);
    QTest::newRow("restore") << int(ZU_SIM_GET_RESTORE);
    QTest::newRow("eraser") << int(ZU_SIM_GET_ERASER);
    QTest::newRow("filler") << int(ZU_SIM_GET_FILLER);
    QTest::newRow("device info") << int(ZU_SIM_GET_DEVICE_INFO);
    QTest::newRow("device") << int(ZU_SIM_GET_DEVICE);
}

void TestDeviceLibrary::getterFault()
{
    QFETCH(int, getter);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    ZuSimFailGetter(ZuSimDefaultHandle(), getter);
    // A non-null sentinel, as in severalDevicesAnyHandle: the failed getter must write null over
    // it.
    void *object = reinterpret_cast<void *>(1);
    int result = 0;
    // The same sentinel is passed through a cast to the right pointer type for each getter, so one
    // check covers all six.
    switch (getter) {
    case ZU_SIM_GET_BACKUP: result = device->GetBackup(reinterpret_cast<IDeviceBackup **>(&object)); break;
    case ZU_SIM_GET_RESTORE: result = device->GetRestore(reinterpret_cast<IDeviceRestore **>(&object)); break;
    case ZU_SIM_GET_ERASER: result = device->GetEraser(reinterpret_cast<IDeviceEraser **>(&object)); break;
    case ZU_SIM_GET_FILLER: result = device->GetDataFiller(reinterpret_cast<IDataFiller **>(&object)); break;
    case ZU_SIM_GET_DEVICE_INFO: result = device->GetDeviceInfo(reinterpret_cast<DeviceInfo **>(&object)); break;
    case ZU_SIM_GET_DEVICE:
        result = GetiOSPrivacyCleanDevice(reinterpret_cast<IBaseDevice **>(&object), ZuSimDefaultHandle());
        break;
    }
    QCOMPARE(result, -1);
    QVERIFY(!object);
    // Clearing the faults lets the getters work again on the same device object.
    ZuSimClearFaults();
    IDeviceBackup *backup = nullptr;
    QCOMPARE(device->GetBackup(&backup), 0);
}

void TestDeviceLibrary::jobCreationFault()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    // Only backup job creation is made to fail, and only on the default handle.
    ZuSimFailJobCreation(ZuSimDefaultHandle(), ZU_SIM_JOB_BACKUP);
    IDeviceBackup *backup = nullptr;
    device->GetBackup(&backup);
    RecordingCallback callback;
    // With the fault armed, Backup returns no job at all instead of a job that fails.
    QVERIFY(!backup->Backup(&callback));
    IDataFiller *filler = nullptr;
    device->GetDataFiller(&filler);
    QVERIFY(filler->Fill(&callback)); // other kinds still get jobs
    // Creating a job runs nothing: no note arrives until the job is run.
    QVERIFY(callback.notes().isEmpty());
}

void TestDeviceLibrary::failureAtNotification_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("expected");
    // n is the notification at which the job fails and code is the error it fails with. For
    // example, backup at 3 shows two type 66 notes and then its failure note 24.
    QTest::newRow("backup at 3") << int(ZU_SIM_JOB_BACKUP) << 3 << -5 << QVector<int>{66, 66, 24};
    QTest::newRow("restore at 1") << int(ZU_SIM_JOB_RESTORE) << 1 << -36 << QVector<int>{23};
    // Fill at 2 keeps one progress note (14), then ends with 19.
    QTest::newRow("fill at 2") << int(ZU_SIM_JOB_FILL) << 2 << -7 << QVector<int>{14, 19};
    QTest::newRow("connect at 1") << int(ZU_SIM_JOB_CONNECT) << 1 << -2 << QVector<int>{17};
    // ZU_SIM_JOB_ERASE_STEP is armed here and step 1 is run, which ends with 32 at the first
    // notification.
    QTest::newRow("erase step at 1") << int(ZU_SIM_JOB_ERASE_STEP) << 1 << -9 << QVector<int>{32};
}

void TestDeviceLibrary::failureAtNotification()
{
    QFETCH(int, job);
    QFETCH(int, n);
    QFETCH(int, code);
    QFETCH(QVector<int>, expected);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    // The restore needs a snapshot to get as far as its first notification.
    IDeviceBackup *backup = nullptr;
    device->GetBackup(&backup);
    RecordingCallback backupCallback;
    runJob(backup->Backup(&backupCallback), backupCallback);

    // Armed only after the snapshot was taken, so the preparatory backup above runs without the
    // fault.
    ZuSimFailAtNotification(ZuSimDefaultHandle(), job, n, code);
    RecordingCallback callback;
    IDeviceJob *deviceJob = nullptr;
    IDeviceRestore *restore = nullptr;
    IDataFiller *filler = nullptr;
    IDeviceEraser *eraser = nullptr;
    switch (job) {
    // The backup object from the preparation is reused for the backup row.
    case ZU_SIM_JOB_BACKUP: deviceJob = backup->Backup(&callback); break;
    case ZU_SIM_JOB_RESTORE:
        device->GetRestore(&restore);
        deviceJob = restore->Restore(1, &callback);
        break;
    case ZU_SIM_JOB_FILL:
        device->GetDataFiller(&filler);
        deviceJob = filler->Fill(&callback);
        break;
    case ZU_SIM_JOB_CONNECT: deviceJob = device->Connect(&callback); break;
    case ZU_SIM_JOB_ERASE_STEP:
        device->GetEraser(&eraser);
        deviceJob = eraser->EraseStep1(&callback);
        break;
    }
    QVERIFY(deviceJob);
    // runJob gives a nonzero result for a failed job, and the injected code comes back as value1
    // of the last note.
    QVERIFY(runJob(deviceJob, callback) != 0);
    QCOMPARE(callback.types(), expected);
    QCOMPARE(callback.notes().last().value1, qint64(code));
    QVERIFY(allFromOtherThreads(callback.notes()));
    QCOMPARE(callback.late.load(), 0);
}

void TestDeviceLibrary::deviceLeavesDuringJob()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    // The device leaves at the fourth backup notification, so three type 66 notes get through and
    // the fourth place is taken by the failure note 24.
    ZuSimLeaveDuringJob(h, ZU_SIM_JOB_BACKUP, 4);
    IDeviceBackup *backup = nullptr;
    device->GetBackup(&backup);
    RecordingCallback callback;
    const int before = events.events().size();
    QVERIFY(runJob(backup->Backup(&callback), callback) != 0);
    QCOMPARE(callback.types(), (QVector<int>{66, 66, 66, 24}));
    QCOMPARE(callback.notes().last().value1, qint64(ZU_ERROR_DEVICE_GONE));
    // The departure also reaches the manager as a removal on the same handle.
    QVERIFY(events.waitForCount(before + 1));
    QVERIFY(events.events()[before].connectType != 1);
    QCOMPARE(events.events()[before].handle, h);
    QVERIFY(!ZuSimIsAttached(h));

    // A job on the departed device ends at once with a failure.
    RecordingCallback after;
    // The backup object from before the departure is still used; its new job fails with 24 without
    // reporting progress.
    runJob(backup->Backup(&after), after);
    QCOMPARE(after.types(), QVector<int>{24});
}

void TestDeviceLibrary::heldJobWaitsForItsRelease_data()
{
    QTest::addColumn<bool>("deviceLeaves");
    QTest::newRow("released") << false;
    QTest::newRow("device leaves") << true;
}

void TestDeviceLibrary::heldJobWaitsForItsRelease()
{
    QFETCH(bool, deviceLeaves);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    // Held fill jobs stop before reporting anything until they are released or the device leaves.
    ZuSimHoldJobs(h, ZU_SIM_JOB_FILL, true);
    IDataFiller *filler = nullptr;
    device->GetDataFiller(&filler);
    RecordingCallback callback;
    IDeviceJob *job = filler->Fill(&callback);
    int result = 1;
    // runJob blocks while the job is held, so it runs on its own thread. result is written there
    // and read only after join().
    std::thread runner([&] { result = runJob(job, callback); });
    // Polls until the simulator counts the job as running. Only then is the hold released or the
    // device removed, so that step acts on a job that is already running.
    QTRY_COMPARE(ZuSimRunningJobs(), 1);
    QVERIFY(callback.notes().isEmpty());
    if (deviceLeaves)
        ZuSimDetachDevice(h, 0);
    else
        ZuSimHoldJobs(h, ZU_SIM_JOB_FILL, false);
    runner.join();
    if (deviceLeaves) {
        // When the device leaves, the held job ends with ZU_ERROR_DEVICE_GONE, as its result and
        // in a single type 19 note.
        QCOMPARE(result, int(ZU_ERROR_DEVICE_GONE));
        QCOMPARE(callback.types(), QVector<int>{19});
        QCOMPARE(callback.notes().last().value1, qint64(ZU_ERROR_DEVICE_GONE));
    } else {
        QCOMPARE(result, 0);
        // Once released, the fill runs to its usual end note, 12.
        QCOMPARE(callback.types().last(), 12);
    }
}

void TestDeviceLibrary::deviceNeverReturnsAfterRestart()
{
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    QVERIFY(takeBackup(device));

    // The restore still ends with 22, but after the restart's removal no arrival follows.
    ZuSimSetNoReturnAfterRestart(h, true);
    IDeviceRestore *restore = nullptr;
    device->GetRestore(&restore);
    RecordingCallback callback;
    const int before = events.events().size();
    runJob(restore->Restore(1, &callback), callback);
    QCOMPARE(callback.types().last(), 22);
    QVERIFY(events.waitForCount(before + 1));
    QVERIFY(events.events()[before].connectType != 1);
    // Once the leave is handed over nothing is left to bring the phone back.
    QTRY_COMPARE(ZuSimPendingEvents(), 0);
    // Exactly one more event, the removal, reached the receiver.
    QCOMPARE(events.events().size(), before + 1);
    QVERIFY(!ZuSimIsAttached(h));
}

void TestDeviceLibrary::deviceReturnsUnderANewHandle()
{
    // A real library may hand a restarted phone a new handle: it is the same phone, with
    // its content, backup and id, and the old handle stays away.
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    // Any handle different from h serves here; it is the handle the phone comes back under after
    // the restart.
    const int back = h + 0x40;
    const QByteArray id = ZuSimDeviceId(h);
    QVERIFY(!id.isEmpty());
    QVERIFY(takeBackup(device));
    // Counted before the restore, so the returning phone can be shown to hold the same messages.
    const int messages = ZuSimRecordCount(h, "messages", true);
    ZuSimSetReturnHandleAfterRestart(h, back);
    IDeviceRestore *restore = nullptr;
    device->GetRestore(&restore);
    RecordingCallback callback;
    const int before = events.events().size();
    runJob(restore->Restore(1, &callback), callback);
    // The removal arrives on the old handle and the arrival on the new one, while the id, content
    // and snapshot move with the phone.
    QVERIFY(events.waitForCount(before + 2));
    const QVector<DeviceEvent> seen = events.events();
    QVERIFY(seen[before].connectType != 1);
    QCOMPARE(seen[before].handle, h);
    QCOMPARE(seen[before + 1].connectType, 1);
    QCOMPARE(seen[before + 1].handle, back);
    QVERIFY(!ZuSimIsAttached(h) && ZuSimIsAttached(back));
    QCOMPARE(QByteArray(ZuSimDeviceId(back)), id);
    QCOMPARE(ZuSimRecordCount(back, "messages", true), messages);
    QVERIFY(ZuSimHasBackup(back));
    IBaseDevice *returned = nullptr;
    QCOMPARE(GetiOSPrivacyCleanDevice(&returned, back), 0);
    DeviceInfo *info = nullptr;
    QCOMPARE(returned->GetBaseInfo(&info), 0);
    // The device object fetched for the new handle reports the same unique id.
    QCOMPARE(QByteArray(info->uniqueDeviceId), id);
}

void TestDeviceLibrary::anotherHandleIsAnotherPhone()
{
    // No manager is started here; attaching directly is enough to compare ids.
    const int h = ZuSimDefaultHandle();
    QVERIFY(ZuSimAttachDevice(h, 0));
    QVERIFY(ZuSimAttachDevice(h + 1, 0));
    QVERIFY(!QByteArray(ZuSimDeviceId(h + 1)).isEmpty());
    // Each newly attached handle gets a non-empty id of its own.
    QVERIFY(QByteArray(ZuSimDeviceId(h + 1)) != QByteArray(ZuSimDeviceId(h)));
}

void TestDeviceLibrary::jobHeldAfterItsWork_data()
{
    QTest::addColumn<bool>("deviceLeaves");
    QTest::newRow("released") << false;
    QTest::newRow("then unplugged") << true;
}

void TestDeviceLibrary::jobHeldAfterItsWork()
{
    // The phone leaves after the job's work: the job fails as cut off, its work done.
    QFETCH(bool, deviceLeaves);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    QVERIFY(ZuSimRecordCount(h, "messages", true) > 0);
    // The hold applies after the work of erase step 2 only, so the messages are gone before the
    // job reports anything.
    ZuSimHoldJobsAfterWork(h, ZU_SIM_JOB_ERASE_STEP2, true);
    IDeviceEraser *eraser = nullptr;
    QCOMPARE(device->GetEraser(&eraser), 0);
    RecordingCallback first;
    runJob(eraser->EraseStep1(&first), first); // not held: only step 2 is
    QCOMPARE(first.types(), QVector<int>({30}));
    RecordingCallback callback;
    IDeviceJob *job = eraser->EraseStep2(&callback);
    int result = 1;
    std::thread runner([&] { result = runJob(job, callback); });
    // Waits until the simulator counts the job as held. By then its work has run, so messages
    // already read 0 while no note has been sent.
    QTRY_COMPARE(ZuSimHeldJobs(), 1);
    QCOMPARE(ZuSimRecordCount(h, "messages", true), 0);
    QVERIFY(callback.notes().isEmpty());
    if (deviceLeaves)
        ZuSimDetachDevice(h, 0);
    else
        ZuSimHoldJobsAfterWork(h, ZU_SIM_JOB_ERASE_STEP2, false);
    runner.join();
    QCOMPARE(ZuSimHeldJobs(), 0);
    // Released, the step reports its normal code 28; unplugged while held, it reports 32 even
    // though the data is already wiped.
    QCOMPARE(callback.types(), QVector<int>({deviceLeaves ? 32 : 28}));
    if (deviceLeaves) {
        QCOMPARE(result, int(ZU_ERROR_DEVICE_GONE));
        QCOMPARE(callback.notes().last().value1, qint64(ZU_ERROR_DEVICE_GONE));
        // Waits up to 5 seconds for the queued removal to be handed over, so the test does not end
        // with an event still pending.
        QVERIFY(QTest::qWaitFor([] { return ZuSimPendingEvents() == 0; }, 5000));
    }
}

void TestDeviceLibrary::failingOrAbandonedStepDoesNotWipe_data()
{
    QTest::addColumn<int>("fault"); // 0 none, 1 the step fails, 2 the device leaves
    QTest::addColumn<bool>("wiped");
    QTest::newRow("step 2 ends") << 0 << true;
    QTest::newRow("step 2 fails") << 1 << false;
    QTest::newRow("the device leaves step 2") << 2 << false;
}

void TestDeviceLibrary::failingOrAbandonedStepDoesNotWipe()
{
    QFETCH(int, fault);
    QFETCH(bool, wiped);
    DeviceEvents &events = *m_events;
    IBaseDevice *device = attachDefaultDevice(events);
    QVERIFY(device);
    const int h = ZuSimDefaultHandle();
    const int messages = ZuSimRecordCount(h, "messages", true);
    QVERIFY(messages > 0);
    // Armed for step 2 alone: step 1 runs as ever.
    if (fault == 1)
        ZuSimFailAtNotification(h, ZU_SIM_JOB_ERASE_STEP2, 1, ZU_ERROR_FAILED);
    else if (fault == 2)
        ZuSimLeaveDuringJob(h, ZU_SIM_JOB_ERASE_STEP2, 1);
    IDeviceEraser *eraser = nullptr;
    QCOMPARE(device->GetEraser(&eraser), 0);
    RecordingCallback first;
    runJob(eraser->EraseStep1(&first), first);
    QCOMPARE(first.types(), QVector<int>({30}));
    RecordingCallback second;
    runJob(eraser->EraseStep2(&second), second);
    // A failing step and an abandoned step both report 32, and neither clears the messages.
    QCOMPARE(second.types(), QVector<int>({fault == 0 ? 28 : 32}));
    QCOMPARE(ZuSimRecordCount(h, "messages", true) == 0, wiped);
    if (fault == 2)
        QVERIFY(QTest::qWaitFor([] { return ZuSimPendingEvents() == 0; }, 5000));
}

void TestDeviceLibrary::malformedFixtureRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("mentions");
    // Each row gives a file and a piece of text that the error from the loader must contain, next
    // to the file's path.
    QTest::newRow("not json") << QByteArray("{\"device\": ") << QString("offset");
    QTest::newRow("array") << QByteArray("[]") << QString("top level");
    QTest::newRow("no device") << QByteArray("{}") << QString("device");
    QTest::newRow("no name") << QByteArray(
        "{\"device\":{\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1}}")
                             << QString("device.name");
    // usedSpace 11 is above totalSpace 10.
    QTest::newRow("used above total") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":11}}")
                                      << QString("inconsistent");
    // The size is a JSON string, not a number, so it is refused even though the text is numeric.
    QTest::newRow("size text") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":\"10\",\"usedSpace\":1}}")
                               << QString("device.totalSpace");
    QTest::newRow("unknown kind") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"music\":[]}}")
                                  << QString("content.music");
    QTest::newRow("record not object") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"photos\":[{\"size\":1},3]}}")
                                       << QString("content.photos[1]");
    QTest::newRow("bad messages") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"messages\":[{\"messages\":{}}]}}")
                                  << QString("content.messages[0].messages");
    QTest::newRow("negative size") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"largeFiles\":[{\"size\":-5}]}}")
                                   << QString("negative");
    // Content larger than the device: free space would read 0.
    QTest::newRow("content above space") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":100,\"usedSpace\":50,"
        "\"systemSpace\":40},\"content\":{\"largeFiles\":[{\"size\":30},{\"size\":31}]}}")
                                         << QString("more than the device holds");
    // Numbers are range-checked before any cast or sum.
    QTest::newRow("size 1e22") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"largeFiles\":[{\"size\":1e22}]}}")
                               << QString("content.largeFiles[0].size is out of range");
    QTest::newRow("time 1e22") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"calls\":[{\"number\":\"1\",\"time\":-1e22}]}}")
                               << QString("content.calls[0].time is out of range");
    // A time written as text too large to read as a number is refused as not a number.
    QTest::newRow("large time text") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"messages\":[{\"messages\":[{\"text\":\"x\",\"time\":\"99999999999999999999\"}]}]}}")
                                     << QString("content.messages[0].messages[0].time is not a number");
    // The number is 2^53 + 1, one past the range of whole numbers a double holds exactly, and is
    // refused as out of range.
    QTest::newRow("size text above 2^53") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"apps\":[{\"id\":\"a\",\"appSize\":\"9007199254740993\"}]}}")
                                          << QString("content.apps[0].appSize is out of range");
    // Each size is 2^53 and passes alone, but 1024 of them already reach 2^63. 1100 of them plus 1
    // add up past what a qint64 can hold.
    QTest::newRow("sizes that overflow") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1},"
        "\"content\":{\"largeFiles\":["
        + QByteArray("{\"size\":9007199254740992},").repeated(1100) + "{\"size\":1}]}}")
                                         << QString("add up beyond any device");
    QTest::newRow("total 1e22") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":1e22,\"usedSpace\":1}}")
                                << QString("device.totalSpace");
    QTest::newRow("handle 1e22") << QByteArray(
        "{\"device\":{\"name\":\"n\",\"productType\":\"a\",\"deviceId\":\"b\",\"totalSpace\":10,\"usedSpace\":1,"
        "\"handle\":1e22}}") << QString("device.handle");
}

void TestDeviceLibrary::malformedFixtureRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, mentions);
    const QString path = writeFile(m_dir.path(), "bad.json", json);
    // The loader logs a warning starting with "zudriver: ". ignoreMessage keeps that warning out
    // of the log, and the test fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("zudriver: .*"));
    QVERIFY(!ZuSimLoadFixture(path.toUtf8().constData()));
    const QString error = QString::fromUtf8(ZuSimLastError());
    // QVERIFY2 prints the whole error text when the check fails, which shows what the loader
    // reported.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(mentions), qPrintable(error));
    // The fixture loaded before stays in use.
    QVERIFY(QString::fromUtf8(ZuSimFixturePath()).endsWith("zudriver_fixture.json"));
}

void TestDeviceLibrary::missingFixtureGivesNoDevice()
{
    // The override points at a file that does not exist, so the reset below cannot load any
    // fixture.
    qputenv("ZUDRIVER_FIXTURE", QDir(m_dir.path()).filePath("absent.json").toUtf8());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("zudriver: cannot read .*absent.json.*"));
    QVERIFY(!ZuSimReset());
    // Cleared at once so the override cannot reach a later reset, even if a check below fails.
    qunsetenv("ZUDRIVER_FIXTURE");
    QVERIFY(QString::fromUtf8(ZuSimLastError()).contains("absent.json"));
    ZuSimSetAutoArrival(true);
    DeviceEvents &events = *m_events;
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->Start(&events, nullptr);
    // With no fixture loaded, auto arrival queues nothing, and attaching any handle is refused.
    QCOMPARE(ZuSimPendingEvents(), 0);
    QVERIFY(!ZuSimAttachDevice(99, 0));
    IBaseDevice *device = reinterpret_cast<IBaseDevice *>(1);
    // The lookup fails with -1 and clears the non-null sentinel, as for an unknown handle.
    QCOMPARE(GetiOSPrivacyCleanDevice(&device, 99), -1);
    QVERIFY(!device);
}

void TestDeviceLibrary::shippedFixtureHoldsEveryKind()
{
    DeviceEvents &events = *m_events;
    QVERIFY(attachDefaultDevice(events));
    const int h = ZuSimDefaultHandle();
    // Each name must have at least one record on the default device, and the failing name is
    // printed if it has none.
    const char *const kinds[] = {"storageFiles", "photoCaches", "downloadedTemp", "crashLogs",     "iTunesCaches",
                                 "tempFiles",    "largeFiles",  "photos",         "apps",          "contacts",
                                 "messages",     "calls",       "notes",          "safariHistory", "safariCookies",
                                 "safariCache",  "calendar",    "bookmarks",      "voiceMemos",    "whatsapp",
                                 "viber",        "kik",         "wechat"};
    for (const char *kind : kinds)
        QVERIFY2(ZuSimRecordCount(h, kind, true) > 0, kind);
    // Deleted traces among the live records of the kinds the erase flows look at.
    for (const char *kind :
         {"contacts", "calls", "notes", "safariHistory", "photos", "calendar", "bookmarks", "voiceMemos"})
        QVERIFY2(ZuSimRecordCount(h, kind, true) > ZuSimRecordCount(h, kind, false), kind);
}

void TestDeviceLibrary::generatedFixtureLoads()
{
    const QString out = QDir(m_dir.path()).filePath("generated.json");
    QProcess generator;
    // The generator must be built into the same bin directory as the fixture, and it writes its
    // output into the test's temporary directory.
    generator.start(QStringLiteral(VESTO_BIN_DIR "/fixturegen"),
                    {"--out", out, "--scale", "0.1", "--calls", "333", "--seed", "7"});
    // waitForFinished returns false if the process failed to start or ran longer than 60 seconds.
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitCode(), 0);
    QVERIFY2(ZuSimLoadFixture(out.toUtf8().constData()), ZuSimLastError());
    DeviceEvents &events = *m_events;
    QVERIFY(attachDefaultDevice(events));
    // The --calls option sets the number of call records exactly, giving 333 here.
    QCOMPARE(ZuSimRecordCount(ZuSimDefaultHandle(), "calls", true), 333);
    QVERIFY(ZuSimFreeSpace(ZuSimDefaultHandle()) > 0);

    QProcess bad;
    // A value for --calls that is not a number must make the generator exit with a nonzero code.
    bad.start(QStringLiteral(VESTO_BIN_DIR "/fixturegen"), {"--calls", "many"});
    QVERIFY(bad.waitForFinished(60000));
    QVERIFY(bad.exitCode() != 0);
}

// Runs the tests under a QCoreApplication with no GUI. The moc include below provides the code
// behind Q_OBJECT and the slots.
QTEST_GUILESS_MAIN(TestDeviceLibrary)
#include "TestDeviceLibrary.moc"
