#include "DeviceType.h"

#include "AppStyle.h"

#include <QDomDocument>
#include <QFile>

namespace {

// An entry's part may be an element or a bare text node.
QString nodeText(const QDomNode &node)
{
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

} // namespace

QString lookupDeviceType(const QString &productType)
{
    QString result = QStringLiteral("iPhone");
    if (productType.isEmpty())
        return result;

    QFile file(AppStyle::applicationFolder() + QStringLiteral("/deviceType_config.xml"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return result;
    QDomDocument doc;
    const bool parsed = doc.setContent(&file, false);
    file.close();
    if (!parsed)
        return result;

    // Within one "devices" element the first match wins; a later "devices" element
    // with a match overrides an earlier one.
    for (QDomNode devices = doc.documentElement().firstChild(); !devices.isNull(); devices = devices.nextSibling()) {
        if (devices.toElement().tagName() != QLatin1String("devices") || !devices.hasChildNodes())
            continue;
        for (QDomNode entry = devices.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            if (entry.toElement().tagName() != QLatin1String("devieType"))
                continue;
            const QDomNodeList parts = entry.childNodes();
            if (parts.count() != 2)
                continue;
            if (nodeText(parts.at(1)).contains(productType)) {
                result = nodeText(parts.at(0));
                break;
            }
        }
    }
    return result;
}
