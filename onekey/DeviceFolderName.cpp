#include "DeviceFolderName.h"

namespace {
QString escaped(QChar c)
{
    QString out;
    const QByteArray bytes = QString(c).toUtf8();
    for (char byte : bytes)
        out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}
} // namespace

QString deviceFolderName(const QString &deviceId)
{
    if (deviceId.isEmpty())
        return QString();
    bool onlyDots = true;
    for (QChar c : deviceId)
        onlyDots = onlyDots && c == QLatin1Char('.');
    QString name;
    for (QChar c : deviceId) {
        const ushort u = c.unicode();
        const bool unsafe = u < 0x20 || u == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\')
                            || c == QLatin1Char('%') || c == QLatin1Char(':') || c.category() == QChar::Other_Control
                            || (onlyDots && c == QLatin1Char('.'));
        name += unsafe ? escaped(c) : QString(c);
    }
    return name;
}
