#pragma once

#include <QString>

// One device's group of "CleanSizeConfig.ini": the last complete one-key clean.
// Held by value in a std::vector owned by the caller; GUI thread.
class CleanSizeRecord
{
public:
    explicit CleanSizeRecord(QString deviceId);
    ~CleanSizeRecord();
    CleanSizeRecord(const CleanSizeRecord &other);
    CleanSizeRecord &operator=(const CleanSizeRecord &other) = default;

    // The largest byte count a group can hold: 2^50 bytes (1 PiB, "1048576.00GB"), over a
    // thousand times the largest phone's storage, and far enough below 2^64 that adding
    // any clean to it cannot wrap.
    static constexpr quint64 kMaxByteCount = quint64(1) << 50;
    // A value that is a decimal number but no byte count the program can have saved:
    // below 0 or above kMaxByteCount (beyond 64 bits too). Text that is no number is not
    // out of range: it reads as 0.
    static bool isOutOfRange(const QString &value);
    // The value as a byte count; 0 when it is no number or out of range.
    static quint64 byteCount(const QString &value);
    // "AllCleanSize" or "LastDevUsedSpaceSize" is out of range.
    bool holdsValueOutOfRange() const;

    QString m_deviceId;             // the group name
    QString m_lastAllCleanDate;     // "MM-dd-yyyy hh:mm:ss ddd", local time
    QString m_allCleanSize;         // bytes freed, decimal
    QString m_lastDevUsedSpaceSize; // bytes used after it, decimal
};
