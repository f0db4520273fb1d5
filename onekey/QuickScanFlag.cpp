/*
 * Keeps the quick-scan flag in a file-local bool; takeReturnPage clears it only when it was set.
 */
#include "QuickScanFlag.h"

#include "OneKeyPage.h"

namespace {
bool g_quickScan = false;
}

bool QuickScanFlag::isSet()
{
    return g_quickScan;
}

void QuickScanFlag::set(bool value)
{
    g_quickScan = value;
}

int QuickScanFlag::takeReturnPage()
{
    if (!g_quickScan)
        return OneKeyPage::Start;
    g_quickScan = false;
    return OneKeyPage::OverallResult;
}
