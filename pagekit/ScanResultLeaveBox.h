#pragma once

#include <QCoreApplication>

class QWidget;

// The question a scan result page asks before its Back drops the scan result ("If you go
// back, the scanning result won't be saved..."), with Yes and No. One box, one set of
// translated texts, for every result page that asks it. GUI thread only.
class ScanResultLeaveBox
{
    Q_DECLARE_TR_FUNCTIONS(ScanResultLeaveBox)

public:
    // Asks over page; true when the user answered Yes.
    static bool confirm(QWidget *page);
};
