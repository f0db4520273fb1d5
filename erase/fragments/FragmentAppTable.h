#pragma once

#include "AppSizeRecord.h"
#include "ScanRecords.h"

#include <QList>
#include <QMap>
#include <QString>

// The fifteen apps of the private-fragments erase, in grid order (the index is the
// item id and the cell, five to a row), and the size comparison that turns the cached
// "clean.ini" sizes and the measured ones into the grid's items. Plain data; any thread.
struct FragmentApp
{
    const char *name; // plain name, also the translation source of the shown name
    const char *image;
    const char *noDataImage;
    const char *miniImage;              // the erase list box's icon
    QString AppSizeRecord::*cachedSize; // the app's own "clean.ini" key
};

constexpr int kFragmentAppCount = 15;
// Movements up to this many bytes since the last measure count as no data.
constexpr qint64 kFragmentThreshold = 3 * 1024 * 1024;

const FragmentApp &fragmentApp(int index);
int fragmentAppIndex(const QString &name); // -1 when the name is not in the table
QStringList fragmentAppNames();
// The erase list box's icon of each app, by name.
QMap<QString, QString> fragmentAppMiniImages();

struct FragmentScanInput
{
    const AppSizeRecord *cached = nullptr; // this device's record; null when never measured
    QMap<QString, qint64> sizes;           // measured data bytes by app name (installed apps only)
    bool chinese = false;                  // the interface language is Chinese
    QString skinPath;                      // ends with '/'
};

// One item per app: id = index, m_thumbnail = tile image, m_deviceName = shown name,
// m_size = figure in units of 10240 bytes (0 below the threshold or without data),
// m_checked = picked (exactly when the figure is not 0).
QList<PhotoRecord> buildFragmentApps(const FragmentScanInput &input);
