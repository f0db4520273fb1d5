/*
 * Gives every photo record a day text, groups the records into days ordered newest first, and
 * stacks those days vertically for a scrolling view. Build writes each record's m_date,
 * GroupByDate collects record indices per date, and Build then sets each day's top and height from
 * ImagePreviewControls::GroupHeight. DayAt maps a y coordinate back to a day and depends on the
 * tops Build wrote. The indices in each Day stay valid only while the list keeps its order.
 */
#include "PhotoDayIndex.h"

#include "ImagePreviewControls.h"

#include <DeviceTime.h>

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>

// Casting to quint32 first drops the upper half, then widening it as unsigned keeps a time above
// 2^31 positive.
QString PhotoDayIndex::DateText(quint64 deviceTime)
{
    // The low 32 bits carry the time, as the device reports it.
    return DeviceTime::format(static_cast<qint64>(static_cast<quint32>(deviceTime)), QStringLiteral("yyyy-MM-dd"));
}

void PhotoDayIndex::Build(QList<PhotoRecord> *list, bool pick, PhotoTileKind kind, bool undatedToday)
{
    // The reset comes before the null check, so a null list leaves no days, a zero count and zero
    // height.
    m_days.clear();
    m_contentHeight = 0;
    m_photoCount = list ? list->size() : 0;
    if (!list)
        return;
    // Dates through the loaders' formatter (one local-offset look-up per day, digits
    // written by hand), one shared text per day.
    DeviceTime::Formatter dates;
    const QString pattern = QStringLiteral("yyyy-MM-dd");
    // Holds one string per distinct day, so records of the same day share that string's data.
    QSet<QString> dayTexts;
    const QString today = QDate::currentDate().toString(pattern);
    for (int i = 0; i < list->size(); ++i) {
        PhotoRecord &record = (*list)[i];
        // The low 32 bits carry the time, as the device reports it.
        const quint32 time = static_cast<quint32>(record.m_time);
        // A zero time takes the local system date, not what the formatter gives for time 0.
        if (undatedToday && time == 0) {
            record.m_date = today;
        } else {
            const QString text = dates.format(time, pattern);
            auto known = dayTexts.constFind(text);
            if (known == dayTexts.constEnd())
                known = dayTexts.insert(text);
            record.m_date = *known;
        }
        // pick only ever sets the flag; it never clears it.
        if (pick)
            record.m_checked = true;
    }
    m_days = GroupByDate(*list);
    // Example: heights 100 then 50 give tops kTopMargin and kTopMargin+100+kSpacing, and a content
    // height of kTopMargin+150+2*kSpacing, which includes the spacing after the last day.
    int y = kTopMargin;
    for (Day &day : m_days) {
        day.top = y;
        day.height = ImagePreviewControls::GroupHeight(day.indices.size(), kind);
        y += day.height + kSpacing;
    }
    m_contentHeight = y;
}

QVector<PhotoDayIndex::Day> PhotoDayIndex::GroupByDate(const QList<PhotoRecord> &list)
{
    QVector<Day> days;
    QHash<QString, int> dayOfDate;
    for (int i = 0; i < list.size(); ++i) {
        const QString &date = list.at(i).m_date;
        auto day = dayOfDate.constFind(date);
        if (day == dayOfDate.constEnd()) {
            // The value stored is the slot the new day takes in days, so later records of that
            // date append to it.
            day = dayOfDate.insert(date, days.size());
            days.append(Day{date, {}, 0, 0});
        }
        days[day.value()].indices.append(i);
    }
    // "yyyy-MM-dd" sorts as text; the newest day comes first.
    std::sort(days.begin(), days.end(), [](const Day &a, const Day &b) { return a.date > b.date; });
    return days;
}

// Returns the first day whose bottom lies below y, so a y in the gap after a day gives the next
// day, and a y past the last bottom gives the last day; -1 only with no days. Example: tops 10 and
// 120, heights 100 and 50, y 115 gives day 1.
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
