#include "SiblingProgram.h"

#include "AppStyle.h"
#include "Log.h"

#include <QFileInfo>
#include <QProcess>

QString SiblingProgram::path(const QString &fileName)
{
    return AppStyle::applicationFolder() + QLatin1Char('/') + fileName;
}

bool SiblingProgram::isAvailable(const QString &fileName)
{
    const QFileInfo info(path(fileName));
    return info.isFile() && info.isExecutable();
}

bool SiblingProgram::startDetached(const QString &fileName, const QString &workingDirectory)
{
    const QString program = path(fileName);
    if (!isAvailable(fileName)) {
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
