#pragma once

#include "ScanRecords.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVector>

// The rows of the large-file list: a table over a copy of the store's large-file records
// (check box, thumbnail, name, format, size), read lazily as the view paints. A search keeps the rows
// of the records that pass in one index list (one pass over the records); a record
// without a row is left alone. The check state is the record's own flag, written at once
// into the store's record of the same file as well, under the store's lock, where the
// device job reads it. The count of checked rows is
// kept as rows change, so a click costs O(1). Thumbnails are decoded when painted, at
// the cell's size, and cached by path and size; a file without one shows its kind's
// picture. The model owns its copy; a job changing the store's list changes no row.
// GUI thread only.
class LargeFilesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { CheckColumn, ThumbnailColumn, NameColumn, FormatColumn, SizeColumn, ColumnCount };
    // The picture of a thumbnail cell (QPixmap, null when there is none).
    static constexpr int PictureRole = Qt::UserRole + 1;
    static const QSize PictureSize;

    explicit LargeFilesModel(QObject *parent = nullptr);

    // Shows every record of list (a copy of the store's).
    void setList(const QList<OneKeyItemRecord> &list);
    const QList<OneKeyItemRecord> &list() const { return m_list; }
    int recordCount() const { return m_list.size(); }
    // Keeps the rows of the records above minMegabytes (as the size reads rounded to two
    // decimals) whose name holds format (any, when empty); the others lose their check.
    void filter(qint64 minMegabytes, const QString &format);
    // Whether a record of bytes reads more than megabytes MB once rounded to two decimals.
    static bool above(quint64 bytes, qint64 megabytes);

    int recordOfRow(int row) const { return m_rows.at(row); }
    // The row of a record, -1 when a search left it out (O(log n)).
    int rowOfRecord(int record) const;
    // Checked rows (kept as rows change).
    int checkedCount() const { return m_checked; }
    // Every row checked or not, one change for the column; the records of rows a search
    // left out keep their flags.
    void setAllChecked(bool checked);
    // Whether a shown row's record holds the check (read from the records).
    bool anyRecordChecked() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A check changed through the model (a click, setAllChecked); a new list or a
    // search does not say it: the page shows its own state then.
    void checksChanged();

private:
    QPixmap picture(const OneKeyItemRecord &record) const;
    void count();

    QList<OneKeyItemRecord> m_list; // a copy of the store's
    QVector<int> m_rows;            // record of each row, ascending
    int m_checked = 0;
    mutable QSet<QString> m_unreadable; // thumbnail files that did not decode
};
