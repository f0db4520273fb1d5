#pragma once

#include "EngineTypes.h"
#include "ScanRecords.h"

#include <AppResultInfo.h>

#include <QMetaType>
#include <QObject>

// The one channel from the engine to the user interface. Notify functions run on the
// worker, on the device library's threads or on the iTunes watcher; receivers live on
// the GUI thread, so every signal arrives queued, in emission order, with copies of its
// arguments. Receivers connect by name: the spellings ("singal", "Callendar",
// "signalsiTunesClose") are part of the interface.
//
// Every argument is a value: no device-library object and no heap pointer crosses the
// queue, so nothing leaks when no slot is connected and nothing is freed twice when two are.
//
// Failures. A load, scan or record erase that fails, or that the device's removal cuts
// off, never ends with its normal signal: it ends with one of the failure signals below
// instead, so a page can tell "failed" from "found nothing". The scan data store then
// keeps the lists of the last load or scan of that kind that completed. error is the
// device library's code (ZU_ERROR_DEVICE_GONE, -4, when the device left; ZU_ERROR_FAILED,
// -1, or another negative value otherwise). A job stopped by CController::StopAll ends
// with no signal at all, as before. A one-key clean that fails ends with
// signalOneKeyClearRespond(code, CCtrlOneKeyClearCallback::kFailedNotify (19), None)
// instead of its normal end (see OneKeyTasks.h).

// What one notification of a one-key clean hands over: a processed item (per-item
// results), the removed app (the end of an app removal), or nothing (every other end).
struct OneKeyClearItem
{
    enum Kind { None, Item, App };
    Kind kind = None;
    OneKeyItemRecord item;  // kind Item
    AppResultInfo app;      // kind App (empty when the library gave no item)
    quint64 generation = 0; // the stop generation the job was posted in
    int error = 0;          // a failure's error code from the library (e.g. ZU_ERROR_BACKUP_FAILED)
};
Q_DECLARE_METATYPE(OneKeyClearItem)

class CTaskCallback : public QObject
{
    Q_OBJECT
public:
    // Created on the first call (which must happen on the GUI thread, before any device
    // work starts) and never destroyed.
    static CTaskCallback *GetInstance();

    // One emitter per signal; callable from any thread.
    void emitDevConnToPC();
    void emitDevDisconnFromPC(qulonglong handle);
    void emitConnToDev(int state, DeviceHandle handle);
    void EmitBackupDevData(int notifyType, int value);
    void emitLoadAddressBookData();
    void emitLoadSMSData();
    void emitLoadCallLogData();
    void emitLoadNoteData();
    void emitLoadSafariHistoryData();
    void emitLoadSafariCookieData();
    void emitLoadSafariCacheData();
    void emitLoadPhotoAndVideoData();
    void emitLoadWhatsAppData();
    void emitLoadWeChatData();
    void emitLoadViberData();
    void emitLoadKikData();
    void emitLoadCallendarData();
    void emitLoadBookMarkData();
    void emitLoadVoiceMemosData();
    void emitLoadAppSize();
    void emitEraseSMSData();
    void emitEraseCallLogData();
    void emitEraseNoteData();
    void emitEraseSMSAttachmentData();
    void emitEraseNoteAttachmentData();
    void emitEraseSafariHistoryData();
    void emitEraseSafariCookieData();
    void emitEraseSafariCacheData();
    void emitErasePhotoAndVideoData();
    void emitEraseWhatsAppData();
    void emitEraseWhatsAppAttachmentData();
    void emitEraseWeChatData();
    void emitEraseViberData();
    void emitEraseKikData();
    void emitEraseKikAttachmentData();
    void emitEraseContactData();
    void emitEraseCalendarData();
    void emitEraseBookMarkData();
    void emitEraseVoiceMemoData();
    void emitRestoreDevData(int nNotifyType, int nParam);
    void EmitFillData(int nNotifyType, int nParam);
    void emitOneKeyScanRespond(int category, int count);
    void emitOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result);
    void emitEraseAllTask(int step, int notifyType);
    void EmitITunesClose();
    void emitLoadFailed(int kind, int error);
    void emitOneKeyScanFailed(int category, int error);
    void emitEraseFailed(int kind, int error);

    // The kind named by signalLoadFailed and signalEraseFailed: which load or erase signal
    // the failure stands in for.
    enum FailedKind : int {
        // Loads: signalLoadAddressBookData .. signalLoadAppSize.
        LoadAddressBook = 1,
        LoadSMS,
        LoadCallLog,
        LoadNote,
        LoadSafariHistory,
        LoadSafariCookie,
        LoadSafariCache,
        LoadPhotoAndVideo,
        LoadWhatsApp,
        LoadWeChat,
        LoadViber,
        LoadKik,
        LoadCallendar,
        LoadBookMark,
        LoadVoiceMemos,
        LoadAppSize,
        // Record erases: signalEraseSMSData .. signalEraseVoiceMemoData.
        EraseSMS = 101,
        EraseCallLog,
        EraseNote,
        EraseSMSAttachment,
        EraseNoteAttachment,
        EraseSafariHistory,
        EraseSafariCookie,
        EraseSafariCache,
        ErasePhotoAndVideo,
        EraseWhatsApp,
        EraseWhatsAppAttachment,
        EraseWeChat,
        EraseViber,
        EraseKik,
        EraseKikAttachment,
        EraseContact,
        EraseCalendar,
        EraseBookMark,
        EraseVoiceMemo,
        // An erase-all step's failure code; the step's signalEraseAllTask(step, 32) follows.
        EraseAllStep = 201,
    };
signals:
    void singalDevConnToPC();
    void singalDevDisconnFromPC(qulonglong);
    void signalConnToDev(int state, DeviceHandle handle); // state: DeviceConnState
    void signalBackupDevData(int, int);
    void signalLoadAddressBookData();
    void signalLoadSMSData();
    void signalLoadCallLogData();
    void signalLoadNoteData();
    void signalLoadSafariHistoryData();
    void signalLoadSafariCookieData();
    void signalLoadSafariCacheData();
    void signalLoadPhotoAndVideoData();
    void signalLoadWhatsAppData();
    void signalLoadWeChatData();
    void signalLoadViberData();
    void signalLoadKikData();
    void signalLoadCallendarData();
    void signalLoadBookMarkData();
    void signalLoadVoiceMemosData();
    void signalLoadAppSize();
    void signalEraseSMSData();
    void signalEraseCallLogData();
    void signalEraseNoteData();
    void signalEraseSMSAttachmentData();
    void signalEraseNoteAttachmentData();
    void signalEraseSafariHistoryData();
    void signalEraseSafariCookieData();
    void signalEraseSafariCacheData();
    void signalErasePhotoAndVideoData();
    void signalEraseWhatsAppData();
    void signalEraseWhatsAppAttachmentData();
    void signalEraseWeChatData();
    void signalEraseViberData();
    void signalEraseKikData();
    void signalEraseKikAttachmentData();
    void signalEraseContactData();
    void signalEraseCalendarData();
    void signalEraseBookMarkData();
    void signalEraseVoiceMemoData();
    void signalRestoreDevData(int nNotifyType, int nParam);
    void signalFillDataSignal(int nNotifyType, int nParam);
    void signalOneKeyScanRespond(int, int);
    void signalOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result);
    void signalEraseAllTask(int, int);
    void signalsiTunesClose();
    // A record load (kind: a Load* value) failed or was cut off; stands in for its load
    // signal.
    void signalLoadFailed(int kind, int error);
    // A one-key scan of category (a OneKeyCategory bit) failed or was cut off; stands in for
    // signalOneKeyScanRespond. The category's store list is the one of its last complete
    // scan.
    void signalOneKeyScanFailed(int category, int error);
    // A record erase (kind: an Erase* value) or an erase-all step (EraseAllStep) failed:
    // nothing may be shown as erased. For a WeChat batch it comes once, after the batch's
    // last job, in place of signalEraseWeChatData.
    void signalEraseFailed(int kind, int error);

private:
    CTaskCallback();
};

// Notify functions: the plain functions that callbacks, loaders, the device connection
// and the iTunes watcher hold. Each emits one signal of the hub.
using DevNotifyFunc = int (*)(int handle, void *userValue);
using ConnNotifyFunc = int (*)(int state, DeviceHandle handle);
using VoidNotifyFunc = void (*)();
using IntIntNotifyFunc = void (*)(int, int);
using ClearNotifyFunc = void (*)(int actionCode, int notifyType, const OneKeyClearItem &result);
using FailNotifyFunc = void (*)(int kind, int error);

int NotifyDevConnToPC(int handle, void *userValue);
int NotifyDevDisconnFromPC(int handle, void *userValue);
int NotifyConnToDev(int state, DeviceHandle handle);
void NotifyBackupDevData(int notifyType, int value);
void NotifyLoadAddressBookData();
void NotifyLoadSMSData();
void NotifyLoadCallLogData();
void NotifyLoadNoteData();
void NotifyLoadSafariHistoryData();
void NotifyLoadSafariCookieData();
void NotifyLoadSafariCacheData();
void NotifyLoadPhotoAndVideoData();
void NotifyLoadWhatsAppData();
void NotifyLoadWeChatData();
void NotifyLoadViberData();
void NotifyLoadKikData();
void NotifyLoadCallendarData();
void NotifyLoadBookMarkData();
void NotifyLoadVoiceMemosData();
void NotifyLoadAppSize();
void NotifyEraseSMSData();
void NotifyEraseCallLogData();
void NotifyEraseNoteData();
void NotifyEraseSMSAttachmentData();
void NotifyEraseNoteAttachmentData();
void NotifyEraseSafariHistoryData();
void NotifyEraseSafariCookieData();
void NotifyEraseSafariCacheData();
void NotifyErasePhotoAndVideoData();
void NotifyEraseWhatsAppData();
void NotifyEraseWhatsAppAttachmentData();
void NotifyEraseWeChatData();
void NotifyEraseViberData();
void NotifyEraseKikData();
void NotifyEraseKikAttachmentData();
void NotifyEraseContactData();
void NotifyEraseCalendarData();
void NotifyEraseBookMarkData();
void NotifyEraseVoiceMemoData();
void NotifyRestoreDevData(int nNotifyType, int nParam);
void NotifyFillData(int nNotifyType, int nParam);
void NotifyOneKeyScanRespond(int category, int count);
void NotifyOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result);
void NotifyEraseAllTask(int step, int notifyType);
void NotifyITunesClose();
void notifyLoadFailed(int kind, int error);
void notifyOneKeyScanFailed(int category, int error);
void notifyEraseFailed(int kind, int error);
