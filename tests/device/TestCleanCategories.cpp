// The one-key categories and the app manager of the device library: scans,
// cleans, exports, back-up-and-delete, compression, app listing and removal.

#include "SimTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Simulator fixture loaded by init(). Its sizes drive the expected byte counts below: storage
// files give 1000 + 2000 + 3000 = 6000, and photo caches give 500 + 700 = 1200. The third app's
// name has a parent-folder component, which appScanWritesIcons checks.
const char kFixture[] = R"({
  "device": {"name": "Test Phone", "productType": "iPhone14,2", "deviceId": "TEST-DEVICE-1",
             "totalSpace": 64000000000, "usedSpace": 20000000000, "systemSpace": 9000000000},
  "content": {
    "storageFiles": [{"name": "a.db", "path": "/var/a.db", "size": 1000},
                     {"name": "b.db", "path": "/var/b.db", "size": 2000},
                     {"name": "c.db", "path": "/var/c.db", "size": 3000}],
    "photoCaches": [{"name": "t1.ithmb", "size": 500}, {"name": "t2.ithmb", "size": 700}],
    "downloadedTemp": [{"name": "d.tmp", "size": 9000}],
    "crashLogs": [{"name": "x.ips", "size": 40}, {"name": "y.ips", "size": 60}],
    "iTunesCaches": [{"name": "i.plist", "size": 123456}],
    "tempFiles": [{"name": "tmp1.dat", "size": 11}, {"name": "tmp2.dat", "size": 22}],
    "largeFiles": [{"name": "IMG_7001.MOV", "path": "/DCIM/101APPLE/IMG_7001.MOV", "size": 900000000},
                   {"name": "Archive_1.zip", "path": "/DCIM/101APPLE/Archive_1.zip", "size": 300000000}],
    "photos": [{"name": "IMG_0001.JPG", "size": 4000000, "time": 700000000, "compressible": true},
               {"name": "IMG_0002.HEIC", "size": 2000000, "time": 700100000, "compressible": true},
               {"name": "IMG_0003.MOV", "size": 50000000, "time": 700200000, "video": true},
               {"name": "IMG_0004.JPG", "size": 3000000, "time": 700300000, "deleted": true, "compressible": true}],
    "apps": [{"id": "com.tencent.xin", "name": "微信", "version": "8.0.40", "appSize": 600000000, "dataSize": 1800000000},
             {"id": "net.whatsapp.WhatsApp", "name": "WhatsApp", "version": "23.14", "appSize": 230000000, "dataSize": 1000000000},
             {"id": "com.evil", "name": "../evil", "version": "1", "appSize": 10, "dataSize": 20}]
  }
})";

// One value per category getter of IBaseDevice; it serves as a test data column, hence the
// Q_DECLARE_METATYPE below.
enum class Category { Storage, PhotoCaches, Downloaded, CrashLogs, ITunes, Temp, Large, PhotoExport, PhotoCompress };

// Calls the matching getter; the result stays nullptr if the getter does not set its out pointer.
ICleanCategory *categoryOf(IBaseDevice *device, Category which)
{
    ICleanCategory *category = nullptr;
    switch (which) {
    case Category::Storage: device->GetStorageFilesCategory(&category); break;
    case Category::PhotoCaches: device->GetPhotoCachesCategory(&category); break;
    case Category::Downloaded: device->GetDownloadedTempCategory(&category); break;
    case Category::CrashLogs: device->GetCrashLogsCategory(&category); break;
    case Category::ITunes: device->GetITunesCachesCategory(&category); break;
    case Category::Temp: device->GetTempFilesCategory(&category); break;
    case Category::Large: device->GetLargeFilesCategory(&category); break;
    case Category::PhotoExport: device->GetPhotoExportCategory(&category); break;
    case Category::PhotoCompress: device->GetPhotoCompressCategory(&category); break;
    }
    return category;
}

// Scans the category and returns copies of the reported items.
QVector<CleanItem> scan(ICleanCategory *category, RecordingCallback &callback)
{
    QVector<CleanItem> items;
    // Replaces any inspect handler the caller had set. Each reported item is copied when its note
    // arrives, because cleanRemovesEveryItem notes that notified items live only while the job
    // runs.
    callback.inspect = [&items](const Note &n) {
        if (n.type == ZU_NOTIFY_SCAN_ITEM && n.data)
            items.append(*static_cast<CleanItem *>(n.data));
    };
    runJob(category->Scan(&callback), callback);
    return items;
}

// Overload for callers that need only the items and not the notification record.
QVector<CleanItem> scan(ICleanCategory *category)
{
    RecordingCallback callback;
    return scan(category, callback);
}

// VmRSS of this process in kB.
qint64 residentKb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

// Lets Category serve as a QTest data column and as a QFETCH target.
Q_DECLARE_METATYPE(Category)

class TestCleanCategories : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanReportsItemsThenEnd_data();
    void scanReportsItemsThenEnd();
    void cleanRemovesEveryItem_data();
    void cleanRemovesEveryItem();
    void cleanStoppedByCaller();
    void exportWritesFilesAndKeepsItems_data();
    void exportWritesFilesAndKeepsItems();
    void processBacksUpAndDeletes_data();
    void processBacksUpAndDeletes();
    void secondCopyNeverReplacesTheFirst();
    void unknownIdDeletesNothing();
    void compressionBacksUpThenShrinks();
    void unwritableBackupStopsAndKeepsItems_data();
    void unwritableBackupStopsAndKeepsItems();
    void backupFolderIsTheSharedRule_data();
    void backupFolderIsTheSharedRule();
    void finishedScansReleaseTheirItems();
    void appScanWritesIcons();
    void uninstallRemovesApp();
    void uninstallUnknownAppFails();
    void uninstallOfFailingAppKeepsIt();
    void scanOfDepartedDeviceFails();

private:
    // Replaced by init() for each test with the device attachDefaultDevice returns.
    IBaseDevice *m_device = nullptr;
    QString m_backup;
    // Folder under which the tests expect app icons, in appIconTemp.
    QString m_cache;
    // Per-test temporary root; init() replaces it, so each test starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects device events; scanOfDepartedDeviceFails waits on its count.
    std::unique_ptr<DeviceEvents> m_events;
};

void TestCleanCategories::init()
{
    // The fresh temporary path is handed to resetLibrary, so the backup and cache folders below
    // start empty in each test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    resetLibrary(m_dir->path());
    m_backup = QDir(m_dir->path()).filePath("backup");
    m_cache = QDir(m_dir->path()).filePath("cache");
    // The fixture is first written to disk because the simulator loads it from a path; a failed
    // load stops the test in init.
    QVERIFY(ZuSimLoadFixture(writeFile(m_dir->path(), "fixture.json", kFixture).toUtf8().constData()));
    m_events = std::make_unique<DeviceEvents>();
    m_device = attachDefaultDevice(*m_events);
    QVERIFY(m_device);
}

void TestCleanCategories::cleanup()
{
    // Resets the simulator after every test; the next init() loads the fixture and attaches the
    // device again.
    ZuSimReset();
}

void TestCleanCategories::scanReportsItemsThenEnd_data()
{
    QTest::addColumn<Category>("which");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("names");
    // value is the kind every item of the category must report; names are the expected file names,
    // in fixture order.
    QTest::newRow("storage files") << Category::Storage << 0x20 << QStringList{"a.db", "b.db", "c.db"};
    QTest::newRow("photo caches") << Category::PhotoCaches << 0x40 << QStringList{"t1.ithmb", "t2.ithmb"};
    QTest::newRow("downloaded") << Category::Downloaded << 0x80 << QStringList{"d.tmp"};
    QTest::newRow("crash logs") << Category::CrashLogs << 0x100 << QStringList{"x.ips", "y.ips"};
    QTest::newRow("iTunes caches") << Category::ITunes << 0x200 << QStringList{"i.plist"};
    QTest::newRow("temporary files") << Category::Temp << 0x2 << QStringList{"tmp1.dat", "tmp2.dat"};
    QTest::newRow("large files") << Category::Large << 0x8 << QStringList{"IMG_7001.MOV", "Archive_1.zip"};
    // Deleted photos are not offered for export; videos are not compressed.
    QTest::newRow("photos to export") << Category::PhotoExport << 0x400
                                      << QStringList{"IMG_0001.JPG", "IMG_0002.HEIC", "IMG_0003.MOV"};
    // The video and the deleted photo are left out, so two photos remain.
    QTest::newRow("photos to compress") << Category::PhotoCompress << 0x800
                                        << QStringList{"IMG_0001.JPG", "IMG_0002.HEIC"};
}

void TestCleanCategories::scanReportsItemsThenEnd()
{
    QFETCH(Category, which);
    QFETCH(int, value);
    QFETCH(QStringList, names);
    ICleanCategory *category = categoryOf(m_device, which);
    QVERIFY(category);
    RecordingCallback callback;
    const QVector<CleanItem> items = scan(category, callback);
    // Expected sequence: one scan-item note per name, then one job-done note.
    QVector<int> expected(names.size(), ZU_NOTIFY_SCAN_ITEM);
    expected.append(ZU_NOTIFY_JOB_DONE);
    QCOMPARE(callback.types(), expected);
    // The job-done note carries the item count in value1, e.g. 3 for storage files.
    QCOMPARE(callback.notes().last().value1, qint64(names.size()));
    QStringList seen;
    QSet<int32_t> ids;
    for (const CleanItem &item : items) {
        QCOMPARE(item.kind, value);
        QVERIFY(item.size > 0);
        ids.insert(item.itemId);
        const QString name =
            QFileInfo(QString::fromStdString(which == Category::PhotoExport ? item.key : item.fileName)).fileName();
        seen.append(name);
    }
    QCOMPARE(seen, names);
    // Every item has its own id: as many ids as names.
    QCOMPARE(ids.size(), names.size());
    // Notes must arrive on a thread other than the test's, so the job runs off the calling thread.
    for (const Note &n : callback.notes())
        QVERIFY(n.thread != std::this_thread::get_id());
    if (which == Category::PhotoExport) {
        // The tile's thumbnail and image are real files.
        QVERIFY(QFileInfo(QString::fromStdString(items[0].fileName)).isFile());
        QVERIFY(QFileInfo(QString::fromStdString(items[0].path)).isFile());
        // items[0] is IMG_0001.JPG and comes checked; items[2] is the MOV marked as a video.
        QVERIFY(items[0].checked);
        QVERIFY(items[2].isVideo);
    }
}

void TestCleanCategories::cleanRemovesEveryItem_data()
{
    QTest::addColumn<Category>("which");
    QTest::addColumn<qint64>("bytes");
    // bytes is the fixture sum for the category, e.g. crash logs 40 + 60 = 100.
    QTest::newRow("storage files") << Category::Storage << qint64(6000);
    QTest::newRow("photo caches") << Category::PhotoCaches << qint64(1200);
    QTest::newRow("downloaded") << Category::Downloaded << qint64(9000);
    QTest::newRow("crash logs") << Category::CrashLogs << qint64(100);
    QTest::newRow("iTunes caches") << Category::ITunes << qint64(123456);
    QTest::newRow("temporary files") << Category::Temp << qint64(33);
}

void TestCleanCategories::cleanRemovesEveryItem()
{
    QFETCH(Category, which);
    QFETCH(qint64, bytes);
    ICleanCategory *category = categoryOf(m_device, which);
    // The scan gives the number of item-done notes the clean must send.
    const int count = scan(category).size();
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    RecordingCallback callback;
    // Notified items live only while the job runs: sum them as they come.
    std::atomic<qint64> reported{0};
    callback.inspect = [&reported](const Note &n) {
        if (n.type == ZU_NOTIFY_ITEM_DONE && n.data)
            reported += static_cast<qint64>(static_cast<const CleanItem *>(n.data)->size);
    };
    // runJob returns 0 for a clean that succeeds. Free space must then grow by exactly the
    // reported bytes, and a new scan finds nothing.
    QCOMPARE(runJob(category->Clean(&callback), callback), 0);
    QVector<int> expected(count, ZU_NOTIFY_ITEM_DONE);
    expected.append(ZU_NOTIFY_JOB_DONE);
    QCOMPARE(callback.types(), expected);
    QCOMPARE(reported.load(), bytes);
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()) - freeBefore, bytes);
    QVERIFY(scan(category).isEmpty());
}

void TestCleanCategories::cleanStoppedByCaller()
{
    ICleanCategory *category = categoryOf(m_device, Category::Storage);
    RecordingCallback callback;
    // Answering -1 to the first note stops the job there.
    callback.answer = [](const Note &) {
        return -1;
    };
    runJob(category->Clean(&callback), callback);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_ITEM_DONE}); // no end after a stop
    // Only the first of the three storage files was removed, so two remain.
    QCOMPARE(scan(category).size(), 2);
    QCOMPARE(callback.late.load(), 0);
}

void TestCleanCategories::exportWritesFilesAndKeepsItems_data()
{
    QTest::addColumn<Category>("which");
    QTest::addColumn<QString>("folder");
    QTest::newRow("large files") << Category::Large << "Large";
    QTest::newRow("photos") << Category::PhotoExport << "Export";
}

void TestCleanCategories::exportWritesFilesAndKeepsItems()
{
    QFETCH(Category, which);
    QFETCH(QString, folder);
    ICleanCategory *category = categoryOf(m_device, which);
    const QVector<CleanItem> items = scan(category);
    QVERIFY(items.size() >= 2);
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    // AddItem picks a scanned item for the next job and returns 0 on success.
    QCOMPARE(category->AddItem(&items[0]), 0);
    QCOMPARE(category->AddItem(&items[1]), 0);
    RecordingCallback callback;
    runJob(category->ExportItems(&callback), callback);
    QCOMPARE(callback.types(), (QVector<int>{ZU_NOTIFY_ITEM_DONE, ZU_NOTIFY_ITEM_DONE, ZU_NOTIFY_JOB_DONE}));
    for (int i = 0; i < 2; ++i) {
        const QString name =
            QFileInfo(QString::fromStdString(which == Category::PhotoExport ? items[i].key : items[i].fileName))
                .fileName();
        // Copies are expected under <backup>/TEST-DEVICE-1/<folder>/<name>; the device folder is
        // the fixture's deviceId.
        const QString written = QDir(m_backup).filePath("TEST-DEVICE-1/" + folder + "/" + name);
        QVERIFY2(QFileInfo(written).isFile() && QFileInfo(written).size() > 0, qPrintable(written));
    }
    // Export only copies: free space and the number of scanned items stay the same.
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()), freeBefore);
    QCOMPARE(scan(category).size(), items.size());

    // Items are taken by the job: a second export without new items does nothing.
    RecordingCallback again;
    runJob(category->ExportItems(&again), again);
    QCOMPARE(again.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
}

void TestCleanCategories::processBacksUpAndDeletes_data()
{
    QTest::addColumn<Category>("which");
    QTest::addColumn<QString>("folder");
    QTest::newRow("large files") << Category::Large << "Large";
    QTest::newRow("photos") << Category::PhotoExport << "Export";
}

void TestCleanCategories::processBacksUpAndDeletes()
{
    QFETCH(Category, which);
    QFETCH(QString, folder);
    ICleanCategory *category = categoryOf(m_device, which);
    const QVector<CleanItem> items = scan(category);
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    // Only the first item is picked, so exactly one item is backed up and deleted.
    category->AddItem(&items[0]);
    RecordingCallback callback;
    runJob(category->ProcessItems(&callback), callback);
    QCOMPARE(callback.types(), (QVector<int>{ZU_NOTIFY_ITEM_DONE, ZU_NOTIFY_JOB_DONE}));
    const QString name =
        QFileInfo(QString::fromStdString(which == Category::PhotoExport ? items[0].key : items[0].fileName)).fileName();
    QVERIFY(QFileInfo(QDir(m_backup).filePath("TEST-DEVICE-1/" + folder + "/" + name)).isFile());
    // Free space grows by that item's size, e.g. 900000000 for IMG_7001.MOV.
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()) - freeBefore, qint64(items[0].size));
    const QVector<CleanItem> after = scan(category);
    QCOMPARE(after.size(), items.size() - 1);
    for (const CleanItem &item : after)
        QVERIFY(item.itemId != items[0].itemId);
}

// Exporting a file twice keeps both copies: the second gets its own name.
void TestCleanCategories::secondCopyNeverReplacesTheFirst()
{
    ICleanCategory *category = categoryOf(m_device, Category::Large);
    const QVector<CleanItem> items = scan(category);
    QVERIFY(!items.isEmpty());
    const QString name = QString::fromStdString(items[0].fileName);
    const QString folder = QDir(m_backup).filePath(QStringLiteral("TEST-DEVICE-1/Large/"));
    for (int round = 0; round < 2; ++round) {
        category->AddItem(&items[0]);
        RecordingCallback callback;
        runJob(category->ExportItems(&callback), callback);
        QCOMPARE(callback.types(), (QVector<int>{ZU_NOTIFY_ITEM_DONE, ZU_NOTIFY_JOB_DONE}));
    }
    const QFileInfo info(name);
    // The second copy is named "base (2).suffix", e.g. "IMG_7001 (2).MOV". It sorts before
    // "IMG_7001.MOV" because a space comes before a dot.
    const QString second = info.completeBaseName() + QStringLiteral(" (2).") + info.suffix();
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{second, name}));
}

// A pick whose id the device no longer knows deletes nothing, not even a file of its name.
void TestCleanCategories::unknownIdDeletesNothing()
{
    ICleanCategory *category = categoryOf(m_device, Category::Large);
    const QVector<CleanItem> items = scan(category);
    QVERIFY(!items.isEmpty());
    CleanItem stale = items[0];
    // An id outside those the scan reported; the file name and every other field stay those of a
    // real item.
    stale.itemId = 0x7ffffff0;
    category->AddItem(&stale);
    RecordingCallback callback;
    runJob(category->ProcessItems(&callback), callback);
    // Only job-done arrives: the stale pick gets no item note.
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
    QCOMPARE(scan(category).size(), items.size());
    // Not even the category's backup folder is created.
    QVERIFY(!QFileInfo::exists(QDir(m_backup).filePath(QStringLiteral("TEST-DEVICE-1/Large"))));
}

void TestCleanCategories::compressionBacksUpThenShrinks()
{
    ICleanCategory *category = categoryOf(m_device, Category::PhotoCompress);
    const QVector<CleanItem> items = scan(category);
    QCOMPARE(items.size(), 2);
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    for (const CleanItem &item : items)
        category->AddItem(&item);
    RecordingCallback callback;
    QVector<std::string> done;
    // Records the file name of each item-done note, in the order the notes arrive.
    callback.inspect = [&done](const Note &n) {
        if (n.type == ZU_NOTIFY_ITEM_DONE)
            done.append(static_cast<CleanItem *>(n.data)->fileName);
    };
    runJob(category->ProcessItems(&callback), callback);
    // Each of the two photos gives a note of type 64 and then one of type 14, and a job-done note
    // ends the job.
    QCOMPARE(callback.types(), (QVector<int>{64, 14, 64, 14, ZU_NOTIFY_JOB_DONE}));
    // The item of each result names the scanned photo, so the caller can find it.
    QCOMPARE(done, (QVector<std::string>{items[0].fileName, items[1].fileName}));
    // Compression frees three quarters of each photo's size: (4000000 + 2000000) * 3 / 4 = 4500000
    // bytes.
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()) - freeBefore, qint64((4000000 + 2000000) * 3 / 4));
    QVERIFY(QFileInfo(QDir(m_backup).filePath("TEST-DEVICE-1/Compress/IMG_0001.JPG")).isFile());
    QVERIFY(scan(category).isEmpty()); // a compressed photo is not offered again
    // The compressed photos are still offered for export, along with the video: three items.
    QCOMPARE(scan(categoryOf(m_device, Category::PhotoExport)).size(), 3);
}

void TestCleanCategories::unwritableBackupStopsAndKeepsItems_data()
{
    QTest::addColumn<Category>("which");
    QTest::addColumn<bool>("process");
    QTest::newRow("back up and delete large files") << Category::Large << true;
    QTest::newRow("back up and delete photos") << Category::PhotoExport << true;
    QTest::newRow("compress photos") << Category::PhotoCompress << true;
    // Export alone also needs the backup folder, so it fails in the same way.
    QTest::newRow("export large files") << Category::Large << false;
}

void TestCleanCategories::unwritableBackupStopsAndKeepsItems()
{
    QFETCH(Category, which);
    QFETCH(bool, process);
    ICleanCategory *category = categoryOf(m_device, which);
    const QVector<CleanItem> items = scan(category);
    QVERIFY(!items.isEmpty());
    const int handle = ZuSimDefaultHandle();
    const qint64 freeBefore = ZuSimFreeSpace(handle);
    // A file where the backup folder should be: no copy can be written (as with a full
    // or read-only folder; permissions do not stop root).
    const QString blocked = writeFile(m_dir->path(), "blocked", "not a folder");
    // The backup folder now names a regular file, so no folder can be created beneath it.
    ZuSimSetBackupFolder(blocked.toUtf8().constData());
    for (const CleanItem &item : items)
        category->AddItem(&item);
    RecordingCallback callback;
    // The failure code is both the runJob result and value1 of the only note.
    QCOMPARE(runJob(process ? category->ProcessItems(&callback) : category->ExportItems(&callback), callback),
             int(ZU_ERROR_BACKUP_FAILED));
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_FAILED});
    QCOMPARE(callback.notes().at(0).value1, qint64(ZU_ERROR_BACKUP_FAILED));
    // Nothing was removed or shrunk.
    QCOMPARE(ZuSimFreeSpace(handle), freeBefore);
    const QVector<CleanItem> after = scan(category);
    QCOMPARE(after.size(), items.size());
    // Sizes are compared too, so a photo that was compressed but kept would fail here.
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(after[i].size, items[i].size);
}

void TestCleanCategories::backupFolderIsTheSharedRule_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("folder"); // "": the device has none
    // A reported id maps to its folder name: a slash becomes %2F and each dot of ".." becomes %2E.
    // An id that starts with NUL or is longer than 255 bytes gets no folder.
    QTest::newRow("plain") << "TEST-DEVICE-2"
                           << "TEST-DEVICE-2";
    QTest::newRow("slash") << "phone/7"
                           << "phone%2F7";
    QTest::newRow("dot dot") << ".."
                             << "%2E%2E";
    QTest::newRow("starts with NUL") << QChar(0) + QStringLiteral("NUL") << QString();
    QTest::newRow("over 255 bytes") << QString(300, QLatin1Char('x')) << QString();
}

// The copies go to the folder zuDeviceFolderName gives for the id the device reports, the
// name the program opens; a device without one has its copies fail and keeps its items.
void TestCleanCategories::backupFolderIsTheSharedRule()
{
    QFETCH(QString, id);
    QFETCH(QString, folder);
    // Reloads the fixture with only deviceId replaced while the device stays attached;
    // GetDeviceInfo then reports the new id.
    QJsonObject fixture = QJsonDocument::fromJson(kFixture).object();
    QJsonObject device = fixture.value(QStringLiteral("device")).toObject();
    device.insert(QStringLiteral("deviceId"), id);
    fixture.insert(QStringLiteral("device"), device);
    QVERIFY(ZuSimLoadFixture(writeFile(m_dir->path(), "id.json", QJsonDocument(fixture).toJson(QJsonDocument::Compact))
                                 .toUtf8()
                                 .constData()));
    DeviceInfo *info = nullptr;
    QCOMPARE(m_device->GetDeviceInfo(&info), 0);
    // zuDeviceFolderName must give the row's folder for that id, where an empty string means none.
    QCOMPARE(QString::fromStdString(zuDeviceFolderName(zuText(info->uniqueDeviceId))), folder);

    ICleanCategory *category = categoryOf(m_device, Category::Large);
    const QVector<CleanItem> items = scan(category);
    QVERIFY(!items.isEmpty());
    category->AddItem(&items[0]);
    RecordingCallback callback;
    const int result = runJob(category->ProcessItems(&callback), callback);
    QStringList written;
    // Lists every file written anywhere under the backup root, relative to it, so a file written
    // outside the expected folder also shows.
    QDirIterator it(m_backup, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        written << QDir(m_backup).relativeFilePath(it.next());
    if (folder.isEmpty()) {
        // Without a folder the job fails, writes nothing and deletes nothing.
        QCOMPARE(result, int(ZU_ERROR_BACKUP_FAILED));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
        QCOMPARE(scan(category).size(), items.size());
    } else {
        QCOMPARE(result, 0);
        // Exactly one file is written, at <folder>/Large/<name>.
        QCOMPARE(written, QStringList{folder + QStringLiteral("/Large/") + QString::fromStdString(items[0].fileName)});
    }
}

void TestCleanCategories::finishedScansReleaseTheirItems()
{
#if defined(VESTO_SANITIZE_ADDRESS) || defined(VESTO_SANITIZE_THREAD)
    QSKIP("the sanitizers keep freed memory in quarantine: resident size says nothing here");
#endif
    // 50,000 photos, scanned ten times: memory after the tenth scan stays within 10 % of
    // memory after the first (a job that kept its items grew by about 40 MB a scan).
    QJsonArray photos;
    for (int i = 0; i < 50000; ++i)
        photos.append(QJsonObject{{"name", QStringLiteral("IMG_%1.JPG").arg(i)},
                                  {"path", QStringLiteral("/DCIM/100APPLE/IMG_%1.JPG").arg(i)},
                                  {"size", 1000 + i},
                                  {"time", 700000000 + i}});
    // The large fixture holds only photos, all of them offered for export.
    const QJsonObject fixture{{"device", QJsonObject{{"name", "Big"},
                                                     {"productType", "iPhone14,2"},
                                                     {"deviceId", "BIG-1"},
                                                     {"totalSpace", 64000000000.0},
                                                     {"usedSpace", 20000000000.0}}},
                              {"content", QJsonObject{{"photos", photos}}}};
    // Replaces the fixture init() loaded, then attaches a new device to it.
    ZuSimReset();
    ZuSimSetTimeScale(0);
    QVERIFY(ZuSimLoadFixture(writeFile(m_dir->path(), "big.json", QJsonDocument(fixture).toJson(QJsonDocument::Compact))
                                 .toUtf8()
                                 .constData()));
    m_events = std::make_unique<DeviceEvents>();
    m_device = attachDefaultDevice(*m_events);
    QVERIFY(m_device);
    ICleanCategory *category = categoryOf(m_device, Category::PhotoExport);
    // Counts scan items without copying them, so the test itself keeps nothing between scans.
    auto scanOnce = [category] {
        RecordingCallback callback;
        std::atomic<int> items{0};
        callback.inspect = [&items](const Note &n) {
            items += n.type == ZU_NOTIFY_SCAN_ITEM ? 1 : 0;
        };
        runJob(category->Scan(&callback), callback);
        return items.load();
    };
    QCOMPARE(scanOnce(), 50000);
    // The baseline is taken after the first scan, so memory allocated only once is already
    // counted.
    const qint64 first = residentKb();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(scanOnce(), 50000);
    const qint64 tenth = residentKb();
    // Allows 10 % growth: a first reading of 200000 kB permits up to 220000 kB.
    QVERIFY2(tenth <= first + first / 10,
             qPrintable(QStringLiteral("%1 kB after one scan, %2 kB after ten").arg(first).arg(tenth)));
}

void TestCleanCategories::appScanWritesIcons()
{
    IAppManager *apps = nullptr;
    QCOMPARE(m_device->GetAppManager(&apps), 0);
    RecordingCallback callback;
    QVector<DeviceAppInfo> seen;
    callback.inspect = [&seen](const Note &n) {
        if (n.type == ZU_NOTIFY_SCAN_ITEM)
            seen.append(*static_cast<DeviceAppInfo *>(n.data));
    };
    runJob(apps->Scan(&callback), callback);
    // Three apps give three notes of type 13 and then job-done.
    QCOMPARE(callback.types(), (QVector<int>{13, 13, 13, ZU_NOTIFY_JOB_DONE}));
    QCOMPARE(seen[0].name, std::string("微信"));
    QCOMPARE(seen[0].id, std::string("com.tencent.xin"));
    QCOMPARE(seen[0].dataSize, int64_t(1800000000));
    QCOMPARE(seen[0].appSize, int64_t(600000000));
    // Icons are named after each app's display name, including non-ASCII names.
    QVERIFY(QFileInfo(QDir(m_cache).filePath(QStringLiteral("appIconTemp/微信.png"))).isFile());
    QVERIFY(QFileInfo(QDir(m_cache).filePath("appIconTemp/WhatsApp.png")).isFile());
    // A name that is not a plain file name gets no icon, and nothing is
    // written outside the icon folder.
    QCOMPARE(seen[2].iconState, 0);
    QVERIFY(!QFileInfo::exists(QDir(m_cache).filePath("evil.png")));
    QVERIFY(!QFileInfo::exists(QDir(m_cache).filePath("appIconTemp/evil.png")));
}

void TestCleanCategories::uninstallRemovesApp()
{
    IAppManager *apps = nullptr;
    m_device->GetAppManager(&apps);
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    DeviceAppInfo app;
    app.id = "net.whatsapp.WhatsApp";
    app.name = "WhatsApp";
    RecordingCallback callback;
    DeviceAppInfo removed;
    callback.inspect = [&removed](const Note &n) {
        if (n.data)
            removed = *static_cast<DeviceAppInfo *>(n.data);
    };
    IDeviceJob *job = apps->Uninstall(&callback, &app);
    app.id = "overwritten"; // the library keeps its own copy
    QCOMPARE(runJob(job, callback), 0);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
    QCOMPARE(removed.name, std::string("WhatsApp"));
    // 230000000 + 1000000000 = 1230000000, the fixture's app and data sizes of WhatsApp.
    QCOMPARE(removed.appSize + removed.dataSize, int64_t(1230000000));
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()) - freeBefore, qint64(1230000000));
    RecordingCallback rescan;
    runJob(apps->Scan(&rescan), rescan);
    // Two of the three apps remain after the uninstall.
    QCOMPARE(rescan.notes().last().value1, qint64(2));
}

void TestCleanCategories::uninstallUnknownAppFails()
{
    IAppManager *apps = nullptr;
    m_device->GetAppManager(&apps);
    DeviceAppInfo app;
    app.id = "com.not.installed";
    RecordingCallback callback;
    QVERIFY(runJob(apps->Uninstall(&callback, &app), callback) != 0);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_FAILED});
    // The failure note carries no app.
    QVERIFY(!callback.notes().last().data);
    // A null app gives no job at all.
    QVERIFY(!apps->Uninstall(&callback, nullptr));
}

void TestCleanCategories::uninstallOfFailingAppKeepsIt()
{
    IAppManager *apps = nullptr;
    m_device->GetAppManager(&apps);
    // Makes the simulator fail any uninstall of this app until the faults are cleared.
    ZuSimSetFailingApp(ZuSimDefaultHandle(), "net.whatsapp.WhatsApp");
    const qint64 freeBefore = ZuSimFreeSpace(ZuSimDefaultHandle());
    DeviceAppInfo app;
    app.id = "net.whatsapp.WhatsApp";
    RecordingCallback callback;
    QVERIFY(runJob(apps->Uninstall(&callback, &app), callback) != 0);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_FAILED});
    QCOMPARE(ZuSimFreeSpace(ZuSimDefaultHandle()), freeBefore);
    // Another app goes as usual; clearing the faults lets the first one go too.
    DeviceAppInfo other;
    other.id = "com.tencent.xin";
    RecordingCallback otherCallback;
    QCOMPARE(runJob(apps->Uninstall(&otherCallback, &other), otherCallback), 0);
    ZuSimClearFaults();
    RecordingCallback again;
    QCOMPARE(runJob(apps->Uninstall(&again, &app), again), 0);
    QCOMPARE(again.types(), QVector<int>{ZU_NOTIFY_JOB_DONE});
}

void TestCleanCategories::scanOfDepartedDeviceFails()
{
    const int before = m_events->events().size();
    ZuSimDetachDevice(ZuSimDefaultHandle(), 0);
    // Waits for the detach event, so the scan below runs against a device that has already left.
    QVERIFY(m_events->waitForCount(before + 1));
    RecordingCallback callback;
    runJob(categoryOf(m_device, Category::Storage)->Scan(&callback), callback);
    QCOMPARE(callback.types(), QVector<int>{ZU_NOTIFY_JOB_FAILED});
    // The failure note's value1 holds ZU_ERROR_DEVICE_GONE.
    QCOMPARE(callback.notes().last().value1, qint64(ZU_ERROR_DEVICE_GONE));
}

QTEST_GUILESS_MAIN(TestCleanCategories)
#include "TestCleanCategories.moc"
