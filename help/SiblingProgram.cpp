#include "SiblingProgram.h"

#include "AppStyle.h"
#include "Log.h"

#include <QFileInfo>
#include <QProcess>

QString SiblingProgram::path(const QString &fileName)
{
    return AppStyle::applicationFolder() + QLatin1Char('/') + fileName;
}

bool SiblingProgram::startDetached(const QString &fileName, const QString &workingDirectory)
{
    const QString program = path(fileName);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        writeLog("sibling program not found: %s", program.toUtf8().constData());
        return false;
    }
    const QString dir = workingDirectory.isEmpty() ? AppStyle::applicationFolder() : workingDirectory;
    if (!QProcess::startDetached(program, QStringList(), dir)) {
        writeLog("sibling program could not be started: %s", program.toUtf8().constData());
        return false;
    }
    return true;
}
