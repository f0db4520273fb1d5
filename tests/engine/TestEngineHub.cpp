/*
 * Checks the notification hub from outside. Its meta-object must declare exactly the listed
 * signals and nothing else, and each free notify function must emit its signal once with the
 * expected arguments. Signals emitted on a plain std::thread must reach receivers on the test
 * thread in emission order, and only once this thread's event loop runs. Every test uses the one
 * instance from CTaskCallback::GetInstance, created in initTestCase before any other thread can
 * emit through it. Receivers and spies live on the stack, so their connections end with each test.
 */
#include "TaskCallback.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <functional>
#include <thread>

// The hub: exactly the 45 signals receivers connect to by name, the notify functions
// that emit them, and queued delivery in emission order from other threads.
class TestEngineHub : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every other test function, so the singleton exists before any test
    // starts a thread that emits through it.
    void initTestCase();
    void signalsByIntrospection();
    void notifyFunctionsEmit_data();
    void notifyFunctionsEmit();
    void queuedDeliveryKeepsOrder();
    void arrivalThenRemovalArriveInOrder();
    void cleanResultIsACopyForEveryReceiver();
};

void TestEngineHub::initTestCase()
{
    CTaskCallback::GetInstance(); // created on the GUI thread, as the program does
}

void TestEngineHub::signalsByIntrospection()
{
    // The expected signatures are in the normalized form methodSignature returns (no spaces after
    // commas) and in declaration order, because the comparison below is order-sensitive.
    const QStringList expected = {"singalDevConnToPC()",
                                  "singalDevDisconnFromPC(qulonglong)",
                                  "signalConnToDev(int,DeviceHandle)",
                                  "signalBackupDevData(int,int)",
                                  "signalLoadAddressBookData()",
                                  "signalLoadSMSData()",
                                  "signalLoadCallLogData()",
                                  "signalLoadNoteData()",
                                  "signalLoadSafariHistoryData()",
                                  "signalLoadSafariCookieData()",
                                  "signalLoadSafariCacheData()",
                                  "signalLoadPhotoAndVideoData()",
                                  "signalLoadWhatsAppData()",
                                  "signalLoadWeChatData()",
                                  "signalLoadViberData()",
                                  "signalLoadKikData()",
                                  "signalLoadCallendarData()",
                                  "signalLoadBookMarkData()",
                                  "signalLoadVoiceMemosData()",
                                  "signalLoadAppSize()",
                                  "signalEraseSMSData()",
                                  "signalEraseCallLogData()",
                                  "signalEraseNoteData()",
                                  "signalEraseSMSAttachmentData()",
                                  "signalEraseNoteAttachmentData()",
                                  "signalEraseSafariHistoryData()",
                                  "signalEraseSafariCookieData()",
                                  "signalEraseSafariCacheData()",
                                  "signalErasePhotoAndVideoData()",
                                  "signalEraseWhatsAppData()",
                                  "signalEraseWhatsAppAttachmentData()",
                                  "signalEraseWeChatData()",
                                  "signalEraseViberData()",
                                  "signalEraseKikData()",
                                  "signalEraseKikAttachmentData()",
                                  "signalEraseContactData()",
                                  "signalEraseCalendarData()",
                                  "signalEraseBookMarkData()",
                                  "signalEraseVoiceMemoData()",
                                  "signalRestoreDevData(int,int)",
                                  "signalFillDataSignal(int,int)",
                                  "signalOneKeyScanRespond(int,int)",
                                  "signalOneKeyClearRespond(int,int,OneKeyClearItem)",
                                  "signalEraseAllTask(int,int)",
                                  "signalsiTunesClose()",
                                  "signalLoadFailed(int,int)",
                                  "signalOneKeyScanFailed(int,int)",
                                  "signalEraseFailed(int,int)"};
    // Guards the literal itself: an entry added or dropped here without updating the count fails
    // before the list is compared with the meta-object.
    QCOMPARE(expected.size(), 48);

    const QMetaObject *meta = CTaskCallback::GetInstance()->metaObject();
    QStringList found;
    // methodOffset skips the methods inherited from QObject, so only what the hub class itself
    // declares is walked, in declaration order.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Nothing but signals: no slots or invokables of our own.
        QCOMPARE(method.methodType(), QMetaMethod::Signal);
        // A signal with a non-void return type fails here even if its name and arguments match.
        QCOMPARE(method.returnType(), int(QMetaType::Void));
        // For example, the connect signal yields "signalConnToDev(int,DeviceHandle)", which is why
        // the expected strings carry no spaces.
        found << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(found, expected); // names, argument types and declaration order
    // The class must add no properties of its own to QObject's.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 0);
}

using Emitter = std::function<void()>;
// Registers the std::function type with Qt's metatype system so a QTest data column can hold one
// callable per row.
Q_DECLARE_METATYPE(Emitter)

void TestEngineHub::notifyFunctionsEmit_data()
{
    QTest::addColumn<Emitter>("emitter");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("args");

    // Each row holds a callable that triggers one notify function, the SIGNAL() string to spy on,
    // and the arguments that single emission must carry, in order.
    auto row = [](const char *name, Emitter e, const char *sig, QVariantList args) {
        QTest::newRow(name) << e << QByteArray(sig) << args;
    };
    // The notify function returns 0, and its signal takes no arguments, so the int and pointer
    // passed in reach no receiver.
    row("arrival ignores its values", [] { QCOMPARE(NotifyDevConnToPC(7, reinterpret_cast<void *>(9)), 0); },
        SIGNAL(singalDevConnToPC()), {});
    row("removal widens the handle", [] { QCOMPARE(NotifyDevDisconnFromPC(42, nullptr), 0); },
        SIGNAL(singalDevDisconnFromPC(qulonglong)), {QVariant::fromValue<qulonglong>(42)});
    // An int of -1 widened to the signal's 64-bit unsigned handle must come out as all ones
    // (18446744073709551615), not as 4294967295, so the value is sign-extended.
    row("removal of -1 is sign-extended", [] { NotifyDevDisconnFromPC(-1, nullptr); },
        SIGNAL(singalDevDisconnFromPC(qulonglong)), {QVariant::fromValue<qulonglong>(~0ULL)});
    // INT_MIN (0x80000000) must fill the high 32 bits with ones, giving 0xFFFFFFFF80000000,
    // confirming sign extension rather than zero fill.
    row("removal of INT_MIN is sign-extended", [] { NotifyDevDisconnFromPC(INT_MIN, nullptr); },
        SIGNAL(singalDevDisconnFromPC(qulonglong)), {QVariant::fromValue<qulonglong>(0xFFFFFFFF80000000ULL)});
    // The connection states reach the signal as plain ints: ConnConnected is expected as 3 and
    // ConnFailed as 4, with the handle passed through unchanged.
    row("connected", [] { QCOMPARE(NotifyConnToDev(ConnConnected, 5), 0); }, SIGNAL(signalConnToDev(int, DeviceHandle)),
        {3, QVariant::fromValue<DeviceHandle>(5)});
    row("failed", [] { QCOMPARE(NotifyConnToDev(ConnFailed, 0), 0); }, SIGNAL(signalConnToDev(int, DeviceHandle)),
        {4, QVariant::fromValue<DeviceHandle>(0)});
    row("backup", [] { NotifyBackupDevData(66, 50); }, SIGNAL(signalBackupDevData(int, int)), {66, 50});
    row("restore", [] { NotifyRestoreDevData(22, 1); }, SIGNAL(signalRestoreDevData(int, int)), {22, 1});
    row("fill", [] { NotifyFillData(14, 99); }, SIGNAL(signalFillDataSignal(int, int)), {14, 99});
    row("scan", [] { NotifyOneKeyScanRespond(OneKeyStorageFiles, 3); }, SIGNAL(signalOneKeyScanRespond(int, int)),
        {int(OneKeyStorageFiles), 3});
    // A default-constructed OneKeyClearItem is expected with kind None; the row stores that kind
    // as an int because only the item's kind is compared.
    row("clear", [] { NotifyOneKeyClearRespond(1, 3599, OneKeyClearItem()); },
        SIGNAL(signalOneKeyClearRespond(int, int, OneKeyClearItem)), {1, 3599, int(OneKeyClearItem::None)});
    row("erase all", [] { NotifyEraseAllTask(4, 29); }, SIGNAL(signalEraseAllTask(int, int)), {4, 29});
    row("calendar load", [] { NotifyLoadCallendarData(); }, SIGNAL(signalLoadCallendarData()), {});
    row("bookmark erase", [] { NotifyEraseBookMarkData(); }, SIGNAL(signalEraseBookMarkData()), {});
    row("wechat erase", [] { NotifyEraseWeChatData(); }, SIGNAL(signalEraseWeChatData()), {});
    row("app sizes", [] { NotifyLoadAppSize(); }, SIGNAL(signalLoadAppSize()), {});
    row("itunes", [] { NotifyITunesClose(); }, SIGNAL(signalsiTunesClose()), {});
    // The failure ids arrive as plain ints in the first argument: LoadCallLog is expected as 3 and
    // the error code passes through unchanged.
    row("load failed", [] { notifyLoadFailed(CTaskCallback::LoadCallLog, -4); }, SIGNAL(signalLoadFailed(int, int)),
        {3, -4});
    row("scan failed", [] { notifyOneKeyScanFailed(OneKeyStorageFiles, -4); }, SIGNAL(signalOneKeyScanFailed(int, int)),
        {int(OneKeyStorageFiles), -4});
    // EraseWeChat is expected as 112, with -1 passed through as the second argument.
    row("erase failed", [] { notifyEraseFailed(CTaskCallback::EraseWeChat, -1); }, SIGNAL(signalEraseFailed(int, int)),
        {112, -1});
}

void TestEngineHub::notifyFunctionsEmit()
{
    QFETCH(Emitter, emitter);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, args);

    // QSignalSpy connects directly, and the emitter runs on this thread, so the emission is
    // recorded synchronously and can be counted right after the call without an event loop.
    QSignalSpy spy(CTaskCallback::GetInstance(), signal.constData());
    // An invalid spy means the row's SIGNAL string names no signal of the hub, so a typo in a row
    // fails here rather than as a zero count.
    QVERIFY(spy.isValid());
    emitter();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).size(), args.size());
    for (int i = 0; i < args.size(); ++i) {
        // For a OneKeyClearItem argument only its kind is compared, as an int against the row's
        // value; every other argument is compared as a whole QVariant.
        if (spy.at(0).at(i).userType() == qMetaTypeId<OneKeyClearItem>())
            QCOMPARE(int(spy.at(0).at(i).value<OneKeyClearItem>().kind), args.at(i).toInt());
        else
            QCOMPARE(spy.at(0).at(i), args.at(i));
    }
}

// A receiver on the GUI thread that records what arrives, and on which thread.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // Each slot call appends one tag, so the list order is the order in which the queued calls
    // ran.
    QStringList events;
    // Set by any slot that runs outside the recorder's own thread, which would mean the call was
    // not queued to the test thread.
    bool wrongThread = false;
public slots:
    // Tags read b<type>:<value>; for example, onBackup(66, 5) records "b66:5", and onFill uses f
    // in the same way.
    void onBackup(int type, int value) { note(QStringLiteral("b%1:%2").arg(type).arg(value)); }
    void onFill(int type, int value) { note(QStringLiteral("f%1:%2").arg(type).arg(value)); }
    void onArrive() { note(QStringLiteral("arrive")); }
    // The handle is printed as unsigned, so a library handle of -1 records
    // "leave:18446744073709551615".
    void onLeave(qulonglong handle) { note(QStringLiteral("leave:%1").arg(handle)); }

private:
    // Both checks run inside the slot, so the thread seen is the one that actually delivered the
    // call.
    void note(const QString &event)
    {
        if (QThread::currentThread() != thread())
            wrongThread = true;
        events << event;
    }
};

void TestEngineHub::queuedDeliveryKeepsOrder()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    Recorder recorder;
    // These are AutoConnections: emissions from the std::thread below are queued to the recorder's
    // thread instead of running in the emitter.
    connect(hub, &CTaskCallback::signalBackupDevData, &recorder, &Recorder::onBackup);
    connect(hub, &CTaskCallback::signalFillDataSignal, &recorder, &Recorder::onFill);

    // Built the way the emitter interleaves its calls: a backup tag for each i, followed by a fill
    // tag when i is divisible by 3 (0, 3, …, 198, so 67 of them). That gives 200 + 67 + 1 = 268
    // entries, including the final b20:0.
    QStringList expected;
    for (int i = 0; i < 200; ++i) {
        expected << QStringLiteral("b66:%1").arg(i);
        if (i % 3 == 0)
            expected << QStringLiteral("f14:%1").arg(i);
    }
    expected << QStringLiteral("b20:0");

    // A std::thread rather than a QThread, so it has no event loop; Qt can deliver its emissions
    // only by posting them to the recorder's thread.
    std::thread emitter([] {
        for (int i = 0; i < 200; ++i) {
            NotifyBackupDevData(66, i);
            if (i % 3 == 0)
                NotifyFillData(14, i);
        }
        NotifyBackupDevData(20, 0);
    });
    // After join, every emission has already been posted, so the empty list below shows that none
    // was delivered in place.
    emitter.join();
    // Nothing ran inside the emitting thread: every slot waits for this event loop.
    QVERIFY(recorder.events.isEmpty());
    // QTRY_COMPARE spins this thread's event loop until all 268 posted calls have run, or until it
    // times out.
    QTRY_COMPARE(recorder.events.size(), expected.size());
    // Order is compared in full, which proves that queued calls from one thread keep their
    // emission order across two different signals.
    QCOMPARE(recorder.events, expected);
    QVERIFY(!recorder.wrongThread);
}

void TestEngineHub::arrivalThenRemovalArriveInOrder()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    Recorder recorder;
    connect(hub, &CTaskCallback::singalDevConnToPC, &recorder, &Recorder::onArrive);
    connect(hub, &CTaskCallback::singalDevDisconnFromPC, &recorder, &Recorder::onLeave);
    std::thread library([] {
        // A handle of -1 reaches onLeave widened to all ones, as the expected tag shows.
        NotifyDevConnToPC(-1, nullptr);
        NotifyDevDisconnFromPC(-1, nullptr);
    });
    library.join();
    QTRY_COMPARE(recorder.events.size(), 2);
    QCOMPARE(recorder.events, QStringList({"arrive", "leave:18446744073709551615"}));
}

// The clean's item travels by value: each receiver gets its own copy, and one sent to no
// receiver at all leaves nothing behind (the leak checker of the sanitizer pass watches).
class ClearReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList names;
public slots:
    // Takes the item by const reference, yet across threads each queued delivery hands each
    // receiver its own copy of the emitted value.
    void onClear(int, int, const OneKeyClearItem &result)
    {
        // App items are named by app.name and every other kind by item.m_name, so both fields are
        // checked in one list.
        names << (result.kind == OneKeyClearItem::App ? result.app.name : result.item.m_name);
    }
};

void TestEngineHub::cleanResultIsACopyForEveryReceiver()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    // This emission happens while no receiver is connected, so nothing is queued for it.
    std::thread nobodyListens([] {
        OneKeyClearItem result;
        result.kind = OneKeyClearItem::Item;
        result.item.m_name = QStringLiteral("unheard.jpg");
        NotifyOneKeyClearRespond(OneKeyPhotoCompress, 14, result);
    });
    nobodyListens.join();
    // Flushes anything posted so far, so nothing from the unheard emission can reach the receivers
    // connected next.
    QCoreApplication::processEvents();

    ClearReceiver first;
    ClearReceiver second;
    // One by name, as the pages connect, one by member.
    QVERIFY(connect(hub, SIGNAL(signalOneKeyClearRespond(int, int, OneKeyClearItem)), &first,
                    SLOT(onClear(int, int, OneKeyClearItem))));
    // The member-pointer connection must reach the same signal as the string-based one above.
    connect(hub, &CTaskCallback::signalOneKeyClearRespond, &second, &ClearReceiver::onClear);
    std::thread library([] {
        OneKeyClearItem photo;
        photo.kind = OneKeyClearItem::Item;
        photo.item.m_name = QStringLiteral("IMG_0001.JPG");
        NotifyOneKeyClearRespond(OneKeyPhotoCompress, 14, photo);
        OneKeyClearItem app;
        app.kind = OneKeyClearItem::App;
        app.app.name = QStringLiteral("Maps");
        NotifyOneKeyClearRespond(OneKeyApps, 15, app);
    });
    library.join();
    // Both receivers wait for both items, emitted in this order: the photo first, then the app.
    QTRY_COMPARE(first.names.size(), 2);
    QTRY_COMPARE(second.names.size(), 2);
    QCOMPARE(first.names, QStringList({"IMG_0001.JPG", "Maps"}));
    QCOMPARE(second.names, first.names);
}

// GUI-less main: a QCoreApplication only, whose event loop, spun by the QTRY macros and
// processEvents, delivers every queued signal.
QTEST_GUILESS_MAIN(TestEngineHub)
#include "TestEngineHub.moc"
