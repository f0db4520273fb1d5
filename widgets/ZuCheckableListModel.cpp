/*
 * Serves rows, cell text, icons and the check column from callbacks over a record list held
 * elsewhere, and caches the counts of boxes, checked and partial rows. The cache is either valid
 * and adjusted by each change made through the model, or marked invalid and rebuilt by counts() on
 * the next question. Row signals adjust it, while resets, layout changes and moves invalidate it;
 * bulk and shared changes end with one dataChanged over the whole check column.
 */
#include "ZuCheckableListModel.h"

ZuCheckableListModel::ZuCheckableListModel(RowCount rows, CheckGetter get, CheckSetter set, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_get(std::move(get))
    , m_set(std::move(set))
{
    // Rows that come and go through the model's own signals change the counts by what
    // they hold; anything else counts again when next asked.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        // Inserted rows are counted after insertion, when the getter can read them.
        if (!parent.isValid())
            countRows(first, last, 1);
    });
    // Removed rows are subtracted before removal, while the getter can still read their records.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    countRows(first, last, -1);
            });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_countsValid = false; });
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { m_countsValid = false; });
    connect(this, &QAbstractItemModel::rowsMoved, this, [this] { m_countsValid = false; });
}

const ZuCheckableListModel::Counts &ZuCheckableListModel::counts() const
{
    // A rebuild walks every row through the getter, once after each invalidation.
    if (!m_countsValid) {
        m_counts = Counts();
        for (int row = 0, rows = rowCount(); row < rows; ++row)
            m_counts.add(m_get(row), 1);
        m_countsValid = true;
    }
    return m_counts;
}

void ZuCheckableListModel::countRows(int first, int last, int sign)
{
    // While the cache is invalid there is nothing to adjust: the next walk will see these rows.
    if (!m_countsValid)
        return;
    for (int row = first; row <= last; ++row)
        m_counts.add(m_get(row), sign);
}

void ZuCheckableListModel::setColumnIcon(int column, const QIcon &icon, Qt::Alignment alignment)
{
    // A column number not made by addColumn is ignored.
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].icon = icon;
    m_columns[column].alignment = alignment;
}

void ZuCheckableListModel::recount()
{
    m_countsValid = false;
    counts();
}

int ZuCheckableListModel::boxCount() const
{
    return counts().boxes;
}

int ZuCheckableListModel::checkedCount() const
{
    return counts().checked;
}

int ZuCheckableListModel::partialCount() const
{
    return counts().partial;
}

int ZuCheckableListModel::addColumn(const QString &title, CellData text)
{
    // Columns are set up once, before the list is shown: a reset is simplest
    // (the first column replaces the single unnamed one).
    beginResetModel();
    Column column;
    column.title = title;
    column.text = std::move(text);
    m_columns.append(column);
    endResetModel();
    // The new column's number: the first call returns 0.
    return m_columns.size() - 1;
}

void ZuCheckableListModel::reload()
{
    // An empty reset: views read rowCount and data again, and modelReset marks the counts for a
    // recount.
    beginResetModel();
    endResetModel();
}

void ZuCheckableListModel::setAllCheckStates(int state, const std::function<bool(int)> &include)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // Every row with a box to 0 or 2: the owner's one loop over its records, and the
    // counts follow from the boxes.
    if (!include && m_setAll && (state == 0 || state == 2)) {
        // Read before m_setAll runs; setting every box to 0 or 2 neither adds nor removes a box,
        // so this total stays right.
        const int boxes = counts().boxes;
        m_setAll(state);
        // Example: 7 boxes set to 2 give counts 7, 7, 0; set to 0 they give 7, 0, 0.
        m_counts = Counts{boxes, state == 2 ? boxes : 0, 0};
        emitCheckColumnChanged();
        return;
    }
    // One pass over the records' own states, counting as it goes.
    Counts counts;
    // Rows without a box and rows the filter leaves out keep their state but are still counted, so
    // the result covers the whole column.
    for (int row = 0; row < rows; ++row) {
        const int old = m_get(row);
        if (old >= 0 && (!include || include(row))) {
            m_set(row, state);
            // 0 and 2 read back as written (a flag stores them); 1 may not.
            counts.add(state == 1 ? m_get(row) : state, 1);
        } else {
            counts.add(old, 1);
        }
    }
    // The fresh counts replace any stale cache, so no second walk is needed.
    m_counts = counts;
    m_countsValid = true;
    emitCheckColumnChanged();
}

void ZuCheckableListModel::checkStatesEdited()
{
    // The counts are only marked stale; the walk happens at the next question.
    m_countsValid = false;
    emitCheckColumnChanged();
}

void ZuCheckableListModel::emitCheckColumnChanged()
{
    const int rows = rowCount();
    // With no rows there is no index to report, so nothing is sent.
    if (rows > 0)
        emit dataChanged(index(0, m_checkColumn), index(rows - 1, m_checkColumn), {Qt::CheckStateRole});
}

int ZuCheckableListModel::rowCount(const QModelIndex &parent) const
{
    // Without a row-count callback the model is empty; a valid parent has no children in this flat
    // table.
    return parent.isValid() || !m_rows ? 0 : m_rows();
}

int ZuCheckableListModel::columnCount(const QModelIndex &parent) const
{
    // With no column added the model still has one column, so check column 0 has cells.
    return parent.isValid() ? 0 : qMax(1, m_columns.size());
}

QVariant ZuCheckableListModel::data(const QModelIndex &index, int role) const
{
    // Guards the getters against rows the list no longer has.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::CheckStateRole) {
        // Check state exists only in the check column; a getter value of -1 becomes an unset
        // variant, which the delegate shows as no box.
        const int state = index.column() == m_checkColumn ? m_get(index.row()) : -1;
        return state >= 0 ? QVariant(state) : QVariant();
    }
    if (index.column() >= m_columns.size())
        return QVariant();
    const Column &column = m_columns.at(index.column());
    if (role == Qt::DisplayRole && column.text)
        return column.text(index.row());
    if (role == Qt::DecorationRole && !column.icon.isNull())
        return column.icon;
    // Alignment is reported only for icon columns; text-only columns keep the view's default.
    if (role == Qt::TextAlignmentRole && !column.icon.isNull())
        return int(column.alignment);
    return QVariant();
}

bool ZuCheckableListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only check-state writes to the check column are taken; any other edit returns false.
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != m_checkColumn || index.row() >= rowCount())
        return false;
    const int state = value.toInt();
    const int old = m_get(index.row());
    // A row without a box refuses any state, so a write never creates a box.
    if (state < 0 || state > 2 || old < 0)
        return false;
    m_set(index.row(), state);
    // In shared mode the one setter call stands for every row, so the cache is dropped and the
    // whole column reported.
    if (m_statesShared) {
        checkStatesEdited();
        return true;
    }
    if (m_countsValid) {
        m_counts.add(old, -1);
        // The stored state is read back, so the counts follow what the record really holds.
        m_counts.add(m_get(index.row()), 1);
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ZuCheckableListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only boxed cells of the check column are user-checkable, which the delegate's toggle
    // requires.
    if (index.column() == m_checkColumn && m_get(index.row()) >= 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ZuCheckableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).title;
    // Other sections, roles and the vertical header fall back to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}
