/*
 * Picks Back's target: a set quick-scan flag leads to the overall result, otherwise the leave box
 * decides.
 */
#include "ResultPageBack.h"

#include "OneKeyPage.h"
#include "QuickScanFlag.h"
#include "ScanResultLeaveBox.h"

int resultPageBackTarget(QWidget *page)
{
    if (QuickScanFlag::isSet()) {
        QuickScanFlag::set(false);
        return OneKeyPage::OverallResult;
    }
    return ScanResultLeaveBox::confirm(page) ? int(OneKeyPage::Start) : -1;
}
