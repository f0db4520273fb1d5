#include "ContactNameIndex.h"

#include "GlobalData.h"
#include "ScanRecords.h"

#include <climits>

namespace {
// Substrings of a number of this length or less are indexed (a number of n characters
// has n(n+1)/2 of them); longer stored texts are compared one by one.
const int kIndexedLength = 40;

} // namespace

ContactNameIndex::ContactNameIndex(const QList<ContactRecord> &contacts)
{
    m_names.reserve(contacts.size());
    m_numbers.reserve(contacts.size());
    int numbers = 0;
    int substrings = 0;
    for (const ContactRecord &contact : contacts) {
        for (const QString &stored : contact.m_numbers) {
            const int n = qMin(stored.size(), kIndexedLength);
            ++numbers;
            substrings += n * (n + 1) / 2;
        }
    }
    m_byNumber.Reserve(numbers);
    // Short substrings repeat across numbers: about half are distinct.
    m_bySubstring.Reserve(substrings / 2);
    for (int c = 0; c < contacts.size(); ++c) {
        m_names << contacts.at(c).m_name;
        m_numbers << contacts.at(c).m_numbers;
        for (const QString &stored : contacts.at(c).m_numbers) {
            if (stored.isEmpty())
                continue;
            m_byNumber.Note(Key(stored), c);
            if (stored.size() > kIndexedLength) {
                m_long << qMakePair(c, stored);
                continue;
            }
            for (int from = 0; from < stored.size(); ++from) {
                quint64 key = Start();
                for (int end = from; end < stored.size(); ++end) {
                    key = Step(key, stored.at(end));
                    m_bySubstring.Note(key, c);
                }
            }
        }
    }
}

quint64 ContactNameIndex::Key(QStringView text)
{
    quint64 key = Start();
    for (const QChar c : text)
        key = Step(key, c);
    return key;
}

quint64 ContactNameIndex::Table::Mix(quint64 key)
{
    // The character hash spreads its high bits best; fold them down for the slot index.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return key;
}

void ContactNameIndex::Table::Reserve(int keys)
{
    int size = 16;
    while (3 * size < 4 * keys)
        size *= 2;
    if (size > m_slots.size()) {
        QVector<Slot> old(size, Slot{0, -1});
        m_slots.swap(old);
        m_used = 0;
        for (const Slot &slot : old)
            if (slot.contact >= 0)
                Note(slot.key, slot.contact);
    }
}

void ContactNameIndex::Table::Grow()
{
    Reserve(m_slots.size() + 1);
}

void ContactNameIndex::Table::Note(quint64 key, int contact)
{
    if (4 * (m_used + 1) > 3 * m_slots.size())
        Grow();
    const quint64 mask = quint64(m_slots.size() - 1);
    Slot *table = m_slots.data();
    for (quint64 i = Mix(key) & mask;; i = (i + 1) & mask) {
        Slot &slot = table[i];
        if (slot.contact < 0) {
            slot = Slot{key, contact};
            ++m_used;
            return;
        }
        if (slot.key == key) {
            if (contact < slot.contact)
                slot.contact = contact;
            return;
        }
    }
}

int ContactNameIndex::Table::Value(quint64 key) const
{
    if (m_slots.isEmpty())
        return INT_MAX;
    const quint64 mask = quint64(m_slots.size() - 1);
    const Slot *table = m_slots.constData();
    for (quint64 i = Mix(key) & mask;; i = (i + 1) & mask) {
        const Slot &slot = table[i];
        if (slot.contact < 0)
            return INT_MAX;
        if (slot.key == key)
            return slot.contact;
    }
}

int ContactNameIndex::Walk(const QString &input) const
{
    for (int c = 0; c < m_numbers.size(); ++c)
        for (const QString &stored : m_numbers.at(c))
            if (contactNumbersMatch(input, stored))
                return c;
    return -1;
}

QString ContactNameIndex::Find(const QString &number) const
{
    auto it = m_found.constFind(number);
    if (it == m_found.cend())
        it = m_found.insert(number, Look(number));
    return it.value();
}

QString ContactNameIndex::Look(const QString &number) const
{
    const QString input = cleanContactNumber(number);
    if (input.isEmpty())
        return QString();
    int best = INT_MAX;
    bool collision = false;
    // A stored number at least as long as the input that contains it.
    const int holder = m_bySubstring.Value(Key(input));
    if (holder != INT_MAX) {
        bool verified = false;
        for (const QString &stored : m_numbers.at(holder))
            verified = verified || (stored.size() >= input.size() && stored.contains(input));
        if (verified)
            best = holder;
        else
            collision = true;
    }
    // A stored number shorter than the input that the input contains (the long stored
    // numbers are compared below).
    const QStringView view(input);
    const int longest = qMin(input.size() - 1, kIndexedLength);
    for (int from = 0; from < input.size() && !collision; ++from) {
        quint64 key = Start();
        for (int length = 1; length <= longest && from + length <= input.size(); ++length) {
            key = Step(key, input.at(from + length - 1));
            const int owner = m_byNumber.Value(key);
            if (owner >= best)
                continue;
            if (m_numbers.at(owner).contains(view.mid(from, length).toString()))
                best = owner;
            else
                collision = true;
        }
    }
    if (collision) {
        const int found = Walk(input);
        return found < 0 ? QString() : m_names.at(found);
    }
    for (const auto &entry : m_long) {
        if (entry.first >= best)
            break;
        if (contactNumbersMatch(input, entry.second))
            best = entry.first;
    }
    return best == INT_MAX ? QString() : m_names.at(best);
}
