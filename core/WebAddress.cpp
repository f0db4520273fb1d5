/*
 * Parses the trimmed text tolerantly and keeps it only when it is valid, has the http or https
 * scheme in any letter case, and names a host.
 */
#include "WebAddress.h"

QUrl WebAddress::fromText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    return isWebAddress(url) ? url : QUrl();
}

bool WebAddress::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}
