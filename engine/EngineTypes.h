#pragma once

// The engine's shared vocabulary: the device handle, the connection states, the one-key
// categories and the table of record kinds. Pages, the erase flows, tools and tests name
// these instead of repeating numbers. Plain values; usable from any thread.

#include <QVector>
#include <QtGlobal>

class CController;
class CGlobalData;
class CTaskCallback;

// A device as the library names it, widened to 64 bits with its sign (a handle of -1
// arrives with every bit set). Carried by signalConnToDev.
using DeviceHandle = qint64;

// The states of signalConnToDev and MainView::SlotGetDeviceState. The connect job reports
// Connected, NeedsTrust or Failed; a removal counts as Disconnected; Connecting is shown
// by the window on an arrival.
enum DeviceConnState : int {
    ConnDisconnected = 0,
    ConnConnecting = 1,
    ConnNeedsTrust = 2, // unlock the device and trust the computer, then connect again
    ConnConnected = 3,
    ConnFailed = 4 // the device has been dropped from the device list
};

// One-key categories: bit values that also name the store's result lists. A clean action
// code is a category, plus OneKeyExportOnly or OneKeyExportThenDelete for the exports.
enum OneKeyCategory : int {
    OneKeyTempFiles = 0x2,
    OneKeyLargeFiles = 0x8,
    OneKeyApps = 0x10,
    OneKeyStorageFiles = 0x20,
    OneKeyPhotoCaches = 0x40,
    OneKeyDownloadedTemp = 0x80,
    OneKeyCrashLogs = 0x100,
    OneKeyITunesCaches = 0x200,
    OneKeyPhotoExport = 0x400,
    OneKeyPhotoCompress = 0x800,
    OneKeyExportOnly = 0x1000,
    OneKeyExportThenDelete = 0x2000,
    OneKeyJunk = OneKeyStorageFiles | OneKeyPhotoCaches | OneKeyDownloadedTemp | OneKeyCrashLogs | OneKeyITunesCaches,
    // The four export action codes.
    OneKeyPhotoExportOnly = OneKeyPhotoExport | OneKeyExportOnly,                // 0x1400
    OneKeyPhotoExportThenDelete = OneKeyPhotoExport | OneKeyExportThenDelete,    // 0x2400
    OneKeyLargeFilesExportOnly = OneKeyLargeFiles | OneKeyExportOnly,            // 0x1008
    OneKeyLargeFilesExportThenDelete = OneKeyLargeFiles | OneKeyExportThenDelete // 0x2008
};

// Whether code is exactly one of the five junk categories.
inline bool isOneKeyJunkCategory(int code)
{
    return code == OneKeyStorageFiles || code == OneKeyPhotoCaches || code == OneKeyDownloadedTemp
           || code == OneKeyCrashLogs || code == OneKeyITunesCaches;
}

// The groups of CController::PostOneKeyScan's flags.
enum OneKeyScanFlag : int {
    ScanJunk = 1,       // the five junk categories
    ScanTempFiles = 2,  // OneKeyTempFiles
    ScanPhotos = 4,     // OneKeyPhotoCompress and OneKeyPhotoExport
    ScanLargeFiles = 8, // OneKeyLargeFiles
    ScanApps = 16,      // OneKeyApps
    ScanAll = ScanJunk | ScanTempFiles | ScanPhotos | ScanLargeFiles | ScanApps // the quick scan
};

// The categories a scan of flags (OneKeyScanFlag groups) posts, in the order the worker
// scans them.
inline QVector<int> oneKeyScanCategories(int flags)
{
    QVector<int> categories;
    if (flags & ScanJunk)
        categories << OneKeyStorageFiles << OneKeyPhotoCaches << OneKeyDownloadedTemp << OneKeyCrashLogs
                   << OneKeyITunesCaches;
    if (flags & ScanTempFiles)
        categories << OneKeyTempFiles;
    if (flags & ScanPhotos)
        categories << OneKeyPhotoCompress << OneKeyPhotoExport;
    if (flags & ScanLargeFiles)
        categories << OneKeyLargeFiles;
    if (flags & ScanApps)
        categories << OneKeyApps;
    return categories;
}

// Kinds of records in the scan results browser; the numbers are the tree's item ids.
// The one numbering of the kinds: the results window's kind ids are these.
enum DataKind : int {
    KindMessages = 0,
    KindMessageAttachments = 1,
    KindPhotosAndVideos = 2,
    KindCallHistory = 3,
    KindCalendar = 4,
    KindContacts = 5,
    KindWhatsApp = 7,
    KindWhatsAppAttachments = 8,
    KindNotes = 10,
    KindBookmarks = 11,
    KindSafariHistory = 15,
    KindVoiceMemos = 16,
    KindWeChat = 19,
    KindWeChatAccount = 20, // one account under KindWeChat
    KindKik = 24,
    KindSafariCache = 26,
    KindSafariCookies = 27,
    KindNoteAttachments = 28,
    KindViber = 29,
    KindKikAttachments = 30
};

// The record erases' modes, as the device library numbers them: the kind's deleted
// records, or the given ids.
enum RecordEraseMode : int { EraseDeletedRecords = 0, EraseGivenRecords = 1 };

// One row of the kinds table: how a kind is loaded, where its records land, which signal
// reports the load, and how its records are erased.
struct DataKindInfo
{
    DataKind id;
    const char *name; // short English word (tools, test rows)
    // Posts the load that fills the kind's list (kinds that share a database share a load).
    void (CController::*load)();
    // Reports that load; null for contacts, which load as a side step and report nothing.
    void (CTaskCallback::*loaded)();
    // Records in the kind's store list; the caller holds the store's mutex.
    int (*count)(const CGlobalData &store);
    // Erases the given records (EraseGivenRecords) or the kind's deleted records; null
    // where the kind is erased whole (eraseWhole) or per account (WeChat).
    void (CController::*eraseRecords)(RecordEraseMode mode, const QVector<qint64> &ids);
    void (CController::*eraseWhole)(); // null unless the kind is erased as a whole
    void (CTaskCallback::*erased)();   // reports an erase of the kind
    // The CTaskCallback::FailedKind that signalLoadFailed names for the kind's load.
    int loadFailure;
    // The CTaskCallback::FailedKind that signalEraseFailed names for the kind's erase.
    int eraseFailure;
};

// The table, in the order of the kind ids.
const QVector<DataKindInfo> &dataKinds();
// The row of a kind id, or null.
const DataKindInfo *findDataKind(int id);
