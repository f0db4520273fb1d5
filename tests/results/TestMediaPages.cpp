// The voice memo page with its tiles and menu, and the picture page of the attachment
// kinds: grid shapes, the check protocol with the window, name fitting, and labels in
// English and French.
#include "LabelsFit.h"

#include "CommomImgCtrlLabel.h"
#include "CommonImgCtrl.h"
#include "PhotoView.h"
#include "ScanResultState.h"
#include "VoiceMemos.h"

#include <EraseImageControls.h>
#include <ImagePreviewControls.h>
#include <JStyleTableWidget.h>
#include <TestSkin.h>
#include <ZuStyleCheckBoxDH.h>
#include <ZuStyleCheckBoxSubImageWidget.h>
#include <ZuStyleComboBox.h>
#include <ZuStyleScrollArea.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <numeric>

namespace {

// Shared by every memo test, so each one sets the loaded flag before it builds a page.
// memoMenuWaitsForResults leaves it loaded again when it ends.
ScanResultState s_state; // the results window's, as a memo page reads it

// Builds count records named "Memo 1" to "Memo n". Records at even indexes are marked deleted, so
// "Memo 1", "Memo 3" and so on carry the delete marker on their tiles.
QList<VoiceMemoRecord> memos(int count)
{
    QList<VoiceMemoRecord> list;
    for (int i = 0; i < count; ++i) {
        VoiceMemoRecord memo;
        memo.m_firstText = QStringLiteral("Memo %1").arg(i + 1);
        memo.m_deleted = i % 2 == 0;
        list << memo;
    }
    return list;
}

// Device time of a local calendar day.
quint64 deviceTime(const QDate &day)
{
    // Noon keeps the instant away from midnight, so a daylight-saving hour cannot move a picture
    // onto the neighbouring day. The fixed offset turns Unix seconds into the device's count.
    return quint64(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch() - 978307200);
}

// Ids start at 500. An invalid date gives time 0, which the page files under today (see
// pictureGroupsByDay).
QList<PhotoRecord> pictures(const QList<QDate> &days)
{
    QList<PhotoRecord> list;
    for (int i = 0; i < days.size(); ++i) {
        PhotoRecord photo;
        photo.m_id = 500 + i;
        photo.m_time = days.at(i).isValid() ? deviceTime(days.at(i)) : 0;
        photo.m_checked = false; // the page picks every picture as it builds
        list << photo;
    }
    return list;
}

// All count pictures share one day, so the page makes one group of them.
QList<PhotoRecord> picturesOn(const QDate &day, int count)
{
    QList<QDate> days;
    for (int i = 0; i < count; ++i)
        days << day;
    return pictures(days);
}

int checkedCount(const QList<PhotoRecord> &list)
{
    return int(std::count_if(list.cbegin(), list.cend(), [](const PhotoRecord &p) { return p.m_checked; }));
}

// One entry per group, in the page's group order, holding how many tiles that group has built so
// far. The page builds tiles lazily, so this can be less than the group's picture count.
QList<int> loadedPerGroup(const PhotoView &page)
{
    QList<int> loaded;
    for (int g = 0; g < page.groupCount(); ++g)
        loaded << page.group(g)->loadedTileCount();
    return loaded;
}

EraseImageControls *tileOf(const PhotoView &page, int group, int k)
{
    // qobject_cast yields null if the tile at k is of another type, so callers verify the pointer
    // before use.
    return qobject_cast<EraseImageControls *>(page.group(group)->tileAt(k));
}

void saveShot(QWidget *widget, const QString &name)
{
    // Screenshots go to a folder beside the binary directory, which mkpath creates if it is
    // missing. The save result is not checked, so a failed write does not fail the test.
    const QString folder = QStringLiteral(VESTO_BIN_DIR "/../screenshots/results");
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// QtTest runs the private slots in declaration order, with initTestCase first. Each *_data slot
// feeds rows to the slot of the same name.
class TestMediaPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void nameFitting_data();
    void nameFitting();
    void checkTileMarkerAndSignal();

    void memoGridShape_data();
    void memoGridShape();
    void memoMenuModeZero();
    void memoTilesModeOne();
    void memoMenuWaitsForResults();

    void pictureGroupsByDay();
    void pictureFirstFill_data();
    void pictureFirstFill();
    void pictureChecks();
    void pictureCategoryBoxAndModeZero();

    void labelsFit_data();
    void labelsFit();

private:
    TestSkin m_skin;
};

void TestMediaPages::initTestCase()
{
    // The skin holds the images that tiles and pages load by file name, each with a size and fill
    // colour. addCheckStates adds the check-box state images.
    m_skin.addImage(QStringLiteral("default_audio.png"), 100, 100, Qt::darkCyan);
    m_skin.addImage(QStringLiteral("delete.png"), 20, 20, Qt::red);
    m_skin.addImage(QStringLiteral("default_photo.png"), 12, 11, Qt::gray);
    m_skin.addCheckStates();
}

// ---- Tiles ----

void TestMediaPages::nameFitting_data()
{
    QTest::addColumn<int>("limit");
    // The same test body runs against each tile kind, each with its own name width.
    QTest::newRow("label tile") << int(CommomImgCtrlLabel::kNameWidth);
    QTest::newRow("check tile") << int(CommonImgCtrl::kNameWidth);
}

void TestMediaPages::nameFitting()
{
    QFETCH(int, limit);
    // Both tile kinds are measured with the label tile's name font.
    const QFontMetrics metrics(CommomImgCtrlLabel::nameFont());
    // The longest name below the limit, and one at or beyond it.
    QString shortName;
    // Grows the name one narrow letter at a time while the next letter would still stay under the
    // limit. The result is the longest such run, and it stays empty if one letter already reaches
    // the limit.
    while (metrics.horizontalAdvance(shortName + QLatin1Char('i')) < limit)
        shortName += QLatin1Char('i');
    // Four more letters push the advance past the limit, and the markup shows whether it is
    // displayed literally or rendered.
    const QString longName = shortName + QStringLiteral("iiii<b>x</b>");
    // The row is told apart by its limit value alone.
    const bool labelTile = limit == CommomImgCtrlLabel::kNameWidth;
    // The text a tile shows for a name, and the label's format and tool tip.
    auto shown = [&](const QString &name, Qt::TextFormat *format, QString *toolTip) {
        if (labelTile) {
            CommomImgCtrlLabel tile(QString(), name);
            *format = tile.nameLabel()->textFormat();
            *toolTip = tile.nameLabel()->toolTip();
            return tile.nameLabel()->text();
        }
        // The check tile gets no picture path, and the name is also passed as its last argument.
        CommonImgCtrl tile(QString(), QStringLiteral("0"), name, true, false, 0, name);
        // The check tile's text lives in an inner label found by its object name.
        const QLabel *text = tile.checkBoxWidget()->findChild<QLabel *>(QStringLiteral("labelText"));
        *format = text->textFormat();
        *toolTip = tile.toolTip();
        return text->text();
    };
    Qt::TextFormat format = Qt::AutoText;
    QString toolTip;
    // A name that fits comes back unchanged.
    QCOMPARE(shown(shortName, &format, &toolTip), shortName);
    const QString elided = shown(longName, &format, &toolTip);
    QCOMPARE(format, Qt::PlainText); // device text never renders markup
    // The tool tip shows the whole name as written, its markup included.
    QString toolTipShown = toolTip;
    // A rich-text tool tip is turned into plain text first, so a tip that escapes the markup still
    // compares equal to the raw name.
    if (Qt::mightBeRichText(toolTip)) {
        QTextDocument doc;
        doc.setHtml(toolTip);
        toolTipShown = doc.toPlainText();
    }
    // Only the label tile carries a tool tip; the check tile's stays empty.
    QCOMPARE(toolTipShown, labelTile ? longName : QString());
    // An elided name ends with the ellipsis character U+2026 and fits the limit.
    QVERIFY(elided.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(elided) <= limit);
}

void TestMediaPages::checkTileMarkerAndSignal()
{
    // With a picture path from the skin, both the delete marker and the picture label get pixmaps,
    // and the box starts fully checked (2).
    CommonImgCtrl deleted(m_skin.path() + QStringLiteral("default_audio.png"), QStringLiteral("1"), QStringLiteral("A"),
                          true, true, 3, QStringLiteral("key-a"));
    QVERIFY(!deleted.deleteMarker()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!deleted.pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(deleted.checkState(), 2);
    QCOMPARE(deleted.index(), 3);
    // Without a picture path and with false flags, neither pixmap is set and the box starts
    // unchecked, for both flag strings.
    for (const QString &flag : {QStringLiteral("0"), QStringLiteral("yes")}) {
        CommonImgCtrl kept(QString(), flag, QStringLiteral("B"), false, false, 0, QStringLiteral("key-b"));
        QVERIFY(kept.deleteMarker()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(kept.pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(kept.checkState(), 0);
    }
    // The tile must be shown before pointer events reach its box.
    deleted.show();
    QSignalSpy picked(&deleted, &CommonImgCtrl::signalVideoIsChecked);
    // A press followed by a release is one user click. It reports once with the tile's key and the
    // new state, false, since the box started checked.
    QVERIFY(playPointerAction(deleted.checkBoxWidget()->box(), QStringLiteral("press")));
    QVERIFY(playPointerAction(deleted.checkBoxWidget()->box(), QStringLiteral("release")));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("key-a"));
    QCOMPARE(picked.at(0).at(1).toBool(), false);
    // Setting the state from code emits nothing, so the count stays at one.
    deleted.setChecked(true);
    QCOMPARE(picked.count(), 1);
}

// ---- Voice memo page ----

void TestMediaPages::memoGridShape_data()
{
    // Memo grids are five columns wide. 12 memos give rows of 5, 5 and 2; 10 give two full rows;
    // 11 give 5, 5 and 1; none give no rows.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastRowTiles");
    QTest::newRow("12 memos") << 0 << 12 << 3 << 2;
    QTest::newRow("10 memos") << 0 << 10 << 2 << 5;
    QTest::newRow("11 memos") << 0 << 11 << 3 << 1;
    QTest::newRow("11 memos, checkable") << 1 << 11 << 3 << 1;
    QTest::newRow("none") << 0 << 0 << 0 << 0;
}

void TestMediaPages::memoGridShape()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, lastRowTiles);
    QList<VoiceMemoRecord> list = memos(count);
    // The page reads the list through the pointer, so later changes to list are visible to it.
    VoiceMemos page(mode, &list);
    page.ReloadData();
    QCOMPARE(page.table()->rowCount(), rows);
    // With no rows there is no last row to inspect.
    if (rows == 0)
        return;
    QCOMPARE(page.table()->columnCount(), 5);
    int inLastRow = 0;
    for (int c = 0; c < 5; ++c)
        inLastRow += page.table()->cellWidget(rows - 1, c) ? 1 : 0;
    QCOMPARE(inLastRow, lastRowTiles);
    QWidget *first = page.table()->cellWidget(0, 0);
    // Mode 1 builds checkable tiles, and mode 0 builds label tiles.
    QCOMPARE(first->metaObject()->className(), mode == 1 ? "CommonImgCtrl" : "CommomImgCtrlLabel");
    // Cells hold their tiles whole.
    QVERIFY(page.table()->columnWidth(0) >= first->width());
    QVERIFY(page.table()->rowHeight(0) >= first->height());
    // Right after a reload the page sees no change. Appending a record to the shared list is seen
    // without reloading.
    QVERIFY(!page.IsDataChanged());
    list << VoiceMemoRecord();
    QVERIFY(page.IsDataChanged());
}

void TestMediaPages::memoMenuModeZero()
{
    // The menu only acts once the results window reports loaded.
    s_state.setLoaded(true);
    QList<VoiceMemoRecord> list = memos(3);
    const QList<VoiceMemoRecord> before = list;
    VoiceMemos page(0, &list);
    page.setResultState(&s_state);
    page.ReloadData();
    QSignalSpy reported(&page, &VoiceMemos::checkCheckSignal);
    // Uncheck All reports 0, Check All reports 2, and the tree box turned off reports 0, one
    // report each.
    QCOMPARE(page.menu()->actions().size(), 2);
    QCOMPARE(page.checkAllAction()->text(), QStringLiteral("Check All"));
    page.uncheckAllAction()->trigger();
    page.checkAllAction()->trigger();
    page.receiveLeftCheckBoxState(false);
    QCOMPARE(reported.count(), 3);
    QCOMPARE(reported.at(0).at(0).toInt(), 0);
    QCOMPARE(reported.at(1).at(0).toInt(), 2);
    QCOMPARE(reported.at(2).at(0).toInt(), 0);
    // In mode 0 the page reports states to the window but writes no record's check flag.
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).m_checked, before.at(i).m_checked); // no record is written

    QList<VoiceMemoRecord> none;
    // With no records, neither the menu nor the tree box reports anything.
    VoiceMemos empty(0, &none);
    empty.setResultState(&s_state);
    QSignalSpy silent(&empty, &VoiceMemos::checkCheckSignal);
    empty.ReloadData();
    empty.checkAllAction()->trigger();
    empty.receiveLeftCheckBoxState(false);
    QCOMPARE(silent.count(), 0);
}

void TestMediaPages::memoTilesModeOne()
{
    s_state.setLoaded(true);
    QList<VoiceMemoRecord> list = memos(4);
    VoiceMemos page(1, &list);
    page.setResultState(&s_state);
    page.ReloadData();
    page.show();
    QSignalSpy reported(&page, &VoiceMemos::checkCheckSignal);
    QList<CommonImgCtrl *> tiles;
    for (int c = 0; c < 4; ++c)
        tiles << qobject_cast<CommonImgCtrl *>(page.table()->cellWidget(0, c));
    // Every tile of a fresh mode-1 page starts fully checked.
    for (CommonImgCtrl *tile : tiles)
        QCOMPARE(tile->checkState(), 2);
    // A tile's id is its memo's first text. Memo 1 sits at index 0, which memos() marks deleted,
    // so its marker is shown.
    QCOMPARE(tiles.at(0)->id(), QStringLiteral("Memo 1"));
    QVERIFY(!tiles.at(0)->deleteMarker()->pixmap(Qt::ReturnByValue).isNull());
    // The tile signal is emitted by hand because setting the box from code emits nothing. The page
    // reports partly checked (1) while any tile stays checked, then 0 after the fourth.
    for (int i = 0; i < 4; ++i) {
        tiles.at(i)->checkBoxWidget()->setChecked(false);
        emit tiles.at(i)->signalVideoIsChecked(tiles.at(i)->id(), false);
        QCOMPARE(reported.last().at(0).toInt(), i < 3 ? 1 : 0);
    }
    // Check All rechecks every tile and reports fully checked.
    page.checkAllAction()->trigger();
    QCOMPARE(reported.last().at(0).toInt(), 2);
    for (CommonImgCtrl *tile : tiles)
        QCOMPARE(tile->checkState(), 2);
    // Reopening with the same count keeps the tiles.
    QVERIFY(!page.IsDataChanged());
    // The same widget still sits in the first cell, so the tiles were not rebuilt.
    QCOMPARE(page.table()->cellWidget(0, 0), tiles.at(0));
}

void TestMediaPages::memoMenuWaitsForResults()
{
    // Before the results are loaded, the right click, both menu paths and the tree box are all
    // ignored.
    s_state.setLoaded(false);
    QList<VoiceMemoRecord> list = memos(3);
    VoiceMemos page(0, &list);
    page.setResultState(&s_state);
    page.ReloadData();
    page.show();
    QSignalSpy reported(&page, &VoiceMemos::checkCheckSignal);
    // The table's right-click signal is emitted directly, without a mouse event.
    emit page.table()->SglRightBtnClicked();
    QVERIFY(!page.menu()->isVisible());
    page.checkAllAction()->trigger();
    page.receiveLeftCheckBoxState(false);
    QCOMPARE(reported.count(), 0);
    s_state.setLoaded(true);
    // Once loaded, a real right press on the viewport opens the menu. QTRY waits because it may
    // open after the event returns.
    QTest::mousePress(page.table()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QTRY_VERIFY(page.menu()->isVisible());
    // Hidden so the popup does not stay open after the test.
    page.menu()->hide();
}

// ---- Picture page ----

void TestMediaPages::pictureGroupsByDay()
{
    // Three pictures on two days, with the first and third on the same day.
    QList<PhotoRecord> list = pictures({QDate(2024, 3, 1), QDate(2024, 3, 5), QDate(2024, 3, 1)});
    PhotoView page(1, &list);
    // The combo lists days newest first, so group 1 is the earlier day and holds its two pictures.
    QCOMPARE(page.groupCount(), 2);
    QCOMPARE(page.dayCombo()->count(), 2);
    QCOMPARE(page.dayCombo()->itemText(0), QStringLiteral("2024-03-05"));
    QCOMPARE(page.dayCombo()->itemText(1), QStringLiteral("2024-03-01"));
    QCOMPARE(page.group(1)->photoCount(), 2);
    QCOMPARE(checkedCount(list), 3); // building picks every picture
    // A one-picture group is exactly as tall as GroupHeight gives for one erase tile.
    QCOMPARE(page.group(0)->height(), ImagePreviewControls::GroupHeight(1, PhotoTileKind::Erase));

    // Pictures without a time are filed under today.
    QList<PhotoRecord> undated = pictures({QDate(), QDate()});
    // The date string is set on a picture with no time, yet both still fall into the single group
    // labelled with today's date.
    undated[0].m_date = QStringLiteral("1999-01-01");
    PhotoView today(1, &undated);
    QCOMPARE(today.groupCount(), 1);
    QCOMPARE(today.dayCombo()->itemText(0), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    QList<PhotoRecord> none;
    PhotoView empty(1, &none);
    QCOMPARE(empty.groupCount(), 0);
    QCOMPARE(empty.dayCombo()->count(), 0);
    // On an empty page the combo slot and the scroll slot are called with no groups to act on.
    empty.slotComboBox(0);
    empty.onScrollValue(300);
}

void TestMediaPages::pictureFirstFill_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("loaded");
    // Groups are filled in order, each capped at 20 tiles, until the running total reaches 20. For
    // "15 25": 15 (total 15), then 20 of 25 (total 35), then stop. For "19 19 4": 19, 19 (total
    // 38), then 0.
    QTest::newRow("5 10 8") << QList<int>{5, 10, 8} << QList<int>{5, 10, 8};
    QTest::newRow("5 30") << QList<int>{5, 30} << QList<int>{5, 20};
    QTest::newRow("25 3") << QList<int>{25, 3} << QList<int>{20, 0};
    QTest::newRow("15 25") << QList<int>{15, 25} << QList<int>{15, 20};
    QTest::newRow("19 19 4") << QList<int>{19, 19, 4} << QList<int>{19, 19, 0};
}

void TestMediaPages::pictureFirstFill()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, loaded);
    QList<PhotoRecord> list;
    for (int g = 0; g < counts.size(); ++g)
        list += picturesOn(QDate(2024, 3, 20 - g), counts.at(g)); // newest first
    PhotoView page(1, &list);
    QCOMPARE(loadedPerGroup(page), loaded);

    // Scrolling down loads the groups under the viewport, in batches of 50.
    page.resize(802, 590);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScrollBar *bar = page.photoScrollArea()->verticalScrollBar();
    // Waits until layout gives the bar a range, or the content fits the viewport and no scrolling
    // is possible.
    QTRY_VERIFY(bar->maximum() > 0 || page.dayIndex().contentHeight() <= page.photoScrollArea()->viewport()->height());
    // Scrolls down in 100-pixel steps, at most 20 times or until the bottom is reached.
    for (int step = 0; step < 20 && bar->value() < bar->maximum(); ++step)
        bar->setValue(qMin(bar->maximum(), bar->value() + 100));
    int total = 0;
    for (int count : loadedPerGroup(page))
        total += count;
    const int all = std::accumulate(counts.cbegin(), counts.cend(), 0);
    // Scrolling never unloads tiles, so the total is at least the first fill.
    QVERIFY(total >= std::accumulate(loaded.cbegin(), loaded.cend(), 0));
    // When scrolling happened, either every picture is loaded or more than the first 20 were.
    if (bar->maximum() > 0)
        QVERIFY2(total == all || total > 20, qPrintable(QString::number(total)));
}

void TestMediaPages::pictureChecks()
{
    // Six pictures on the later day (group 0) and three on the earlier day (group 1), all picked
    // when built.
    QList<PhotoRecord> list = picturesOn(QDate(2024, 3, 5), 6) + picturesOn(QDate(2024, 3, 1), 3);
    PhotoView page(1, &list);
    page.show();
    QSignalSpy reported(&page, &PhotoView::checkCheckSignal);
    EraseImageControls *tile = tileOf(page, 0, 2);
    QVERIFY(tile);
    // Unpicking one tile makes group 0 partial (1). Both boxes follow, and the window gets 1.
    QTest::mouseClick(tile->checkBoxWidget(), Qt::LeftButton);
    QCOMPARE(page.group(0)->DateCheckState(), 1);
    QCOMPARE(page.currentDateBox()->checkState(), Qt::PartiallyChecked); // the combo shows day 0
    QCOMPARE(page.selectAllBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(reported.last().at(0).toInt(), 1);

    // The combo's other day: the current-date box shows it and sets it.
    page.dayCombo()->setCurrentIndex(1);
    QCOMPARE(page.currentDateBox()->checkState(), Qt::Checked);
    // Clicking it unpicks only that day: 9 - 1 - 3 = 5 stay picked.
    QTest::mouseClick(page.currentDateBox(), Qt::LeftButton);
    QCOMPARE(page.group(1)->DateCheckState(), 0);
    QCOMPARE(checkedCount(list), 5);

    // Select All off: every picture unpicked, both boxes and the last report 0.
    QTest::mouseClick(page.selectAllBox(), Qt::LeftButton); // partly -> checked
    QCOMPARE(checkedCount(list), 9);
    QCOMPARE(reported.last().at(0).toInt(), 2);
    // A second click goes from checked to unchecked.
    QTest::mouseClick(page.selectAllBox(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(page.selectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(page.currentDateBox()->checkState(), Qt::Unchecked);
    QCOMPARE(reported.last().at(0).toInt(), 0);
}

void TestMediaPages::pictureCategoryBoxAndModeZero()
{
    QList<PhotoRecord> list = picturesOn(QDate(2024, 3, 5), 4);
    PhotoView off(1, &list);
    // The category box state alone sets every picture and both boxes.
    off.ApplyCategoryBoxState(false);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(off.selectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(off.currentDateBox()->checkState(), Qt::Unchecked);

    QList<PhotoRecord> kept = picturesOn(QDate(2024, 3, 5), 4);
    PhotoView on(1, &kept);
    on.ApplyCategoryBoxState(true);
    QCOMPARE(checkedCount(kept), 4);
    QCOMPARE(on.selectAllBox()->checkState(), Qt::Checked);

    QList<PhotoRecord> shown = picturesOn(QDate(2024, 3, 5), 4);
    // In mode 0 the boxes and tile check boxes are hidden. All three check entry points leave the
    // four pictures as built, all picked.
    PhotoView page(0, &shown);
    page.show();
    QVERIFY(!page.selectAllBox()->isVisible());
    QVERIFY(!page.currentDateBox()->isVisible());
    page.ApplyCategoryBoxState(false);
    page.receiveLeftCheckBoxState(false);
    page.slotCheckBoxCurrentDate(false);
    QCOMPARE(checkedCount(shown), 4);
    QVERIFY(!tileOf(page, 0, 0)->checkBoxWidget()->isVisible());
}

void TestMediaPages::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("French") << QStringLiteral("French");
}

void TestMediaPages::labelsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    // The translation must exist in the binary directory, or the test fails here.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    // Installed before the pages are built, so their texts are created in this language.
    QCoreApplication::installTranslator(&translator);
    {
        QList<VoiceMemoRecord> list = memos(7);
        // One name far wider than a tile, so elision shows up on the page.
        list[2].m_firstText = QStringLiteral("A much longer memo name that cannot fit");
        // Both memo modes are checked, since they build different tiles.
        for (int mode : {0, 1}) {
            VoiceMemos page(mode, &list);
            page.resize(760, 548);
            page.ReloadData();
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            checkLabelsFit(&page);
            saveShot(&page, QStringLiteral("voice_memos_mode%1_%2").arg(mode).arg(language));
        }
        QList<PhotoRecord> photos = picturesOn(QDate(2024, 3, 5), 7) + picturesOn(QDate(2024, 3, 1), 2);
        PhotoView page(1, &photos);
        page.resize(802, 590);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        checkLabelsFit(&page);
        saveShot(&page, QStringLiteral("photo_view_%1").arg(language));
    }
    // Removed before the local translator goes out of scope.
    QCoreApplication::removeTranslator(&translator);
}

// Generates the main function that runs every slot of the class.
QTEST_MAIN(TestMediaPages)
#include "TestMediaPages.moc"
