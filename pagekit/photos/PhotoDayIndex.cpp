#include "PhotoDayIndex.h"

#include "ImagePreviewControls.h"

#include <DeviceTime.h>

#include <QDate>
#include <QHash>
#include <algorithm>

QString PhotoDayIndex::dateText(quint64 deviceTime)
{
    // The low 32 bits carry the time, as the device reports it.
    return DeviceTime::format(static_cast<qint64>(static_cast<quint32>(deviceTime)), QStringLiteral("yyyy-MM-dd"));
}

void PhotoDayIndex::build(QList<PhotoRecord> *list, bool pick, PhotoTileKind kind, bool undatedToday)
{
    m_days.clear();
    m_contentHeight = 0;
    m_photoCount = list ? list->size() : 0;
    if (!list)
        return;
    // Dates through the loaders' formatter (one local-offset look-up per day, digits
    // written by hand), written once per local day and shared by its photos, which are
    // grouped by that day's number: no text is hashed per photo.
    DeviceTime::Formatter dates;
    const QString pattern = QStringLiteral("yyyy-MM-dd");
    QHash<qint64, int> dayOf; // local day -> index in m_days
    const qint64 today = QDate::currentDate().toJulianDay() - 2440588;
    for (int i = 0; i < list->size(); ++i) {
        PhotoRecord &record = (*list)[i];
        // The low 32 bits carry the time, as the device reports it.
        const quint32 time = static_cast<quint32>(record.m_time);
        const bool undated = undatedToday && time == 0;
        const qint64 localDay = undated ? today : dates.localDay(time);
        auto day = dayOf.find(localDay);
        if (day == dayOf.end()) {
            const QString text = undated ? QDate::currentDate().toString(pattern) : dates.format(time, pattern);
            day = dayOf.insert(localDay, m_days.size());
            m_days.append(Day{text, {}, 0, 0});
        }
        Day &group = m_days[day.value()];
        group.indices.append(i);
        record.m_date = group.date;
        if (pick)
            record.m_checked = true;
    }
    // Newest first, as GroupByDate orders them.
    std::sort(m_days.begin(), m_days.end(), [](const Day &a, const Day &b) { return a.date > b.date; });
    int y = kTopMargin;
    for (Day &day : m_days) {
        day.top = y;
        day.height = ImagePreviewControls::GroupHeight(day.indices.size(), kind);
        y += day.height + kSpacing;
    }
    m_contentHeight = y;
}

QVector<PhotoDayIndex::Day> PhotoDayIndex::groupByDate(const QList<PhotoRecord> &list)
{
    QVector<Day> days;
    QHash<QString, int> dayOfDate;
    for (int i = 0; i < list.size(); ++i) {
        const QString &date = list.at(i).m_date;
        auto day = dayOfDate.constFind(date);
        if (day == dayOfDate.constEnd()) {
            day = dayOfDate.insert(date, days.size());
            days.append(Day{date, {}, 0, 0});
        }
        days[day.value()].indices.append(i);
    }
    // "yyyy-MM-dd" sorts as text; the newest day comes first.
    std::sort(days.begin(), days.end(), [](const Day &a, const Day &b) { return a.date > b.date; });
    return days;
}

int PhotoDayIndex::dayAt(int y) const
{
    if (m_days.isEmpty())
        return -1;
    auto it = std::upper_bound(m_days.begin(), m_days.end(), y,
                               [](int value, const Day &day) { return value < day.top + day.height; });
    if (it == m_days.end())
        return m_days.size() - 1;
    return int(it - m_days.begin());
}
