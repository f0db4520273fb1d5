#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

// The Safari history page: title and address of each visit; the records' checked flags
// are the selection the erase reads. GUI thread only; see RecordTablePage.
class SafariHistory : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, KeyColumn, TitleColumn, UrlColumn };

    SafariHistory(int viewMode, QList<SafariHistoryRecord> *records, QWidget *parent = nullptr);
};
