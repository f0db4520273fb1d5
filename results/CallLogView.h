#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

// The call history page (both view modes): name, number, date, call type and duration
// of each call; the records' checked flags are the selection the erase reads.
// GUI thread only; see RecordTablePage for ownership.
class CallLogView : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, KeyColumn, NameColumn, NumberColumn, DateColumn, TypeColumn, DurationColumn };

    CallLogView(int viewMode, QList<CallLogRecord> *records, QWidget *parent = nullptr);

    // The text of a call type; types outside the known ones are "unknown".
    static QString callTypeText(int callType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The name, number and type columns share the room the others leave: each its
    // designed width, or its widest text on one line (the number column: also its title),
    // when there is room; else name and number give up what their texts leave spare, then
    // the longest types break onto a second line; names are elided only on a page too
    // narrow for that.
    void fitColumns();

    int m_typeWidth = 0;  // every type of the list on one line
    int m_typeNeed = 0;   // every type on at most two lines
    int m_nameNeed = 0;   // the widest name whole, at most kNameMaxWidth
    int m_numberNeed = 0; // the title and the widest number whole
};
