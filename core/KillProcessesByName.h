#pragma once

#include <QString>

// Ends every other process of our user whose executable file name is exactly
// name, e.g. "AppleMobileBackup.exe". An empty name ends nothing. Reports nothing.
// GUI thread (any thread is safe: no state).
void killProcessesByName(const QString &name);
