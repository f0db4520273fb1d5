/*
 * Checks the style lookups and the device time conversion with data-driven Qt tests: each _data
 * slot fills a table of rows, and its twin slot fetches one row per run and compares what AppStyle
 * or DeviceTime returns for it. The folder test sets the application folder and then clears it
 * again, because that setting is process-wide and the other tests expect the default. The
 * time-zone test changes TZ only for the two conversions and restores it before any comparison.
 */
#include "AppStyle.h"
#include "DeviceTime.h"

#include <QtTest>

#include <ctime>

class TestAppStyle : public QObject
{
    Q_OBJECT
private slots:
    void fonts_data();
    void fonts();
    void colors_data();
    void colors();
    void folders();
    void deviceTime_data();
    void deviceTime();
    void deviceTimeAcrossDst_data();
    void deviceTimeAcrossDst();
};

void TestAppStyle::fonts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");
    // Each row is {pixels, weight} for ids 0 to 29 in order, and the loop names each row by its
    // index. So row "id 3" expects 14 pixels at weight 75, and row "id 2" expects 15 pixels at
    // weight 62.
    const int table[30][2] = {{12, 50}, {11, 50}, {15, 62}, {14, 75}, {11, 50}, {11, 75}, {13, 50}, {13, 75},
                              {14, 50}, {14, 75}, {15, 50}, {15, 75}, {16, 50}, {16, 75}, {17, 50}, {17, 75},
                              {18, 50}, {18, 75}, {19, 50}, {19, 75}, {20, 50}, {20, 75}, {21, 50}, {21, 75},
                              {22, 50}, {22, 75}, {24, 50}, {24, 75}, {27, 75}, {28, 50}};
    for (int i = 0; i < 30; ++i)
        QTest::addRow("id %d", i) << i << table[i][0] << table[i][1];
    // Ids past either end of the table both expect the same 14-pixel, weight-50 font, so the
    // lookup has to check both bounds.
    QTest::newRow("30 falls back") << 30 << 14 << 50;
    QTest::newRow("-1 falls back") << -1 << 14 << 50;
}

void TestAppStyle::fonts()
{
    QFETCH(int, id);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    AppStyle style;
    // The family is set before the lookup and every row expects it back, whatever the id.
    style.setFontFamily(QStringLiteral("Segoe UI"));
    const QFont f = style.fontForStyle(id);
    QCOMPARE(f.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(f.pixelSize(), pixels);
    QCOMPARE(f.weight(), weight);
    QVERIFY(!f.italic());
}

void TestAppStyle::colors_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << QColor(255, 255, 255);
    QTest::newRow("1") << 1 << QColor(97, 108, 114);
    QTest::newRow("2") << 2 << QColor(255, 255, 255);
    QTest::newRow("3") << 3 << QColor(255, 255, 255);
    QTest::newRow("4") << 4 << QColor(204, 255, 238);
    QTest::newRow("5") << 5 << QColor(88, 88, 88);
    QTest::newRow("6") << 6 << QColor(85, 179, 104);
    QTest::newRow("7") << 7 << QColor(169, 169, 169);
    // Ids outside 0 to 7 expect white, the same color as ids 0, 2 and 3.
    QTest::newRow("8 white") << 8 << QColor(255, 255, 255);
    QTest::newRow("-1 white") << -1 << QColor(255, 255, 255);
}

void TestAppStyle::colors()
{
    QFETCH(int, id);
    QFETCH(QColor, color);
    const QColor c = AppStyle::instance().colorForIndex(id);
    QCOMPARE(c, color);
    QCOMPARE(c.alpha(), 255);
}

void TestAppStyle::folders()
{
    // Spaces and non-ASCII letters in the folder check that paths are joined as text, not split or
    // re-encoded.
    const QString odd = QStringLiteral("/tmp/with space/Ünïcode 文件");
    // The folder is given with a trailing slash, yet each derived path expects exactly one slash
    // before its subfolder.
    AppStyle::setApplicationFolder(odd + "/");
    // Runs after the folder is set, so the derived paths checked next are built from it.
    initAppStyle();
    QCOMPARE(AppStyle::instance().skinPath(), odd + "/skin/");
    QCOMPARE(AppStyle::instance().backupPath(), odd + "/backup/");
    QCOMPARE(AppStyle::instance().tempPath(), odd + "/temp/");
    QCOMPARE(AppStyle::instance().titleSuffix(), QString());
    // An empty folder clears the setting, and the folder then falls back to the executable's own
    // directory.
    AppStyle::setApplicationFolder(QString());
    QCOMPARE(AppStyle::applicationFolder(), QCoreApplication::applicationDirPath());
}

void TestAppStyle::deviceTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("utc");
    // Device seconds count from 2001-01-01 UTC, not from 1970, so 0 maps to that midnight.
    QTest::newRow("epoch") << qint64(0) << "2001-01-01T00:00:00Z";
    // 99705600 / 86400 = 1154 days. The years 2001 to 2003 take 1095 of them, and January and
    // February 2004 take 59 more, which lands on 29 February.
    QTest::newRow("leap day 2004") << qint64(99705600) << "2004-02-29T00:00:00Z";
    QTest::newRow("day after leap day") << qint64(99792000) << "2004-03-01T00:00:00Z";
    QTest::newRow("2024 leap day noon") << qint64(730900800) << "2024-02-29T12:00:00Z";
    // A negative count goes back before 2001: one day earlier is the last day of 2000.
    QTest::newRow("before 2001") << qint64(-86400) << "2000-12-31T00:00:00Z";
}

void TestAppStyle::deviceTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, utc);
    QCOMPARE(DeviceTime::toLocal(seconds).toUTC().toString(Qt::ISODate), utc);
    // The value must come back as local time, not as a date marked UTC.
    QCOMPARE(DeviceTime::toLocal(seconds).timeSpec(), Qt::LocalTime);
}

// Local display must follow the zone's own offset on each side of a change.
void TestAppStyle::deviceTimeAcrossDst_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("offset");
    // 733539599 is 00:59:59 UTC on 31 March 2024. At +3600 it shows 01:59:59, and one second later
    // the clock jumps to 03:00:00 at +7200.
    QTest::newRow("last second of winter time") << qint64(733539599) << "2024-03-31 01:59:59" << 3600;
    QTest::newRow("first second of summer time") << qint64(733539600) << "2024-03-31 03:00:00" << 7200;
    QTest::newRow("summer noon") << qint64(741528000) << "2024-07-01 14:00:00" << 7200;
    QTest::newRow("last second of summer time") << qint64(751683599) << "2024-10-27 02:59:59" << 7200;
    // The autumn change repeats the 02:00 hour: 751683599 shows 02:59:59 at +7200, and the next
    // second shows 02:00:00 again at +3600.
    QTest::newRow("first second of winter time") << qint64(751683600) << "2024-10-27 02:00:00" << 3600;
}

void TestAppStyle::deviceTimeAcrossDst()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, local);
    QFETCH(int, offset);
    // Both the old value and whether TZ was set at all are kept, because restoring an empty value
    // is not the same as unsetting it.
    const QByteArray oldTz = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library reread TZ; without it the conversion could still use the old zone.
    tzset();
    const QDateTime t = DeviceTime::toLocal(seconds);
    const QString shown = DeviceTime::format(seconds, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int shownOffset = t.offsetFromUtc();
    // Everything is restored before the QCOMPAREs, because a failing QCOMPARE returns early and
    // would leave the zone set for the rows after it.
    if (hadTz)
        qputenv("TZ", oldTz);
    else
        qunsetenv("TZ");
    tzset();
    QCOMPARE(shown, local);
    QCOMPARE(shownOffset, offset);
}

QTEST_MAIN(TestAppStyle)
#include "TestAppStyle.moc"
