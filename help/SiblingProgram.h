#pragma once

#include <QString>

// Starts one of the maker's companion programs ("appAutoUpdate.exe",
// "RestartApp.exe", "ZuRemoveBack.exe") detached, by its absolute path in the
// application folder: never through the working directory or the search path.
// A missing or non-executable program is logged and not started.
class SiblingProgram
{
public:
    // The working directory defaults to the application folder.
    static bool startDetached(const QString &fileName, const QString &workingDirectory = QString());
    static QString path(const QString &fileName);
    // Whether the program is there and may be run.
    static bool isAvailable(const QString &fileName);
};
