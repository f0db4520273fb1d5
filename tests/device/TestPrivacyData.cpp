// The privacy data manager of the device library: every database loads its
// live and deleted records with real media files, reads the backup snapshot
// when there is one, and erases records so that a reload no longer finds them.

#include "SimTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// Runs a database's load job to completion with a throwaway recording callback. It accepts any
// type whose Load takes a callback pointer and returns a job that runJob accepts. runJob's status
// is dropped, so this helper cannot report a failed load; faults() calls runJob itself when it
// needs that status.
template<typename Database> void load(Database *database)
{
    RecordingCallback callback;
    runJob(database->Load(&callback), callback);
}

// Runs an erase job and returns its notifications.
QVector<Note> erase(IDeviceJob *job)
{
    RecordingCallback callback;
    // The notes are handed back as a QVector value, so they outlive the local callback.
    runJob(job, callback);
    return callback.notes();
}

// Empty paths are rejected before a QFileInfo is built, so a record with no media path counts as
// having no file. Otherwise the result is true for an existing file and false for a directory or a
// missing path.
bool isFile(const std::string &path)
{
    return !path.empty() && QFileInfo(QString::fromStdString(path)).isFile();
}

// One kind's database seen the same way for every kind: load, count the
// top-level records, the first record's handle, and the erases it offers.
struct KindAccess
{
    // Runs the database's load job; count and first read what the last load produced.
    std::function<void()> load;
    // Counts top-level records: conversations for messages, sessions for the chat apps, and items
    // for the other kinds.
    std::function<int()> count;
    // Reads index 0 without a bounds check, so it needs a prior load that found at least one
    // record.
    std::function<ZuHandle()> first;
    // Left empty when the database type has no EraseItems; the tests check it with QVERIFY before
    // calling it.
    std::function<IDeviceJob *(ZuHandleList, CCallBack *)> eraseItems;
    // Left empty when the database type has no EraseDeleted, in the same way as eraseItems.
    std::function<IDeviceJob *(CCallBack *)> eraseDeleted;
};

// Detection idiom. This primary template answers false; the specialization below is chosen only
// when calling EraseItems with an empty handle list and nullptr compiles for Db.
template<typename Db, typename = void> struct HasEraseItems : std::false_type
{
};
// std::void_t collapses the call expression's type to void so it matches the defaulted second
// parameter; a substitution failure falls back to the false_type primary without a compile error.
template<typename Db>
struct HasEraseItems<Db, std::void_t<decltype(std::declval<Db *>()->EraseItems(ZuHandleList(), nullptr))>>
    : std::true_type
{
};
// Same detection as HasEraseItems, but for EraseDeleted(nullptr).
template<typename Db, typename = void> struct HasEraseDeleted : std::false_type
{
};
template<typename Db>
struct HasEraseDeleted<Db, std::void_t<decltype(std::declval<Db *>()->EraseDeleted(nullptr))>> : std::true_type
{
};

// Wraps one database pointer in a KindAccess. The load and erase lambdas capture db by value, so
// the database must outlive the returned object. count and first are supplied by the caller
// because their calls differ by kind.
template<typename Db> KindAccess accessOf(Db *db, std::function<int()> count, std::function<ZuHandle()> first)
{
    KindAccess a;
    a.load = [db] {
        load(db);
    };
    a.count = std::move(count);
    a.first = std::move(first);
    // if constexpr discards the branch for types without the member, so the lambda body is never
    // instantiated and no compile error arises.
    if constexpr (HasEraseItems<Db>::value)
        a.eraseItems = [db](ZuHandleList ids, CCallBack *cb) {
            return db->EraseItems(ids, cb);
        };
    if constexpr (HasEraseDeleted<Db>::value)
        a.eraseDeleted = [db](CCallBack *cb) {
            return db->EraseDeleted(cb);
        };
    return a;
}

// For list-shaped databases that offer GetCount and a GetItem(index) returning a pointer with a
// handle field.
template<typename Db> KindAccess listAccess(Db *db)
{
    return accessOf(
        db, [db] { return db->GetCount(); }, [db] { return db->GetItem(0)->handle; });
}

// For chat databases whose top level is a list of sessions, each identified by GetHandle.
template<typename Db> KindAccess chatAccess(Db *db)
{
    return accessOf(
        db, [db] { return db->GetSessionCount(); }, [db] { return db->GetSession(0)->GetHandle(); });
}

// Calls one getter of the privacy manager through a pointer to member, and deduces Db from the
// getter's out-parameter. The getter's status is ignored. db starts as nullptr, so it stays null
// if the getter never writes it.
template<typename Db> Db *database(IPrivacyDataManager *privacy, int (IPrivacyDataManager::*getter)(Db **))
{
    Db *db = nullptr;
    (privacy->*getter)(&db);
    return db;
}

// Maps a kind string from the data-driven tests to its database. The same strings are passed to
// count(). An unknown kind gets a default KindAccess whose std::functions are all empty, so the
// QVERIFY on an erase member fails instead of calling through nothing.
KindAccess access(IPrivacyDataManager *p, const QString &kind)
{
    using M = IPrivacyDataManager;
    if (kind == "messages") {
        ISmsDatabase *db = database(p, &M::GetSmsDatabase);
        return accessOf(
            db, [db] { return db->GetConversationCount(); }, [db] { return db->GetConversation(0)->GetHandle(); });
    }
    // Photos take an out-parameter and an index in GetItem, unlike the list databases, so they
    // need their own first lambda instead of listAccess.
    if (kind == "photos") {
        IPhotoDatabase *db = database(p, &M::GetPhotoDatabase);
        return accessOf(
            db, [db] { return db->GetCount(); },
            [db] {
                PhotoItem *item = nullptr;
                db->GetItem(&item, 0);
                return item->handle;
            });
    }
    if (kind == "contacts")
        return listAccess(database(p, &M::GetContactDatabase));
    if (kind == "calls")
        return listAccess(database(p, &M::GetCallLogDatabase));
    if (kind == "notes")
        return listAccess(database(p, &M::GetNoteDatabase));
    if (kind == "safariHistory")
        return listAccess(database(p, &M::GetSafariHistoryDatabase));
    if (kind == "safariCookies")
        return listAccess(database(p, &M::GetSafariCookieDatabase));
    if (kind == "safariCache")
        return listAccess(database(p, &M::GetSafariCacheDatabase));
    if (kind == "calendar")
        return listAccess(database(p, &M::GetCalendarDatabase));
    if (kind == "bookmarks")
        return listAccess(database(p, &M::GetBookmarkDatabase));
    if (kind == "voiceMemos")
        return listAccess(database(p, &M::GetVoiceMemoDatabase));
    if (kind == "whatsapp")
        return chatAccess(database(p, &M::GetWhatsAppDatabase));
    if (kind == "viber")
        return chatAccess(database(p, &M::GetViberDatabase));
    if (kind == "kik")
        return chatAccess(database(p, &M::GetKikDatabase));
    return KindAccess();
}

} // namespace

// Qt Test fixture. Each private slot is a test function, init and cleanup run around every one of
// them, and each _data slot supplies rows to the test function of the same name.
class TestPrivacyData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messagesLoad();
    void contactsAndCallsLoad();
    void notesLoadWithAttachments();
    void safariLoads();
    void photosLoadWithThumbnails();
    void calendarBookmarksVoiceMemosLoad();
    void chatAppsLoad();
    void weChatAccountsAndMessageTypes();
    void loadsReadBackupSnapshot();
    void eraseItemsRemovesRecords_data();
    void eraseItemsRemovesRecords();
    void eraseDeletedKeepsLiveRecords_data();
    void eraseDeletedKeepsLiveRecords();
    void eraseAttachmentsKeepsMessages();
    void eraseReachesBackupSnapshot();
    void weChatEraseStaysInItsAccount();
    void weChatEraseKeepsUnselectedMessages();
    void unknownOrTruncatedHandlesEraseNothing();
    void chatEraseShrinksAppData();
    void faults();

private:
    // Counts a kind's records on the default device directly, bypassing the library's databases.
    // withDeleted true also counts deleted records, which is why erasing the deleted records makes
    // the two counts equal.
    int count(const char *kind, bool withDeleted) { return ZuSimRecordCount(ZuSimDefaultHandle(), kind, withDeleted); }

    IBaseDevice *m_device = nullptr;
    IPrivacyDataManager *m_privacy = nullptr;
    // A fresh directory for each test. QTemporaryDir removes it by default when the unique_ptr is
    // replaced in the next init or when the fixture is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records device events from the attach; faults() counts them to wait for the detach.
    std::unique_ptr<DeviceEvents> m_events;
};

void TestPrivacyData::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The library is reset onto the new directory before the fixture is loaded, so every test
    // starts from the same privacy.json data.
    resetLibrary(m_dir->path());
    QVERIFY(ZuSimLoadFixture(VESTO_SOURCE_DIR "/tests/device/fixtures/privacy.json"));
    m_events = std::make_unique<DeviceEvents>();
    m_device = attachDefaultDevice(*m_events);
    QVERIFY(m_device);
    // GetPrivacyDataManager returns 0 on success and fills m_privacy, which every test then uses.
    QCOMPARE(m_device->GetPrivacyDataManager(&m_privacy), 0);
    QVERIFY(m_privacy);
}

void TestPrivacyData::cleanup()
{
    // Runs after every test function. m_dir and m_events are replaced in the next init rather than
    // here.
    ZuSimReset();
}

void TestPrivacyData::messagesLoad()
{
    ISmsDatabase *sms = nullptr;
    QCOMPARE(m_privacy->GetSmsDatabase(&sms), 0);
    QCOMPARE(sms->GetConversationCount(), 0); // nothing before the first load
    load(sms);
    QCOMPARE(sms->GetConversationCount(), 2);
    // Out-of-range indexes give null: 2 equals the count of 2, and -1 is negative.
    QVERIFY(!sms->GetConversation(2));
    QVERIFY(!sms->GetConversation(-1));
    ISmsConversation *first = sms->GetConversation(0);
    std::string text;
    // GetAddresses writes into the caller's string and returns a pointer that is dereferenced
    // here, so text must stay alive for the comparison.
    QCOMPARE(*first->GetAddresses(&text), std::string("+491511234 5678"));
    QCOMPARE(first->GetMessageCount(), 3);
    ISmsMessage *hello = first->GetMessage(0);
    QCOMPARE(QString::fromStdString(*hello->GetText(&text)), QStringLiteral("Hallo 👋"));
    QCOMPARE(hello->GetTime(), 700000000u);
    QCOMPARE(hello->IsOutgoing(), 0);
    ISmsMessage *picture = first->GetMessage(1);
    QVERIFY(picture->IsOutgoing() != 0);
    QCOMPARE(int(picture->GetAttachments()->size()), 1);
    const SmsAttachmentItem *attachment = picture->GetAttachments()->at(0);
    QCOMPARE(attachment->text, std::string("image/jpeg"));
    QCOMPARE(attachment->files.at(0)->transferName, std::string("IMG_1.JPG"));
    QVERIFY(isFile(attachment->files.at(0)->path));
    // Deleted messages are still listed by a load, and they are marked with IsDeleted.
    QVERIFY(first->GetMessage(2)->IsDeleted() != 0);
    QCOMPARE(int(sms->GetAttachments()->size()), 1);
    // The database-wide attachment list holds the same attachment as the message, matched by
    // handle.
    QCOMPARE(sms->GetAttachments()->at(0)->handle, attachment->handle);
    // Handles are distinct and never fit in 32 bits.
    QVERIFY(first->GetHandle() != sms->GetConversation(1)->GetHandle());
    // 0xffffffff is the largest 32-bit value, so a handle above it always uses its upper half.
    QVERIFY(first->GetHandle() > 0xffffffffull);
}

void TestPrivacyData::contactsAndCallsLoad()
{
    IContactDatabase *contacts = nullptr;
    m_privacy->GetContactDatabase(&contacts);
    load(contacts);
    QCOMPARE(contacts->GetCount(), 3);
    const ContactItem *zoe = contacts->GetItem(0);
    QCOMPARE(QString::fromStdString(zoe->firstName), QStringLiteral("Zoë"));
    QCOMPARE(QString::fromStdString(zoe->lastName), QStringLiteral("Müller"));
    QCOMPARE(int(zoe->phones.size()), 2);
    QCOMPARE(zoe->phones[1]->number, std::string("030-555 01"));
    const ContactItem *business = contacts->GetItem(1);
    // A contact with neither first nor last name still loads and carries only its organization.
    QVERIFY(business->firstName.empty() && business->lastName.empty());
    QCOMPARE(business->organization, std::string("Pizza Roma"));
    QVERIFY(contacts->GetItem(2)->phones.empty());
    // The third contact has no phones and is a deleted record, yet it is still listed.
    QCOMPARE(contacts->GetItem(2)->deleted, 1);

    ICallLogDatabase *calls = nullptr;
    m_privacy->GetCallLogDatabase(&calls);
    load(calls);
    QCOMPARE(calls->GetCount(), 2);
    QCOMPARE(calls->GetItem(0)->duration, 3725);
    QCOMPARE(calls->GetItem(0)->callType, 1);
    QCOMPARE(calls->GetItem(1)->callType, 65);
    // The second call is listed even though it is deleted.
    QCOMPARE(calls->GetItem(1)->deleted, 1);
}

void TestPrivacyData::notesLoadWithAttachments()
{
    INoteDatabase *notes = nullptr;
    m_privacy->GetNoteDatabase(&notes);
    load(notes);
    QCOMPARE(notes->GetCount(), 2);
    const NoteItem *note = notes->GetItem(0);
    // The content keeps the U+FFFC object replacement character as loaded, next to the single
    // attachment checked below.
    QVERIFY(QString::fromStdString(note->content).contains(QChar(0xFFFC)));
    QCOMPARE(int(note->attachments.size()), 1);
    QVERIFY(isFile(note->attachments[0]->path));
    // Both the short and the full attachment path must name an existing file.
    QVERIFY(isFile(note->attachments[0]->fullPath));
    QCOMPARE(note->attachments[0]->typeIdentifier, std::string("public.jpeg"));
    QCOMPARE(int(notes->GetAttachments()->size()), 1);
    // A note with an empty title and empty content still counts as a record.
    QVERIFY(notes->GetItem(1)->title.empty() && notes->GetItem(1)->content.empty());
}

void TestPrivacyData::safariLoads()
{
    ISafariHistoryDatabase *history = nullptr;
    m_privacy->GetSafariHistoryDatabase(&history);
    load(history);
    QCOMPARE(history->GetCount(), 2);
    QVERIFY(history->GetItem(0)->title.empty());
    QCOMPARE(history->GetItem(1)->deleted, 1);

    ISafariCookieDatabase *cookies = nullptr;
    m_privacy->GetSafariCookieDatabase(&cookies);
    load(cookies);
    QCOMPARE(cookies->GetCount(), 1);
    // The creation time keeps its fractional part, so it is compared as a double.
    QCOMPARE(cookies->GetItem(0)->created, 1000.9);
    QCOMPARE(cookies->GetItem(0)->name, std::string("NID"));

    ISafariCacheDatabase *cache = nullptr;
    m_privacy->GetSafariCacheDatabase(&cache);
    load(cache);
    QCOMPARE(cache->GetCount(), 1);
    QCOMPARE(int(cache->GetItem(0)->files.size()), 3);
    // Cache file paths are wide strings, unlike the narrow strings used elsewhere.
    QCOMPARE(cache->GetItem(0)->files[1]->path, std::wstring(L"fsCachedData/2"));
    // A file given with its size carries it as its number.
    QCOMPARE(cache->GetItem(0)->files[2]->path, std::wstring(L"fsCachedData/3"));
    QCOMPARE(cache->GetItem(0)->files[2]->number, 4096);
}

void TestPrivacyData::photosLoadWithThumbnails()
{
    IPhotoDatabase *photos = nullptr;
    m_privacy->GetPhotoDatabase(&photos);
    load(photos);
    QCOMPARE(photos->GetCount(), 3);
    PhotoItem *item = nullptr;
    // GetItem returns a status. It is 0 with item filled for a valid index, and -1 past the end,
    // as with index 3 when the count is 3; there it also resets item to null.
    QCOMPARE(photos->GetItem(&item, 1), 0);
    QCOMPARE(item->mediaKind, 1);
    QCOMPARE(item->name, std::string("/DCIM/100APPLE/IMG_0002.MOV"));
    QVERIFY(isFile(item->thumbnailPath));
    QCOMPARE(photos->GetItem(&item, 2), 0);
    QCOMPARE(item->deleted, 1);
    // A deleted photo still gets a thumbnail file.
    QVERIFY(isFile(item->thumbnailPath));
    QCOMPARE(photos->GetItem(&item, 3), -1);
    QVERIFY(!item);
}

void TestPrivacyData::calendarBookmarksVoiceMemosLoad()
{
    ICalendarDatabase *calendar = nullptr;
    m_privacy->GetCalendarDatabase(&calendar);
    load(calendar);
    QCOMPARE(calendar->GetCount(), 2);
    // A start time of 0 loads as 0 instead of being dropped.
    QCOMPARE(calendar->GetItem(0)->startTime, int64_t(0));
    QCOMPARE(calendar->GetItem(1)->endTime, int64_t(700003600));

    IBookmarkDatabase *bookmarks = nullptr;
    m_privacy->GetBookmarkDatabase(&bookmarks);
    load(bookmarks);
    QCOMPARE(bookmarks->GetCount(), 2);
    QCOMPARE(bookmarks->GetItem(0)->title, std::string("Apple"));

    IVoiceMemoDatabase *memos = nullptr;
    m_privacy->GetVoiceMemoDatabase(&memos);
    load(memos);
    QCOMPARE(memos->GetCount(), 2);
    QCOMPARE(memos->GetItem(1)->duration, int64_t(3600));
    QFile wav(QString::fromStdString(memos->GetItem(0)->path));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    // The first four bytes are the RIFF tag, so the memo path points at real audio data rather
    // than an empty file.
    QCOMPARE(wav.read(4), QByteArray("RIFF"));
}

void TestPrivacyData::chatAppsLoad()
{
    IWhatsAppDatabase *whatsapp = nullptr;
    m_privacy->GetWhatsAppDatabase(&whatsapp);
    load(whatsapp);
    QCOMPARE(whatsapp->GetSessionCount(), 1);
    IWhatsAppSession *family = whatsapp->GetSession(0);
    // The emoji name survives as UTF-8 in std::string, and QString::fromStdString decodes it.
    QCOMPARE(QString::fromStdString(family->GetInfo()->name), QStringLiteral("Family 👨‍👩‍👧"));
    QCOMPARE(family->GetMessageCount(), 3);
    // The message time is given as text here, not as a number as in the SMS messages.
    QCOMPARE(family->GetMessage(0)->timeText, std::string("700000000"));
    QCOMPARE(family->GetMessage(0)->outgoing, 1);
    const WhatsAppMessageItem *media = family->GetMessage(1);
    QVERIFY(media->text.empty());
    QVERIFY(media->attachment);
    QCOMPARE(media->attachment->kind, 1);
    QCOMPARE(media->attachment->size, uint64_t(300000));
    QVERIFY(isFile(media->attachment->localFile));
    QCOMPARE(int(whatsapp->GetAttachments()->size()), 1);
    QCOMPARE(family->GetMessage(2)->deleted, 1);

    IViberDatabase *viber = nullptr;
    m_privacy->GetViberDatabase(&viber);
    load(viber);
    QCOMPARE(viber->GetSessionCount(), 1);
    QVERIFY(viber->GetSession(0)->GetInfo()->name.empty());
    // When a session's name is empty, its fallbackName carries the phone number.
    QCOMPARE(viber->GetSession(0)->GetInfo()->fallbackName, std::string("+380501234567"));
    QCOMPARE(QString::fromStdString(viber->GetSession(0)->GetMessage(0)->text), QStringLiteral("Привіт"));

    IKikDatabase *kik = nullptr;
    m_privacy->GetKikDatabase(&kik);
    load(kik);
    QCOMPARE(kik->GetSessionCount(), 1);
    IKikSession *zoe = kik->GetSession(0);
    QCOMPARE(zoe->GetMessageCount(), 3);
    QVERIFY(!zoe->GetMessage(0)->attachment);
    QCOMPARE(zoe->GetMessage(1)->attachment->source, std::string("Gallery"));
    // The Kik attachment's localFile must exist on disk, like the WhatsApp one.
    QVERIFY(isFile(zoe->GetMessage(1)->attachment->localFile));
    QCOMPARE(int(kik->GetAttachments()->size()), 1);
}

void TestPrivacyData::weChatAccountsAndMessageTypes()
{
    IWeChatDatabase *wechat = nullptr;
    m_privacy->GetWeChatDatabase(&wechat);
    load(wechat);
    QCOMPARE(wechat->GetAccountCount(), 2);
    // WeChat adds a level above sessions. Each account has its own Load, and its sessions are
    // visible only after that account is loaded.
    IWeChatAccount *account = wechat->GetAccount(0);
    std::string name;
    QCOMPARE(QString::fromStdString(*account->GetName(&name)), QStringLiteral("Emma"));
    QCOMPARE(wechat->FindAccount(account->GetHandle()), account);
    // FindAccount needs the full 64-bit handle. Masking with 0xffffffff keeps only the low half,
    // which matches no account.
    QVERIFY(!wechat->FindAccount(account->GetHandle() & 0xffffffffu));
    load(account);
    QCOMPARE(account->GetSessionCount(), 1);
    IWeChatSession *session = account->GetSession(0);
    QCOMPARE(QString::fromStdString(session->GetInfo()->nickName), QStringLiteral("王芳"));
    QCOMPARE(session->GetMessageCount(), 10);
    QVector<int> types;
    for (int i = 0; i < session->GetMessageCount(); ++i) {
        const WeChatMessageItem *message = session->GetMessage(i);
        types.append(message->type);
        // Types 3, 34 and 43 must have an existing media file, and every other type must not.
        const bool media = message->type == 3 || message->type == 34 || message->type == 43;
        QCOMPARE(isFile(message->mediaPath), media);
    }
    QCOMPARE(types, (QVector<int>{1, 3, 34, 43, 47, 48, 49, 62, 10000, 1}));
    QVERIFY(session->GetMessage(7)->mediaPath.empty()); // a short video never downloaded
    QCOMPARE(session->GetMessage(0)->time, uint64_t(700000000));
    QCOMPARE(session->GetMessage(0)->direction, 1);
    QCOMPARE(session->GetMessage(9)->deleted, 1);

    // Loading the database again keeps the account objects.
    load(wechat);
    // The account pointer taken before the reload is still the account at index 0.
    QCOMPARE(wechat->GetAccount(0), account);

    // A message's selection is set by its handle and read back from the next load on;
    // an unknown or truncated handle changes nothing.
    const ZuHandle first = session->GetMessage(0)->handle;
    // Messages load as checked (1) until the program changes them.
    QCOMPARE(session->GetMessage(0)->checked, 1);
    QCOMPARE(wechat->SetMessageChecked(first, 0), 0);
    QCOMPARE(wechat->SetMessageChecked(first & 0xffffffffu, 0), -1);
    // A handle of 0 is rejected with -1, just like the truncated handle.
    QCOMPARE(wechat->SetMessageChecked(0, 0), -1);
    load(account);
    session = account->GetSession(0);
    // After SetMessageChecked(first, 0) and a reload, only message 0 reads 0, and message 1 keeps
    // its 1.
    QCOMPARE(session->GetMessage(0)->checked, 0);
    QCOMPARE(session->GetMessage(1)->checked, 1);
    QCOMPARE(wechat->SetMessageChecked(first, 1), 0);
    load(account);
    QCOMPARE(account->GetSession(0)->GetMessage(0)->checked, 1);
}

void TestPrivacyData::loadsReadBackupSnapshot()
{
    // The backup comes first. EraseStep2 then empties the device's calls, with deleted records
    // included, so the 2 calls seen after the next load can only come from the snapshot.
    QVERIFY(takeBackup(m_device));
    IDeviceEraser *eraser = nullptr;
    m_device->GetEraser(&eraser);
    RecordingCallback eraseCallback;
    runJob(eraser->EraseStep2(&eraseCallback), eraseCallback);
    QCOMPARE(count("calls", true), 0);

    ICallLogDatabase *calls = nullptr;
    m_privacy->GetCallLogDatabase(&calls);
    load(calls);
    QCOMPARE(calls->GetCount(), 2); // read from the backup
}

void TestPrivacyData::eraseItemsRemovesRecords_data()
{
    // Each row's kind string goes both to access() and to count(), so it must be valid for both.
    QTest::addColumn<QString>("kind");
    QTest::newRow("messages") << "messages";
    QTest::newRow("calls") << "calls";
    QTest::newRow("notes") << "notes";
    QTest::newRow("safari history") << "safariHistory";
    QTest::newRow("safari cookies") << "safariCookies";
    QTest::newRow("safari cache") << "safariCache";
    QTest::newRow("photos") << "photos";
    QTest::newRow("whatsapp") << "whatsapp";
    QTest::newRow("viber") << "viber";
    QTest::newRow("kik") << "kik";
}

void TestPrivacyData::eraseItemsRemovesRecords()
{
    QFETCH(QString, kind);
    const KindAccess db = access(m_privacy, kind);
    QVERIFY(db.eraseItems);
    // Taken before the load, counting deleted records too, so the later comparison catches records
    // removed at any state.
    const int before = count(kind.toUtf8().constData(), true);
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    db.load();
    const int listedBefore = db.count();
    const ZuHandle first = db.first();
    RecordingCallback callback;
    runJob(db.eraseItems({first}, &callback), callback);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
    // value1 of the single JOB_DONE note is the erased count. It is at least 1, because one
    // top-level record can count for more, as a chat session with its messages does in
    // chatEraseShrinksAppData.
    QVERIFY(callback.notes()[0].value1 >= 1);
    // The note was recorded on a thread other than the test thread.
    QVERIFY(callback.notes()[0].thread != std::this_thread::get_id());
    // A second erase of the same id finds nothing.
    RecordingCallback again;
    runJob(db.eraseItems({first}, &again), again);
    // The repeated erase still finishes with a note, and its count is 0.
    QCOMPARE(again.notes()[0].value1, qint64(0));
    db.load();
    // Exactly one top-level record fewer after the reload.
    QCOMPARE(db.count(), listedBefore - 1);
    QVERIFY(count(kind.toUtf8().constData(), true) < before);
    // Free space never shrinks from an erase.
    QVERIFY(ZuSimFreeSpace(ZuSimDefaultHandle()) >= freeBefore);
}

void TestPrivacyData::eraseDeletedKeepsLiveRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("contacts") << "contacts";
    QTest::newRow("calendar") << "calendar";
    QTest::newRow("bookmarks") << "bookmarks";
    QTest::newRow("voice memos") << "voiceMemos";
    QTest::newRow("messages") << "messages";
    QTest::newRow("calls") << "calls";
    QTest::newRow("notes") << "notes";
    QTest::newRow("safari history") << "safariHistory";
    QTest::newRow("whatsapp") << "whatsapp";
    QTest::newRow("kik") << "kik";
}

void TestPrivacyData::eraseDeletedKeepsLiveRecords()
{
    QFETCH(QString, kind);
    const QByteArray k = kind.toUtf8();
    const KindAccess db = access(m_privacy, kind);
    QVERIFY(db.eraseDeleted);
    RecordingCallback callback;
    // The job is created before live is counted and is run only afterwards.
    IDeviceJob *job = db.eraseDeleted(&callback);
    QVERIFY(job);
    const int live = count(k.constData(), false);
    runJob(job, callback);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
    QVERIFY(callback.notes()[0].value1 >= 1);
    // Equal counts with and without deleted records mean no deleted record is left.
    QCOMPARE(count(k.constData(), true), count(k.constData(), false));
    // The live count taken before the job is unchanged, so only deleted records went.
    QCOMPARE(count(k.constData(), false), live);
}

void TestPrivacyData::eraseAttachmentsKeepsMessages()
{
    ISmsDatabase *sms = nullptr;
    m_privacy->GetSmsDatabase(&sms);
    load(sms);
    const ZuHandle attachment = sms->GetAttachments()->at(0)->handle;
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    QCOMPARE(erase(sms->EraseAttachments({attachment}, nullptr)).size(), 0); // no callback, no notes
    load(sms);
    QCOMPARE(int(sms->GetAttachments()->size()), 0);
    QCOMPARE(sms->GetConversation(0)->GetMessageCount(), 3);
    // Erasing the single SMS attachment frees exactly 2000000 bytes.
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()) - freeBefore, qint64(2000000));

    IKikDatabase *kik = nullptr;
    m_privacy->GetKikDatabase(&kik);
    load(kik);
    RecordingCallback callback;
    runJob(kik->EraseAttachments({kik->GetAttachments()->at(0)->handle}, &callback), callback);
    // value1 is 1 for the one Kik attachment erased.
    QCOMPARE(callback.notes()[0].value1, qint64(1));
    load(kik);
    QCOMPARE(int(kik->GetAttachments()->size()), 0);
    QCOMPARE(kik->GetSession(0)->GetMessageCount(), 3);
    // The message that held the attachment stays, with a null attachment pointer.
    QVERIFY(!kik->GetSession(0)->GetMessage(1)->attachment);
}

void TestPrivacyData::eraseReachesBackupSnapshot()
{
    QVERIFY(takeBackup(m_device));
    ICallLogDatabase *calls = nullptr;
    m_privacy->GetCallLogDatabase(&calls);
    load(calls);
    // Taken after the backup, so the erase below must also change the snapshot.
    const ZuHandle first = calls->GetItem(0)->handle;
    erase(calls->EraseItems({first}, nullptr));
    load(calls); // reads the snapshot
    QCOMPARE(calls->GetCount(), 1);
    // The remaining call has a different handle, so the erased call is the one that is gone.
    QVERIFY(calls->GetItem(0)->handle != first);

    // The restore puts the edited snapshot back: the call stays gone.
    IDeviceRestore *restore = nullptr;
    m_device->GetRestore(&restore);
    RecordingCallback restoreCallback;
    runJob(restore->Restore(1, &restoreCallback), restoreCallback);
    // After restoring snapshot 1 the device itself holds 1 call, deleted records included, instead
    // of the fixture's 2.
    QCOMPARE(count("calls", true), 1);
}

void TestPrivacyData::weChatEraseStaysInItsAccount()
{
    IWeChatDatabase *wechat = nullptr;
    m_privacy->GetWeChatDatabase(&wechat);
    load(wechat);
    IWeChatAccount *first = wechat->GetAccount(0);
    IWeChatAccount *second = wechat->GetAccount(1);
    load(first);
    load(second);
    const ZuHandle session = first->GetSession(0)->GetHandle();
    const ZuHandle otherSession = second->GetSession(0)->GetHandle();
    // An id of the other account is not erased through this one.
    RecordingCallback callback;
    runJob(first->EraseItems({otherSession}, &callback), callback);
    // The other account's session handle erases 0 records through the first account.
    QCOMPARE(callback.notes()[0].value1, qint64(0));
    RecordingCallback deletedCallback;
    runJob(first->EraseDeleted(&deletedCallback), deletedCallback);
    // EraseDeleted on the first account removes its 1 deleted message.
    QCOMPARE(deletedCallback.notes()[0].value1, qint64(1));
    load(first);
    // The session goes from the fixture's 10 messages to 9.
    QCOMPARE(first->GetSession(0)->GetMessageCount(), 9);
    erase(first->EraseItems({session}, nullptr));
    load(first);
    load(second);
    QCOMPARE(first->GetSessionCount(), 0);
    // Erasing the first account's only session leaves the second account's session in place.
    QCOMPARE(second->GetSessionCount(), 1);
}

void TestPrivacyData::weChatEraseKeepsUnselectedMessages()
{
    IWeChatDatabase *wechat = nullptr;
    m_privacy->GetWeChatDatabase(&wechat);
    load(wechat);
    IWeChatAccount *first = wechat->GetAccount(0);
    load(first);
    const int sessions = first->GetSessionCount();
    IWeChatSession *session = first->GetSession(0);
    const ZuHandle handle = session->GetHandle();
    const int messages = session->GetMessageCount();
    QVERIFY(messages > 1);
    const ZuHandle kept = session->GetMessage(1)->handle;
    // Unselects message 1 before the erase; the returned 0 confirms the full handle was found.
    QCOMPARE(wechat->SetMessageChecked(kept, 0), 0);
    // The conversation keeps the message the program unselected, and only that one.
    RecordingCallback erased;
    runJob(first->EraseItems({handle}, &erased), erased);
    // messages - 1 are erased, for example 9 of the fixture's 10, because the unselected message
    // is skipped and the session is kept for it.
    QCOMPARE(erased.notes().last().value1, qint64(messages - 1));
    RecordingCallback callback;
    runJob(first->EraseItems({handle}, &callback), callback);
    // The repeated erase finds nothing, because the only message left is unselected.
    QCOMPARE(callback.notes().last().value1, qint64(0)); // nothing selected is left
    load(first);
    QCOMPARE(first->GetSessionCount(), sessions);
    QCOMPARE(first->GetSession(0)->GetHandle(), handle);
    QCOMPARE(first->GetSession(0)->GetMessageCount(), 1);
    // The one surviving message is the unselected one, and it still reads as unselected.
    QCOMPARE(first->GetSession(0)->GetMessage(0)->handle, kept);
    QCOMPARE(first->GetSession(0)->GetMessage(0)->checked, 0);
    // Selected again, it goes, and the empty conversation with it.
    QCOMPARE(wechat->SetMessageChecked(kept, 1), 0);
    RecordingCallback last;
    runJob(first->EraseItems({handle}, &last), last);
    // 2 counts the reselected message plus the conversation that is now empty.
    QCOMPARE(last.notes().last().value1, qint64(2));
    load(first);
    QCOMPARE(first->GetSessionCount(), sessions - 1);
}

void TestPrivacyData::unknownOrTruncatedHandlesEraseNothing()
{
    ICallLogDatabase *calls = nullptr;
    m_privacy->GetCallLogDatabase(&calls);
    load(calls);
    const ZuHandle first = calls->GetItem(0)->handle;
    RecordingCallback callback;
    // None of these matches a record. The low 32 bits of a real handle, 0 and 42 all lie at or
    // below 0xffffffff, and no handle does.
    runJob(calls->EraseItems({first & 0xffffffffu, 0, 42}, &callback), callback);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
    QCOMPARE(callback.notes()[0].value1, qint64(0));
    // Both calls remain on the device, deleted records included.
    QCOMPARE(count("calls", true), 2);
}

void TestPrivacyData::chatEraseShrinksAppData()
{
    // Scans the installed apps and keeps the dataSize of a SCAN_ITEM note. Each item overwrites
    // data, so the result comes from the last item scanned, or -1 if no item arrives.
    auto whatsAppData = [this] {
        IAppManager *apps = nullptr;
        m_device->GetAppManager(&apps);
        RecordingCallback callback;
        int64_t data = -1;
        callback.inspect = [&data](const Note &n) {
            if (n.type == ZU_NOTIFY_SCAN_ITEM)
                data = static_cast<DeviceAppInfo *>(n.data)->dataSize;
        };
        runJob(apps->Scan(&callback), callback);
        return data;
    };
    // Before the erase, the app data is the fixture's 10000000 bytes.
    QCOMPARE(whatsAppData(), int64_t(10000000));
    IWhatsAppDatabase *whatsapp = nullptr;
    m_privacy->GetWhatsAppDatabase(&whatsapp);
    load(whatsapp);
    RecordingCallback callback;
    runJob(whatsapp->EraseItems({whatsapp->GetSession(0)->GetHandle()}, &callback), callback);
    // The JOB_DONE note counts 5 records for one session.
    QCOMPARE(callback.notes()[0].value1, qint64(5)); // the conversation, 3 messages, 1 attachment
    // Each of the 5 erased records takes 65536 bytes off: 10000000 - 327680 = 9672320.
    QCOMPARE(whatsAppData(), int64_t(10000000 - 5 * 65536));
}

void TestPrivacyData::faults()
{
    const int h = ZuSimDefaultHandle();
    ZuSimFailGetter(h, ZU_SIM_GET_DATABASE);
    // Set to a non-null dummy first, so the check below proves the failing getter writes null
    // back.
    ISmsDatabase *sms = reinterpret_cast<ISmsDatabase *>(1);
    QCOMPARE(m_privacy->GetSmsDatabase(&sms), -1);
    QVERIFY(!sms);
    ZuSimClearFaults();

    ZuSimFailGetter(h, ZU_SIM_GET_PRIVACY_MANAGER);
    IPrivacyDataManager *privacy = reinterpret_cast<IPrivacyDataManager *>(1);
    // A failing privacy-manager getter returns -1 and clears its out-parameter in the same way.
    QCOMPARE(m_device->GetPrivacyDataManager(&privacy), -1);
    QVERIFY(!privacy);
    ZuSimClearFaults();

    m_privacy->GetSmsDatabase(&sms);
    ZuSimFailJobCreation(h, ZU_SIM_JOB_LOAD);
    // Load returns no job while load-job creation is set to fail.
    QVERIFY(!sms->Load(nullptr));
    QVERIFY(sms->EraseDeleted(nullptr)); // erases still get jobs
    ZuSimClearFaults();

    // A failed load changes nothing: the last complete load stays readable, and Run
    // reports the failure.
    load(sms);
    // This load runs with no faults set, so it gives the reference state for the failed load
    // below.
    QCOMPARE(sms->GetConversationCount(), 2);
    ISmsConversation *first = sms->GetConversation(0);
    ZuSimFailAtNotification(h, ZU_SIM_JOB_LOAD, 1, -3);
    RecordingCallback failed;
    // The next load is made to fail with -3. runJob returns that status, and the callback sees a
    // single JOB_FAILED note.
    QCOMPARE(runJob(sms->Load(&failed), failed), -3);
    QCOMPARE(failed.types(), QVector<int>{ZU_NOTIFY_JOB_FAILED});
    QCOMPARE(sms->GetConversationCount(), 2);
    // The conversation pointer from the last complete load is unchanged.
    QCOMPARE(sms->GetConversation(0), first);
    ZuSimClearFaults();

    // An erase on a device that left fails and erases nothing.
    const int before = m_events->events().size();
    ZuSimDetachDevice(h, 0);
    // Waits for one more device event, so the detach is seen before the erase is started.
    QVERIFY(m_events->waitForCount(before + 1));
    ICallLogDatabase *calls = nullptr;
    m_privacy->GetCallLogDatabase(&calls);
    RecordingCallback gone;
    runJob(calls->EraseDeleted(&gone), gone);
    QCOMPARE(gone.types(), QVector<int>{ZU_NOTIFY_JOB_FAILED});
    // The erase on the detached device leaves both calls in place.
    QCOMPARE(count("calls", true), 2);
}

// Runs the tests without a GUI application object. The moc include supplies the Q_OBJECT code for
// a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPrivacyData)
#include "TestPrivacyData.moc"
