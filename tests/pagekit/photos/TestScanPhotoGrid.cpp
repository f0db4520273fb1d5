// The scan-result photo grid, its date bars and erase tiles: build batches, one bar per
// day, the three check levels counted from the records (days not built included),
// view mode 0, and the erase tiles inside the date groups of the picture pages.
#include "LabelsFit.h"

#include <CImageShowWid.h>
#include <CPhotoTimeCheckBar.h>
#include <EraseImageControls.h>
#include <ImagePreviewControls.h>
#include <TestSkin.h>
#include <ZuStyleComboBox.h>
#include <ZuStyleLabel.h>
#include <ZuStyleScrollArea.h>

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// count photos; day(i) names the day of photo i.
QList<PhotoRecord> photos(int count, const std::function<QString(int)> &day)
{
    // Ids start at 100 and every record gets the same size, so only the day differs between
    // records. Records are appended in index order, which the within-day order checks below depend
    // on.
    QList<PhotoRecord> list;
    for (int i = 0; i < count; ++i) {
        PhotoRecord record;
        record.m_id = 100 + i;
        record.m_date = day(i);
        record.m_size = 1000;
        list.append(record);
    }
    return list;
}

QList<PhotoRecord> oneDay(int count)
{
    // Every record falls on the same day, so a grid built from this list has a single day group
    // and a single bar.
    return photos(count, [](int) { return QStringLiteral("2024-05-01"); });
}

// Counts records with m_checked set: across all days when date is empty, otherwise only records
// whose m_date equals date exactly. It reads the list itself, so it also sees records whose tiles
// were never built.
int checkedCount(const QList<PhotoRecord> &list, const QString &date = QString())
{
    int n = 0;
    for (const PhotoRecord &p : list)
        n += p.m_checked && (date.isEmpty() || p.m_date == date) ? 1 : 0;
    return n;
}

// Builds every tile, through the batch pauses.
void buildAll(CImageShowWid &grid)
{
    // Starting last at -1 forces at least one buildStep even when nothing is built yet. The loop
    // ends when a step adds no tile, which is either the end of the build or a batch pause.
    int last = -1;
    while (grid.builtCount() != last) {
        last = grid.builtCount();
        grid.buildStep();
    }
    // A pause needs continueBuild before steps add tiles again. last is reset so the inner loop
    // steps at least once after resuming. With 250 photos this passes the stops at 100, 200 and
    // 250.
    while (grid.isPaused()) {
        grid.continueBuild();
        last = -1;
        while (grid.builtCount() != last) {
            last = grid.builtCount();
            grid.buildStep();
        }
    }
}

// Steps the build until it stops growing (the end, or a batch pause).
int stepUntilStill(CImageShowWid &grid)
{
    // Returns the built count once a buildStep leaves it unchanged. For 250 photos the first call
    // returns 100 and leaves the grid paused.
    int last = -1;
    while (grid.builtCount() != last) {
        last = grid.builtCount();
        grid.buildStep();
    }
    return grid.builtCount();
}

} // namespace

// The Qt Test runner calls each private slot as a test function in declaration order. Each _data
// slot feeds its rows to the slot of the same name without the suffix.
class TestScanPhotoGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tileModes_data();
    void tileModes();
    void tileClicks();
    void tileVideoMarkerAndHover();

    void barBehaviour();

    void gridBatches_data();
    void gridBatches();
    void gridPausesAndResumesOnScroll();
    void oneBarPerDayInStableOrder();
    void dayCheckWritesUnbuiltRecords();
    void selectAllRecountUsesThreeStates();
    void selectAllClearsEveryRecord();
    void currentDateBoxFollowsCombo();
    void modeZeroShowsNoBoxes();
    void manyPhotosBuildLazily();

    void eraseTilesInDateGroup();
    void labelsFit_data();
    void labelsFit();

private:
    // Holds the images added in initTestCase for every test function of this object.
    TestSkin m_skin;
};

void TestScanPhotoGrid::initTestCase()
{
    // Each image is registered by name with a size and fill colour. The 24x15 video marker is the
    // size tileVideoMarkerAndHover expects for the marker geometry.
    m_skin.addImage(QStringLiteral("default_photo.png"), 12, 11, Qt::gray);
    m_skin.addImage(QStringLiteral("default_video.png"), 12, 11, Qt::darkGray);
    m_skin.addImage(QStringLiteral("photo_video.png"), 24, 15, Qt::red);
    m_skin.addCheckStates();
}

// ---- Erase tile ----

void TestScanPhotoGrid::tileModes_data()
{
    // Each row gives the view mode and the record's stored flag, then the expected box visibility
    // and fade. Only mode 1 with a checked record shows the box and fades the thumbnail.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("recordChecked");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("faded");
    QTest::newRow("mode 1 checked") << 1 << true << true << true;
    QTest::newRow("mode 1 unchecked") << 1 << false << false << false;
    QTest::newRow("mode 0 checked") << 0 << true << false << false;
    QTest::newRow("mode 0 unchecked") << 0 << false << false << false;
}

void TestScanPhotoGrid::tileModes()
{
    QFETCH(int, mode);
    QFETCH(bool, recordChecked);
    QFETCH(bool, boxShown);
    QFETCH(bool, faded);
    // The tile refers to list[0] by reference, so every change the tile makes is read back from
    // the list directly.
    QList<PhotoRecord> list = oneDay(1);
    list[0].m_checked = recordChecked;
    QWidget host;
    EraseImageControls tile(PhotoRecordRef(&list, 0), mode, &host);
    // Before LoadThumbnail the tile is not built, and IsChecked is true even in rows whose record
    // is unchecked.
    QVERIFY(!tile.IsBuilt());
    QCOMPARE(tile.IsChecked(), true); // checked from set-up on
    // Loading the thumbnail and then showing the record state marks the tile built and brings its
    // box and fade in line with the record.
    tile.LoadThumbnail();
    tile.ShowRecordState();
    QVERIFY(tile.IsBuilt());
    QCOMPARE(tile.checkBoxWidget()->isVisibleTo(&host), boxShown);
    const QImage shown = tile.thumbnail()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), QSize(100, 100));
    // The fade is read from the alpha of the centre pixel of the 100x100 thumbnail, compared with
    // the faded value.
    QCOMPARE(qAlpha(shown.pixel(50, 50)) == 56, faded);

    // Clicks change nothing in mode 0; SetChecked always writes the record, silently.
    QSignalSpy changed(&tile, &PhotoTile::onCheckBoxStateChange);
    tile.SetChecked(!recordChecked);
    QCOMPARE(list[0].m_checked, !recordChecked);
    QCOMPARE(changed.count(), 0);
    // In mode 0 neither click slot changes the record or emits, and the box stays hidden after
    // SetChecked too.
    if (mode == 0) {
        tile.slotLabelClicked(true);
        tile.slotCheckBoxClicked(false);
        QCOMPARE(list[0].m_checked, !recordChecked);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!tile.checkBoxWidget()->isVisibleTo(&host));
    }
}

void TestScanPhotoGrid::tileClicks()
{
    // This tile starts unchecked in mode 1. The host is shown, so the checks below can use
    // isVisible rather than isVisibleTo.
    QList<PhotoRecord> list = oneDay(1);
    list[0].m_checked = false;
    QWidget host;
    EraseImageControls tile(PhotoRecordRef(&list, 0), 1, &host);
    tile.LoadThumbnail();
    host.show();
    QSignalSpy changed(&tile, &PhotoTile::onCheckBoxStateChange);
    // onCheckBoxStateChangeAdd carries the record's date string as its first argument.
    QSignalSpy changedDay(&tile, &EraseImageControls::onCheckBoxStateChangeAdd);

    // A press on the thumbnail alone toggles the record, shows the box, and emits each signal
    // once.
    QTest::mousePress(tile.thumbnail(), Qt::LeftButton);
    QVERIFY(list[0].m_checked);
    QVERIFY(tile.checkBoxWidget()->isVisible());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changedDay.count(), 1);
    QCOMPARE(changedDay.at(0).at(0).toString(), QStringLiteral("2024-05-01"));

    // A click on the box toggles the same record flag back, hides the box, and emits each signal a
    // second time.
    QTest::mouseClick(tile.checkBoxWidget(), Qt::LeftButton);
    QVERIFY(!list[0].m_checked);
    QVERIFY(!tile.checkBoxWidget()->isVisible());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changedDay.count(), 2);
    // The label follows the record, so the next thumbnail click checks again.
    QCOMPARE(tile.thumbnail()->isChecked(), false);
}

void TestScanPhotoGrid::tileVideoMarkerAndHover()
{
    // Record 1 is marked as a video through m_mediaKind, and record 0 stays a photo.
    QList<PhotoRecord> list = oneDay(2);
    list[1].m_mediaKind = 1;
    QWidget host;
    EraseImageControls photo(PhotoRecordRef(&list, 0), 1, &host);
    EraseImageControls video(PhotoRecordRef(&list, 1), 1, &host);
    photo.LoadThumbnail();
    video.LoadThumbnail();
    // Only the video tile gets a marker pixmap. It sits at 10,75 with the 24x15 size of the
    // photo_video image.
    QVERIFY(photo.videoMarker()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!video.videoMarker()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(video.videoMarker()->geometry(), QRect(10, 75, 24, 15));

    // Hover follows enter and leave events sent to the thumbnail. While hovered, the pixel at the
    // tile's left edge is blue.
    QVERIFY(!photo.isHovered());
    sendEnter(photo.thumbnail());
    QVERIFY(photo.isHovered());
    QCOMPARE(pixelAt(&photo, QPoint(0, 50)), QColor(Qt::blue));
    sendLeave(photo.thumbnail());
    QVERIFY(!photo.isHovered());
}

// ---- Date bar ----

void TestScanPhotoGrid::barBehaviour()
{
    // A mode 0 bar hides its check box, but its check state still works through the setters.
    CPhotoTimeCheckBar hidden(0, QStringLiteral("2024-05-01"));
    QVERIFY(!hidden.checkBox()->isVisibleTo(&hidden));
    hidden.SetCheckState(1);
    QVERIFY(hidden.IsChecked()); // partly checked counts as checked
    hidden.SetChecked(false);
    QVERIFY(!hidden.IsChecked());

    CPhotoTimeCheckBar bar(1, QStringLiteral("2024-05-01"));
    bar.show();
    QSignalSpy clicked(&bar, &CPhotoTimeCheckBar::SignalCheckboxClicked);
    // With a count of 1, the count label and the photos label together read as the singular
    // phrase. At 12 the second label switches to the plural.
    bar.SetCount(1);
    QCOMPARE(bar.countLabel()->text() + QLatin1Char(' ')
                 + bar.findChild<QLabel *>(QStringLiteral("label_photos"))->text(),
             QStringLiteral("1 photo"));
    bar.SetCount(12);
    QCOMPARE(bar.countLabel()->text(), QStringLiteral("12"));
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("label_photos"))->text(), QStringLiteral("photos"));
    QCOMPARE(bar.GetDate(), QStringLiteral("2024-05-01"));
    bar.SetCheckState(1);
    bar.SetChecked(true);
    QCOMPARE(clicked.count(), 0); // setters never signal

    // From the partial state (1), a user click goes to fully checked (2) and reports true. The
    // next click goes to 0 and reports false. The signal's arguments are the bar's date, then the
    // new checked value.
    bar.SetCheckState(1);
    QTest::mouseClick(bar.checkBox(), Qt::LeftButton);
    QCOMPARE(bar.CheckState(), 2);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toBool(), true);
    QTest::mouseClick(bar.checkBox(), Qt::LeftButton);
    QCOMPARE(bar.CheckState(), 0);
    QCOMPARE(clicked.at(1).at(1).toBool(), false);
    QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("2024-05-01"));
    // EmitCheckboxClicked only emits, so the spy reaches three while the box keeps state 0.
    bar.EmitCheckboxClicked(true);
    QCOMPARE(bar.CheckState(), 0); // the box is not touched
    QCOMPARE(clicked.count(), 3);
}

// ---- Grid ----

void TestScanPhotoGrid::gridBatches_data()
{
    // Columns: the photo count, the tiles built by the constructor, whether the timer build is
    // running afterwards, and the built count at each stop.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("builtAtOnce");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<QVector<int>>("pauses"); // built count at each stop of the build
    // Three photos are built in the constructor with no timer. From five photos up the constructor
    // builds none and the timer does the work, pausing every 100 tiles.
    QTest::newRow("3") << 3 << 3 << false << QVector<int>{3};
    QTest::newRow("5") << 5 << 0 << true << QVector<int>{5};
    QTest::newRow("6") << 6 << 0 << true << QVector<int>{6};
    QTest::newRow("100") << 100 << 0 << true << QVector<int>{100};
    QTest::newRow("250") << 250 << 0 << true << QVector<int>{100, 200, 250};
}

void TestScanPhotoGrid::gridBatches()
{
    QFETCH(int, count);
    QFETCH(int, builtAtOnce);
    QFETCH(bool, timer);
    QFETCH(QVector<int>, pauses);
    QList<PhotoRecord> list = oneDay(count);
    CImageShowWid grid(1, &list);
    QCOMPARE(grid.builtCount(), builtAtOnce);
    QCOMPARE(grid.isBuilding(), timer);
    // For each expected stop: step until still, check that only stops before the last are pauses,
    // check that a further step while paused adds nothing, then resume.
    for (int i = 0; i < pauses.size(); ++i) {
        QCOMPARE(stepUntilStill(grid), pauses.at(i));
        QCOMPARE(grid.isPaused(), i + 1 < pauses.size());
        grid.buildStep();
        QCOMPARE(grid.builtCount(), pauses.at(i)); // a pause holds
        grid.continueBuild();
    }
    QVERIFY(!grid.isBuilding());
    QCOMPARE(grid.dayCount(), 1);
    // The single bar's count label shows the day's full total, not just one batch.
    QCOMPARE(grid.bar(0)->countLabel()->text(), QString::number(count));
    // Five to a row; a sixth tile starts a new row.
    if (count >= 6) {
        QCOMPARE(grid.tile(0, 5)->x(), grid.tile(0, 0)->x());
        QCOMPARE(grid.tile(0, 5)->y(), grid.tile(0, 0)->y() + CImageShowWid::kRowPitch);
        QCOMPARE(grid.tile(0, 4)->y(), grid.tile(0, 0)->y());
    }
}

void TestScanPhotoGrid::gridPausesAndResumesOnScroll()
{
    // 250 photos give stops at 100, 200 and 250. Showing the grid lets the real timer and scroll
    // bar drive the build.
    QList<PhotoRecord> list = oneDay(250);
    CImageShowWid grid(1, &list);
    grid.resize(780, 510);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The timer builds on its own up to the first pause.
    QTRY_COMPARE_WITH_TIMEOUT(grid.builtCount(), 100, 10000);
    QVERIFY(grid.isPaused());
    QVERIFY(!grid.isBuilding());
    // Scrolling is what resumes a pause. Moving to a quarter of the range keeps it paused; moving
    // to the bottom of the range resumes it.
    QScrollBar *bar = grid.photoScrollArea()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 4); // not the end of what is built: nothing more
    QVERIFY(grid.isPaused());
    bar->setValue(bar->maximum());
    QVERIFY(!grid.isPaused());
    // Each batch grows the scroll range, so the test waits for a positive maximum again before
    // moving to the new bottom.
    QTRY_COMPARE_WITH_TIMEOUT(grid.builtCount(), 200, 10000);
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QTRY_COMPARE_WITH_TIMEOUT(grid.builtCount(), 250, 10000);
    QTRY_VERIFY(!grid.isBuilding());
}

void TestScanPhotoGrid::oneBarPerDayInStableOrder()
{
    // Days interleaved in the list: A B A B C.
    const QStringList days = {"2024-05-01", "2024-06-02", "2024-05-01", "2024-06-02", "2023-01-01"};
    QList<PhotoRecord> list = photos(days.size(), [&](int i) { return days.at(i); });
    CImageShowWid grid(1, &list);
    buildAll(grid);
    // Three distinct days give three groups sorted newest first: 2024-06-02, 2024-05-01,
    // 2023-01-01, whatever their order in the list.
    QCOMPARE(grid.dayCount(), 3);
    QCOMPARE(grid.dayDate(0), QStringLiteral("2024-06-02"));
    QCOMPARE(grid.dayDate(1), QStringLiteral("2024-05-01"));
    QCOMPARE(grid.dayDate(2), QStringLiteral("2023-01-01"));
    // Day index 1 is 2024-05-01, holding list entries 0 and 2.
    QCOMPARE(grid.dayPhotoCount(1), 2);
    QCOMPARE(grid.dayCombo()->count(), 3);
    // Within a day the list order holds.
    QCOMPARE(grid.tile(1, 0)->dateText(), QStringLiteral("2024-05-01"));
    QVERIFY(grid.tile(1, 0)->y() == grid.tile(1, 1)->y());
    QVERIFY(grid.tile(1, 0)->x() < grid.tile(1, 1)->x());
    // One bar per day, each above its day.
    QCOMPARE(grid.findChildren<CPhotoTimeCheckBar *>().size(), 3);
    // The bar of day 1 lies below tile 1 (the last tile of day 0) and above the first tile of day
    // 1.
    QVERIFY(grid.bar(1)->y() < grid.tile(1, 0)->y());
    QVERIFY(grid.bar(1)->y() > grid.tile(0, 1)->y());

    // Unchecking one day through its bar leaves the other photos of the list.
    QTest::mouseClick(grid.bar(1)->checkBox(), Qt::LeftButton); // checked -> unchecked
    // Only the two records of 2024-05-01 are cleared. The other three stay checked, so select-all
    // turns partial.
    QCOMPARE(checkedCount(list, QStringLiteral("2024-05-01")), 0);
    QCOMPARE(checkedCount(list), 3);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::PartiallyChecked);
}

void TestScanPhotoGrid::dayCheckWritesUnbuiltRecords()
{
    // 150 photos of one day, then 10 of an older one: the first batch ends inside day 1.
    QList<PhotoRecord> list =
        photos(160, [](int i) { return i < 150 ? QStringLiteral("2024-05-01") : QStringLiteral("2024-04-01"); });
    CImageShowWid grid(1, &list);
    // The stop at 100 leaves 50 records of the first day, and every record of the older day,
    // without tiles.
    QCOMPARE(stepUntilStill(grid), 100);
    QVERIFY(grid.isPaused());
    grid.show();
    // The first argument of SlotStateChanged follows the select-all state: 1 while partial, 0 once
    // nothing is checked.
    QSignalSpy relayed(&grid, &CImageShowWid::SlotStateChanged);

    // The bar of the day being built: every record of the day, built or not.
    emit grid.bar(0)->SignalCheckboxClicked(QStringLiteral("2024-05-01"), false);
    // All 150 records of the first day are cleared, including the 50 with no tile yet. The older
    // day's ten records stay checked.
    QCOMPARE(checkedCount(list, QStringLiteral("2024-05-01")), 0);
    QCOMPARE(checkedCount(list, QStringLiteral("2024-04-01")), 10);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(relayed.last().at(0).toInt(), 1);

    // The day not built yet, through the current-date box.
    grid.dayCombo()->setCurrentIndex(1);
    QCOMPARE(grid.currentDateBox()->checkState(), Qt::Checked);
    // Clicking that box clears the older day's ten records, so no record is left checked and
    // select-all drops to unchecked.
    QTest::mouseClick(grid.currentDateBox(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(relayed.last().at(0).toInt(), 0);

    // Tiles built later show their records: the rest of the build is unchecked.
    buildAll(grid);
    // The bar created later for the older day starts at state 0. Tile 120 of day 0 and tile 0 of
    // day 1, both built after the clear, show unchecked.
    QVERIFY(grid.bar(1));
    QCOMPARE(grid.bar(1)->CheckState(), 0);
    QVERIFY(!grid.tile(0, 120)->IsChecked());
    QVERIFY(!grid.tile(1, 0)->IsChecked());
}

void TestScanPhotoGrid::selectAllRecountUsesThreeStates()
{
    // Day A has 3 photos, day B 2.
    QList<PhotoRecord> list =
        photos(5, [](int i) { return i < 3 ? QStringLiteral("2024-05-02") : QStringLiteral("2024-05-01"); });
    // 2024-05-02 is newer, so day A gets index 0 and day B index 1.
    CImageShowWid grid(1, &list);
    buildAll(grid);
    grid.show();
    EraseImageControls *a0 = grid.tile(0, 0);
    EraseImageControls *b0 = grid.tile(1, 0);

    // Day A has three photos, so unchecking one puts its bar at state 1 while B stays at 2.
    QTest::mouseClick(a0->checkBoxWidget(), Qt::LeftButton); // uncheck one photo of A
    QCOMPARE(grid.bar(0)->CheckState(), 1);
    QCOMPARE(grid.bar(1)->CheckState(), 2);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::PartiallyChecked);

    // B partly checked too; completing A again must not show select-all checked while a
    // photo of B stays unchecked.
    QTest::mouseClick(b0->checkBoxWidget(), Qt::LeftButton);
    // The thumbnail press rechecks a0, so A returns to 2 while B sits at 1. Select-all has to be
    // recounted from both days, not from the last day changed.
    QTest::mousePress(a0->thumbnail(), Qt::LeftButton);
    QCOMPARE(grid.bar(0)->CheckState(), 2);
    QCOMPARE(grid.bar(1)->CheckState(), 1);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::PartiallyChecked);

    // Unchecking every photo one by one ends with every box unchecked.
    for (int day = 0; day < 2; ++day) {
        for (int k = 0; k < grid.dayPhotoCount(day); ++k) {
            if (grid.tile(day, k)->IsChecked())
                QTest::mouseClick(grid.tile(day, k)->checkBoxWidget(), Qt::LeftButton);
        }
    }
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(grid.bar(0)->CheckState(), 0);
    QCOMPARE(grid.bar(1)->CheckState(), 0);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::Unchecked);

    // A click on select-all while partly checked checks everything.
    QTest::mousePress(b0->thumbnail(), Qt::LeftButton);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(grid.selectAllBox(), Qt::LeftButton);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(checkedCount(list), 5);
    QCOMPARE(grid.bar(1)->CheckState(), 2);
}

void TestScanPhotoGrid::selectAllClearsEveryRecord()
{
    // The day number is 1 + i/50, so 260 records span six days: five of 50 records, plus
    // 2024-05-06 with 10.
    QList<PhotoRecord> list =
        photos(260, [](int i) { return QStringLiteral("2024-05-%1").arg(1 + i / 50, 2, 10, QLatin1Char('0')); });
    CImageShowWid grid(1, &list);
    // The clear runs while the build is paused at 100, so it also has to reach records that have
    // no tile yet.
    QCOMPARE(stepUntilStill(grid), 100);
    grid.SetSelectAll(false);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::Unchecked);
    // Bars created later are unchecked.
    buildAll(grid);
    // Only days that have a bar are checked.
    for (int day = 0; day < grid.dayCount(); ++day) {
        if (grid.bar(day))
            QCOMPARE(grid.bar(day)->CheckState(), 0);
    }
    // slotCheckBoxSelectAll(true) checks all 260 records again.
    grid.slotCheckBoxSelectAll(true);
    QCOMPARE(checkedCount(list), 260);
}

void TestScanPhotoGrid::currentDateBoxFollowsCombo()
{
    // Two days of two photos each. Four photos is below the timer threshold, so every tile exists
    // right after construction.
    QList<PhotoRecord> list =
        photos(4, [](int i) { return i < 2 ? QStringLiteral("2024-05-02") : QStringLiteral("2024-05-01"); });
    CImageShowWid grid(1, &list);
    QCOMPARE(grid.builtCount(), 4);
    grid.show();
    // With day 1 selected in the combo, unchecking one of its photos makes the current-date box
    // partial. Switching to day 0 then shows that day's own full state.
    grid.dayCombo()->setCurrentIndex(1);
    QTest::mouseClick(grid.tile(1, 0)->checkBoxWidget(), Qt::LeftButton);
    QCOMPARE(grid.currentDateBox()->checkState(), Qt::PartiallyChecked);
    grid.dayCombo()->setCurrentIndex(0);
    QCOMPARE(grid.currentDateBox()->checkState(), Qt::Checked);
    // A click on the fully checked box clears day 0: its records, its bar and its tiles.
    QTest::mouseClick(grid.currentDateBox(), Qt::LeftButton);
    QCOMPARE(checkedCount(list, QStringLiteral("2024-05-02")), 0);
    QCOMPARE(grid.bar(0)->CheckState(), 0);
    QVERIFY(!grid.tile(0, 1)->IsChecked());
}

void TestScanPhotoGrid::modeZeroShowsNoBoxes()
{
    // Mode 0 hides select-all, the current-date box, the bar box and every tile box. Presses on
    // the thumbnails leave all three records checked.
    QList<PhotoRecord> list = oneDay(3);
    CImageShowWid grid(0, &list);
    grid.show();
    QVERIFY(!grid.selectAllBox()->isVisible());
    QVERIFY(!grid.currentDateBox()->isVisible());
    QVERIFY(!grid.bar(0)->checkBox()->isVisible());
    for (int k = 0; k < 3; ++k) {
        QVERIFY(!grid.tile(0, k)->checkBoxWidget()->isVisible());
        QTest::mousePress(grid.tile(0, k)->thumbnail(), Qt::LeftButton);
    }
    QCOMPARE(checkedCount(list), 3);
}

void TestScanPhotoGrid::manyPhotosBuildLazily()
{
    // 10,000 photos over 200 days.
    QList<PhotoRecord> list =
        photos(10000, [](int i) { return QDate(2020, 1, 1).addDays(i % 200).toString(QStringLiteral("yyyy-MM-dd")); });
    CImageShowWid grid(1, &list);
    // The day list and the combo entries come from the records alone, before any tile is built.
    QCOMPARE(grid.builtCount(), 0);
    QCOMPARE(grid.dayCount(), 200);
    QCOMPARE(grid.dayCombo()->count(), 200);
    QCOMPARE(stepUntilStill(grid), 100);
    // Only built tiles and bars exist as child widgets: 100 tiles covering the two newest days.
    QCOMPARE(grid.findChildren<EraseImageControls *>().size(), 100);
    QCOMPARE(grid.findChildren<CPhotoTimeCheckBar *>().size(), 2); // 50 photos a day
    // The oldest day, far from built, is checked and unchecked through the combo box.
    grid.dayCombo()->setCurrentIndex(199);
    // Emitting clicked(false) on the box clears only 2020-01-01, the oldest day at index 199.
    // dayCheckState reads 0 for it, and 9,950 records stay checked.
    emit grid.currentDateBox()->clicked(false);
    QCOMPARE(checkedCount(list, QStringLiteral("2020-01-01")), 0);
    QCOMPARE(grid.dayCheckState(199), 0);
    QCOMPARE(grid.selectAllBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(checkedCount(list), 10000 - 50);
}

// ---- Erase tiles in the picture pages' date groups ----

void TestScanPhotoGrid::eraseTilesInDateGroup()
{
    QList<PhotoRecord> list = oneDay(12);
    // A date group of 12 erase tiles for one day, with both pointer arguments null and mode 1 so
    // check boxes show.
    ImagePreviewControls group(&list, QStringLiteral("2024-05-01"), 12, nullptr, nullptr, 1, PhotoTileKind::Erase);
    // Twelve tiles at five per row need three rows: the bar, the top margin, two row pitches and
    // one tile height.
    QCOMPARE(ImagePreviewControls::GroupHeight(12, PhotoTileKind::Erase),
             ImagePreviewControls::kBarHeight + ImagePreviewControls::kTopMargin
                 + 2 * ImagePreviewControls::kEraseRowPitch + EraseImageControls::kSize);
    group.LoadThumbnails(0, 12);
    QVERIFY(!group.tile(0)); // not an export tile
    // Tile 6 sits at row 1, column 1: one column pitch right of the left margin and one row pitch
    // below the first row.
    auto *tile = qobject_cast<EraseImageControls *>(group.tileAt(6));
    QVERIFY(tile);
    QCOMPARE(tile->pos(), QPoint(group.leftMargin() + ImagePreviewControls::kEraseColumnPitch,
                                 ImagePreviewControls::kBarHeight + ImagePreviewControls::kTopMargin
                                     + ImagePreviewControls::kEraseRowPitch));
    group.show();
    // Unchecking one of the 12 records makes the date state partial (1). SetAllChecked(false) then
    // clears every record, and the state goes to 0.
    QTest::mouseClick(tile->checkBoxWidget(), Qt::LeftButton);
    QVERIFY(!list[6].m_checked);
    QCOMPARE(group.DateCheckState(), 1);
    group.SetAllChecked(false);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(group.DateCheckState(), 0);
}

void TestScanPhotoGrid::labelsFit_data()
{
    // Each row names a .qm file loaded from the build's language folder.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("French") << QStringLiteral("French");
}

void TestScanPhotoGrid::labelsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    // The path is built from VESTO_BIN_DIR at compile time. The test fails if the file cannot be
    // loaded.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    {
        QList<PhotoRecord> list =
            photos(8, [](int i) { return i < 6 ? QStringLiteral("2024-05-02") : QStringLiteral("2024-05-01"); });
        // Eight photos over two days, one of them a video, so labels are measured with two bars
        // and a video tile on screen.
        list[1].m_mediaKind = 1;
        CImageShowWid grid(1, &list);
        buildAll(grid);
        grid.resize(780, 510);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        checkLabelsFit(&grid);
        // mkpath creates the folder if it is missing, then grab saves one PNG per language.
        const QString folder = QStringLiteral(VESTO_BIN_DIR "/../screenshots/photos");
        QDir().mkpath(folder);
        grid.grab().save(folder + QStringLiteral("/scan_photo_grid_") + language + QStringLiteral(".png"));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Generates main, which creates the application and runs the private slots. The moc include is
// needed because the QObject class is declared in this .cpp.
QTEST_MAIN(TestScanPhotoGrid)
#include "TestScanPhotoGrid.moc"
