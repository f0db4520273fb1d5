#include "UpdateDecision.h"

#include <QRegularExpression>
#include <QVersionNumber>

namespace {

// Four parts of up to nine digits each is more than any real version needs and
// keeps every part inside an int.
const QRegularExpression &versionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,7}$"));
    return pattern;
}

} // namespace

bool UpdateDecision::isVersionString(const QString &text)
{
    return versionPattern().match(text.trimmed()).hasMatch();
}

bool UpdateDecision::offersNewerVersion(const QString &ownVersion, const QString &reply)
{
    if (!isVersionString(ownVersion) || !isVersionString(reply))
        return false;
    const QVersionNumber own = QVersionNumber::fromString(ownVersion.trimmed()).normalized();
    const QVersionNumber offered = QVersionNumber::fromString(reply.trimmed()).normalized();
    return QVersionNumber::compare(offered, own) > 0;
}
