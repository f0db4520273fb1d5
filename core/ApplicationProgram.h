#pragma once

#include <QString>

// Programs shipped beside the executable are addressed by their absolute path in
// the application folder, never through the working directory or the search path.
// Stateless; callable from any thread.
class ApplicationProgram
{
public:
    // fileName inside AppStyle::applicationFolder().
    static QString path(const QString &fileName);
    // Whether programPath names a file that may be run (a folder or a plain data
    // file does not count).
    static bool isRunnable(const QString &programPath);
};
