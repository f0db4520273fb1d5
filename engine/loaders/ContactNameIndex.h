#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

struct ContactRecord;

// Answers CGlobalData::FindContactName for many numbers at once: the same result (the
// first contact, in list order, with a matching number), but a look-up costs a few hash
// probes instead of a walk over every contact. Keys are 64-bit hashes of the texts, so
// the index stays small; a hit is checked against the texts, and a mismatch (a hash
// collision) falls back to the plain walk. The hash is extended one character at a time,
// so all substrings starting at one place cost one step each, and the keys live in flat
// open-addressed tables (one allocation, not one per key). Built from a copy of the contacts on the
// loader's thread; holds no reference to the store. Answers are remembered per number (a
// load meets the same numbers again and again), so use one index on one thread.
class ContactNameIndex
{
public:
    explicit ContactNameIndex(const QList<ContactRecord> &contacts);
    QString Find(const QString &number) const;

private:
    // Key -> first contact holding a text with that key; a flat table with linear probing.
    class Table
    {
    public:
        void Reserve(int keys);
        void Note(quint64 key, int contact); // keeps the lowest contact per key
        int Value(quint64 key) const;        // INT_MAX when absent

    private:
        struct Slot
        {
            quint64 key;
            int contact; // -1: empty
        };
        static quint64 Mix(quint64 key);
        void Grow();
        QVector<Slot> m_slots;
        int m_used = 0;
    };

    QString Look(const QString &number) const;
    static quint64 Start() { return 0xcbf29ce484222325ull; }
    static quint64 Step(quint64 key, QChar c) { return (key ^ c.unicode()) * 0x100000001b3ull; }
    static quint64 Key(QStringView text);
    int Walk(const QString &input) const; // the plain walk; -1 when nothing matches

    QVector<QString> m_names;
    QVector<QList<QString>> m_numbers; // per contact, as stored
    // Every substring of every stored number -> first contact holding it.
    Table m_bySubstring;
    // Every stored number -> first contact holding it.
    Table m_byNumber;
    // Numbers too long to index by substring, as (contact, number), in contact order.
    QList<QPair<int, QString>> m_long;
    mutable QHash<QString, QString> m_found; // number as given -> answer
};
