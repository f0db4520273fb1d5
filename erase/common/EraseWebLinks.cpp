/*
 * Resolves each link from group "Links" of the settings file. It falls back to the built-in value
 * when the key is missing, blank after trimming, or, for addresses, rejected by
 * WebAddress::fromText. open() repeats that address check before handing a URL to the desktop.
 */
#include "EraseWebLinks.h"

#include "DeviceSettingsFiles.h"
#include "Log.h"
#include "WebAddress.h"

#include <QDesktopServices>
#include <QSettings>

namespace {
QString setting(const QString &key, const QString &fallback, bool address)
{
    // The file is read afresh on every call, so an edited value applies to the next link opened.
    QSettings settings(settingsFilePath(kConfigIniFileName), QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Links/") + key).toString().trimmed();
    if (value.isEmpty() || (address && WebAddress::fromText(value).isEmpty()))
        return fallback;
    return value;
}
} // namespace

QString EraseWebLinks::technicalFaq()
{
    return setting(QStringLiteral("TechnicalFaq"), QStringLiteral("https://www.tekmaro.com/support/technical-faq/"),
                   true);
}

QString EraseWebLinks::sitePage(const QString &path, bool french)
{
    QString site = french ? setting(QStringLiteral("FrenchSite"), QStringLiteral("https://www.tekmaro.com/fr"), true)
                          : setting(QStringLiteral("MainSite"), QStringLiteral("https://www.tekmaro.com"), true);
    // Trailing slashes are dropped so a path starting with "/" joins with exactly one slash: a
    // site value ending "/fr/" plus "/support/technical-faq/" gives
    // ".../fr/support/technical-faq/".
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + path;
}

QString EraseWebLinks::productPage()
{
    return setting(QStringLiteral("ProductPage"), QStringLiteral("https://www.tekmaro.com/vestofree/"), true);
}

QString EraseWebLinks::shareSentence()
{
    return setting(QStringLiteral("ShareSentence"),
                   QStringLiteral("VestoFree frees up space on iPhone, iPad and iPod touch for free."), false);
}

void EraseWebLinks::open(const QString &address)
{
    const QUrl url = WebAddress::fromText(address);
    if (url.isEmpty()) {
        writeLog("erase page link is not a web address, not opened");
        return;
    }
    QDesktopServices::openUrl(url);
}
