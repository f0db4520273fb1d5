#include "DeviceTime.h"

#include <QLocale>

#include <ctime>
#include <limits>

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
// Days in which a zone is taken not to change and change back (see Formatter).
constexpr qint64 kSpanDays = 3;
// Qt's last time converted by the C library: 2037-12-31 23:59:59 UTC.
constexpr qint64 kLastCTime = 2145916799;
// Days kept in Formatter::m_recent; a power of two.
constexpr int kRecent = 1024;
// Longer patterns are not worth a fixed buffer.
constexpr int kMaxText = 64;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Civil
{
    qint64 year;
    int month;
    int day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01 (as QDate counts).
Civil civilFromDays(qint64 days)
{
    days += 719468;
    const qint64 era = floorDiv(days, 146097);
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}
} // namespace

QString DeviceTime::Formatter::listDateTime(qint64 secondsSince2001)
{
    static const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    return format(secondsSince2001, pattern);
}

QString DeviceTime::Formatter::isoDateTime(qint64 secondsSince2001)
{
    static const QString pattern = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return format(secondsSince2001, pattern);
}

QString DeviceTime::Formatter::eventTime(qint64 secondsSince2001)
{
    static const QString pattern = QStringLiteral("MM/dd/yyyy hh:mm");
    return secondsSince2001 < 0 ? QStringLiteral("unknown") : format(secondsSince2001, pattern);
}

void DeviceTime::Formatter::compile(const QString &pattern)
{
    m_pattern = pattern;
    m_fields.clear();
    // The system locale may write other digits.
    m_fast = pattern.size() <= kMaxText && QLocale::system().zeroDigit() == QLatin1Char('0');
    for (int i = 0; m_fast && i < pattern.size();) {
        const char16_t c = pattern.at(i).unicode();
        int run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).unicode() == c)
            ++run;
        switch (c) {
        case u'y': m_fast = run == 2 || run == 4; break;
        case u'M':
        case u'd':
        case u'H':
        case u'h':
        case u'm':
        case u's': m_fast = run <= 2; break;
        default:
            // Other letters are fields or AP markers, a quote starts literal text.
            if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'\'') {
                m_fast = false;
            } else {
                for (int k = 0; k < run; ++k)
                    m_fields.append({0, int(c)});
                i += run;
                continue;
            }
        }
        // Without AP, "h" is the 24-hour clock like "H".
        m_fields.append({c == u'h' ? u'H' : c, run});
        i += run;
    }
    if (!m_fast)
        m_fields.clear();
}

int DeviceTime::Formatter::lookUpOffset(qint64 utc)
{
    // Qt's local time is the C library's (tzset, then localtime_r) from 1970 to the end of
    // 2037; outside that range it has rules of its own, so ask it there. Qt calls tzset on every
    // conversion (a check of the zone file, most of a look-up's cost); once per formatter
    // is enough to see the zone of the load.
    if (utc < 0 || utc > kLastCTime)
        return QDateTime::fromSecsSinceEpoch(utc, Qt::LocalTime).offsetFromUtc();
    if (!m_zoneRead) {
        tzset();
        m_zoneRead = true;
    }
    const time_t seconds = time_t(utc);
    tm local{};
    if (!localtime_r(&seconds, &local))
        return QDateTime::fromSecsSinceEpoch(utc, Qt::LocalTime).offsetFromUtc();
    return int(local.tm_gmtoff);
}

int DeviceTime::Formatter::startOffset(qint64 day)
{
    auto it = m_starts.constFind(day);
    if (it == m_starts.cend())
        it = m_starts.insert(day, lookUpOffset(day * 86400));
    return it.value();
}

int DeviceTime::Formatter::dayOffset(qint64 day)
{
    if (m_recent.isEmpty())
        m_recent.fill({std::numeric_limits<qint64>::min(), 0}, kRecent); // no day is the minimum
    Recent &recent = m_recent[int(quint64(day) & (kRecent - 1))];
    if (recent.day == day)
        return recent.offset;
    auto it = m_offsets.constFind(day);
    if (it == m_offsets.cend()) {
        // The span's ends first: most spans have no change, and then their days need no
        // look-up of their own.
        const qint64 span = floorDiv(day, kSpanDays) * kSpanDays;
        int first = startOffset(span);
        if (first != startOffset(span + kSpanDays)) {
            first = startOffset(day);
            if (first != startOffset(day + 1))
                first = kMixed;
        }
        it = m_offsets.insert(day, first);
    }
    recent = {day, it.value()};
    return recent.offset;
}

bool DeviceTime::Formatter::isFast(const QString &pattern)
{
    if (pattern != m_pattern || m_pattern.isNull())
        compile(pattern);
    return m_fast;
}

qint64 DeviceTime::Formatter::localDay(qint64 secondsSince2001)
{
    const qint64 utc = secondsSince2001 + kOffsetFrom1970;
    const int offset = dayOffset(floorDiv(utc, 86400));
    if (offset == kMixed)
        return toLocal(secondsSince2001).date().toJulianDay() - 2440588;
    return floorDiv(utc + offset, 86400);
}

QString DeviceTime::Formatter::format(qint64 secondsSince2001, const QString &pattern)
{
    // A fast pattern has no letter "t".
    if (!isFast(pattern) && pattern.contains(QLatin1Char('t')))
        return DeviceTime::format(secondsSince2001, pattern);
    const qint64 utc = secondsSince2001 + kOffsetFrom1970;
    const int offset = dayOffset(floorDiv(utc, 86400));
    if (offset == kMixed)
        return DeviceTime::format(secondsSince2001, pattern);
    const qint64 local = utc + offset;
    if (!m_fast)
        return QDateTime::fromSecsSinceEpoch(local, Qt::UTC).toString(pattern);

    const qint64 localDay = floorDiv(local, 86400);
    const int secondOfDay = int(local - localDay * 86400);
    const Civil date = civilFromDays(localDay);
    if (date.year < 1000 || date.year > 9999)
        return QDateTime::fromSecsSinceEpoch(local, Qt::UTC).toString(pattern);

    char16_t text[2 * kMaxText]; // a pattern letter gives at most two digits
    int n = 0;
    auto put = [&](int value, int width) {
        if (width == 4) {
            text[n++] = char16_t(u'0' + value / 1000);
            text[n++] = char16_t(u'0' + value / 100 % 10);
        }
        if (width >= 2 || value >= 10)
            text[n++] = char16_t(u'0' + value / 10 % 10);
        text[n++] = char16_t(u'0' + value % 10);
    };
    for (const Field &field : qAsConst(m_fields)) {
        switch (field.letter) {
        case u'y': put(field.width == 4 ? int(date.year) : int(date.year % 100), field.width); break;
        case u'M': put(date.month, field.width); break;
        case u'd': put(date.day, field.width); break;
        case u'H': put(secondOfDay / 3600, field.width); break;
        case u'm': put(secondOfDay / 60 % 60, field.width); break;
        case u's': put(secondOfDay % 60, field.width); break;
        default: text[n++] = char16_t(field.width); break;
        }
    }
    return QString(reinterpret_cast<const QChar *>(text), n);
}
