/*
 * Resolves program file names against the application folder and tests whether a path is a regular
 * executable file.
 */
#include "ApplicationProgram.h"

#include "AppStyle.h"

#include <QFileInfo>

QString ApplicationProgram::path(const QString &fileName)
{
    return AppStyle::applicationFolder() + QLatin1Char('/') + fileName;
}

bool ApplicationProgram::isRunnable(const QString &programPath)
{
    // isFile() rules out folders, which can carry the execute permission too.
    const QFileInfo info(programPath);
    return info.isFile() && info.isExecutable();
}
