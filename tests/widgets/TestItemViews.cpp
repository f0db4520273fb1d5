/*
 * Qt Test suite that drives the application's styled tables, scroll area, delegates, combo box,
 * tree and thumbnail label with synthetic mouse and key events and with offscreen painting, then
 * checks signals, selection, edit state and pixel colours. Qt Test runs init before and cleanup
 * after every test function, so each test gets a fresh TestSkin whose three solid-colour images
 * let a pixel read tell which picture a widget loaded. The anonymous-namespace helpers fill a
 * table with "r<row>c<column>" texts, find a cell's centre in viewport coordinates, paint the
 * first cell through a delegate into an 80 x 24 image, and read the alpha of a label's shown
 * picture. Each _data function feeds rows to the test of the same name through QFETCH.
 */
#include "JStyleTableWidget.h"
#include "NoFocusDelegate.h"
#include "TestSkin.h"
#include "ZuLineDelegate.h"
#include "ZuStyleComboBox.h"
#include "ZuStyleLabel.h"
#include "ZuStyleScrollArea.h"
#include "ZuStyleTableWidget.h"
#include "ZuStyleTreeWidget.h"

#include "AppStyle.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Sets both counts before the items so every (r, c) lies inside the table when setItem runs; row
// 1, column 1 gets "r1c1", which recordTable checks after trying to edit it.
void fill(QTableWidget &table, int rows, int columns)
{
    table.setRowCount(rows);
    table.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
}

// visualItemRect is in viewport coordinates, the same ones used when the tests send mouse events
// to table.viewport(); callers show the table and wait for exposure first so the rect reflects the
// final layout.
QPoint cellCentre(QTableWidget &table, int row, int column)
{
    return table.visualItemRect(table.item(row, column)).center();
}

// Paints one item through the delegate into an image.
QImage paintItem(QAbstractItemDelegate *delegate, QTableWidget &table, QStyle::State extra)
{
    // The option is built by hand and always targets model index (0, 0), so two calls that differ
    // only in extra give images that differ only by what the delegate draws for those state bits.
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    // The 80 x 24 rect matches the image, so the item covers the whole picture; lineDelegate
    // relies on y 23 being the rect's bottom row.
    option.rect = QRect(0, 0, 80, 24);
    option.state |= QStyle::State_Enabled | QStyle::State_Active | extra;
    option.showDecorationSelected = true;
    QImage image(80, 24, QImage::Format_ARGB32);
    // A white background makes any painted pixel stand out, and QImage's operator== compares
    // pixels, so equal images mean identical drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate->paint(&painter, option, table.model()->index(0, 0));
    // Painting is ended before the image is returned so all drawing is flushed into it.
    painter.end();
    return image;
}

int alphaAt(const QLabel &label)
{
    // Reads the picture the label shows, not its stored ones; in the thumbnail tests 56 means the
    // faded picture and 255 the normal one.
    return qAlpha(label.pixmap(Qt::ReturnByValue).toImage().pixel(5, 5));
}

} // namespace

class TestItemViews : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gridTableIgnoresPresses();
    void recordTable();
    void scrollSums();
    void noFocusDelegate();
    void lineDelegate();
    void comboBoxItems();
    void treeLook();
    void thumbnailPictures_data();
    void thumbnailPictures();
    void thumbnailClicks();
    void thumbnailWithoutCheckMode();
    void thumbnailShown_data();
    void thumbnailShown();

private:
    // Owned by the test object; created in init and deleted in cleanup, so it lives for one test
    // function only.
    TestSkin *m_skin = nullptr;
};

void TestItemViews::init()
{
    // Three distinct colours: two 30 x 30 defaults and a 200 x 100 own picture whose shape differs
    // from the 120 x 110 thumbnail, so scaling is exercised.
    m_skin = new TestSkin;
    m_skin->addImage(QStringLiteral("default_photo.png"), 30, 30, QColor(10, 20, 30));
    m_skin->addImage(QStringLiteral("default_video.png"), 30, 30, QColor(40, 50, 60));
    m_skin->addImage(QStringLiteral("own.png"), 200, 100, QColor(70, 80, 90));
}

void TestItemViews::cleanup()
{
    // Deleting restores the skin path in use before init; resetting to null keeps the pointer from
    // dangling between tests.
    delete m_skin;
    m_skin = nullptr;
}

void TestItemViews::gridTableIgnoresPresses()
{
    // JStyleTableWidget: left presses must neither select nor open an editor, right presses must
    // be reported through SglRightBtnClicked, and a widget placed in a cell must still get its own
    // clicks.
    JStyleTableWidget table;
    fill(table, 3, 3);
    auto *button = new QPushButton(QStringLiteral("cell"));
    button->setFocusPolicy(Qt::NoFocus); // a focused cell widget selects its cell
    table.setCellWidget(2, 2, button);
    table.resize(400, 300);
    table.show();
    // Waiting for exposure gives the viewport its final geometry before cell centres are computed.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy right(&table, &JStyleTableWidget::SglRightBtnClicked);
    QSignalSpy buttonClicked(button, &QPushButton::clicked);

    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(table, 1, 1));
    // A double click is the usual edit trigger, so finding no QLineEdit child afterwards shows no
    // editor was opened.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(table, 0, 1));
    QVERIFY(table.selectedItems().isEmpty());
    QVERIFY(!table.findChild<QLineEdit *>()); // no editor
    QCOMPARE(right.count(), 0);

    // A right click is reported once; the press and release sent separately below must add exactly
    // one more, so a pair counts once in both forms.
    QTest::mouseClick(table.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(table, 1, 1));
    QCOMPARE(right.count(), 1);
    QTest::mousePress(table.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(table, 0, 0));
    QTest::mouseRelease(table.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(table, 0, 0));
    QCOMPARE(right.count(), 2);

    // The button sits in cell (2, 2) and gets the click directly, so the table's press handling
    // does not swallow events meant for cell widgets.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(buttonClicked.count(), 1);
}

void TestItemViews::recordTable()
{
    // ZuStyleTableWidget is checked for its fixed set-up: read-only, single whole-row selection,
    // no row header, a header at least 40 px high and a NoFocusDelegate.
    ZuStyleTableWidget table;
    fill(table, 4, 3);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(table.verticalHeader()->isHidden());
    QVERIFY(table.horizontalHeader()->height() >= 40);
    QVERIFY(qobject_cast<NoFocusDelegate *>(table.itemDelegate()));

    // Double click, typing and F2 cover the usual ways into an editor; the text staying "r1c1"
    // shows none of them changed the item.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(table, 1, 1));
    QTest::keyClicks(table.viewport(), QStringLiteral("abc"));
    QTest::keyClick(table.viewport(), Qt::Key_F2);
    QVERIFY(!table.findChild<QLineEdit *>()); // no editor
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("r1c1"));

    // Clicking one cell of row 2 must select all three cells of that row because of SelectRows.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(table, 2, 0));
    QList<QTableWidgetItem *> selected = table.selectedItems();
    QCOMPARE(selected.size(), 3);
    for (QTableWidgetItem *item : selected)
        QCOMPARE(item->row(), 2);
    // Under SingleSelection a Ctrl-click replaces rather than extends: still three items, now all
    // in row 3.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(table, 3, 2));
    selected = table.selectedItems();
    QCOMPARE(selected.size(), 3);
    for (QTableWidgetItem *item : selected)
        QCOMPARE(item->row(), 3);
}

void TestItemViews::scrollSums()
{
    // The 150 x 1000 content in a 200 x 200 area leaves room to scroll only vertically;
    // signalScrollPoint reports (x, y) with y the negated scroll-bar value.
    ZuStyleScrollArea area;
    QCOMPARE(area.frameShape(), QFrame::NoFrame);
    auto *content = new QWidget;
    content->setFixedSize(150, 1000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy spy(&area, &ZuStyleScrollArea::signalScrollPoint);
    // Reported before the contents move.
    QList<int> contentYAtSignal;
    // The lambda records the content's y as each signal arrives: 0 while moving to 30 and -30
    // while moving to 20, so every report comes before the move it describes.
    connect(&area, &ZuStyleScrollArea::signalScrollPoint, &area,
            [&](int, int) { contentYAtSignal.append(content->y()); });
    area.verticalScrollBar()->setValue(30);
    area.verticalScrollBar()->setValue(20);
    QCOMPARE(spy.count(), 2);
    // x stays 0 because only the vertical bar moves.
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), -30);
    QCOMPARE(spy.at(1).at(1).toInt(), -20);
    QCOMPARE(contentYAtSignal, (QList<int>{0, -30}));
    QCOMPARE(content->y(), -20);
    // scrollY has the same sign as the signal, so its negation equals the bar value, 20.
    QCOMPARE(area.scrollY(), -20);
    QCOMPARE(-area.scrollY(), area.verticalScrollBar()->value());
}

void TestItemViews::noFocusDelegate()
{
    // NoFocusDelegate must paint an item identically with and without State_HasFocus, alone and
    // together with State_Selected.
    QTableWidget table;
    fill(table, 1, 1);
    table.item(0, 0)->setText(QStringLiteral("focused item"));
    NoFocusDelegate delegate;
    // The plain delegate does draw a focus frame, so the comparison below means something.
    QStyledItemDelegate plain;
    QVERIFY(paintItem(&plain, table, QStyle::State_HasFocus) != paintItem(&plain, table, QStyle::State_None));
    QCOMPARE(paintItem(&delegate, table, QStyle::State_HasFocus), paintItem(&delegate, table, QStyle::State_None));
    // Focus is ignored on a selected item too, so the selection highlight stays the only visible
    // difference.
    QCOMPARE(paintItem(&delegate, table, QStyle::State_HasFocus | QStyle::State_Selected),
             paintItem(&delegate, table, QStyle::State_Selected));
}

void TestItemViews::lineDelegate()
{
    // ZuLineDelegate's pen style follows the view's grid style, and the pixel checks below show it
    // draws a line along the item's bottom edge.
    QTableWidget table;
    fill(table, 1, 1);
    table.setGridStyle(Qt::DashLine);
    ZuLineDelegate delegate(&table);
    QCOMPARE(delegate.parent(), static_cast<QObject *>(&table)); // the view owns it
    const QPen pen = delegate.linePen();
    QCOMPARE(pen.color(), QColor(QStringLiteral("#e6e6e6")));
    // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the transform.
    QCOMPARE(pen.width(), 0);
    QCOMPARE(pen.style(), Qt::DashLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);

    // The solid delegate is a second object made after the grid style changes; the dashed one is
    // not painted with.
    table.setGridStyle(Qt::SolidLine);
    ZuLineDelegate solid(&table);
    const QImage image = paintItem(&solid, table, QStyle::State_None);
    // x 0, 40 and 79 are the left edge, middle and right edge of the 80 px rect, so the line spans
    // the whole item on its bottom row, y 23.
    for (int x : {0, 40, 79})
        QCOMPARE(QColor(image.pixel(x, 23)), QColor(QStringLiteral("#e6e6e6")));
    // y 22 at x 40 is not the line colour, so the line is one pixel high.
    QCOMPARE(QColor(image.pixel(40, 22)) == QColor(QStringLiteral("#e6e6e6")), false);
}

void TestItemViews::comboBoxItems()
{
    // ZuStyleComboBox: setItemList replaces all items and resets the current index to 0; the popup
    // view is a QListWidget with a NoFocusDelegate, made once and reused.
    ZuStyleComboBox box;
    QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    box.setItemList({QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("German")});
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.currentText(), QStringLiteral("English"));
    // Filling an empty box moves the current index from -1 to 0, so at least one
    // currentIndexChanged arrives, the last carrying 0.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), 0);
    auto *list = qobject_cast<QListWidget *>(box.view());
    QVERIFY(list);
    // The list is parented rather than left as a free widget.
    QCOMPARE(list->parentWidget() != nullptr, true);
    QVERIFY(qobject_cast<NoFocusDelegate *>(list->itemDelegate()));
    // Text colour comes from AppStyle colour index 1 and the list font from font style 1.
    QCOMPARE(box.palette().color(QPalette::Text), AppStyle::instance().colorForIndex(1));
    QCOMPARE(list->font().pixelSize(), AppStyle::instance().fontForStyle(1).pixelSize());

    // A second list of two replaces the three entries instead of appending: count 2, current back
    // to 0.
    box.setItemList({QStringLiteral("Dutch"), QStringLiteral("Italian")});
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.view(), list); // the list is made once
    QCOMPARE(box.itemText(0), QStringLiteral("Dutch"));
    QCOMPARE(box.itemText(1), QStringLiteral("Italian"));
    QCOMPARE(box.currentIndex(), 0);
    box.setCurrentIndex(1);
    // The last signal carries the new index, 1.
    QCOMPARE(changed.last().at(0).toInt(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("Italian"));

    // The arrow and row pictures are compiled in.
    QVERIFY(!QPixmap(QStringLiteral(":/TekmaroClean/Resources/xlr.png")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/TekmaroClean/Resources/treeitem.png")).isNull());
}

void TestItemViews::treeLook()
{
    ZuStyleTreeWidget tree;
    // Only the vertical scroll bar gets a style sheet; the tree's own sheet stays empty.
    QVERIFY(tree.verticalScrollBar()->styleSheet().contains(QStringLiteral("#c6c6c6")));
    QVERIFY(tree.styleSheet().isEmpty());
}

void TestItemViews::thumbnailPictures_data()
{
    QTest::addColumn<QString>("file"); // in the test skin; empty for none
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("color"); // invalid: no picture at all
    // An own file is used as is; an empty path falls back to default_photo for type 0 and
    // default_video for type 1; a missing file falls back the same way; type 2 has no default, so
    // no picture is made.
    QTest::newRow("own picture") << "own.png" << 0 << QColor(70, 80, 90);
    QTest::newRow("no path, photo") << "" << 0 << QColor(10, 20, 30);
    QTest::newRow("no path, video") << "" << 1 << QColor(40, 50, 60);
    QTest::newRow("missing file, video") << "missing.png" << 1 << QColor(40, 50, 60);
    QTest::newRow("no path, other type") << "" << 2 << QColor();
}

void TestItemViews::thumbnailPictures()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(QColor, color);
    ZuStyleLabel label;
    // An empty file gives a null path rather than the bare folder path, so the empty-path fallback
    // is really exercised.
    const QString path = file.isEmpty() ? QString() : m_skin->path() + file;
    // 5000000000 is above the 32-bit range (4294967295), so itemSize must keep a 64-bit value.
    label.loadThumbnail(path, 7, Q_INT64_C(5000000000), type);
    QCOMPARE(label.itemId(), 7);
    QCOMPARE(label.itemSize(), Q_INT64_C(5000000000));
    QVERIFY(label.pixmap(Qt::ReturnByValue).isNull()); // shows nothing by itself
    if (!color.isValid()) {
        QVERIFY(label.normalPixmap().isNull());
        QVERIFY(label.fadedPixmap().isNull());
        return;
    }
    // Every source, 30 x 30 or 200 x 100, ends up 120 x 110; its centre (60, 55) shows the source
    // colour.
    QCOMPARE(label.normalPixmap().size(), QSize(120, 110));
    QCOMPARE(QColor(label.normalPixmap().toImage().pixel(60, 55)), color);
    // Converting to ARGB32 makes qAlpha read a real alpha channel; the faded picture's centre has
    // alpha 56.
    const QRgb faded = label.fadedPixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixel(60, 55);
    QCOMPARE(qAlpha(faded), 56);
    // refreshPixmap(false) puts the normal picture on the label, so the shown pixmap then has the
    // source colour.
    label.refreshPixmap(false);
    QCOMPARE(QColor(label.pixmap(Qt::ReturnByValue).toImage().pixel(60, 55)), color);
}

void TestItemViews::thumbnailClicks()
{
    // Each left press toggles the check flag, repaints (56 when checked, 255 when not) and emits
    // changeLabelSignal with the new flag.
    ZuStyleLabel label;
    label.loadThumbnail(m_skin->path() + "own.png", 1, 10, 0);
    label.refreshPixmap(label.isChecked());
    QCOMPARE(alphaAt(label), 56); // checked at construction: faded
    QSignalSpy clicked(&label, &ZuStyleLabel::clicked);
    QSignalSpy changed(&label, &ZuStyleLabel::changeLabelSignal);

    // The first press clears the flag: the signal carries false and the normal picture shows
    // before any release.
    QTest::mousePress(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1); // on the press already
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(alphaAt(label), 255);
    QTest::mouseRelease(&label, Qt::LeftButton);

    // A full click sets the flag again: the second signal carries true and the picture fades back
    // to 56.
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), true);
    QCOMPARE(alphaAt(label), 56);

    // A right click is counted by clicked as well, bringing it to 2.
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);

    // The owner's box sets the flag without a signal.
    label.slotCheckBox(false);
    // Alpha back to 255 shows slotCheckBox repaints although it sends nothing.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!label.isChecked());
    QCOMPARE(alphaAt(label), 255);

    QSignalSpy entered(&label, &ZuStyleLabel::cursorEnterSignal);
    QSignalSpy left(&label, &ZuStyleLabel::cursorLeaveSignal);
    // Enter and Leave are sent directly because the label is never shown, so no real pointer can
    // cross it; each emits its own signal once.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &enter);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

void TestItemViews::thumbnailWithoutCheckMode()
{
    // With check mode 0 the flag still follows slotCheckBox and setCheckedFlag, but the shown
    // picture stays the normal one (alpha 255) while checked.
    ZuStyleLabel label;
    label.loadThumbnail(m_skin->path() + "own.png", 1, 10, 0);
    label.setCheckMode(0);
    label.slotCheckBox(true);
    QVERIFY(label.isChecked());
    QCOMPARE(alphaAt(label), 255);
    label.setCheckedFlag(false);
    QVERIFY(!label.isChecked());
}

void TestItemViews::thumbnailShown_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("useDefault");
    QTest::addColumn<int>("checkMode");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("alpha");
    // Check modes -1 and 1 show the faded picture (alpha 56), 0 the normal one; useDefault shows
    // default_photo's colour although own.png exists; a missing file falls back to default_video's
    // colour.
    QTest::newRow("own, faded") << "own.png" << false << -1 << QColor(70, 80, 90) << 56;
    QTest::newRow("own, normal") << "own.png" << false << 0 << QColor(70, 80, 90) << 255;
    QTest::newRow("default first") << "own.png" << true << 0 << QColor(10, 20, 30) << 255;
    QTest::newRow("missing, video default") << "missing.png" << false << 1 << QColor(40, 50, 60) << 56;
}

void TestItemViews::thumbnailShown()
{
    QFETCH(QString, file);
    QFETCH(bool, useDefault);
    QFETCH(int, checkMode);
    QFETCH(QColor, color);
    QFETCH(int, alpha);
    ZuStyleLabel label;
    // Passes id 3, size 99 and a 60 x 40 target; unlike loadThumbnail, the label shows a picture
    // at once.
    label.showThumbnail(m_skin->path() + file, 3, 99, 60, 40, useDefault, 1, checkMode);
    QVERIFY(!label.pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(60, 40));
    // The centre (30, 20) is read after conversion to ARGB32 so the alpha reflects any fading.
    const QRgb px = label.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32).pixel(30, 20);
    QCOMPARE(qAlpha(px), alpha);
    // normalPixmap keeps the unfaded colour even when the faded picture is shown.
    QCOMPARE(QColor(label.normalPixmap().toImage().pixel(30, 20)), color);
    QCOMPARE(label.itemId(), 3);
    QCOMPARE(label.itemSize(), qint64(99));
}

QTEST_MAIN(TestItemViews)
#include "TestItemViews.moc"
