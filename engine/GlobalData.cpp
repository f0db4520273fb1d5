#include "GlobalData.h"

QList<OneKeyItemRecord> *OneKeyScanResult::ItemList(int category)
{
    switch (category) {
    case 0x2: return &m_tempFiles;
    case 0x8: return &m_largeFiles;
    case 0x20: return &m_storageFiles;
    case 0x40: return &m_photoCaches;
    case 0x80: return &m_downloadedTemp;
    case 0x100: return &m_crashLogs;
    case 0x200: return &m_iTunesCaches;
    case 0x800: return &m_photoCompress;
    default: return nullptr;
    }
}

void OneKeyScanResult::Clear(int category)
{
    if (QList<OneKeyItemRecord> *items = ItemList(category))
        items->clear();
    else if (category == 0x400)
        m_photoExport.clear();
    else if (category == 0x10)
        m_apps.clear();
}

int OneKeyScanResult::Count(int category) const
{
    auto *self = const_cast<OneKeyScanResult *>(this);
    if (const QList<OneKeyItemRecord> *items = self->ItemList(category))
        return items->size();
    if (category == 0x400)
        return m_photoExport.size();
    if (category == 0x10)
        return m_apps.size();
    return 0;
}

CGlobalData *CGlobalData::GetInstance()
{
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
    return input.size() <= stored.size() ? stored.contains(input) : input.contains(stored);
}

QString CGlobalData::FindContactName(const QString &number) const
{
    const QString input = cleanContactNumber(number);
    // Nothing left to compare: an empty input would "contain" in every number and name
    // a stranger.
    if (input.isEmpty())
        return QString();
    for (const ContactRecord &contact : m_contacts) {
        for (const QString &stored : contact.m_numbers) {
            if (contactNumbersMatch(input, stored))
                return contact.m_name;
        }
    }
    return QString();
}
