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
} // namespace

ContactNameIndex::ContactNameIndex(const QList<ContactRecord> &contacts)
{
    for (int c = 0; c < contacts.size(); ++c) {
        m_names << contacts.at(c).m_name;
        for (const QString &stored : contacts.at(c).m_numbers) {
            if (stored.isEmpty())
                continue;
            Note(m_byNumber, stored, c);
            if (stored.size() > kIndexedLength) {
                m_long << qMakePair(c, stored);
                continue;
            }
            for (int from = 0; from < stored.size(); ++from)
                for (int length = 1; from + length <= stored.size(); ++length)
                    Note(m_bySubstring, stored.mid(from, length), c);
        }
    }
}

void ContactNameIndex::Note(QHash<QString, int> &map, const QString &key, int contact)
{
    auto it = map.find(key);
    if (it == map.end())
        map.insert(key, contact);
    else if (contact < it.value())
        it.value() = contact;
}

QString ContactNameIndex::Find(const QString &number) const
{
    const QString input = cleanNumber(number);
    if (input.isEmpty())
        return QString();
    int best = INT_MAX;
    // A stored number at least as long as the input that contains it.
    best = qMin(best, m_bySubstring.value(input, INT_MAX));
    // A stored number shorter than the input that the input contains (the long stored
    // numbers are compared below).
    const int longest = qMin(input.size() - 1, kIndexedLength);
    for (int from = 0; from < input.size(); ++from)
        for (int length = 1; length <= longest && from + length <= input.size(); ++length)
            best = qMin(best, m_byNumber.value(input.mid(from, length), INT_MAX));
    for (const auto &entry : m_long) {
        if (entry.first >= best)
            break;
        const QString &stored = entry.second;
        const bool match = input.size() <= stored.size() ? stored.contains(input) : input.contains(stored);
        if (match)
            best = entry.first;
    }
    return best == INT_MAX ? QString() : m_names.at(best);
}
