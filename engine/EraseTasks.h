#pragma once

// Record erase jobs, one task and one callback class per kind. Tasks are built on the GUI
// thread from device number 0 and own their callback; ids are the opaque record handles
// the library handed out and are passed back unchanged. Mode 1 erases the given records;
// other modes erase the kind's deleted records (the chat kinds accept only mode 0 for
// that; photos always erase the given ids; the whole-kind tasks take no selection).

#include "CtrlCallback.h"
#include "EngineTypes.h"
#include "Task.h"
#include "TaskCallback.h"

#include <zudriver.h>

#include <QVector>

#include <atomic>
#include <memory>

using RecordIds = QVector<qint64>;

// Hands every notification of its job on as one signal without values. Once a StopAll
// followed its construction it answers -1 and hands on only the job's end: a finished job
// (the device erased those records before the stop reached it) or its failure. A failure (19: the device left, the library could
// not erase) is never handed on as the kind's erased signal: it goes to the failure
// report set with SetFailureReport (signalEraseFailed with a CTaskCallback::FailedKind).
class CCtrlEraseCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlEraseCallback(const char *className, VoidNotifyFunc notify);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;

    void setFailureReport(FailNotifyFunc notify, int kind);

protected:
    // The job ended: error 0 for success, else the library's error.
    virtual void report(int error);
    void reportFailure(int error);
    VoidNotifyFunc m_notify;

private:
    const char *m_className;
    FailNotifyFunc m_failNotify = nullptr;
    int m_failedKind = 0;
};

// One countdown per WeChat batch: the signal follows the last account's job, once; it is
// the failure signal when any job of the batch failed.
struct WeChatBatch
{
    std::atomic<int> remaining{0};
    std::atomic<int> error{0}; // the first failure's error, 0 while none
};
using WeChatCountdown = std::shared_ptr<WeChatBatch>;

class CCtrlEraseWeChatDataCallback : public CCtrlEraseCallback
{
public:
    CCtrlEraseWeChatDataCallback(VoidNotifyFunc notify, WeChatCountdown countdown);

protected:
    void report(int error) override;

private:
    WeChatCountdown m_countdown;
};

// Shared construction of the erase tasks; Kind selects the database and operations.
class CEraseRecordTask : public CTask
{
public:
    enum Kind {
        Sms,
        CallLog,
        Note,
        SmsAttachment,
        NoteAttachment,
        SafariHistory,
        SafariCookie,
        SafariCache,
        PhotoAndVideo,
        WhatsApp,
        WhatsAppAttachment,
        Viber,
        Kik,
        KikAttachment,
        Contact,
        Calendar,
        BookMark,
        VoiceMemo
    };

    // The name of the kind's callback class, for the log lines ("CCtrlEraseSMSDataCallback").
    static const char *callbackName(Kind kind);
    // The kind's id in the kinds table (dataKinds()), which gives its failure report.
    static DataKind dataKind(Kind kind);

protected:
    CEraseRecordTask(Kind kind, int mode, const RecordIds *ids, CCtrlEraseCallback *callback);
};

// The callback of one kind's erase.
template<CEraseRecordTask::Kind K> class CCtrlEraseKindCallback : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseKindCallback(VoidNotifyFunc notify)
        : CCtrlEraseCallback(CEraseRecordTask::callbackName(K), notify)
    { }
};

// The erase of one kind's given or deleted records.
template<CEraseRecordTask::Kind K> class CEraseKindTask : public CEraseRecordTask
{
public:
    CEraseKindTask(int mode, const RecordIds *ids, VoidNotifyFunc notify)
        : CEraseRecordTask(K, mode, ids, new CCtrlEraseKindCallback<K>(notify))
    { }
};

// The erase of a kind that is erased as a whole, with no selection.
template<CEraseRecordTask::Kind K> class CEraseWholeKindTask : public CEraseRecordTask
{
public:
    explicit CEraseWholeKindTask(VoidNotifyFunc notify)
        : CEraseRecordTask(K, 0, nullptr, new CCtrlEraseKindCallback<K>(notify))
    { }
};

using CCtrlEraseSMSDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::Sms>;
using CCtrlEraseCallLogDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::CallLog>;
using CCtrlEraseNoteDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::Note>;
using CCtrlEraseSMSAttachmentCallback = CCtrlEraseKindCallback<CEraseRecordTask::SmsAttachment>;
using CCtrlEraseNoteAttachmentCallback = CCtrlEraseKindCallback<CEraseRecordTask::NoteAttachment>;
using CCtrlEraseSafariHistoryDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::SafariHistory>;
using CCtrlEraseSafariCookieDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::SafariCookie>;
using CCtrlEraseSafariCacheDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::SafariCache>;
using CCtrlErasePhotoAndVideoDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::PhotoAndVideo>;
using CCtrlEraseWhatsAppDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::WhatsApp>;
using CCtrlEraseWhatsAppAttachmentDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::WhatsAppAttachment>;
using CCtrlEraseViberDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::Viber>;
using CCtrlEraseKikDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::Kik>;
using CCtrlEraseKikAttachmentDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::KikAttachment>;
using CCtrlEraseContactDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::Contact>;
using CCtrlEraseCalendarDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::Calendar>;
using CCtrlEraseBookMarkDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::BookMark>;
using CCtrlEraseVoiceMemoDataCallback = CCtrlEraseKindCallback<CEraseRecordTask::VoiceMemo>;

using CEraseSMSDataTask = CEraseKindTask<CEraseRecordTask::Sms>;
using CEraseCallLogDataTask = CEraseKindTask<CEraseRecordTask::CallLog>;
using CEraseNoteDataTask = CEraseKindTask<CEraseRecordTask::Note>;
using CEraseSMSAttachmentTask = CEraseKindTask<CEraseRecordTask::SmsAttachment>;
using CEraseNoteAttachmentTask = CEraseKindTask<CEraseRecordTask::NoteAttachment>;
using CEraseSafariHistoryDataTask = CEraseKindTask<CEraseRecordTask::SafariHistory>;
using CEraseSafariCookieDataTask = CEraseKindTask<CEraseRecordTask::SafariCookie>;
using CEraseSafariCacheDataTask = CEraseKindTask<CEraseRecordTask::SafariCache>;
using CErasePhotoAndVideoDataTask = CEraseKindTask<CEraseRecordTask::PhotoAndVideo>;
using CEraseWhatsAppDataTask = CEraseKindTask<CEraseRecordTask::WhatsApp>;
using CEraseWhatsAppAttachmentDataTask = CEraseKindTask<CEraseRecordTask::WhatsAppAttachment>;
using CEraseViberDataTask = CEraseKindTask<CEraseRecordTask::Viber>;
using CEraseKikDataTask = CEraseKindTask<CEraseRecordTask::Kik>;
using CEraseKikAttachmentDataTask = CEraseKindTask<CEraseRecordTask::KikAttachment>;
using CEraseContactDataTask = CEraseWholeKindTask<CEraseRecordTask::Contact>;
using CEraseCalendarDataTask = CEraseWholeKindTask<CEraseRecordTask::Calendar>;
using CEraseBooMarkDataTask = CEraseWholeKindTask<CEraseRecordTask::BookMark>;
using CEraseVoiceMemoDataTask = CEraseWholeKindTask<CEraseRecordTask::VoiceMemo>;

// One WeChat account (looked up by its handle); mode 1 erases the given conversations or
// messages of that account, mode 0 its deleted records, other modes nothing. Without a
// countdown the task counts alone.
class CEraseWeChatDataTask : public CTask
{
public:
    CEraseWeChatDataTask(int mode, qint64 account, const RecordIds *ids, VoidNotifyFunc notify,
                         WeChatCountdown countdown = WeChatCountdown());
};
