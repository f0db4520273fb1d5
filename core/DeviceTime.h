#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// The device counts seconds from 2001-01-01 UTC. Every kind of record goes
// through these, so the offset is exact for every date (no calendar-year shift).
namespace DeviceTime {
constexpr qint64 kOffsetFrom1970 = 978307200;

QDateTime toLocal(qint64 secondsSince2001);
QString format(qint64 secondsSince2001, const QString &pattern);

// format() for many times in a row (a record load): the C library checks the time-zone
// file on every local-time conversion, so the local offset is looked up once per UTC day
// (at its first and last second) and the text is built from the UTC time plus that
// offset. A day in which the offset changes (a DST switch) is converted time by time, so
// every text is the one format() gives. Patterns that show the zone ("t") always take format(). One object
// per thread; not thread-safe.
class Formatter
{
public:
    QString format(qint64 secondsSince2001, const QString &pattern);

private:
    QHash<qint64, int> m_offsets; // UTC day -> local offset in seconds, or kMixed
};
} // namespace DeviceTime
