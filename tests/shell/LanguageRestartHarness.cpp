// Runs the main window the way main does (single-instance lock, window, event loop),
// picks "Français" in the language dialog from the tools menu and presses OK. Exits with
// the event loop's code; 7 means the program was still running after the dialog.
// Usage: language_restart_harness <application folder>
#include "AppStyle.h"
#include "MainView.h"
#include "SingleInstanceGuard.h"
#include "libAutoUpdate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    AppStyle::setApplicationFolder(folder);
    initAppStyle();
    libAutoUpdate::setServerHostOverride(QStringLiteral("127.0.0.1:1"));
    QDir::setCurrent(folder);

    const QString name = QStringLiteral("TekmaroVestoFreeforWin");
    SingleInstanceGuard guard;
    if (!guard.Acquire(name))
        return 3;
    std::printf("lock %s exists=%d\n", qPrintable(SingleInstanceGuard::lockFilePath(name)),
                int(QFile::exists(SingleInstanceGuard::lockFilePath(name))));
    std::fflush(stdout);

    MainView window;
    window.show();

    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || qstrcmp(modal->metaObject()->className(), "LanguageSelectView") != 0)
            return;
        answer.stop();
        modal->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(4);
        modal->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        // Still open: the program did not restart, so leave the dialog.
        if (modal->isVisible())
            modal->close();
    });
    QTimer::singleShot(0, &window, [&window, &answer] {
        answer.start();
        window.toolsMenu()->findChild<QAction *>(QStringLiteral("actionLanguage"))->trigger();
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    return app.exec();
}
