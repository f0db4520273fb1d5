// The fragment scan's size comparison: cached "clean.ini" sizes against the measured
// app sizes give each tile its figure, picture and pick (3 MiB threshold, never
// recorded, not installed, unreadable cache texts, the Chinese WeChat name).
#include "FragmentAppTable.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {
// Stands in for the Chinese catalogue: only the app names are translated.
class ChineseNames : public QTranslator
{
public:
    // Answers only the "WeChat" source in the "ZuEraseFragmentDataModel" context, with a fixed
    // UTF-8 text; every other lookup gets a null string, which leaves the text untranslated.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "ZuEraseFragmentDataModel" && QByteArray(source) == "WeChat")
            return QString::fromUtf8("\xe5\xbe\xae\xe4\xbf\xa1");
        return QString();
    }
    // The base class counts as empty when no catalogue file is loaded, and this one loads none, so
    // it reports content itself.
    bool isEmpty() const override { return false; }
};

// Used to build the 3 MiB threshold rows and the 10 MiB sizes.
const qint64 kMiB = 1024 * 1024;
} // namespace

class TestFragmentAppTable : public QObject
{
    Q_OBJECT

private slots:
    void tableOrder();
    void comparison_data();
    void comparison();
    void otherDevicesAndAppsUntouched();
};

void TestFragmentAppTable::tableOrder()
{
    const QStringList expected = {"WhatsApp",  "WeChat",   "Snapchat", "Kik",     "Spotify",
                                  "Instagram", "Facebook", "Twitter",  "YouTube", "Telegram",
                                  "Viber",     "Skype",    "Chrome",   "LINE",    "Firefox"};
    // The grid position of each app is its index in this list, so reordering it moves tiles and
    // ids together.
    QCOMPARE(fragmentAppNames(), expected);
    QCOMPARE(fragmentAppIndex(QStringLiteral("Viber")), 10);
    // The lookup is case-sensitive: a lower-case name is not found.
    QCOMPARE(fragmentAppIndex(QStringLiteral("viber")), -1);
    // Kik before Spotify in the grid, but each reads its own key.
    AppSizeRecord record(QStringLiteral("dev"));
    record.m_kikSize = QStringLiteral("1");
    // cachedSize is a pointer to a member of AppSizeRecord, so each entry reads its own field of
    // the record.
    QCOMPARE(record.*fragmentApp(3).cachedSize, QStringLiteral("1"));
    // A field that was never set reads as the text "-1".
    QCOMPARE(record.*fragmentApp(4).cachedSize, QStringLiteral("-1"));
    // The image names are bare file names; the skin path is put in front of them when the tiles
    // are built.
    QCOMPARE(QString::fromLatin1(fragmentApp(8).noDataImage), QStringLiteral("fragments_youtube_no_data.png"));
}

void TestFragmentAppTable::comparison_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("recorded"); // the device has a "clean.ini" group
    QTest::addColumn<QString>("cached");
    QTest::addColumn<QString>("mapKey"); // empty: not installed
    QTest::addColumn<qint64>("measured");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("figure");

    // The figure is the size difference in units of 10240 bytes, rounded down.
    const qint64 m10 = 10 * kMiB;
    // 4095999 + 1 bytes is exactly 400 units of 10240; without the +1 it is 399.
    const qint64 edge = 4095999;
    // A missing cache counts as -1, so 4095999 - (-1) = 4096000, and 4096000 / 10240 = 400.
    QTest::newRow("never recorded: size plus one") << 0 << false << ""
                                                   << "WhatsApp" << edge << false << "WhatsApp" << quint64(400);
    QTest::newRow("group without the app: -1") << 10 << true << "-1"
                                               << "Viber" << edge << false << "Viber" << quint64(400);
    // For Instagram a missing or "-1" cache counts as 0, so 4095999 / 10240 rounds down to 399.
    QTest::newRow("Instagram never recorded reads 0") << 5 << false << ""
                                                      << "Instagram" << edge << false << "Instagram" << quint64(399);
    QTest::newRow("Instagram -1 reads 0") << 5 << true << "-1"
                                          << "Instagram" << edge << false << "Instagram" << quint64(399);
    // Text that does not parse as a number counts as 0, the same as Instagram's missing value.
    QTest::newRow("empty text reads 0") << 3 << true << ""
                                        << "Kik" << edge << false << "Kik" << quint64(399);
    QTest::newRow("garbage reads 0") << 3 << true << "12ab"
                                     << "Kik" << edge << false << "Kik" << quint64(399);
    // A growth of exactly 3 MiB is not counted, so the figure is 0 and the tile is not picked.
    QTest::newRow("growth at the threshold")
        << 2 << true << QString::number(m10) << "Snapchat" << m10 + 3 * kMiB << false << "Snapchat" << quint64(0);
    // One more byte crosses the threshold: 3145729 / 10240 rounds down to 307.
    QTest::newRow("growth one byte above")
        << 2 << true << QString::number(m10) << "Snapchat" << m10 + 3 * kMiB + 1 << false << "Snapchat" << quint64(307);
    // The difference is taken without its sign: 20 MiB - 10 MiB = 10485760, and 10485760 / 10240 =
    // 1024.
    QTest::newRow("shrink counts too") << 4 << true << QString::number(2 * m10) << "Spotify" << m10 << false
                                       << "Spotify" << quint64(1024);
    // No entry in the measured sizes means no figure, even when the cache holds a size.
    QTest::newRow("not installed") << 6 << true << QString::number(m10) << "" << qint64(0) << false << "Facebook"
                                   << quint64(0);
    QTest::newRow("installed without data") << 6 << false << ""
                                            << "Facebook" << qint64(0) << false << "Facebook" << quint64(0);
    // The measured-size key is matched to the table name without regard to case, and the tile
    // keeps the table's spelling.
    QTest::newRow("name matched without case") << 13 << false << ""
                                               << "line" << m10 << false << "LINE" << quint64(1024);
    // With the chinese flag set, the name goes through the translator installed in comparison().
    QTest::newRow("WeChat in Chinese") << 1 << false << ""
                                       << "WeChat" << m10 << true << QString::fromUtf8("\xe5\xbe\xae\xe4\xbf\xa1")
                                       << quint64(1024);
    QTest::newRow("WeChat otherwise") << 1 << false << ""
                                      << "WeChat" << m10 << false << "WeChat" << quint64(1024);
    // Other names stay as they are even when the chinese flag is set.
    QTest::newRow("only WeChat is renamed") << 0 << false << ""
                                            << "WhatsApp" << m10 << true << "WhatsApp" << quint64(1024);
}

void TestFragmentAppTable::comparison()
{
    QFETCH(int, index);
    QFETCH(bool, recorded);
    QFETCH(QString, cached);
    QFETCH(QString, mapKey);
    QFETCH(qint64, measured);
    QFETCH(bool, chinese);
    QFETCH(QString, name);
    QFETCH(quint64, figure);

    ChineseNames translator;
    // The translator is installed only while the list is built; it is removed again before the
    // checks.
    QCoreApplication::installTranslator(&translator);
    AppSizeRecord record(QStringLiteral("dev"));
    record.*fragmentApp(index).cachedSize = cached;
    FragmentScanInput input;
    // A null record stands for a device with no cached group at all.
    input.cached = recorded ? &record : nullptr;
    if (!mapKey.isEmpty())
        input.sizes.insert(mapKey, measured);
    input.chinese = chinese;
    input.skinPath = QStringLiteral("/skin/");
    const QList<PhotoRecord> items = buildFragmentApps(input);
    QCoreApplication::removeTranslator(&translator);

    // Every app in the table gets an item, whether or not it has a figure.
    QCOMPARE(items.size(), kFragmentAppCount);
    const PhotoRecord &item = items.at(index);
    QCOMPARE(item.m_id, qint64(index));
    QCOMPARE(item.m_deviceName, name);
    QCOMPARE(item.m_size, figure);
    QCOMPARE(item.m_checked, figure != 0);
    const FragmentApp &app = fragmentApp(index);
    // The picture depends on the figure: the normal image when there is one, the no-data image
    // when it is 0.
    QCOMPARE(item.m_thumbnail, QStringLiteral("/skin/") + QLatin1String(figure != 0 ? app.image : app.noDataImage));
}

void TestFragmentAppTable::otherDevicesAndAppsUntouched()
{
    // Only the measured apps get a figure; the rest show the no-data tile, unpicked.
    FragmentScanInput input;
    input.sizes.insert(QStringLiteral("Viber"), 50 * kMiB);
    // A measured name that is not in the table adds no item.
    input.sizes.insert(QStringLiteral("NotInTheTable"), 50 * kMiB);
    const QList<PhotoRecord> items = buildFragmentApps(input);
    for (const PhotoRecord &item : items) {
        // Only Viber (index 10) was measured among the table's apps.
        QCOMPARE(item.m_checked, item.m_id == 10);
        QCOMPARE(item.m_size != 0, item.m_id == 10);
    }
}

QTEST_GUILESS_MAIN(TestFragmentAppTable)
#include "TestFragmentAppTable.moc"
