#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

// The Safari cookie page: name, creation and expiry time and size of each cookie. The
// check column stays hidden in both modes; the window's kind box selects all or none.
// GUI thread only; see RecordTablePage.
class SafariCookie : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, NameColumn, CreatedColumn, ExpiredColumn, SizeColumn };

    SafariCookie(int viewMode, QList<SafariCookieRecord> *records, QWidget *parent = nullptr);

    // The name shown for a cookie: its three name texts joined as they are.
    static QString nameText(const SafariCookieRecord &cookie);
    // "%1 B" with the size in plain decimal.
    static QString sizeText(const SafariCookieRecord &cookie);
};
