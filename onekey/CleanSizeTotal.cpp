/*
 * Keeps the running total of released bytes in memory and writes it to the device's group of the
 * clean-size file. Each add() saves the whole new total at once. save() and recordUsedSpace() each
 * read every group, change one and write them all back. reset() and carryOn() change only the
 * in-memory total.
 */
#include "CleanSizeTotal.h"

#include "CleanSizeRecord.h"
#include "DeviceSettingsFiles.h"
#include "OneKeySnapshot.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// The device's group of "CleanSizeConfig.ini" (letter case counting), appended with "0" in
// every value when there is none.
CleanSizeRecord &deviceGroup(std::vector<CleanSizeRecord> *records, const QString &deviceId)
{
    auto found = std::find_if(records->begin(), records->end(),
                              [&deviceId](const CleanSizeRecord &r) { return r.m_deviceId == deviceId; });
    // The match is on the exact device id; with no match, a new group with every value "0" is
    // appended.
    if (found != records->end())
        return *found;
    CleanSizeRecord record(deviceId);
    record.m_allCleanSize = QStringLiteral("0");
    record.m_lastAllCleanDate = QStringLiteral("0");
    record.m_lastDevUsedSpaceSize = QStringLiteral("0");
    records->push_back(record);
    // The reference points into the vector, so callers must use it before the vector changes and
    // before writing.
    return records->back();
}
} // namespace

void CleanSizeTotal::add(quint64 bytes)
{
    m_total += bytes;
    save(m_total);
}

void CleanSizeTotal::reset()
{
    m_total = 0;
    // Nothing is saved here; the file keeps the old total until the next add().
    ++m_resetCount;
}

void CleanSizeTotal::save(quint64 total)
{
    const QString deviceId = deviceInfoSnapshot().m_deviceId;
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    // The date is written month-day-year in the system locale, followed by the weekday name.
    const QString now =
        QLocale::system().toString(QDateTime::currentDateTime(), QStringLiteral("MM-dd-yyyy hh:mm:ss ddd"));
    CleanSizeRecord &group = deviceGroup(&records, deviceId);
    group.m_lastAllCleanDate = now;
    group.m_allCleanSize = QString::number(total);
    writeCleanSizeConfig(&records);
}

void CleanSizeTotal::recordUsedSpace(const DeviceInfoRecord &info)
{
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    // Used space is total minus free; for example, 64 GiB total with 20 free is stored as the byte
    // count of 44 GiB.
    const QString used = QString::number(info.m_totalSpace - info.m_freeSpace);
    deviceGroup(&records, info.m_deviceId).m_lastDevUsedSpaceSize = used;
    writeCleanSizeConfig(&records);
}
