#include "ContactNameIndex.h"

#include "GlobalData.h"
#include "ScanRecords.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {
constexpr quint64 kBase = 0x100000001b3ull; // odd: a polynomial hash modulo 2^64

// The slot of a hash: its high bits mixed down (a polynomial hash's low bits depend only
// on the characters' low bits).
size_t slotOf(quint64 hash, size_t mask)
{
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    hash ^= hash >> 32;
    return size_t(hash) & mask;
}

quint64 hashOf(const ushort *text, int length)
{
    quint64 hash = 0;
    for (int i = 0; i < length; ++i)
        hash = hash * kBase + text[i];
    return hash;
}
} // namespace

ContactNameIndex::ContactNameIndex(const QList<ContactRecord> &contacts)
    : m_contacts(contacts)
{ }

void ContactNameIndex::build() const
{
    m_built = true;
    size_t characters = 0;
    size_t numbers = 0;
    for (const ContactRecord &contact : m_contacts) {
        numbers += size_t(contact.m_numbers.size());
        for (const QString &stored : contact.m_numbers)
            characters += size_t(stored.size());
    }
    m_chars.reserve(characters);
    m_stored.reserve(numbers);
    for (int c = 0; c < m_contacts.size(); ++c) {
        for (const QString &stored : m_contacts.at(c).m_numbers) {
            if (stored.isEmpty())
                continue; // an empty stored number matches nothing
            m_stored.push_back({int(m_chars.size()), int(stored.size()), c});
            m_chars.insert(m_chars.end(), stored.utf16(), stored.utf16() + stored.size());
            m_longest = std::max(m_longest, int(stored.size()));
        }
    }
    m_powers.assign(size_t(m_longest) + 1, 1);
    for (size_t i = 1; i < m_powers.size(); ++i)
        m_powers[i] = m_powers[i - 1] * kBase;
    m_windows.resize(size_t(m_longest) + 1);
    // The whole numbers by length, in list order, so each text keeps its first contact.
    std::vector<int> tableOf(size_t(m_longest) + 1, 0);
    for (const Stored &stored : m_stored)
        ++tableOf[size_t(stored.length)];
    for (int length = 1; length <= m_longest; ++length) {
        const int count = tableOf[size_t(length)];
        if (count == 0)
            continue;
        tableOf[size_t(length)] = int(m_whole.size());
        m_whole.emplace_back();
        m_whole.back().length = length;
        reserve(m_whole.back(), size_t(count));
    }
    for (const Stored &stored : m_stored)
        add(m_whole[size_t(tableOf[size_t(stored.length)])], hashOf(&m_chars[size_t(stored.at)], stored.length),
            stored.at, stored.contact);
}

// Room for `count` texts without growing: the table keeps at most half its places used.
void ContactNameIndex::reserve(Table &table, size_t count)
{
    size_t places = 16;
    while (places < 2 * count)
        places *= 2;
    table.places.assign(places, -1);
    table.entries.reserve(count);
}

void ContactNameIndex::add(Table &table, quint64 hash, int at, int contact) const
{
    size_t mask = table.places.size() - 1;
    size_t slot = slotOf(hash, mask);
    for (; table.places[slot] >= 0; slot = (slot + 1) & mask) {
        const Table::Entry &entry = table.entries[size_t(table.places[slot])];
        if (entry.hash == hash
            && std::memcmp(&m_chars[size_t(entry.at)], &m_chars[size_t(at)], size_t(table.length) * sizeof(ushort))
                   == 0)
            return; // an earlier contact holds the text already
    }
    table.entries.push_back({hash, at, contact});
    if (table.entries.size() * 2 <= table.places.size()) {
        table.places[slot] = int(table.entries.size()) - 1;
        return;
    }
    table.places.assign(table.places.size() * 2, -1);
    mask = table.places.size() - 1;
    for (size_t e = 0; e < table.entries.size(); ++e) {
        size_t place = slotOf(table.entries[e].hash, mask);
        while (table.places[place] >= 0)
            place = (place + 1) & mask;
        table.places[place] = int(e);
    }
}

int ContactNameIndex::probe(const Table &table, quint64 hash, const ushort *text) const
{
    if (table.places.empty())
        return kNoContact;
    const size_t mask = table.places.size() - 1;
    for (size_t slot = slotOf(hash, mask); table.places[slot] >= 0; slot = (slot + 1) & mask) {
        const Table::Entry &entry = table.entries[size_t(table.places[slot])];
        if (entry.hash == hash
            && std::memcmp(&m_chars[size_t(entry.at)], text, size_t(table.length) * sizeof(ushort)) == 0)
            return entry.contact;
    }
    return kNoContact;
}

// Every window of the length in the stored numbers, in list order.
const ContactNameIndex::Table &ContactNameIndex::windows(int length) const
{
    std::unique_ptr<Table> &table = m_windows[size_t(length)];
    if (table)
        return *table;
    table = std::make_unique<Table>();
    table->length = length;
    size_t windows = 0;
    for (const Stored &stored : m_stored)
        windows += size_t(std::max(stored.length - length + 1, 0));
    reserve(*table, windows);
    const quint64 top = m_powers[size_t(length) - 1];
    for (const Stored &stored : m_stored) {
        if (stored.length < length)
            continue;
        const ushort *text = &m_chars[size_t(stored.at)];
        quint64 hash = hashOf(text, length);
        for (int from = 0;; ++from) {
            add(*table, hash, stored.at + from, stored.contact);
            if (from + length == stored.length)
                break;
            hash = (hash - text[from] * top) * kBase + text[from + length];
        }
    }
    return *table;
}

QString ContactNameIndex::find(const QString &number) const
{
    const int contact = look(number);
    return contact == kNoContact ? QString() : m_contacts.at(contact).m_name;
}

int ContactNameIndex::look(const QString &number) const
{
    if (!m_built)
        build();
    // cleanContactNumber without building a string.
    QVarLengthArray<ushort, 64> input;
    for (const QChar character : number)
        if (character != QChar(0x00A0) && character != QLatin1Char(' ') && character != QLatin1Char('-'))
            input.append(character.unicode());
    // Nothing left to compare: an empty input would "contain" in every number.
    const int size = input.size();
    if (size == 0)
        return kNoContact;
    const ushort *text = input.constData();
    // A stored number that contains the input: the input is one of its windows.
    int best = size <= m_longest ? probe(windows(size), hashOf(text, size), text) : kNoContact;
    // A stored number that the input contains: one of the input's windows of its length.
    for (const Table &whole : m_whole) {
        const int length = whole.length;
        if (length > size)
            break;
        const quint64 top = m_powers[size_t(length) - 1];
        quint64 hash = hashOf(text, length);
        for (int from = 0;; ++from) {
            best = std::min(best, probe(whole, hash, text + from));
            if (from + length == size)
                break;
            hash = (hash - text[from] * top) * kBase + text[from + length];
        }
    }
    return best;
}
