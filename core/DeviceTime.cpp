#include "DeviceTime.h"

QDateTime DeviceTime::toLocal(qint64 secondsSince2001)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince2001 + kOffsetFrom1970, Qt::LocalTime);
}

QString DeviceTime::format(qint64 secondsSince2001, const QString &pattern)
{
    return toLocal(secondsSince2001).toString(pattern);
}

namespace {
// Not an offset any zone has (offsets stay within a day).
constexpr int kMixed = 1 << 30;
} // namespace

QString DeviceTime::Formatter::format(qint64 secondsSince2001, const QString &pattern)
{
    if (pattern.contains(QLatin1Char('t')))
        return DeviceTime::format(secondsSince2001, pattern);
    const qint64 utc = secondsSince2001 + kOffsetFrom1970;
    const qint64 day = utc >= 0 ? utc / 86400 : -((-utc + 86399) / 86400);
    auto it = m_offsets.constFind(day);
    if (it == m_offsets.cend()) {
        const int first = QDateTime::fromSecsSinceEpoch(day * 86400, Qt::LocalTime).offsetFromUtc();
        const int last = QDateTime::fromSecsSinceEpoch(day * 86400 + 86399, Qt::LocalTime).offsetFromUtc();
        it = m_offsets.insert(day, first == last ? first : kMixed);
    }
    if (it.value() == kMixed)
        return DeviceTime::format(secondsSince2001, pattern);
    return QDateTime::fromSecsSinceEpoch(utc + it.value(), Qt::UTC).toString(pattern);
}
