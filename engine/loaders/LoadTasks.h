#pragma once

#include "Task.h"
#include "TaskCallback.h"

class CProcessLoadTask;

// The load tasks: each carries its kind's loader (built here, on the GUI thread, so a
// StopAll raised after posting stops it) and adopts no callback. Without device number 0
// the task carries nothing and runs without effect. A failed load reports
// signalLoadFailed with the task's kind (a CTaskCallback::FailedKind value).
class CLoadDataTask : public CTask
{
protected:
    CLoadDataTask(CProcessLoadTask *loader, int failedKind); // takes ownership
};

class CLoadAddressBookDataTask : public CLoadDataTask
{
public:
    explicit CLoadAddressBookDataTask(VoidNotifyFunc notify);
};

class CLoadSMSDataTask : public CLoadDataTask
{
public:
    explicit CLoadSMSDataTask(VoidNotifyFunc notify);
};

class CLoadCallLogDataTask : public CLoadDataTask
{
public:
    explicit CLoadCallLogDataTask(VoidNotifyFunc notify);
};

class CLoadNoteDataTask : public CLoadDataTask
{
public:
    explicit CLoadNoteDataTask(VoidNotifyFunc notify);
};

class CLoadSafariHistoryDataTask : public CLoadDataTask
{
public:
    explicit CLoadSafariHistoryDataTask(VoidNotifyFunc notify);
};

class CLoadSafariCookieDataTask : public CLoadDataTask
{
public:
    explicit CLoadSafariCookieDataTask(VoidNotifyFunc notify);
};

class CLoadSafariCacheDataTask : public CLoadDataTask
{
public:
    explicit CLoadSafariCacheDataTask(VoidNotifyFunc notify);
};

class CLoadPhotoAndVideoDataTask : public CLoadDataTask
{
public:
    explicit CLoadPhotoAndVideoDataTask(VoidNotifyFunc notify);
};

class CLoadWhatsAppDataTask : public CLoadDataTask
{
public:
    explicit CLoadWhatsAppDataTask(VoidNotifyFunc notify);
};

class CLoadWeChatDataTask : public CLoadDataTask
{
public:
    explicit CLoadWeChatDataTask(VoidNotifyFunc notify);
};

class CLoadViberDataTask : public CLoadDataTask
{
public:
    explicit CLoadViberDataTask(VoidNotifyFunc notify);
};

class CLoadKikDataTask : public CLoadDataTask
{
public:
    explicit CLoadKikDataTask(VoidNotifyFunc notify);
};

class CLoadCallendarDataTask : public CLoadDataTask
{
public:
    explicit CLoadCallendarDataTask(VoidNotifyFunc notify);
};

class CLoadBookMarkDataTask : public CLoadDataTask
{
public:
    explicit CLoadBookMarkDataTask(VoidNotifyFunc notify);
};

class CLoadVoiceMemosDataTask : public CLoadDataTask
{
public:
    explicit CLoadVoiceMemosDataTask(VoidNotifyFunc notify);
};
