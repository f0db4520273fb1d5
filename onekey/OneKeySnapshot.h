#pragma once

#include "GlobalData.h"

#include <QVector>

// A copy of the store's ten one-key lists, taken under the store's lock. The lists are
// implicitly shared: the copy is cheap, and a scan task that appends to the store's lists
// afterwards detaches them, so the copy can be read on the GUI thread while other scans of
// the same run still fill their lists on the worker. Pages keep such copies, never a
// pointer into the store.
OneKeyScanResult oneKeySnapshot();

// A page's picks, written under the store's lock into the store's records of the same
// items, where the jobs take their items from. records: indices into the page's copy (the
// store's list is in the same order unless a job has dropped items since the copy); an
// item the store no longer holds is skipped. GUI thread only.
void storeLargeFilePicks(const QList<OneKeyItemRecord> &copy, const QVector<int> &records);
void storePhotoExportPicks(const QList<PhotoRecord> &copy, const QVector<int> &records);
// Every record of the copy.
void storeLargeFilePicks(const QList<OneKeyItemRecord> &copy);
void storePhotoExportPicks(const QList<PhotoRecord> &copy);
