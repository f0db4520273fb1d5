// bench_large_files: the large-file list page against its floor, over a generated list.
//
//   QT_QPA_PLATFORM=offscreen bench_large_files [--repeat N] [count ...]   (default 10000)
//
// Fills the store's large-file list with count files of mixed kinds (every fourth with a
// thumbnail of its own, the others falling back on their kind's picture), shows the page
// at its form size and, beside it, the floor: a plain QTableView over a minimal model of
// a copy of the same records (cells and the check state read straight from the records,
// the thumbnail decoded at the cell's size and cached, a search one pass into a list of
// shown records), in the same window size, font and style sheet. Times, each until
// painted, interleaved page and floor, the median of N runs (default 9): the load (the
// format list and the rows), a search (size above 300 MB, format .MOV) and one that
// shows every row again. Then, page only: check all and clear all with the header box,
// and a scroll to the bottom.
#include <LargeFilesCleanView.h>
#include <LargeFilesModel.h>
#include <ZuStyleComboBox.h>

#include <AppStyle.h>
#include <BenchTiming.h>
#include <GlobalData.h>
#include <SizeText.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmapCache>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The least a table of these records needs: rows are indexes into the records.
class FloorModel : public QAbstractTableModel
{
public:
    explicit FloorModel(QString skin)
        : m_skin(std::move(skin))
    { }

    QStringList load(QList<OneKeyItemRecord> *list)
    {
        QSet<QString> distinct;
        for (const OneKeyItemRecord &record : qAsConst(*list))
            distinct.insert(LargeFilesCleanView::extension(record.m_name).toUpper());
        QStringList formats(distinct.cbegin(), distinct.cend());
        std::sort(formats.begin(), formats.end());
        beginResetModel();
        m_list = list;
        m_rows.resize(list->size());
        for (int i = 0; i < m_rows.size(); ++i)
            m_rows[i] = i;
        endResetModel();
        return formats;
    }

    void search(qint64 megabytes, const QString &format)
    {
        beginResetModel();
        m_rows.clear();
        const quint64 limit = (quint64(megabytes) * 200 + 1) << 20;
        for (int i = 0; i < m_list->size(); ++i) {
            OneKeyItemRecord &record = (*m_list)[i];
            if (record.m_size * 200 > limit
                && (format.isEmpty() || record.m_name.contains(format, Qt::CaseInsensitive)))
                m_rows.append(i);
            else
                record.m_checked = false;
        }
        endResetModel();
    }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return m_rows.size(); }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 5; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const OneKeyItemRecord &record = m_list->at(m_rows.at(index.row()));
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 2: return record.m_key;
            case 3: return LargeFilesCleanView::extension(record.m_name).toUpper();
            case 4: return formatSize(record.m_size, 2);
            default: return QVariant();
            }
        }
        if (role == Qt::CheckStateRole && index.column() == 0)
            return record.m_checked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DecorationRole && index.column() == 1)
            return picture(record);
        if (role == Qt::TextAlignmentRole && index.column() >= 2)
            return int(Qt::AlignCenter);
        return QVariant();
    }

private:
    QPixmap picture(const OneKeyItemRecord &record) const
    {
        const QString key =
            record.m_path.isEmpty()
                ? m_skin + LargeFilesCleanView::defaultThumbnail(LargeFilesCleanView::extension(record.m_name))
                : record.m_path;
        QPixmap picture;
        if (QPixmapCache::find(QStringLiteral("floor:") + key, &picture))
            return picture;
        QImageReader reader(key);
        reader.setScaledSize(QSize(47, 41));
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(QStringLiteral("floor:") + key, picture);
        return picture;
    }

    QString m_skin;
    QList<OneKeyItemRecord> *m_list = nullptr;
    QVector<int> m_rows;
};

// Times step until painted and keeps the figure.
template<typename Step> void sample(QWidget *window, std::vector<double> *runs, Step step)
{
    runs->push_back(timed(window, step));
}

double middle(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs.empty() ? 0 : runs[runs.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const int repeats = takeCountOption(&args, QStringLiteral("--repeat"), 9);
    QList<int> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes << args.at(i).toInt();
    if (sizes.isEmpty())
        sizes << 10000;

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

    for (int count : qAsConst(sizes)) {
        QList<OneKeyItemRecord> &list = CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles;
        list.clear();
        for (int i = 0; i < count; ++i) {
            OneKeyItemRecord record;
            record.m_key = QStringLiteral("FILE_%1%2").arg(i).arg(QLatin1String(kinds[i % 8]));
            record.m_name = record.m_key;
            record.m_size = quint64(50 + (i * 7919) % 600) * 1024 * 1024;
            record.m_path = i % 4 == 0 ? thumbnails.at(i % thumbnails.size()) : QString();
            list.append(record);
        }
        QList<OneKeyItemRecord> floorList = list;

        LargeFilesCleanView page;
        page.resize(863, 610);
        page.show();
        QTableView floor;
        FloorModel floorModel(AppStyle::instance().skinPath());
        floor.setModel(&floorModel);
        floor.resize(page.table()->size());
        floor.setFont(page.table()->font());
        floor.setStyleSheet(page.table()->styleSheet());
        floor.setAlternatingRowColors(true);
        floor.setSelectionBehavior(QAbstractItemView::SelectRows);
        floor.setShowGrid(false);
        floor.verticalHeader()->hide();
        floor.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        floor.verticalHeader()->setDefaultSectionSize(50);
        const int widths[4] = {48, 100, 380, 120};
        for (int column = 0; column < 4; ++column)
            floor.setColumnWidth(column, widths[column]);
        floor.horizontalHeader()->setStretchLastSection(true);
        floor.show();
        if (!QTest::qWaitForWindowExposed(&page) || !QTest::qWaitForWindowExposed(&floor))
            return 1;
        auto *size = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"));
        auto *format = page.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"));

        std::vector<double> load[2], search[2], all[2];
        int shown[2] = {0, 0};
        QStringList floorFormats;
        for (int run = 0; run < repeats; ++run) {
            QPixmapCache::clear();
            sample(&page, &load[0], [&] {
                page.ResetView();
                page.LoadLargeFiles(list);
            });
            sample(&floor, &load[1], [&] { floorFormats = floorModel.load(&floorList); });
            sample(&page, &search[0], [&] {
                size->setText(QStringLiteral("300"));
                format->setCurrentText(QStringLiteral(".MOV"));
                page.filterSizeSlot();
            });
            sample(&floor, &search[1], [&] { floorModel.search(300, QStringLiteral(".MOV")); });
            shown[0] = page.model()->rowCount();
            shown[1] = floorModel.rowCount();
            sample(&page, &all[0], [&] {
                size->clear();
                format->setCurrentIndex(0);
                page.filterSizeSlot();
            });
            sample(&floor, &all[1], [&] { floorModel.search(0, QString()); });
        }
        if (shown[0] != shown[1] || floorFormats.size() + 1 != page.formatList().size())
            std::printf("the page and the floor differ: %d / %d rows shown\n", shown[0], shown[1]);

        std::printf("\n%d files: page ms, floor ms, page / floor; medians of %d interleaved runs\n", count, repeats);
        const auto line = [](const char *what, const std::vector<double> *runs) {
            const double p = middle(runs[0]);
            const double f = middle(runs[1]);
            std::printf("  %-42s %8.2f %8.2f %6.2f\n", what, p, f, f > 0 ? p / f : 0.0);
        };
        line("load", load);
        char label[64];
        std::snprintf(label, sizeof label, "search > 300 MB, .MOV (%d rows shown)", shown[0]);
        line(label, search);
        line("search showing every row", all);

        const double checkAll = timed(&page, [&] { QTest::mouseClick(page.headerCheckBox(), Qt::LeftButton); });
        int checked = 0;
        for (const OneKeyItemRecord &record : page.model()->list())
            checked += record.m_checked ? 1 : 0;
        const double clearAll = timed(&page, [&] { QTest::mouseClick(page.headerCheckBox(), Qt::LeftButton); });
        const double scroll = timed(&page, [&] { page.table()->scrollToBottom(); });
        std::printf("  page only: check all (%d records) %.2f ms, clear all %.2f ms, scroll to the bottom %.2f ms\n",
                    checked, checkAll, clearAll, scroll);
        list.clear();
    }
    return 0;
}
