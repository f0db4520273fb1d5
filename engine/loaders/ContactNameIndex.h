#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct ContactRecord;

// Answers CGlobalData::FindContactName for many numbers at once: same result (the first
// contact, in list order, with a matching number), but each look-up costs a few hash
// probes instead of a walk over every contact. Built from a copy of the contacts on the
// loader's thread; holds no reference to the store.
class ContactNameIndex
{
public:
    explicit ContactNameIndex(const QList<ContactRecord> &contacts);
    QString Find(const QString &number) const;

private:
    void Note(QHash<QString, int> &map, const QString &key, int contact);

    QList<QString> m_names;
    // Every substring of every stored number -> first contact holding it (stored number
    // contains the input).
    QHash<QString, int> m_bySubstring;
    // Every stored number -> first contact holding it (input contains the stored number).
    QHash<QString, int> m_byNumber;
    // Numbers too long to index by substring, as (contact, number), in contact order.
    QList<QPair<int, QString>> m_long;
};
