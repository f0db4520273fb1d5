#include "DeviceTime.h"

QDateTime DeviceTime::toLocal(qint64 secondsSince2001)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince2001 + kOffsetFrom1970, Qt::LocalTime);
}

QString DeviceTime::format(qint64 secondsSince2001, const QString &pattern)
{
    return toLocal(secondsSince2001).toString(pattern);
}
