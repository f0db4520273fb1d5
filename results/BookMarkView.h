#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

// The Safari bookmarks page (deleted-data results only): title and address of each
// bookmark. Bookmarks are erased as a whole kind, so the page's boxes stand for the kind
// and no record is changed. GUI thread only; see RecordTablePage for ownership.
class BookMarkView : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, KeyColumn, TitleColumn, UrlColumn };

    BookMarkView(int viewMode, QList<BookmarkRecord> *records, QWidget *parent = nullptr);

private:
    int m_kindState = 2;
};
