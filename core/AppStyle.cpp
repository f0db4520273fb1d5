#include "AppStyle.h"

#include <QCoreApplication>

namespace {

// Function-local static, built on first use; an empty value means no override.
QString &applicationFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

// A regular expression text for e-mail addresses; the trailing $ anchors only the end.
QString AppStyle::emailPattern()
{
    return QStringLiteral("[a-zA-Z0-9_-]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]+)+$");
}

AppStyle &AppStyle::instance()
{
    static AppStyle style;
    return style;
}

QString AppStyle::applicationFolder()
{
    const QString &override = applicationFolderOverride();
    // An override set by setApplicationFolder takes precedence over the executable's folder.
    if (!override.isEmpty())
        return override;
    return QCoreApplication::applicationDirPath();
}

void AppStyle::setApplicationFolder(const QString &folder)
{
    QString f = folder;
    // Strips trailing slashes but keeps a lone "/": "/tmp/x//" becomes "/tmp/x".
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    applicationFolderOverride() = f;
}

// The paths are captured now, so an override of the application folder must be set before this
// runs.
void initAppStyle()
{
    AppStyle &style = AppStyle::instance();
    const QString app = AppStyle::applicationFolder();
    style.setFontFamily(QStringLiteral("Segoe UI"));
    style.setSkinPath(app + QStringLiteral("/skin/"));
    style.setBackupPath(app + QStringLiteral("/backup/"));
    style.setTempPath(app + QStringLiteral("/temp/"));
}
