/*
 * Starts and ends the crash-reporter process. startCrashReporter saves the configuration, checks
 * the program path, starts a QProcess with all three standard streams on the null device and wraps
 * it in a handle. stopCrashReporter kills the process only if it is still running, then frees the
 * process and the handle.
 */
#include "CrashReporterHandle.h"

#include "ApplicationProgram.h"
#include "CrashConfig.h"
#include "Log.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <utility>

CrashReporterHandle *startCrashReporter(std::string programPath, CrashConfig *config)
{
    if (config && !config->save())
        writeLog("crash report: cannot write %s", config->m_path.c_str());

    const QString program = QFile::decodeName(programPath.c_str());
    // A relative path is refused, as is a program that isRunnable rejects.
    if (!QFileInfo(program).isAbsolute() || !ApplicationProgram::isRunnable(program)) {
        writeLog("crash report: reporter not found: %s", programPath.c_str());
        return nullptr;
    }

    auto *process = new QProcess;
    process->setProgram(program);
    // Independent of our pipes: a reporter that writes output must never block on them.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // NotOpen: no I/O channel to the process is opened, which fits the null-device redirections.
    process->start(QIODevice::NotOpen);
    if (!process->waitForStarted()) {
        writeLog("crash report: reporter did not start: %s", programPath.c_str());
        delete process;
        return nullptr;
    }

    auto *handle = new CrashReporterHandle;
    handle->m_programPath = std::move(programPath);
    handle->m_process = process;
    return handle;
}

void stopCrashReporter(CrashReporterHandle *handle)
{
    if (!handle)
        return;
    if (QProcess *process = handle->m_process) {
        // A reporter that ended by itself is only reaped, never signalled.
        if (process->state() != QProcess::NotRunning && !process->waitForFinished(0)) {
            process->kill();
            // Waits for the killed process to exit before its QProcess is deleted.
            process->waitForFinished();
        }
        delete process;
    }
    delete handle;
}
