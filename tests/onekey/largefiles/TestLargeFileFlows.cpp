// Large files end to end through the real main window and the simulated device: the
// large-file scan and its list, Export Only of exactly the picked files into the
// device's large-file folder with the count n/N, Back Up & Delete whose files a new scan
// no longer finds, a device file name that tries to leave the folder, Stop on each of the
// four export and delete progress pages, which ends on a stopped page that counts what the
// device deleted, failed jobs and scans that say so and keep what the device still holds,
// and same-named photos whose copies never replace one another.
#include "../core/FullDisk.h"

#include <FlowDriver.h>
#include <RecordingShellServices.h>
#include <Controller.h>
#include <GlobalData.h>
#include <ImageCompressionFinshed.h>
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
#include <LargeFilesCleanView.h>
#include <LargeFilesProcessView.h>
#include <MainView.h>
#include <OneKeyPage.h>
#include <SizeText.h>
#include <TaskCallback.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuModel.h>
#include <ZuOneKeyClearModel.h>
#include <ZuProgressBarGif.h>
#include <ZuStyleTableWidget.h>

#include <zudriver_sim.h>

#include <QCheckBox>
#include <QDir>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

const auto kOneKey = FeatureModel::OneKeyClean;

QList<OneKeyItemRecord> largeFiles()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->mutex());
    return store->m_oneKeyResult.m_largeFiles;
}

QList<PhotoRecord> exportList()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->mutex());
    return store->m_oneKeyResult.m_photoExport;
}

QSet<QString> names(const QList<OneKeyItemRecord> &list, bool checkedOnly)
{
    QSet<QString> out;
    for (const OneKeyItemRecord &record : list) {
        if (!checkedOnly || record.m_checked)
            out.insert(record.m_name);
    }
    return out;
}

// Files in every folder of this name under root, and every file anywhere under root.
QSet<QString> filesIn(const QString &root, const QString &folderName, QStringList *all = nullptr)
{
    QSet<QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (all)
            all->append(path);
        if (QFileInfo(path).dir().dirName() == folderName)
            files.insert(QFileInfo(path).fileName());
    }
    return files;
}

ZuOneKeyClearModel *model(FlowDriver &flow)
{
    return qobject_cast<ZuOneKeyClearModel *>(flow.model(kOneKey));
}

template<typename T> T *pageOf(FlowDriver &flow, int index)
{
    return qobject_cast<T *>(model(flow)->page(index));
}

LargeFilesCleanView *list(FlowDriver &flow)
{
    return pageOf<LargeFilesCleanView>(flow, OneKeyPage::LargeFiles);
}

bool scanLargeFiles(FlowDriver &flow)
{
    return flow.waitForPage(kOneKey, OneKeyPage::Start) && flow.clickButton(QStringLiteral("pushButton_Large"))
           && flow.waitForPage(kOneKey, OneKeyPage::LargeFiles, 20000);
}

bool scanPhotos(FlowDriver &flow)
{
    return flow.waitForPage(kOneKey, OneKeyPage::Start) && flow.clickButton(QStringLiteral("pushButton_Photos"))
           && flow.waitForPage(kOneKey, OneKeyPage::PhotoResult, 20000);
}

// The shipped fixture changed by edit, written into the flow's folder; "" on failure.
QString editedFixture(FlowDriver &flow, const std::function<void(QJsonObject &content)> &edit)
{
    QFile in(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject fixture = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject content = fixture.value(QStringLiteral("content")).toObject();
    edit(content);
    fixture.insert(QStringLiteral("content"), content);
    const QString path = flow.filePath(QStringLiteral("fixture.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
    return path;
}

// A fixture with one more large file, whose device name tries to climb out of the folder.
QString fixtureWithEscapingName(FlowDriver &flow)
{
    return editedFixture(flow, [](QJsonObject &content) {
        QJsonArray files = content.value(QStringLiteral("largeFiles")).toArray();
        files.prepend(QJsonObject{{"name", "../../../escaped.MOV"},
                                  {"path", "/DCIM/../../escaped.MOV"},
                                  {"size", 123456789},
                                  {"time", 700000000}});
        content.insert(QStringLiteral("largeFiles"), files);
    });
}

// Three photos, two of them named IMG_0001.JPG in two folders.
QString fixtureWithSameNamedPhotos(FlowDriver &flow)
{
    return editedFixture(flow, [](QJsonObject &content) {
        auto photo = [](const char *folder, const char *name, int size) {
            return QJsonObject{{"name", name},
                               {"path", QStringLiteral("/DCIM/%1/%2").arg(QLatin1String(folder), QLatin1String(name))},
                               {"size", size},
                               {"time", 725000867},
                               {"width", 4032},
                               {"height", 3024},
                               {"video", false},
                               {"compressible", false}};
        };
        content.insert(QStringLiteral("photos"), QJsonArray{photo("100APPLE", "IMG_0001.JPG", 2100000),
                                                            photo("101APPLE", "IMG_0001.JPG", 3400000),
                                                            photo("101APPLE", "IMG_0002.JPG", 1800000)});
    });
}

bool startFlow(FlowDriver &flow, bool escapingName = false)
{
    if (!flow.start())
        return false;
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    if (escapingName && !ZuSimLoadFixture(QFile::encodeName(fixtureWithEscapingName(flow)).constData()))
        return false;
    flow.attachDevice();
    return flow.waitForConnected() && scanLargeFiles(flow);
}

void checkRows(FlowDriver &flow, const QList<int> &rows)
{
    for (int row : rows)
        QTest::mouseClick(list(flow)->table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list(flow)->rowCheckBoxRect(row).center());
}

// Waits until the hub has delivered a fresh scan response on the GUI thread: every
// notification of an earlier job, queued before it, has been handled by then. The app
// scan leaves the photo and large-file lists alone.
bool drainEngine(FlowDriver &flow)
{
    QObject context;
    bool arrived = false;
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond, &context, [&arrived] { arrived = true; },
        Qt::QueuedConnection);
    CController::GetInstance()->PostOneKeyScan(ScanApps);
    return QTest::qWaitFor([&] { return arrived; }, 10000) || (qWarning("%s", qPrintable(flow.where())), false);
}

} // namespace

class TestLargeFileFlows : public QObject
{
    Q_OBJECT

private slots:
    void exportOnlyExportsThePicks();
    void backUpAndDeleteRemovesThePicks();
    void nameThatClimbsStaysInItsFolder();
    void stopEndsOnTheStoppedPage_data();
    void stopEndsOnTheStoppedPage();
    void failedExportEndsStopped();
    void failedDeleteKeepsThePicks();
    void unwritableFolderIsNamed_data();
    void unwritableFolderIsNamed();
    void failedScanSaysSo();
    void sameNamedPhotosKeepEveryCopy();
    void leaveResultBoxIsOneBox();
    void exportWithoutDeviceStaysAndSaysSo();
    void backupFolderFollowsTheDeviceId_data();
    void backupFolderFollowsTheDeviceId();
};

void TestLargeFileFlows::exportOnlyExportsThePicks()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int onDevice = ZuSimRecordCount(1, "largeFiles", false);
    QCOMPARE(list(flow)->table()->model()->rowCount(), largeFiles().size());
    QVERIFY(largeFiles().size() >= 4);
    checkRows(flow, {1, 3});
    const QSet<QString> picked = names(largeFiles(), true);
    QCOMPARE(picked.size(), 2);

    QSignalSpy counted(model(flow), &ZuOneKeyClearModel::signalLargeExport);
    auto *progress = pageOf<LargeFilesProcessView>(flow, OneKeyPage::LargeExporting);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    // The click posted the job and showed its page with the tabs locked.
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::LargeExporting));
    QVERIFY(!flow.tabEnabled(FeatureModel::EraseAllData));
    QCOMPARE(progress->exportTotal(), 2);
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeExported, 20000));
    QCOMPARE(counted.size(), 2);
    QCOMPARE(counted.at(0).at(0).toInt(), 1);
    QCOMPARE(counted.at(1).at(0).toInt(), 2);
    QCOMPARE(progress->progressPanel()->findChild<QProgressBar *>()->value(), 100);
    QVERIFY(flow.allTabs(true));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::LargeExported);
    QVERIFY(finished->isSuccessPage() && !finished->isStopped());
    QVERIFY(finished->folderPath().endsWith(QStringLiteral("/Large")));
    // Exactly the picks in the export folder; the device keeps them; nothing is saved.
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Large")), picked);
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice);
    QVERIFY(!QFile::exists(flow.filePath(QStringLiteral("CleanSizeConfig.ini")))
            || !QFile(flow.filePath(QStringLiteral("CleanSizeConfig.ini"))).readAll().contains("AllCleanSize=1"));
    QCOMPARE(model(flow)->totalReleased(), quint64(0));

    // A second export: each file moves the count once.
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(scanLargeFiles(flow));
    checkRows(flow, {0});
    counted.clear();
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeExported, 20000));
    QCOMPARE(counted.size(), 1);
    QCOMPARE(progress->progressPanel()->findChild<QProgressBar *>()->value(), 100);
}

void TestLargeFileFlows::backUpAndDeleteRemovesThePicks()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int onDevice = ZuSimRecordCount(1, "largeFiles", false);
    checkRows(flow, {0, 2});
    const QSet<QString> picked = names(largeFiles(), true);
    quint64 bytes = 0;
    for (const OneKeyItemRecord &record : largeFiles())
        bytes += record.m_checked ? record.m_size : 0;
    QVERIFY(flow.clickButton(QStringLiteral("PushButtonNext")));
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::LargeDeleting));
    QVERIFY(!flow.tabEnabled(FeatureModel::EraseAllData));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeDeleted, 20000));
    QVERIFY(flow.allTabs(true));
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice - 2);
    QVERIFY(filesIn(flow.path(), QStringLiteral("Large")).contains(picked));
    // Released and saved.
    QCOMPARE(model(flow)->totalReleased(), bytes);
    QFile config(flow.filePath(QStringLiteral("CleanSizeConfig.ini")));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(config.readAll().contains("AllCleanSize=" + QByteArray::number(bytes)));

    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(scanLargeFiles(flow));
    const QSet<QString> left = names(largeFiles(), false);
    QCOMPARE(left.size(), onDevice - 2);
    QVERIFY(!left.intersects(picked));
    QCOMPARE(list(flow)->table()->model()->rowCount(), left.size());
}

void TestLargeFileFlows::nameThatClimbsStaysInItsFolder()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow, true));
    const int row = largeFiles().indexOf([] {
        OneKeyItemRecord r;
        r.m_name = QStringLiteral("../../../escaped.MOV");
        return r;
    }());
    QVERIFY(row >= 0);
    checkRows(flow, {row});
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeExported, 20000));
    QStringList all;
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Large"), &all), QSet<QString>{QStringLiteral("escaped.MOV")});
    for (const QString &path : qAsConst(all)) {
        if (QFileInfo(path).fileName() == QLatin1String("escaped.MOV"))
            QVERIFY2(path.contains(QStringLiteral("/backup/")), qPrintable(path));
    }
}

void TestLargeFileFlows::stopEndsOnTheStoppedPage_data()
{
    QTest::addColumn<bool>("photos");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("progressPage");
    QTest::addColumn<int>("stoppedPage");
    QTest::newRow("large-file export") << false << "pushButton_exportOnly" << int(OneKeyPage::LargeExporting)
                                       << int(OneKeyPage::LargeExported);
    QTest::newRow("large-file delete") << false << "PushButtonNext" << int(OneKeyPage::LargeDeleting)
                                       << int(OneKeyPage::LargeDeleted);
    QTest::newRow("photo export") << true << "pushButton_exportOnly" << int(OneKeyPage::PhotoExporting)
                                  << int(OneKeyPage::PhotosExported);
    QTest::newRow("photo delete") << true << "pushButton_start" << int(OneKeyPage::PhotoExportDeleting)
                                  << int(OneKeyPage::PhotosDeleted);
}

void TestLargeFileFlows::stopEndsOnTheStoppedPage()
{
    QFETCH(bool, photos);
    QFETCH(QString, button);
    QFETCH(int, progressPage);
    QFETCH(int, stoppedPage);
    FlowDriver flow;
    QVERIFY(flow.start());
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    int picked = 0;
    if (photos) {
        QVERIFY(scanPhotos(flow));
        QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
        QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
        picked = ZuSimRecordCount(1, "photos", false);
    } else {
        QVERIFY(scanLargeFiles(flow));
        QTest::mouseClick(list(flow)->headerCheckBox(), Qt::LeftButton);
        picked = largeFiles().size();
    }
    const int onDevice = ZuSimRecordCount(1, photos ? "photos" : "largeFiles", false);
    const qint64 freeBefore = ZuSimFreeSpace(1);
    // Slow enough that Stop lands while the job runs.
    ZuSimSetTimeScale(0.3);
    QVERIFY(flow.clickButton(button));
    QVERIFY(flow.waitForPage(kOneKey, progressPage));
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("btnStop")));
    QCOMPARE(flow.currentPage(kOneKey), stoppedPage);
    QVERIFY(flow.allTabs(true));
    QCOMPARE(model(flow)->runningExport(), 0);
    auto *finished = pageOf<ImageCompressionFinshed>(flow, stoppedPage);
    QVERIFY(finished->isStopped());
    QVERIFY(!finished->isSuccessPage());

    // The stopped job's late notifications, if any, change nothing.
    ZuSimSetTimeScale(0.001);
    QVERIFY(drainEngine(flow));
    QCOMPARE(flow.currentPage(kOneKey), stoppedPage);
    QVERIFY(finished->isStopped());
    const QString folder = photos ? QStringLiteral("Export") : QStringLiteral("Large");
    QVERIFY(filesIn(flow.path(), folder).size() < picked);
    const int left = ZuSimRecordCount(1, photos ? "photos" : "largeFiles", false);
    if (progressPage == OneKeyPage::LargeDeleting || progressPage == OneKeyPage::PhotoExportDeleting) {
        QVERIFY(left > onDevice - picked);
        // Every file the device deleted counts, the one deleted as the stop landed too.
        const quint64 freed = quint64(ZuSimFreeSpace(1) - freeBefore);
        QCOMPARE(finished->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(), formatSize(freed, 2));
        QCOMPARE(model(flow)->totalReleased(), freed);
    }
    // The lists still offer every file the device still holds, and only those.
    const int offered = photos ? exportList().size() : largeFiles().size();
    QCOMPARE(offered, left);

    // The next job of the kind ends on the completed look again.
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    if (!photos) {
        QVERIFY(scanLargeFiles(flow));
        checkRows(flow, {0});
        QVERIFY(flow.clickButton(button));
        QVERIFY(flow.waitForPage(kOneKey, stoppedPage, 20000));
        QVERIFY(!finished->isStopped());
        QVERIFY(finished->isSuccessPage());
    }
}

void TestLargeFileFlows::failedExportEndsStopped()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    checkRows(flow, {0, 1, 2});
    // The device fails while it reports the second file.
    ZuSimFailAtNotification(1, ZU_SIM_JOB_CLEAN, 2, -1);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeExported, 20000));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::LargeExported);
    QVERIFY(finished->isStopped());
    QVERIFY(!finished->isSuccessPage());
    QVERIFY(flow.allTabs(true));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("did not finish")));
    QVERIFY(filesIn(flow.path(), QStringLiteral("Large")).size() < 3);
    ZuSimClearFaults();
}

// Back Up & Delete whose copies cannot be written: nothing is deleted, the job ends in its
// stopped look, and the list still offers every file with the picks still picked.
void TestLargeFileFlows::failedDeleteKeepsThePicks()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int onDevice = ZuSimRecordCount(1, "largeFiles", false);
    checkRows(flow, {0, 2});
    const QSet<QString> picked = names(largeFiles(), true);
    QCOMPARE(picked.size(), 2);
    // A file where the backup folder should be: no copy can be written.
    const QString blocked = flow.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ZuSimSetBackupFolder(QFile::encodeName(blocked).constData());
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("PushButtonNext")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeDeleted, 20000));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::LargeDeleted);
    QVERIFY(finished->isStopped());
    QVERIFY(flow.allTabs(true));
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice);
    QCOMPARE(largeFiles().size(), onDevice);
    QCOMPARE(names(largeFiles(), true), picked);
    QCOMPARE(model(flow)->totalReleased(), quint64(0));

    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::Start));
    QCOMPARE(list(flow)->table()->model()->rowCount(), onDevice);
}

void TestLargeFileFlows::unwritableFolderIsNamed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("finishedPage");
    QTest::addColumn<bool>("full");
    QTest::newRow("export only into a full folder")
        << "pushButton_exportOnly" << int(OneKeyPage::LargeExported) << true;
    QTest::newRow("back up and delete into a full folder") << "PushButtonNext" << int(OneKeyPage::LargeDeleted) << true;
    QTest::newRow("export only where no folder can be made")
        << "pushButton_exportOnly" << int(OneKeyPage::LargeExported) << false;
    QTest::newRow("back up and delete where no folder can be made")
        << "PushButtonNext" << int(OneKeyPage::LargeDeleted) << false;
}

// A copy that cannot be written is the folder's fault, not the device's: the box names the
// folder and the cause; nothing whose copy failed leaves the device.
void TestLargeFileFlows::unwritableFolderIsNamed()
{
    QFETCH(QString, button);
    QFETCH(int, finishedPage);
    QFETCH(bool, full);
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int onDevice = ZuSimRecordCount(1, "largeFiles", false);
    checkRows(flow, {0, 2});
    const QString folder = flow.filePath(QStringLiteral("backup"));
    std::unique_ptr<FullDisk> disk;
    if (full) {
        disk = std::make_unique<FullDisk>();
        QVERIFY(disk->isActive());
    } else {
        // A file where the folder should be: nothing can be written under it.
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
    }
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(button));
    QVERIFY(flow.waitForPage(kOneKey, finishedPage, 20000));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    disk.reset();
    auto *finished = pageOf<ImageCompressionFinshed>(flow, finishedPage);
    QVERIFY(finished->isStopped());
    QVERIFY(flow.allTabs(true));
    const QString told = ZuMessageBox::lastAnsweredText();
    QVERIFY2(told.contains(QLatin1String("could not be written")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(folder)), qPrintable(told));
    QVERIFY2(!told.contains(QLatin1String("connect the device")), qPrintable(told));
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice);
    QCOMPARE(model(flow)->totalReleased(), quint64(0));
}

// A large-file scan that fails is no empty result: the start page comes back with a box
// that says so, and the tabs open again.
void TestLargeFileFlows::failedScanSaysSo()
{
    FlowDriver flow;
    QVERIFY(flow.start());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::Start));
    QVERIFY(ZuSimRecordCount(1, "largeFiles", false) > 3);
    // The device fails while it reports the third file.
    ZuSimFailAtNotification(1, ZU_SIM_JOB_SCAN, 3, -1);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_Large")));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, 20000);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("scan did not finish")));
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::Start));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!model(flow)->isScanRunning());
    ZuSimClearFaults();
    // The next scan finds the files.
    QVERIFY(scanLargeFiles(flow));
    QCOMPARE(largeFiles().size(), ZuSimRecordCount(1, "largeFiles", false));
}

// Two photos named IMG_0001.JPG in two folders: Export Only and then Back Up & Delete
// leave a copy of each photo from each job, none over another, and the deletion removes
// both from the device.
void TestLargeFileFlows::sameNamedPhotosKeepEveryCopy()
{
    FlowDriver flow;
    QVERIFY(flow.start());
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    QVERIFY(ZuSimLoadFixture(QFile::encodeName(fixtureWithSameNamedPhotos(flow)).constData()));
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(scanPhotos(flow));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
    QCOMPARE(exportList().size(), 3);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotosExported, 20000));
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Export")),
             (QSet<QString>{"IMG_0001.JPG", "IMG_0001 (2).JPG", "IMG_0002.JPG"}));
    QCOMPARE(ZuSimRecordCount(1, "photos", false), 3);

    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(scanPhotos(flow));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_start")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotosDeleted, 20000));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::PhotosDeleted);
    QVERIFY(finished->isSuccessPage() && !finished->isStopped());
    // The earlier export is still there beside the new copies.
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Export")),
             (QSet<QString>{"IMG_0001.JPG", "IMG_0001 (2).JPG", "IMG_0001 (3).JPG", "IMG_0001 (4).JPG", "IMG_0002.JPG",
                            "IMG_0002 (2).JPG"}));
    QCOMPARE(ZuSimRecordCount(1, "photos", false), 0);
    QVERIFY(exportList().isEmpty());
}

// The large-file list, the photo result and the overall result ask the same
// leave-the-result question, translated once.
void TestLargeFileFlows::leaveResultBoxIsOneBox()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VESTO_BIN_DIR "/language/main/German.qm")));
    QCoreApplication::installTranslator(&german);
    const QString text = QCoreApplication::translate(
        "ScanResultLeaveBox", "If you go back, the scanning result won't be saved. Are you sure you want to go back?");
    QVERIFY(text.startsWith(QString::fromUtf8("Wenn Sie zurückgehen")));
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    auto asks = [&flow, &text](const QString &back) {
        flow.answerNextBox(ZuMessageBox::No);
        return flow.clickButton(back) && ZuMessageBox::pendingAnswers() == 0
               && ZuMessageBox::lastAnsweredText() == text;
    };
    QVERIFY(asks(QStringLiteral("PushButtonBack")));
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::LargeFiles));
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("PushButtonBack")));
    QVERIFY(scanPhotos(flow));
    QVERIFY(asks(QStringLiteral("pushButton_back")));
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_back")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::Start));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::OverallResult, 20000));
    // The category rows have buttons of the same name: the page's own Back sits in its bar.
    QPushButton *back = nullptr;
    for (auto *button : model(flow)->page(OneKeyPage::OverallResult)->findChildren<QPushButton *>("pushButton")) {
        if (button->parentWidget()->objectName() == QLatin1String("widget"))
            back = button;
    }
    QVERIFY(back);
    flow.answerNextBox(ZuMessageBox::No);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), text);
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::OverallResult));
    QCoreApplication::removeTranslator(&german);
}

// The model alone, with no device attached: Export Only posts nothing, so the list stays,
// the tabs open again and a box says why.
void TestLargeFileFlows::exportWithoutDeviceStaysAndSaysSo()
{
    ZuSimReset();
    RecordingShellServices services;
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> lock(store->mutex());
        OneKeyItemRecord record;
        record.m_key = record.m_name = QStringLiteral("IMG_1.MOV");
        record.m_size = 1 << 24;
        store->m_oneKeyResult.m_largeFiles = {record};
    }
    ZuOneKeyClearModel model(nullptr);
    model.show();
    model.RefreshResultPages();
    model.SwitchPage(OneKeyPage::LargeFiles);
    auto *page = model.pageAs<LargeFilesCleanView>(OneKeyPage::LargeFiles);
    QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, Qt::NoModifier, page->rowCheckBoxRect(0).center());
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(page->findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_exportOnly")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("could not be exported")));
    QCOMPARE(model.currentPage(), int(OneKeyPage::LargeFiles));
    QCOMPARE(services.tabsCalls, (QList<bool>{false, true}));
    QCOMPARE(model.runningExport(), 0);
    CGlobalData::GetInstance()->m_oneKeyResult = OneKeyScanResult();
}

void TestLargeFileFlows::backupFolderFollowsTheDeviceId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("hasFolder");
    QTest::newRow("id with a slash") << "00008110/7" << true;
    QTest::newRow("id of two dots") << ".." << true;
    QTest::newRow("id too long for a folder name") << QString(300, QLatin1Char('x')) << false;
}

// Back Up & Delete of a device whose id is no plain folder name: "Open Backup Folder"
// opens the folder the copies went to; an id that can name no folder is told as such,
// and nothing leaves the device.
void TestLargeFileFlows::backupFolderFollowsTheDeviceId()
{
    QFETCH(QString, id);
    QFETCH(bool, hasFolder);
    FlowDriver flow;
    QVERIFY(flow.start());
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    QFile in(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject device = fixture.value(QStringLiteral("device")).toObject();
    device.insert(QStringLiteral("deviceId"), id);
    fixture.insert(QStringLiteral("device"), device);
    QFile out(flow.filePath(QStringLiteral("fixture.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
    out.close();
    QVERIFY2(ZuSimLoadFixture(QFile::encodeName(out.fileName()).constData()), ZuSimLastError());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(scanLargeFiles(flow));
    const int onDevice = ZuSimRecordCount(1, "largeFiles", false);
    checkRows(flow, {0});
    const QSet<QString> picked = names(largeFiles(), true);
    if (!hasFolder)
        flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("PushButtonNext")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeDeleted, 20000));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::LargeDeleted);

    if (!hasFolder) {
        QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
        const QString told = ZuMessageBox::lastAnsweredText();
        QVERIFY2(told.contains(QLatin1String("cannot be used as a folder name")), qPrintable(told));
        QVERIFY(finished->isStopped());
        QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice);
        QVERIFY(filesIn(flow.path(), QStringLiteral("Large")).isEmpty());
        return;
    }
    QVERIFY(finished->isSuccessPage());
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice - 1);
    UrlCatcher opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "handle");
    emit finished->findChild<QLabel *>(QStringLiteral("label_open_backup_folder"))->linkActivated(QStringLiteral("x"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened.urls.size(), 1);
    const QDir folder(opened.urls.at(0).toLocalFile());
    QVERIFY2(folder.absolutePath().startsWith(QDir(flow.filePath(QStringLiteral("backup"))).absolutePath() + '/'),
             qPrintable(folder.absolutePath()));
    const QStringList files = folder.entryList(QDir::Files);
    QCOMPARE(QSet<QString>(files.begin(), files.end()), picked);
}

QTEST_MAIN(TestLargeFileFlows)
#include "TestLargeFileFlows.moc"
