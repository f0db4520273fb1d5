#pragma once

// The one-key clean's process-wide quick-scan flag: set while the user works on a category
// page entered from the overall result of a quick scan, so that the page's Back (or Done on
// a finished page) returns to the overall result and clears it. False at start. GUI thread.
namespace QuickScanFlag {
bool isSet();
void set(bool value);
// Reads and clears it: the page to return to, the overall result when it was set, else
// the start page.
int takeReturnPage();
} // namespace QuickScanFlag
