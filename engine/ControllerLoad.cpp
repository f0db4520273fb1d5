/*
 * Each PostLoad…Task method queues one load task for a kind of record on the controller, paired
 * with the notify function for that kind; all of them go through postLoad. postLoad builds the
 * task only when the connection's device list has an entry at index 0. With no device attached,
 * nothing is built or posted and the notify function is never called. The check happens at posting
 * time only, so a device that leaves before the task runs is not caught here.
 */
#include "Controller.h"

#include "loaders/LoadTasks.h"

namespace {
// Posts a load task of this type when device number 0 is there.
template<typename Task> void postLoad(CController *controller, VoidNotifyFunc notify)
{
    // GetDevice answers (0, null) for an index the list does not hold. Only pairs with a device
    // object are ever appended, so a non-null second member means a device is attached.
    if (!controller->connection()->GetDevice(0).second)
        return;
    // The task is created with new and handed to PostTask; the notify function travels inside it.
    controller->PostTask(new Task(notify));
}
} // namespace

void CController::PostLoadAddressBookDataTask()
{
    postLoad<CLoadAddressBookDataTask>(this, NotifyLoadAddressBookData);
}

void CController::PostLoadSMSDataTask()
{
    postLoad<CLoadSMSDataTask>(this, NotifyLoadSMSData);
}

void CController::PostLoadCallLogDataTask()
{
    postLoad<CLoadCallLogDataTask>(this, NotifyLoadCallLogData);
}

void CController::PostLoadNoteDataTask()
{
    postLoad<CLoadNoteDataTask>(this, NotifyLoadNoteData);
}

void CController::PostLoadSafariHistoryDataTask()
{
    postLoad<CLoadSafariHistoryDataTask>(this, NotifyLoadSafariHistoryData);
}

void CController::PostLoadSafariCookieDataTask()
{
    postLoad<CLoadSafariCookieDataTask>(this, NotifyLoadSafariCookieData);
}

void CController::PostLoadSafariCacheDataTask()
{
    postLoad<CLoadSafariCacheDataTask>(this, NotifyLoadSafariCacheData);
}

void CController::PostLoadPhotoAndVideoDataTask()
{
    postLoad<CLoadPhotoAndVideoDataTask>(this, NotifyLoadPhotoAndVideoData);
}

void CController::PostLoadWhatsAppDataTask()
{
    postLoad<CLoadWhatsAppDataTask>(this, NotifyLoadWhatsAppData);
}

void CController::PostLoadWeChatDataTask()
{
    postLoad<CLoadWeChatDataTask>(this, NotifyLoadWeChatData);
}

void CController::PostLoadViberDataTask()
{
    postLoad<CLoadViberDataTask>(this, NotifyLoadViberData);
}

void CController::PostLoadKikDataTask()
{
    postLoad<CLoadKikDataTask>(this, NotifyLoadKikData);
}

void CController::PostLoadCallendarDataTask()
{
    postLoad<CLoadCallendarDataTask>(this, NotifyLoadCallendarData);
}

void CController::PostLoadBookMarkDataTask()
{
    postLoad<CLoadBookMarkDataTask>(this, NotifyLoadBookMarkData);
}

void CController::PostLoadVoiceMemosDataTask()
{
    postLoad<CLoadVoiceMemosDataTask>(this, NotifyLoadVoiceMemosData);
}
