// The counting rules of the results window, kind by kind and mode by mode, over a store
// filled without a device.
#include "StoreFixture.h"

#include "ScanResultLists.h"

#include <GlobalData.h>
#include <TaskCallback.h>

#include <QTest>

#include <algorithm>

// Registering ScanLoad as a metatype lets it serve as a QTest data column and be read back through
// QFETCH; addColumn<ScanLoad> needs it.
Q_DECLARE_METATYPE(ScanLoad)

class TestScanResultLists : public QObject
{
    Q_OBJECT

private slots:
    // The store is refilled before every test function and every data row, because some tests
    // empty it (clearAll) or erase records from it, and each test expects the full fixture.
    void init() { fillStore(CGlobalData::GetInstance()); }
    // Runs once after the last test, so the shared store is left empty when the process ends.
    void cleanupTestCase() { clearStore(CGlobalData::GetInstance()); }

    // Each _data function feeds rows to the slot of the same name; QTest runs that slot once per
    // row, with init before each run.
    void countingRules_data();
    void countingRules();
    void attachmentPhotosCarryTheSourceFlag();
    void viberAndKikConversion();
    void wechatFiltersAccounts_data();
    void wechatFiltersAccounts();
    void droppedLoadLeavesNothingToErase();
    void checksGoIntoTheWindowsLists();
    void viewKeepingEveryRecordSharesTheStoresList();
    void filteringLeavesTheStoreWhole_data();
    void filteringLeavesTheStoreWhole();
    void clearAllEmptiesConvertedChats();
    void kindsAreTheEngineKinds();
    void everyKindIsPickedAsTheEngineErasesIt();
    void loadsPostAndReportThroughTheirKinds();
};

void TestScanResultLists::countingRules_data()
{
    // viewMode is 0 for deleted data and 1 for private data, as the row names show; added is what
    // applyLoad returns and shown is what count(kind) gives afterwards.
    QTest::addColumn<ScanLoad>("load");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shown");

    // Messages: conversations with a wanted message; deleted view adds contacts, private
    // view adds the attachment photos instead.
    QTest::newRow("messages deleted") << ScanLoad::Message << 0 << 2 + 1 << int(ScanKind::Message) << 2;
    // Private mode counts the two attachment photos in the added figure, but the Message kind
    // still shows only the two conversations.
    QTest::newRow("messages private") << ScanLoad::Message << 1 << 2 + 2 << int(ScanKind::Message) << 2;
    // Same load and mode as the row above, so applyLoad still returns 4; the contacts are filtered
    // to one, yet that one is not part of the 4.
    QTest::newRow("contacts private filtered, not counted")
        << ScanLoad::Message << 1 << 4 << int(ScanKind::Contact) << 1;
    QTest::newRow("photos deleted") << ScanLoad::Photo << 0 << 1 << int(ScanKind::Photo) << 1;
    QTest::newRow("photos private") << ScanLoad::Photo << 1 << 2 << int(ScanKind::Photo) << 2;
    QTest::newRow("notes deleted") << ScanLoad::Note << 0 << 1 << int(ScanKind::Note) << 1;
    QTest::newRow("notes private with attachments")
        << ScanLoad::Note << 1 << 2 + 2 << int(ScanKind::NoteAttachment) << 2;
    QTest::newRow("calls deleted") << ScanLoad::CallLog << 0 << 1 << int(ScanKind::CallHistory) << 1;
    QTest::newRow("calls private") << ScanLoad::CallLog << 1 << 2 << int(ScanKind::CallHistory) << 2;
    QTest::newRow("whatsapp private") << ScanLoad::WhatsApp << 1 << 2 + 1 << int(ScanKind::WhatsApp) << 2;
    // The added figure sums every list the load fills, so it can be larger than the count of the
    // single kind this row checks: 2 added, 1 attachment shown.
    QTest::newRow("whatsapp deleted") << ScanLoad::WhatsApp << 0 << 2 << int(ScanKind::WhatsAppAttachment) << 1;
    QTest::newRow("history deleted") << ScanLoad::SafariHistory << 0 << 1 << int(ScanKind::SafariHistory) << 1;
    QTest::newRow("cookies never filtered") << ScanLoad::SafariCookie << 0 << 2 << int(ScanKind::SafariCookie) << 2;
    QTest::newRow("cache never filtered") << ScanLoad::SafariCache << 1 << 1 << int(ScanKind::SafariCache) << 1;
    QTest::newRow("viber counts the store's list") << ScanLoad::Viber << 1 << 2 << int(ScanKind::Viber) << 2;
    QTest::newRow("kik private adds attachments") << ScanLoad::Kik << 1 << 1 + 1 << int(ScanKind::KikAttachment) << 1;
    // The returned figure and the shown count follow separate rules: the deleted Kik view adds 0
    // yet still shows one session.
    QTest::newRow("kik deleted adds nothing") << ScanLoad::Kik << 0 << 0 << int(ScanKind::Kik) << 1;
    QTest::newRow("calendar deleted") << ScanLoad::Calendar << 0 << 1 << int(ScanKind::Calendar) << 1;
    // Private calendar and bookmark views report 0 added while two records are shown.
    QTest::newRow("calendar private filters, adds nothing")
        << ScanLoad::Calendar << 1 << 0 << int(ScanKind::Calendar) << 2;
    QTest::newRow("bookmarks deleted") << ScanLoad::Bookmark << 0 << 1 << int(ScanKind::Bookmark) << 1;
    QTest::newRow("bookmarks private") << ScanLoad::Bookmark << 1 << 0 << int(ScanKind::Bookmark) << 2;
    QTest::newRow("voice memos deleted") << ScanLoad::VoiceMemo << 0 << 1 << int(ScanKind::VoiceMemo) << 1;
    QTest::newRow("voice memos private") << ScanLoad::VoiceMemo << 1 << 0 << int(ScanKind::VoiceMemo) << 2;
}

// Each row builds a fresh ScanResultLists over the store that init just refilled, so no row sees
// the previous row's filtering.
void TestScanResultLists::countingRules()
{
    QFETCH(ScanLoad, load);
    QFETCH(int, viewMode);
    QFETCH(int, added);
    QFETCH(int, kind);
    QFETCH(int, shown);
    ScanResultLists lists(CGlobalData::GetInstance());
    QCOMPARE(lists.applyLoad(load, viewMode), added);
    QCOMPARE(lists.count(kind), shown);
}

// Private WhatsApp turns its one attachment into a PhotoRecord that keeps the source id, the
// thumbnail path and the deleted mark, and starts unticked.
void TestScanResultLists::attachmentPhotosCarryTheSourceFlag()
{
    ScanResultLists lists(CGlobalData::GetInstance());
    lists.applyLoad(ScanLoad::WhatsApp, 1);
    QCOMPARE(lists.whatsAppAttachments.size(), 1);
    const PhotoRecord &photo = lists.whatsAppAttachments.first();
    QCOMPARE(photo.m_id, qint64(21));
    QCOMPARE(photo.m_thumbnail, QStringLiteral("/tmp/w.jpg"));
    QVERIFY(photo.m_deleted);
    QVERIFY(!photo.m_checked);
}

void TestScanResultLists::viberAndKikConversion()
{
    ScanResultLists lists(CGlobalData::GetInstance());
    // The private Viber view keeps both sessions; a session without a name takes the fallback name
    // shown at index 1.
    lists.applyLoad(ScanLoad::Viber, 1);
    QCOMPARE(lists.viberSessions.size(), 2);
    QCOMPARE(lists.viberSessions.at(0).m_name, QStringLiteral("Anna"));
    QCOMPARE(lists.viberSessions.at(1).m_name, QStringLiteral("+4930")); // the fallback name
    QCOMPARE(lists.viberSessions.at(1).m_id, qint64(32));

    // A session with a single default message and no name falls back to the string "unknown".
    ViberSessionRecord nameless;
    nameless.m_messages << ViberMessageRecord();
    QCOMPARE(ScanResultLists::fromViber(nameless).m_name, QStringLiteral("unknown"));
    KikSessionRecord kik = CGlobalData::GetInstance()->m_kikSessions.first();
    // fromKik uses the exact fallback "unknow", not fromViber's "unknown". It carries the
    // attachment over through a pointer to a record that holds the local file.
    const WhatsAppSessionRecord chat = ScanResultLists::fromKik(kik);
    QCOMPARE(chat.m_name, QStringLiteral("unknow"));
    QVERIFY(chat.m_messages.first().m_hasAttachment);
    QCOMPARE(chat.m_messages.first().m_attachment->m_localFile, QStringLiteral("/tmp/k.jpg"));
    QVERIFY(!chat.m_messages.first().m_deleted); // the deleted mark is not taken over
}

// Deleted mode keeps both accounts with one conversation each (2 added, first account 1). Private
// mode drops the account that holds only deleted conversations, and the remaining first account
// shows 2.
void TestScanResultLists::wechatFiltersAccounts_data()
{
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("firstAccount");
    QTest::newRow("deleted: both accounts keep one conversation") << 0 << 2 << 2 << 1;
    QTest::newRow("private: the deleted-only account goes") << 1 << 1 << 2 << 2;
}

void TestScanResultLists::wechatFiltersAccounts()
{
    QFETCH(int, viewMode);
    QFETCH(int, accounts);
    QFETCH(int, added);
    QFETCH(int, firstAccount);
    ScanResultLists lists(CGlobalData::GetInstance());
    QCOMPARE(lists.applyLoad(ScanLoad::WeChat, viewMode), added);
    // weChatAccountCount is the number of accounts left after filtering; count(WeChat) covers only
    // the first account's conversations.
    QCOMPARE(lists.weChatAccountCount(), accounts);
    QCOMPARE(lists.count(ScanKind::WeChat), firstAccount);
}

void TestScanResultLists::droppedLoadLeavesNothingToErase()
{
    ScanResultLists lists(CGlobalData::GetInstance());
    lists.applyLoad(ScanLoad::Kik, 1);
    // Dropping a load that was applied empties its sessions and attachments. Dropping Photo, which
    // was never applied, leaves an empty pick.
    lists.dropLoad(ScanLoad::Kik);
    lists.dropLoad(ScanLoad::Photo);
    QCOMPARE(lists.count(ScanKind::Kik), 0);
    QCOMPARE(lists.kikSessions.size(), 0);
    QCOMPARE(lists.kikAttachments.size(), 0);
    QCOMPARE(lists.pick(ScanKind::Photo).ids.size(), 0);
}

void TestScanResultLists::checksGoIntoTheWindowsLists()
{
    CGlobalData *store = CGlobalData::GetInstance();
    ScanResultLists lists(store);
    lists.applyLoad(ScanLoad::CallLog, 1);
    // SetChecked writes only the window's copies; the store's records stay ticked.
    lists.SetChecked(ScanKind::CallHistory, false);
    for (const CallLogRecord &call : lists.callLogs)
        QVERIFY(!call.m_checked);
    for (const CallLogRecord &call : store->m_obLCallLogSession)
        QVERIFY(call.m_checked); // the store's records are not the window's picks
    // With every call unticked except index 1, the pick holds that call's id, 2, and is partial.
    // Contact is picked whole whatever its ticks are.
    lists.callLogs[1].m_checked = true;
    const ScanKindPick pick = lists.pick(ScanKind::CallHistory);
    QCOMPARE(pick.ids, QList<qint64>{2});
    QVERIFY(!pick.wholeKind);
    QVERIFY(lists.pick(ScanKind::Contact).wholeKind);

    lists.applyLoad(ScanLoad::WeChat, 0);
    // In deleted mode each account has one conversation; with account 1 unticked, only account 0's
    // conversation 51 is picked.
    lists.setWeChatAccountChecked(1, false);
    QCOMPARE(lists.pickedWeChatConversations(), QList<qint64>{51});
}

// A view that drops nothing holds no second copy of the records; a tick still changes
// the window's list only.
void TestScanResultLists::viewKeepingEveryRecordSharesTheStoresList()
{
    CGlobalData *store = CGlobalData::GetInstance();
    // The deleted photos are removed first, so the private view drops nothing: 2 records in, 2
    // kept.
    store->m_photos.erase(std::remove_if(store->m_photos.begin(), store->m_photos.end(),
                                         [](const PhotoRecord &photo) { return photo.m_deleted; }),
                          store->m_photos.end());
    QCOMPARE(store->m_photos.size(), 2);
    ScanResultLists lists(store);
    QCOMPARE(lists.applyLoad(ScanLoad::Photo, 1), 2);
    // isSharedWith confirms that the implicitly shared QList was not copied. The unticking below
    // detaches it, which is why the store's photos remain ticked.
    QVERIFY(lists.photos.isSharedWith(store->m_photos));
    lists.SetChecked(ScanKind::Photo, false);
    for (const PhotoRecord &photo : lists.photos)
        QVERIFY(!photo.m_checked);
    for (const PhotoRecord &photo : store->m_photos)
        QVERIFY(photo.m_checked);
    // A view that drops some copies what it keeps.
    QCOMPARE(lists.applyLoad(ScanLoad::Photo, 0), 0);
    QVERIFY(lists.photos.isEmpty());
}

void TestScanResultLists::filteringLeavesTheStoreWhole_data()
{
    QTest::addColumn<int>("viewMode");
    QTest::newRow("deleted data") << 0;
    QTest::newRow("private data") << 1;
}

// A later load reads the store's lists on the worker (the call log names its calls from
// the contacts): the window's filtering must never change them.
void TestScanResultLists::filteringLeavesTheStoreWhole()
{
    QFETCH(int, viewMode);
    CGlobalData *store = CGlobalData::GetInstance();
    // The sizes are taken before any load, so a load that filtered the store's own lists in place
    // would change them.
    const int contacts = store->m_contacts.size();
    const int conversations = store->m_smsConversations.size();
    const int calls = store->m_obLCallLogSession.size();
    const int photos = store->m_photos.size();
    const int accounts = store->m_weChatAccounts.size();
    // Conversations are reached through pointers, so filtering messages inside a shared
    // conversation would show up here, even though the account list's size stays the same.
    const int firstChatMessages = store->m_weChatAccounts.at(0).m_conversations.at(0)->m_messages.size();
    ScanResultLists lists(store);
    // Every load runs in the same mode, in enum order from 0 up to kScanLoadCount.
    for (int i = 0; i < kScanLoadCount; ++i)
        lists.applyLoad(static_cast<ScanLoad>(i), viewMode);
    QCOMPARE(store->m_contacts.size(), contacts);
    QCOMPARE(store->m_smsConversations.size(), conversations);
    QCOMPARE(store->m_obLCallLogSession.size(), calls);
    QCOMPARE(store->m_photos.size(), photos);
    QCOMPARE(store->m_weChatAccounts.size(), accounts);
    QCOMPARE(store->m_weChatAccounts.at(0).m_conversations.at(0)->m_messages.size(), firstChatMessages);
    // The window's copies hold the mode's records only.
    QCOMPARE(lists.contacts.size(), 1); // one present, one deleted
    for (const ContactRecord &contact : lists.contacts)
        QCOMPARE(contact.m_deleted, viewMode == 0);
    // The store holds three calls: deleted mode keeps the one deleted call, and private mode keeps
    // the two present ones.
    QCOMPARE(lists.callLogs.size(), viewMode == 0 ? 1 : 2);
}

void TestScanResultLists::clearAllEmptiesConvertedChats()
{
    ScanResultLists lists(CGlobalData::GetInstance());
    lists.applyLoad(ScanLoad::Viber, 1);
    lists.applyLoad(ScanLoad::Kik, 1);
    // clearAll empties the window's converted Viber and Kik chats, and also the store's Viber
    // sessions and WeChat accounts, as the last two checks show.
    lists.clearAll();
    QVERIFY(lists.viberSessions.isEmpty());
    QVERIFY(lists.kikSessions.isEmpty());
    QCOMPARE(CGlobalData::GetInstance()->m_viberSessions.size(), 0);
    QCOMPARE(CGlobalData::GetInstance()->m_weChatAccounts.size(), 0);
}

// One numbering: a tree kind is the engine's data kind, and a load failure names the
// scan load through the engine's kind table.
void TestScanResultLists::kindsAreTheEngineKinds()
{
    for (const ScanKindInfo &info : scanKinds()) {
        // Every tree kind must have an entry in the engine's table; info.key names the kind that
        // failed.
        const DataKindInfo *engineKind = findDataKind(info.kind);
        QVERIFY2(engineKind, info.key);
        if (!engineKind->loaded)
            continue; // contacts: a side step of the message load
        ScanLoad load = ScanLoad::Count;
        // scanLoadOfFailure maps the engine's failure code back to a scan load, and it must give
        // the load the tree kind belongs to.
        QVERIFY(scanLoadOfFailure(engineKind->loadFailure, &load));
        QCOMPARE(load, info.load);
    }
    ScanLoad load = ScanLoad::Count;
    QVERIFY(scanLoadOfFailure(CTaskCallback::LoadCallLog, &load));
    QCOMPARE(load, ScanLoad::CallLog);
    // Address-book and app-size failures belong to no scan load, so the lookup returns false.
    QVERIFY(!scanLoadOfFailure(CTaskCallback::LoadAddressBook, &load));
    QVERIFY(!scanLoadOfFailure(CTaskCallback::LoadAppSize, &load));
}

// The erase takes each kind of the tree the way the engine erases it: checked ids, or the
// whole kind. A kind pick() has no rule for fails here (its assertion) before a user
// meets it.
void TestScanResultLists::everyKindIsPickedAsTheEngineErasesIt()
{
    ScanResultLists lists(CGlobalData::GetInstance());
    // All loads are applied in private mode so every kind has records to pick from.
    for (int load = 0; load < kScanLoadCount; ++load)
        lists.applyLoad(static_cast<ScanLoad>(load), 1);
    for (const ScanKindInfo &info : scanKinds()) {
        const DataKindInfo *engineKind = findDataKind(info.kind);
        QVERIFY2(engineKind, info.key);
        const ScanKindPick pick = lists.pick(info.kind);
        QCOMPARE(pick.kind, info.kind);
        // A kind is picked whole exactly when the engine has an eraseWhole for it; a whole pick
        // must carry no ids.
        QVERIFY2(pick.wholeKind == (engineKind->eraseWhole != nullptr),
                 qPrintable(QStringLiteral("%1: picked %2 whole").arg(info.key, pick.wholeKind ? "as" : "not as")));
        if (pick.wholeKind)
            QVERIFY2(pick.ids.isEmpty(), info.key);
    }
}

// The analysis page posts, and the window hears, each load through the engine's row of
// the load's first tree kind: every load has one, and the tree kinds of one load share it.
void TestScanResultLists::loadsPostAndReportThroughTheirKinds()
{
    for (int i = 0; i < kScanLoadCount; ++i) {
        const auto load = ScanLoad(i);
        // Each load must map to an engine kind that has both a load entry and a loaded signal, and
        // scanLoadSignal must return that same signal.
        const DataKindInfo *engineKind = scanLoadKind(load);
        QVERIFY2(engineKind && engineKind->load && engineKind->loaded, scanLoadTag(load));
        QVERIFY(scanLoadSignal(load) == engineKind->loaded);
    }
    for (const ScanKindInfo &info : scanKinds()) {
        const DataKindInfo *engineKind = findDataKind(info.kind);
        if (!engineKind->loaded)
            continue; // contacts: a side step of the message load
        // Every tree kind of a load shares the load's posting and reporting entries, so one signal
        // completes all of them.
        QVERIFY2(engineKind->load == scanLoadKind(info.load)->load, info.key);
        QVERIFY2(engineKind->loaded == scanLoadKind(info.load)->loaded, info.key);
    }
    // The Count sentinel maps to no engine kind.
    QVERIFY(!scanLoadKind(ScanLoad::Count));
}

// The lists need no widgets, so the test runs under a GUI-less application.
QTEST_GUILESS_MAIN(TestScanResultLists)
#include "TestScanResultLists.moc"
