/*
 * Qt test that drives every data kind's load through the controller against a simulated device
 * library and checks what lands in the shared CGlobalData store. initTestCase must run first: it
 * forces UTC, points the app folder and the simulator cache at a temporary folder, loads the
 * fixture, starts the device monitor and waits for the simulated device to connect. Each test
 * posts a load through a CController member-function pointer and waits for the worker with
 * drainWorker. It then requires exactly one matching signalLoad line from the per-test
 * HubRecorder, and reads the store only while holding its mutex. The erase test changes the
 * library itself, bypassing the engine, so the following reload shows whether loads reread the
 * device.
 */
#include "Controller.h"
#include "EngineTypes.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "TaskCallback.h"

#include <zudriver_sim.h>

#include <AppStyle.h>
#include <DeviceTime.h>

#include <QMetaMethod>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <time.h>

// Every kind loaded from a small fixture through the controller, the worker and the
// simulated device library; then records erased in the library and the kind reloaded.
// Times are shown in UTC here.
namespace {
using Post = void (CController::*)();

// Returns how many records the store holds for a kind name, read under the store mutex so a
// running worker cannot change the list mid-count.
int countOf(const QString &kind)
{
    CGlobalData *s = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(s->mutex());
    if (kind == "sms")
        return s->m_smsConversations.size();
    if (kind == "smsAttachments")
        return s->m_smsAttachments.size();
    if (kind == "calls")
        return s->m_obLCallLogSession.size();
    if (kind == "notes")
        return s->m_notes.size();
    if (kind == "noteAttachments")
        return s->m_noteAttachments.size();
    if (kind == "history")
        return s->m_safariHistory.size();
    if (kind == "cookies")
        return s->m_safariCookies.size();
    if (kind == "cache")
        return s->m_safariCache.size();
    if (kind == "photos")
        return s->m_photos.size();
    if (kind == "calendar")
        return s->m_calendar.size();
    if (kind == "bookmarks")
        return s->m_bookmarks.size();
    if (kind == "voice")
        return s->m_voiceMemos.size();
    if (kind == "whatsapp")
        return s->m_whatsAppSessions.size();
    if (kind == "whatsappAttachments")
        return s->m_whatsAppAttachments.size();
    if (kind == "viber")
        return s->m_viberSessions.size();
    if (kind == "kik")
        return s->m_kikSessions.size();
    if (kind == "kikAttachments")
        return s->m_kikAttachments.size();
    // WeChat is counted by conversations summed over all accounts, not by accounts, so erasing one
    // conversation lowers the count by exactly one; for example, one account with three
    // conversations gives 3, and reloadAfterErase then expects 2.
    if (kind == "wechat") {
        int n = 0;
        for (const WeChatAccountRecord &account : s->m_weChatAccounts)
            n += account.m_conversations.size();
        return n;
    }
    // Any name not matched above gives -1, which fails the before > 0 check in reloadAfterErase.
    return -1;
}

// The first record id of the kind's main list.
qint64 firstId(const QString &kind)
{
    // reloadAfterErase reads this before the erase and again after the reload, to see that the
    // erased record is no longer first.
    CGlobalData *s = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(s->mutex());
    if (kind == "sms")
        return s->m_smsConversations.value(0).m_id;
    if (kind == "calls")
        return s->m_obLCallLogSession.value(0).m_id;
    if (kind == "notes")
        return s->m_notes.value(0).m_id;
    if (kind == "history")
        return s->m_safariHistory.value(0).m_id;
    if (kind == "cookies")
        return s->m_safariCookies.value(0).m_id;
    if (kind == "cache")
        return s->m_safariCache.value(0).m_id;
    if (kind == "photos")
        return s->m_photos.value(0).m_id;
    if (kind == "whatsapp")
        return s->m_whatsAppSessions.value(0).m_id;
    if (kind == "viber")
        return s->m_viberSessions.value(0).m_id;
    if (kind == "kik")
        return s->m_kikSessions.value(0).m_id;
    // WeChat conversations are held by pointer, so the id comes through the first account's first
    // conversation.
    if (kind == "wechat")
        return s->m_weChatAccounts.value(0).m_conversations.value(0)->m_id;
    return 0;
}

// Erases records in the library as the erase jobs do, outside the engine.
bool eraseInLibrary(const QString &kind, qint64 id)
{
    // Device 0 is the simulated device that initTestCase waited for; with no device, a nonzero
    // status or no privacy manager, the erase reports failure.
    IBaseDevice *device = CController::GetInstance()->connection()->GetDevice(0).second;
    IPrivacyDataManager *manager = nullptr;
    if (!device || device->GetPrivacyDataManager(&manager) != 0 || !manager)
        return false;
    // One handle list holding only the given id, so each branch erases a single record.
    const ZuHandleList ids{ZuHandle(id)};
    IDeviceJob *job = nullptr;
    // Each branch fetches its own database interface; if that interface is missing the job stays
    // null and the function returns false.
    if (kind == "sms") {
        ISmsDatabase *d = nullptr;
        manager->GetSmsDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "calls") {
        ICallLogDatabase *d = nullptr;
        manager->GetCallLogDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "notes") {
        INoteDatabase *d = nullptr;
        manager->GetNoteDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "history") {
        ISafariHistoryDatabase *d = nullptr;
        manager->GetSafariHistoryDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "cookies") {
        ISafariCookieDatabase *d = nullptr;
        manager->GetSafariCookieDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "cache") {
        ISafariCacheDatabase *d = nullptr;
        manager->GetSafariCacheDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "photos") {
        IPhotoDatabase *d = nullptr;
        manager->GetPhotoDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "whatsapp") {
        IWhatsAppDatabase *d = nullptr;
        manager->GetWhatsAppDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "viber") {
        IViberDatabase *d = nullptr;
        manager->GetViberDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    if (kind == "kik") {
        IKikDatabase *d = nullptr;
        manager->GetKikDatabase(&d);
        job = d ? d->EraseItems(ids, nullptr) : nullptr;
    }
    // WeChat erases through an account, looked up by the id of the store's first account; the
    // store lock is released before the library is called.
    if (kind == "wechat") {
        IWeChatDatabase *d = nullptr;
        manager->GetWeChatDatabase(&d);
        qint64 account = 0;
        {
            std::lock_guard<std::mutex> locker(CGlobalData::GetInstance()->mutex());
            account = CGlobalData::GetInstance()->m_weChatAccounts.value(0).m_id;
        }
        IWeChatAccount *a = d ? d->FindAccount(ZuHandle(account)) : nullptr;
        job = a ? a->EraseItems(ids, nullptr) : nullptr;
    }
    // The job runs synchronously here; success needs both a job, which an unknown kind never gets,
    // and a zero result from Run.
    return job && job->Run() == 0;
}
} // namespace

// Registers the member-function pointer type so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Post)

class TestEngineLoadContent : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these slots in declaration order, so reloadAfterErase, which removes records
    // from the simulated library for the rest of the run, comes after the tests that expect the
    // fixture's full counts.
    void initTestCase();
    void init();
    void cleanup();
    void everyKindFillsItsList_data();
    void everyKindFillsItsList();
    void contentOfEachKind();
    void reloadAfterErase_data();
    void backupMakesTheNextLoadReadContactsAgain();
    void reloadAfterErase();

private:
    // Clears the recorder, posts the load, and succeeds only if the worker drains and the sole
    // signalLoad line recorded equals the given signal text.
    bool loadKind(Post post, const QString &signal);
    // Lives as long as the test object and holds both the application folder and the simulator's
    // cache folder.
    QTemporaryDir m_folder;
    // Created fresh in init and deleted in cleanup, so each test sees only its own signals.
    HubRecorder *m_recorder = nullptr;
};

void TestEngineLoadContent::initTestCase()
{
    // Setting TZ and calling tzset makes formatted device times such as 01/01/2001 00:00:00
    // independent of the host's time zone.
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(m_folder.isValid());
    AppStyle::setApplicationFolder(m_folder.path());
    QVERIFY(ZuSimReset());
    ZuSimSetCacheFolder(m_folder.filePath(QStringLiteral("cache")).toLocal8Bit().constData());
    // The fixture path is built from the source directory given at build time; on failure, the
    // simulator's last error becomes the failure message.
    QVERIFY2(ZuSimLoadFixture(VESTO_SOURCE_DIR "/tests/engine/data/loaders_fixture.json"), ZuSimLastError());
    CTaskCallback::GetInstance();
    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    controller->StartDeviceMonitor();
    // Attaches the simulator's default device and then waits up to 20 seconds for the controller's
    // connection to list it; the erase helper assumes it is device 0.
    QVERIFY(ZuSimAttachDevice(ZuSimDefaultHandle(), 0));
    QVERIFY(QTest::qWaitFor([] { return CController::GetInstance()->connection()->deviceCount() > 0; }, 20000));
}

void TestEngineLoadContent::init()
{
    m_recorder = new HubRecorder;
}

void TestEngineLoadContent::cleanup()
{
    // Any hub call the recorder saw on the wrong thread fails the test that caused it.
    QVERIFY(!m_recorder->wrongThread);
    delete m_recorder;
    m_recorder = nullptr;
}

bool TestEngineLoadContent::loadKind(Post post, const QString &signal)
{
    m_recorder->clear();
    (CController::GetInstance()->*post)();
    return drainWorker() && m_recorder->lines.filter(QStringLiteral("signalLoad")) == QStringList{signal};
}

void TestEngineLoadContent::everyKindFillsItsList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // What the fixture holds of each kind: the empty note, history entry and WhatsApp chat
    // are left out; WeChat counts accounts.
    const QMap<int, int> expected = {{KindMessages, 2},
                                     {KindMessageAttachments, 1},
                                     {KindPhotosAndVideos, 2},
                                     {KindCallHistory, 2},
                                     {KindCalendar, 1},
                                     {KindContacts, 2},
                                     {KindWhatsApp, 1},
                                     {KindWhatsAppAttachments, 1},
                                     {KindNotes, 1},
                                     {KindBookmarks, 1},
                                     {KindSafariHistory, 1},
                                     {KindVoiceMemos, 1},
                                     {KindWeChat, 1},
                                     {KindWeChatAccount, 1},
                                     {KindKik, 1},
                                     {KindSafariCache, 1},
                                     {KindSafariCookies, 1},
                                     {KindNoteAttachments, 1},
                                     {KindViber, 1},
                                     {KindKikAttachments, 1}};
    // Adds one row per entry of the kinds table; a kind missing from the map gets -1, which the
    // test rejects, so adding a kind to the table means adding its count here.
    for (const DataKindInfo &kind : dataKinds())
        QTest::newRow(kind.name) << int(kind.id) << expected.value(kind.id, -1);
}

// Every row of the kinds table: its load posts, fills its store list through the
// simulated device and reports with its own signal (contacts report nothing).
void TestEngineLoadContent::everyKindFillsItsList()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    const DataKindInfo *info = findDataKind(kind);
    QVERIFY(info);
    QVERIFY2(count >= 0, "a kind of the table that this test does not know");
    // The expected report is the loaded signal's method name plus "()", matching recorder lines
    // like signalLoadSMSData(); a kind with no loaded signal must record no signalLoad line at
    // all.
    const QString signal =
        info->loaded ? QString::fromLatin1(QMetaMethod::fromSignal(info->loaded).name()) + QStringLiteral("()")
                     : QString();
    CGlobalData *s = CGlobalData::GetInstance();
    // Both passes compare the same count, so a reload that appended instead of replacing would
    // show, for example, 4 where 2 is expected.
    for (int pass = 0; pass < 2; ++pass) { // a reload replaces, never adds
        m_recorder->clear();
        (CController::GetInstance()->*info->load)();
        QVERIFY(drainWorker());
        const QStringList reports = m_recorder->lines.filter(QStringLiteral("signalLoad"));
        QCOMPARE(reports, signal.isEmpty() ? QStringList() : QStringList{signal});
        // The lock is scoped to one pass and released before the next load is posted.
        std::lock_guard<std::mutex> locker(s->mutex());
        QCOMPARE(info->count(*s), count);
    }
}

void TestEngineLoadContent::contentOfEachKind()
{
    // Eight kinds are loaded first, then the store lock is held for every check below.
    QVERIFY(loadKind(&CController::PostLoadSMSDataTask, "signalLoadSMSData()"));
    QVERIFY(loadKind(&CController::PostLoadCallLogDataTask, "signalLoadCallLogData()"));
    QVERIFY(loadKind(&CController::PostLoadNoteDataTask, "signalLoadNoteData()"));
    QVERIFY(loadKind(&CController::PostLoadSafariCookieDataTask, "signalLoadSafariCookieData()"));
    QVERIFY(loadKind(&CController::PostLoadPhotoAndVideoDataTask, "signalLoadPhotoAndVideoData()"));
    QVERIFY(loadKind(&CController::PostLoadCallendarDataTask, "signalLoadCallendarData()"));
    QVERIFY(loadKind(&CController::PostLoadWeChatDataTask, "signalLoadWeChatData()"));
    QVERIFY(loadKind(&CController::PostLoadKikDataTask, "signalLoadKikData()"));
    CGlobalData *s = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(s->mutex());

    // No contacts load is posted here; contacts are read along with the earlier loads, as the
    // backup test below also relies on.
    QCOMPARE(s->m_contacts.size(), 2);
    QCOMPARE(s->m_contacts.at(1).m_name, QStringLiteral("Lee"));
    // Copied out so later checks read a fixed value, not a reference into the list.
    const SmsConversationRecord conversation = s->m_smsConversations.at(0);
    QCOMPARE(conversation.m_names, QStringLiteral("Ann,+15550002"));
    QCOMPARE(conversation.m_messages.size(), 2);
    QCOMPARE(DeviceTime::Formatter().listDateTime(conversation.m_messages.at(0).m_time),
             QStringLiteral("01/01/2001 00:00:00"));
    QVERIFY(conversation.m_messages.at(1).m_text.isEmpty()); // U+FFFC
    QCOMPARE(conversation.m_messages.at(1).m_attachments.size(), 1);
    QVERIFY(QFileInfo::exists(conversation.m_messages.at(1).m_attachments.at(0).m_path));
    QVERIFY(s->m_smsConversations.at(1).m_messages.isEmpty());

    QCOMPARE(CallLogRecord::durationText(s->m_obLCallLogSession.at(0).m_duration), QStringLiteral("01:02:05"));
    QCOMPARE(s->m_obLCallLogSession.at(0).m_name, QStringLiteral("Ann"));
    // The second call shows a zero duration and carries the deleted flag.
    QCOMPARE(CallLogRecord::durationText(s->m_obLCallLogSession.at(1).m_duration), QStringLiteral("00:00:00"));
    QVERIFY(s->m_obLCallLogSession.at(1).m_deleted);

    const NoteRecord note = s->m_notes.at(0);
    QCOMPARE(note.m_parts.size(), 3);
    QCOMPARE(note.m_parts.at(1)->m_kind, 1);
    QVERIFY(QFileInfo::exists(note.m_parts.at(1)->m_text));
    QCOMPARE(note.m_parts.at(2)->m_text, QStringLiteral("cd"));

    DeviceTime::Formatter dates;
    // The raw time 1000 formats as 2001-01-01 00:16:40: 1000 seconds is 16 minutes 40 seconds
    // after the first instant of 2001, the base these device times count from.
    QCOMPARE(s->m_safariCookies.at(0).m_createdTime, qint64(1000));
    QCOMPARE(dates.isoDateTime(s->m_safariCookies.at(0).m_createdTime), QStringLiteral("2001-01-01 00:16:40"));

    QCOMPARE(s->m_photos.at(0).m_date, QStringLiteral("2001-01-02"));
    QCOMPARE(s->m_photos.at(1).m_mediaKind, 1);
    QVERIFY(s->m_photos.at(1).m_deleted);

    // A start time the formatter cannot show comes out as the word unknown, while the end time
    // formats normally.
    QCOMPARE(dates.eventTime(s->m_calendar.at(0).m_startTime), QStringLiteral("unknown"));
    QCOMPARE(dates.eventTime(s->m_calendar.at(0).m_endTime), QStringLiteral("01/01/2001 01:00"));

    // A Kik attachment with no source leaves an empty string, not a path.
    QCOMPARE(s->m_kikSessions.at(0).m_messages.at(0).m_attachment.m_source, QString());

    QCOMPARE(s->m_weChatAccounts.size(), 1);
    QStringList order;
    for (const auto &c : s->m_weChatAccounts.at(0).m_conversations)
        order << c->m_firstText;
    // Newest first; the picture without its file is dropped, which empties its
    // conversation and puts it last.
    QCOMPARE(order, QStringList({"wxid_new", "wxid_old", "wxid_pic"}));
}

void TestEngineLoadContent::reloadAfterErase_data()
{
    // The Post column takes the member-function pointer registered with Q_DECLARE_METATYPE above.
    QTest::addColumn<Post>("post");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("kind");
    QTest::newRow("messages") << &CController::PostLoadSMSDataTask << "signalLoadSMSData()"
                              << "sms";
    QTest::newRow("calls") << &CController::PostLoadCallLogDataTask << "signalLoadCallLogData()"
                           << "calls";
    QTest::newRow("notes") << &CController::PostLoadNoteDataTask << "signalLoadNoteData()"
                           << "notes";
    QTest::newRow("history") << &CController::PostLoadSafariHistoryDataTask << "signalLoadSafariHistoryData()"
                             << "history";
    QTest::newRow("cookies") << &CController::PostLoadSafariCookieDataTask << "signalLoadSafariCookieData()"
                             << "cookies";
    QTest::newRow("cache") << &CController::PostLoadSafariCacheDataTask << "signalLoadSafariCacheData()"
                           << "cache";
    QTest::newRow("photos") << &CController::PostLoadPhotoAndVideoDataTask << "signalLoadPhotoAndVideoData()"
                            << "photos";
    QTest::newRow("whatsapp") << &CController::PostLoadWhatsAppDataTask << "signalLoadWhatsAppData()"
                              << "whatsapp";
    QTest::newRow("viber") << &CController::PostLoadViberDataTask << "signalLoadViberData()"
                           << "viber";
    QTest::newRow("kik") << &CController::PostLoadKikDataTask << "signalLoadKikData()"
                         << "kik";
    QTest::newRow("wechat") << &CController::PostLoadWeChatDataTask << "signalLoadWeChatData()"
                            << "wechat";
}

// Load, count, erase the first record directly in the library, then reload; for example, two SMS
// conversations must become one, and the old first id must no longer lead, proving the reload
// reads the device again instead of keeping its old list.
void TestEngineLoadContent::reloadAfterErase()
{
    QFETCH(Post, post);
    QFETCH(QString, signal);
    QFETCH(QString, kind);
    QVERIFY(loadKind(post, signal));
    const int before = countOf(kind);
    const qint64 erased = firstId(kind);
    QVERIFY(before > 0);
    QVERIFY(eraseInLibrary(kind, erased));
    QVERIFY(loadKind(post, signal));
    QCOMPARE(countOf(kind), before - 1);
    QVERIFY(firstId(kind) != erased);
}

// Only the first load reads the contact book: emptying the store list and loading calls leaves it
// at 0. After a backup task has been drained, the next SMS load reads the book again and restores
// 2.
void TestEngineLoadContent::backupMakesTheNextLoadReadContactsAgain()
{
    CGlobalData *s = CGlobalData::GetInstance();
    auto contacts = [s] {
        std::lock_guard<std::mutex> locker(s->mutex());
        return s->m_contacts.size();
    };
    QVERIFY(loadKind(&CController::PostLoadSMSDataTask, "signalLoadSMSData()"));
    QCOMPARE(contacts(), 2);
    {
        // Mark the book so a second read would show.
        std::lock_guard<std::mutex> locker(s->mutex());
        s->m_contacts.clear();
    }
    QVERIFY(loadKind(&CController::PostLoadCallLogDataTask, "signalLoadCallLogData()"));
    QCOMPARE(contacts(), 0); // read once only
    // The backup is drained on its own before the next load, so the reload runs strictly after it.
    CController::GetInstance()->PostBackupTask();
    QVERIFY(drainWorker());
    QVERIFY(loadKind(&CController::PostLoadSMSDataTask, "signalLoadSMSData()"));
    QCOMPARE(contacts(), 2);
}

// Builds a main with a non-GUI application object; the moc include below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestEngineLoadContent)
#include "TestEngineLoadcontent.moc"
