#pragma once

#include <QString>

// The device identifier as one path component of the backup folder. The identifier comes
// from the device, so it is never used raw: "/", "\", "%", ":" and control characters are
// written as %XX, and a name of only dots ("." or "..") has its dots written as %2E.
// Every other identifier (all that real devices report) is kept unchanged. An empty
// identifier has no folder: the result is empty.
QString deviceFolderName(const QString &deviceId);
