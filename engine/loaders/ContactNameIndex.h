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
// collision) falls back to the plain walk. Built from a copy of the contacts on the
// loader's thread; holds no reference to the store. Answers are remembered per number (a
// load meets the same numbers again and again), so use one index on one thread.
class ContactNameIndex
{
public:
    explicit ContactNameIndex(const QList<ContactRecord> &contacts);
    QString Find(const QString &number) const;

private:
    QString Look(const QString &number) const;
    static quint64 Key(QStringView text);
    static void Note(QHash<quint64, int> &map, quint64 key, int contact);
    int Walk(const QString &input) const; // the plain walk; -1 when nothing matches

    QVector<QString> m_names;
    QVector<QList<QString>> m_numbers; // per contact, as stored
    // Every substring of every stored number -> first contact holding it.
    QHash<quint64, int> m_bySubstring;
    // Every stored number -> first contact holding it.
    QHash<quint64, int> m_byNumber;
    // Numbers too long to index by substring, as (contact, number), in contact order.
    QList<QPair<int, QString>> m_long;
    mutable QHash<QString, QString> m_found; // number as given -> answer
};
