/*
 * Builds the crash-reporter configuration for the running executable and starts the reporter
 * program from the application folder. The handle it returns is later passed to
 * releaseCrashReport. setupCrashReport reads the executable's file name and file version, builds
 * the description with crashConfigFor, and passes it to startCrashReporter.
 */
#include "CrashReport.h"

#include "ApplicationProgram.h"
#include "CrashConfig.h"
#include "CrashReporterHandle.h"
#include "VersionHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
const char kReporterFileName[] = "Pondrex.exe";
const char kDumpFileName[] = "crashcore.dmp";
} // namespace

CrashConfig crashConfigFor(const QString &moduleName, const QString &fileVersion)
{
    // Version 1.2.3, for example, gives "name\ncode\n1.2.3\n\n".
    const QString description = QStringLiteral("Tekmaro Vesto Free\nw48\n") + fileVersion + QStringLiteral("\n\n");
    // The report lists a single file, the dump file.
    return CrashConfig(moduleName.toStdString(), description.toStdString(), {kDumpFileName});
}

CrashReporterHandle *setupCrashReport(QCoreApplication *app)
{
    Q_UNUSED(app);
    const QString executable = QCoreApplication::applicationFilePath();
    CrashConfig config = crashConfigFor(QFileInfo(executable).fileName(), VersionHelper().readFileVersion(executable));
    const QString reporter = ApplicationProgram::path(QLatin1String(kReporterFileName));
    return startCrashReporter(QFile::encodeName(reporter).toStdString(), &config);
}

void releaseCrashReport(CrashReporterHandle *handle)
{
    if (handle)
        stopCrashReporter(handle);
}
