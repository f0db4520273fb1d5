#pragma once

#include <QMetaType>
#include <QString>

// One app of the device, a plain value copied into the one-key app list and the
// app table. The engine fills it on its own threads; pages read copies on the GUI
// thread after the signal that reports the scan. No lock.
class AppResultInfo
{
public:
    // Equal when the identifiers are equal; no other field counts.
    bool operator==(const AppResultInfo &other) const;
    bool operator!=(const AppResultInfo &other) const { return !(*this == other); }

    QString identifier;
    QString name;
    QString version;
    quint32 auxNumber = 0;
    qint64 auxValue = 0;
    quint64 size = 0;     // appSize + dataSize, set when filled; copies keep it as is
    qint64 dataSize = 0;  // never negative
    qint64 appSize = 0;   // never negative
    bool checked = false; // ticked for removal
};

Q_DECLARE_METATYPE(AppResultInfo)
