/*
 * Reads link overrides from the Links group of config.ini and opens addresses through the desktop.
 * Both paths go through WebAddress, so only http or https addresses with a host are used or
 * opened.
 */
#include "WebLink.h"

#include "DeviceSettingsFiles.h"
#include "Log.h"
#include "WebAddress.h"

#include <QDesktopServices>
#include <QSettings>

QString webLink(const QString &key, const QString &defaultUrl)
{
    QSettings settings(settingsFilePath(kConfigIniFileName), QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Links/") + key).toString().trimmed();
    if (value.isEmpty())
        return defaultUrl;
    if (WebAddress::fromText(value).isEmpty()) {
        writeLog("link setting %s is not a web address, the default is used", key.toUtf8().constData());
        return defaultUrl;
    }
    // The trimmed setting is returned as written, not the parsed QUrl's form.
    return value;
}

bool openWebLink(const QString &address)
{
    const QUrl url = WebAddress::fromText(address);
    if (url.isEmpty()) {
        writeLog("not a web address, not opened");
        return false;
    }
    return QDesktopServices::openUrl(url);
}
