// How the text-message page of the scan results window scales: opening it over N
// conversations (the first holding N messages), clicking that conversation, then
// scrolling its message pane to the end one step at a time (each step appends a batch
// of 20 bubbles), and scrolling the conversation table to the end (51 rows a batch).
// Every step is timed until the window has painted.
//
//     cmake --build build-release --target bench_conversation_pages skins
//     QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_conversation_pages 1000 10000
#include <MessageView.h>
#include <ZuStyleScrollArea.h>
#include <ZuStyleTableWidget.h>

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdio>

namespace {

QList<SmsConversationRecord> makeConversations(int count)
{
    QList<SmsConversationRecord> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        SmsConversationRecord c;
        c.m_id = 100000 + i;
        c.m_addresses = QStringLiteral("+49 30 %1").arg(i);
        c.m_names = QStringLiteral("Jürgen Müller %1").arg(i);
        const int messages = i == 0 ? count : 3;
        for (int m = 0; m < messages; ++m) {
            SmsMessageRecord message;
            message.m_text = QStringLiteral("Message %1 of a long conversation, long enough to wrap once").arg(m);
            message.m_outgoing = m % 2;
            message.m_date = QStringLiteral("03/08/2023 20:26:40");
            c.m_messages << message;
        }
        list << c;
    }
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
            page->table()->setCurrentCell(0, 3);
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
        while (page->builtRows() < size && steps < size) {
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
