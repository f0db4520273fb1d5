/*
 * Unit tests for the scan data store's records: default values, name-only equality, the converters
 * between library structs and records in both directions, the size sums, the store's contact-name
 * lookup, device-time conversion with its caching formatter, shared heap parts among copies, and
 * the per-category lists of a one-key scan result. Each converter test fills one side, converts
 * it, then converts back into a struct with preset fields, so any field the conversion leaves
 * alone shows up. The formatter tests compare the fast path with DeviceTime::format under several
 * time zones, around daylight-saving changes and calendar edges. The contact test fills the shared
 * store's contact list and empties it again afterwards.
 */
#include "ChatRecords.h"
#include "GlobalData.h"
#include "RecordConverters.h"
#include "RecordSums.h"
#include "ZoneScope.h"

#include <zudriver.h>

#include <DeviceTime.h>

#include <QtTest>

// Records of the scan data store, their converters, the size sums and the contact-name
// lookup.
class TestEngineRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void oneKeyEqualityComparesNamesOnly();
    void cleanItemRoundTrip();
    void photoItemDeletedFlag_data();
    void photoItemDeletedFlag();
    void photoItemFields();
    void appInfoSizes_data();
    void appInfoSizes();
    void sums_data();
    void sums();
    void findContactName_data();
    void findContactName();
    void deviceTime_data();
    void deviceTime();
    void deviceTimeFormatterAcrossDstChanges_data();
    void deviceTimeFormatterAcrossDstChanges();
    void deviceTimeFormatterEdges_data();
    void deviceTimeFormatterEdges();
    void chatCopiesKeepTheirParts();
    void oneKeyListsByCategory();
};

void TestEngineRecords::defaults()
{
    // A copy of a default call record still reads as zero seconds, 0S, and stays checked.
    const CallLogRecord call;
    const CallLogRecord copy = call;
    QCOMPARE(CallLogRecord::durationText(copy.m_duration), QStringLiteral("0S"));
    QVERIFY(copy.m_checked);

    // A default calendar event's start and end format as unknown rather than as a date.
    const CalendarRecord event;
    DeviceTime::Formatter dates;
    QCOMPARE(dates.eventTime(event.m_startTime), QStringLiteral("unknown"));
    QCOMPARE(dates.eventTime(event.m_endTime), QStringLiteral("unknown"));

    QCOMPARE(KikAttachmentRecord().m_source, QStringLiteral("Camera"));
    QVERIFY(PhotoRecord().m_checked);
    // Of the default records checked here, only the one-key item starts unchecked.
    QVERIFY(!OneKeyItemRecord().m_checked);
    QVERIFY(SafariCookieRecord().m_checked);
    QVERIFY(WeChatSMSInfo().m_checked);

    // A default device-info block has an empty name and zero free and total space.
    const DeviceInfoRecord block;
    QVERIFY(block.m_deviceName.isEmpty());
    QCOMPARE(block.m_freeSpace, 0);
    QCOMPARE(block.m_totalSpace, 0);
}

// Equality of one-key items looks only at m_name, compared case-sensitively: a different size and
// path still compare equal, while a name differing only in case does not.
void TestEngineRecords::oneKeyEqualityComparesNamesOnly()
{
    OneKeyItemRecord a;
    a.m_name = QStringLiteral("IMG_0001.JPG");
    a.m_size = 10;
    OneKeyItemRecord b = a;
    b.m_size = 99;
    b.m_path = QStringLiteral("/elsewhere");
    QVERIFY(a == b);
    b.m_name = QStringLiteral("img_0001.jpg");
    QVERIFY(!(a == b));
}

void TestEngineRecords::cleanItemRoundTrip()
{
    CleanItem item;
    // A non-ASCII key checks that the std::string bytes are read as UTF-8.
    item.key = "Caches/ü-key";
    item.fileName = "file.dat";
    item.time = 123456;
    // A size above 32 bits, 0xFFFFFFFFFF, would expose any narrowing in the conversion.
    item.size = 0xFFFFFFFFFFULL;
    item.checked = true;
    item.isVideo = true;
    item.isProtected = false;
    item.kind = 0x20;
    item.itemId = -7;
    item.category = "Storage";
    item.fileCount = 3;
    item.path = "/var/mobile/file.dat";
    // extra and deleted are set only to show that they take no part in this conversion.
    item.extra = "not converted";
    item.previewSize = 77;
    item.deleted = 1;

    OneKeyItemRecord record;
    // Fields preset on the record that have no library counterpart must come through unchanged.
    record.m_fourthInt = 5;
    record.m_fourthText = QStringLiteral("kept");
    cleanItemToRecord(&item, &record);
    QCOMPARE(record.m_key, QString::fromUtf8("Caches/ü-key"));
    QCOMPARE(record.m_name, QStringLiteral("file.dat"));
    // The mapping is by position: time goes to m_firstNumber, isVideo to m_secondFlag, isProtected
    // to m_thirdFlag, kind to m_firstInt, itemId to m_secondInt, category to m_thirdText,
    // fileCount to m_thirdInt and previewSize to m_lastNumber.
    QCOMPARE(record.m_firstNumber, quint64(123456));
    QCOMPARE(record.m_size, quint64(0xFFFFFFFFFFULL));
    QVERIFY(record.m_checked);
    QVERIFY(record.m_secondFlag);
    QVERIFY(!record.m_thirdFlag);
    QCOMPARE(record.m_firstInt, 0x20);
    QCOMPARE(record.m_secondInt, -7);
    QCOMPARE(record.m_thirdText, QStringLiteral("Storage"));
    QCOMPARE(record.m_thirdInt, 3);
    QCOMPARE(record.m_path, QStringLiteral("/var/mobile/file.dat"));
    QCOMPARE(record.m_lastNumber, quint64(77));
    QCOMPARE(record.m_fourthInt, 5); // not a library field
    QCOMPARE(record.m_fourthText, QStringLiteral("kept"));

    // The target is preset with extra and deleted, so the back conversion can be seen leaving them
    // alone.
    CleanItem back;
    back.extra = "mine";
    back.deleted = 9;
    recordToCleanItem(record, &back);
    QCOMPARE(back.fileName, item.fileName);
    QCOMPARE(back.size, item.size);
    QCOMPARE(back.itemId, item.itemId);
    QCOMPARE(back.previewSize, item.previewSize);
    QCOMPARE(back.path, item.path);
    QCOMPARE(back.extra, std::string("mine")); // outside the conversion
    QCOMPARE(back.deleted, 9);

    // A null item is expected to return without touching the record or crashing.
    cleanItemToRecord(nullptr, &record); // no item: nothing happens
}

// The library keeps the deleted flag as an int: any nonzero value, negative included, reads as
// deleted, and a true flag is written back as 1, so 5 becomes true and then 1.
void TestEngineRecords::photoItemDeletedFlag_data()
{
    QTest::addColumn<int>("libraryValue");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<int>("writtenBack");
    QTest::newRow("zero") << 0 << false << 0;
    QTest::newRow("one") << 1 << true << 1;
    QTest::newRow("five") << 5 << true << 1;
    QTest::newRow("negative") << -1 << true << 1;
}

void TestEngineRecords::photoItemDeletedFlag()
{
    QFETCH(int, libraryValue);
    QFETCH(bool, deleted);
    QFETCH(int, writtenBack);
    CleanItem item;
    item.deleted = libraryValue;
    PhotoRecord record;
    photoItemToRecord(&item, &record);
    QCOMPARE(record.m_deleted, deleted);
    CleanItem back;
    recordToPhotoItem(record, &back);
    QCOMPARE(back.deleted, writtenBack);
}

// Photo records take the item's fileName as thumbnail, key as device name and path as extra text;
// the conversion does not set date or media kind.
void TestEngineRecords::photoItemFields()
{
    CleanItem item;
    item.itemId = -2;
    item.fileName = "/cache/thumb.jpg";
    item.key = "DCIM/IMG_1.HEIC";
    item.path = "extra";
    item.size = 4096;
    item.checked = false;
    item.time = 700000000;
    PhotoRecord record;
    record.m_date = QStringLiteral("2023-01-01");
    record.m_mediaKind = 1;
    photoItemToRecord(&item, &record);
    // An itemId of -2 must arrive as qint64 -2, not as a large unsigned value.
    QCOMPARE(record.m_id, qint64(-2)); // sign-extended
    QCOMPARE(record.m_thumbnail, QStringLiteral("/cache/thumb.jpg"));
    QCOMPARE(record.m_deviceName, QStringLiteral("DCIM/IMG_1.HEIC"));
    QCOMPARE(record.m_extraText, QStringLiteral("extra"));
    QCOMPARE(record.m_size, quint64(4096));
    QVERIFY(!record.m_checked);
    QCOMPARE(record.m_time, quint64(700000000));
    QCOMPARE(record.m_date, QStringLiteral("2023-01-01")); // left as it was
    QCOMPARE(record.m_mediaKind, 1);

    CleanItem back;
    back.path = "untouched";
    recordToPhotoItem(record, &back);
    QCOMPARE(back.itemId, -2);
    QCOMPARE(back.fileName, item.fileName);
    QCOMPARE(back.key, item.key);
    QCOMPARE(back.path, std::string("untouched")); // the extra text is not written back
}

// Negative app or data sizes clamp to zero before the total is summed: -5 and 50 give 0, 50 and a
// total of 50. The large row checks that the total is 64-bit: 1 plus 2^40.
void TestEngineRecords::appInfoSizes_data()
{
    QTest::addColumn<qint64>("appSize");
    QTest::addColumn<qint64>("dataSize");
    QTest::addColumn<qint64>("app");
    QTest::addColumn<qint64>("data");
    QTest::addColumn<quint64>("total");
    QTest::newRow("both positive") << qint64(100) << qint64(50) << qint64(100) << qint64(50) << quint64(150);
    QTest::newRow("negative app") << qint64(-5) << qint64(50) << qint64(0) << qint64(50) << quint64(50);
    QTest::newRow("negative data") << qint64(100) << qint64(-1) << qint64(100) << qint64(0) << quint64(100);
    QTest::newRow("both negative") << qint64(-9) << qint64(-9) << qint64(0) << qint64(0) << quint64(0);
    QTest::newRow("large") << qint64(1) << (qint64(1) << 40) << qint64(1) << (qint64(1) << 40)
                           << ((quint64(1) << 40) + 1);
}

void TestEngineRecords::appInfoSizes()
{
    QFETCH(qint64, appSize);
    QFETCH(qint64, dataSize);
    QFETCH(qint64, app);
    QFETCH(qint64, data);
    QFETCH(quint64, total);
    DeviceAppInfo info;
    info.id = "com.example.app";
    info.name = "Éxample";
    info.version = "1.2";
    info.appType = 1;
    info.fileCount = 12;
    info.appSize = appSize;
    info.dataSize = dataSize;
    AppResultInfo record;
    record.checked = true;
    // appInfoToRecord fills identity, sizes and the total, but leaves checked as the caller set
    // it.
    appInfoToRecord(&info, &record);
    QCOMPARE(record.identifier, QStringLiteral("com.example.app"));
    QCOMPARE(record.name, QString::fromUtf8("Éxample"));
    QCOMPARE(record.version, QStringLiteral("1.2"));
    QCOMPARE(record.appSize, app);
    QCOMPARE(record.dataSize, data);
    QCOMPARE(record.size, total);
    QVERIFY(record.checked); // left as it was

    // Converting back writes the clamped sizes, so the library struct gets 0 where the original
    // held a negative value.
    DeviceAppInfo back;
    recordToAppInfo(record, &back);
    QCOMPARE(back.id, info.id);
    QCOMPARE(back.appSize, app);
    QCOMPARE(back.dataSize, data);
    QCOMPARE(back.appType, 1);
}

// Both sum helpers return qint64. The last row, 2^33 plus 2^33, equals 2^34 and would wrap in a
// 32-bit sum.
void TestEngineRecords::sums_data()
{
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<qint64>("total");
    QTest::newRow("empty") << QList<quint64>() << qint64(0);
    QTest::newRow("one") << QList<quint64>({5}) << qint64(5);
    QTest::newRow("several") << QList<quint64>({1, 2, 3, 1024}) << qint64(1030);
    QTest::newRow("beyond 32 bits") << QList<quint64>({quint64(1) << 33, quint64(1) << 33}) << (qint64(1) << 34);
}

void TestEngineRecords::sums()
{
    QFETCH(QList<quint64>, sizes);
    QFETCH(qint64, total);
    QList<OneKeyItemRecord> junk;
    QList<PhotoRecord> photos;
    // Each size goes into both a junk list and a photo list, so the two helpers are checked on the
    // same input.
    for (quint64 size : sizes) {
        OneKeyItemRecord item;
        item.m_size = size;
        junk << item;
        PhotoRecord photo;
        photo.m_size = size;
        photos << photo;
    }
    QCOMPARE(sumJunkItemSizes(junk), total);
    QCOMPARE(sumPhotoItemSizes(photos), total);
}

// Expected lookups against Nobody with an empty number, Ann with 5551234, and Bob with 111 and
// +16667777. Hyphens, spaces and no-break spaces in the input are ignored, and a country prefix on
// either side still matches. Empty or separator-only input finds no one.
void TestEngineRecords::findContactName_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("exact") << "5551234"
                           << "Ann";
    QTest::newRow("hyphens and spaces") << "555-12 34"
                                        << "Ann";
    QTest::newRow("no-break space") << QString::fromUtf8("555\u00A01234") << "Ann";
    QTest::newRow("stored has a country prefix") << "6667777"
                                                 << "Bob";
    QTest::newRow("input has a country prefix") << "+445551234"
                                                << "Ann";
    QTest::newRow("no match") << "999"
                              << "";
    QTest::newRow("empty input") << ""
                                 << "";
    QTest::newRow("only separators") << " - "
                                     << "";
    QTest::newRow("first contact wins") << "1234"
                                        << "Ann";
}

void TestEngineRecords::findContactName()
{
    QFETCH(QString, input);
    QFETCH(QString, name);
    // The store is a shared singleton, so the test empties its contact list first and clears it
    // again at the end.
    CGlobalData *store = CGlobalData::GetInstance();
    store->m_contacts.clear();
    QCOMPARE(store->FindContactName(QStringLiteral("5551234")), QString()); // empty list

    ContactRecord nobody;
    nobody.m_name = QStringLiteral("Nobody");
    // Nobody comes first, so a match on an empty number would return the wrong name.
    nobody.m_numbers << QString(); // an empty number never matches
    ContactRecord ann;
    ann.m_name = QStringLiteral("Ann");
    ann.m_numbers << QStringLiteral("5551234");
    ContactRecord bob;
    bob.m_name = QStringLiteral("Bob");
    bob.m_numbers << QStringLiteral("111") << QStringLiteral("+16667777");
    store->m_contacts << nobody << ann << bob;
    QCOMPARE(store->FindContactName(input), name);
    store->m_contacts.clear();
}

// Seconds count from 2001-01-01 00:00 UTC, so 0 must format as exactly that instant in UTC.
void TestEngineRecords::deviceTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("utcText");
    // Exact 2001 epoch: a shift by calendar years would be off by a day here.
    QTest::newRow("epoch") << qint64(0) << "MM/dd/yyyy HH:mm:ss"
                           << "01/01/2001 00:00:00";
    QTest::newRow("leap day 2004") << qint64(99705600) << "yyyy-MM-dd"
                                   << "2004-02-29";
    QTest::newRow("calendar minutes") << qint64(700000000) << "MM/dd/yyyy hh:mm"
                                      << "03/08/2023 20:26";
}

void TestEngineRecords::deviceTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, pattern);
    QFETCH(QString, utcText);
    // toLocal must name the same instant in any zone, so its UTC text does not depend on the zone;
    // format must agree with formatting the local time.
    QCOMPARE(DeviceTime::toLocal(seconds).toUTC().toString(pattern), utcText);
    QCOMPARE(DeviceTime::format(seconds, pattern), DeviceTime::toLocal(seconds).toString(pattern));
}

void TestEngineRecords::deviceTimeFormatterAcrossDstChanges_data()
{
    // POSIX rules, so the test needs no time-zone files.
    QTest::addColumn<QByteArray>("zone");
    // The half-hour row shifts by only 30 minutes, between offsets of 10:30 and 11 hours, with
    // summer time starting in October and ending in April.
    QTest::newRow("Central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
    QTest::newRow("US Eastern") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
    QTest::newRow("half-hour change") << QByteArray("LHST-10:30LHDT-11,M10.1.0,M4.1.0");
    QTest::newRow("UTC") << QByteArray("UTC0");
}

void TestEngineRecords::deviceTimeFormatterAcrossDstChanges()
{
    QFETCH(QByteArray, zone);
    const ZoneScope scope(zone);
    // Every 10 min 17 s of 2023 (both changes of each zone), against the exact conversion.
    DeviceTime::Formatter formatter;
    // A step of 617 s, 10 min 17 s, does not divide the hour, so the samples hit varied minutes
    // and seconds: about 51,100 points over the year.
    const qint64 start = 694224000; // 2023-01-01 00:00 UTC
    int mismatches = 0;
    QString first;
    for (qint64 t = start; t < start + 365 * 86400; t += 617) {
        for (const QString &pattern : {QStringLiteral("MM/dd/yyyy HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
            const QString fast = formatter.format(t, pattern);
            const QString exact = DeviceTime::format(t, pattern);
            // Post-increment means only the first mismatch records its text; later ones are only
            // counted.
            if (fast != exact && mismatches++ == 0)
                first = QStringLiteral("%1: %2 instead of %3").arg(t).arg(fast, exact);
        }
    }
    // A zone pattern takes the exact path.
    QCOMPARE(formatter.format(start, QStringLiteral("HH:mm t")), DeviceTime::format(start, QStringLiteral("HH:mm t")));
    QVERIFY2(mismatches == 0, qPrintable(first));
}

void TestEngineRecords::deviceTimeFormatterEdges_data()
{
    // A zone and a device time; the day before and after it are checked too.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("seconds");
    const QByteArray cet("CET-1CEST,M3.5.0,M10.5.0/3");
    const QByteArray eastern("EST5EDT,M3.2.0,M11.1.0");
    QTest::newRow("zero, UTC") << QByteArray("UTC0") << qint64(0);
    QTest::newRow("zero, Eastern (the year before)") << eastern << qint64(0);
    QTest::newRow("local new year 2001, Eastern") << eastern << qint64(18000);
    QTest::newRow("local new year 2024, Central Europe") << cet << qint64(725756400);
    QTest::newRow("local midnight, summer time") << cet << qint64(708472800);
    QTest::newRow("spring change, Central Europe") << cet << qint64(701485200);
    QTest::newRow("autumn change, Central Europe") << cet << qint64(720234000);
    QTest::newRow("spring change, Eastern") << eastern << qint64(700297200);
    QTest::newRow("autumn change, Eastern") << eastern << qint64(720856800);
    QTest::newRow("half-hour change") << QByteArray("LHST-10:30LHDT-11,M10.1.0,M4.1.0") << qint64(702054000);
    QTest::newRow("half-hour zone, spring") << QByteArray("NST3:30NDT,M3.2.0,M11.1.0") << qint64(700291800);
    QTest::newRow("leap day, local midnight") << eastern << qint64(730875600);
    QTest::newRow("leap day, last second") << cet << qint64(730940399);
    // Both changes fall on a UTC midnight: the day before each has no change of its own.
    const QByteArray midnight("XST0XDT,M3.5.0/0,M10.5.0/1");
    QTest::newRow("spring change at UTC midnight") << midnight << qint64(701481600);
    QTest::newRow("autumn change at UTC midnight") << midnight << qint64(720230400);
    // The shortest spell of summer time since 1970 in the zone database: offsets are looked
    // up per span of days, and a change and its way back must not both fall inside one.
    QTest::newRow("a week of summer time, Recife 2000") << QByteArray("America/Recife") << qint64(-7333200);
    // A POSIX rule with a quoted name, 14 hours ahead of UTC, with no summer time.
    QTest::newRow("a day ahead of UTC") << QByteArray("<+14>-14") << qint64(725760000);
    // These rows lie far before the 2001 epoch or far after it, down to year 999 and up past year
    // 9999, so the day arithmetic must handle large values of either sign.
    QTest::newRow("negative: 1970") << cet << qint64(-978307200);
    QTest::newRow("negative: 1901") << eastern << qint64(-3125779200);
    QTest::newRow("year 999") << QByteArray("UTC0") << qint64(-31607020800);
    QTest::newRow("year 9999 to 10000") << cet << qint64(252423990000);
}

void TestEngineRecords::deviceTimeFormatterEdges()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, seconds);
    const ZoneScope scope(zone);
    // The formatter must class every pattern here as fast: numeric fields and literal characters,
    // including a non-ASCII one.
    const QStringList fast = {QStringLiteral("MM/dd/yyyy HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
                              QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("M/d/yy H:m:s"),
                              QStringLiteral("dd.MM.yyyy h:mm \u00e0 ss")};
    // Names, AP, the zone and quoted text are Qt's to write.
    const QStringList slow = {QStringLiteral("MMM d, yyyy"), QStringLiteral("hh:mm AP"), QStringLiteral("HH:mm t"),
                              QStringLiteral("'at' HH:mm"), QStringLiteral("yyy")};
    DeviceTime::Formatter formatter;
    for (const QString &pattern : fast)
        QVERIFY2(formatter.isFast(pattern), qPrintable(pattern));
    for (const QString &pattern : slow)
        QVERIFY2(!formatter.isFast(pattern), qPrintable(pattern));
    // The base time and one second on either side of it.
    QVector<qint64> times = {seconds - 1, seconds, seconds + 1};
    // Each with a day 1,024 days later (another season), in turn: the formatter remembers
    // recent days by day modulo 1,024, so the two take the same place.
    const qint64 away = 1024 * 86400;
    // Steps of 1799 s across the two days around the edge give 97 times, each paired with its far
    // twin. Since 1799 does not divide the hour, the minutes vary.
    for (qint64 t = seconds - 86400; t <= seconds + 86400; t += 1799)
        times << t << t + away;
    // The spans of days around it, more coarsely.
    for (qint64 t = seconds - 8 * 86400; t <= seconds + 8 * 86400; t += 21607)
        times << t;
    // Times are checked in insertion order, so the cache is filled, hit and overwritten in the
    // order the loops above set up.
    for (qint64 t : qAsConst(times)) {
        for (const QString &pattern : fast + slow) {
            const QString exact = DeviceTime::format(t, pattern);
            // For every pattern, fast or slow, the formatter must give the same text as the exact
            // conversion.
            QVERIFY2(formatter.format(t, pattern) == exact,
                     qPrintable(QStringLiteral("%1 %2: %3 instead of %4")
                                    .arg(t)
                                    .arg(pattern, formatter.format(t, pattern), exact)));
        }
        // 2440588 is the Julian day of 1970-01-01, so this gives local days since the Unix epoch;
        // a local date of 1970-01-02, for example, gives 1.
        const qint64 day = DeviceTime::toLocal(t).date().toJulianDay() - 2440588;
        QVERIFY2(formatter.localDay(t) == day, qPrintable(QStringLiteral("day of %1").arg(t)));
    }
}

void TestEngineRecords::chatCopiesKeepTheirParts()
{
    // A copied session must keep each message's attachment and its fields; an attachment's id
    // defaults to 0.
    WhatsAppMessageRecord message;
    message.m_hasAttachment = true;
    auto attachment = QSharedPointer<WhatsAppAttachmentRecord>::create();
    attachment->m_kind = 1;
    attachment->m_devicePath = QStringLiteral("Media/a.jpg");
    message.m_attachment = attachment;
    WhatsAppSessionRecord session;
    session.m_messages << message;
    const WhatsAppSessionRecord copy = session;
    QVERIFY(copy.m_messages.at(0).m_hasAttachment);
    QCOMPARE(copy.m_messages.at(0).m_attachment->m_devicePath, QStringLiteral("Media/a.jpg"));
    QCOMPARE(copy.m_messages.at(0).m_attachment->m_id, qint64(0));

    // A copied account shares its heap parts and frees them once, after the last copy.
    QWeakPointer<WeChatSessionRecord> watch;
    {
        WeChatAccountRecord account;
        auto conversation = QSharedPointer<WeChatSessionRecord>::create();
        auto *sms = new WeChatSMSInfo;
        sms->m_mediaPath = QStringLiteral("/m.jpg");
        conversation->m_messages << QSharedPointer<WeChatSMSBase>(sms);
        account.m_conversations << conversation;
        watch = conversation;
        QList<WeChatAccountRecord> list;
        list << account;
        // Once the account's own list and the local pointer are dropped, only the list entry owns
        // the conversation.
        account.m_conversations.clear();
        conversation.reset();
        const QList<WeChatAccountRecord> pageCopy = list;
        list.clear(); // the loader reloads
        // The page copy still owns the conversation, so the weak pointer stays valid after the
        // source list is cleared.
        QVERIFY(!watch.isNull());
        QCOMPARE(
            static_cast<WeChatSMSInfo *>(pageCopy.at(0).m_conversations.at(0)->m_messages.at(0).data())->m_mediaPath,
            QStringLiteral("/m.jpg"));
    }
    // Leaving the scope drops the last copy, and the conversation is freed.
    QVERIFY(watch.isNull());

    // Clearing the source note's parts must not empty the copy's parts.
    NoteRecord note;
    note.m_parts << QSharedPointer<NoteAttachmentRecord>::create();
    NoteRecord noteCopy = note;
    note.m_parts.clear();
    QCOMPARE(noteCopy.m_parts.size(), 1);
}

void TestEngineRecords::oneKeyListsByCategory()
{
    // A one-key result keeps a separate item list for each of these eight categories. Apps and
    // photo export use their own typed lists and have no item list.
    OneKeyScanResult result;
    const QList<int> itemCategories = {OneKeyTempFiles,      OneKeyLargeFiles, OneKeyStorageFiles, OneKeyPhotoCaches,
                                       OneKeyDownloadedTemp, OneKeyCrashLogs,  OneKeyITunesCaches, OneKeyPhotoCompress};
    QSet<QList<OneKeyItemRecord> *> lists;
    for (int category : itemCategories) {
        QList<OneKeyItemRecord> *list = result.itemList(category);
        QVERIFY(list);
        lists.insert(list);
        list->append(OneKeyItemRecord());
        QCOMPARE(result.count(category), 1);
    }
    QCOMPARE(lists.size(), itemCategories.size()); // one list each
    QVERIFY(!result.itemList(OneKeyApps));
    QVERIFY(!result.itemList(OneKeyPhotoExport));
    // A category with no list, such as 3, gets null, and count returns 0 for an unknown one, such
    // as 7.
    QVERIFY(!result.itemList(3));
    result.m_apps << AppResultInfo();
    result.m_photoExport << PhotoRecord();
    QCOMPARE(result.count(OneKeyApps), 1);
    QCOMPARE(result.count(OneKeyPhotoExport), 1);
    QCOMPARE(result.count(7), 0);
    // clear must empty every kind of list, item lists and typed ones alike.
    for (int category : itemCategories + QList<int>({OneKeyApps, OneKeyPhotoExport})) {
        result.clear(category);
        QCOMPARE(result.count(category), 0);
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestEngineRecords)
#include "TestEngineRecords.moc"
