/*
 * Drives the check-box widgets with simulated mouse and hover input and checks three things: the
 * state a click leads to, the order of the signals it emits, and the colour drawn at the box's
 * centre. Each test function gets a fresh TestSkin from init, with the check-state images and a
 * 40×40 icon, and cleanup deletes it, so images one test adds do not reach the next.
 * ZuStyleCheckBoxDH rows, ZuStyleTabelWidgetCheckBox cells and CStrangeCheckbox rows are held to
 * the same image numbers: none 1, some 3, all 5, and under the pointer 4, 6 and 2. Signal order is
 * checked through a per-row log, and the other signals through QSignalSpy.
 */
#include "AppStyle.h"
#include "CStrangeCheckbox.h"
#include "TestSkin.h"
#include "ZuCustomCheckBox.h"
#include "ZuStyleCheckBoxButton.h"
#include "ZuStyleCheckBoxDH.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ZuStyleTabelWidgetCheckBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Records the signals of a check-box row in arrival order.
template<typename Row> QStringList *recordRow(Row *row)
{
    // The log lives on the heap and is deleted when the row is destroyed, so the returned pointer
    // is valid only while the row exists. The first three lambdas use the row as context and are
    // disconnected with it. Entries read "state:N", "clicked" for the no-argument signal, and
    // "clicked:true" or "clicked:false" for the bool one, in arrival order.
    auto *log = new QStringList;
    QObject::connect(row, &Row::stateChanged, row, [log](int s) { log->append(QStringLiteral("state:%1").arg(s)); });
    QObject::connect(row, QOverload<>::of(&Row::clicked), row, [log] { log->append(QStringLiteral("clicked")); });
    QObject::connect(row, QOverload<bool>::of(&Row::clicked), row,
                     [log](bool b) { log->append(QStringLiteral("clicked:%1").arg(b ? "true" : "false")); });
    QObject::connect(row, &QObject::destroyed, [log] { delete log; });
    return log;
}

// Moves the pointer off the widget first: a move to where the pointer already
// is (a previous test's window) gives no enter event.
void hoverOver(QWidget *widget)
{
    QTest::mouseMove(widget->window(), QPoint(widget->window()->width() - 1, widget->window()->height() - 1));
    QTest::mouseMove(widget, QPoint(6, 6));
}

// Grabs the whole top widget rather than the inner one, so the check sees what the parent and its
// children draw together. innerPos is given in inner's coordinates and mapped into top's.
QColor pixelAt(QWidget *top, QWidget *inner, QPoint innerPos)
{
    const QImage image = top->grab().toImage();
    return QColor(image.pixel(inner->mapTo(top, innerPos)));
}

} // namespace

class TestCheckBoxes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void clickRule_data();
    void clickRule();
    void clicksThatDoNothing();
    void ownerSetsState();
    void idRow();
    void boxImages_data();
    void boxImages();
    void checkBoxButton();

    void tableCellClick_data();
    void tableCellClick();
    void tableCellOwnerState();
    void tableCellHoverImage();

    void strangePress_data();
    void strangePress();
    void strangeDisabled();
    void strangeOwnerState();
    void strangeBoxClicks();
    void strangeImages_data();
    void strangeImages();
    void offScreenStateShowsWhenScrolledIn();

private:
    // Owned by the test object only between init and cleanup; null outside a test function.
    TestSkin *m_skin = nullptr;
};

void TestCheckBoxes::init()
{
    m_skin = new TestSkin;
    QVERIFY(m_skin->isValid());
    m_skin->addCheckStates();
    m_skin->addImage(QStringLiteral("icon.png"), 40, 40, Qt::black);
}

void TestCheckBoxes::cleanup()
{
    delete m_skin;
    m_skin = nullptr;
}

// Each row gives the state before the click, the state after it, and the logged signals in order.
// A stored 7 behaves like 0 and 1: a click takes it to 2. Only 2 goes back to 0.
void TestCheckBoxes::clickRule_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::newRow("none -> all") << 0 << 2 << QStringList{"state:2", "clicked", "clicked:true"};
    QTest::newRow("some -> all") << 1 << 2 << QStringList{"state:2", "clicked", "clicked:true"};
    QTest::newRow("all -> none") << 2 << 0 << QStringList{"state:0", "clicked", "clicked:false"};
    QTest::newRow("out of range -> all") << 7 << 2 << QStringList{"state:2", "clicked", "clicked:true"};
}

void TestCheckBoxes::clickRule()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, signalsSeen);
    ZuStyleCheckBoxDH row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // The state is set before the recorder is attached, so the log holds only what the click
    // causes.
    row.setCheckState(from);
    QStringList *log = recordRow(&row);
    // (6,6) is the centre of the 12×12 box whose size boxImages checks.
    QTest::mouseClick(row.box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(row.checkState(), to);
    QCOMPARE(*log, signalsSeen);
}

void TestCheckBoxes::clicksThatDoNothing()
{
    ZuStyleCheckBoxDH row;
    row.setText(QStringLiteral("Messages"));
    row.setIcon(m_skin->path() + QStringLiteral("icon.png"));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QStringList *log = recordRow(&row);

    // Pressed inside, released outside.
    QTest::mousePress(row.box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    // (30,6) lies outside the 12-pixel box, so the press and the release do not make a click on
    // it.
    QTest::mouseRelease(row.box(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 6));
    // Right and middle clicks.
    QTest::mouseClick(row.box(), Qt::RightButton, Qt::NoModifier, QPoint(6, 6));
    QTest::mouseClick(row.box(), Qt::MiddleButton, Qt::NoModifier, QPoint(6, 6));
    // The icon and the text are not the box.
    QLabel *text = row.findChild<QLabel *>(QStringLiteral("labelText"));
    QLabel *icon = row.findChild<QLabel *>(QStringLiteral("labelIcon"));
    QVERIFY(text && icon);
    // Text and icon are set first so both labels are shown and the clicks below land on real
    // widgets beside the box.
    QVERIFY(text->isVisible() && icon->isVisible());
    QTest::mouseClick(text, Qt::LeftButton);
    QTest::mouseClick(icon, Qt::LeftButton);

    QCOMPARE(row.checkState(), 0);
    QCOMPARE(*log, QStringList());
}

// Owner calls emit stateChanged and never clicked. setChecked(true) maps to 2, setChecked(false)
// to 0, and setCheckState(1) passes the partial state through.
void TestCheckBoxes::ownerSetsState()
{
    ZuStyleCheckBoxDH row;
    QStringList *log = recordRow(&row);
    row.setChecked(true);
    row.setChecked(true); // unchanged value is still announced
    row.setCheckState(1);
    row.setChecked(false);
    QCOMPARE(*log, (QStringList{"state:2", "state:2", "state:1", "state:0"}));
    QCOMPARE(row.checkState(), 0);
}

// With setId(42, true) a click emits clickedId(checked, id) instead of clicked(bool), and
// clicked() still fires. After setId(42, false) clicked(bool) returns and the clickedId spy stays
// at one, so the id signal has stopped.
void TestCheckBoxes::idRow()
{
    ZuStyleCheckBoxDH row;
    row.setId(42, true);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QStringList *log = recordRow(&row);
    QSignalSpy byId(&row, &ZuStyleCheckBox::clickedId);
    QTest::mouseClick(row.box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(*log, (QStringList{"state:2", "clicked"}));
    QCOMPARE(byId.count(), 1);
    QCOMPARE(byId.at(0).at(0).toBool(), true);
    QCOMPARE(byId.at(0).at(1).toInt(), 42);

    row.setId(42, false);
    log->clear();
    QTest::mouseClick(row.box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(*log, (QStringList{"state:0", "clicked", "clicked:false"}));
    QCOMPARE(byId.count(), 1);
}

void TestCheckBoxes::boxImages_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("image");
    QTest::newRow("none") << 0 << false << 1;
    QTest::newRow("some") << 1 << false << 3;
    QTest::newRow("all") << 2 << false << 5;
    QTest::newRow("none, pointer over") << 0 << true << 4;
    QTest::newRow("some, pointer over") << 1 << true << 6;
    QTest::newRow("all, pointer over") << 2 << true << 2;
}

void TestCheckBoxes::boxImages()
{
    QFETCH(int, state);
    QFETCH(bool, hover);
    QFETCH(int, image);
    ZuStyleCheckBoxDH row;
    row.setCheckState(state);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    ZuStyleCheckBoxSubImageWidget *box = row.box();
    // The box is fixed at 12×12; every click and sample at (6,6) in this file relies on that.
    QCOMPARE(box->size(), QSize(12, 12));
    if (hover) {
        hoverOver(box);
        // QTRY waits through the event loop until the enter from the synthetic move has been
        // handled.
        QTRY_VERIFY(box->isHovering());
    }
    QCOMPARE(pixelAt(&row, box, QPoint(6, 6)), TestSkin::checkColor(image));
    if (hover) {
        // Leaving restores the normal look.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
        QVERIFY(!box->isHovering());
        // Maps each hover image back to its normal one: 4 to 1 and 6 to 3 by subtracting 3, with 2
        // to 5 as the special case because 2 - 3 would be -1.
        QCOMPARE(pixelAt(&row, box, QPoint(6, 6)), TestSkin::checkColor(image == 2 ? 5 : image - 3));
    }
}

// The button reports its id through CheckChange, -1 until setId is called. Clicking it does not
// change its checked state.
void TestCheckBoxes::checkBoxButton()
{
    ZuStyleCheckBoxButton button;
    QSignalSpy spy(&button, &ZuStyleCheckBoxButton::CheckChange);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);

    button.setId(3);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QVERIFY(!button.isChecked()); // only the owner changes it

    // Solid red and blue images let a single pixel tell the off picture from the on picture.
    m_skin->addImage(QStringLiteral("off.png"), 10, 10, Qt::red);
    m_skin->addImage(QStringLiteral("on.png"), 10, 10, Qt::blue);
    button.setImages(m_skin->path() + "off.png", m_skin->path() + "on.png");
    button.resize(135, 100);
    QCOMPARE(QColor(button.grab().toImage().pixel(2, 2)), QColor(Qt::red));
    button.setChecked(true);
    QCOMPARE(QColor(button.grab().toImage().pixel(2, 2)), QColor(Qt::blue));
}

// clickedTable(row, column) arrives between stateChanged and the two clicked signals. A cell never
// given setCell reports 0,0.
void TestCheckBoxes::tableCellClick_data()
{
    QTest::addColumn<bool>("setCell");
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::newRow("row 3 from none") << true << 0 << QStringList{"state:2", "table:3,0", "clicked", "clicked:true"};
    QTest::newRow("row 3 from some") << true << 1 << QStringList{"state:2", "table:3,0", "clicked", "clicked:true"};
    QTest::newRow("row 3 from all") << true << 2 << QStringList{"state:0", "table:3,0", "clicked", "clicked:false"};
    QTest::newRow("never placed") << false << 0 << QStringList{"state:2", "table:0,0", "clicked", "clicked:true"};
}

void TestCheckBoxes::tableCellClick()
{
    QFETCH(bool, setCell);
    QFETCH(int, from);
    QFETCH(QStringList, signalsSeen);
    ZuStyleTabelWidgetCheckBox cell;
    if (setCell)
        cell.setCell(3, 0);
    cell.setCheckState(from);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QStringList *log = recordRow(&cell);
    QObject::connect(&cell, &ZuStyleTabelWidgetCheckBox::clickedTable, &cell,
                     [log](int r, int c) { log->append(QStringLiteral("table:%1,%2").arg(r).arg(c)); });
    QTest::mouseClick(cell.checkBox()->box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(*log, signalsSeen);

    // The empty rest of the row is not the box.
    log->clear();
    // (200,10) is inside the cell widget but far to the right of the 12-pixel box.
    QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QCOMPARE(*log, QStringList());
}

// Owner calls emit stateChanged only; clickedTable stays silent for setCheckState and setChecked
// alike. The final sample confirms that "some" draws image 3 in a table cell, as it does in a row.
void TestCheckBoxes::tableCellOwnerState()
{
    ZuStyleTabelWidgetCheckBox cell;
    cell.setCell(1, 2);
    QStringList *log = recordRow(&cell);
    QSignalSpy table(&cell, &ZuStyleTabelWidgetCheckBox::clickedTable);
    cell.setCheckState(1);
    QCOMPARE(*log, QStringList{"state:1"});
    QCOMPARE(table.count(), 0);
    QCOMPARE(cell.checkState(), 1);
    cell.setChecked(true);
    QCOMPARE(cell.checkState(), 2);
    cell.setChecked(false);
    QCOMPARE(cell.checkState(), 0);
    QCOMPARE(table.count(), 0);

    cell.setCheckState(1);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QCOMPARE(pixelAt(&cell, cell.checkBox()->box(), QPoint(6, 6)), TestSkin::checkColor(3));
}

// A checked cell draws 5, and 2 under the pointer, like the row form.
void TestCheckBoxes::tableCellHoverImage()
{
    ZuStyleTabelWidgetCheckBox cell;
    cell.setChecked(true);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    ZuStyleCheckBoxSubImageWidget *box = cell.checkBox()->box();
    QCOMPARE(pixelAt(&cell, box, QPoint(6, 6)), TestSkin::checkColor(5));
    hoverOver(box);
    QTRY_VERIFY(box->isHovering());
    QCOMPARE(pixelAt(&cell, box, QPoint(6, 6)), TestSkin::checkColor(2));
    // With hover switched off the pointer no longer changes the look.
    box->setHover(false);
    box->setHoverEnabled(false);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box, &enter);
    QCOMPARE(pixelAt(&cell, box, QPoint(6, 6)), TestSkin::checkColor(5));
}

// Left, right and middle presses on the icon all toggle the same way. The reported bool is true
// when the row ends at 2 and false when it ends at 0.
void TestCheckBoxes::strangePress_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("reported");
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const char *names[] = {"left", "right", "middle"};
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("%s, none", names[i]) << int(buttons[i]) << 0 << 2 << true;
        QTest::addRow("%s, some", names[i]) << int(buttons[i]) << 1 << 2 << true;
        QTest::addRow("%s, all", names[i]) << int(buttons[i]) << 2 << 0 << false;
    }
}

void TestCheckBoxes::strangePress()
{
    QFETCH(int, button);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, reported);
    CStrangeCheckbox row;
    row.setIcon(m_skin->path() + QStringLiteral("icon.png"));
    row.setCheckState(from);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy spy(&row, &CStrangeCheckbox::clicked);
    // The icon label is found by its object name "label". Press and release go to it, not to the
    // box, so the whole row reacts to any button.
    QLabel *icon = row.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(icon);
    QTest::mousePress(icon, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(icon, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(row.checkState(), to);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), reported);
}

// setCheckDisabled(true) freezes the state and silences clicked. setCheckEnabled(true) brings both
// back, and the "some" state then goes to all.
void TestCheckBoxes::strangeDisabled()
{
    CStrangeCheckbox row;
    row.setCheckState(1);
    row.setCheckDisabled(true);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy spy(&row, &CStrangeCheckbox::clicked);
    QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(row.checkState(), 1);
    QCOMPARE(spy.count(), 0);

    row.setCheckEnabled(true);
    QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(row.checkState(), 2);
    QCOMPARE(spy.count(), 1);
}

// setCheckState never emits clicked, and isChecked is true for 1 as well as 2. The row is 30
// pixels wide even before it is shown.
void TestCheckBoxes::strangeOwnerState()
{
    CStrangeCheckbox row;
    QSignalSpy spy(&row, &CStrangeCheckbox::clicked);
    row.setCheckState(1);
    QCOMPARE(row.checkState(), 1);
    QVERIFY(row.isChecked());
    row.setCheckState(2);
    QVERIFY(row.isChecked());
    row.setCheckState(0);
    QVERIFY(!row.isChecked());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(row.width(), 30);
}

// The box sits 12×12 at (16,16) inside the row. Five clicks give five clicked signals, and the
// bool is false only for clicks that end at 0, so the tri-state step 0 to 1 also reports true.
void TestCheckBoxes::strangeBoxClicks()
{
    CStrangeCheckbox row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *box = row.findChild<ZuCustomCheckBox *>(QStringLiteral("checkBox"));
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(16, 16, 12, 12));
    QSignalSpy spy(&row, &CStrangeCheckbox::clicked);

    // Two-state until the owner sets "some": 0 -> 2 -> 0.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(row.checkState(), 2);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(row.checkState(), 0);
    // Tri-state afterwards: 1 -> 2 -> 0 -> 1.
    row.setCheckState(1);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(row.checkState(), 2);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(row.checkState(), 0);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(row.checkState(), 1);

    QCOMPARE(spy.count(), 5);
    const bool expected[5] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(spy.at(i).at(0).toBool(), expected[i]);
}

void TestCheckBoxes::strangeImages_data()
{
    // Tree rows use the image numbers the overview lists. A bare box maps differently: all draws
    // 2, and all under the pointer draws 5.
    QTest::addColumn<bool>("tree"); // CStrangeCheckbox, or a bare ZuCustomCheckBox
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("image");
    QTest::newRow("tree none") << true << 0 << false << 1;
    QTest::newRow("tree some") << true << 1 << false << 3;
    QTest::newRow("tree all") << true << 2 << false << 5;
    QTest::newRow("tree none, pointer over") << true << 0 << true << 4;
    QTest::newRow("tree some, pointer over") << true << 1 << true << 6;
    QTest::newRow("tree all, pointer over") << true << 2 << true << 2;
    QTest::newRow("plain all") << false << 2 << false << 2;
    QTest::newRow("plain all, pointer over") << false << 2 << true << 5;
    QTest::newRow("plain some, pointer over") << false << 1 << true << 6;
}

void TestCheckBoxes::strangeImages()
{
    QFETCH(bool, tree);
    QFETCH(int, state);
    QFETCH(bool, hover);
    QFETCH(int, image);
    QWidget top;
    top.resize(60, 60);
    QCheckBox *box = nullptr;
    if (tree) {
        auto *row = new CStrangeCheckbox(&top);
        row->setCheckState(state);
        box = row->findChild<ZuCustomCheckBox *>(QStringLiteral("checkBox"));
    } else {
        // Given the geometry the row uses for its own box, so the (6,6) sample hits the same spot
        // in both cases.
        box = new ZuCustomCheckBox(&top);
        box->setGeometry(16, 16, 12, 12);
        box->setCheckState(Qt::CheckState(state));
    }
    QVERIFY(box);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    if (hover) {
        hoverOver(box);
        QTRY_VERIFY(box->underMouse());
    }
    // QTRY because the repaint after a state or hover change may arrive on a later turn of the
    // event loop.
    QTRY_COMPARE(pixelAt(&top, box, QPoint(6, 6)), TestSkin::checkColor(image));
}

void TestCheckBoxes::offScreenStateShowsWhenScrolledIn()
{
    // Boxes out of view skip their repaint; scrolling them in must still show the state.
    QWidget top;
    // Sixty rows in a 200-pixel-high window leave row 55 of both the table and the tree out of
    // view. The two visibleRegion checks confirm this before the state is set.
    auto *layout = new QHBoxLayout(&top);
    auto *table = new QTableWidget(60, 1, &top);
    auto *tree = new QTreeWidget(&top);
    tree->setColumnCount(1);
    QList<ZuStyleTabelWidgetCheckBox *> cells;
    QList<CStrangeCheckbox *> rows;
    for (int r = 0; r < 60; ++r) {
        auto *cell = new ZuStyleTabelWidgetCheckBox;
        table->setCellWidget(r, 0, cell);
        cells.append(cell);
        auto *item = new QTreeWidgetItem(tree);
        auto *row = new CStrangeCheckbox;
        tree->setItemWidget(item, 0, row);
        rows.append(row);
    }
    layout->addWidget(table);
    layout->addWidget(tree);
    top.resize(500, 200);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QVERIFY(cells.at(55)->visibleRegion().isEmpty());
    QVERIFY(rows.at(55)->visibleRegion().isEmpty());

    cells.at(55)->setCheckState(2);
    rows.at(55)->setCheckState(2);
    QCOMPARE(cells.at(55)->checkState(), 2);
    QCOMPARE(rows.at(55)->checkState(), 2);
    table->scrollToBottom();
    tree->scrollToBottom();
    // Lets the layout and paint events from the scroll run before the grab.
    QApplication::processEvents();
    QVERIFY(!cells.at(55)->visibleRegion().isEmpty());
    QCOMPARE(pixelAt(&top, cells.at(55)->checkBox()->box(), QPoint(6, 6)), TestSkin::checkColor(5));
    auto *box = rows.at(55)->findChild<ZuCustomCheckBox *>(QStringLiteral("checkBox"));
    QCOMPARE(pixelAt(&top, box, QPoint(6, 6)), TestSkin::checkColor(5));
    // Updates still work on screen afterwards.
    rows.at(55)->setCheckState(0);
    QTRY_COMPARE(pixelAt(&top, box, QPoint(6, 6)), TestSkin::checkColor(1));
    // Coming back into view must not leave the box with updates switched off.
    QVERIFY(box->updatesEnabled());
}

QTEST_MAIN(TestCheckBoxes)
#include "TestCheckBoxes.moc"
