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
    // The type column is as wide as the longest type the list holds, the number column
    // as its title in the language shown; on a narrow page the name and then the number
    // column give up the room they take.
    void fitColumns();

    int m_typeWidth = 0;
    int m_numberWidth = 0;
};
