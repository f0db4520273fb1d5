// Large files end to end through the real main window and the simulated device: the
// large-file scan and its list, Export Only of exactly the picked files into the
// device's large-file folder with the count n/N, Back Up & Delete whose files a new scan
// no longer finds, a device file name that tries to leave the folder, and Stop on each
// of the four export and delete progress pages, which ends on a stopped page.
#include <FlowDriver.h>
#include <RecordingShellServices.h>
#include <Controller.h>
#include <GlobalData.h>
#include <ImageCompressionFinshed.h>
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
#include <LargeFilesCleanCheckBox.h>
#include <LargeFilesCleanView.h>
#include <LargeFilesProcessView.h>
#include <MainView.h>
#include <OneKeyPage.h>
#include <TaskCallback.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuModel.h>
#include <ZuOneKeyClearModel.h>
#include <ZuProgressBarGif.h>
#include <ZuStyleTableWidget.h>

#include <zudriver_sim.h>

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// Feature key of the one-key clean model that every page lookup in these tests goes through.
const auto kOneKey = FeatureModel::OneKeyClean;

// Returns a copy of the large-file results, taken from the global store under its mutex.
QList<OneKeyItemRecord> largeFiles()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->Mutex());
    return store->m_oneKeyResult.m_largeFiles;
}

// Builds a set of record names, or only the checked ones when checkedOnly is set. Duplicate names
// collapse into one entry.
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
    // Walks every file under root, including subfolders. A file counts only when its direct parent
    // folder is named folderName, and only its file name is kept, so equal names in two such
    // folders count once.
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

// The driver's one-key model, or null if the cast fails.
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

// Goes to the Start page, clicks the large-file button, then waits with the longer 20000 timeout
// for the result page. If a step fails, the later ones are skipped and false is returned.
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

// A fixture with one more large file, whose device name tries to climb out of the folder.
QString fixtureWithEscapingName(FlowDriver &flow)
{
    // Reads the simulator fixture from the build folder. Any read or write failure returns an
    // empty path.
    QFile in(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject fixture = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject content = fixture.value(QStringLiteral("content")).toObject();
    QJsonArray files = content.value(QStringLiteral("largeFiles")).toArray();
    // The extra record is prepended to largeFiles, so it comes first. Both its name and its path
    // climb with .. segments.
    files.prepend(QJsonObject{{"name", "../../../escaped.MOV"},
                              {"path", "/DCIM/../../escaped.MOV"},
                              {"size", 123456789},
                              {"time", 700000000}});
    content.insert(QStringLiteral("largeFiles"), files);
    fixture.insert(QStringLiteral("content"), content);
    // The edited fixture is written into the driver's own folder, and its path is returned.
    const QString path = flow.filePath(QStringLiteral("fixture.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
    return path;
}

// The backup folder, and the fixture when asked for, are set in the simulator before the device is
// attached and scanned.
bool startFlow(FlowDriver &flow, bool escapingName = false)
{
    if (!flow.start())
        return false;
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    // A failed fixture load ends the start. Without escapingName no fixture is loaded.
    if (escapingName && !ZuSimLoadFixture(QFile::encodeName(fixtureWithEscapingName(flow)).constData()))
        return false;
    flow.attachDevice();
    return flow.waitForConnected() && scanLargeFiles(flow);
}

// Clicks each listed row's box once, so a row that is already checked would be unchecked.
void checkRows(FlowDriver &flow, const QList<int> &rows)
{
    for (int row : rows)
        QTest::mouseClick(list(flow)->RowCheckBox(row)->checkBox(), Qt::LeftButton);
}

// Waits until the hub has delivered a fresh scan response on the GUI thread: every
// notification of an earlier job, queued before it, has been handled by then.
bool drainEngine(FlowDriver &flow)
{
    // The context object is destroyed on return, which drops the connection before arrived goes
    // out of scope.
    QObject context;
    bool arrived = false;
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond, &context, [&arrived] { arrived = true; },
        Qt::QueuedConnection);
    CController::GetInstance()->PostOneKeyScan(8);
    // On timeout the driver's location is logged and false is returned. The comma expression runs
    // qWarning only in that case.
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
    void exportWithoutDeviceStaysAndSaysSo();
};

void TestLargeFileFlows::exportOnlyExportsThePicks()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    // The device's large-file count before the export, used later to show that nothing was
    // removed.
    const int onDevice = ZuSimRecordCount(1, "largeFiles", false);
    QCOMPARE(list(flow)->table()->rowCount(), largeFiles().size());
    QVERIFY(largeFiles().size() >= 4);
    // Rows 1 and 3 are picked, which is why at least four rows are required.
    checkRows(flow, {1, 3});
    const QSet<QString> picked = names(largeFiles(), true);
    QCOMPARE(picked.size(), 2);

    // One signalLargeExport per exported file. Its first argument is the running n of n/N.
    QSignalSpy counted(model(flow), &ZuOneKeyClearModel::signalLargeExport);
    auto *progress = pageOf<LargeFilesProcessView>(flow, OneKeyPage::LargeExporting);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    // The click posted the job and showed its page with the tabs locked.
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::LargeExporting));
    QVERIFY(!flow.tabEnabled(FeatureModel::EraseAllData));
    // The total N on the progress page equals the two picks.
    QCOMPARE(progress->exportTotal(), 2);
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeExported, 20000));
    // Exactly one notification per file, counting 1 and then 2.
    QCOMPARE(counted.size(), 2);
    QCOMPARE(counted.at(0).at(0).toInt(), 1);
    QCOMPARE(counted.at(1).at(0).toInt(), 2);
    QCOMPARE(progress->progressPanel()->findChild<QProgressBar *>()->value(), 100);
    QVERIFY(flow.allTabs(true));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::LargeExported);
    QVERIFY(finished->isSuccessPage() && !finished->isStopped());
    // The finished page points at a folder named Large, the same name filesIn matches.
    QVERIFY(finished->folderPath().endsWith(QStringLiteral("/Large")));
    // Exactly the picks in the export folder; the device keeps them; nothing is saved.
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Large")), picked);
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice);
    // Either the clean-size config is absent or it holds no AllCleanSize of 1, and the released
    // total stays 0 after an export.
    QVERIFY(!QFile::exists(flow.filePath(QStringLiteral("CleanSizeConfig.ini")))
            || !QFile(flow.filePath(QStringLiteral("CleanSizeConfig.ini"))).readAll().contains("AllCleanSize=1"));
    QCOMPARE(model(flow)->totalReleased(), quint64(0));

    // A second export: each file moves the count once.
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(scanLargeFiles(flow));
    checkRows(flow, {0});
    // The spy is cleared so the count covers only the second export.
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
    // Sum of the checked records' sizes: the bytes the delete should release and save.
    quint64 bytes = 0;
    for (const OneKeyItemRecord &record : largeFiles())
        bytes += record.m_checked ? record.m_size : 0;
    // PushButtonNext starts Back Up & Delete and shows the deleting page at once, with the tabs
    // locked.
    QVERIFY(flow.clickButton(QStringLiteral("PushButtonNext")));
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::LargeDeleting));
    QVERIFY(!flow.tabEnabled(FeatureModel::EraseAllData));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeDeleted, 20000));
    QVERIFY(flow.allTabs(true));
    // The device has two files fewer, and every pick appears among the files of a Large folder.
    QCOMPARE(ZuSimRecordCount(1, "largeFiles", false), onDevice - 2);
    QVERIFY(filesIn(flow.path(), QStringLiteral("Large")).contains(picked));
    // Released and saved.
    QCOMPARE(model(flow)->totalReleased(), bytes);
    QFile config(flow.filePath(QStringLiteral("CleanSizeConfig.ini")));
    QVERIFY(config.open(QIODevice::ReadOnly));
    // The saved AllCleanSize equals the summed bytes.
    QVERIFY(config.readAll().contains("AllCleanSize=" + QByteArray::number(bytes)));

    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    // A fresh scan lists only the remaining files, none with a picked name, and the table has one
    // row per remaining file.
    QVERIFY(scanLargeFiles(flow));
    const QSet<QString> left = names(largeFiles(), false);
    QCOMPARE(left.size(), onDevice - 2);
    QVERIFY(!left.intersects(picked));
    QCOMPARE(list(flow)->table()->rowCount(), left.size());
}

void TestLargeFileFlows::nameThatClimbsStaysInItsFolder()
{
    FlowDriver flow;
    // Starts with the fixture whose first large file is named ../../../escaped.MOV.
    QVERIFY(startFlow(flow, true));
    // Finds the row by searching for a record that carries only the climbing name.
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
    // Exactly one file lands in a Large folder, named escaped.MOV without the .. parts. Every file
    // of that name under the driver path must lie under its backup folder.
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Large"), &all), QSet<QString>{QStringLiteral("escaped.MOV")});
    for (const QString &path : qAsConst(all)) {
        if (QFileInfo(path).fileName() == QLatin1String("escaped.MOV"))
            QVERIFY2(path.contains(QStringLiteral("/backup/")), qPrintable(path));
    }
}

void TestLargeFileFlows::stopEndsOnTheStoppedPage_data()
{
    // Each row gives the flow (photos or large files), the button that starts the job, its
    // progress page, and the finished page the job must stop on.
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
    // The photo flow opens the export browser and takes picked as the device's photo count. The
    // large-file flow ticks the header box and takes every listed row.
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
    // Slow enough that Stop lands while the job runs.
    ZuSimSetTimeScale(0.3);
    QVERIFY(flow.clickButton(button));
    QVERIFY(flow.waitForPage(kOneKey, progressPage));
    // Yes is queued before the Stop click, so the box that Stop opens is answered without
    // blocking.
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("btnStop")));
    // The stopped page shows at once, with the tabs open again and no export left running.
    QCOMPARE(flow.currentPage(kOneKey), stoppedPage);
    QVERIFY(flow.allTabs(true));
    QCOMPARE(model(flow)->runningExport(), 0);
    auto *finished = pageOf<ImageCompressionFinshed>(flow, stoppedPage);
    QVERIFY(finished->isStopped());
    QVERIFY(!finished->isSuccessPage());

    // The stopped job's late notifications, if any, change nothing.
    ZuSimSetTimeScale(0.001);
    // drainEngine waits past any queued notifications of the stopped job before the page is
    // checked again.
    QVERIFY(drainEngine(flow));
    QCOMPARE(flow.currentPage(kOneKey), stoppedPage);
    QVERIFY(finished->isStopped());
    const QString folder = photos ? QStringLiteral("Export") : QStringLiteral("Large");
    // Fewer files than were picked reached the folder. For the delete rows, the device also lost
    // fewer files than were picked.
    QVERIFY(filesIn(flow.path(), folder).size() < picked);
    if (progressPage == OneKeyPage::LargeDeleting || progressPage == OneKeyPage::PhotoExportDeleting)
        QVERIFY(ZuSimRecordCount(1, photos ? "photos" : "largeFiles", false) > onDevice - picked);

    // The next job of the kind ends on the completed look again.
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    // Only the large-file flow reruns: one row, the same button, and the same finished page now
    // shows success instead of stopped.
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
    // Three rows are picked, so the fault below stops the job part way through.
    checkRows(flow, {0, 1, 2});
    // The device fails while it reports the second file.
    ZuSimFailAtNotification(1, ZU_SIM_JOB_CLEAN, 2, -1);
    // Ok is queued for the box the failure raises. The wait below checks that the answer was used,
    // and checks the box's text.
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::LargeExported, 20000));
    auto *finished = pageOf<ImageCompressionFinshed>(flow, OneKeyPage::LargeExported);
    QVERIFY(finished->isStopped());
    QVERIFY(!finished->isSuccessPage());
    QVERIFY(flow.allTabs(true));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("did not finish")));
    // Fewer than three files reached the folder.
    QVERIFY(filesIn(flow.path(), QStringLiteral("Large")).size() < 3);
    // Clears the faults so later simulator use starts without them.
    ZuSimClearFaults();
}

// The model alone, with no device attached: Export Only posts nothing, so the list stays,
// the tabs open again and a box says why.
void TestLargeFileFlows::exportWithoutDeviceStaysAndSaysSo()
{
    // Resets the simulator and attaches no device. RecordingShellServices records each tab-enable
    // call.
    ZuSimReset();
    RecordingShellServices services;
    {
        // One large file of 16 MiB (1 << 24 bytes) is written into the global store under its
        // mutex.
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> lock(store->Mutex());
        OneKeyItemRecord record;
        record.m_key = record.m_name = QStringLiteral("IMG_1.MOV");
        record.m_size = 1 << 24;
        store->m_oneKeyResult.m_largeFiles = {record};
    }
    // Builds the model on its own with a null parent, then fills its result pages from the store.
    ZuOneKeyClearModel model(nullptr);
    model.show();
    model.RefreshResultPages();
    model.SwitchPage(OneKeyPage::LargeFiles);
    auto *page = model.pageAs<LargeFilesCleanView>(OneKeyPage::LargeFiles);
    QTest::mouseClick(page->RowCheckBox(0)->checkBox(), Qt::LeftButton);
    // Ok is queued for the box that Export Only raises.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(page->findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_exportOnly")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("could not be exported")));
    QCOMPARE(model.currentPage(), int(OneKeyPage::LargeFiles));
    // The tabs were locked when the export was tried and then opened again: exactly two calls,
    // false then true.
    QCOMPARE(services.tabsCalls, (QList<bool>{false, true}));
    QCOMPARE(model.runningExport(), 0);
    // Resets the global result so the store is empty for later tests.
    CGlobalData::GetInstance()->m_oneKeyResult = OneKeyScanResult();
}

// Generates main, which runs the private slots in declaration order. The moc include is needed
// because the QObject class is declared in this .cpp.
QTEST_MAIN(TestLargeFileFlows)
#include "TestLargeFileFlows.moc"
