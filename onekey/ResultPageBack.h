#pragma once

#include <QString>

class QWidget;

// Texts of the confirmation a result page asks before its Back drops the scan result,
// translated by the page.
struct BackConfirmTexts
{
    QString text;
    QString title;
    QString yes;
    QString no;
    QString ok;
    QString cancel;
};

// Where Back of a category result page leads: the overall result at once when the
// quick-scan flag is set (it is cleared), else the start page once the user answers Yes
// (the box is parented to page), else -1 (stay). GUI thread only.
int resultPageBackTarget(QWidget *page, const BackConfirmTexts &texts);
