/*
 * Start-up helpers that choose and install the interface translation, create the icon temp folder,
 * and briefly switch off the X11 GL integration. installTranslator persists its choice in a
 * language file in the application folder, filling it from the system locale when needed, and
 * loads only a translation that the folder actually lists. skipGlIntegration must run before the
 * QApplication is created, and endGlIntegrationSkip after the first window is shown.
 */
#include "ProgramStart.h"

#include "AppStyle.h"
#include "Log.h"
#include "TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Locale names must match exactly, so "fr_CA" or "en_US" find no row and give an empty language.
const struct
{
    const char *locale;
    const char *language;
} kLanguageByLocale[] = {
    {"en_GB", "English"},  {"zh_CN", "Chinese"},    {"es_ES", "Spanish"}, {"it_IT", "Italian"}, {"fr_FR", "French"},
    {"ja_JP", "Japanese"}, {"pt_PT", "Portuguese"}, {"nl_NL", "Dutch"},   {"de_DE", "German"},
};

bool writeLanguageFile(const QString &path, const QByteArray &content)
{
    return TextFile::writeAtomically(path, content);
}

} // namespace

QString languageForLocale(const QString &localeName)
{
    for (const auto &row : kLanguageByLocale) {
        if (localeName == QLatin1String(row.locale))
            return QLatin1String(row.language);
    }
    return QString();
}

QString languageFilePath()
{
    return AppStyle::applicationFolder() + QStringLiteral("/language/language");
}

QString translationFolderPath()
{
    return AppStyle::applicationFolder() + QStringLiteral("/language/main/");
}

void installTranslator(QTranslator *translator, QApplication *app, QString *language, QString requested)
{
    if (!app || !translator || !language)
        return;

    const QString folderPath = translationFolderPath();
    const QString filePath = languageFilePath();

    // The request is stored before anything else so later starts keep it; if that write fails,
    // nothing is installed.
    if (!requested.isEmpty() && !writeLanguageFile(filePath, requested.toLocal8Bit()))
        return;

    const QString localeLanguage = languageForLocale(QLocale::system().name());
    // Only a missing file is seeded, so an existing file keeps the user's earlier choice over the
    // locale.
    if (!QFileInfo::exists(filePath) && !writeLanguageFile(filePath, localeLanguage.toLatin1()))
        return;

    QString name;
    if (!TextFile::readUtf8(filePath, &name))
        return;

    // With an unknown locale, localeLanguage is empty too, so name stays "" and wanted becomes
    // ".qm", which leads to English.qm below.
    if (name.isEmpty()) {
        if (!writeLanguageFile(filePath, localeLanguage.toLatin1()))
            return;
        name = localeLanguage;
    }

    const QDir folder(folderPath);
    if (!folder.exists())
        return;
    const QStringList entries = folder.entryList(QStringList(QStringLiteral("*.qm")), QDir::Files | QDir::NoSymLinks);
    if (entries.isEmpty())
        return;

    // Only a file that the folder really lists is loaded: the name from the language file
    // (or the command line) never becomes part of a path.
    const QString wanted = name + QStringLiteral(".qm");
    // Any name the folder does not list, such as "" or a misspelt one, gives English.qm, even when
    // that file is not listed.
    QString chosen = QStringLiteral("English.qm");
    for (const QString &entry : entries) {
        if (entry == wanted) {
            chosen = entry;
            break;
        }
    }

    *language = QFileInfo(chosen).baseName();
    writeDebugLog("interface language: %s", language->toUtf8().constData());
    translator->load(folder.filePath(chosen));
    QCoreApplication::installTranslator(translator);
}

void prepareAppIconTemp()
{
    QDir dir;
    const QString temp = AppStyle::instance().tempPath();
    // mkdir creates only the last level, so the parent of the temp path must already exist.
    if (!dir.exists(temp))
        dir.mkdir(temp);
    const QString icons = temp + QStringLiteral("appIconTemp/");
    if (!dir.exists(icons))
        dir.mkdir(icons);
}

bool skipGlIntegration()
{
    // A value the user set wins; returning false keeps endGlIntegrationSkip from removing it.
    if (qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        return false;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    return true;
}

void endGlIntegrationSkip(bool skipped)
{
    // Only a value this program set is removed.
    if (skipped)
        qunsetenv("QT_XCB_GL_INTEGRATION");
}
