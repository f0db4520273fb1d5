/*
 * Chooses between the French and the default technical FAQ address, both passed through webLink.
 */
#include "WebLinks.h"

QString technicalFaqLink(const QString &language)
{
    if (language.toLower() == QLatin1String("french"))
        return webLink(QStringLiteral("TechnicalFaqFrench"),
                       QStringLiteral("https://www.tekmaro.fr/support/technical-faq/"));
    return webLink(QStringLiteral("TechnicalFaq"), QStringLiteral("https://www.tekmaro.com/support/technical-faq/"));
}
