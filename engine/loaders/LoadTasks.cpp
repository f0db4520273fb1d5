/*
 * Builds each kind's load task: every constructor below creates its kind's loader with the
 * caller's notify function and passes it, with the matching CTaskCallback failure kind, to
 * CLoadDataTask. That base constructor is the one gate. It asks the controller's connection for
 * device 0, and either destroys the loader at once or hooks notifyLoadFailed to it with the kind
 * and hands it to the task. So the loader belongs either to that constructor (no device) or to the
 * task (device present), never to both.
 */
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

CLoadDataTask::CLoadDataTask(CProcessLoadTask *loader, int failedKind)
{
    // The pair's second member decides. When it is false, nothing else holds the loader yet, so it
    // is deleted here and no process is set; the task then has nothing to run.
    if (!CController::GetInstance()->connection()->GetDevice(0).second) {
        delete loader;
        return;
    }
    // The failure report is attached before the loader is handed to the task, so any failure it
    // reports already carries this task's kind.
    loader->setFailureReport(notifyLoadFailed, failedKind);
    setProcess(loader);
}

// The constructors differ only in loader type and failure kind. A new kind needs both to match, or
// its failures are reported under another kind's name.
CLoadAddressBookDataTask::CLoadAddressBookDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadAddressBookTask(notify), CTaskCallback::LoadAddressBook)
{ }

CLoadSMSDataTask::CLoadSMSDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSMSTask(notify), CTaskCallback::LoadSMS)
{ }

CLoadCallLogDataTask::CLoadCallLogDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadCallLogTask(notify), CTaskCallback::LoadCallLog)
{ }

CLoadNoteDataTask::CLoadNoteDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadNoteTask(notify), CTaskCallback::LoadNote)
{ }

CLoadSafariHistoryDataTask::CLoadSafariHistoryDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSafariHistoryTask(notify), CTaskCallback::LoadSafariHistory)
{ }

CLoadSafariCookieDataTask::CLoadSafariCookieDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSafariCookieTask(notify), CTaskCallback::LoadSafariCookie)
{ }

CLoadSafariCacheDataTask::CLoadSafariCacheDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadSafariCacheTask(notify), CTaskCallback::LoadSafariCache)
{ }

CLoadPhotoAndVideoDataTask::CLoadPhotoAndVideoDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadPhotoAndVideoTask(notify), CTaskCallback::LoadPhotoAndVideo)
{ }

CLoadWhatsAppDataTask::CLoadWhatsAppDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadWhatsAppTask(notify), CTaskCallback::LoadWhatsApp)
{ }

CLoadWeChatDataTask::CLoadWeChatDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadWeChatTask(notify), CTaskCallback::LoadWeChat)
{ }

CLoadViberDataTask::CLoadViberDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadViberTask(notify), CTaskCallback::LoadViber)
{ }

CLoadKikDataTask::CLoadKikDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadKikTask(notify), CTaskCallback::LoadKik)
{ }

CLoadCallendarDataTask::CLoadCallendarDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadCallendarTask(notify), CTaskCallback::LoadCallendar)
{ }

CLoadBookMarkDataTask::CLoadBookMarkDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadBookMarkTask(notify), CTaskCallback::LoadBookMark)
{ }

CLoadVoiceMemosDataTask::CLoadVoiceMemosDataTask(VoidNotifyFunc notify)
    : CLoadDataTask(new CProcessLoadVoiceMemosTask(notify), CTaskCallback::LoadVoiceMemos)
{ }
