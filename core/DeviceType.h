#pragma once

#include <QString>

// Device type name for a product type ("iPhone10,3" -> "iPhone X"), looked up in
// "deviceType_config.xml" in the application folder on every call. "iPhone" when
// the file is missing, unreadable or has no match. Reads the file; any thread.
QString lookupDeviceType(const QString &productType);
