#pragma once

#include <QDateTime>
#include <QString>

// The device counts seconds from 2001-01-01 UTC. Every kind of record goes
// through these, so the offset is exact for every date (no calendar-year shift).
namespace DeviceTime {
constexpr qint64 kOffsetFrom1970 = 978307200;

QDateTime toLocal(qint64 secondsSince2001);
QString format(qint64 secondsSince2001, const QString &pattern);
} // namespace DeviceTime
