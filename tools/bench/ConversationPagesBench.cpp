// How the text-message page of the scan results window scales: opening it over N
// conversations (the first holding N messages), clicking that conversation, then
// scrolling its message pane to the end one step at a time (each step appends a batch
// of 20 bubbles), and scrolling the conversation list to the end a page at a time.
// Every step is timed until the window has painted.
//
//     cmake --build build-release --target bench_conversation_pages skins
//     QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_conversation_pages 1000 10000
//
// With --list the conversation list alone is set against its floor, measured in the same
// run: N conversations of --messages M messages each (default 10), shown once by the
// page and once by a plain QTableView over a minimal model of the same records (same
// window, row height, style sheet and font). Each side scrolls the list --steps S wheel
// steps (3 rows each, default 400), every step timed until painted, then to its end
// untimed; memory is the heap in use (glibc's mallinfo2) the records and the list add,
// measured after the end was reached. Runs alternate sides (--runs R, default 3, each
// side first in turn); printed: medians and the worst step, the ratio of the medians.
#include <MessageView.h>
#include <ZuStyleScrollArea.h>

#include "BenchTiming.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <DeviceTime.h>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

QList<SmsConversationRecord> makeConversations(int count, int messagesEach = -1)
{
    QList<SmsConversationRecord> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        SmsConversationRecord c;
        c.m_id = 100000 + i;
        c.m_addresses = QStringLiteral("+49 30 %1").arg(i);
        c.m_names = QStringLiteral("Jürgen Müller %1").arg(i);
        const int messages = messagesEach >= 0 ? messagesEach : i == 0 ? count : 3;
        for (int m = 0; m < messages; ++m) {
            SmsMessageRecord message;
            message.m_text = QStringLiteral("Message %1 of a long conversation, long enough to wrap once").arg(m);
            message.m_outgoing = m % 2;
            message.m_time = 700000000; // 2023-03-08 in most zones
            c.m_messages << message;
        }
        list << c;
    }
    return list;
}

qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// The least a conversation list needs: a model reading the box state and the row's
// texts straight from the records.
class FloorModel : public QAbstractTableModel
{
public:
    FloorModel(const QList<SmsConversationRecord> *records, QObject *parent)
        : QAbstractTableModel(parent)
        , m_records(records)
    { }
    int rowCount(const QModelIndex & = QModelIndex()) const override { return m_records->size(); }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const SmsConversationRecord &record = m_records->at(index.row());
        if (role == Qt::CheckStateRole && index.column() == 0)
            return record.m_checked ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole || index.column() != 2)
            return QVariant();
        const QString name = record.m_names.isEmpty() ? record.m_addresses : record.m_names;
        if (record.m_messages.isEmpty())
            return name;
        const SmsMessageRecord &first = record.m_messages.first();
        return name + QLatin1Char(' ') + m_dates.listDateTime(first.m_time).left(10) + QLatin1Char('\n') + first.m_text;
    }

private:
    const QList<SmsConversationRecord> *m_records;
    mutable DeviceTime::Formatter m_dates; // the date written when shown, as the page does
};

struct ListFigures
{
    double step = 0;  // median step, ms
    double worst = 0; // slowest step, ms
    double heapMb = 0;
};

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Scrolls bar by wheel steps, each timed until painted.
void scrollSteps(QWidget *window, QScrollBar *bar, int steps, ListFigures *figures)
{
    QVector<double> times;
    for (int i = 0; i < steps && bar->value() < bar->maximum(); ++i)
        times << timed(window, [&] { bar->setValue(bar->value() + 3 * bar->singleStep()); });
    figures->step = median(times);
    figures->worst = times.isEmpty() ? 0 : *std::max_element(times.cbegin(), times.cend());
}

ListFigures measurePage(QWidget *window, int size, int messages, int steps)
{
    ListFigures figures;
    const qint64 before = heapBytes();
    {
        QList<SmsConversationRecord> list = makeConversations(size, messages);
        auto *page = new MessageView(1, &list, window);
        page->setGeometry(window->rect());
        page->ReloadData();
        page->show();
        QCoreApplication::processEvents();
        QScrollBar *bar = page->table()->verticalScrollBar();
        scrollSteps(window, bar, steps, &figures);
        // To the end as a reader would get there: every row the list holds shown once.
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            QCoreApplication::processEvents();
        }
        figures.heapMb = (heapBytes() - before) / 1048576.0;
        delete page;
    }
    return figures;
}

ListFigures measureFloor(QWidget *window, int size, int messages, int steps)
{
    ListFigures figures;
    const qint64 before = heapBytes();
    {
        QList<SmsConversationRecord> list = makeConversations(size, messages);
        auto *view = new QTableView(window);
        // The page's look, so the floor paints what the page paints.
        MessageView look(1, nullptr);
        view->setStyleSheet(look.table()->styleSheet());
        view->setFont(look.table()->font());
        view->setModel(new FloorModel(&list, view));
        view->verticalHeader()->hide();
        view->horizontalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(56);
        view->setColumnWidth(0, 28);
        view->setColumnWidth(1, 40);
        view->horizontalHeader()->setStretchLastSection(true);
        view->setFixedWidth(314);
        view->setFixedHeight(window->height());
        view->show();
        QCoreApplication::processEvents();
        QScrollBar *bar = view->verticalScrollBar();
        scrollSteps(window, bar, steps, &figures);
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            QCoreApplication::processEvents();
        }
        figures.heapMb = (heapBytes() - before) / 1048576.0;
        delete view;
    }
    return figures;
}

int compareList(QStringList args)
{
    const int messages = takeCountOption(&args, QStringLiteral("--messages"), 10);
    const int steps = takeCountOption(&args, QStringLiteral("--steps"), 400);
    const int runs = takeCountOption(&args, QStringLiteral("--runs"), 3);
    args.removeAll(QStringLiteral("--list"));
    QList<int> sizes;
    for (const QString &arg : qAsConst(args))
        sizes << arg.toInt();
    if (sizes.isEmpty())
        sizes << 10000;
    std::printf("conversation list against its floor; %d messages each, %d wheel steps, medians of %d runs\n", messages,
                steps, runs);
    std::printf("%8s | %9s %9s %9s %6s | %9s %9s %9s %6s\n", "records", "step ms", "worst ms", "floor ms", "ratio",
                "heap MB", "floor MB", "", "ratio");
    for (int size : qAsConst(sizes)) {
        QWidget window;
        window.resize(790, 520);
        window.show();
        QVector<double> pageStep, floorStep, pageHeap, floorHeap;
        double pageWorst = 0;
        double floorWorst = 0;
        for (int run = 0; run < runs; ++run) {
            for (int side = 0; side < 2; ++side) {
                if ((side + run) % 2 == 0) {
                    const ListFigures f = measurePage(&window, size, messages, steps);
                    pageStep << f.step;
                    pageHeap << f.heapMb;
                    pageWorst = qMax(pageWorst, f.worst);
                } else {
                    const ListFigures f = measureFloor(&window, size, messages, steps);
                    floorStep << f.step;
                    floorHeap << f.heapMb;
                    floorWorst = qMax(floorWorst, f.worst);
                }
            }
        }
        const double ps = median(pageStep), fs = median(floorStep), ph = median(pageHeap), fh = median(floorHeap);
        std::printf("%8d | %9.2f %9.2f %9.2f %6.2f | %9.1f %9.1f %9s %6.2f\n", size, ps, pageWorst, fs,
                    fs > 0 ? ps / fs : 0.0, ph, fh, "", fh > 0 ? ph / fh : 0.0);
        std::printf("%8s | floor worst step %.2f ms\n", "", floorWorst);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--list")))
        return compareList(args);
    const QList<int> sizes = benchSizes(argc, argv, 10000);
    std::printf("%8s %8s %8s %10s %10s %10s %10s %10s\n", "records", "open ms", "click ms", "batch1 ms", "batchN ms",
                "pane max", "rows max", "rows end");
    for (int size : qAsConst(sizes)) {
        QList<SmsConversationRecord> list = makeConversations(size);
        QWidget window;
        window.resize(790, 520);
        window.show();
        MessageView *page = nullptr;
        const double open = timed(&window, [&] {
            page = new MessageView(1, &list, &window);
            page->setGeometry(window.rect());
            page->ReloadData();
            page->show();
        });
        const double click = timed(&window, [&] {
            page->table()->setCurrentIndex(page->table()->model()->index(0, 3));
            page->isCheckedRow(0, 3);
        });
        // The pane to the end: every step moves the bar to its end, which asks for the
        // next batch.
        QScrollBar *bar = page->pane()->verticalScrollBar();
        double first = 0;
        double last = 0;
        double paneMax = 0;
        int batches = 0;
        while (page->paneWidgets().size() < size && batches < size) {
            const double ms = timed(&window, [&] { bar->setValue(bar->maximum()); });
            if (batches == 0)
                first = ms;
            last = ms;
            paneMax = qMax(paneMax, ms);
            ++batches;
        }
        if (qEnvironmentVariableIsSet("BENCH_PANE_ONLY")) {
            std::printf("%8d %8.1f %8.1f %10.1f %10.1f %10.1f\n", size, open, click, first, last, paneMax);
            delete page;
            continue;
        }
        QScrollBar *rows = page->table()->verticalScrollBar();
        double rowsMax = 0;
        int steps = 0;
        while (rows->value() < rows->maximum() && steps < size) {
            rowsMax = qMax(rowsMax, timed(&window, [&] { rows->setValue(rows->value() + rows->pageStep()); }));
            ++steps;
        }
        const double toEnd = timed(&window, [&] { rows->setValue(rows->maximum()); });
        std::printf("%8d %8.1f %8.1f %10.1f %10.1f %10.1f %10.1f %10.1f\n", size, open, click, first, last, paneMax,
                    rowsMax, toEnd);
        delete page;
    }
    return 0;
}
