/*
 * Starts the engine console: the command-line arguments become its first commands, and
 * `app.exec()` runs the Qt event loop that serves them and, unless disabled, standard input.
 */
#include "EngineConsole.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList commands = app.arguments().mid(1);
    bool readStdin = true;
    // Recognised only as the first argument; `--help` is tested after its removal.
    if (commands.value(0) == QLatin1String("--no-stdin")) {
        readStdin = false;
        commands.removeFirst();
    }
    if (commands.value(0) == QLatin1String("--help")) {
        std::printf("usage: enginecli [--no-stdin] [command ...]\n"
                    "Each argument, then each line of standard input, is one command; "
                    "\"help\" lists them. Every hub signal is printed as one line.\n");
        return 0;
    }
    EngineConsole console(commands, readStdin);
    return app.exec();
}
