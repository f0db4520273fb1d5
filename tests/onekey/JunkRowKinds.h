#pragma once

#include "EngineTypes.h"
#include "JunkCleanScanResultView.h"

// The simulated device's record kind behind each row of the junk result page, so a test
// can hold what a row offers against what the device still holds.
inline const char *fixtureKindOfJunkRow(int row)
{
    switch (JunkCleanScanResultView::categoryOf(row)) {
    case OneKeyCrashLogs: return "crashLogs";
    case OneKeyPhotoCaches: return "photoCaches";
    case OneKeyDownloadedTemp: return "downloadedTemp";
    case OneKeyStorageFiles: return "storageFiles";
    default: return "iTunesCaches";
    }
}
