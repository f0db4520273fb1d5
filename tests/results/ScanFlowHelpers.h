#pragma once

class ZuScanResultView;

// Posts the record loads of a scan the way the analysis page does, in its order:
// load mode 2 the nine loads of a deleted-files scan, 3 the eleven of a private-data
// scan. The results window must have its scan opened (StartScan) first.
void postScanLoads(int loadMode);
// Opens the window's scan and posts its loads.
void startScan(ZuScanResultView *view);
