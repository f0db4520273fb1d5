#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct ContactRecord;

// Answers CGlobalData::FindContactName for many numbers at once: the same result (the
// first contact, in list order, with a stored number that contains the cleaned input or
// is contained in it), exactly, without a walk over every contact per number.
// - "The input contains a stored number": the stored numbers in tables by length; each of
//   the input's windows of a stored length is one probe (numbers come in few lengths).
// - "A stored number contains the input": for each length of input met, a table of every
//   window of that length of the stored numbers, built when the first input of the
//   length comes (inputs come in few lengths too); the input is one probe.
// The tables are small and flat (a probe touches a cache line or two, where a walk over
// a tree of every stored character missed the cache at each step), keyed by a rolling
// hash, and every hit is checked against the stored characters, so collisions cost a
// comparison, never a wrong name. Each window keeps the first contact holding it.
// Built on first use from a copy of the contacts on the loader's thread; holds no
// reference to the store; use one index on one thread. A loader that meets the same
// numbers again and again remembers its answers by the library's own bytes (see the
// call history).
class ContactNameIndex
{
public:
    explicit ContactNameIndex(const QList<ContactRecord> &contacts);
    QString find(const QString &number) const;

private:
    static constexpr int kNoContact = 0x7fffffff;

    // Texts of one length, each with the first contact holding it: open addressing over
    // the texts' hashes; a text is a place in m_chars.
    struct Table
    {
        struct Entry
        {
            quint64 hash;
            int at; // in m_chars
            int contact;
        };
        int length = 0;
        std::vector<int> places; // entry, or -1; a power of two
        std::vector<Entry> entries;
    };

    void build() const;
    static void reserve(Table &table, size_t count);
    // Adds the text at `at` (of the table's length) unless it is there already.
    void add(Table &table, quint64 hash, int at, int contact) const;
    int probe(const Table &table, quint64 hash, const ushort *text) const; // contact, or kNoContact
    const Table &windows(int length) const;
    int look(const QString &number) const; // contact index, or kNoContact

    QList<ContactRecord> m_contacts;
    mutable bool m_built = false;
    // Every stored number that is not empty, end to end, and per number where it starts
    // and its contact (in list order).
    mutable std::vector<ushort> m_chars;
    struct Stored
    {
        int at;
        int length;
        int contact;
    };
    mutable std::vector<Stored> m_stored;
    mutable int m_longest = 0;
    // The whole stored numbers, one table per length that occurs, shortest first.
    mutable std::vector<Table> m_whole;
    // Windows of the stored numbers, by length (null until an input of the length came).
    mutable std::vector<std::unique_ptr<Table>> m_windows;
    // Powers of the hash base, up to the longest stored number.
    mutable std::vector<quint64> m_powers;
};
