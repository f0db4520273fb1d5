#include "PhotoDayIndex.h"

#include "ImagePreviewControls.h"

#include <DeviceTime.h>

#include <QHash>
#include <algorithm>

QString PhotoDayIndex::DateText(quint64 deviceTime)
{
    // The low 32 bits carry the time, as the device reports it.
    return DeviceTime::format(static_cast<qint64>(static_cast<quint32>(deviceTime)), QStringLiteral("yyyy-MM-dd"));
}

void PhotoDayIndex::Build(QList<PhotoRecord> *list, bool pick)
{
    m_days.clear();
    m_contentHeight = 0;
    m_photoCount = list ? list->size() : 0;
    if (!list)
        return;
    // Local days change only at whole quarter hours of UTC in every time zone, so one
    // conversion serves every photo of the same quarter hour.
    QHash<qint64, QString> dateOfQuarter;
    QHash<QString, int> dayOfDate;
    for (int i = 0; i < list->size(); ++i) {
        PhotoRecord &record = (*list)[i];
        const qint64 quarter = static_cast<qint64>(static_cast<quint32>(record.m_time)) / 900;
        auto cached = dateOfQuarter.constFind(quarter);
        if (cached == dateOfQuarter.constEnd())
            cached = dateOfQuarter.insert(quarter, DateText(record.m_time));
        record.m_date = cached.value();
        if (pick)
            record.m_checked = true;
        auto day = dayOfDate.constFind(record.m_date);
        if (day == dayOfDate.constEnd()) {
            day = dayOfDate.insert(record.m_date, m_days.size());
            m_days.append(Day{record.m_date, {}, 0, 0});
        }
        m_days[day.value()].indices.append(i);
    }
    // "yyyy-MM-dd" sorts as text; the newest day comes first.
    std::sort(m_days.begin(), m_days.end(), [](const Day &a, const Day &b) { return a.date > b.date; });
    int y = kTopMargin;
    for (Day &day : m_days) {
        day.top = y;
        day.height = ImagePreviewControls::GroupHeight(day.indices.size());
        y += day.height + kSpacing;
    }
    m_contentHeight = y;
}

int PhotoDayIndex::DayAt(int y) const
{
    if (m_days.isEmpty())
        return -1;
    auto it = std::upper_bound(m_days.begin(), m_days.end(), y,
                               [](int value, const Day &day) { return value < day.top + day.height; });
    if (it == m_days.end())
        return m_days.size() - 1;
    return int(it - m_days.begin());
}
