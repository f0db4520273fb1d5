#pragma once

#include <ScanRecords.h>

#include <QList>

// Names one record of a photo list by its index and id, never by its address: the
// list may be copied, detached or shortened between two uses (a page loads a new copy
// of the store's list), and a stale reference then reads as null instead of pointing at
// freed or foreign memory. The list itself (a page's copy of a store list, or a test's)
// must outlive every reference. GUI thread only.
class PhotoRecordRef
{
public:
    PhotoRecordRef() = default;
    PhotoRecordRef(QList<PhotoRecord> *list, int index);

    // The record, or null when the list no longer holds it at its index. Never keep
    // the pointer beyond the current call.
    PhotoRecord *get() const;
    int index() const { return m_index; }

private:
    QList<PhotoRecord> *m_list = nullptr;
    int m_index = -1;
    qint64 m_id = 0;
};
