#pragma once

#include "GlobalData.h"
#include "ProcessLoadTask.h"

#include <QList>

// The item walk of the loaders with one list: items 0 .. count-1, null ones skipped,
// each converted by convert(item, record), which answers whether to keep it. With
// stopTest the loader's stop is tested before each item and ends the walk. What was
// kept is appended to the store's list in one step under the store's mutex, unless the
// load was stopped. Returns false when a stop ended the walk. Worker thread.
template<typename Record, typename GetItem, typename Convert>
bool readItems(const CProcessLoadTask &loader, int count, bool stopTest, QList<Record> &target, GetItem getItem,
               Convert convert)
{
    QList<Record> records;
    records.reserve(qBound(0, count, 1 << 16)); // a count is the library's word, not a promise
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        if (stopTest && loader.isStopped()) {
            complete = false;
            break;
        }
        auto *item = getItem(i);
        if (!item)
            continue;
        // Filled in place: a record copied into the list costs a reference count up and
        // down for each of its texts.
        records.append(Record());
        if (!convert(*item, records.last()))
            records.removeLast();
    }
    if (!loader.publish([&] { target.append(records); }))
        return false;
    return complete;
}
