#include "EraseTasks.h"

#include "Controller.h"

#include <QThread>
#include <QtGlobal>

#include <climits>
#include <QtDebug>

namespace {
ZuHandleList handles(const RecordIds *ids)
{
    ZuHandleList list;
    if (ids) {
        list.reserve(static_cast<size_t>(ids->size()));
        for (qint64 id : *ids)
            list.push_back(static_cast<ZuHandle>(id));
    }
    return list;
}

// Deleted-records erase, selected-records erase, attachment erase.
template<typename Database> IDeviceJob *eraseRecords(Database *db, int mode, const RecordIds *ids, CCallBack *callback)
{
    return mode == CController::EraseGivenRecords ? db->EraseItems(handles(ids), callback) : db->EraseDeleted(callback);
}

template<typename Database>
IDeviceJob *eraseAttachments(Database *db, int mode, const RecordIds *ids, CCallBack *callback)
{
    return mode == CController::EraseGivenRecords ? db->EraseAttachments(handles(ids), callback)
                                                  : db->EraseDeleted(callback);
}

// The chat kinds know modes 0 and 1 only.
bool chatMode(int mode)
{
    return mode == CController::EraseDeletedRecords || mode == CController::EraseGivenRecords;
}

// What a kind's erase asks of its database: the records (the deleted ones in mode 0, the
// given ones in mode 1), their attachments, the given photos whatever the mode, or the
// deleted records whatever the mode.
enum class Erase { Records, Attachments, Photos, Deleted };

template<typename Database, int (IPrivacyDataManager::*Get)(Database **), Erase what>
IDeviceJob *eraseFrom(IPrivacyDataManager *manager, int mode, const RecordIds *ids, CCallBack *callback)
{
    Database *db = nullptr;
    (manager->*Get)(&db);
    if (!db)
        return nullptr;
    if constexpr (what == Erase::Records)
        return eraseRecords(db, mode, ids, callback);
    else if constexpr (what == Erase::Attachments)
        return eraseAttachments(db, mode, ids, callback);
    else if constexpr (what == Erase::Photos)
        return db->EraseItems(handles(ids), callback);
    else
        return db->EraseDeleted(callback);
}

// One erase kind: the kinds table row that gives its failure report, the class name its
// callback logs under, and what it asks of the library.
struct KindEraser
{
    DataKind kind;
    const char *callbackName; // "CCtrlEraseSMSDataCallback"
    IDeviceJob *(*erase)(IPrivacyDataManager *, int, const RecordIds *, CCallBack *);
    bool chat; // modes 0 and 1 only
};

using M = IPrivacyDataManager;
// In the order of CEraseRecordTask::Kind.
const KindEraser kErasers[] = {
    {KindMessages, "CCtrlEraseSMSDataCallback", eraseFrom<ISmsDatabase, &M::GetSmsDatabase, Erase::Records>, false},
    {KindCallHistory, "CCtrlEraseCallLogDataCallback",
     eraseFrom<ICallLogDatabase, &M::GetCallLogDatabase, Erase::Records>, false},
    {KindNotes, "CCtrlEraseNoteDataCallback", eraseFrom<INoteDatabase, &M::GetNoteDatabase, Erase::Records>, false},
    {KindMessageAttachments, "CCtrlEraseSMSAttachmentCallback",
     eraseFrom<ISmsDatabase, &M::GetSmsDatabase, Erase::Attachments>, false},
    {KindNoteAttachments, "CCtrlEraseNoteAttachmentCallback",
     eraseFrom<INoteDatabase, &M::GetNoteDatabase, Erase::Attachments>, false},
    {KindSafariHistory, "CCtrlEraseSafariHistoryDataCallback",
     eraseFrom<ISafariHistoryDatabase, &M::GetSafariHistoryDatabase, Erase::Records>, false},
    {KindSafariCookies, "CCtrlEraseSafariCookieDataCallback",
     eraseFrom<ISafariCookieDatabase, &M::GetSafariCookieDatabase, Erase::Records>, false},
    {KindSafariCache, "CCtrlEraseSafariCacheDataCallback",
     eraseFrom<ISafariCacheDatabase, &M::GetSafariCacheDatabase, Erase::Records>, false},
    {KindPhotosAndVideos, "CCtrlErasePhotoAndVideoDataCallback",
     eraseFrom<IPhotoDatabase, &M::GetPhotoDatabase, Erase::Photos>, false},
    {KindWhatsApp, "CCtrlEraseWhatsAppDataCallback",
     eraseFrom<IWhatsAppDatabase, &M::GetWhatsAppDatabase, Erase::Records>, true},
    {KindWhatsAppAttachments, "CCtrlEraseWhatsAppAttachmentDataCallback",
     eraseFrom<IWhatsAppDatabase, &M::GetWhatsAppDatabase, Erase::Attachments>, true},
    {KindViber, "CCtrlEraseViberDataCallback", eraseFrom<IViberDatabase, &M::GetViberDatabase, Erase::Records>, true},
    {KindKik, "CCtrlEraseKikDataCallback", eraseFrom<IKikDatabase, &M::GetKikDatabase, Erase::Records>, true},
    {KindKikAttachments, "CCtrlEraseKikAttachmentDataCallback",
     eraseFrom<IKikDatabase, &M::GetKikDatabase, Erase::Attachments>, true},
    {KindContacts, "CCtrlEraseContactDataCallback", eraseFrom<IContactDatabase, &M::GetContactDatabase, Erase::Deleted>,
     false},
    {KindCalendar, "CCtrlEraseCalendarDataCallback",
     eraseFrom<ICalendarDatabase, &M::GetCalendarDatabase, Erase::Deleted>, false},
    {KindBookmarks, "CCtrlEraseBookMarkDataCallback",
     eraseFrom<IBookmarkDatabase, &M::GetBookmarkDatabase, Erase::Deleted>, false},
    {KindVoiceMemos, "CCtrlEraseVoiceMemoDataCallback",
     eraseFrom<IVoiceMemoDatabase, &M::GetVoiceMemoDatabase, Erase::Deleted>, false},
};
static_assert(sizeof kErasers / sizeof kErasers[0] == CEraseRecordTask::VoiceMemo + 1, "one eraser per erase kind");

// The job of an erase with nothing on the phone to erase: it reports its end, erased,
// when the worker reaches it, as a job the library ran would.
class NothingToErase final : public CProcessTask
{
public:
    explicit NothingToErase(CCallBack *callback)
        : m_callback(callback)
    { }
    void Process() override { m_callback->OnStateChange(ZU_NOTIFY_JOB_DONE, 0, 0, nullptr); }

private:
    CCallBack *m_callback; // owned by the task, which deletes this process first
};
} // namespace

CCtrlEraseCallback::CCtrlEraseCallback(const char *className, VoidNotifyFunc notify)
    : m_notify(notify)
    , m_className(className)
{ }

int CCtrlEraseCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *)
{
    qDebug("%s::OnStateChange Notify_Type:%d threadid:%08x", m_className, notifyType,
           static_cast<unsigned>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    if (isStoppedByStopAll()) {
        // A job the device finished before it saw the stop erased its records all the
        // same: that is still reported, so the stopped run says what the device holds.
        // Its failure (the device leaving during it, say) is reported too: the stopped
        // run that awaits the job learns how it ended.
        if (notifyType == ZU_NOTIFY_JOB_DONE)
            report(0);
        else if (notifyType == ZU_NOTIFY_JOB_FAILED)
            report(failureCode(value1));
        return -1;
    }
    if (notifyType == ZU_NOTIFY_JOB_FAILED)
        report(failureCode(value1));
    else
        report(0);
    return 0;
}

void CCtrlEraseCallback::setFailureReport(FailNotifyFunc notify, int kind)
{
    m_failNotify = notify;
    m_failedKind = kind;
}

void CCtrlEraseCallback::report(int error)
{
    if (error != 0)
        reportFailure(error);
    else if (m_notify)
        m_notify();
}

void CCtrlEraseCallback::reportFailure(int error)
{
    if (m_failNotify && m_failedKind != 0)
        m_failNotify(m_failedKind, error);
}

CCtrlEraseWeChatDataCallback::CCtrlEraseWeChatDataCallback(VoidNotifyFunc notify, WeChatCountdown countdown)
    : CCtrlEraseCallback("CCtrlEraseWeChatDataCallback", notify)
    , m_countdown(countdown ? countdown : std::make_shared<WeChatBatch>())
{
    if (!countdown)
        m_countdown->remaining = 1;
    setFailureReport(notifyEraseFailed, findDataKind(KindWeChat)->eraseFailure);
}

void CCtrlEraseWeChatDataCallback::report(int error)
{
    if (error != 0) {
        int none = 0;
        m_countdown->error.compare_exchange_strong(none, error);
    }
    // Exactly the notification that brings the batch to zero reports it.
    if (m_countdown->remaining.fetch_sub(1) != 1)
        return;
    const int first = m_countdown->error.load();
    if (first != 0)
        reportFailure(first);
    else if (m_notify)
        m_notify();
}

const char *CEraseRecordTask::callbackName(Kind kind)
{
    return kErasers[kind].callbackName;
}

DataKind CEraseRecordTask::dataKind(Kind kind)
{
    return kErasers[kind].kind;
}

CEraseRecordTask::CEraseRecordTask(Kind kind, int mode, const RecordIds *ids, CCtrlEraseCallback *callback)
{
    std::unique_ptr<CCtrlEraseCallback> owned(callback);
    if (callback)
        callback->setFailureReport(notifyEraseFailed, findDataKind(dataKind(kind))->eraseFailure);
    IBaseDevice *device = CController::GetInstance()->connection()->GetDevice(0).second;
    if (!device)
        return;
    const KindEraser &eraser = kErasers[kind];
    // The chat kinds know modes 0 and 1 only: any other asks the library for nothing.
    if (eraser.chat && !chatMode(mode))
        return;
    // Adopted before the library is asked: a refused erase still reports its failure.
    adoptCallback(owned.release());
    IPrivacyDataManager *manager = nullptr;
    device->GetPrivacyDataManager(&manager);
    if (!manager)
        return;
    SetJob(eraser.erase(manager, mode, ids, callback));
}

CEraseWeChatDataTask::CEraseWeChatDataTask(int mode, qint64 account, const RecordIds *ids, VoidNotifyFunc notify,
                                           WeChatCountdown countdown)
{
    IBaseDevice *device = CController::GetInstance()->connection()->GetDevice(0).second;
    if (!device || !chatMode(mode))
        return;
    // Adopted before the library is asked: a refused erase still reports its failure.
    auto *callback = new CCtrlEraseWeChatDataCallback(notify, countdown);
    adoptCallback(callback);
    IPrivacyDataManager *manager = nullptr;
    device->GetPrivacyDataManager(&manager);
    IWeChatDatabase *db = nullptr;
    if (manager)
        manager->GetWeChatDatabase(&db);
    if (!db)
        return;
    // The account id is a handle the library looks up, never a pointer. An account the
    // phone no longer has holds nothing to erase: its job ends at once, erased, in its
    // turn on the worker, so a run awaiting each account's end is not left waiting.
    IWeChatAccount *object = db->FindAccount(static_cast<ZuHandle>(account));
    if (!object) {
        setProcess(new NothingToErase(callback));
        return;
    }
    SetJob(eraseRecords(object, mode, ids, callback));
}
