#pragma once

#include <ZuCheckableListModel.h>

#include <QIcon>
#include <QList>

// The model of the record table pages: a ZuCheckableListModel over one of the store's
// record lists, whose cells also carry an alignment, an optional icon and an optional
// tool tip. Cells are read only for the rows a view paints, so a list of any length
// opens at once. Record texts are plain text everywhere, tool tips included.
//
// GUI thread only. The list belongs to the store and must outlive the model.
class RecordTableModel : public ZuCheckableListModel
{
    Q_OBJECT
public:
    struct Look
    {
        Qt::Alignment alignment = Qt::AlignCenter;
        bool toolTip = false; // the cell's text is its tool tip too
        QIcon icon;
    };

    using ZuCheckableListModel::ZuCheckableListModel;

    // A model whose check state is the records' m_checked flag.
    template<typename Record> static RecordTableModel *overRecords(QList<Record> &list, QObject *parent)
    {
        auto *model = new RecordTableModel([&list] { return int(list.size()); },
                                           [&list](int row) { return list.at(row).m_checked ? 2 : 0; },
                                           [&list](int row, int state) { list[row].m_checked = state != 0; }, parent);
        model->setAllSetter([&list](int state) {
            for (Record &record : list)
                record.m_checked = state != 0;
        });
        return model;
    }

    // A model for a kind erased as a whole: the records keep no selection; *state (0 or
    // 2, owned by the page) stands for every row.
    template<typename Record> static RecordTableModel *overWholeKind(QList<Record> &list, int *state, QObject *parent)
    {
        auto *model = new RecordTableModel([&list] { return int(list.size()); }, [state](int) { return *state; },
                                           [state](int, int value) { *state = value; }, parent);
        model->setStatesShared(true);
        return model;
    }

    // A cell text read from record `row` of list by text(record).
    template<typename Record, typename Text> static CellData cell(const QList<Record> &list, Text text)
    {
        return [&list, text](int row) {
            return QVariant(text(list.at(row)));
        };
    }

    // Appends a column like addColumn and gives its cells look.
    int addRecordColumn(const QString &title, CellData text, const Look &look);
    int addRecordColumn(const QString &title, CellData text);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A tool tip that shows text literally, whatever markup it holds.
    static QString plainToolTip(const QString &text);

private:
    QList<Look> m_looks;
};
