#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>
#include <QVector>

class QModelIndex;

// The Safari cache page (private-data results): each cache entry with its address, its
// number of cached files and its size. A click on an entry's row shows its files in
// rows right below it, a second click hides them again. The entry's checked flag covers
// the entry with all its files; file rows carry no box.
//
// Rows are read lazily like every record page: an entry's files exist as table rows only
// while it is expanded, so the table's cost follows what is on screen however many
// files the entries hold. GUI thread only; see RecordTablePage.
class SafariCache : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, MarkerColumn, ItemColumn, CountColumn, SizeColumn };

    SafariCache(int viewMode, QList<SafariCacheRecord> *records, QWidget *parent = nullptr);

    // Rows the table has now: one per entry plus the files of the expanded entries.
    int TotalRowCount() const;
    // The row of an entry (-1 out of range).
    int FirstRowOfRecord(int entry) const;
    // The entry whose own row this is; -1 for a file row, past the end or without a list.
    int RecordIndexOfRow(int row) const;
    bool isExpanded(int entry) const;

    // "%1 B" with the size in plain decimal.
    static QString sizeText(qint32 size);

public slots:
    // A click on an entry's row outside its box: its files are shown or hidden. A click
    // on a file row changes nothing.
    void AddSubItemShow(const QModelIndex &index);

private:
    struct RowRef
    {
        int entry = -1;
        int file = -1; // -1: the entry's own row
    };
    RowRef locate(int row) const;
    void setExpanded(int entry, bool expanded);
    QVariant cellText(int row, int column) const;

    QList<SafariCacheRecord> *m_records;
    // Expanded entries in ascending order, and for each the files of those before it.
    QVector<int> m_open;
    QVector<int> m_filesBefore;
};
