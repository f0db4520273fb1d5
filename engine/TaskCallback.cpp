/*
 * Implements the engine's notification hub: one CTaskCallback object, made on first use, whose
 * emitter methods each raise one signal, and the plain Notify functions whose addresses callbacks,
 * loaders, the device connection and the iTunes watcher keep. A notification goes from whichever
 * thread calls a Notify function, through GetInstance, to the matching emitter, and out as a
 * signal to receivers on the GUI thread. The only shared state is the singleton. Its constructor
 * is private and runs only inside GetInstance, so the metatype registration always happens before
 * any emission.
 */
#include "TaskCallback.h"

// The function-local static is initialised exactly once, even when two threads make the first call
// together (a C++11 guarantee). Like any QObject, the hub belongs to the thread that made it.
CTaskCallback *CTaskCallback::GetInstance()
{
    // Never destroyed: library threads may still emit while the process winds down.
    static CTaskCallback *instance = new CTaskCallback;
    return instance;
}

// It has no parent, so no Qt object tree ever deletes the hub.
CTaskCallback::CTaskCallback()
    : QObject(nullptr)
{
    // Queued delivery copies the arguments by their type names.
    qRegisterMetaType<DeviceHandle>("DeviceHandle");
    // Registered under its Q_DECLARE_METATYPE name. signalOneKeyClearRespond needs this to carry
    // the item through a queued connection.
    qRegisterMetaType<OneKeyClearItem>();
}

// Each emitter only raises its signal. With the default connection type, an emission from a thread
// other than the receiver's is queued, so the emitter returns without waiting for any slot to run.
void CTaskCallback::emitDevConnToPC()
{
    emit singalDevConnToPC();
}

void CTaskCallback::emitDevDisconnFromPC(qulonglong handle)
{
    emit singalDevDisconnFromPC(handle);
}

// DeviceHandle crosses the queue by value, under the name registered in the constructor.
void CTaskCallback::emitConnToDev(int state, DeviceHandle handle)
{
    emit signalConnToDev(state, handle);
}

void CTaskCallback::EmitBackupDevData(int notifyType, int value)
{
    emit signalBackupDevData(notifyType, value);
}

// The record load and erase emitters from here on carry no arguments: only which signal arrives
// tells the receiver which kind finished.
void CTaskCallback::emitLoadAddressBookData()
{
    emit signalLoadAddressBookData();
}

void CTaskCallback::emitLoadSMSData()
{
    emit signalLoadSMSData();
}

void CTaskCallback::emitLoadCallLogData()
{
    emit signalLoadCallLogData();
}

void CTaskCallback::emitLoadNoteData()
{
    emit signalLoadNoteData();
}

void CTaskCallback::emitLoadSafariHistoryData()
{
    emit signalLoadSafariHistoryData();
}

void CTaskCallback::emitLoadSafariCookieData()
{
    emit signalLoadSafariCookieData();
}

void CTaskCallback::emitLoadSafariCacheData()
{
    emit signalLoadSafariCacheData();
}

void CTaskCallback::emitLoadPhotoAndVideoData()
{
    emit signalLoadPhotoAndVideoData();
}

void CTaskCallback::emitLoadWhatsAppData()
{
    emit signalLoadWhatsAppData();
}

void CTaskCallback::emitLoadWeChatData()
{
    emit signalLoadWeChatData();
}

void CTaskCallback::emitLoadViberData()
{
    emit signalLoadViberData();
}

void CTaskCallback::emitLoadKikData()
{
    emit signalLoadKikData();
}

void CTaskCallback::emitLoadCallendarData()
{
    emit signalLoadCallendarData();
}

void CTaskCallback::emitLoadBookMarkData()
{
    emit signalLoadBookMarkData();
}

void CTaskCallback::emitLoadVoiceMemosData()
{
    emit signalLoadVoiceMemosData();
}

void CTaskCallback::emitLoadAppSize()
{
    emit signalLoadAppSize();
}

void CTaskCallback::emitEraseSMSData()
{
    emit signalEraseSMSData();
}

void CTaskCallback::emitEraseCallLogData()
{
    emit signalEraseCallLogData();
}

void CTaskCallback::emitEraseNoteData()
{
    emit signalEraseNoteData();
}

void CTaskCallback::emitEraseSMSAttachmentData()
{
    emit signalEraseSMSAttachmentData();
}

void CTaskCallback::emitEraseNoteAttachmentData()
{
    emit signalEraseNoteAttachmentData();
}

void CTaskCallback::emitEraseSafariHistoryData()
{
    emit signalEraseSafariHistoryData();
}

void CTaskCallback::emitEraseSafariCookieData()
{
    emit signalEraseSafariCookieData();
}

void CTaskCallback::emitEraseSafariCacheData()
{
    emit signalEraseSafariCacheData();
}

void CTaskCallback::emitErasePhotoAndVideoData()
{
    emit signalErasePhotoAndVideoData();
}

void CTaskCallback::emitEraseWhatsAppData()
{
    emit signalEraseWhatsAppData();
}

void CTaskCallback::emitEraseWhatsAppAttachmentData()
{
    emit signalEraseWhatsAppAttachmentData();
}

void CTaskCallback::emitEraseWeChatData()
{
    emit signalEraseWeChatData();
}

void CTaskCallback::emitEraseViberData()
{
    emit signalEraseViberData();
}

void CTaskCallback::emitEraseKikData()
{
    emit signalEraseKikData();
}

void CTaskCallback::emitEraseKikAttachmentData()
{
    emit signalEraseKikAttachmentData();
}

void CTaskCallback::emitEraseContactData()
{
    emit signalEraseContactData();
}

void CTaskCallback::emitEraseCalendarData()
{
    emit signalEraseCalendarData();
}

void CTaskCallback::emitEraseBookMarkData()
{
    emit signalEraseBookMarkData();
}

void CTaskCallback::emitEraseVoiceMemoData()
{
    emit signalEraseVoiceMemoData();
}

// Restore and fill progress both pass a notification type and a parameter through unchanged.
void CTaskCallback::emitRestoreDevData(int nNotifyType, int nParam)
{
    emit signalRestoreDevData(nNotifyType, nParam);
}

void CTaskCallback::EmitFillData(int nNotifyType, int nParam)
{
    emit signalFillDataSignal(nNotifyType, nParam);
}

void CTaskCallback::emitOneKeyScanRespond(int category, int count)
{
    emit signalOneKeyScanRespond(category, count);
}

// result arrives here by reference, but a queued receiver gets its own copy of the whole item, app
// data included.
void CTaskCallback::emitOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result)
{
    emit signalOneKeyClearRespond(actionCode, notifyType, result);
}

void CTaskCallback::emitEraseAllTask(int step, int notifyType)
{
    emit signalEraseAllTask(step, notifyType);
}

void CTaskCallback::EmitITunesClose()
{
    emit signalsiTunesClose();
}

// The three failure emitters stand in for a normal end signal. kind and error are passed on
// without any range check.
void CTaskCallback::emitLoadFailed(int kind, int error)
{
    emit signalLoadFailed(kind, error);
}

void CTaskCallback::emitOneKeyScanFailed(int category, int error)
{
    emit signalOneKeyScanFailed(category, error);
}

void CTaskCallback::emitEraseFailed(int kind, int error)
{
    emit signalEraseFailed(kind, error);
}

// Matches DevNotifyFunc. The handle and the user value are ignored, and the result is 0 on every
// call.
int NotifyDevConnToPC(int handle, void *userValue)
{
    Q_UNUSED(handle);
    Q_UNUSED(userValue);
    CTaskCallback::GetInstance()->emitDevConnToPC();
    return 0;
}

// Worked example: a handle of 7 arrives as 7, and a handle of -2 arrives as 0xFFFFFFFFFFFFFFFE.
int NotifyDevDisconnFromPC(int handle, void *userValue)
{
    Q_UNUSED(userValue);
    // Sign extension on purpose: a handle of -1 arrives with all 64 bits set.
    CTaskCallback::GetInstance()->emitDevDisconnFromPC(static_cast<qulonglong>(static_cast<qint64>(handle)));
    return 0;
}

// Matches ConnNotifyFunc. state and handle reach the signal unchanged, and the result is always 0.
int NotifyConnToDev(int state, DeviceHandle handle)
{
    CTaskCallback::GetInstance()->emitConnToDev(state, handle);
    return 0;
}

// Has the IntIntNotifyFunc shape, as do the restore, fill, scan-respond and erase-all functions
// below.
void NotifyBackupDevData(int notifyType, int value)
{
    CTaskCallback::GetInstance()->EmitBackupDevData(notifyType, value);
}

// Has the VoidNotifyFunc shape. Each load kind has one function tied to exactly one emitter, so a
// holder picks the signal by the function address it keeps.
void NotifyLoadAddressBookData()
{
    CTaskCallback::GetInstance()->emitLoadAddressBookData();
}

void NotifyLoadSMSData()
{
    CTaskCallback::GetInstance()->emitLoadSMSData();
}

void NotifyLoadCallLogData()
{
    CTaskCallback::GetInstance()->emitLoadCallLogData();
}

void NotifyLoadNoteData()
{
    CTaskCallback::GetInstance()->emitLoadNoteData();
}

void NotifyLoadSafariHistoryData()
{
    CTaskCallback::GetInstance()->emitLoadSafariHistoryData();
}

void NotifyLoadSafariCookieData()
{
    CTaskCallback::GetInstance()->emitLoadSafariCookieData();
}

void NotifyLoadSafariCacheData()
{
    CTaskCallback::GetInstance()->emitLoadSafariCacheData();
}

void NotifyLoadPhotoAndVideoData()
{
    CTaskCallback::GetInstance()->emitLoadPhotoAndVideoData();
}

void NotifyLoadWhatsAppData()
{
    CTaskCallback::GetInstance()->emitLoadWhatsAppData();
}

void NotifyLoadWeChatData()
{
    CTaskCallback::GetInstance()->emitLoadWeChatData();
}

void NotifyLoadViberData()
{
    CTaskCallback::GetInstance()->emitLoadViberData();
}

void NotifyLoadKikData()
{
    CTaskCallback::GetInstance()->emitLoadKikData();
}

void NotifyLoadCallendarData()
{
    CTaskCallback::GetInstance()->emitLoadCallendarData();
}

void NotifyLoadBookMarkData()
{
    CTaskCallback::GetInstance()->emitLoadBookMarkData();
}

void NotifyLoadVoiceMemosData()
{
    CTaskCallback::GetInstance()->emitLoadVoiceMemosData();
}

void NotifyLoadAppSize()
{
    CTaskCallback::GetInstance()->emitLoadAppSize();
}

// Erase notifications follow the same pattern of one function per signal.
void NotifyEraseSMSData()
{
    CTaskCallback::GetInstance()->emitEraseSMSData();
}

void NotifyEraseCallLogData()
{
    CTaskCallback::GetInstance()->emitEraseCallLogData();
}

void NotifyEraseNoteData()
{
    CTaskCallback::GetInstance()->emitEraseNoteData();
}

void NotifyEraseSMSAttachmentData()
{
    CTaskCallback::GetInstance()->emitEraseSMSAttachmentData();
}

void NotifyEraseNoteAttachmentData()
{
    CTaskCallback::GetInstance()->emitEraseNoteAttachmentData();
}

void NotifyEraseSafariHistoryData()
{
    CTaskCallback::GetInstance()->emitEraseSafariHistoryData();
}

void NotifyEraseSafariCookieData()
{
    CTaskCallback::GetInstance()->emitEraseSafariCookieData();
}

void NotifyEraseSafariCacheData()
{
    CTaskCallback::GetInstance()->emitEraseSafariCacheData();
}

void NotifyErasePhotoAndVideoData()
{
    CTaskCallback::GetInstance()->emitErasePhotoAndVideoData();
}

void NotifyEraseWhatsAppData()
{
    CTaskCallback::GetInstance()->emitEraseWhatsAppData();
}

void NotifyEraseWhatsAppAttachmentData()
{
    CTaskCallback::GetInstance()->emitEraseWhatsAppAttachmentData();
}

void NotifyEraseWeChatData()
{
    CTaskCallback::GetInstance()->emitEraseWeChatData();
}

void NotifyEraseViberData()
{
    CTaskCallback::GetInstance()->emitEraseViberData();
}

void NotifyEraseKikData()
{
    CTaskCallback::GetInstance()->emitEraseKikData();
}

void NotifyEraseKikAttachmentData()
{
    CTaskCallback::GetInstance()->emitEraseKikAttachmentData();
}

void NotifyEraseContactData()
{
    CTaskCallback::GetInstance()->emitEraseContactData();
}

void NotifyEraseCalendarData()
{
    CTaskCallback::GetInstance()->emitEraseCalendarData();
}

void NotifyEraseBookMarkData()
{
    CTaskCallback::GetInstance()->emitEraseBookMarkData();
}

void NotifyEraseVoiceMemoData()
{
    CTaskCallback::GetInstance()->emitEraseVoiceMemoData();
}

void NotifyRestoreDevData(int nNotifyType, int nParam)
{
    CTaskCallback::GetInstance()->emitRestoreDevData(nNotifyType, nParam);
}

void NotifyFillData(int nNotifyType, int nParam)
{
    CTaskCallback::GetInstance()->EmitFillData(nNotifyType, nParam);
}

void NotifyOneKeyScanRespond(int category, int count)
{
    CTaskCallback::GetInstance()->emitOneKeyScanRespond(category, count);
}

// Matches ClearNotifyFunc. The item reference is handed on, and only Qt's queued delivery copies
// it.
void NotifyOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result)
{
    CTaskCallback::GetInstance()->emitOneKeyClearRespond(actionCode, notifyType, result);
}

void NotifyEraseAllTask(int step, int notifyType)
{
    CTaskCallback::GetInstance()->emitEraseAllTask(step, notifyType);
}

// Called by the iTunes watcher; it carries no data.
void NotifyITunesClose()
{
    CTaskCallback::GetInstance()->EmitITunesClose();
}

// Matches FailNotifyFunc. Here and in notifyEraseFailed, kind is a FailedKind value;
// notifyOneKeyScanFailed takes a OneKeyCategory bit instead. For example, a failed SMS load gives
// kind 2, because LoadAddressBook is 1 and LoadSMS follows it.
void notifyLoadFailed(int kind, int error)
{
    CTaskCallback::GetInstance()->emitLoadFailed(kind, error);
}

void notifyOneKeyScanFailed(int category, int error)
{
    CTaskCallback::GetInstance()->emitOneKeyScanFailed(category, error);
}

void notifyEraseFailed(int kind, int error)
{
    CTaskCallback::GetInstance()->emitEraseFailed(kind, error);
}
