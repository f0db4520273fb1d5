/*
 * Keeps the simulated device's user content as lists of JSON-backed records per kind, where a
 * record may hold child records, and answers size, count, lookup and erase queries over them.
 * Records read typed values from their fields and fall back to a default when a value is absent or
 * unusable. DeviceContent keeps the lists in a hash keyed by kind, plus a block of unlisted data
 * that counts toward used bytes. Every erase goes through one recursive filter: it drops a
 * matching record together with its whole subtree and searches inside the records it keeps.
 */
#include "DeviceContent.h"

#include <QJsonValue>
#include <QSet>

#include <atomic>

// The atomic counter gives a distinct handle to each caller on any thread. fetch_add returns the
// value before the increment, so the first handle handed out is the starting constant itself.
ZuHandle newRecordHandle()
{
    // High bits set so a handle cut to 32 bits is never a valid one.
    static std::atomic<ZuHandle> next{0x5A17000000000001ull};
    return next.fetch_add(1);
}

QString ContentRecord::text(const char *key) const
{
    return fields.value(QLatin1String(key)).toString();
}

// JSON numbers are truncated toward zero and strings must parse as whole integers. For example,
// "12" gives 12, while "12.5" or "" gives the fallback. Booleans give 1 or 0, and a missing key or
// any other type gives the fallback.
qint64 ContentRecord::number(const char *key, qint64 fallback) const
{
    const QJsonValue v = fields.value(QLatin1String(key));
    if (v.isDouble())
        return static_cast<qint64>(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? n : fallback;
    }
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return fallback;
}

// Only a JSON number counts here; the numeric string "3.5" gives the fallback.
double ContentRecord::real(const char *key, double fallback) const
{
    const QJsonValue v = fields.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : fallback;
}

// Goes through number(), so the number 0.5 truncates to 0 and reads as false, and the string "abc"
// falls back to 0.
bool ContentRecord::flag(const char *key) const
{
    return number(key, 0) != 0;
}

qint64 ContentRecord::totalSize() const
{
    qint64 sum = size;
    for (const ContentRecord &child : children)
        sum += child.totalSize();
    return sum;
}

const QStringList &DeviceContent::kinds()
{
    static const QStringList all = {
        QStringLiteral("storageFiles"), QStringLiteral("photoCaches"),   QStringLiteral("downloadedTemp"),
        QStringLiteral("crashLogs"),    QStringLiteral("iTunesCaches"),  QStringLiteral("tempFiles"),
        QStringLiteral("largeFiles"),   QStringLiteral("photos"),        QStringLiteral("apps"),
        QStringLiteral("contacts"),     QStringLiteral("messages"),      QStringLiteral("calls"),
        QStringLiteral("notes"),        QStringLiteral("safariHistory"), QStringLiteral("safariCookies"),
        QStringLiteral("safariCache"),  QStringLiteral("calendar"),      QStringLiteral("bookmarks"),
        QStringLiteral("voiceMemos"),   QStringLiteral("whatsapp"),      QStringLiteral("viber"),
        QStringLiteral("kik"),          QStringLiteral("wechat"),
    };
    return all;
}

// QHash's operator[] inserts an empty list for an unknown kind, so this overload creates the key.
// The const overload returns a copy and inserts nothing.
QVector<ContentRecord> &DeviceContent::list(const QString &kind)
{
    return m_lists[kind];
}

const QVector<ContentRecord> DeviceContent::list(const QString &kind) const
{
    return m_lists.value(kind);
}

// Deleted records count too, because they still take space until they are erased.
qint64 DeviceContent::usedBytes() const
{
    qint64 sum = m_otherData;
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        for (const ContentRecord &r : it.value())
            sum += r.totalSize();
    return sum;
}

namespace {

// Counts every record below this one at all depths, but not the record itself.
int descendants(const ContentRecord &record)
{
    int n = record.children.size();
    for (const ContentRecord &child : record.children)
        n += descendants(child);
    return n;
}

// Removes matching records with everything under them; returns how many
// records went in all.
template<typename Pred> int removeWhere(QVector<ContentRecord> &records, Pred pred)
{
    // kept is only built once the first match is found; when nothing at this level matches,
    // records is never copied or swapped. A match's children are not visited, because its removal
    // already counts them. For example, B with two children, one of which has a child, adds 1 + 3
    // = 4.
    int removed = 0;
    QVector<ContentRecord> kept;
    bool changed = false;
    for (int i = 0; i < records.size(); ++i) {
        if (pred(records.at(i))) {
            if (!changed) {
                // Rebuilt in one pass: removing one by one is quadratic.
                kept.reserve(records.size());
                for (int j = 0; j < i; ++j)
                    kept.append(records.at(j));
                changed = true;
            }
            removed += 1 + descendants(records.at(i));
            continue;
        }
        // The kept record's children are filtered before it is appended, so kept receives the
        // filtered subtree.
        if (!records.at(i).children.isEmpty())
            removed += removeWhere(records[i].children, pred);
        if (changed)
            kept.append(records.at(i));
    }
    if (changed)
        records.swap(kept);
    return removed;
}

int countRecords(const QVector<ContentRecord> &records, bool withDeleted)
{
    int n = 0;
    for (const ContentRecord &r : records)
        if (withDeleted || !r.deleted)
            n += 1;
    return n;
}

const ContentRecord *findIn(const QVector<ContentRecord> &records, ZuHandle handle)
{
    for (const ContentRecord &r : records) {
        if (r.handle == handle)
            return &r;
        if (const ContentRecord *c = findIn(r.children, handle))
            return c;
    }
    return nullptr;
}

} // namespace

// Handles are matched at any depth. An unknown kind or an empty handle list returns 0 without
// changing anything.
int DeviceContent::eraseHandles(const QString &kind, const QVector<ZuHandle> &handles)
{
    auto it = m_lists.find(kind);
    if (it == m_lists.end() || handles.isEmpty())
        return 0;
    QSet<ZuHandle> wanted;
    for (ZuHandle h : handles)
        wanted.insert(h);
    return removeWhere(it.value(), [&](const ContentRecord &r) { return wanted.contains(r.handle); });
}

int DeviceContent::eraseDeleted(const QString &kind)
{
    auto it = m_lists.find(kind);
    if (it == m_lists.end())
        return 0;
    return removeWhere(it.value(), [](const ContentRecord &r) { return r.deleted; });
}

// Uses operator[], so an unknown kind leaves an empty list behind. Only the first top-level record
// with this handle is searched, and that parent itself stays even if it is marked deleted.
int DeviceContent::eraseDeletedUnder(const QString &kind, ZuHandle parent)
{
    for (ContentRecord &record : m_lists[kind])
        if (record.handle == parent)
            return removeWhere(record.children, [](const ContentRecord &r) { return r.deleted; });
    return 0;
}

void DeviceContent::clear()
{
    m_lists.clear();
    m_otherData = 0;
}

// Counts top-level records only; children are not counted.
int DeviceContent::count(const QString &kind, bool withDeleted) const
{
    return countRecords(m_lists.value(kind), withDeleted);
}

namespace {
int countNested(const QVector<ContentRecord> &records)
{
    int n = records.size();
    for (const ContentRecord &r : records)
        n += countNested(r.children);
    return n;
}
} // namespace

int DeviceContent::nestedCount(const QString &kind) const
{
    return countNested(m_lists.value(kind));
}

// Searches depth-first and returns the first record whose handle matches, or null for an unknown
// kind.
const ContentRecord *DeviceContent::find(const QString &kind, ZuHandle handle) const
{
    auto it = m_lists.constFind(kind);
    return it == m_lists.cend() ? nullptr : findIn(it.value(), handle);
}
