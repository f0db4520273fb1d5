// How the toolkit's record lists scale, filled, painted, scrolled and all
// checked at 10,000 and 100,000 rows, in these forms:
//   widget   ZuStyleTableWidget with a ZuStyleTabelWidgetCheckBox in every row
//   plain    a plain QTableWidget with the check state on the item (the yardstick)
//   delegate ZuStyleTableWidget with the check state on the item, painted by
//            ZuCheckStateDelegate, with the header box (useCheckColumn)
//   model    QTableView over a ZuCheckableListModel of a record list, painted
//            by ZuCheckStateDelegate, with the header box
//   tree     ZuStyleTreeWidget with a CStrangeCheckbox per item
//
// Reproduce (Release, in a build folder of its own):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_widget_lists skins
//   QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_widget_lists [--form NAME] [rows ...]
//   ... bench_widget_lists --chunk 1000 [rows ...]
// It prints milliseconds per step and per 1,000 rows; a linear step keeps the
// per-1,000 figure about the same from one size to the next. With --chunk N the
// fills return to the event loop every N rows, as a page filling in slices would.
// "peak memory" is the growth of the peak resident size over the size before
// the fill, per row; run one --form per process for figures that do not carry
// over freed memory from the form before.

#include "AppStyle.h"
#include "CStrangeCheckbox.h"
#include "ZuCheckStateDelegate.h"
#include "ZuCheckableListModel.h"
#include "ZuHeaderCheckBox.h"
#include "ZuLineDelegate.h"
#include "ZuStyleTabelWidgetCheckBox.h"
#include "ZuStyleTableWidget.h"
#include "ZuStyleTreeWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTextStream>

#include <functional>
#include <malloc.h>
#include <memory>

namespace {

int g_chunk = 0; // rows between event-loop turns while filling; 0: never
QString g_form;  // only this form; empty: all

void maybeProcessEvents(int row)
{
    if (g_chunk > 0 && (row + 1) % g_chunk == 0)
        QCoreApplication::processEvents();
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void report(const char *step, int rows, qint64 ms)
{
    out() << QStringLiteral("  %1 %2 ms  (%3 ms per 1,000 rows)\n")
                 .arg(QString::fromLatin1(step), -28)
                 .arg(ms, 7)
                 .arg(double(ms) * 1000.0 / rows, 8, 'f', 2);
    out().flush();
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when unreadable.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Peak resident growth from start() on.
class PeakMemory
{
public:
    void start()
    {
        malloc_trim(0);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5"); // resets the peak to the current size
        m_baseKb = statusKb("VmRSS");
    }
    void report(const char *step, int rows) const
    {
        const qint64 grown = statusKb("VmHWM") - m_baseKb;
        out() << QStringLiteral("  %1 %2 MB  (%3 KB per row)\n")
                     .arg(QString::fromLatin1(step), -28)
                     .arg(double(grown) / 1024.0, 7, 'f', 1)
                     .arg(double(grown) / rows, 8, 'f', 2);
        out().flush();
    }

private:
    qint64 m_baseKb = 0;
};

void paintNow(QWidget *widget)
{
    widget->grab();
    QApplication::processEvents();
}

// The steps every table form takes after its fill: first paint, 20 scroll
// steps, a recount of the header box (what one user click on a row costs it;
// forms with one), unchecking every row, and the peak memory so far.
void afterFill(QAbstractScrollArea *view, int rows, ZuHeaderCheckBox *header, const PeakMemory &memory,
               const std::function<void()> &uncheckAll)
{
    QElapsedTimer timer;
    timer.start();
    view->show();
    paintNow(view);
    report("table first paint", rows, timer.elapsed());

    timer.restart();
    for (int step = 1; step <= 20; ++step) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() * step / 20);
        paintNow(view);
    }
    report("table 20 scroll steps", rows, timer.elapsed());

    if (header) {
        timer.restart();
        header->refresh();
        report("header box recount", rows, timer.elapsed());
    }

    timer.restart();
    uncheckAll();
    paintNow(view);
    report("table uncheck all", rows, timer.elapsed());
    memory.report("table peak memory", rows);
}

void benchTable(int rows)
{
    QElapsedTimer timer;
    PeakMemory memory;
    ZuStyleTableWidget table;
    table.resize(800, 600);
    table.setColumnCount(3);

    memory.start();
    timer.start();
    table.setRowCount(rows);
    QList<ZuStyleTabelWidgetCheckBox *> boxes;
    boxes.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        auto *box = new ZuStyleTabelWidgetCheckBox;
        box->setCell(r, 0);
        box->setCheckState(2);
        table.setCellWidget(r, 0, box);
        table.setItem(r, 1, new QTableWidgetItem(QStringLiteral("IMG_%1.JPG").arg(r)));
        table.setItem(r, 2, new QTableWidgetItem(QStringLiteral("%1.00KB").arg(r % 977)));
        boxes.append(box);
        maybeProcessEvents(r);
    }
    table.setItemDelegate(new ZuLineDelegate(&table));
    report("table fill", rows, timer.elapsed());

    afterFill(&table, rows, nullptr, memory, [&boxes] {
        for (ZuStyleTabelWidgetCheckBox *box : qAsConst(boxes))
            box->setCheckState(0);
    });

    timer.restart();
    table.setRowCount(0);
    report("table clear", rows, timer.elapsed());
}

// The check state on the item; checkDelegate: painted by ZuCheckStateDelegate
// on a ZuStyleTableWidget, else a plain QTableWidget with Qt's own indicator.
void benchItemTable(int rows, bool checkDelegate)
{
    QElapsedTimer timer;
    PeakMemory memory;
    std::unique_ptr<QTableWidget> table(checkDelegate ? new ZuStyleTableWidget : new QTableWidget);
    table->resize(800, 600);
    table->setColumnCount(3);
    ZuCheckStateDelegate *boxes =
        checkDelegate ? static_cast<ZuStyleTableWidget *>(table.get())->useCheckColumn(0) : nullptr;

    memory.start();
    timer.start();
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto *check = new QTableWidgetItem;
        check->setCheckState(Qt::Checked);
        table->setItem(r, 0, check);
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("IMG_%1.JPG").arg(r)));
        table->setItem(r, 2, new QTableWidgetItem(QStringLiteral("%1.00KB").arg(r % 977)));
        maybeProcessEvents(r);
    }
    report("table fill", rows, timer.elapsed());

    ZuHeaderCheckBox *header = boxes ? static_cast<ZuStyleTableWidget *>(table.get())->headerCheckBox() : nullptr;
    afterFill(table.get(), rows, header, memory, [&] {
        if (boxes) {
            boxes->setAllCheckStates(0);
        } else {
            for (int r = 0; r < rows; ++r)
                table->item(r, 0)->setCheckState(Qt::Unchecked);
        }
    });

    timer.restart();
    table->setRowCount(0);
    report("table clear", rows, timer.elapsed());
}

struct BenchRecord
{
    QString name;
    qint64 size = 0;
    bool picked = true;
};

// A lazy model over a record list, as a result page shows the store's records.
// The fill includes making the records, which the store would hold anyway.
void benchModelTable(int rows)
{
    QElapsedTimer timer;
    PeakMemory memory;
    QVector<BenchRecord> records;
    QTableView table;
    table.resize(800, 600);

    memory.start();
    timer.start();
    records.reserve(rows);
    for (int r = 0; r < rows; ++r)
        records.append({QStringLiteral("IMG_%1.JPG").arg(r), (r % 977) * 1024, true});
    auto *model = ZuCheckableListModel::overList(
        records, [](const BenchRecord &rec) { return rec.picked; },
        [](BenchRecord &rec, int state) { rec.picked = state == 2; }, &table);
    model->addColumn(QString(), {});
    model->addColumn(QStringLiteral("Name"), [&records](int row) { return records.at(row).name; });
    model->addColumn(QStringLiteral("Size"),
                     [&records](int row) { return QStringLiteral("%1.00KB").arg(records.at(row).size / 1024); });
    table.setModel(model);
    auto *boxes = new ZuCheckStateDelegate(&table, 0);
    auto *header = new ZuHeaderCheckBox(boxes);
    report("table fill", rows, timer.elapsed());

    afterFill(&table, rows, header, memory, [boxes] { boxes->setAllCheckStates(0); });

    timer.restart();
    records.clear();
    model->reload();
    report("table clear", rows, timer.elapsed());
}

void benchTree(int rows)
{
    QElapsedTimer timer;
    ZuStyleTreeWidget tree;
    tree.resize(400, 600);
    tree.setColumnCount(2);
    tree.setHeaderHidden(true);

    PeakMemory memory;
    memory.start();
    timer.start();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows);
    for (int r = 0; r < rows; ++r)
        items.append(new QTreeWidgetItem({QString(), QStringLiteral("Kind %1").arg(r)}));
    tree.addTopLevelItems(items);
    QList<CStrangeCheckbox *> boxes;
    boxes.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        auto *box = new CStrangeCheckbox;
        box->setCheckState(1);
        tree.setItemWidget(items.at(r), 0, box);
        boxes.append(box);
        maybeProcessEvents(r);
    }
    report("tree fill", rows, timer.elapsed());

    timer.restart();
    tree.show();
    paintNow(&tree);
    report("tree first paint", rows, timer.elapsed());

    timer.restart();
    for (CStrangeCheckbox *box : qAsConst(boxes))
        box->setCheckState(2);
    paintNow(&tree);
    report("tree check all", rows, timer.elapsed());
    memory.report("tree peak memory", rows);

    timer.restart();
    tree.clear();
    report("tree clear", rows, timer.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    initAppStyle();

    QList<int> sizes;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--chunk") && i + 1 < args.size())
            g_chunk = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--form") && i + 1 < args.size())
            g_form = args.at(++i);
        else if (args.at(i).toInt() > 0)
            sizes.append(args.at(i).toInt());
    }
    if (sizes.isEmpty())
        sizes = {10000, 100000};

    for (int rows : qAsConst(sizes)) {
        out() << "rows: " << rows
              << (g_chunk > 0 ? QStringLiteral(", event loop every %1 rows").arg(g_chunk) : QString()) << '\n';
        const auto run = [](const char *form) {
            if (!g_form.isEmpty() && g_form != QLatin1String(form))
                return false;
            out() << " " << form << '\n';
            return true;
        };
        if (run("widget"))
            benchTable(rows);
        if (run("plain"))
            benchItemTable(rows, false);
        if (run("delegate"))
            benchItemTable(rows, true);
        if (run("model"))
            benchModelTable(rows);
        if (run("tree"))
            benchTree(rows);
    }
    return 0;
}
