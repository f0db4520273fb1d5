#pragma once

#include <string>

class CrashConfig;
class QProcess;

// The running crash reporter. Made by startCrashReporter, owned by its caller,
// freed by stopCrashReporter. GUI thread only (it holds a QProcess).
struct CrashReporterHandle
{
    std::string m_programPath;     // absolute path of the started program
    QProcess *m_process = nullptr; // owned
};

// Saves config (a failure is logged and the start goes ahead), then starts the
// program at programPath, which must be absolute: no working-directory or
// search-path lookup. Null when the program is missing or does not start.
CrashReporterHandle *startCrashReporter(std::string programPath, CrashConfig *config);

// Ends the reporter unless it has already exited, and frees the handle.
void stopCrashReporter(CrashReporterHandle *handle);
