// How the toolkit's record lists scale: a ZuStyleTableWidget with a
// ZuStyleTabelWidgetCheckBox in every row (as the scan-result record pages
// build it) and a ZuStyleTreeWidget with a CStrangeCheckbox per item, filled,
// painted, scrolled and all checked at 10,000 and 100,000 rows.
//
// Reproduce:
//   cmake -S . -B build -G Ninja && cmake --build build --target bench_widget_lists skins
//   QT_QPA_PLATFORM=offscreen build/tools/bin/bench_widget_lists [rows ...]
//   ... bench_widget_lists --chunk 1000 [rows ...]
// It prints milliseconds per step and per 1,000 rows; a linear step keeps the
// per-1,000 figure about the same from one size to the next. With --chunk N the
// fills return to the event loop every N rows, as a page filling in slices would.

#include "AppStyle.h"
#include "CStrangeCheckbox.h"
#include "ZuLineDelegate.h"
#include "ZuStyleTabelWidgetCheckBox.h"
#include "ZuStyleTableWidget.h"
#include "ZuStyleTreeWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextStream>

#include <memory>

namespace {

int g_chunk = 0; // rows between event-loop turns while filling; 0: never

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

void paintNow(QWidget *widget)
{
    widget->grab();
    QApplication::processEvents();
}

void benchTable(int rows)
{
    QElapsedTimer timer;
    std::unique_ptr<ZuLineDelegate> line;
    ZuStyleTableWidget table;
    table.resize(800, 600);
    table.setColumnCount(3);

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
    line.reset(new ZuLineDelegate(&table));
    table.setItemDelegate(line.get());
    report("table fill", rows, timer.elapsed());

    timer.restart();
    table.show();
    paintNow(&table);
    report("table first paint", rows, timer.elapsed());

    timer.restart();
    for (int step = 1; step <= 20; ++step) {
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum() * step / 20);
        paintNow(&table);
    }
    report("table 20 scroll steps", rows, timer.elapsed());

    timer.restart();
    for (ZuStyleTabelWidgetCheckBox *box : qAsConst(boxes))
        box->setCheckState(0);
    paintNow(&table);
    report("table uncheck all", rows, timer.elapsed());

    timer.restart();
    table.setRowCount(0);
    report("table clear", rows, timer.elapsed());
}

void benchTree(int rows)
{
    QElapsedTimer timer;
    ZuStyleTreeWidget tree;
    tree.resize(400, 600);
    tree.setColumnCount(2);
    tree.setHeaderHidden(true);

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
        else if (args.at(i).toInt() > 0)
            sizes.append(args.at(i).toInt());
    }
    if (sizes.isEmpty())
        sizes = {10000, 100000};

    for (int rows : qAsConst(sizes)) {
        out() << "rows: " << rows
              << (g_chunk > 0 ? QStringLiteral(", event loop every %1 rows").arg(g_chunk) : QString()) << '\n';
        benchTable(rows);
        benchTree(rows);
    }
    return 0;
}
