#include "ScanRecords.h"

bool OneKeyItemRecord::operator==(const OneKeyItemRecord &other) const
{
    return m_name == other.m_name;
}
