/*
 * Resolves a program name through ApplicationProgram and starts it as a detached process with no
 * arguments. startDetached checks isAvailable first, so a missing or unrunnable program is logged
 * and gives false before any start is tried.
 */
#include "SiblingProgram.h"

#include "AppStyle.h"
#include "ApplicationProgram.h"
#include "Log.h"

#include <QProcess>

QString SiblingProgram::path(const QString &fileName)
{
    return ApplicationProgram::path(fileName);
}

bool SiblingProgram::isAvailable(const QString &fileName)
{
    return ApplicationProgram::isRunnable(path(fileName));
}

bool SiblingProgram::startDetached(const QString &fileName, const QString &workingDirectory)
{
    const QString program = path(fileName);
    if (!isAvailable(fileName)) {
        writeLog("sibling program not found: %s", program.toUtf8().constData());
        return false;
    }
    // An empty argument falls back to the application folder.
    const QString dir = workingDirectory.isEmpty() ? AppStyle::applicationFolder() : workingDirectory;
    if (!QProcess::startDetached(program, QStringList(), dir)) {
        writeLog("sibling program could not be started: %s", program.toUtf8().constData());
        return false;
    }
    return true;
}
