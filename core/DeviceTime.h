#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

// The device counts seconds from 2001-01-01 UTC. Every kind of record goes
// through these, so the offset is exact for every date (no calendar-year shift).
namespace DeviceTime {
constexpr qint64 kOffsetFrom1970 = 978307200;

QDateTime toLocal(qint64 secondsSince2001);
QString format(qint64 secondsSince2001, const QString &pattern);

// format() for many times in a row (a record load): the C library checks the time-zone
// file on every local-time conversion (about 15 microseconds here), so the local offset is
// looked up at the first second of each span of three UTC days (counted from 1970) that
// the times fall in, and the text is built from the UTC time plus that offset. In a span
// whose ends differ, each day is looked up at its first second and the next day's; a day
// with a change (a DST switch, or one at the next midnight) is converted time by time, so
// every text is the one format() gives. This sampling takes a zone not to change and
// change back within three days: the shortest such spell in the zone database since 1970
// is seven days (Recife, 2000), and before 1970 Qt applies no summer time.
//
// Patterns of numeric fields only (y, M, d, H, h without AP, m, s and separators) are
// written digit by digit when the system locale writes ASCII digits and the year has
// four digits; anything else (names of months or days, AP, the zone "t", quotes) takes
// QDateTime::toString. One object per thread; not thread-safe.
class Formatter
{
public:
    QString format(qint64 secondsSince2001, const QString &pattern);
    // The local calendar day of a time, as days since 1970-01-01 (QDate's Julian day
    // minus 2440588): the day format() writes, without writing it.
    qint64 localDay(qint64 secondsSince2001);
    // The texts the record pages show: records keep the device time and a page writes
    // the text when it shows the row.
    QString listDateTime(qint64 secondsSince2001); // "MM/dd/yyyy HH:mm:ss" (calls)
    QString isoDateTime(qint64 secondsSince2001);  // "yyyy-MM-dd hh:mm:ss" (cookies)
    // "MM/dd/yyyy hh:mm" (calendar events); "unknown" for a negative time (none reported)
    QString eventTime(qint64 secondsSince2001);

    // True when pattern is written by hand (for the tests).
    bool isFast(const QString &pattern);

private:
    struct Field
    {
        char16_t letter; // y M d H m s, or 0 for a literal
        int width;       // digits (1: unpadded), or the literal's character
    };
    void compile(const QString &pattern);
    int startOffset(qint64 day);  // local offset at the UTC day's first second (cached)
    int lookUpOffset(qint64 utc); // local offset at a time (seconds since 1970)

    struct Recent
    {
        qint64 day;
        int offset;
    };
    int dayOffset(qint64 day); // local offset of the UTC day, or kMixed

    QHash<qint64, int> m_offsets; // UTC day -> local offset in seconds, or kMixed
    // m_offsets' answers by day modulo its size, looked up without hashing (a load's dates
    // fall on a few hundred days; a record costs one look-up)
    QVector<Recent> m_recent;
    QHash<qint64, int> m_starts; // UTC day -> local offset at its first second
    QString m_pattern;           // the pattern m_fields was compiled from
    QVector<Field> m_fields;
    bool m_fast = false;
    bool m_zoneRead = false; // tzset called
};
} // namespace DeviceTime
