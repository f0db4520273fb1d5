#pragma once

// The pages of the one-key clean model, by their index in its stack. Pages send these
// numbers in their navigation signals.
namespace OneKeyPage {
enum Page : int {
    Start = 0,
    QuickScanning = 1,
    OverallResult = 2,
    JunkScanning = 3,
    JunkResult = 4,
    JunkCleaning = 5,
    JunkCleaned = 6,
    JunkStopped = 7,
    TempCleaning = 8,
    TempCleaned = 9,
    TempStopped = 10,
    PhotoScanning = 11,
    PhotoResult = 12,
    PhotoBackingUp = 13,
    PhotoCompressing = 14,
    PhotosCompressed = 15,
    CompressStopped = 16,
    PhotoExportBrowser = 17,
    PhotoExporting = 18,
    PhotoExportDeleting = 19,
    PhotosDeleted = 20,
    PhotosExported = 21,
    LargeScanning = 22,
    NoLargeFile = 23,
    LargeFiles = 24,
    LargeExporting = 25,
    LargeDeleting = 26,
    LargeExported = 27,
    LargeDeleted = 28,
    AppScanning = 29,
    AppManager = 30,
    AppsRemoved = 31,
    Count = 32
};
} // namespace OneKeyPage
