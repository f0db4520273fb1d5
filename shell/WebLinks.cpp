#include "WebLinks.h"

#include "AppStyle.h"
#include "DeviceSettingsFiles.h"

#include <QSettings>

QString webLink(const QString &key, const QString &defaultUrl)
{
    QSettings settings(settingsFilePath(kConfigIniFileName), QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Links/") + key).toString().trimmed();
    return value.isEmpty() ? defaultUrl : value;
}

QString technicalFaqLink(const QString &language)
{
    if (language.toLower() == QLatin1String("french"))
        return webLink(QStringLiteral("TechnicalFaqFrench"),
                       QStringLiteral("https://www.tekmaro.fr/support/technical-faq/"));
    return webLink(QStringLiteral("TechnicalFaq"), QStringLiteral("https://www.tekmaro.com/support/technical-faq/"));
}
