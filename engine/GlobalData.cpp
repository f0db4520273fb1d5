/*
 * Gives the one-key scan result a by-category view over its ten lists, hands out the process-wide
 * store with a locked copy of its device block, and looks up contact names by phone number.
 * itemList covers the eight lists of OneKeyItemRecord, while clear and count handle the
 * photo-export and app lists separately. Number matching cleans only the number asked about, then
 * accepts containment either way.
 */
#include "GlobalData.h"

QList<OneKeyItemRecord> *OneKeyScanResult::itemList(int category)
{
    switch (category) {
    case OneKeyTempFiles: return &m_tempFiles;
    case OneKeyLargeFiles: return &m_largeFiles;
    case OneKeyStorageFiles: return &m_storageFiles;
    case OneKeyPhotoCaches: return &m_photoCaches;
    case OneKeyDownloadedTemp: return &m_downloadedTemp;
    case OneKeyCrashLogs: return &m_crashLogs;
    case OneKeyITunesCaches: return &m_iTunesCaches;
    case OneKeyPhotoCompress: return &m_photoCompress;
    default: return nullptr;
    }
}

void OneKeyScanResult::clear(int category)
{
    if (QList<OneKeyItemRecord> *items = itemList(category))
        items->clear();
    else if (category == OneKeyPhotoExport)
        m_photoExport.clear();
    else if (category == OneKeyApps)
        m_apps.clear();
}

int OneKeyScanResult::count(int category) const
{
    // itemList is not const, so the cast lets count reuse it; count only reads the list's size.
    auto *self = const_cast<OneKeyScanResult *>(this);
    if (const QList<OneKeyItemRecord> *items = self->itemList(category))
        return items->size();
    if (category == OneKeyPhotoExport)
        return m_photoExport.size();
    if (category == OneKeyApps)
        return m_apps.size();
    return 0;
}

DeviceInfoRecord deviceInfoSnapshot()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    return store->m_deviceInfo;
}

CGlobalData *CGlobalData::GetInstance()
{
    // A function-local static is built once on the first call, and C++11 makes that initialization
    // thread-safe.
    static CGlobalData store;
    return &store;
}

QString cleanContactNumber(QString number)
{
    number.remove(QChar(0x00A0));
    number.remove(QLatin1Char(' '));
    number.remove(QLatin1Char('-'));
    return number;
}

bool contactNumbersMatch(const QString &input, const QString &stored)
{
    if (stored.isEmpty())
        return false;
    // The shorter number must occur inside the longer one: input 5551234 matches stored +15551234.
    return input.size() <= stored.size() ? stored.contains(input) : input.contains(stored);
}

QString CGlobalData::FindContactName(const QString &number) const
{
    const QString input = cleanContactNumber(number);
    // Nothing left to compare: an empty input would "contain" in every number and name
    // a stranger.
    if (input.isEmpty())
        return QString();
    // Contacts and their numbers are tried in list order, and the first match wins.
    for (const ContactRecord &contact : m_contacts) {
        for (const QString &stored : contact.m_numbers) {
            if (contactNumbersMatch(input, stored))
                return contact.m_name;
        }
    }
    return QString();
}
