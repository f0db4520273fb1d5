#pragma once

#include <QString>

// The device identifier as one path component of the backup folder: the device library's
// own rule (zuDeviceFolderName), so the program opens the folder the library writes. "/",
// "\", "%", ":" and control characters are written as %XX, and a name of only dots ("."
// or "..") has its dots written as %2E; every other identifier (all that real devices
// report) is kept unchanged. An identifier without a folder (empty, or a name over 255
// bytes) gives an empty result.
QString deviceFolderName(const QString &deviceId);
