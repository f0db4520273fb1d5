/*
 * Tests the delegate that paints check boxes into column 0 of an item view, the header box that
 * sums those rows, and the list model that reads and writes check states through getter and setter
 * functions. Most tests run once per view kind built by Fixture: a ZuStyleTableWidget, a
 * QTableView over ZuCheckableListModel, and a QTreeWidget. Input goes to the view's viewport at
 * positions taken from ZuCheckStateDelegate::boxRect. Results are read back through the delegate's
 * checkState, its rowCheckChanged and checkStatesChanged signals, the model's dataChanged, and
 * viewport pixels. init rebuilds the skin images for each test function and cleanup drops them.
 */
#include "TestSkin.h"
#include "ZuCheckStateDelegate.h"
#include "ZuCheckableListModel.h"
#include "ZuHeaderCheckBox.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ZuStyleTableWidget.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A record as an owner would keep it. In the list-model fixture the setter keeps picked equal to
// state == 2, so tests can check that a write reached the record and not only the view.
struct Record
{
    QString name;
    bool picked = false;
    int state = 0;
};

// One check column (0) and a name column (1) in one of three views; -1 in
// states leaves that row without a box (the list model always has one).
struct Fixture
{
    std::unique_ptr<QAbstractItemView> view;
    ZuCheckStateDelegate *rows = nullptr;
    ZuHeaderCheckBox *header = nullptr;
    QVector<Record> records;
    ZuCheckableListModel *model = nullptr;

    // Builds the view named by kind; any name other than the first two gives the tree widget. In
    // the widget views a row whose state is -1 never gets setCheckState, so its item has no check
    // data and the delegate draws no box there. The view is shown at 320×240, and tests wait for
    // exposure before reading pixels.
    Fixture(const QString &kind, const QVector<int> &states)
    {
        if (kind == QLatin1String("table widget")) {
            auto *table = new ZuStyleTableWidget;
            table->setColumnCount(2);
            table->setRowCount(states.size());
            for (int r = 0; r < states.size(); ++r) {
                auto *item = new QTableWidgetItem;
                if (states.at(r) >= 0)
                    item->setCheckState(Qt::CheckState(states.at(r)));
                table->setItem(r, 0, item);
                table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("IMG_%1.JPG").arg(r)));
            }
            view.reset(table);
            rows = table->useCheckColumn(0);
            header = table->headerCheckBox();
        } else if (kind == QLatin1String("list model")) {
            for (int r = 0; r < states.size(); ++r)
                records.append({QStringLiteral("IMG_%1.JPG").arg(r), states.at(r) == 2, states.at(r)});
            auto *table = new QTableView;
            model = ZuCheckableListModel::overList(
                records, [](const Record &rec) { return rec.state; },
                [](Record &rec, int state) {
                    rec.state = state;
                    rec.picked = state == 2;
                },
                table);
            // The first column has no header text and no text getter; it holds only the boxes.
            model->addColumn(QString(), {});
            // The lambda captures this to reach records, so the Fixture must stay at the address
            // where it was built.
            model->addColumn(QStringLiteral("Name"), [this](int row) { return records.at(row).name; });
            table->setModel(model);
            view.reset(table);
            rows = new ZuCheckStateDelegate(table, 0);
            header = new ZuHeaderCheckBox(rows);
        } else {
            auto *tree = new QTreeWidget;
            tree->setColumnCount(2);
            for (int r = 0; r < states.size(); ++r) {
                auto *item = new QTreeWidgetItem({QString(), QStringLiteral("Kind %1").arg(r)});
                if (states.at(r) >= 0)
                    item->setCheckState(0, Qt::CheckState(states.at(r)));
                tree->addTopLevelItem(item);
            }
            view.reset(tree);
            rows = new ZuCheckStateDelegate(tree, 0);
            header = new ZuHeaderCheckBox(rows);
        }
        view->resize(320, 240);
        view->show();
    }

    QAbstractItemModel *itemModel() const { return view->model(); }
    QRect cell(int row, int column = 0) const { return view->visualRect(itemModel()->index(row, column)); }
    // The delegate's static boxRect derives the box from the cell rectangle alone, so tests can
    // aim at a box without asking the delegate anything else.
    QPoint boxCentre(int row) const { return ZuCheckStateDelegate::boxRect(cell(row)).center(); }
    QColor boxPixel(int row) const { return pixelAt(view->viewport(), boxCentre(row)); }
    void click(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier, pos);
    }
    QVector<int> states() const
    {
        QVector<int> all;
        // A row without a box reads -1, as textBesideTheBox shows.
        for (int r = 0; r < rows->rowCount(); ++r)
            all.append(rows->checkState(r));
        return all;
    }
    // Both table kinds are QTableViews. The tree hides rows under the invisible root, hence the
    // empty parent index.
    void hideRow(int row)
    {
        if (auto *table = qobject_cast<QTableView *>(view.get()))
            table->setRowHidden(row, true);
        else
            qobject_cast<QTreeView *>(view.get())->setRowHidden(row, QModelIndex(), true);
    }
};

// Adds only the column; callers add one row per kind.
void addKinds()
{
    QTest::addColumn<QString>("kind");
}

// A list model whose rows come and go through the model's own signals, as an entry's
// sub-rows do.
class GrowingModel : public ZuCheckableListModel
{
public:
    using ZuCheckableListModel::ZuCheckableListModel;
    // The records change between begin and end, so the model first sees the new rows after
    // endInsertRows announces them. Example: insertBy(2, 3, ...) announces rows 2 to 4. count must
    // be at least 1, since Qt requires last >= first.
    void insertBy(int first, int count, const std::function<void()> &change)
    {
        beginInsertRows(QModelIndex(), first, first + count - 1);
        change();
        endInsertRows();
    }
    void removeBy(int first, int count, const std::function<void()> &change)
    {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        change();
        endRemoveRows();
    }
};

// The order matters: clicksThatDoNothing uses entries 0 and 2, and the "rows without a box" row of
// headerFollowsRows uses entry 0.
const QStringList kinds{QStringLiteral("table widget"), QStringLiteral("list model"), QStringLiteral("tree widget")};

} // namespace

class TestCheckStateDelegate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void paintsSkinImages_data();
    void paintsSkinImages();
    void textBesideTheBox();
    void clickRule_data();
    void clickRule();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void spaceTogglesCurrentRow_data();
    void spaceTogglesCurrentRow();
    void headerFollowsRows_data();
    void headerFollowsRows();
    void headerClickSetsShownRows_data();
    void headerClickSetsShownRows();
    void checkAllIsOneChange_data();
    void checkAllIsOneChange();
    void listModelReadsTheRecords();
    void listModelKeepsCounts();
    void sharedStateIsOneChange();

private:
    TestSkin *m_skin = nullptr;
};

void TestCheckStateDelegate::init()
{
    m_skin = new TestSkin;
    QVERIFY(m_skin->isValid());
    m_skin->addCheckStates();
}

void TestCheckStateDelegate::cleanup()
{
    delete m_skin;
    m_skin = nullptr;
}

void TestCheckStateDelegate::paintsSkinImages_data()
{
    addKinds();
    for (const QString &kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestCheckStateDelegate::paintsSkinImages()
{
    QFETCH(QString, kind);
    Fixture f(kind, {0, 1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    // The same files as the widget form: none 1, some 3, all 5; under the pointer 4, 6, 2.
    QCOMPARE(f.boxPixel(0), TestSkin::checkColor(1));
    QCOMPARE(f.boxPixel(1), TestSkin::checkColor(3));
    QCOMPARE(f.boxPixel(2), TestSkin::checkColor(5));
    // 12 x 12 pixels of the image, no more.
    const QRect box = ZuCheckStateDelegate::boxRect(f.cell(2));
    // The box plus a 2-pixel border is copied and must hold exactly 144 = 12 × 12 pixels of the
    // "all" colour, so the image is drawn at its own size with nothing spilling around it.
    QCOMPARE(countPixels(grabImage(f.view->viewport()).copy(box.adjusted(-2, -2, 2, 2)), TestSkin::checkColor(5)), 144);

    for (int row = 0; row < 3; ++row) {
        // A bare mouse move with no button switches the box under the pointer to its hover image.
        sendMouse(f.view->viewport(), QEvent::MouseMove, f.boxCentre(row), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.boxPixel(row), TestSkin::checkColor(QVector<int>{4, 6, 2}.at(row)));
    }
    // On the cell but off the box: the normal image again.
    sendMouse(f.view->viewport(), QEvent::MouseMove, f.cell(2).center() + QPoint(40, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.boxPixel(2), TestSkin::checkColor(5));
    sendMouse(f.view->viewport(), QEvent::MouseMove, f.boxCentre(2), Qt::NoButton, Qt::NoButton);
    // Leaving the viewport after hovering row 2 must also restore the normal image.
    sendLeave(f.view->viewport());
    QCOMPARE(f.boxPixel(2), TestSkin::checkColor(5));

    // The header box uses the same images.
    QCOMPARE(f.header->rowsState(), 1);
    QCOMPARE(pixelAt(f.header, QPoint(6, 6)), TestSkin::checkColor(3));
}

void TestCheckStateDelegate::textBesideTheBox()
{
    ZuStyleTableWidget table;
    table.setColumnCount(1);
    table.setRowCount(2);
    auto *withBox = new QTableWidgetItem(QStringLiteral("WWWWWWWW"));
    withBox->setCheckState(Qt::Checked);
    table.setItem(0, 0, withBox);
    table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("WWWWWWWW")));
    // The false argument sets up the delegate without a header box. Row 0 has a check state and
    // row 1 has none.
    table.useCheckColumn(0, false);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QVERIFY(!table.headerCheckBox());
    const QImage image = grabImage(table.viewport());
    // Scans the cell column by column from the left and returns the offset of the first dark pixel
    // that is not the checked box's colour, which is where the text begins; -1 if there is none.
    const auto firstDark = [&image](const QRect &cell) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 128 && QColor(image.pixel(x, y)) != TestSkin::checkColor(5))
                    return x - cell.left();
        return -1;
    };
    const int boxed = firstDark(table.visualItemRect(withBox));
    const int plain = firstDark(table.visualItemRect(table.item(1, 0)));
    QVERIFY(plain >= 0);
    // The text moves right by the box and its gap, and the row without a state has no box.
    QVERIFY2(boxed >= ZuCheckStateDelegate::BoxLeft + ZuCheckStateDelegate::BoxSize,
             qPrintable(QString::number(boxed)));
    QVERIFY(plain < boxed);
    QCOMPARE(table.checkDelegate()->checkState(1), -1);
}

void TestCheckStateDelegate::clickRule_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (const QString &kind : kinds) {
        QTest::addRow("%s: none -> all", qPrintable(kind)) << kind << 0 << 2;
        QTest::addRow("%s: some -> all", qPrintable(kind)) << kind << 1 << 2;
        QTest::addRow("%s: all -> none", qPrintable(kind)) << kind << 2 << 0;
    }
}

void TestCheckStateDelegate::clickRule()
{
    QFETCH(QString, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    Fixture f(kind, {0, from, 0});
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy changed(f.rows, &ZuCheckStateDelegate::rowCheckChanged);
    QSignalSpy summary(f.rows, &ZuCheckStateDelegate::checkStatesChanged);
    // The pointer is moved onto the box before the click, so the image afterwards is the hover
    // one: 2 after going to all, 4 after going to none.
    sendMouse(f.view->viewport(), QEvent::MouseMove, f.boxCentre(1), Qt::NoButton, Qt::NoButton);
    f.click(f.boxCentre(1));
    QCOMPARE(f.states(), (QVector<int>{0, to, 0}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QVariantList{1, to}));
    // A single row click emits rowCheckChanged(row, state) only, never the column-wide
    // checkStatesChanged.
    QCOMPARE(summary.count(), 0);
    QCOMPARE(f.boxPixel(1), TestSkin::checkColor(to == 2 ? 2 : 4)); // still under the pointer
    if (f.model)
        QCOMPARE(f.records.at(1).picked, to == 2);
    // A click on the box does not select the row.
    QVERIFY(!f.view->selectionModel()->isRowSelected(1, QModelIndex()));
    // One row of three at 2 makes the header 1; none at 2 makes it 0.
    QTRY_COMPARE(f.header->checkState(), to == 2 ? 1 : 0);

    // A double click (press, release, double-click press, release) is two
    // clicks, as on the widget form.
    changed.clear();
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.boxCentre(1));
    sendMouse(f.view->viewport(), QEvent::MouseButtonDblClick, f.boxCentre(1), Qt::LeftButton, Qt::LeftButton);
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.boxCentre(1));
    // The double-click press counts as a second click, so the two toggles bring the row back to
    // to.
    QCOMPARE(f.rows->checkState(1), to);
    QCOMPARE(changed.count(), 2);
}

void TestCheckStateDelegate::clicksThatDoNothing_data()
{
    addKinds();
    // The list model is left out: the disabling step below works through table and tree widget
    // items only.
    for (const QString &kind : {kinds.at(0), kinds.at(2)})
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestCheckStateDelegate::clicksThatDoNothing()
{
    QFETCH(QString, kind);
    // Row 2 has no box, so states() reads -1 there, and the click on its would-be box must leave
    // it so.
    Fixture f(kind, {0, 2, -1});
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy changed(f.rows, &ZuCheckStateDelegate::rowCheckChanged);

    f.click(f.cell(0).center() + QPoint(30, 0)); // in the check cell, right of the box
    f.click(f.cell(0, 1).center());              // another column
    f.click(f.boxCentre(0), Qt::RightButton);
    f.click(f.boxCentre(2)); // a row without a box
    // Pressed on the box, released beside it.
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.boxCentre(1));
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.boxCentre(1) + QPoint(20, 0));
    QCOMPARE(f.states(), (QVector<int>{0, 2, -1}));
    QCOMPARE(changed.count(), 0);

    // A disabled row ignores its box.
    QAbstractItemModel *model = f.itemModel();
    if (auto *table = qobject_cast<QTableWidget *>(f.view.get()))
        table->item(0, 0)->setFlags(table->item(0, 0)->flags() & ~Qt::ItemIsEnabled);
    else
        qobject_cast<QTreeWidget *>(f.view.get())
            ->topLevelItem(0)
            ->setFlags(qobject_cast<QTreeWidget *>(f.view.get())->topLevelItem(0)->flags() & ~Qt::ItemIsEnabled);
    f.click(f.boxCentre(0));
    // Reads the model directly: the disabled row must still hold 0.
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestCheckStateDelegate::spaceTogglesCurrentRow_data()
{
    // One row per view kind, the same rows as paintsSkinImages.
    paintsSkinImages_data();
}

void TestCheckStateDelegate::spaceTogglesCurrentRow()
{
    QFETCH(QString, kind);
    Fixture f(kind, {0, 1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy changed(f.rows, &ZuCheckStateDelegate::rowCheckChanged);
    // The current cell is in another column: Space still means the row's box.
    f.view->setCurrentIndex(f.itemModel()->index(1, 1));
    f.view->setFocus();
    QTest::keyClick(f.view.get(), Qt::Key_Space);
    QCOMPARE(f.states(), (QVector<int>{0, 2, 2}));
    QTest::keyClick(f.view.get(), Qt::Key_Space);
    QCOMPARE(f.states(), (QVector<int>{0, 0, 2}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), (QVariantList{1, 2}));
    QCOMPARE(changed.at(1), (QVariantList{1, 0}));
    // Other keys still move the current row.
    QTest::keyClick(f.view.get(), Qt::Key_Down);
    QCOMPARE(f.view->currentIndex().row(), 2);
}

void TestCheckStateDelegate::headerFollowsRows_data()
{
    // header is the expected rowsState: 0 when no row is checked or partial, 1 when some are, 2
    // when every shown row with a box is at 2. An empty view gives 0 and a disabled header box.
    // hidden is a row to hide, or -1 for none.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("states");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("header");
    QTest::addColumn<bool>("enabled");
    for (const QString &kind : kinds) {
        QTest::addRow("%s: none", qPrintable(kind)) << kind << QVector<int>{0, 0, 0} << -1 << 0 << true;
        QTest::addRow("%s: one", qPrintable(kind)) << kind << QVector<int>{0, 2, 0} << -1 << 1 << true;
        QTest::addRow("%s: one partial", qPrintable(kind)) << kind << QVector<int>{1, 0, 0} << -1 << 1 << true;
        QTest::addRow("%s: all", qPrintable(kind)) << kind << QVector<int>{2, 2, 2} << -1 << 2 << true;
        QTest::addRow("%s: all shown", qPrintable(kind)) << kind << QVector<int>{2, 0, 2} << 1 << 2 << true;
        QTest::addRow("%s: empty", qPrintable(kind)) << kind << QVector<int>{} << -1 << 0 << false;
    }
    QTest::newRow("rows without a box do not count") << kinds.at(0) << QVector<int>{2, -1, 2} << -1 << 2 << true;
}

void TestCheckStateDelegate::headerFollowsRows()
{
    QFETCH(QString, kind);
    QFETCH(QVector<int>, states);
    QFETCH(int, hidden);
    QFETCH(int, header);
    QFETCH(bool, enabled);
    Fixture f(kind, states);
    if (hidden >= 0) {
        f.hideRow(hidden);
        // refresh makes the header recount after the row is hidden. In "all shown" the unchecked
        // row 1 is hidden, leaving rows 0 and 2, both at 2.
        f.header->refresh();
    }
    QCOMPARE(f.header->rowsState(), header);
    QCOMPARE(f.header->isEnabled(), enabled);
    if (states.isEmpty())
        return;
    // Changes made by the page reach the header box on the next turn of the event loop.
    for (int r = 0; r < states.size(); ++r)
        f.rows->setCheckState(r, 2);
    QTRY_COMPARE(f.header->checkState(), 2);
    f.rows->setCheckState(0, 0);
    QTRY_COMPARE(f.header->checkState(), 1);
}

void TestCheckStateDelegate::headerClickSetsShownRows_data()
{
    paintsSkinImages_data();
}

void TestCheckStateDelegate::headerClickSetsShownRows()
{
    QFETCH(QString, kind);
    Fixture f(kind, {0, 2, 0, 1});
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy changed(f.rows, &ZuCheckStateDelegate::rowCheckChanged);
    QSignalSpy summary(f.rows, &ZuCheckStateDelegate::checkStatesChanged);
    ZuStyleCheckBoxSubImageWidget *box = f.header->box();
    QCOMPARE(f.header->rowsState(), 1);
    // The box sits over the check column's header section.
    const QHeaderView *header = qobject_cast<QHeaderView *>(f.header->parentWidget()->parentWidget());
    QVERIFY(header);
    QVERIFY(header->rect().contains(f.header->geometry()));
    QCOMPARE(f.header->x(), ZuCheckStateDelegate::BoxLeft);

    // A header click follows the row rule: from "some" to all, then from all to none. Each click
    // is one checkStatesChanged carrying the new state, and no rowCheckChanged.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(f.states(), (QVector<int>{2, 2, 2, 2}));
    QCOMPARE(f.header->rowsState(), 2);
    QCOMPARE(summary.count(), 1);
    QCOMPARE(summary.at(0).at(0).toInt(), 2);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(f.states(), (QVector<int>{0, 0, 0, 0}));
    QCOMPARE(f.header->rowsState(), 0);
    QCOMPARE(summary.count(), 2);
    QCOMPARE(changed.count(), 0);
    if (f.model) {
        for (const Record &rec : qAsConst(f.records))
            QVERIFY(!rec.picked);
    }

    // Rows hidden by a filter keep their state: the user cannot see them.
    f.rows->setCheckState(3, 1);
    f.hideRow(3);
    f.header->refresh();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(f.states(), (QVector<int>{2, 2, 2, 1}));
    QCOMPARE(f.header->rowsState(), 2);
}

void TestCheckStateDelegate::checkAllIsOneChange_data()
{
    paintsSkinImages_data();
}

void TestCheckStateDelegate::checkAllIsOneChange()
{
    QFETCH(QString, kind);
    // With 2000 rows, per-row signalling would show as 2000 dataChanged emissions.
    // setAllCheckStates must give exactly one dataChanged and one checkStatesChanged.
    Fixture f(kind, QVector<int>(2000, 0));
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy modelChanges(f.itemModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy summary(f.rows, &ZuCheckStateDelegate::checkStatesChanged);
    QSignalSpy changed(f.rows, &ZuCheckStateDelegate::rowCheckChanged);
    f.rows->setAllCheckStates(2);
    QCOMPARE(modelChanges.count(), 1);
    QCOMPARE(summary.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.states(), QVector<int>(2000, 2));
    QCOMPARE(f.header->rowsState(), 2);
    QCOMPARE(f.boxPixel(0), TestSkin::checkColor(5));
    if (f.model) {
        for (const Record &rec : qAsConst(f.records))
            QVERIFY(rec.picked);
    }
    // Out-of-range states are refused.
    f.rows->setAllCheckStates(3);
    f.rows->setCheckState(0, -1);
    QCOMPARE(summary.count(), 1);
    QCOMPARE(f.rows->checkState(0), 2);
}

void TestCheckStateDelegate::listModelReadsTheRecords()
{
    QVector<Record> records{{QStringLiteral("a"), false, 0}, {QStringLiteral("b"), true, 2}};
    std::unique_ptr<ZuCheckableListModel> model(ZuCheckableListModel::overList(
        records, [](const Record &rec) { return rec.picked; },
        [](Record &rec, int state) { rec.picked = state != 0; }));
    // addColumn returns the new column's index. No separate check column was added here, so column
    // 0 holds the names and the boxes together.
    const int name = model->addColumn(QStringLiteral("Name"), [&records](int row) { return records.at(row).name; });
    QCOMPARE(name, 0);
    QCOMPARE(model->columnCount(), 1);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // A bool in the record reads as 0 or 2.
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), 2);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("a"));
    QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(model->setData(model->index(0, 0), 2, Qt::CheckStateRole));
    QVERIFY(records.at(0).picked);
    // 5 is not a check state and the Edit role is not writable, so both writes return false.
    QVERIFY(!model->setData(model->index(0, 0), 5, Qt::CheckStateRole));
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("x"), Qt::EditRole));

    // States written straight into the records: one change for the column.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    records[0].picked = false;
    records[1].picked = false;
    // checkStatesEdited reports edits made behind the model's back. Its single dataChanged ends at
    // row 1, the last row.
    model->checkStatesEdited();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), 0);

    // The list grew: a reload shows the new rows, read from the records.
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    records.append({QStringLiteral("c"), true, 2});
    // reload resets the model, and rowCount is read again from the records: 3 after the append.
    model->reload();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(2, 0).data(Qt::CheckStateRole).toInt(), 2);

    // A row the getter gives -1 (a record's sub-row) has no box: no state, not
    // checkable, not written, not set by a check-all.
    std::unique_ptr<ZuCheckableListModel> partial(ZuCheckableListModel::overList(
        records, [](const Record &rec) { return rec.name == QLatin1String("b") ? -1 : (rec.picked ? 2 : 0); },
        [](Record &rec, int state) { rec.picked = state != 0; }));
    QVERIFY(!partial->index(1, 0).data(Qt::CheckStateRole).isValid());
    QVERIFY(!(partial->flags(partial->index(1, 0)) & Qt::ItemIsUserCheckable));
    QVERIFY(!partial->setData(partial->index(1, 0), 2, Qt::CheckStateRole));
    QVERIFY(!records.at(1).picked);
    partial->setAllCheckStates(2);
    // The check-all sets "a" and "c" through the setter and skips "b", whose getter gives -1.
    QVERIFY(records.at(0).picked && !records.at(1).picked && records.at(2).picked);
}

void TestCheckStateDelegate::listModelKeepsCounts()
{
    // States 0, 1, 2 and -1 (no box) in a table; after every kind of change the kept
    // counts must be what a walk over the records gives, and the header box must agree.
    QVector<int> states{2, 0, -1, 1, 2, 0, -1, 0};
    QTableView table;
    // Three functions over states give the row count, each row's state and the per-row write. The
    // check lambda walks the same vector, so any count the model keeps must match it.
    auto *model = new GrowingModel([&states] { return states.size(); }, [&states](int row) { return states.at(row); },
                                   [&states](int row, int state) { states[row] = state; }, &table);
    model->addColumn(QString(), {});
    table.setModel(model);
    auto *rows = new ZuCheckStateDelegate(&table, 0);
    auto *header = new ZuHeaderCheckBox(rows);
    table.resize(320, 240);
    table.show();

    // Recounts boxes, checked rows and partial rows from the vector, then compares them with the
    // model's kept counts and the header. Header rule: no boxes gives 0, all boxes checked gives
    // 2, any checked or partial row gives 1, otherwise 0. At the start {2,0,-1,1,2,0,-1,0} has 6
    // boxes, 2 checked and 1 partial, so the header must read 1.
    auto check = [&](const char *step) {
        int boxes = 0, all = 0, some = 0;
        for (int state : qAsConst(states)) {
            boxes += state >= 0;
            all += state == 2;
            some += state == 1;
        }
        const QByteArray where = QByteArray("after ") + step;
        QVERIFY2(model->boxCount() == boxes, where.constData());
        QVERIFY2(model->checkedCount() == all, where.constData());
        QVERIFY2(model->partialCount() == some, where.constData());
        const int expected = boxes == 0 ? 0 : all == boxes ? 2 : (all > 0 || some > 0) ? 1 : 0;
        QVERIFY2(header->rowsState() == expected, where.constData());
    };
    check("the start");
    QVERIFY(model->setData(model->index(1, 0), 2, Qt::CheckStateRole));
    check("one row checked");
    QVERIFY(model->setData(model->index(3, 0), 0, Qt::CheckStateRole));
    check("a partial row cleared");
    // Row 2 holds -1, so the write is refused and every count stays as it was.
    QVERIFY(!model->setData(model->index(2, 0), 2, Qt::CheckStateRole));
    check("a row without a box refused");
    // Announces three partial rows at row 2. The next line adds a row at 0 with no signal, and
    // reload must find it by recounting.
    model->insertBy(2, 3, [&] { states.insert(2, 3, 1); });
    states.insert(0, 0); // a row the model is not told of yet: the next reset finds it
    model->reload();
    check("rows inserted, then a reload");
    // Inserting -1 at 4 and then 2 at 4 leaves the checked row at 4 and the row without a box at
    // 5.
    model->insertBy(4, 2, [&] {
        states.insert(4, -1);
        states.insert(4, 2);
    });
    check("a checked row and a row without a box inserted");
    model->removeBy(0, 3, [&] { states.remove(0, 3); });
    check("rows removed");
    // The predicate chooses the rows to set: 0, 2, 4 and so on.
    model->setAllCheckStates(2, [](int row) { return row % 2 == 0; });
    check("every other row checked");
    // From here a check-all is the owner's own loop over its records.
    model->setAllSetter([&states](int state) {
        for (int &row : states)
            row = row >= 0 ? state : row;
    });
    rows->setAllCheckStates(2);
    check("all checked by the owner's loop");
    rows->setAllCheckStates(0);
    check("all cleared by the delegate");
    states[0] = 2; // written behind the model's back, then reported
    states[1] = 1;
    model->checkStatesEdited();
    check("states edited by the owner");
    // With a row hidden the header box counts the shown rows only.
    table.setRowHidden(0, true);
    header->refresh();
    int shown = 0, checked = 0;
    // countVisible skips hidden row 0 and rows with -1; checked counts the 2s among the rows left.
    rows->countVisible(&shown, &checked);
    QCOMPARE(checked, int(std::count(states.begin() + 1, states.end(), 2)));
    QCOMPARE(shown, int(states.size() - 1 - std::count(states.begin() + 1, states.end(), -1)));
}

void TestCheckStateDelegate::sharedStateIsOneChange()
{
    // Rows that stand for one state (a kind erased as a whole): a click on one row
    // changes every row, so the whole column must report it and the counts follow.
    int kindState = 0;
    QVector<Record> records(5);
    QTableView table;
    // Every row reads and writes the same kindState, so the five rows share one state.
    auto *model =
        new ZuCheckableListModel([&records] { return records.size(); }, [&kindState](int) { return kindState; },
                                 [&kindState](int, int state) { kindState = state; }, &table);
    // With shared states, a write to one row must be reported as a change of the whole column: one
    // dataChanged from row 0 to row 4.
    model->setStatesShared(true);
    model->addColumn(QString(), {});
    table.setModel(model);
    auto *rows = new ZuCheckStateDelegate(&table, 0);
    auto *header = new ZuHeaderCheckBox(rows);
    table.resize(320, 240);
    table.show();
    QCOMPARE(model->checkedCount(), 0);
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      ZuCheckStateDelegate::boxRect(table.visualRect(model->index(2, 0))).center());
    QCOMPARE(kindState, 2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 4);
    // All five rows now read 2, so checkedCount is 5 and the header shows all.
    QCOMPARE(model->checkedCount(), 5);
    QCOMPARE(header->rowsState(), 2);
}

QTEST_MAIN(TestCheckStateDelegate)
#include "TestCheckStateDelegate.moc"
