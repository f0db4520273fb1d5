#pragma once

#include <QString>

#include <string>
#include <vector>

// One value per distinct byte string of a load, found by the library's own bytes (no
// conversion to look a text up): a flat open-addressed table with the bytes end to end
// in one string, so no node or key copy per entry and nothing to free one by one. The
// loaders use it for texts that repeat (a call's number, a sender, a type name) so that
// their records share one converted text. Loader thread.
template<typename Value> class BytesTable
{
public:
    const Value *find(const std::string &bytes) const
    {
        const quint32 hash = hashOf(bytes);
        for (size_t slot = hash & (m_slots.size() - 1);; slot = (slot + 1) & (m_slots.size() - 1)) {
            const int at = m_slots[slot];
            if (at < 0)
                return nullptr;
            const Entry &entry = m_entries[size_t(at)];
            if (entry.hash == hash && entry.keyLength == bytes.size()
                && m_keys.compare(entry.keyAt, bytes.size(), bytes) == 0)
                return &entry.value;
        }
    }

    // For bytes that Find did not find. The reference holds until the next Add.
    const Value &add(const std::string &bytes, Value value)
    {
        m_entries.push_back({std::move(value), hashOf(bytes), m_keys.size(), bytes.size()});
        m_keys += bytes;
        if (m_entries.size() * 2 > m_slots.size())
            grow();
        else
            place(m_slots, m_entries.size() - 1);
        return m_entries.back().value;
    }

private:
    struct Entry
    {
        Value value;
        quint32 hash;
        size_t keyAt;
        size_t keyLength;
    };

    static quint32 hashOf(const std::string &bytes) // FNV-1a
    {
        quint32 hash = 2166136261u;
        for (const char c : bytes)
            hash = (hash ^ quint8(c)) * 16777619u;
        return hash;
    }

    void place(std::vector<int> &table, size_t at) const
    {
        size_t slot = m_entries[at].hash & (table.size() - 1);
        while (table[slot] >= 0)
            slot = (slot + 1) & (table.size() - 1);
        table[slot] = int(at);
    }

    void grow()
    {
        std::vector<int> table(m_slots.size() * 2, -1);
        for (size_t at = 0; at < m_entries.size(); ++at)
            place(table, at);
        m_slots.swap(table);
    }

    std::vector<int> m_slots = std::vector<int>(256, -1); // entry, or -1; a power of two
    std::vector<Entry> m_entries;
    std::string m_keys; // every entry's bytes, end to end
};

// UTF-8 texts of a load converted once per distinct text and shared by the records that
// hold it (QString's implicit sharing): the same text as converting each one. Texts
// longer than `longest` bytes are converted each time: long texts seldom repeat, and
// keeping their bytes would cost more than it saves. Loader thread.
class SharedTexts
{
public:
    explicit SharedTexts(size_t longest = 64)
        : m_longest(longest)
    { }

    QString Text(const std::string &bytes)
    {
        // An empty text allocates nothing.
        if (bytes.empty() || bytes.size() > m_longest)
            return QString::fromStdString(bytes);
        if (const QString *text = m_texts.find(bytes))
            return *text;
        return m_texts.add(bytes, QString::fromStdString(bytes));
    }

private:
    size_t m_longest;
    BytesTable<QString> m_texts;
};
