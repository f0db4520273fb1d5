// How the call history page of the scan results window scales: opening the page over
// N call records (made in the store's form), checking every row from the header box,
// unchecking one row, and scrolling to the end, each until the window has painted.
// Then the same for the Safari cache page over N entries of 10 files each, and opening
// and closing the last entry's files.
//
// The floor, measured in the same run: a plain QTableView over a minimal model of the
// same records (check state read from the records' flags), same size and columns; check
// all is a loop over the flags and one change for the column, one row is setData; the
// view wears the page's style sheet and font (the look is no part of the comparison). Each
// step is the median of --repeat runs (default 9); the ratio is page over floor.
//
//     cmake --build build-release --target bench_record_pages skins
//     QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_record_pages 1000 10000 100000
#include <AppStyle.h>
#include <CallLogView.h>
#include <DeviceTime.h>
#include <SafariCache.h>
#include <ZuCheckStateDelegate.h>
#include <ZuHeaderCheckBox.h>

#include "BenchTiming.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QList<CallLogRecord> makeCalls(int count)
{
    QList<CallLogRecord> calls;
    calls.reserve(count);
    for (int i = 0; i < count; ++i) {
        CallLogRecord call;
        call.m_id = 100000 + i;
        call.m_number = QStringLiteral("+49 30 %1").arg(i);
        call.m_name = i % 3 ? QStringLiteral("Jürgen Müller %1").arg(i) : QString();
        call.m_time = 700000000 + quint32(i) * 61;
        call.m_duration = 60 + i % 60;
        call.m_callType = i % 5;
        calls << call;
    }
    return calls;
}

QList<SafariCacheRecord> makeCache(int count)
{
    QList<SafariCacheRecord> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        SafariCacheRecord entry;
        entry.m_id = 100000 + i;
        entry.m_item = QStringLiteral("https://www.example.org/page/%1").arg(i);
        entry.m_size = 4096 + i;
        entry.m_checked = false;
        for (int f = 0; f < 10; ++f)
            entry.m_files << SafariCacheFileRecord{1024 * f, QStringLiteral("fsCachedData/%1-%2").arg(i).arg(f)};
        entries << entry;
    }
    return entries;
}

int repeats = 9;

template<typename Step> double median(QWidget *window, Step step)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i)
        times.push_back(timed(window, [&] { step(i); }));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The least a list of records with a check column needs: a model that reads the cells
// and the flag straight from the records.
template<typename Record> class FloorModel : public QAbstractTableModel
{
public:
    FloorModel(QList<Record> *records, int columns, QObject *parent)
        : QAbstractTableModel(parent)
        , m_records(records)
        , m_columns(columns)
    { }
    int rowCount(const QModelIndex & = QModelIndex()) const override { return m_records->size(); }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Record &record = m_records->at(index.row());
        if (role == Qt::CheckStateRole && index.column() == 0)
            return record.m_checked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole && index.column() > 0)
            return text(record, index.column());
        return QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractTableModel::flags(index) | (index.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole)
            return false;
        (*m_records)[index.row()].m_checked = value.toInt() != 0;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    void setAll(bool checked)
    {
        for (Record &record : *m_records)
            record.m_checked = checked;
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    }

private:
    static DeviceTime::Formatter &dates()
    {
        static DeviceTime::Formatter formatter;
        return formatter;
    }
    static QString text(const CallLogRecord &r, int column)
    {
        switch (column) {
        case 1: return r.m_name;
        case 2: return r.m_number;
        case 3: return dates().listDateTime(r.m_time); // written when shown, as the page does
        default: return CallLogRecord::durationText(r.m_duration);
        }
    }
    static QString text(const SafariCacheRecord &r, int column)
    {
        return column == 2 ? r.m_item : column == 4 ? QString::number(r.m_size) : QString();
    }
    QList<Record> *m_records;
    int m_columns;
};

struct Figures
{
    double open, all, one, end;
};

void printRow(int records, const Figures &page, const Figures &floor)
{
    auto cell = [](double a, double b) {
        std::printf(" %8.2f %8.2f %6.2f |", a, b, a / qMax(b, 1e-3));
    };
    std::printf("| %9d |", records);
    cell(page.open, floor.open);
    cell(page.all, floor.all);
    cell(page.one, floor.one);
    cell(page.end, floor.end);
}

void printHeader(const char *what)
{
    std::printf("\n%s: page ms, floor ms, page / floor; medians of %d runs\n", what, repeats);
    std::printf("| %9s | %-24s | %-24s | %-24s | %-24s |", "records", "open", "check all", "one row", "to end");
}

// The floor's steps over a copy of the same records in a plain view of the same size.
template<typename Record> Figures measureFloor(QWidget *window, QList<Record> records, int columns)
{
    QTableView *view = nullptr;
    FloorModel<Record> *model = nullptr;
    Figures f{};
    f.open = median(window, [&](int) {
        delete view;
        view = new QTableView(window);
        view->setGeometry(window->rect());
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(40);
        // The page's look (its style sheet and font), so the floor paints what the page paints.
        view->setFont(AppStyle::instance().fontForStyle(6));
        view->setAlternatingRowColors(true);
        view->setShowGrid(false);
        view->setStyleSheet(QStringLiteral(
            "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
            "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229,242,255);gridline-color: "
            "rgb(255,255,255);border-color: rgb(238, 238, 238);border: none;"));
        model = new FloorModel<Record>(&records, columns, view);
        view->setModel(model);
        view->show();
    });
    f.all = median(window, [&](int i) { model->setAll(i % 2 == 0); });
    f.one = median(window, [&](int i) { model->setData(model->index(0, 0), i % 2 ? 2 : 0, Qt::CheckStateRole); });
    f.end = median(window, [&](int i) {
        QScrollBar *bar = view->verticalScrollBar();
        bar->setValue(i % 2 ? 0 : bar->maximum());
    });
    delete view;
    return f;
}

// Opens a Page over records in window, then checks every row from the header box,
// unchecks one row and jumps to the end, each repeated (alternating states).
template<typename Page, typename Record> Page *measure(QWidget *window, QList<Record> *records, Figures *f)
{
    Page *page = nullptr;
    f->open = median(window, [&](int) {
        delete page;
        page = new Page(1, records, window);
        page->setGeometry(window->rect());
        page->ReloadData();
        page->show();
    });
    f->all = median(window, [&](int i) {
        page->checkDelegate()->setAllCheckStates(i % 2 == 0 ? 2 : 0, true);
        page->headerBox()->refresh();
    });
    f->one = median(window, [&](int i) {
        page->model()->setData(page->model()->index(0, 0), i % 2 ? 2 : 0, Qt::CheckStateRole);
        page->headerBox()->rowsState();
    });
    f->end = median(window, [&](int i) {
        QScrollBar *bar = page->table()->verticalScrollBar();
        bar->setValue(i % 2 ? 0 : bar->maximum());
    });
    return page;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    repeats = takeCountOption(&args, QStringLiteral("--repeat"), repeats);
    QList<int> sizes;
    for (const QString &arg : qAsConst(args))
        sizes << arg.toInt();
    if (sizes.isEmpty())
        sizes << 100000;
    printHeader("Call history");
    std::printf("\n|---:|---:|---:|---:|---:|\n");
    for (int size : qAsConst(sizes)) {
        QList<CallLogRecord> calls = makeCalls(size);
        for (CallLogRecord &call : calls)
            call.m_checked = false;
        QWidget window;
        window.resize(667, 492);
        window.show();
        Figures page{}, floor{};
        floor = measureFloor(&window, calls, 6);
        measure<CallLogView>(&window, &calls, &page);
        printRow(size, page, floor);
        std::printf("\n");
    }
    printHeader("Safari cache, 10 files per entry");
    std::printf(" %-10s |\n|---:|---:|---:|---:|---:|---:|\n", "last open");
    for (int size : qAsConst(sizes)) {
        QList<SafariCacheRecord> entries = makeCache(size);
        QWidget window;
        window.resize(667, 492);
        window.show();
        Figures page{}, floor{};
        floor = measureFloor(&window, entries, 5);
        SafariCache *cache = measure<SafariCache>(&window, &entries, &page);
        const QModelIndex last = cache->model()->index(cache->FirstRowOfRecord(size - 1), SafariCache::ItemColumn);
        const double expand = median(&window, [&](int) {
            cache->AddSubItemShow(last);
            cache->AddSubItemShow(last);
        });
        printRow(size, page, floor);
        std::printf(" %10.2f |\n", expand);
    }
    return 0;
}
