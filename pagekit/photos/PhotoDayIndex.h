#pragma once

#include "PhotoTile.h"

#include <ScanRecords.h>

#include <QList>
#include <QString>
#include <QVector>

// The photos of a list grouped by local day, newest day first; within a day the list
// order holds. Building writes each record's date text ("yyyy-MM-dd" of its device
// time, through DeviceTime) and, when pick is set, picks every record. It also lays
// the days out one under the other: top and height of each day's group.
class PhotoDayIndex
{
public:
    struct Day
    {
        QString date;
        QVector<int> indices; // list indices of the day's records
        int top = 0;          // of its group in the scroll contents
        int height = 0;
    };

    static constexpr int kTopMargin = 10;
    static constexpr int kSpacing = 6;

    // kind: the tiles the groups will hold (their heights differ). undatedToday files
    // a photo without a time (0) under today's date instead of the device's epoch.
    void build(QList<PhotoRecord> *list, bool pick, PhotoTileKind kind = PhotoTileKind::Export,
               bool undatedToday = false);
    // The list's records by their date text as it stands: one day per distinct text,
    // newest first, list order within a day (a stable sort by day). No layout.
    static QVector<Day> groupByDate(const QList<PhotoRecord> &list);
    const QVector<Day> &days() const { return m_days; }
    int count() const { return m_days.size(); }
    int contentHeight() const { return m_contentHeight; }
    // Index of the first day whose group reaches below y (clamped to the last day).
    int dayAt(int y) const;
    int photoCount() const { return m_photoCount; }

    // The day text of a device time, through the one device-time helper.
    static QString dateText(quint64 deviceTime);

private:
    QVector<Day> m_days;
    int m_contentHeight = 0;
    int m_photoCount = 0;
};
