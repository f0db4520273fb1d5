#pragma once

// Value records of the scan data store (CGlobalData). Plain types, copied freely by the
// pages; texts are already converted from the device library's 8-bit (UTF-8) strings.
//
// Shared conventions:
// - m_id: the opaque record handle the device library hands out; erase requests hand it
//   back and nothing else interprets it.
// - m_deleted: the library reports the record as deleted (a recoverable trace).
// - m_checked: selected for erasing or exporting; written on the GUI thread only.
// - device times are seconds since 2001-01-01 UTC, shown through DeviceTime.

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QtGlobal>

// One item of a one-key category (junk kinds, temporary files, large files, photos to
// compress). Fields named by position carry what the library reports.
struct OneKeyItemRecord
{
    QString m_key;
    QString m_name; // equality compares this field alone
    quint64 m_firstNumber = 0;
    quint64 m_size = 0;     // bytes
    bool m_checked = false; // the large-file and export actions take only checked items
    bool m_secondFlag = false;
    bool m_thirdFlag = false;
    qint32 m_firstInt = 0;
    qint32 m_secondInt = 0;
    QString m_thirdText;
    qint32 m_thirdInt = 0;
    QString m_path; // the item's path on the device
    quint64 m_lastNumber = 0;
    qint32 m_fourthInt = 0; // not filled from the library
    QString m_fourthText;   // not filled from the library
    qint32 m_fifthInt = 0;  // not filled from the library

    bool operator==(const OneKeyItemRecord &other) const;
};

// One photo or video; also the tile of the private-fragments app list.
struct PhotoRecord
{
    qint64 m_id = 0;
    QString m_thumbnail;  // local image file
    QString m_deviceName; // name or path as the device reports it
    quint64 m_size = 0;
    bool m_deleted = false;
    bool m_checked = true;
    quint64 m_time = 0;  // device time
    qint32 m_time32 = 0; // low 32 bits of m_time
    QString m_date;      // "yyyy-MM-dd", groups the tiles
    QString m_extraText;
    qint32 m_mediaKind = 0; // 1 marks a video
};

struct SmsAttachmentRecord
{
    QString m_fileText;
    QString m_path; // the file shown for the attachment
};

struct SmsMessageRecord
{
    QString m_text;          // empty when the text stands for an attachment (U+FFFC)
    bool m_outgoing = false; // sent from the device
    bool m_deleted = false;
    quint32 m_time = 0; // device time, shown through Formatter::listDateTime
    QList<SmsAttachmentRecord> m_attachments;
};

struct SmsConversationRecord
{
    qint64 m_id = 0;
    QString m_addresses; // participant addresses, ","-separated
    QString m_names;     // one display name per address, ","-separated
    QVector<SmsMessageRecord> m_messages;
    bool m_checked = true;
};

// An attachment file of the message or note database.
struct AttachmentFileRecord
{
    qint64 m_id = 0;
    QString m_path;
    QString m_secondText;
    bool m_checked = true;
};

struct ContactRecord
{
    QString m_name;           // first and second name part, one space between
    QList<QString> m_numbers; // without no-break spaces, spaces and "-"
    bool m_deleted = false;
    QString m_extraText;
};

struct CallLogRecord
{
    qint64 m_id = 0;
    QString m_number;
    QString m_name;         // contact name for the number, or empty
    quint32 m_time = 0;     // device time, shown through Formatter::listDateTime
    qint32 m_duration = -1; // seconds, shown through DurationText; -1 before a load
    // 0 incoming; 1 and 9 outgoing; 17 outgoing FaceTime; 64 missed incoming FaceTime;
    // 65 missed incoming; anything else is unknown.
    qint32 m_callType = 0;
    bool m_deleted = false;
    bool m_checked = true;

    // A call length as shown: "hh:mm:ss" (hours from two digits up), "0S" for -1 (no length
    // loaded), "00:00:00" for any other negative length.
    static QString durationText(qint32 seconds);
};

// One part of a note's body: kind 0 a run of text, kind 1 an attachment (m_text is its
// file path).
struct NoteAttachmentRecord
{
    qint32 m_kind = 0;
    QString m_text;
    QString m_secondText; // attachments only; left empty
};

struct NoteRecord
{
    qint64 m_id = 0;
    QString m_title;
    QString m_content;  // the whole body text
    quint32 m_time = 0; // device time, shown through Formatter::listDateTime
    bool m_deleted = false;
    bool m_checked = true;
    // Shared, so a page's copy of a note stays valid when the loader reloads.
    QVector<QSharedPointer<NoteAttachmentRecord>> m_parts;
};

struct SafariHistoryRecord
{
    qint64 m_id = 0;
    QString m_title;
    QString m_url;
    bool m_checked = true;
    bool m_deleted = false;
};

struct SafariCookieRecord
{
    qint64 m_id = 0;
    qint32 m_size = 0; // bytes
    QString m_name1;   // the three name texts, shown joined in order
    QString m_name2;
    QString m_name3;
    // device times, shown through Formatter::isoDateTime
    qint64 m_createdTime = 0;
    qint64 m_expiresTime = 0;
    bool m_checked = true;
};

struct SafariCacheFileRecord
{
    qint32 m_number = 0;
    QString m_path;
};

struct SafariCacheRecord
{
    qint64 m_id = 0;
    qint32 m_firstNumber = 0;
    qint32 m_secondNumber = 0;
    bool m_checked = true;
    qint32 m_size = 0; // bytes
    QString m_item;    // the cached address
    QVector<SafariCacheFileRecord> m_files;
};

struct CalendarRecord
{
    qint64 m_id = 0;
    QString m_firstText;
    qint32 m_number = 0;
    QString m_secondText;
    qint64 m_endTime = -1; // device time (low 32 bits), -1 unknown; Formatter::eventTime
    QString m_location;
    qint64 m_startTime = -1; // as m_endTime
    QString m_thirdText;
    QString m_title;
    bool m_flag = false;
    bool m_deleted = false;
    bool m_checked = true;
};

struct BookmarkRecord
{
    QString m_firstText;
    QString m_secondText; // shown in the bookmark table
    bool m_deleted = false;
    bool m_checked = true;
};

struct VoiceMemoRecord
{
    QString m_firstText;
    QString m_secondText;
    qint64 m_firstNumber = 0;
    qint64 m_secondNumber = 0;
    bool m_deleted = false;
    bool m_checked = true;
};

Q_DECLARE_METATYPE(OneKeyItemRecord)
Q_DECLARE_METATYPE(PhotoRecord)
