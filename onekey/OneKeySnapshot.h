#pragma once

#include "GlobalData.h"

// A copy of the store's ten one-key lists, taken under the store's lock. The lists are
// implicitly shared: the copy is cheap, and a scan task that appends to the store's lists
// afterwards detaches them, so the copy can be read on the GUI thread while other scans of
// the same run still fill their lists on the worker.
OneKeyScanResult oneKeySnapshot();
// The store's device block (written on the GUI thread only).
DeviceInfoRecord deviceInfoSnapshot();
