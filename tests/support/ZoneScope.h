#pragma once

#include <QByteArray>
#include <QList>
#include <QTest>
#include <QtGlobal>

#include <ctime>

// Sets the process's time zone (a POSIX rule, so no time-zone file is needed) until the
// end of the scope: the device's times are shown as local times.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone)
        : m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_before);
        tzset();
    }
    // A "zone" column with the zones the date tests run in: none, daylight saving in the
    // north and in the south, a half-hour offset.
    static void addRows()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char *zone : {"UTC", "Europe/Berlin", "America/Sao_Paulo", "Asia/Kolkata"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    // Device times at the edges: the epoch, both sides of daylight-saving changes in those
    // zones, and the library's whole unsigned 32-bit range.
    static QList<quint32> edgeTimes()
    {
        return {0u,         60u,        733539599u,  733539600u,  761360399u,
                761360400u, 789040800u, 2147483647u, 2147483648u, 4294967295u};
    }

    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    const QByteArray m_before;
};
