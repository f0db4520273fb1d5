// The export browser against the simulated device: Export Only writes exactly the picked
// photos into the device's export folder and removes nothing; Backup & Delete removes
// exactly the picks (from the device, and from the list as the job reports them), the page
// drops its tiles at once, and a new scan no longer finds them.
#include <RecordingShellServices.h>

#include <Controller.h>
#include <GlobalData.h>
#include <HubRecorder.h>
#include <ImageControls.h>
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
#include <OneKeyTasks.h>
#include <TaskCallback.h>
#include <TestSkin.h>
#include <ZuStyleLabel.h>

#include <zudriver_sim.h>

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const int kHandle = 1;

int notifyConnect(int, void *)
{
    return 0;
}

QList<PhotoRecord> &exportList()
{
    return CGlobalData::GetInstance()->m_oneKeyResult.m_photoExport;
}

QSet<QString> namesOf(const QList<PhotoRecord> &list, bool checkedOnly)
{
    QSet<QString> names;
    for (const PhotoRecord &record : list) {
        if (!checkedOnly || record.m_checked)
            names.insert(QFileInfo(record.m_deviceName).fileName());
    }
    return names;
}

} // namespace

class TestPhotoExportFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportOnlyWritesThePicks();
    void backUpAndDeleteRemovesThePicks();

private:
    bool scanPhotos();
    bool runClear(const std::function<void()> &start, int code);
    QSet<QString> exportedFiles() const;
    // Posts the job the page asks for, as the model's run does.
    static void postWhenRequested(ImageExportBrowseView &page);

    TestSkin m_skin;
    QTemporaryDir m_backup;
    RecordingShellServices m_shell;
    QList<int> m_ends;
    int m_scanResponses = 0;
};

void TestPhotoExportFlow::initTestCase()
{
    m_skin.addImage(QStringLiteral("default_photo.png"), 12, 11, Qt::gray);
    QVERIFY(ZuSimReset());
    ZuSimSetBackupFolder(QFile::encodeName(m_backup.path()).constData());
    CTaskCallback *hub = CTaskCallback::GetInstance();
    // The hub emits on the device library's thread: both receivers are queued to this
    // thread, so the counts are only touched here.
    connect(
        hub, &CTaskCallback::signalOneKeyScanRespond, this, [this] { ++m_scanResponses; }, Qt::QueuedConnection);
    connect(
        hub, &CTaskCallback::signalOneKeyClearRespond, this,
        [this](int code, int notify, const OneKeyClearItem &) {
            if (notify == CCtrlOneKeyClearCallback::kEndNotify)
                m_ends.append(code);
        },
        Qt::QueuedConnection);
    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(notifyConnect, this);
    controller->SetDevDisconnectCallback(notifyConnect, this);
    controller->StartDeviceMonitor();
    QVERIFY(ZuSimAttachDevice(kHandle, 0));
    QTRY_COMPARE_WITH_TIMEOUT(controller->connection()->deviceCount(), 1, 20000);
    QVERIFY(scanPhotos());
    QVERIFY(exportList().size() > 20);
}

bool TestPhotoExportFlow::scanPhotos()
{
    m_scanResponses = 0;
    if (CController::GetInstance()->PostOneKeyScan(ScanPhotos) != 2)
        return false;
    // Settled, a response too many would have arrived as well.
    return QTest::qWaitFor([this] { return m_scanResponses >= 2; }, 30000) && engineSettled() && m_scanResponses == 2;
}

bool TestPhotoExportFlow::runClear(const std::function<void()> &start, int code)
{
    m_ends.clear();
    start();
    return QTest::qWaitFor([this, code] { return m_ends.contains(code); }, 30000) && engineSettled()
           && m_ends == QList<int>{code};
}

void TestPhotoExportFlow::postWhenRequested(ImageExportBrowseView &page)
{
    connect(&page, &ImageExportBrowseView::exportRequested, &page,
            [](int code) { QVERIFY(CController::GetInstance()->PostOneKeyClear(code) > 0); });
}

QSet<QString> TestPhotoExportFlow::exportedFiles() const
{
    QSet<QString> files;
    QDirIterator it(m_backup.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir().dirName() == QLatin1String("Export"))
            files.insert(QFileInfo(path).fileName());
    }
    return files;
}

void TestPhotoExportFlow::exportOnlyWritesThePicks()
{
    const int onDevice = ZuSimRecordCount(kHandle, "photos", false);
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(exportList());
    page.show();
    QVERIFY(page.dayIndex().count() > 2);
    // The user unticks the newest day.
    QTest::mouseClick(page.groupOfDay(0)->dateCheckBox(), Qt::LeftButton);
    QCOMPARE(page.dayCheckState(0), 0);
    const QSet<QString> picked = namesOf(exportList(), true);
    QVERIFY(!picked.isEmpty() && picked.size() < exportList().size());
    QSignalSpy started(&page, &ImageExportBrowseView::exportRequested);
    postWhenRequested(page);
    QVERIFY(runClear([&page] { page.slotExportOnly(); }, OneKeyPhotoExportOnly));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), int(OneKeyPhotoExportOnly));
    QVERIFY(m_shell.tabsCalls.isEmpty());
    QCOMPARE(exportedFiles(), picked);
    QCOMPARE(ZuSimRecordCount(kHandle, "photos", false), onDevice);
    m_shell.tabsCalls.clear();
}

void TestPhotoExportFlow::backUpAndDeleteRemovesThePicks()
{
    QVERIFY(scanPhotos());
    const int before = exportList().size();
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(exportList());
    page.show();
    QTest::mouseClick(page.findChild<QCheckBox *>(QStringLiteral("checkBox_selectAll")), Qt::LeftButton);
    ImagePreviewControls *newest = page.groupOfDay(0);
    QVERIFY(newest->tileCount() >= 1);
    QSet<qint64> pickedIds;
    for (int k = 0; k < qMin(3, newest->tileCount()); ++k) {
        QTest::mousePress(newest->tile(k)->thumbnail(), Qt::LeftButton);
        pickedIds.insert(exportList().at(page.dayIndex().days().at(0).indices.at(k)).m_id);
    }
    const QSet<QString> picked = namesOf(exportList(), true);
    QCOMPARE(picked.size(), pickedIds.size());
    QSignalSpy started(&page, &ImageExportBrowseView::exportRequested);
    postWhenRequested(page);
    QVERIFY(runClear(
        [&page] {
            page.slotExportDelete();
            // The job takes the picks out of the list as it deletes them: no tile outlives them.
            QCOMPARE(page.liveGroupCount(), 0);
        },
        OneKeyPhotoExportThenDelete));
    // Exactly the picks left the list, as the job reported them deleted.
    QCOMPARE(exportList().size(), before - pickedIds.size());
    for (const PhotoRecord &record : exportList())
        QVERIFY(!pickedIds.contains(record.m_id));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), int(OneKeyPhotoExportThenDelete));
    QVERIFY(exportedFiles().contains(picked));
    QVERIFY(scanPhotos());
    QCOMPARE(exportList().size(), before - pickedIds.size());
    for (const PhotoRecord &record : exportList())
        QVERIFY(!picked.contains(QFileInfo(record.m_deviceName).fileName()));
    // Shown again, the page is built from the new list.
    page.hide();
    page.SetPhotoList(exportList());
    page.BuildDateGroups();
    page.show();
    QCOMPARE(page.dayIndex().photoCount(), exportList().size());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestPhotoExportFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPhotoExportFlow.moc"
