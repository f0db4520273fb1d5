/*
 * Stores one device's last-clean values as text and reads them as byte counts, treating numbers
 * below 0 or above 2^50 as out of range and any other text as 0.
 */
#include "CleanSizeRecord.h"

#include <QRegularExpression>

#include <utility>

CleanSizeRecord::CleanSizeRecord(QString deviceId)
    : m_deviceId(std::move(deviceId))
    , m_lastAllCleanDate(QStringLiteral("0"))
    , m_allCleanSize(QStringLiteral("0"))
    , m_lastDevUsedSpaceSize(QStringLiteral("0"))
{ }

CleanSizeRecord::~CleanSizeRecord() = default;

CleanSizeRecord::CleanSizeRecord(const CleanSizeRecord &other) = default;

bool CleanSizeRecord::isOutOfRange(const QString &value)
{
    // The forms QString's number reading takes: blanks around, a sign, digits.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)([0-9]+)\\s*$"));
    const QRegularExpressionMatch match = number.match(value);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const quint64 count = match.captured(2).toULongLong(&ok);
    if (!ok)
        return true; // beyond 64 bits
    if (match.captured(1) == QLatin1String("-") && count != 0)
        return true;
    // 1125899906842624 (2^50) is still in range; one more is not.
    return count > kMaxByteCount;
}

quint64 CleanSizeRecord::byteCount(const QString &value)
{
    // Text that is no number gives 0 from toULongLong, as does any out-of-range value through the
    // test.
    return isOutOfRange(value) ? 0 : value.toULongLong();
}

bool CleanSizeRecord::holdsValueOutOfRange() const
{
    return isOutOfRange(m_allCleanSize) || isOutOfRange(m_lastDevUsedSpaceSize);
}
