#include "ContactNameIndex.h"

#include "ScanRecords.h"

#include <climits>

namespace {
// Substrings of a number of this length or less are indexed (a number of n characters
// has n(n+1)/2 of them); longer stored texts are compared one by one.
const int kIndexedLength = 40;

QString cleanNumber(QString number)
{
    number.remove(QChar(0x00A0));
    number.remove(QLatin1Char(' '));
    number.remove(QLatin1Char('-'));
    return number;
}

bool matches(const QString &input, const QString &stored)
{
    if (stored.isEmpty())
        return false;
    return input.size() <= stored.size() ? stored.contains(input) : input.contains(stored);
}
} // namespace

ContactNameIndex::ContactNameIndex(const QList<ContactRecord> &contacts)
{
    m_names.reserve(contacts.size());
    m_numbers.reserve(contacts.size());
    for (int c = 0; c < contacts.size(); ++c) {
        m_names << contacts.at(c).m_name;
        m_numbers << contacts.at(c).m_numbers;
        for (const QString &stored : contacts.at(c).m_numbers) {
            if (stored.isEmpty())
                continue;
            Note(m_byNumber, Key(stored), c);
            if (stored.size() > kIndexedLength) {
                m_long << qMakePair(c, stored);
                continue;
            }
            const QStringView view(stored);
            for (int from = 0; from < stored.size(); ++from)
                for (int length = 1; from + length <= stored.size(); ++length)
                    Note(m_bySubstring, Key(view.mid(from, length)), c);
        }
    }
}

quint64 ContactNameIndex::Key(QStringView text)
{
    return (quint64(qHash(text, 0u)) << 32) | qHash(text, 0x9e3779b9u);
}

void ContactNameIndex::Note(QHash<quint64, int> &map, quint64 key, int contact)
{
    auto it = map.find(key);
    if (it == map.end())
        map.insert(key, contact);
    else if (contact < it.value())
        it.value() = contact;
}

int ContactNameIndex::Walk(const QString &input) const
{
    for (int c = 0; c < m_numbers.size(); ++c)
        for (const QString &stored : m_numbers.at(c))
            if (matches(input, stored))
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
    const QString input = cleanNumber(number);
    if (input.isEmpty())
        return QString();
    int best = INT_MAX;
    bool collision = false;
    // A stored number at least as long as the input that contains it.
    const int holder = m_bySubstring.value(Key(input), INT_MAX);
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
        for (int length = 1; length <= longest && from + length <= input.size(); ++length) {
            const int owner = m_byNumber.value(Key(view.mid(from, length)), INT_MAX);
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
        if (matches(input, entry.second))
            best = entry.first;
    }
    return best == INT_MAX ? QString() : m_names.at(best);
}
