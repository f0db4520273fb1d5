#include "TaskCallback.h"

CTaskCallback *CTaskCallback::GetInstance()
{
    // Never destroyed: library threads may still emit while the process winds down.
    static CTaskCallback *instance = new CTaskCallback;
    return instance;
}

CTaskCallback::CTaskCallback()
    : QObject(nullptr)
{
    // Queued delivery copies the arguments by their type names.
    qRegisterMetaType<DeviceHandle>("DeviceHandle");
    qRegisterMetaType<OneKeyClearItem>();
}

void CTaskCallback::EmitDevConnToPC()
{
    emit singalDevConnToPC();
}

void CTaskCallback::EmitDevDisconnFromPC(qulonglong handle)
{
    emit singalDevDisconnFromPC(handle);
}

void CTaskCallback::EmitConnToDev(int state, DeviceHandle handle)
{
    emit signalConnToDev(state, handle);
}

void CTaskCallback::EmitBackupDevData(int notifyType, int value)
{
    emit signalBackupDevData(notifyType, value);
}

void CTaskCallback::EmitLoadAddressBookData()
{
    emit signalLoadAddressBookData();
}

void CTaskCallback::EmitLoadSMSData()
{
    emit signalLoadSMSData();
}

void CTaskCallback::EmitLoadCallLogData()
{
    emit signalLoadCallLogData();
}

void CTaskCallback::EmitLoadNoteData()
{
    emit signalLoadNoteData();
}

void CTaskCallback::EmitLoadSafariHistoryData()
{
    emit signalLoadSafariHistoryData();
}

void CTaskCallback::EmitLoadSafariCookieData()
{
    emit signalLoadSafariCookieData();
}

void CTaskCallback::EmitLoadSafariCacheData()
{
    emit signalLoadSafariCacheData();
}

void CTaskCallback::EmitLoadPhotoAndVideoData()
{
    emit signalLoadPhotoAndVideoData();
}

void CTaskCallback::EmitLoadWhatsAppData()
{
    emit signalLoadWhatsAppData();
}

void CTaskCallback::EmitLoadWeChatData()
{
    emit signalLoadWeChatData();
}

void CTaskCallback::EmitLoadViberData()
{
    emit signalLoadViberData();
}

void CTaskCallback::EmitLoadKikData()
{
    emit signalLoadKikData();
}

void CTaskCallback::EmitLoadCallendarData()
{
    emit signalLoadCallendarData();
}

void CTaskCallback::EmitLoadBookMarkData()
{
    emit signalLoadBookMarkData();
}

void CTaskCallback::EmitLoadVoiceMemosData()
{
    emit signalLoadVoiceMemosData();
}

void CTaskCallback::EmitLoadAppSize()
{
    emit signalLoadAppSize();
}

void CTaskCallback::EmitEraseSMSData()
{
    emit signalEraseSMSData();
}

void CTaskCallback::EmitEraseCallLogData()
{
    emit signalEraseCallLogData();
}

void CTaskCallback::EmitEraseNoteData()
{
    emit signalEraseNoteData();
}

void CTaskCallback::EmitEraseSMSAttachmentData()
{
    emit signalEraseSMSAttachmentData();
}

void CTaskCallback::EmitEraseNoteAttachmentData()
{
    emit signalEraseNoteAttachmentData();
}

void CTaskCallback::EmitEraseSafariHistoryData()
{
    emit signalEraseSafariHistoryData();
}

void CTaskCallback::EmitEraseSafariCookieData()
{
    emit signalEraseSafariCookieData();
}

void CTaskCallback::EmitEraseSafariCacheData()
{
    emit signalEraseSafariCacheData();
}

void CTaskCallback::EmitErasePhotoAndVideoData()
{
    emit signalErasePhotoAndVideoData();
}

void CTaskCallback::EmitEraseWhatsAppData()
{
    emit signalEraseWhatsAppData();
}

void CTaskCallback::EmitEraseWhatsAppAttachmentData()
{
    emit signalEraseWhatsAppAttachmentData();
}

void CTaskCallback::EmitEraseWeChatData()
{
    emit signalEraseWeChatData();
}

void CTaskCallback::EmitEraseViberData()
{
    emit signalEraseViberData();
}

void CTaskCallback::EmitEraseKikData()
{
    emit signalEraseKikData();
}

void CTaskCallback::EmitEraseKikAttachmentData()
{
    emit signalEraseKikAttachmentData();
}

void CTaskCallback::EmitEraseContactData()
{
    emit signalEraseContactData();
}

void CTaskCallback::EmitEraseCalendarData()
{
    emit signalEraseCalendarData();
}

void CTaskCallback::EmitEraseBookMarkData()
{
    emit signalEraseBookMarkData();
}

void CTaskCallback::EmitEraseVoiceMemoData()
{
    emit signalEraseVoiceMemoData();
}

void CTaskCallback::EmitRestoreDevData(int nNotifyType, int nParam)
{
    emit signalRestoreDevData(nNotifyType, nParam);
}

void CTaskCallback::EmitFillData(int nNotifyType, int nParam)
{
    emit signalFillDataSignal(nNotifyType, nParam);
}

void CTaskCallback::EmitOneKeyScanRespond(int category, int count)
{
    emit signalOneKeyScanRespond(category, count);
}

void CTaskCallback::EmitOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result)
{
    emit signalOneKeyClearRespond(actionCode, notifyType, result);
}

void CTaskCallback::EmitEraseAllTask(int step, int notifyType)
{
    emit signalEraseAllTask(step, notifyType);
}

void CTaskCallback::EmitITunesClose()
{
    emit signalsiTunesClose();
}

void CTaskCallback::EmitLoadFailed(int kind, int error)
{
    emit signalLoadFailed(kind, error);
}

void CTaskCallback::EmitOneKeyScanFailed(int category, int error)
{
    emit signalOneKeyScanFailed(category, error);
}

void CTaskCallback::EmitEraseFailed(int kind, int error)
{
    emit signalEraseFailed(kind, error);
}

int NotifyDevConnToPC(int handle, void *userValue)
{
    Q_UNUSED(handle);
    Q_UNUSED(userValue);
    CTaskCallback::GetInstance()->EmitDevConnToPC();
    return 0;
}

int NotifyDevDisconnFromPC(int handle, void *userValue)
{
    Q_UNUSED(userValue);
    // Sign extension on purpose: a handle of -1 arrives with all 64 bits set.
    CTaskCallback::GetInstance()->EmitDevDisconnFromPC(static_cast<qulonglong>(static_cast<qint64>(handle)));
    return 0;
}

int NotifyConnToDev(int state, DeviceHandle handle)
{
    CTaskCallback::GetInstance()->EmitConnToDev(state, handle);
    return 0;
}

void NotifyBackupDevData(int notifyType, int value)
{
    CTaskCallback::GetInstance()->EmitBackupDevData(notifyType, value);
}

void NotifyLoadAddressBookData()
{
    CTaskCallback::GetInstance()->EmitLoadAddressBookData();
}

void NotifyLoadSMSData()
{
    CTaskCallback::GetInstance()->EmitLoadSMSData();
}

void NotifyLoadCallLogData()
{
    CTaskCallback::GetInstance()->EmitLoadCallLogData();
}

void NotifyLoadNoteData()
{
    CTaskCallback::GetInstance()->EmitLoadNoteData();
}

void NotifyLoadSafariHistoryData()
{
    CTaskCallback::GetInstance()->EmitLoadSafariHistoryData();
}

void NotifyLoadSafariCookieData()
{
    CTaskCallback::GetInstance()->EmitLoadSafariCookieData();
}

void NotifyLoadSafariCacheData()
{
    CTaskCallback::GetInstance()->EmitLoadSafariCacheData();
}

void NotifyLoadPhotoAndVideoData()
{
    CTaskCallback::GetInstance()->EmitLoadPhotoAndVideoData();
}

void NotifyLoadWhatsAppData()
{
    CTaskCallback::GetInstance()->EmitLoadWhatsAppData();
}

void NotifyLoadWeChatData()
{
    CTaskCallback::GetInstance()->EmitLoadWeChatData();
}

void NotifyLoadViberData()
{
    CTaskCallback::GetInstance()->EmitLoadViberData();
}

void NotifyLoadKikData()
{
    CTaskCallback::GetInstance()->EmitLoadKikData();
}

void NotifyLoadCallendarData()
{
    CTaskCallback::GetInstance()->EmitLoadCallendarData();
}

void NotifyLoadBookMarkData()
{
    CTaskCallback::GetInstance()->EmitLoadBookMarkData();
}

void NotifyLoadVoiceMemosData()
{
    CTaskCallback::GetInstance()->EmitLoadVoiceMemosData();
}

void NotifyLoadAppSize()
{
    CTaskCallback::GetInstance()->EmitLoadAppSize();
}

void NotifyEraseSMSData()
{
    CTaskCallback::GetInstance()->EmitEraseSMSData();
}

void NotifyEraseCallLogData()
{
    CTaskCallback::GetInstance()->EmitEraseCallLogData();
}

void NotifyEraseNoteData()
{
    CTaskCallback::GetInstance()->EmitEraseNoteData();
}

void NotifyEraseSMSAttachmentData()
{
    CTaskCallback::GetInstance()->EmitEraseSMSAttachmentData();
}

void NotifyEraseNoteAttachmentData()
{
    CTaskCallback::GetInstance()->EmitEraseNoteAttachmentData();
}

void NotifyEraseSafariHistoryData()
{
    CTaskCallback::GetInstance()->EmitEraseSafariHistoryData();
}

void NotifyEraseSafariCookieData()
{
    CTaskCallback::GetInstance()->EmitEraseSafariCookieData();
}

void NotifyEraseSafariCacheData()
{
    CTaskCallback::GetInstance()->EmitEraseSafariCacheData();
}

void NotifyErasePhotoAndVideoData()
{
    CTaskCallback::GetInstance()->EmitErasePhotoAndVideoData();
}

void NotifyEraseWhatsAppData()
{
    CTaskCallback::GetInstance()->EmitEraseWhatsAppData();
}

void NotifyEraseWhatsAppAttachmentData()
{
    CTaskCallback::GetInstance()->EmitEraseWhatsAppAttachmentData();
}

void NotifyEraseWeChatData()
{
    CTaskCallback::GetInstance()->EmitEraseWeChatData();
}

void NotifyEraseViberData()
{
    CTaskCallback::GetInstance()->EmitEraseViberData();
}

void NotifyEraseKikData()
{
    CTaskCallback::GetInstance()->EmitEraseKikData();
}

void NotifyEraseKikAttachmentData()
{
    CTaskCallback::GetInstance()->EmitEraseKikAttachmentData();
}

void NotifyEraseContactData()
{
    CTaskCallback::GetInstance()->EmitEraseContactData();
}

void NotifyEraseCalendarData()
{
    CTaskCallback::GetInstance()->EmitEraseCalendarData();
}

void NotifyEraseBookMarkData()
{
    CTaskCallback::GetInstance()->EmitEraseBookMarkData();
}

void NotifyEraseVoiceMemoData()
{
    CTaskCallback::GetInstance()->EmitEraseVoiceMemoData();
}

void NotifyRestoreDevData(int nNotifyType, int nParam)
{
    CTaskCallback::GetInstance()->EmitRestoreDevData(nNotifyType, nParam);
}

void NotifyFillData(int nNotifyType, int nParam)
{
    CTaskCallback::GetInstance()->EmitFillData(nNotifyType, nParam);
}

void NotifyOneKeyScanRespond(int category, int count)
{
    CTaskCallback::GetInstance()->EmitOneKeyScanRespond(category, count);
}

void NotifyOneKeyClearRespond(int actionCode, int notifyType, const OneKeyClearItem &result)
{
    CTaskCallback::GetInstance()->EmitOneKeyClearRespond(actionCode, notifyType, result);
}

void NotifyEraseAllTask(int step, int notifyType)
{
    CTaskCallback::GetInstance()->EmitEraseAllTask(step, notifyType);
}

void NotifyITunesClose()
{
    CTaskCallback::GetInstance()->EmitITunesClose();
}

void NotifyLoadFailed(int kind, int error)
{
    CTaskCallback::GetInstance()->EmitLoadFailed(kind, error);
}

void NotifyOneKeyScanFailed(int category, int error)
{
    CTaskCallback::GetInstance()->EmitOneKeyScanFailed(category, error);
}

void NotifyEraseFailed(int kind, int error)
{
    CTaskCallback::GetInstance()->EmitEraseFailed(kind, error);
}
