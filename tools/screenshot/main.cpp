// Writes PNG pictures of the program's widgets into a folder, for a person to
// look at: screenshot <folder> [name ...]   (screenshot --list names them).
// Runs on the offscreen platform unless another one is asked for.

#include "ScreenshotRegistry.h"

#include "AppStyle.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QTranslator>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The platform has to be set before QApplication is built to take effect; a QT_QPA_PLATFORM
    // the caller already set is left untouched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    initAppStyle();
    // VESTO_SCREENSHOT_LANGUAGE=French: the pictures in that translation.
    QTranslator translator;
    const QString language = qEnvironmentVariable("VESTO_SCREENSHOT_LANGUAGE");
    if (!language.isEmpty()) {
        // The translation file is the language name plus ".qm" inside translationFolderPath(); a
        // missing or unreadable file ends the run with code 2 before any picture is taken.
        if (!translator.load(translationFolderPath() + language + QStringLiteral(".qm"))) {
            QTextStream(stderr) << "screenshot: no translation " << language << '\n';
            return 2;
        }
        QCoreApplication::installTranslator(&translator);
        currentLanguage = language;
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    const QVector<Screenshot> shots = ScreenshotRegistry::all();
    // With no arguments the usage goes to stderr and the exit code is 2; "--help" prints the same
    // text and exits 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        err << "usage: screenshot <output folder> [name ...]\n       screenshot --list\n";
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--list")) {
        for (const Screenshot &shot : shots)
            out << shot.name << '\n';
        return 0;
    }

    const QString folder = args.takeFirst();
    if (!QDir().mkpath(folder)) {
        err << "screenshot: cannot create " << folder << '\n';
        return 1;
    }
    // Only a warning: the pictures are still taken when the skin folder is absent.
    if (!QFileInfo::exists(AppStyle::instance().skinPath()))
        err << "screenshot: no skin folder at " << AppStyle::instance().skinPath()
            << " (build the skins target); pictures will be missing\n";

    int written = 0;
    int failed = 0;
    for (const Screenshot &shot : shots) {
        // Names after the folder filter the registry; a name that matches no shot is silently
        // skipped, so "screenshot out typo" writes nothing and exits 1.
        if (!args.isEmpty() && !args.contains(shot.name))
            continue;
        const QImage image = shot.take();
        const QString file = QDir(folder).filePath(shot.name + QStringLiteral(".png"));
        // A null image and a failed save count alike, and the loop goes on with the next shot.
        if (image.isNull() || !image.save(file, "PNG")) {
            err << "screenshot: " << shot.name << " failed\n";
            ++failed;
            continue;
        }
        out << file << '\n';
        ++written;
    }
    err << "screenshot: " << written << " written, " << failed << " failed\n";
    // Exit code 0 needs at least one picture written and none failed.
    return failed == 0 && written > 0 ? 0 : 1;
}
