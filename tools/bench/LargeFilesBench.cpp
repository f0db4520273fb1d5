// bench_large_files: the large-file list page over a generated list.
//
//   QT_QPA_PLATFORM=offscreen bench_large_files [count]      (default 10000)
//
// Fills the store's large-file list with count files of mixed kinds (every fourth with a
// thumbnail of its own, the others falling back on the video or music picture or none),
// shows the page at its form size, then times: the load (ResetView and LoadLargeFiles,
// then one paint), a search that hides about half the rows (size above 300 MB, format
// .MOV), check-all and clear-all with the header box, and a scroll to the bottom. Each
// figure is the wall time of the call followed by the event loop's pending work.
#include <LargeFilesCleanView.h>
#include <ZuCustomNOButton.h>
#include <ZuStyleComboBox.h>
#include <ZuStyleTableWidget.h>

#include <AppStyle.h>
#include <GlobalData.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTest>

namespace {

qint64 timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    QCoreApplication::processEvents();
    return clock.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;

    QTemporaryDir pictures;
    const char *kinds[] = {".MOV", ".MP4", ".m4a", ".pdf", ".zip", ".M4V", ".MP3", ".MOV"};
    QStringList thumbnails;
    for (int i = 0; i < 16; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 22, 120, 200));
        const QString file = pictures.path() + QStringLiteral("/t%1.jpg").arg(i);
        image.save(file, "JPG", 85);
        thumbnails.append(file);
    }
    QList<OneKeyItemRecord> &list = CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles;
    for (int i = 0; i < count; ++i) {
        OneKeyItemRecord record;
        record.m_key = QStringLiteral("FILE_%1%2").arg(i).arg(QLatin1String(kinds[i % 8]));
        record.m_name = record.m_key;
        record.m_size = quint64(50 + (i * 7919) % 600) * 1024 * 1024;
        record.m_path = i % 4 == 0 ? thumbnails.at(i % thumbnails.size()) : QString();
        list.append(record);
    }

    LargeFilesCleanView page;
    page.resize(863, 610);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 1;

    const qint64 load = timed([&] {
        page.ResetView();
        page.LoadLargeFiles(&list);
        page.repaint();
    });
    const qint64 search = timed([&] {
        page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->setText(QStringLiteral("300"));
        page.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"))->setCurrentText(QStringLiteral(".MOV"));
        page.filterSizeSlot();
        page.repaint();
    });
    int shown = 0;
    for (int row = 0; row < page.table()->rowCount(); ++row)
        shown += page.table()->isRowHidden(row) ? 0 : 1;
    const qint64 showAll = timed([&] {
        page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->clear();
        page.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(0);
        page.filterSizeSlot();
        page.repaint();
    });
    const qint64 checkAll = timed([&] {
        QTest::mouseClick(page.headerCheckBox(), Qt::LeftButton);
        page.repaint();
    });
    int checked = 0;
    for (const OneKeyItemRecord &record : qAsConst(list))
        checked += record.m_checked ? 1 : 0;
    const qint64 clearAll = timed([&] {
        QTest::mouseClick(page.headerCheckBox(), Qt::LeftButton);
        page.repaint();
    });
    const qint64 scroll = timed([&] {
        page.table()->scrollToBottom();
        page.repaint();
    });

    out << "files " << count << ", rows with widgets after the scroll " << page.BuiltRowCount() << "\n";
    out << "load " << load << " ms\n";
    out << "search (size > 300 MB, .MOV; " << shown << " rows shown) " << search << " ms\n";
    out << "search showing every row " << showAll << " ms\n";
    out << "check all (" << checked << " records) " << checkAll << " ms\n";
    out << "clear all " << clearAll << " ms\n";
    out << "scroll to the bottom " << scroll << " ms\n";
    return 0;
}
