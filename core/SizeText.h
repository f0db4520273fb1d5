#pragma once

#include <QList>
#include <QString>

class AppResultInfo;

// Byte count as text: divided by 1024 while above 1024 (at most three times),
// printed with the given decimals and the unit glued on ("1.50KB"). The unit
// goes through the translator in the context "QObject". Any thread that may
// use the translator; callers pass 2 decimals.
QString formatSize(quint64 bytes, int decimals);

// Sum of the apps' total sizes, in list order; 0 for an empty list.
qint64 sumAppItemSizes(const QList<AppResultInfo> &apps);
