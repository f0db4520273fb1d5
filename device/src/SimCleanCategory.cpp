/*
 * Runs the one-key clean categories and the app manager of a simulated device as jobs over the
 * device's content records. Each public call builds a job through the device's makeJob. The job
 * reads the records of its kind, turns each one into a CleanItem with itemFor and reports it
 * through job.notify, and stops as soon as a notify returns false. Items passed to AddItem gather
 * in a mutex-guarded list that ProcessItems and ExportItems take in one swap when their job is
 * created. Records are found again by id, or else by file name, and changed through editContent.
 * SimAppManager lists the "apps" records and removes one by id or by name.
 */
#include "SimCleanCategory.h"

#include "MediaCache.h"
#include "SimDevice.h"

#include <QFileInfo>
#include <mutex>

namespace {

// Time per item at time scale 1.
const int kScanItemMs = 15;
// kCleanItemMs paces each pass of Clean; kProcessItemMs paces each item of ExportItems and
// ProcessItems, and ten times its value paces one Uninstall.
const int kCleanItemMs = 25;
const int kProcessItemMs = 120;

// Compression keeps a quarter of a photo's bytes.
const int kCompressedPercent = 25;

// Keeps the low 31 bits so the id is a non-negative int32: handle 0x80000005 gives 5, the same id
// as handle 5.
int32_t itemIdOf(ZuHandle handle)
{
    return static_cast<int32_t>(handle & 0x7fffffffu);
}

// The suffix is whatever follows the last dot, compared in lower case, so "Clip.MOV" and "a.b.mp4"
// count as videos and a name without a dot does not.
bool isVideoName(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v");
}

// Like isVideoName: only these four suffixes count, in any case.
bool isPictureName(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("heic")
           || suffix == QLatin1String("png");
}

// Index of the record an item names: by its id, else, for an item without one, by its file
// name. An id that names no record finds nothing: another file of the same name is not it.
int findRecord(const QVector<ContentRecord> &records, const CleanItem &item)
{
    // Runs first, even for an item with id 0, which can still match a record whose handle has zero
    // low bits.
    for (int i = 0; i < records.size(); ++i)
        if (itemIdOf(records[i].handle) == item.itemId)
            return i;
    if (item.itemId != 0)
        return -1;
    // Name matching also accepts the item's key; in the photo modes that key is the record's path,
    // or its name when the path is empty.
    const QString name = QString::fromStdString(item.fileName);
    const QString key = QString::fromStdString(item.key);
    for (int i = 0; i < records.size(); ++i)
        if (records[i].text("name") == name || records[i].text("name") == key)
            return i;
    return -1;
}

} // namespace

SimCleanCategory::SimCleanCategory(SimDevice *device, int category, const char *kind, Mode mode)
    : m_device(device)
    , m_category(category)
    , m_kind(QString::fromLatin1(kind))
    , m_mode(mode)
{ }

// Junk and LargeFiles take every record, deleted ones included. PhotoCompress drops a photo once
// ProcessItems has set "compressed" on it, so a second scan does not report it again.
bool SimCleanCategory::belongs(const ContentRecord &record) const
{
    switch (m_mode) {
    case Mode::PhotoExport: return !record.deleted;
    case Mode::PhotoCompress:
        return !record.deleted && !record.flag("video") && record.flag("compressible") && !record.flag("compressed");
    default: return true;
    }
}

CleanItem SimCleanCategory::itemFor(const ContentRecord &record) const
{
    CleanItem item;
    const QString name = record.text("name");
    const QString path = record.text("path");
    // The flag wins; without it the file suffix decides.
    const bool video = record.flag("video") || isVideoName(name);
    item.fileName = name.toStdString();
    // A negative time is clamped before the unsigned cast: -5 becomes 0, not a huge value.
    item.time = static_cast<uint64_t>(qMax<qint64>(0, record.number("time")));
    item.size = static_cast<uint64_t>(record.size);
    item.isVideo = video;
    item.kind = m_category;
    item.itemId = itemIdOf(record.handle);
    item.category = record.text("app").toStdString();
    // "files" defaults to 1 and is raised to at least 1: 0 or -3 both give 1.
    item.fileCount = static_cast<int32_t>(qMax<qint64>(1, record.number("files", 1)));
    item.extra = path.toStdString();
    MediaCache &media = MediaCache::instance();
    const QString pictureKind = video ? QStringLiteral("video") : QStringLiteral("photo");
    switch (m_mode) {
    case Mode::PhotoExport:
    case Mode::PhotoCompress:
        // findRecord can use this key to find the record by name when the item has no id.
        item.key = (path.isEmpty() ? name : path).toStdString();
        item.checked = true;
        item.deleted = record.deleted ? 1 : 0;
        if (m_mode == Mode::PhotoExport)
            item.fileName = media.picture(pictureKind, record.handle).toStdString();
        item.path = media.picture(pictureKind, record.handle, 320, 240).toStdString();
        if (m_mode == Mode::PhotoCompress)
            item.previewSize = item.size * kCompressedPercent / 100;
        break;
    case Mode::LargeFiles:
        item.key = name.toStdString();
        // Other large files get no picture, so their path stays empty.
        if (video || isPictureName(name))
            item.path = media.picture(pictureKind, record.handle).toStdString();
        break;
    case Mode::Junk:
        item.key = name.toStdString();
        item.path = path.toStdString();
        break;
    }
    return item;
}

int SimCleanCategory::AddItem(const CleanItem *item)
{
    // A null item stores nothing and returns -1.
    if (!item)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The item is copied by value, so the caller's object need not outlive the call.
    m_added.append(*item);
    return 0;
}

QVector<CleanItem> SimCleanCategory::takeAdded()
{
    // The swap leaves m_added empty, so each added item goes to exactly one later job.
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<CleanItem> items;
    items.swap(m_added);
    return items;
}

IDeviceJob *SimCleanCategory::Scan(CCallBack *callback)
{
    return m_device->makeJob(ZU_SIM_JOB_SCAN, callback, ZU_NOTIFY_JOB_FAILED, 0, [this](JobContext &job) {
        // A copy taken once: records added while the scan runs are not reported.
        const QVector<ContentRecord> records = job.device()->content().list(m_kind);
        int found = 0;
        for (const ContentRecord &record : records) {
            if (!belongs(record))
                continue;
            job.pause(kScanItemMs);
            CleanItem *item = job.keep(itemFor(record));
            found += 1;
            // The item's size goes out as the first value. A false return ends the job without
            // JOB_DONE.
            if (!job.notify(ZU_NOTIFY_SCAN_ITEM, static_cast<int64_t>(item->size), 0, item))
                return;
        }
        job.notify(ZU_NOTIFY_JOB_DONE, found);
    });
}

IDeviceJob *SimCleanCategory::Clean(CCallBack *callback)
{
    return m_device->makeJob(ZU_SIM_JOB_CLEAN, callback, ZU_NOTIFY_JOB_FAILED, 0, [this](JobContext &job) {
        int removed = 0;
        // Taken before the first removal; it is handed to applyTempCleanFreeDelta only for
        // category 0x2.
        const qint64 freeBefore = job.device()->freeSpace();
        for (;;) {
            job.itemPause(kCleanItemMs);
            // One record at a time, so the free space rises as the clean goes. A record is
            // removed exactly when its done notification reached the caller: a failure
            // reported in its place leaves it on the device.
            bool found = false;
            ContentRecord record;
            // A fresh copy on every pass, so the records removed earlier are gone and the first
            // record that still belongs is taken.
            const DeviceContent content = job.device()->content();
            for (const ContentRecord &candidate : content.list(m_kind)) {
                if (belongs(candidate)) {
                    record = candidate;
                    found = true;
                    break;
                }
            }
            if (!found)
                break;
            CleanItem *item = job.keep(itemFor(record));
            const bool goOn = job.notify(ZU_NOTIFY_ITEM_DONE, static_cast<int64_t>(item->size), 0, item);
            if (goOn || job.stoppedByCaller()) {
                removed += 1;
                job.device()->editContent([&](DeviceContent &content) {
                    QVector<ContentRecord> &list = content.list(m_kind);
                    // The record is looked up again in the live list by the item's id, because
                    // positions in the copy may no longer hold. A record that is already gone is
                    // skipped, but it is still counted.
                    const int at = findRecord(list, *item);
                    if (at >= 0)
                        list.remove(at);
                });
            }
            if (!goOn)
                return;
        }
        if (m_category == 0x2)
            job.device()->applyTempCleanFreeDelta(freeBefore);
        job.notify(ZU_NOTIFY_JOB_DONE, removed);
    });
}

IDeviceJob *SimCleanCategory::ExportItems(CCallBack *callback)
{
    // The items are taken when the job is created, not when it runs, so items added afterwards
    // wait for the next job.
    const QVector<CleanItem> items = takeAdded();
    const QString sub = m_mode == Mode::LargeFiles ? QStringLiteral("Large") : QStringLiteral("Export");
    return m_device->makeJob(ZU_SIM_JOB_CLEAN, callback, ZU_NOTIFY_JOB_FAILED, 0, [this, items, sub](JobContext &job) {
        const QString deviceId = job.device()->reportedId();
        int done = 0;
        for (const CleanItem &wanted : items) {
            job.itemPause(kProcessItemMs);
            // Read again for each item, so a record removed meanwhile is skipped and left out of
            // the done count.
            const QVector<ContentRecord> records = job.device()->content().list(m_kind);
            const int index = findRecord(records, wanted);
            if (index < 0)
                continue;
            const ContentRecord &record = records[index];
            // The first failed copy ends the job with BACKUP_FAILED. Files copied earlier in the
            // job stay in the backup folder.
            if (!writeBackup(deviceId, sub, record)) {
                job.fail(ZU_ERROR_BACKUP_FAILED);
                return;
            }
            done += 1;
            // The item reported is rebuilt from the record, not taken from the caller's copy.
            // Export never changes the device's content.
            CleanItem *item = job.keep(itemFor(record));
            if (!job.notify(ZU_NOTIFY_ITEM_DONE, static_cast<int64_t>(item->size), 0, item))
                return;
        }
        job.notify(ZU_NOTIFY_JOB_DONE, done);
    });
}

// The source is itemFor's path: the 320x240 picture in the photo modes, the record's path in Junk,
// and a picture or "" in LargeFiles. With an empty source, writeBackupFile draws a picture for the
// handle.
bool SimCleanCategory::writeBackup(const QString &deviceId, const QString &sub, const ContentRecord &record) const
{
    return !MediaCache::instance()
                .writeBackupFile(deviceId, sub, record.text("name"), QString::fromStdString(itemFor(record).path),
                                 record.handle)
                .isEmpty();
}

IDeviceJob *SimCleanCategory::ProcessItems(CCallBack *callback)
{
    const QVector<CleanItem> items = takeAdded();
    return m_device->makeJob(ZU_SIM_JOB_CLEAN, callback, ZU_NOTIFY_JOB_FAILED, 0, [this, items](JobContext &job) {
        const QString deviceId = job.device()->reportedId();
        // Junk also maps to "Export", but Junk never writes a copy.
        const QString sub = m_mode == Mode::PhotoCompress ? QStringLiteral("Compress")
                            : m_mode == Mode::LargeFiles  ? QStringLiteral("Large")
                                                          : QStringLiteral("Export");
        int done = 0;
        for (const CleanItem &wanted : items) {
            job.itemPause(kProcessItemMs);
            const QVector<ContentRecord> records = job.device()->content().list(m_kind);
            const int index = findRecord(records, wanted);
            if (index < 0)
                continue;
            const ContentRecord record = records[index];
            // Captured before the edit, so every notification carries the size from before
            // compression.
            const CleanItem before = itemFor(record);
            // The copy comes first: an item whose copy was not written is never removed
            // or shrunk, and the job stops there with a failure.
            if (m_mode != Mode::Junk && !writeBackup(deviceId, sub, record)) {
                job.fail(ZU_ERROR_BACKUP_FAILED);
                return;
            }
            done += 1;
            if (m_mode == Mode::PhotoCompress) {
                // Only PhotoCompress reports the backed-up step, and it does so before the record
                // is changed. A false return leaves the record untouched.
                if (!job.notify(ZU_NOTIFY_ITEM_BACKED_UP, static_cast<int64_t>(before.size), 0, job.keep(before)))
                    return;
            }
            job.changeHold();
            job.device()->editContent([&](DeviceContent &content) {
                QVector<ContentRecord> &list = content.list(m_kind);
                const int at = findRecord(list, before);
                if (at < 0)
                    return;
                if (m_mode != Mode::PhotoCompress) {
                    list.remove(at);
                    return;
                }
                // Integer arithmetic: 10 bytes become 2. Setting "compressed" removes the photo
                // from belongs in PhotoCompress, and the "size" field mirrors the new size.
                list[at].size = list[at].size * kCompressedPercent / 100;
                list[at].fields.insert(QStringLiteral("compressed"), true);
                list[at].fields.insert(QStringLiteral("size"), double(list[at].size));
            });
            if (!job.notify(ZU_NOTIFY_ITEM_DONE, static_cast<int64_t>(before.size), 0, job.keep(before)))
                return;
        }
        job.notify(ZU_NOTIFY_JOB_DONE, done);
    });
}

DeviceAppInfo SimAppManager::infoFor(const ContentRecord &record)
{
    DeviceAppInfo info;
    info.id = record.text("id").toStdString();
    info.name = record.text("name").toStdString();
    info.version = record.text("version").toStdString();
    info.appType = record.flag("system") ? 1 : 0;
    // Unlike itemFor, "files" defaults to 0 here and has no minimum.
    info.fileCount = static_cast<int32_t>(record.number("files", 0));
    info.appSize = record.number("appSize");
    info.dataSize = record.number("dataSize");
    return info;
}

IDeviceJob *SimAppManager::Scan(CCallBack *callback)
{
    return m_device->makeJob(ZU_SIM_JOB_SCAN, callback, ZU_NOTIFY_JOB_FAILED, 0, [](JobContext &job) {
        const QVector<ContentRecord> apps = job.device()->content().list(QStringLiteral("apps"));
        for (const ContentRecord &record : apps) {
            job.pause(kScanItemMs * 4);
            DeviceAppInfo *info = job.keep(infoFor(record));
            // iconState becomes 1 only when the icon was written. A name that is not a plain file
            // name gets "" and keeps the default state.
            if (!MediaCache::instance().appIcon(record.text("name"), record.handle).isEmpty())
                info->iconState = 1;
            if (!job.notify(ZU_NOTIFY_SCAN_ITEM, info->appSize, info->dataSize, info))
                return;
        }
        job.notify(ZU_NOTIFY_JOB_DONE, apps.size());
    });
}

IDeviceJob *SimAppManager::Uninstall(CCallBack *callback, const DeviceAppInfo *app)
{
    // A null app starts no job and returns nullptr.
    if (!app)
        return nullptr;
    // Copied before the job, so the lambda never reads the caller's app.
    const QString id = QString::fromStdString(app->id);
    const QString name = QString::fromStdString(app->name);
    return m_device->makeJob(ZU_SIM_JOB_CLEAN, callback, ZU_NOTIFY_JOB_FAILED, 0, [id, name](JobContext &job) {
        job.pause(kProcessItemMs * 10);
        // This check fails the job before any edit, so the app stays on the device.
        if (job.device()->appRemovalFails(id, name)) {
            job.fail(ZU_ERROR_FAILED);
            return;
        }
        ContentRecord removed;
        bool found = false;
        job.device()->editContent([&](DeviceContent &content) {
            QVector<ContentRecord> &apps = content.list(QStringLiteral("apps"));
            for (int i = 0; i < apps.size(); ++i) {
                // With an empty id, the app is matched by name; otherwise only the id counts. Only
                // the first match is taken.
                const bool match = id.isEmpty() ? apps[i].text("name") == name : apps[i].text("id") == id;
                if (match) {
                    removed = apps.takeAt(i);
                    found = true;
                    return;
                }
            }
        });
        if (!found) {
            job.fail(ZU_ERROR_FAILED);
            return;
        }
        // This check runs after the record was taken out, so the job reports a failure while the
        // app is already gone from the content.
        if (job.device()->appRemovalFailsAfterWork(id, name)) {
            job.fail(ZU_ERROR_FAILED);
            return;
        }
        DeviceAppInfo *info = job.keep(infoFor(removed));
        // The freed total is appSize plus dataSize.
        job.notify(ZU_NOTIFY_JOB_DONE, info->appSize + info->dataSize, 0, info);
    });
}
