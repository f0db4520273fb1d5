// The date group: batch loading in both directions, heights, margins, tiles only for
// the day's exact date text, the check protocol with its owner, and check mode 0.
#include <ImageControls.h>
#include <ImagePreviewControls.h>
#include <PhotoDayIndex.h>
#include <PhotoGroupOwner.h>
#include <TestSkin.h>
#include <ZuStyleLabel.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// Builds count records sharing one date, with ids from 1 and size 100; passing an empty date gives
// undated records for the day index tests.
QList<PhotoRecord> dayOf(int count, const QString &date = QStringLiteral("2024-02-29"))
{
    QList<PhotoRecord> list;
    for (int i = 0; i < count; ++i) {
        PhotoRecord record;
        record.m_id = i + 1;
        record.m_date = date;
        record.m_size = 100;
        list.append(record);
    }
    return list;
}

// Indices of the loaded tiles, in ascending order, so they compare directly with the lists range()
// builds.
QVector<int> loadedTiles(const ImagePreviewControls &group)
{
    QVector<int> loaded;
    for (int k = 0; k < group.tileCount(); ++k) {
        if (group.isTileLoaded(k))
            loaded.append(k);
    }
    return loaded;
}

// The half-open range from, from+1, ..., to-1; it is empty when from >= to.
QVector<int> range(int from, int to) // [from, to)
{
    QVector<int> r;
    for (int k = from; k < to; ++k)
        r.append(k);
    return r;
}

// Counts OnGroupStateChanged calls so the tests can check when the group tells its owner about a
// check change.
class Owner : public PhotoGroupOwner
{
public:
    void OnGroupStateChanged(ImagePreviewControls *) override { calls += 1; }
    int calls = 0;
};

} // namespace

class TestPhotoDateGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batches_data();
    void batches();
    void heights_data();
    void heights();
    void margins_data();
    void margins();
    void onlyTheExactDateGetsTiles();
    void emptyGroupIsChecked();
    void checkProtocol();
    void checkModeZeroIsInert();
    void releasedTilesLoadAgain();
    void dayIndexDates_data();
    void dayIndexDates();
    void dayIndexGroupsAndSorts();

private:
    // Lives for the whole test case; initTestCase adds the default photo the tiles fall back to.
    TestSkin m_skin;
};

void TestPhotoDateGroup::initTestCase()
{
    m_skin.addImage(QStringLiteral("default_photo.png"), 12, 11, Qt::gray);
}

void TestPhotoDateGroup::batches_data()
{
    QTest::addColumn<int>("count");
    // Each word in steps is one action, and loadedAfter gives the loaded tiles after that action.
    QTest::addColumn<QString>("steps"); // f forward batch, b backward batch, "l:a-b" LoadThumbnails(a, b)
    QTest::addColumn<QVector<QVector<int>>>("loadedAfter");
    QTest::addColumn<bool>("allLoaded");

    // Forward batches take 50 tiles at a time from the front: 0-50, 0-100, then the last 20.
    QTest::newRow("120 forward") << 120 << QStringLiteral("f f f")
                                 << QVector<QVector<int>>{range(0, 50), range(0, 100), range(0, 120)} << true;
    // A range past the end is clipped to the 30 tiles that exist.
    QTest::newRow("30 at once") << 30 << QStringLiteral("l:0-50") << QVector<QVector<int>>{range(0, 30)} << true;
    // Backward batches take 50 at a time from the end, so two of them leave tiles 0-99 unloaded.
    QTest::newRow("200 backward") << 200 << QStringLiteral("b b")
                                  << QVector<QVector<int>>{range(150, 200), range(100, 200)} << false;
    // Each direction keeps its own position: mixed orders still reach every tile.
    QTest::newRow("backward then forward meet")
        << 120 << QStringLiteral("b f f")
        << QVector<QVector<int>>{range(70, 120), range(0, 50) + range(70, 120), range(0, 120)} << true;
    // The second backward batch loads the 10 tiles left and stops at tile 0.
    QTest::newRow("backward alone reaches tile 0")
        << 60 << QStringLiteral("b b") << QVector<QVector<int>>{range(10, 60), range(0, 60)} << true;
    // The first forward batch loads 0-50. The second fills 50-60 and 110-120, skipping tiles
    // already loaded. The fourth finds nothing left to load.
    QTest::newRow("forward after a jump loads the gap later")
        << 120 << QStringLiteral("l:60-110 f f f")
        << QVector<QVector<int>>{range(60, 110), range(0, 50) + range(60, 110), range(0, 120), range(0, 120)} << true;
}

void TestPhotoDateGroup::batches()
{
    QFETCH(int, count);
    QFETCH(QString, steps);
    QFETCH(QVector<QVector<int>>, loadedAfter);
    QFETCH(bool, allLoaded);
    QList<PhotoRecord> list = dayOf(count);
    // The arguments are the record list, the day's date text, a tile limit, no owner and no parent
    // widget.
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), count, nullptr, nullptr);
    QCOMPARE(group.tileCount(), count);
    QCOMPARE(group.createdTileCount(), 0); // nothing is built before it is asked for
    const QStringList words = steps.split(QLatin1Char(' '));
    QCOMPARE(words.size(), loadedAfter.size());
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word == QLatin1String("f")) {
            group.LoadNextBatch(true);
        } else if (word == QLatin1String("b")) {
            group.LoadNextBatch(false);
        } else {
            // For "l:a-b", mid(2) drops the "l:" and the rest splits into the two bounds.
            const QStringList bounds = word.mid(2).split(QLatin1Char('-'));
            group.LoadThumbnails(bounds.at(0).toInt(), bounds.at(1).toInt());
        }
        QCOMPARE(loadedTiles(group), loadedAfter.at(i));
    }
    QCOMPARE(group.IsAllLoaded(), allLoaded);
    // Every loaded tile must exist and report itself built.
    for (int k : loadedTiles(group)) {
        QVERIFY(group.tile(k));
        QVERIFY(group.tile(k)->IsBuilt());
    }
}

void TestPhotoDateGroup::heights_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    // The bar (30), the top margin (10) and whole rows of 112 with 8 between them.
    QTest::newRow("empty") << 0 << 40;
    QTest::newRow("1") << 1 << 152;
    QTest::newRow("5") << 5 << 152;
    QTest::newRow("6") << 6 << 272;
    QTest::newRow("10") << 10 << 272;
    QTest::newRow("11") << 11 << 392;
    QTest::newRow("15") << 15 << 392;
}

void TestPhotoDateGroup::heights()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QCOMPARE(ImagePreviewControls::GroupHeight(count), height);
    // The last row's tiles end inside the group: nothing is cut off.
    if (count > 0) {
        // For 11 photos the last row is (11 - 1) / 5 = 2, and rowTop(2) + 112 must equal 392, so
        // no space is left below the last row.
        const int lastRow = (count - 1) / 5;
        QCOMPARE(ImagePreviewControls::rowTop(lastRow) + ImageControls::kHeight, height);
    }
}

void TestPhotoDateGroup::margins_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("left");
    // Days with fewer than five photos use a left margin of 22; days with five or more use 10.
    QTest::newRow("3 photos, one short row") << 3 << 22;
    QTest::newRow("4 photos") << 4 << 22;
    QTest::newRow("5 photos") << 5 << 10;
    QTest::newRow("7 photos") << 7 << 10;
}

void TestPhotoDateGroup::margins()
{
    QFETCH(int, count);
    QFETCH(int, left);
    QList<PhotoRecord> list = dayOf(count);
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), count, nullptr, nullptr);
    // Builds every tile so each position can be read.
    group.buildTiles(0, count);
    QCOMPARE(group.leftMargin(), left);
    // Tiles step 130 across and 120 down from y 40: for tile 6 of 7, x is 10 + 130 = 140 and y is
    // 40 + 120 = 160.
    for (int k = 0; k < count; ++k)
        QCOMPARE(group.tile(k)->pos(), QPoint(left + (k % 5) * 130, 40 + (k / 5) * 120));
}

void TestPhotoDateGroup::onlyTheExactDateGetsTiles()
{
    // Only records whose date text equals the group's date exactly get tiles: the day before and
    // the text with a trailing space are left out, so 2 of 4 remain.
    QList<PhotoRecord> list = dayOf(4);
    list[1].m_date = QStringLiteral("2024-02-28");
    list[2].m_date = QStringLiteral("2024-02-29 ");
    // A limit of 0 leaves the tile count at 2, but the photo count and label read 0; a limit of 1
    // gives one tile and the singular "1 photo".
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), 0, nullptr, nullptr);
    QCOMPARE(group.tileCount(), 2);
    QCOMPARE(group.photoCount(), 0);
    QCOMPARE(group.countLabel()->text(), QStringLiteral("0 photos"));
    ImagePreviewControls limited(&list, QStringLiteral("2024-02-29"), 1, nullptr, nullptr);
    QCOMPARE(limited.tileCount(), 1);
    QCOMPARE(limited.countLabel()->text(), QStringLiteral("1 photo"));
    QCOMPARE(limited.dateCheckBox()->text(), QStringLiteral("2024-02-29"));
}

void TestPhotoDateGroup::emptyGroupIsChecked()
{
    QList<PhotoRecord> list;
    Owner owner;
    // A day with no photos counts as fully checked (state 2), tells its owner once and is already
    // all loaded.
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), 0, &owner, nullptr);
    group.slotCheckAllControlState();
    QCOMPARE(group.DateCheckState(), 2);
    QCOMPARE(owner.calls, 1);
    QVERIFY(group.IsAllLoaded());
}

void TestPhotoDateGroup::checkProtocol()
{
    // States read 0 for none checked, 1 for some and 2 for all.
    QList<PhotoRecord> list = dayOf(7);
    Owner owner;
    QWidget parent;
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), 7, &owner, &parent);
    parent.show();
    group.LoadThumbnails(0, 3); // tiles 3..6 stay unbuilt
    QCOMPARE(group.DateCheckState(), 2);
    // A press on a built tile's thumbnail unchecks its record, moves the day to "some" and tells
    // the owner once.
    QTest::mousePress(group.tile(1)->thumbnail(), Qt::LeftButton);
    QCOMPARE(list.at(1).m_checked, false);
    QCOMPARE(group.DateCheckState(), 1);
    QCOMPARE(owner.calls, 1);
    // The date box: every photo of the day, built or not.
    group.slotCheckBoxChange(false);
    for (const PhotoRecord &record : list)
        QVERIFY(!record.m_checked);
    QCOMPARE(group.DateCheckState(), 0);
    QVERIFY(!group.tile(0)->IsChecked());
    // The owner must be told again; the test does not fix how many times.
    QVERIFY(owner.calls >= 2);
    // Tiles built after the date box was cleared show their records as unchecked.
    group.LoadThumbnails(3, 7);
    QVERIFY(!group.tile(5)->IsChecked());
    QTest::mousePress(group.tile(5)->thumbnail(), Qt::LeftButton);
    QCOMPARE(group.DateCheckState(), 1);
    QTest::mouseClick(group.dateCheckBox(), Qt::LeftButton); // some -> all
    QCOMPARE(group.DateCheckState(), 2);
    for (const PhotoRecord &record : list)
        QVERIFY(record.m_checked);
}

void TestPhotoDateGroup::checkModeZeroIsInert()
{
    QList<PhotoRecord> list = dayOf(3);
    Owner owner;
    // Check mode 0, the sixth argument, hides the date box and shows label_DateNum_2; mode 1
    // reverses both.
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), 3, &owner, nullptr, 0);
    QVERIFY(group.dateCheckBox()->isHidden());
    QVERIFY(!group.findChild<QLabel *>(QStringLiteral("label_DateNum_2"))->isHidden());
    // In mode 0 the set calls and the box slot change no record, leave the state at 2 and never
    // call the owner.
    group.SetAllChecked(false);
    group.SetDateChecked(false);
    for (const PhotoRecord &record : list)
        QVERIFY(record.m_checked);
    QCOMPARE(group.DateCheckState(), 2);
    group.dateCheckBox()->setCheckState(Qt::Unchecked);
    group.slotCheckBoxChange(false);
    QCOMPARE(group.DateCheckState(), 2);
    QCOMPARE(owner.calls, 0);
    ImagePreviewControls picking(&list, QStringLiteral("2024-02-29"), 3, &owner, nullptr, 1);
    QVERIFY(!picking.dateCheckBox()->isHidden());
    QVERIFY(picking.findChild<QLabel *>(QStringLiteral("label_DateNum_2"))->isHidden());
}

void TestPhotoDateGroup::releasedTilesLoadAgain()
{
    QList<PhotoRecord> list = dayOf(100);
    ImagePreviewControls group(&list, QStringLiteral("2024-02-29"), 100, nullptr, nullptr);
    group.LoadThumbnails(0, 100);
    QVERIFY(group.IsAllLoaded());
    // Only tiles 40-59 survive, so 20 remain created and tile 0 is deleted.
    group.releaseTilesOutside(40, 60);
    QCOMPARE(group.createdTileCount(), 20);
    QCOMPARE(loadedTiles(group), range(40, 60));
    QVERIFY(!group.tile(0));
    // Two forward batches of 50 are enough to rebuild the 80 released tiles.
    group.LoadNextBatch(true);
    group.LoadNextBatch(true);
    QVERIFY(group.IsAllLoaded());
    group.DeleteAllThumbnails();
    QCOMPARE(group.createdTileCount(), 0);
}

void TestPhotoDateGroup::dayIndexDates_data()
{
    // The test converts these UTC seconds to device time by subtracting 978307200, the value the
    // first row pairs with 2001-01-01.
    QTest::addColumn<qint64>("utcSeconds"); // since 1970
    QTest::addColumn<QString>("date");
    QTest::newRow("device time 0") << qint64(978307200) << QStringLiteral("2001-01-01");
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()
                              << QStringLiteral("2024-02-29");
    QTest::newRow("first of March") << QDateTime(QDate(2023, 3, 1), QTime(0, 0, 1), Qt::UTC).toSecsSinceEpoch()
                                    << QStringLiteral("2023-03-01");
    QTest::newRow("last second of a year")
        << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch()
        << QStringLiteral("2023-12-31");
    // Adding 2^32 seconds plus one day gives the next day only, so only the low 32 bits of the
    // device time decide the date.
    QTest::newRow("bits above the low 32 ignored")
        << qint64(978307200) + (qint64(1) << 32) + 86400 << QStringLiteral("2001-01-02");
}

void TestPhotoDateGroup::dayIndexDates()
{
    QFETCH(qint64, utcSeconds);
    QFETCH(QString, date);
    QCOMPARE(PhotoDayIndex::dateText(quint64(utcSeconds - 978307200)), date);
    // The day index writes the same text, with its own formatter.
    QList<PhotoRecord> list = dayOf(2, QString());
    list[0].m_time = quint64(utcSeconds - 978307200);
    list[1].m_time = list[0].m_time;
    PhotoDayIndex index;
    index.build(&list, false);
    QCOMPARE(list.at(0).m_date, date);
    // Both records hold the same string data: one date text per day, not one per record.
    QVERIFY(list.at(0).m_date.isSharedWith(list.at(1).m_date)); // one text per day
}

void TestPhotoDateGroup::dayIndexGroupsAndSorts()
{
    // Times at 10:00 UTC on a date, converted to device seconds.
    const auto at = [](int y, int m, int d) {
        return quint64(QDateTime(QDate(y, m, d), QTime(10, 0), Qt::UTC).toSecsSinceEpoch() - 978307200);
    };
    QList<PhotoRecord> list = dayOf(5, QString());
    list[0].m_time = at(2023, 5, 1);
    list[1].m_time = at(2023, 12, 31);
    list[2].m_time = at(2023, 5, 1);
    list[3].m_time = at(2024, 2, 29);
    list[4].m_time = at(2023, 12, 31);
    for (PhotoRecord &record : list)
        record.m_checked = false;
    PhotoDayIndex index;
    // build with true sorts days newest first and keeps list order inside a day; it also sets
    // every record checked, which is why they were cleared first.
    index.build(&list, true);
    QCOMPARE(index.count(), 3);
    QCOMPARE(index.days().at(0).date, QStringLiteral("2024-02-29"));
    QCOMPARE(index.days().at(1).date, QStringLiteral("2023-12-31"));
    QCOMPARE(index.days().at(1).indices, (QVector<int>{1, 4}));
    QCOMPARE(index.days().at(2).indices, (QVector<int>{0, 2}));
    for (const PhotoRecord &record : list)
        QVERIFY(record.m_checked);
    QCOMPARE(list.at(3).m_date, QStringLiteral("2024-02-29"));
    // Layout: one under the other, found again from a position.
    QCOMPARE(index.days().at(0).top, 10);
    QCOMPARE(index.days().at(1).top, 10 + 152 + 6);
    QCOMPARE(index.dayAt(0), 0);
    // Day 0 covers positions below 162, so the 6-pixel gap before a day's top already belongs to
    // that day; positions past the end give the last day.
    QCOMPARE(index.dayAt(161), 0);
    QCOMPARE(index.dayAt(162), 1);
    QCOMPARE(index.dayAt(100000), 2);

    // Undated photos filed under today share the day of a photo taken today.
    const qint64 now = QDateTime::currentSecsSinceEpoch() - 978307200;
    list[1].m_time = 0;
    list[3].m_time = quint64(now);
    // With this form of build, a record with time 0 is filed under today and shares record 3's
    // day, so the count stays 3.
    index.build(&list, false, PhotoTileKind::Erase, true);
    QCOMPARE(index.count(), 3);
    QCOMPARE(index.days().at(0).date, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(index.days().at(0).indices, (QVector<int>{1, 3}));

    // Over many times (every 97 minutes for two years, in an unordered list) the days are
    // the ones the dates give.
    QList<PhotoRecord> many = dayOf(10000, QString());
    for (int i = 0; i < many.size(); ++i)
        many[i].m_time = quint64(700000000 + qint64((i * 7919) % many.size()) * 97 * 60);
    index.build(&many, false);
    // groupByDate groups by the date text, giving a second result for build's days to match.
    const QVector<PhotoDayIndex::Day> byText = PhotoDayIndex::groupByDate(many);
    QCOMPARE(index.count(), byText.size());
    for (int d = 0; d < byText.size(); ++d) {
        QCOMPARE(index.days().at(d).date, byText.at(d).date);
        QCOMPARE(index.days().at(d).indices, byText.at(d).indices);
    }
    for (const PhotoRecord &record : qAsConst(many))
        QCOMPARE(record.m_date, PhotoDayIndex::dateText(record.m_time));
}

int main(int argc, char **argv)
{
    // TZ is set to UTC before the application starts, so local dates such as QDate::currentDate
    // and the formatted day texts agree with the UTC rows.
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    TestPhotoDateGroup test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPhotoDateGroup.moc"
