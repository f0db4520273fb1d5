#pragma once

// Chat-app records of the scan data store. Conventions as in ScanRecords.h.
//
// WeChat conversations and messages are heap objects owned by their account entry; they
// are held by shared pointer so that a copied account entry (QList copies) never frees
// them twice and a page's copy stays valid across a reload.

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QtGlobal>

struct WhatsAppAttachmentRecord
{
    qint64 m_id = 0; // set in the store's list; 0 in a message's copy
    QString m_firstText;
    qint32 m_kind = 0; // media kind; 0 means no attachment
    bool m_checked = true;
    quint64 m_size = 0;
    QString m_devicePath; // the file's name on the device
    QString m_thirdText;
    QString m_localFile; // shown as the thumbnail
    QString m_fifthText;
    QString m_time; // message copy: "MM/dd/yyyy HH:mm:ss"; store list: as reported
};

struct WhatsAppMessageRecord
{
    quint32 m_time = 0; // device time, shown through Formatter::listDateTime
    bool m_outgoing = false;
    bool m_deleted = false;
    bool m_hasAttachment = false;
    quint64 m_value = 0;
    QString m_text;
    QString m_secondText;
    // Set with m_hasAttachment (null otherwise): few messages have one, so it is not held
    // in every message. Read only once made; the message's copies share it.
    QSharedPointer<const WhatsAppAttachmentRecord> m_attachment;
};

// Also the type into which Viber and Kik conversations are converted for display.
struct WhatsAppSessionRecord
{
    qint64 m_id = 0;
    QString m_name;
    QString m_secondText;
    bool m_checked = true;
    bool m_deleted = false;
    QVector<WhatsAppMessageRecord> m_messages;
};

struct ViberMessageRecord
{
    quint64 m_value = 0;
    quint32 m_time = 0; // device time, shown through Formatter::listDateTime
    QString m_text1;
    QString m_text2;
    QString m_text3;
    QString m_text4;
    QString m_text;
    bool m_flag = false;
    qint32 m_number = 0;
    QString m_lastText;
};

struct ViberSessionRecord
{
    qint64 m_id = 0;
    bool m_checked = true;
    QString m_fallbackName; // shown when m_name is empty
    quint64 m_value = 0;
    QString m_name;
    QString m_fourthText;
    QString m_fifthText;
    QVector<ViberMessageRecord> m_messages;
};

struct KikAttachmentRecord
{
    qint64 m_id = 0;
    quint64 m_value = 0;
    qint32 m_number = 0;
    QString m_firstText;
    QString m_secondText;
    QString m_source = QStringLiteral("Camera");
    QString m_fourthText;
    bool m_checked = true;
};

struct KikMessageRecord
{
    quint32 m_time = 0; // device time, shown through Formatter::listDateTime
    qint32 m_firstNumber = 0;
    quint64 m_value = 0;
    QString m_text;
    QString m_secondText;
    bool m_deleted = false;
    KikAttachmentRecord m_attachment;
    QString m_thirdText;
    quint64 m_lastValue = 0;
};

struct KikSessionRecord
{
    qint64 m_id = 0;
    qint32 m_firstNumber = 0;
    qint32 m_secondNumber = 0;
    QString m_firstText;
    quint64 m_firstValue = 0;
    QString m_text1;
    QString m_text2;
    QString m_text3;
    QString m_text4;
    quint64 m_secondValue = 0;
    QString m_lastText;
    QVector<KikMessageRecord> m_messages;
};

// One WeChat message. Only WeChatSMSInfo objects are created; they are deleted through
// this base.
struct WeChatSMSBase
{
    virtual ~WeChatSMSBase();

    qint64 m_id = 0;
    qint32 m_direction = 0; // 0 sent from the device, 1 received
    qint32 m_type = 0;      // 3, 43 and 62 are media types
    qint32 m_index = 0;     // position within the conversation
    bool m_deleted = false;
    bool m_checked = true;
    quint64 m_time = 0; // device time; its low 32 bits shown through Formatter::isoDateTime
    QString m_text;
    QString m_spareText;
    quint64 m_spareValue = 0;
    QString m_spareText2;
    QString m_spareText3;
    QString m_spareText4;
};

struct WeChatSMSInfo : WeChatSMSBase
{
    QString m_libraryText;
    QString m_mediaPath; // the file of a media message
    QString m_furtherText;
};

struct WeChatSessionRecord
{
    qint64 m_accountId = 0;
    qint64 m_id = 0; // conversation handle
    QString m_firstText;
    qint32 m_number = 0;
    bool m_checked = true;
    QString m_text1;
    QString m_text2;
    QString m_text3;
    QString m_text4;
    QString m_lastText;
    QVector<QSharedPointer<WeChatSMSBase>> m_messages;
};

struct WeChatAccountRecord
{
    qint64 m_id = 0; // account handle
    QList<QSharedPointer<WeChatSessionRecord>> m_conversations;
};
