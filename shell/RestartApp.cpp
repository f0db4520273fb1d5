// The restarter the program starts after a language change: waits until the running
// instance has ended (its single-instance lock is free again), then starts the program
// beside it once more. Takes no arguments; gives up after a minute so a hung instance
// does not leave it waiting for ever.
#include "SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = folder + QStringLiteral("/vestofree");

    QDeadlineTimer deadline(60000);
    {
        SingleInstanceGuard guard;
        while (!guard.Acquire(QStringLiteral("TekmaroVestoFreeforWin"))) {
            if (deadline.hasExpired()) {
                std::fprintf(stderr, "RestartApp: the running instance did not end; not restarting\n");
                return 1;
            }
            QThread::msleep(50);
        }
        // The guard goes here and frees the lock for the instance about to start.
    }
    if (!QProcess::startDetached(program, QStringList(), folder)) {
        std::fprintf(stderr, "RestartApp: %s could not be started\n", qPrintable(program));
        return 1;
    }
    return 0;
}
