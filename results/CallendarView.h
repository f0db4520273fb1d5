#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

class QLabel;

// The calendar page (deleted-data results only): the events in a table and, beside it,
// the title and note of the first event or of the row last clicked. Calendar events are
// erased as a whole kind, so the page's boxes stand for the kind and no record is
// changed. GUI thread only; see RecordTablePage for ownership.
class CallendarView : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, KeyColumn, TitleColumn, LocationColumn, StartColumn, EndColumn };
    static constexpr int TitleWidth = 60; // the pane's title is cut to this many pixels

    CallendarView(int viewMode, QList<CalendarRecord> *records, QWidget *parent = nullptr);

    void ReloadData() override;

    QLabel *titleLabel() const { return m_title; }
    QLabel *noteLabel() const { return m_note; }

public slots:
    // Shows the event of the table's current row in the pane.
    void UpdateDetailForClicked(int row, int column);

private:
    void showDetail(int row);

    QList<CalendarRecord> *m_records;
    int m_kindState = 2;
    QLabel *m_title;
    QLabel *m_note;
};
