// How the call history page of the scan results window scales: opening the page over
// N call records (made in the store's form), checking every row from the header box,
// unchecking one row, and scrolling to the end, each until the window has painted.
// Then the same for the Safari cache page over N entries of 10 files each, and opening
// and closing the last entry's files.
//
//     cmake --build build-release --target bench_record_pages skins
//     QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_record_pages 1000 10000 100000
#include <CallLogView.h>
#include <SafariCache.h>
#include <ZuCheckStateDelegate.h>
#include <ZuHeaderCheckBox.h>

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTextStream>

#include <cstdio>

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
        call.m_date = QStringLiteral("03/08/2023 20:26:40");
        call.m_duration = QStringLiteral("00:01:%1").arg(i % 60, 2, 10, QLatin1Char('0'));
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

// Opens a Page over records in window, then checks every row from the header box,
// unchecks one row and jumps to the end; prints the four figures (no line end).
template<typename Page, typename Record> Page *measure(QWidget *window, QList<Record> *records)
{
    Page *page = nullptr;
    const double open = timed(window, [&] {
        page = new Page(1, records, window);
        page->setGeometry(window->rect());
        page->ReloadData();
        page->show();
    });
    const double all = timed(window, [&] {
        page->checkDelegate()->setAllCheckStates(2, true);
        page->headerBox()->refresh();
    });
    const double one = timed(window, [&] {
        page->model()->setData(page->model()->index(0, 0), 0, Qt::CheckStateRole);
        page->headerBox()->rowsState();
    });
    const double end = timed(window, [&] {
        QScrollBar *bar = page->table()->verticalScrollBar();
        bar->setValue(bar->maximum());
    });
    std::printf("%10d %10.1f %12.1f %12.1f %12.1f", int(records->size()), open, all, one, end);
    return page;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QList<int> sizes = benchSizes(argc, argv, 100000);
    std::printf("%10s %10s %12s %12s %12s\n", "records", "open ms", "check all ms", "one row ms", "to end ms");
    for (int size : qAsConst(sizes)) {
        QList<CallLogRecord> calls = makeCalls(size);
        for (CallLogRecord &call : calls)
            call.m_checked = false;
        QWidget window;
        window.resize(667, 492);
        window.show();
        measure<CallLogView>(&window, &calls);
        std::printf("\n");
    }
    std::printf("\nSafari cache, 10 files per entry\n%10s %10s %12s %12s %12s %12s\n", "entries", "open ms",
                "check all ms", "one row ms", "to end ms", "last open ms");
    for (int size : qAsConst(sizes)) {
        QList<SafariCacheRecord> entries = makeCache(size);
        QWidget window;
        window.resize(667, 492);
        window.show();
        SafariCache *page = measure<SafariCache>(&window, &entries);
        const QModelIndex last = page->model()->index(page->FirstRowOfRecord(size - 1), SafariCache::ItemColumn);
        const double expand = timed(&window, [&] {
            page->AddSubItemShow(last);
            page->AddSubItemShow(last);
        });
        std::printf(" %12.1f\n", expand);
    }
    return 0;
}
