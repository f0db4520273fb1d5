/*
 * Shows Safari cache entries as rows, each followed by its file rows while it is expanded. m_open
 * keeps the expanded entries sorted, and m_filesBefore holds, for each of them, the file total of
 * the expanded entries before it. locate, FirstRowOfRecord and TotalRowCount compute every row
 * position from these two vectors, searching them instead of storing rows. CacheModel reads cells
 * and check states through those mappings, and setExpanded changes m_open only inside the model's
 * insert or remove bracket. Check states live on the entry records only.
 */
#include "SafariCache.h"

#include "RecordTableModel.h"

#include <AppStyle.h>

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace {

// The cache page's model: entry rows in their own grey and font (file rows take the
// table's), and rows that come and go as entries expand and collapse.
class CacheModel : public RecordTableModel
{
public:
    CacheModel(RowCount rows, CheckGetter get, CheckSetter set, std::function<bool(int)> isEntryRow, QObject *parent)
        : RecordTableModel(std::move(rows), std::move(get), std::move(set), parent)
        , m_isEntryRow(std::move(isEntryRow))
        , m_entryFont(QStringLiteral("Segoe UI"), 10)
    { }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Column 0 keeps the check column's look; entry rows get the grey and the entry font, and
        // file rows fall through to the base model.
        if ((role == Qt::ForegroundRole || role == Qt::FontRole) && index.isValid() && index.column() > 0
            && m_isEntryRow(index.row()))
            return role == Qt::ForegroundRole ? QVariant(QColor(120, 120, 120)) : QVariant(m_entryFont);
        return RecordTableModel::data(index, role);
    }

    // change() makes count rows appear at first / disappear from first.
    void insertRowsBy(int first, int count, const std::function<void()> &change)
    {
        // change() must run between begin and end because TotalRowCount reads m_open: views see
        // the old row count before and the new one after. count must be at least 1, or the last
        // row falls below first.
        beginInsertRows(QModelIndex(), first, first + count - 1);
        change();
        endInsertRows();
    }
    void removeRowsBy(int first, int count, const std::function<void()> &change)
    {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        change();
        endRemoveRows();
    }

private:
    std::function<bool(int)> m_isEntryRow;
    QFont m_entryFont;
};

} // namespace

SafariCache::SafariCache(int viewMode, QList<SafariCacheRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("SafariCache"), parent)
    , m_records(records)
{
    auto *model = new CacheModel([this] { return TotalRowCount(); },
                                 [this](int row) {
                                     // -1 marks a row with no box; a row past the end returns it
                                     // too.
                                     const RowRef ref = locate(row);
                                     if (ref.entry < 0 || ref.file >= 0)
                                         return -1; // file rows have no box
                                     return m_records->at(ref.entry).m_checked ? 2 : 0;
                                 },
                                 [this](int row, int state) {
                                     const RowRef ref = locate(row);
                                     if (ref.entry >= 0 && ref.file < 0)
                                         (*m_records)[ref.entry].m_checked = state != 0;
                                 },
                                 [this](int row) { return RecordIndexOfRow(row) >= 0; }, this);
    // File rows have no box: every entry is a row with one.
    model->setAllSetter([this](int state) {
        for (SafariCacheRecord &record : *m_records)
            record.m_checked = state != 0;
    });
    RecordTableModel::Look item;
    item.toolTip = true;
    model->addRecordColumn(QString(), {});
    // The marker column holds "1" for an expanded entry and "0" otherwise, and setUpTable below
    // hides it.
    model->addRecordColumn(QString(), [this](int row) { return cellText(row, MarkerColumn); });
    model->addRecordColumn(
        tr("Item"), [this](int row) { return cellText(row, ItemColumn); }, item);
    model->addRecordColumn(tr("Count"), [this](int row) { return cellText(row, CountColumn); });
    model->addRecordColumn(tr("Size"), [this](int row) { return cellText(row, SizeColumn); });
    setUpTable(model, {40, 20, 200, 100, 100}, {MarkerColumn});
    table()->setFont(AppStyle::instance().fontForStyle(8));
    connect(table(), &QTableView::clicked, this, &SafariCache::AddSubItemShow);
}

QString SafariCache::sizeText(qint32 size)
{
    return QString::number(size) + QStringLiteral(" B");
}

int SafariCache::TotalRowCount() const
{
    if (!m_records)
        return 0;
    int rows = m_records->size();
    // The last expanded entry's files-before count plus its own files is the file total of all
    // expanded entries. Example: if entries 1 and 4 are expanded with 3 and 2 files, m_filesBefore
    // is {0, 3}, so 6 entries make 6 + 3 + 2 = 11 rows.
    if (!m_open.isEmpty())
        rows += m_filesBefore.last() + m_records->at(m_open.last()).m_files.size();
    return rows;
}

int SafariCache::FirstRowOfRecord(int entry) const
{
    if (!m_records || entry < 0 || entry >= m_records->size())
        return -1;
    // lower_bound counts only the expanded entries strictly before entry, because an entry's own
    // files come after its own row. In the example, entry 4 has one expanded entry before it, so
    // its row is 4 + 0 + 3 = 7.
    const int before = int(std::lower_bound(m_open.cbegin(), m_open.cend(), entry) - m_open.cbegin());
    if (before == 0)
        return entry;
    return entry + m_filesBefore.at(before - 1) + m_records->at(m_open.at(before - 1)).m_files.size();
}

SafariCache::RowRef SafariCache::locate(int row) const
{
    if (!m_records || row < 0)
        return {};
    // The expanded entries whose own row is at or above row.
    int low = 0;
    int high = m_open.size();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (m_open.at(middle) + m_filesBefore.at(middle) <= row)
            low = middle + 1;
        else
            high = middle;
    }
    int entry = row;
    if (low > 0) {
        const int open = m_open.at(low - 1);
        const int first = open + m_filesBefore.at(low - 1);
        const int files = m_records->at(open).m_files.size();
        // The row is the open entry's own row or one of its files. In the example, row 9 gives low
        // 2, open 4, first 7 and 2 files, so it is file 9 - 7 - 1 = 1; row 10 fails the test and
        // maps to entry 10 - 3 - 2 = 5.
        if (row - first <= files)
            return row == first ? RowRef{open, -1} : RowRef{open, row - first - 1};
        entry = row - m_filesBefore.at(low - 1) - files;
    }
    return entry < m_records->size() ? RowRef{entry, -1} : RowRef{};
}

int SafariCache::RecordIndexOfRow(int row) const
{
    const RowRef ref = locate(row);
    return ref.file < 0 ? ref.entry : -1;
}

bool SafariCache::isExpanded(int entry) const
{
    return std::binary_search(m_open.cbegin(), m_open.cend(), entry);
}

QVariant SafariCache::cellText(int row, int column) const
{
    const RowRef ref = locate(row);
    if (ref.entry < 0)
        return QVariant();
    const SafariCacheRecord &entry = m_records->at(ref.entry);
    if (ref.file >= 0) {
        const SafariCacheFileRecord &file = entry.m_files.at(ref.file);
        switch (column) {
        case ItemColumn: return file.m_path;
        case SizeColumn: return sizeText(file.m_number);
        default: return QVariant();
        }
    }
    switch (column) {
    case MarkerColumn: return isExpanded(ref.entry) ? QStringLiteral("1") : QStringLiteral("0");
    case ItemColumn: return entry.m_item;
    case CountColumn: return QString::number(entry.m_files.size());
    case SizeColumn: return sizeText(entry.m_size);
    default: return QVariant();
    }
}

void SafariCache::AddSubItemShow(const QModelIndex &index)
{
    // The box column takes its own clicks; it never expands.
    if (!index.isValid() || index.column() == CheckColumn)
        return;
    const int entry = RecordIndexOfRow(index.row());
    if (entry >= 0)
        setExpanded(entry, !isExpanded(entry));
}

void SafariCache::setExpanded(int entry, bool expanded)
{
    // Returning when nothing changes keeps duplicates out of m_open and keeps erase away from an
    // entry that is not there.
    if (isExpanded(entry) == expanded)
        return;
    auto *cacheModel = static_cast<CacheModel *>(model());
    // first is the same before and after the change, because the entry's own expansion never
    // shifts its own row; its files go from first + 1.
    const int first = FirstRowOfRecord(entry);
    const int files = m_records->at(entry).m_files.size();
    auto change = [this, entry, expanded] {
        const auto at = std::lower_bound(m_open.begin(), m_open.end(), entry);
        if (expanded)
            m_open.insert(at, entry);
        else
            m_open.erase(at);
        m_filesBefore.resize(m_open.size());
        int before = 0;
        for (int i = 0; i < m_open.size(); ++i) {
            m_filesBefore[i] = before;
            before += m_records->at(m_open.at(i)).m_files.size();
        }
    };
    // With no files, no row appears or goes and a zero-count bracket would be invalid, so only
    // m_open is updated.
    if (files == 0)
        change();
    else if (expanded)
        cacheModel->insertRowsBy(first + 1, files, change);
    else
        cacheModel->removeRowsBy(first + 1, files, change);
    // The entry's marker text switched between "0" and "1", so its cell is announced to the views.
    const QModelIndex marker = cacheModel->index(first, MarkerColumn);
    emit cacheModel->dataChanged(marker, marker, {Qt::DisplayRole});
}
