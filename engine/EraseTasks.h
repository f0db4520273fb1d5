#pragma once

// Record erase jobs, one task and one callback class per kind. Tasks are built on the GUI
// thread from device number 0 and own their callback; ids are the opaque record handles
// the library handed out and are passed back unchanged. Mode 1 erases the given records;
// other modes erase the kind's deleted records (the chat kinds accept only mode 0 for
// that; photos always erase the given ids; the whole-kind tasks take no selection).

#include "CtrlCallback.h"
#include "Task.h"
#include "TaskCallback.h"

#include <zudriver.h>

#include <QVector>

#include <atomic>
#include <memory>

using RecordIds = QVector<qint64>;

// Hands every notification of its job on as one signal without values, unless a StopAll
// followed its construction (then -1). A failure (19: the device left, the library could
// not erase) is never handed on as the kind's erased signal: it goes to the failure
// report set with SetFailureReport (signalEraseFailed with a CTaskCallback::FailedKind).
class CCtrlEraseCallback : public CCallBack, public CCtrlCallback
{
public:
    CCtrlEraseCallback(const char *className, VoidNotifyFunc notify);
    int OnStateChange(int notifyType, int64_t value1, int64_t value2, void *data) override;

    void SetFailureReport(FailNotifyFunc notify, int kind);

protected:
    // The job ended: error 0 for success, else the library's error.
    virtual void Report(int error);
    void ReportFailure(int error);
    VoidNotifyFunc m_notify;

private:
    const char *m_className;
    FailNotifyFunc m_failNotify = nullptr;
    int m_failedKind = 0;
};

#define VESTO_ERASE_CALLBACK(Name) \
    class Name : public CCtrlEraseCallback \
    { \
    public: \
        explicit Name(VoidNotifyFunc notify) \
            : CCtrlEraseCallback(#Name, notify) \
        { } \
    };

VESTO_ERASE_CALLBACK(CCtrlEraseSMSDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseCallLogDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseNoteDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseSMSAttachmentCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseNoteAttachmentCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseSafariHistoryDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseSafariCookieDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseSafariCacheDataCallback)
VESTO_ERASE_CALLBACK(CCtrlErasePhotoAndVideoDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseWhatsAppDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseWhatsAppAttachmentDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseViberDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseKikDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseKikAttachmentDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseContactDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseCalendarDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseBookMarkDataCallback)
VESTO_ERASE_CALLBACK(CCtrlEraseVoiceMemoDataCallback)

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
    void Report(int error) override;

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

protected:
    CEraseRecordTask(Kind kind, int mode, const RecordIds *ids, CCtrlEraseCallback *callback);
};

#define VESTO_ERASE_TASK(Name, KindValue, CallbackName) \
    class Name : public CEraseRecordTask \
    { \
    public: \
        Name(int mode, const RecordIds *ids, VoidNotifyFunc notify) \
            : CEraseRecordTask(KindValue, mode, ids, new CallbackName(notify)) \
        { } \
    };

#define VESTO_WHOLE_KIND_ERASE_TASK(Name, KindValue, CallbackName) \
    class Name : public CEraseRecordTask \
    { \
    public: \
        explicit Name(VoidNotifyFunc notify) \
            : CEraseRecordTask(KindValue, 0, nullptr, new CallbackName(notify)) \
        { } \
    };

VESTO_ERASE_TASK(CEraseSMSDataTask, Sms, CCtrlEraseSMSDataCallback)
VESTO_ERASE_TASK(CEraseCallLogDataTask, CallLog, CCtrlEraseCallLogDataCallback)
VESTO_ERASE_TASK(CEraseNoteDataTask, Note, CCtrlEraseNoteDataCallback)
VESTO_ERASE_TASK(CEraseSMSAttachmentTask, SmsAttachment, CCtrlEraseSMSAttachmentCallback)
VESTO_ERASE_TASK(CEraseNoteAttachmentTask, NoteAttachment, CCtrlEraseNoteAttachmentCallback)
VESTO_ERASE_TASK(CEraseSafariHistoryDataTask, SafariHistory, CCtrlEraseSafariHistoryDataCallback)
VESTO_ERASE_TASK(CEraseSafariCookieDataTask, SafariCookie, CCtrlEraseSafariCookieDataCallback)
VESTO_ERASE_TASK(CEraseSafariCacheDataTask, SafariCache, CCtrlEraseSafariCacheDataCallback)
VESTO_ERASE_TASK(CErasePhotoAndVideoDataTask, PhotoAndVideo, CCtrlErasePhotoAndVideoDataCallback)
VESTO_ERASE_TASK(CEraseWhatsAppDataTask, WhatsApp, CCtrlEraseWhatsAppDataCallback)
VESTO_ERASE_TASK(CEraseWhatsAppAttachmentDataTask, WhatsAppAttachment, CCtrlEraseWhatsAppAttachmentDataCallback)
VESTO_ERASE_TASK(CEraseViberDataTask, Viber, CCtrlEraseViberDataCallback)
VESTO_ERASE_TASK(CEraseKikDataTask, Kik, CCtrlEraseKikDataCallback)
VESTO_ERASE_TASK(CEraseKikAttachmentDataTask, KikAttachment, CCtrlEraseKikAttachmentDataCallback)
VESTO_WHOLE_KIND_ERASE_TASK(CEraseContactDataTask, Contact, CCtrlEraseContactDataCallback)
VESTO_WHOLE_KIND_ERASE_TASK(CEraseCalendarDataTask, Calendar, CCtrlEraseCalendarDataCallback)
VESTO_WHOLE_KIND_ERASE_TASK(CEraseBooMarkDataTask, BookMark, CCtrlEraseBookMarkDataCallback)
VESTO_WHOLE_KIND_ERASE_TASK(CEraseVoiceMemoDataTask, VoiceMemo, CCtrlEraseVoiceMemoDataCallback)

// One WeChat account (looked up by its handle); mode 1 erases the given conversations or
// messages of that account, mode 0 its deleted records, other modes nothing. Without a
// countdown the task counts alone.
class CEraseWeChatDataTask : public CTask
{
public:
    CEraseWeChatDataTask(int mode, qint64 account, const RecordIds *ids, VoidNotifyFunc notify,
                         WeChatCountdown countdown = WeChatCountdown());
};
