#include "CleanSizeRecord.h"

#include <utility>

CleanSizeRecord::CleanSizeRecord(QString deviceId)
    : m_deviceId(std::move(deviceId))
    , m_lastAllCleanDate(QStringLiteral("0"))
    , m_allCleanSize(QStringLiteral("0"))
    , m_lastDevUsedSpaceSize(QStringLiteral("0"))
{ }

CleanSizeRecord::~CleanSizeRecord() = default;

CleanSizeRecord::CleanSizeRecord(const CleanSizeRecord &other) = default;
