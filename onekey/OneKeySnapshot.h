#pragma once

#include "GlobalData.h"

#include <QVector>

// A copy of the store's ten one-key lists and their records, taken under the store's
// lock, so it can be read on the GUI thread while scans fill the store's lists and jobs
// edit them on other threads. Pages keep such copies, never a pointer into the store.
OneKeyScanResult oneKeySnapshot();
// The last scan of the category's list that answered on the worker (the window may not
// have heard it yet), read under the store's lock.
ListAnswer lastListAnswer(int category);

// A page's picks, written under the store's lock into the store's records of the same
// items, where the jobs take their items from. records: indices into the page's copy (the
// store's list is in the same order unless a job has dropped items since the copy); an
// item the store no longer holds is skipped. GUI thread only.
void storeLargeFilePicks(const QList<OneKeyItemRecord> &copy, const QVector<int> &records);
void storePhotoExportPicks(const QList<PhotoRecord> &copy, const QVector<int> &records);
// Every record of the copy.
void storeLargeFilePicks(const QList<OneKeyItemRecord> &copy);
void storePhotoExportPicks(const QList<PhotoRecord> &copy);
