#include "AppStyle.h"
#include "Controller.h"
#include "CrashFilter.h"
#include "MainView.h"
#include "ProgramStart.h"
#include "SingleInstanceGuard.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QTimer>
#include <QTranslator>

#include <memory>

#ifdef VESTO_TEST_HOOKS
#include "libAutoUpdate.h"

#include <QByteArray>
#include <csignal>

namespace {

// Test builds only: the application folder and two start-up actions come from the
// environment, so tests can run the real program in a temporary folder.
void applyTestFolder()
{
    const QByteArray folder = qgetenv("VESTO_TEST_APP_FOLDER");
    if (!folder.isEmpty())
        AppStyle::setApplicationFolder(QString::fromLocal8Bit(folder));
    const QByteArray updateHost = qgetenv("VESTO_TEST_UPDATE_HOST");
    if (!updateHost.isEmpty())
        libAutoUpdate::setServerHostOverride(QString::fromLatin1(updateHost));
}

void scheduleTestActions(QApplication &app)
{
    const QByteArray crash = qgetenv("VESTO_TEST_CRASH");
    if (!crash.isEmpty()) {
        QTimer::singleShot(0, &app, [crash] {
            if (crash == "abort")
                std::abort();
            std::raise(crash == "fpe" ? SIGFPE : crash == "bus" ? SIGBUS : crash == "ill" ? SIGILL : SIGSEGV);
        });
    }
    if (qEnvironmentVariableIsSet("VESTO_TEST_QUIT_AFTER_START"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
}

} // namespace
#endif

int main(int argc, char *argv[])
{
    auto app = std::make_unique<QApplication>(argc, argv);
#ifdef VESTO_TEST_HOOKS
    applyTestFolder();
#endif
    installFontSubstitutions();
    initAppStyle();

    auto guard = std::make_unique<SingleInstanceGuard>();
    if (!guard->Acquire(QStringLiteral("TekmaroVestoFreeforWin"))) {
        guard->Release();
        guard.reset();
        app.reset();
        return -1;
    }

    auto translator = std::make_unique<QTranslator>();
    const QString requested = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    installTranslator(translator.get(), app.get(), &currentLanguage, requested);

    prepareAppIconTemp();
    installCrashFilter();

    auto window = std::make_unique<MainView>();
    if (QDesktopWidget *desktop = QApplication::desktop())
        window->move((desktop->width() - window->width()) / 2, (desktop->height() - window->height()) / 2);
    window->show();

#ifdef VESTO_TEST_HOOKS
    scheduleTestActions(*app);
#endif
    const int result = app->exec();

    guard->Release();
    window.reset();
    // The worker and the watcher end and are joined while Qt is still up.
    CController::GetInstance()->Shutdown();
    translator.reset();
    guard.reset();
    app.reset();
    return result;
}
