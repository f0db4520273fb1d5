#pragma once

#include <QBrush>
#include <QtGlobal>

// Data of the donut chart: free against total bytes and the two brushes.
struct FanShapeInfo
{
    quint64 free = 0;
    quint64 total = 0;
    QBrush freeBrush;
    QBrush usedBrush;
};
