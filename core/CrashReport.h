#pragma once

#include <QString>

class CrashConfig;
class QCoreApplication;
struct CrashReporterHandle;

// The crash reporter beside the main program. GUI thread only: the main window
// calls setupCrashReport first thing and keeps the handle; its destructor and
// the restart after a language change hand it to releaseCrashReport.

// Writes "crash_config" into the working directory and starts "Pondrex.exe" from
// the application folder. Null (logged) when the reporter is missing. app is not used.
CrashReporterHandle *setupCrashReport(QCoreApplication *app);

// Ends the reporter if it still runs and frees the handle; null does nothing.
void releaseCrashReport(CrashReporterHandle *handle);

// The description for a module and file version: "Tekmaro Vesto Free", the
// product code "w48", the version, each on its own line, then an empty line.
CrashConfig crashConfigFor(const QString &moduleName, const QString &fileVersion);
