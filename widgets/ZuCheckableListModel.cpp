#include "ZuCheckableListModel.h"

ZuCheckableListModel::ZuCheckableListModel(RowCount rows, CheckGetter get, CheckSetter set, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_get(std::move(get))
    , m_set(std::move(set))
{ }

int ZuCheckableListModel::addColumn(const QString &title, CellData text)
{
    // Columns are set up once, before the list is shown: a reset is simplest
    // (the first column replaces the single unnamed one).
    beginResetModel();
    m_columns.append({title, std::move(text)});
    endResetModel();
    return m_columns.size() - 1;
}

void ZuCheckableListModel::reload()
{
    beginResetModel();
    endResetModel();
}

void ZuCheckableListModel::setAllCheckStates(int state, const std::function<bool(int)> &include)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    for (int row = 0; row < rows; ++row) {
        if ((!include || include(row)) && m_get(row) >= 0)
            m_set(row, state);
    }
    checkStatesEdited();
}

void ZuCheckableListModel::checkStatesEdited()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, m_checkColumn), index(rows - 1, m_checkColumn), {Qt::CheckStateRole});
}

int ZuCheckableListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows();
}

int ZuCheckableListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, m_columns.size());
}

QVariant ZuCheckableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::CheckStateRole) {
        const int state = index.column() == m_checkColumn ? m_get(index.row()) : -1;
        return state >= 0 ? QVariant(state) : QVariant();
    }
    if (role == Qt::DisplayRole && index.column() < m_columns.size() && m_columns.at(index.column()).text)
        return m_columns.at(index.column()).text(index.row());
    return QVariant();
}

bool ZuCheckableListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != m_checkColumn || index.row() >= rowCount())
        return false;
    const int state = value.toInt();
    if (state < 0 || state > 2 || m_get(index.row()) < 0)
        return false;
    m_set(index.row(), state);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ZuCheckableListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == m_checkColumn && m_get(index.row()) >= 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ZuCheckableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}
