#pragma once

class QWidget;

// Where Back of a category result page leads: the overall result at once when the
// quick-scan flag is set (it is cleared), else the start page once the user answers Yes
// to the leave-the-result box (parented to page), else -1 (stay). GUI thread only.
int resultPageBackTarget(QWidget *page);
