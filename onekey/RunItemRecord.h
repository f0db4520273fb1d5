#pragma once

#include "RunItemState.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>

// What a one-key run knows of each item it posted (an app, a junk kind, a scanned
// category, a photo or file of a job), in the order the phone takes them, and where each
// stands (RunItemState). The run counts and words its end from here: which item ran when
// a Stop came or the phone left, how many answered, what the done ones freed.
//
// Item is the run's own struct with a `state` member; the record holds no other rule.
// The items a job works through in order follow moveOn: when one ends, the next never
// begun becomes running. Where a run hears of an item only when it ends, "running" is the
// first item not yet ended: the phone is on it, or about to be. Each run's header says
// what its states mean where the phone reports less. A new run starts a new record.
// Owned by its run; GUI thread only.
template<typename Item> class RunItemRecord
{
public:
    // A new run's items, none begun yet.
    void reset(const QList<Item> &items)
    {
        m_items = items;
        for (Item &item : m_items)
            item.state = RunItemState::NeverBegun;
        m_counts = {};
        m_counts[int(RunItemState::NeverBegun)] = m_items.size();
    }
    void clear()
    {
        m_items.clear();
        m_counts = {};
    }

    const QList<Item> &items() const { return m_items; }
    int size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const Item &at(int index) const { return m_items.at(index); }
    // An item's own fields; its state changes only through the record (set, beginNext,
    // end, moveOn), which keeps the counts.
    Item &operator[](int index) { return m_items[index]; }

    // The first item that matches, from index from; -1 when none does.
    template<typename Match> int find(Match match, int from = 0) const
    {
        for (int i = std::max(from, 0); i < m_items.size(); ++i) {
            if (match(m_items.at(i)))
                return i;
        }
        return -1;
    }
    int first(RunItemState state) const
    {
        return find([state](const Item &item) { return item.state == state; });
    }
    // The item running now; -1 when none is.
    int running() const { return first(RunItemState::Running); }

    // Kept as the states change: a run asks on every report.
    int count(RunItemState state) const { return m_counts[int(state)]; }
    bool any(RunItemState state) const { return count(state) > 0; }
    // Items whose end is still to come (never begun or running).
    int pending() const { return count(RunItemState::NeverBegun) + count(RunItemState::Running); }
    // Items that ended (done or failed).
    int ended() const { return count(RunItemState::Done) + count(RunItemState::Failed); }

    // The phone takes the first never-begun item (from index from); its index, -1 when
    // none is left.
    int beginNext(int from = 0)
    {
        const int next = find([](const Item &item) { return item.state == RunItemState::NeverBegun; }, from);
        if (next >= 0)
            set(next, RunItemState::Running);
        return next;
    }
    // Item index is in state as the phone reports it; no other item changes (a run whose
    // items the phone takes side by side).
    void set(int index, RunItemState state)
    {
        RunItemState &now = m_items[index].state;
        --m_counts[int(now)];
        ++m_counts[int(state)];
        now = state;
    }
    // Item index ended as state (Done or Failed). An item still running before it was
    // passed over (the phone no longer held it): never begun.
    void end(int index, RunItemState state)
    {
        set(index, state);
        for (int i = 0; i < index; ++i) {
            if (m_items.at(i).state == RunItemState::Running)
                set(i, RunItemState::NeverBegun);
        }
    }
    // The same, and the phone goes on: the next never-begun item runs now; its index, -1
    // when none is left.
    int moveOn(int index, RunItemState state)
    {
        end(index, state);
        return beginNext(index + 1);
    }

    // The sum of value(item) over the items in state.
    template<typename Value> quint64 sum(RunItemState state, Value value) const
    {
        quint64 total = 0;
        for (const Item &item : m_items)
            total += item.state == state ? quint64(value(item)) : 0;
        return total;
    }

private:
    QList<Item> m_items;
    std::array<int, 4> m_counts = {}; // items in each state
};
