#include "LoadTasks.h"

#include "Controller.h"
#include "ProcessLoadAddressBookTask.h"
#include "ProcessLoadSMSTask.h"
#include "ProcessLoadCallLogTask.h"
#include "ProcessLoadNoteTask.h"
#include "ProcessLoadSafariHistoryTask.h"
#include "ProcessLoadSafariCookieTask.h"
#include "ProcessLoadSafariCacheTask.h"
#include "ProcessLoadPhotoAndVideoTask.h"
#include "ProcessLoadWhatsAppTask.h"
#include "ProcessLoadWeChatTask.h"
#include "ProcessLoadViberTask.h"
#include "ProcessLoadKikTask.h"
#include "ProcessLoadCallendarTask.h"
#include "ProcessLoadBookMarkTask.h"
#include "ProcessLoadVoiceMemosTask.h"

CLoadDataTask::CLoadDataTask(CProcessLoadTask *loader)
{
    if (CController::GetInstance()->Connection()->GetDevice(0).second)
        SetProcess(loader);
    else
        delete loader;
}

CLoadAddressBookDataTask::CLoadAddressBookDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadAddressBookTask(notify))
{ }

CLoadSMSDataTask::CLoadSMSDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSMSTask(notify))
{ }

CLoadCallLogDataTask::CLoadCallLogDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadCallLogTask(notify))
{ }

CLoadNoteDataTask::CLoadNoteDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadNoteTask(notify))
{ }

CLoadSafariHistoryDataTask::CLoadSafariHistoryDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSafariHistoryTask(notify))
{ }

CLoadSafariCookieDataTask::CLoadSafariCookieDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSafariCookieTask(notify))
{ }

CLoadSafariCacheDataTask::CLoadSafariCacheDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSafariCacheTask(notify))
{ }

CLoadPhotoAndVideoDataTask::CLoadPhotoAndVideoDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadPhotoAndVideoTask(notify))
{ }

CLoadWhatsAppDataTask::CLoadWhatsAppDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadWhatsAppTask(notify))
{ }

CLoadWeChatDataTask::CLoadWeChatDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadWeChatTask(notify))
{ }

CLoadViberDataTask::CLoadViberDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadViberTask(notify))
{ }

CLoadKikDataTask::CLoadKikDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadKikTask(notify))
{ }

CLoadCallendarDataTask::CLoadCallendarDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadCallendarTask(notify))
{ }

CLoadBookMarkDataTask::CLoadBookMarkDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadBookMarkTask(notify))
{ }

CLoadVoiceMemosDataTask::CLoadVoiceMemosDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadVoiceMemosTask(notify))
{ }
