#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QVector>

#include <functional>
#include <type_traits>

// A table model over a list that someone else owns (a store's record list),
// read lazily row by row, whose check column reads and writes the check state
// in the records themselves through two callbacks: no copy of the list or of
// the states. Show it in a QTableView with a ZuCheckStateDelegate on the check
// column. When the list changes size or order, call reload().
//
// It keeps the counts of rows with a box, of checked and of partly checked
// ones as rows change (its own setData and setAllCheckStates, rows inserted or
// removed through its signals), so a click costs O(1) and the header box needs
// no walk over the rows. States written into the records behind its back need
// checkStatesEdited() or reload(), which count again.
//
// GUI thread only; the list must outlive the model or be detached by the owner
// (reload with an empty row count) before it goes.
class ZuCheckableListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using RowCount = std::function<int()>;
    using CheckGetter = std::function<int(int row)>;             // 0, 1 or 2; -1: the row has no box
    using CheckSetter = std::function<void(int row, int state)>; // stores the state in the record
    using CellData = std::function<QVariant(int row)>;

    ZuCheckableListModel(RowCount rows, CheckGetter get, CheckSetter set, QObject *parent = nullptr);

    // A model over list (anything with size() and operator[], e.g. QList or
    // QVector of records). get(const Record &) returns the state as int (0, 1,
    // 2) or as bool (true is 2); set(Record &, int state) stores it.
    template<typename List, typename Get, typename Set>
    static ZuCheckableListModel *overList(List &list, Get get, Set set, QObject *parent = nullptr)
    {
        return new ZuCheckableListModel([&list] { return int(list.size()); },
                                        [&list, get](int row) {
                                            const auto value = get(list[row]);
                                            if constexpr (std::is_same<std::decay_t<decltype(value)>, bool>::value)
                                                return value ? 2 : 0;
                                            else
                                                return int(value);
                                        },
                                        [&list, set](int row, int state) { set(list[row], state); }, parent);
    }

    // Appends a column showing text(row) under title; returns its number.
    int addColumn(const QString &title, CellData text);
    // Every cell of column shows icon (Qt::DecorationRole), aligned as given.
    void setColumnIcon(int column, const QIcon &icon, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // The column whose cells carry the check state; 0 unless set.
    void setCheckColumn(int column) { m_checkColumn = column; }
    int checkColumn() const { return m_checkColumn; }
    // Sets every row that has a box to state (0 or 2) in one loop over the records, for
    // setAllCheckStates without a filter; the rows' getter must then read state.
    void setAllSetter(std::function<void(int state)> setAll) { m_setAll = std::move(setAll); }
    // Every row stands for one state (a kind selected as a whole): setting one row
    // sets them all, and the whole column reports the change.
    void setStatesShared(bool shared) { m_statesShared = shared; }

    // The list changed (rows added, removed, reordered): the views read it again.
    void reload();
    // The owner wrote check states into the records itself: one change for
    // the whole check column, so the boxes and the header box follow.
    void checkStatesEdited();
    // Writes state into every record (those for which include(row) is true when
    // given) and reports one change covering the whole check column.
    void setAllCheckStates(int state, const std::function<bool(int row)> &include = {});

    // Counts the rows again now, from the records (states written behind the
    // model's back included); no signal.
    void recount();
    // Rows with a box, and how many of them are 2 and 1 (kept as rows change).
    int boxCount() const;
    int checkedCount() const;
    int partialCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Column
    {
        QString title;
        CellData text;
        QIcon icon;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    struct Counts
    {
        int boxes = 0;
        int checked = 0;
        int partial = 0;
        void add(int state, int sign)
        {
            if (state < 0)
                return;
            boxes += sign;
            checked += state == 2 ? sign : 0;
            partial += state == 1 ? sign : 0;
        }
    };
    const Counts &counts() const;
    void emitCheckColumnChanged();
    void countRows(int first, int last, int sign);

    RowCount m_rows;
    CheckGetter m_get;
    CheckSetter m_set;
    std::function<void(int state)> m_setAll;
    QVector<Column> m_columns;
    int m_checkColumn = 0;
    bool m_statesShared = false;
    mutable Counts m_counts;
    mutable bool m_countsValid = false; // counted on the first question after a reset
};
