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

    QString m_deviceId;             // the group name
    QString m_lastAllCleanDate;     // "MM-dd-yyyy hh:mm:ss ddd", local time
    QString m_allCleanSize;         // bytes freed, decimal
    QString m_lastDevUsedSpaceSize; // bytes used after it, decimal
};
