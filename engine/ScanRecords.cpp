#include "ScanRecords.h"

bool OneKeyItemRecord::operator==(const OneKeyItemRecord &other) const
{
    return m_name == other.m_name;
}

QString CallLogRecord::durationText(qint32 seconds)
{
    if (seconds == -1)
        return QStringLiteral("0S");
    seconds = qMax(seconds, 0);
    // Each part at least two digits, as QString::arg(n, 2, 10, '0') would give, without
    // its passes over a pattern for every cell shown.
    QChar text[16];
    int at = 0;
    auto part = [&](int value) {
        if (value >= 100) {
            const QString digits = QString::number(value);
            for (const QChar digit : digits)
                text[at++] = digit;
        } else {
            text[at++] = QLatin1Char(char('0' + value / 10));
            text[at++] = QLatin1Char(char('0' + value % 10));
        }
    };
    part(seconds / 3600);
    text[at++] = QLatin1Char(':');
    part(seconds % 3600 / 60);
    text[at++] = QLatin1Char(':');
    part(seconds % 60);
    return QString(text, at);
}
