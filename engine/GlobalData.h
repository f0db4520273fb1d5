#pragma once

#include "ChatRecords.h"
#include "EngineTypes.h"
#include "ScanRecords.h"

#include <AppResultInfo.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <mutex>
#include <QString>

// The attached device, as the pages show it. Pages take a copy of the whole block.
struct DeviceInfoRecord
{
    QString m_deviceName;
    qint64 m_freeSpace = 0;  // bytes; -1 after a read without a device
    qint64 m_totalSpace = 0; // bytes; used = total - free
    QString m_deviceType;    // looked up from the product type by the connect job
    QString m_productType;
    QString m_deviceId;        // group name in the per-device settings files
    QString m_activationState; // the erase flows refuse to start on "Unactivated"
};

// A copy of the store's device block, taken under the store's lock (the connect job
// writes the device type on a library thread). Pages read the block through it.
DeviceInfoRecord deviceInfoSnapshot();

// The ten result lists of the one-key scan, one per category bit.
struct OneKeyScanResult
{
    QList<OneKeyItemRecord> m_storageFiles;   // OneKeyStorageFiles
    QList<OneKeyItemRecord> m_photoCaches;    // OneKeyPhotoCaches
    QList<OneKeyItemRecord> m_downloadedTemp; // OneKeyDownloadedTemp
    QList<OneKeyItemRecord> m_crashLogs;      // OneKeyCrashLogs
    QList<OneKeyItemRecord> m_iTunesCaches;   // OneKeyITunesCaches
    QList<PhotoRecord> m_photoExport;         // OneKeyPhotoExport
    QList<OneKeyItemRecord> m_photoCompress;  // OneKeyPhotoCompress
    QList<OneKeyItemRecord> m_tempFiles;      // OneKeyTempFiles
    QList<OneKeyItemRecord> m_largeFiles;     // OneKeyLargeFiles
    QList<AppResultInfo> m_apps;              // OneKeyApps

    // The item list of a category that holds OneKeyItemRecord elements (every category
    // but OneKeyPhotoExport and OneKeyApps); null for any other value.
    QList<OneKeyItemRecord> *itemList(int category);
    // Empties the list of any of the ten categories; other values do nothing.
    void clear(int category);
    // Number of elements in the list of any of the ten categories; 0 for other values.
    int count(int category) const;
};

// The last scan of a one-key category's list that answered (CGlobalData::m_listAnswers).
struct ListAnswer
{
    quint64 ticket = 0; // its COneKeyScanTask::ticket (0: none yet)
    int error = 0;      // its failure code; 0: the list was read
};

// The one store of what the program learnt from the device.
//
// Threads: loaders and job callbacks write on the worker or on device-library threads;
// the pages read copies taken under m_mutex, after the signal that reports the load or
// scan has arrived, and write checked flags under it. Every change made off the
// GUI thread happens with m_mutex held (see Mutex); the GUI thread takes it too where it
// changes a list that a queued job may touch.
// How contact names are found by number: spaces, dashes and no-break spaces are dropped
// from the number asked about, then it matches a stored number when either contains the other.
QString cleanContactNumber(QString number);
bool contactNumbersMatch(const QString &input, const QString &stored);

class CGlobalData
{
public:
    static CGlobalData *GetInstance(); // created on first use, lives until exit

    // The store's mutex (not recursive): lock it with std::lock_guard around every
    // change made off the GUI thread.
    std::mutex &mutex() { return m_mutex; }

    // Name of the first contact with a matching phone number (see the .cpp), or empty.
    // Reads the contacts list only.
    QString FindContactName(const QString &number) const;

    DeviceInfoRecord m_deviceInfo;
    OneKeyScanResult m_oneKeyResult;
    QList<SmsConversationRecord> m_smsConversations;
    QList<AttachmentFileRecord> m_smsAttachments;
    QList<CallLogRecord> m_obLCallLogSession;
    QList<NoteRecord> m_notes;
    QList<AttachmentFileRecord> m_noteAttachments;
    QList<SafariHistoryRecord> m_safariHistory;
    QList<SafariCookieRecord> m_safariCookies;
    QList<SafariCacheRecord> m_safariCache;
    QList<PhotoRecord> m_photos;
    QList<WhatsAppSessionRecord> m_whatsAppSessions;
    QList<WhatsAppAttachmentRecord> m_whatsAppAttachments;
    QList<WeChatAccountRecord> m_weChatAccounts;
    QList<ViberSessionRecord> m_viberSessions;
    QList<KikSessionRecord> m_kikSessions;
    QList<KikAttachmentRecord> m_kikAttachments;
    QList<CalendarRecord> m_calendar;
    QList<BookmarkRecord> m_bookmarks;
    QList<VoiceMemoRecord> m_voiceMemos;
    QList<PhotoRecord> m_fragmentApps; // private-fragments erase only
    bool m_contactsLoaded = false;     // cleared when a backup is posted
    QList<ContactRecord> m_contacts;
    QMap<QString, qint64> m_appDataSizes; // app display name -> data bytes
    // Per one-key category, the last scan of its list that answered: its callback writes it
    // once it has seen no StopAll, before posting the answer. Read after a StopAll, it says
    // whether a scan answered before that stop, which the window may not have heard yet.
    QHash<int, ListAnswer> m_listAnswers;

private:
    CGlobalData() = default;
    std::mutex m_mutex;
};
