#include "AppStyle.h"
#include "Controller.h"
#include "CrashFilter.h"
#include "Log.h"
#include "MainView.h"
#include "ProgramStart.h"
#include "SingleInstanceGuard.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef VESTO_TEST_HOOKS
#include "libAutoUpdate.h"

#include "LanguageSelectView.h"

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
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

// Appends "<pid> <language>" to the file VESTO_TEST_START_LOG names, once the window is up.
void logStart()
{
    const QString path = qEnvironmentVariable("VESTO_TEST_START_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (log.open(QIODevice::Append))
        log.write(QByteArray::number(QCoreApplication::applicationPid()) + ' ' + currentLanguage.toUtf8() + '\n');
}

// Picks the language VESTO_TEST_CHOOSE_LANGUAGE names (its English name) in the language
// dialog from the tools menu and presses OK, unless the program already runs in it.
void chooseLanguage(MainView &window)
{
    const QString wanted = qEnvironmentVariable("VESTO_TEST_CHOOSE_LANGUAGE");
    if (wanted.isEmpty() || wanted == currentLanguage)
        return;
    int row = -1;
    for (int i = 0; i < LanguageSelectView::languageCount(); ++i)
        if (LanguageSelectView::writtenName(i) == wanted)
            row = i;
    if (row < 0)
        return;
    auto *answer = new QTimer(&window);
    answer->setInterval(10);
    QObject::connect(answer, &QTimer::timeout, [answer, row] {
        auto *dialog = qobject_cast<LanguageSelectView *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer->stop();
        dialog->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(row);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    });
    QTimer::singleShot(0, &window, [&window, answer] {
        answer->start();
        window.toolsMenu()->findChild<QAction *>(QStringLiteral("actionLanguage"))->trigger();
    });
}

} // namespace
#endif

namespace {
// How long the end of the program waits for the worker's running job to stop.
constexpr int kWorkerGraceMs = 5000;
} // namespace

int main(int argc, char *argv[])
{
    // The terminal shows warnings and errors; debug lines only with VESTO_DEBUG=1.
    installLogMessageHandler();
    const bool glSkipped = skipGlIntegration();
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
    endGlIntegrationSkip(glSkipped);

#ifdef VESTO_TEST_HOOKS
    scheduleTestActions(*app);
    logStart();
    chooseLanguage(*window);
#endif
    const int result = app->exec();

    guard->Release();
    window.reset();
    // The worker and the watcher end and are joined while Qt is still up. A job the device
    // cannot take back (an erase the user was told about when closing) would hold the
    // worker until the device ends it, with no window left: the program ends without it.
    if (!CController::GetInstance()->shutdown(kWorkerGraceMs)) {
        writeLog("the program ends while the device finishes a job it cannot take back.");
        std::fflush(nullptr);
        std::_Exit(result);
    }
    translator.reset();
    guard.reset();
    app.reset();
    return result;
}
