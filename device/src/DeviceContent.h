#pragma once

#include "zudriver.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// One thing stored on the simulated device: a junk file, a photo, an app, a
// contact, a conversation, a message... Its fields stay in JSON form as the
// fixture gave them; children hold a conversation's messages or a WeChat
// account's conversations. Copies are cheap (implicitly shared fields).
struct ContentRecord
{
    ZuHandle handle = 0;
    bool deleted = false;
    qint64 size = 0; // bytes the record takes on the device
    QJsonObject fields;
    QVector<ContentRecord> children;

    QString text(const char *key) const;
    qint64 number(const char *key, qint64 fallback = 0) const;
    double real(const char *key, double fallback = 0) const;
    bool flag(const char *key) const;
    qint64 totalSize() const; // own size plus the children's
};

// Everything the device holds besides the system: lists of records per kind
// (keys as in the fixture's "content" object) and the user data the fixture
// does not list one by one. A value type: a backup snapshot is a copy.
// Not thread-safe: the owning device guards it with its mutex.
class DeviceContent
{
public:
    static const QStringList &kinds();

    QVector<ContentRecord> &list(const QString &kind);
    const QVector<ContentRecord> list(const QString &kind) const;

    qint64 otherData() const { return m_otherData; }
    void setOtherData(qint64 bytes) { m_otherData = bytes; }
    qint64 usedBytes() const; // every record plus the other data

    // Removes the records (or children) with these handles from one kind;
    // returns how many went. Unknown handles are ignored.
    int eraseHandles(const QString &kind, const QVector<ZuHandle> &handles);
    // Removes every record and child marked deleted; returns how many went.
    int eraseDeleted(const QString &kind);
    // The same, limited to the children of one record (a WeChat account).
    int eraseDeletedUnder(const QString &kind, ZuHandle parent);
    // Erase-all: nothing of the user's stays.
    void clear();

    int count(const QString &kind, bool withDeleted) const;
    // Every record of the kind and under it, deleted ones included.
    int nestedCount(const QString &kind) const;
    const ContentRecord *find(const QString &kind, ZuHandle handle) const;

private:
    QHash<QString, QVector<ContentRecord>> m_lists;
    qint64 m_otherData = 0;
};

// Hands out a new opaque record handle; never 0, never repeated.
ZuHandle newRecordHandle();
