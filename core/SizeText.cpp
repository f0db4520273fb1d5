#include "SizeText.h"

#include "AppResultInfo.h"

#include <QObject>

QString formatSize(quint64 bytes, int decimals)
{
    // Counts above 2^63 stay positive: the conversion is from the unsigned value.
    double value = static_cast<double>(bytes);
    int divisions = 0;
    while (value > 1024.0 && divisions < 3) {
        value /= 1024.0;
        ++divisions;
    }
    QString unit;
    switch (divisions) {
    case 0: unit = QObject::tr("Byte"); break;
    case 1: unit = QObject::tr("KB"); break;
    case 2: unit = QObject::tr("MB"); break;
    default: unit = QObject::tr("GB"); break;
    }
    return QString::number(value, 'f', decimals) + unit;
}

qint64 sumAppItemSizes(const QList<AppResultInfo> &apps)
{
    // Summed unsigned: the sizes are unsigned and an overflow must wrap, not be undefined.
    quint64 sum = 0;
    for (const AppResultInfo &app : apps)
        sum += app.size;
    return static_cast<qint64>(sum);
}
