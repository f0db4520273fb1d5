#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

// The contacts page (deleted-data results only): name, company and first number of each
// contact. Contacts are erased as a whole kind, so the page's boxes stand for the kind
// and no record is changed. GUI thread only; see RecordTablePage for ownership.
class ContactView : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, KeyColumn, SpacerColumn, NameColumn, CompanyColumn, PhoneColumn, EmailColumn };

    ContactView(int viewMode, QList<ContactRecord> *records, QWidget *parent = nullptr);

private:
    int m_kindState = 2;
};
