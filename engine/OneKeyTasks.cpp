#include "OneKeyTasks.h"

#include "Controller.h"
#include "GlobalData.h"
#include "RecordConverters.h"

#include <QtDebug>

#include <climits>
#include <mutex>

namespace {

// The clean category object of a category value; null for OneKeyApps and unknown values.
ICleanCategory *categoryObject(IBaseDevice *device, int category)
{
    ICleanCategory *object = nullptr;
    switch (category) {
    case OneKeyStorageFiles: device->GetStorageFilesCategory(&object); break;
    case OneKeyPhotoCaches: device->GetPhotoCachesCategory(&object); break;
    case OneKeyDownloadedTemp: device->GetDownloadedTempCategory(&object); break;
    case OneKeyCrashLogs: device->GetCrashLogsCategory(&object); break;
    case OneKeyITunesCaches: device->GetITunesCachesCategory(&object); break;
    case OneKeyPhotoExport: device->GetPhotoExportCategory(&object); break;
    case OneKeyPhotoCompress: device->GetPhotoCompressCategory(&object); break;
    case OneKeyTempFiles: device->GetTempFilesCategory(&object); break;
    case OneKeyLargeFiles: device->GetLargeFilesCategory(&object); break;
    default: break;
    }
    return object;
}

bool checkedFlag(const PhotoRecord &record)
{
    return record.m_checked;
}

bool checkedFlag(const OneKeyItemRecord &record)
{
    return record.m_checked;
}

// Converts the checked records of a list into items to hand over. The records stay in
// the list: they leave it only when the job reports them done.
template<typename Record>
void takeChecked(CGlobalData *store, const QList<Record> &list, void (*convert)(const Record &, CleanItem *),
                 std::vector<CleanItem> *items)
{
    std::lock_guard<std::mutex> locker(store->mutex());
    for (const Record &record : list) {
        if (!checkedFlag(record))
            continue;
        CleanItem item;
        convert(record, &item);
        items->push_back(item);
    }
}

// Whether a store record stands for the item a job reported done: the library's id and
// key together, since two files may share a name.
bool isDoneItem(const OneKeyItemRecord &record, const OneKeyItemRecord &done)
{
    return record.m_secondInt == done.m_secondInt && record.m_key == done.m_key && record.m_name == done.m_name;
}

bool isDoneItem(const PhotoRecord &record, const OneKeyItemRecord &done)
{
    return record.m_id == static_cast<qint64>(done.m_secondInt) && record.m_deviceName == done.m_key;
}

template<typename Record> void dropDone(QList<Record> &list, const OneKeyItemRecord &done)
{
    for (int i = 0; i < list.size(); ++i) {
        if (isDoneItem(list.at(i), done)) {
            list.removeAt(i);
            return;
        }
    }
}

// The item a job reported done leaves the list it was offered in: cleaned junk, a
// compressed photo, a deleted photo or large file. Exports keep theirs.
void dropDoneItem(int code, const OneKeyItemRecord &done)
{
    CGlobalData *store = CGlobalData::GetInstance();
    OneKeyScanResult &result = store->m_oneKeyResult;
    std::lock_guard<std::mutex> locker(store->mutex());
    if (code == OneKeyPhotoExportThenDelete)
        dropDone(result.m_photoExport, done);
    else if (code == OneKeyLargeFilesExportThenDelete)
        dropDone(result.m_largeFiles, done);
    else if (isOneKeyJunkCategory(code))
        dropDone(*result.itemList(code), done);
    if (code != OneKeyPhotoCompress)
        return;
    dropDone(result.m_photoCompress, done);
    // The compressed photo is still offered for export, now at its compressed size.
    for (PhotoRecord &photo : result.m_photoExport) {
        if (done.m_lastNumber > 0 && isDoneItem(photo, done))
            photo.m_size = done.m_lastNumber;
    }
}

// The category whose list a compression or an export hands over; 0 for other codes.
int handedOverCategory(int code)
{
    switch (code) {
    case OneKeyPhotoCompress: return OneKeyPhotoCompress;
    case OneKeyPhotoExportOnly:
    case OneKeyPhotoExportThenDelete: return OneKeyPhotoExport;
    case OneKeyLargeFilesExportOnly:
    case OneKeyLargeFilesExportThenDelete: return OneKeyLargeFiles;
    default: return 0;
    }
}

bool isJunkClean(int code)
{
    return isOneKeyJunkCategory(code) || code == OneKeyTempFiles;
}
} // namespace

CCtrlOneKeyScanCallback::CCtrlOneKeyScanCallback(IntIntNotifyFunc notify, int category, quint64 ticket,
                                                 FailNotifyFunc failed)
    : m_notify(notify)
    , m_failed(failed)
    , m_category(category)
    , m_ticket(ticket)
{ }

int CCtrlOneKeyScanCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *data)
{
    if (isStoppedByStopAll())
        return -1;
    if (notifyType == ZU_NOTIFY_SCAN_ITEM) {
        if (!data)
            return 0;
        if (m_category == OneKeyApps) {
            AppResultInfo app;
            appInfoToRecord(static_cast<const DeviceAppInfo *>(data), &app);
            m_apps.append(app);
        } else if (m_category == OneKeyPhotoExport) {
            PhotoRecord photo;
            photoItemToRecord(static_cast<const CleanItem *>(data), &photo);
            m_photos.append(photo);
        } else {
            OneKeyItemRecord item;
            cleanItemToRecord(static_cast<const CleanItem *>(data), &item);
            m_items.append(item);
        }
        return 0;
    }
    CGlobalData *store = CGlobalData::GetInstance();
    if (notifyType != ZU_NOTIFY_JOB_DONE) {
        // Cut off or failed: the store keeps the last complete scan of the category.
        const int error = failureCode(value1);
        {
            std::lock_guard<std::mutex> locker(store->mutex());
            if (isStoppedByStopAll())
                return -1;
            store->m_listAnswers[m_category] = {m_ticket, error};
        }
        if (m_failed)
            m_failed(m_category, error);
        return 0;
    }
    int count = 0;
    {
        // The stop is tested again under the store's lock, so a scan stopped meanwhile
        // never replaces the lists of a later one, and a StopAll that finds no answer
        // recorded knows none will come.
        std::lock_guard<std::mutex> locker(store->mutex());
        if (isStoppedByStopAll())
            return -1;
        store->m_listAnswers[m_category] = {m_ticket, 0};
        OneKeyScanResult &result = store->m_oneKeyResult;
        if (m_category == OneKeyApps)
            result.m_apps.swap(m_apps);
        else if (m_category == OneKeyPhotoExport)
            result.m_photoExport.swap(m_photos);
        else if (QList<OneKeyItemRecord> *items = result.itemList(m_category))
            items->swap(m_items);
        count = result.count(m_category);
    }
    if (m_notify)
        m_notify(m_category, count);
    return 0;
}

CCtrlOneKeyClearCallback::CCtrlOneKeyClearCallback(ClearNotifyFunc notify, int code)
    : m_notify(notify)
    , m_code(code)
{ }

int CCtrlOneKeyClearCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *data)
{
    // Temporary files report no items; an app removal's items are not app records.
    const bool itemsCount = m_code != OneKeyTempFiles && !(m_code & OneKeyApps);
    // An item the device finished before it saw the stop is gone (or copied) all the
    // same: it is still reported, and the job is stopped after it.
    const bool doneItem = notifyType == ZU_NOTIFY_ITEM_DONE && data && itemsCount;
    if (isStoppedByStopAll() && !doneItem)
        return -1;
    if (notifyType == ZU_NOTIFY_ITEM_DONE || notifyType == ZU_NOTIFY_ITEM_BACKED_UP) {
        if (!itemsCount)
            return 0;
        OneKeyClearItem result;
        result.generation = postedInGeneration();
        if (data) {
            result.kind = OneKeyClearItem::Item;
            cleanItemToRecord(static_cast<const CleanItem *>(data), &result.item);
        }
        if (doneItem)
            dropDoneItem(m_code, result.item);
        if (m_notify)
            m_notify(m_code, notifyType, result);
        return isStoppedByStopAll() ? -1 : 0;
    }
    if (m_code & OneKeyApps) {
        OneKeyClearItem result;
        result.kind = OneKeyClearItem::App;
        result.generation = postedInGeneration();
        // Which failure it was: an app the phone kept, or a phone that left.
        if (notifyType == ZU_NOTIFY_JOB_FAILED)
            result.error = failureCode(value1);
        if (data)
            appInfoToRecord(static_cast<const DeviceAppInfo *>(data), &result.app);
        if (m_notify)
            m_notify(m_code, notifyType, result);
        return 0;
    }
    const bool failed = notifyType == ZU_NOTIFY_JOB_FAILED;
    // A temporary-file clean reports no items: its list goes only when the clean is done.
    if (m_code == OneKeyTempFiles && !failed) {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        store->m_oneKeyResult.clear(OneKeyTempFiles);
    }
    if (m_notify) {
        OneKeyClearItem end;
        end.generation = postedInGeneration();
        if (failed)
            end.error = failureCode(value1);
        // A failure never looks like the normal end.
        m_notify(m_code, failed ? kFailedNotify : kEndNotify, end);
    }
    return 0;
}

CCtrlLoadAppSizeCallback::CCtrlLoadAppSizeCallback(const QStringList &names, VoidNotifyFunc notify)
    : m_notify(notify)
    , m_names(names)
{ }

int CCtrlLoadAppSizeCallback::OnStateChange(int notifyType, int64_t value1, int64_t, void *data)
{
    if (isStoppedByStopAll())
        return -1;
    if (notifyType == ZU_NOTIFY_JOB_FAILED) {
        // A failed app list is no list of sizes.
        notifyLoadFailed(CTaskCallback::LoadAppSize, failureCode(value1));
        return 0;
    }
    CGlobalData *store = CGlobalData::GetInstance();
    if (notifyType == ZU_NOTIFY_SCAN_ITEM) {
        if (!data)
            return 0;
        AppResultInfo app;
        appInfoToRecord(static_cast<const DeviceAppInfo *>(data), &app);
        qDebug("name:%s data size:%d", app.name.toUtf8().constData(), static_cast<int>(app.dataSize));
        QString name = app.name;
        if (name == QString::fromUtf8("微信"))
            name = QStringLiteral("WeChat");
        if (m_names.contains(name, Qt::CaseInsensitive)) {
            {
                std::lock_guard<std::mutex> locker(store->mutex());
                store->m_appDataSizes.insert(name, app.dataSize);
            }
            qDebug("name:%s data size:%d", name.toUtf8().constData(), static_cast<int>(app.dataSize));
        }
        return 0;
    }
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        for (auto it = store->m_appDataSizes.constBegin(); it != store->m_appDataSizes.constEnd(); ++it)
            qDebug("*******name:%s data size:%d", it.key().toUtf8().constData(), static_cast<int>(it.value()));
    }
    if (m_notify)
        m_notify();
    return 0;
}

COneKeyScanTask::COneKeyScanTask(IntIntNotifyFunc notify, int category)
{
    static quint64 lastTicket = 0; // GUI thread only
    m_ticket = ++lastTicket;
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    auto *callback = new CCtrlOneKeyScanCallback(notify, category, m_ticket);
    adoptCallback(callback);
    if (category == OneKeyApps) {
        IAppManager *apps = nullptr;
        device->GetAppManager(&apps);
        if (apps)
            SetJob(apps->Scan(callback));
    } else if (ICleanCategory *object = categoryObject(device, category)) {
        SetJob(object->Scan(callback));
    }
}

COneKeyClearTask::COneKeyClearTask(ClearNotifyFunc notify, int code, const DeviceAppInfo *app)
{
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    auto *callback = new CCtrlOneKeyClearCallback(notify, code);
    adoptCallback(callback);
    CGlobalData *store = CGlobalData::GetInstance();
    OneKeyScanResult &result = store->m_oneKeyResult;

    if (isJunkClean(code)) {
        // The lists keep their items until the clean reports them done.
        if (ICleanCategory *object = categoryObject(device, code))
            SetJob(object->Clean(callback));
        return;
    }

    // The category object comes first: without it no record leaves the store.
    const int category = handedOverCategory(code);
    ICleanCategory *object = category ? categoryObject(device, category) : nullptr;
    if (category && !object)
        return;

    // The items to hand over are taken out under the lock; the library is called after.
    std::vector<CleanItem> items;
    bool process = false; // ProcessItems (true) or ExportItems (false)
    switch (code) {
    case OneKeyPhotoCompress: {
        process = true;
        std::lock_guard<std::mutex> locker(store->mutex());
        for (const OneKeyItemRecord &record : result.m_photoCompress) {
            CleanItem item;
            recordToCleanItem(record, &item);
            items.push_back(item);
        }
        break;
    }
    case OneKeyPhotoExportOnly:
    case OneKeyPhotoExportThenDelete:
        process = code == OneKeyPhotoExportThenDelete;
        takeChecked(store, result.m_photoExport, recordToPhotoItem, &items);
        break;
    case OneKeyLargeFilesExportOnly:
    case OneKeyLargeFilesExportThenDelete:
        process = code == OneKeyLargeFilesExportThenDelete;
        takeChecked(store, result.m_largeFiles, recordToCleanItem, &items);
        break;
    case OneKeyApps: {
        IAppManager *apps = nullptr;
        device->GetAppManager(&apps);
        if (apps && app)
            SetJob(apps->Uninstall(callback, app));
        return;
    }
    default: dropCallback(); return;
    }

    for (const CleanItem &item : items)
        object->AddItem(&item);
    // Compression runs even with nothing to compress; exports need a selection.
    if (code != OneKeyPhotoCompress && items.empty()) {
        dropCallback();
        return;
    }
    SetJob(process ? object->ProcessItems(callback) : object->ExportItems(callback));
}

namespace {
class BarrierProcess : public CProcessTask
{
public:
    BarrierProcess(ClearNotifyFunc notify, int code)
        : m_notify(notify)
        , m_code(code)
        , m_generation(StopToken::generation())
    { }
    void Process() override
    {
        OneKeyClearItem passed;
        passed.generation = m_generation;
        if (m_notify)
            m_notify(m_code, COneKeyBarrierTask::kPassedNotify, passed);
    }

private:
    ClearNotifyFunc m_notify;
    int m_code;
    quint64 m_generation;
};
} // namespace

COneKeyBarrierTask::COneKeyBarrierTask(ClearNotifyFunc notify, int code)
{
    setProcess(new BarrierProcess(notify, code));
}

CLoadAppSizeTask::CLoadAppSizeTask(const QStringList &names, VoidNotifyFunc notify)
{
    IBaseDevice *device = CController::GetInstance()->deviceZero();
    if (!device)
        return;
    CGlobalData *store = CGlobalData::GetInstance();
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        store->m_appDataSizes.clear();
    }
    IAppManager *apps = nullptr;
    device->GetAppManager(&apps);
    auto *callback = new CCtrlLoadAppSizeCallback(names, notify);
    adoptCallback(callback);
    if (apps)
        SetJob(apps->Scan(callback));
}
