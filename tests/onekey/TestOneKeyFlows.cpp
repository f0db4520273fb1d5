// The one-key scans end to end: the real main window, the engine and the simulated device
// at a small time scale. Quick Scan, the single-category scans, Stop followed by a new
// scan, and a device that leaves in the middle of a scan.
#include "CacheCleanProcessView.h"
#include "CleanSizeRecord.h"
#include "Controller.h"
#include "DeviceSettingsFiles.h"
#include "FlowDriver.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "ImageCompressionFinshed.h"
#include "LateBoxAnswer.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeySnapshot.h"
#include "OneScanResultSubWidget.h"
#include "QuickScanFlag.h"
#include "RecordSums.h"
#include "ReleasableSpace.h"
#include "SizeText.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"
#include "ZuStyleButton.h"
#include "ZuStyleScanProcessView.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
const int kHandle = 1;
const int kWait = 20000;

// Sums of the shipped fixture, computed here from the file, not from the program.
struct FixtureSums
{
    quint64 crashLogs = 0;
    quint64 otherJunk = 0;
    quint64 photos = 0; // photos that can be exported (not deleted)
    quint64 largeFiles = 0;
    quint64 apps = 0;
    int largeFileCount = 0;
    int appCount = 0;
    int tempFileCount = 0;
};

QJsonObject readFixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

quint64 sizeSum(const QJsonArray &records)
{
    quint64 sum = 0;
    for (const QJsonValue &record : records)
        sum += quint64(record.toObject().value(QStringLiteral("size")).toDouble());
    return sum;
}

FixtureSums sumsOf(const QJsonObject &fixture)
{
    const QJsonObject content = fixture.value(QStringLiteral("content")).toObject();
    FixtureSums sums;
    sums.crashLogs = sizeSum(content.value(QStringLiteral("crashLogs")).toArray());
    for (const char *kind : {"storageFiles", "photoCaches", "downloadedTemp", "iTunesCaches"})
        sums.otherJunk += sizeSum(content.value(QLatin1String(kind)).toArray());
    for (const QJsonValue &photo : content.value(QStringLiteral("photos")).toArray()) {
        if (!photo.toObject().value(QStringLiteral("deleted")).toBool())
            sums.photos += quint64(photo.toObject().value(QStringLiteral("size")).toDouble());
    }
    sums.largeFiles = sizeSum(content.value(QStringLiteral("largeFiles")).toArray());
    sums.largeFileCount = content.value(QStringLiteral("largeFiles")).toArray().size();
    for (const QJsonValue &app : content.value(QStringLiteral("apps")).toArray()) {
        const QJsonObject a = app.toObject();
        sums.apps += quint64(qMax(0.0, a.value(QStringLiteral("appSize")).toDouble()))
                     + quint64(qMax(0.0, a.value(QStringLiteral("dataSize")).toDouble()));
    }
    sums.appCount = content.value(QStringLiteral("apps")).toArray().size();
    sums.tempFileCount = content.value(QStringLiteral("tempFiles")).toArray().size();
    return sums;
}
} // namespace

class TestOneKeyFlows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quickScan_data();
    void quickScan();
    void singleCategoryScan_data();
    void singleCategoryScan();
    void singleCategoryScanStopped_data() { singleCategoryScan_data(); }
    void singleCategoryScanStopped();
    void stopThenNewScanCounts();
    void tempFilesCleanFromStartPage();
    void tempCleanCountsMeasuredSpace_data();
    void tempCleanCountsMeasuredSpace();
    void tempCleanDeviceLeavesDuringWait();
    void tempCleanStopped();
    void tempCleanEndsWhileStopBoxIsOpen();
    void tempCleanRefusedOrFailed_data();
    void tempCleanRefusedOrFailed();
    void lateFailureAfterDeviceLeftOpensNoTab();
    void quickScanWithFailingCategories();
    void deviceLeavesMidScan();
    void scanFailuresOfAPhoneThatLeftAskNothing();

private:
    void connectDevice();
    // Loads the shipped fixture changed by edit, before the device arrives.
    void loadFixture(const std::function<void(QJsonObject &content)> &edit);
    ZuOneKeyClearModel *model() const { return qobject_cast<ZuOneKeyClearModel *>(m_window->model(0)); }
    bool otherTabsLocked() const;
    bool pageIsTempCleaning() const { return model()->currentPage() == OneKeyPage::TempCleaning && otherTabsLocked(); }
    void click(QWidget *button);
    void clickStartButton(const char *name);
    // The device's group of "CleanSizeConfig.ini", or a record with an empty id.
    CleanSizeRecord cleanSizeRecord() const;
    QString tempCleanedSizeText() const;

    std::unique_ptr<FlowDriver> m_flow;
    MainView *m_window = nullptr;
    QString m_fixture = QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json");
};

void TestOneKeyFlows::init()
{
    m_flow = std::make_unique<FlowDriver>();
    QVERIFY(m_flow->start());
    m_fixture = QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json");
    m_window = m_flow->window();
}

void TestOneKeyFlows::cleanup()
{
    m_flow.reset();
    m_window = nullptr;
    QuickScanFlag::set(false);
}

void TestOneKeyFlows::loadFixture(const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject fixture = readFixture(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    QJsonObject content = fixture.value(QStringLiteral("content")).toObject();
    edit(content);
    fixture.insert(QStringLiteral("content"), content);
    m_fixture = m_flow->filePath(QStringLiteral("fixture.json"));
    QFile file(m_fixture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
    file.close();
    QVERIFY2(ZuSimLoadFixture(m_fixture.toLocal8Bit().constData()), ZuSimLastError());
}

void TestOneKeyFlows::connectDevice()
{
    m_flow->attachDevice(kHandle);
    QVERIFY(m_flow->waitForConnected());
    QVERIFY(m_flow->waitForPage(FeatureModel::OneKeyClean, OneKeyPage::Start));
    QVERIFY(m_flow->allTabs(true));
}

bool TestOneKeyFlows::otherTabsLocked() const
{
    return m_flow->tabEnabled(FeatureModel::OneKeyClean) && !m_flow->tabEnabled(FeatureModel::EraseAllData)
           && !m_flow->tabEnabled(FeatureModel::EraseFragments);
}

void TestOneKeyFlows::click(QWidget *button)
{
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void TestOneKeyFlows::clickStartButton(const char *name)
{
    click(model()->page(OneKeyPage::Start)->findChild<QPushButton *>(QLatin1String(name)));
}

void TestOneKeyFlows::quickScan_data()
{
    QTest::addColumn<bool>("bigCrashLogs");
    QTest::newRow("shipped fixture: crash logs below 5 MiB") << false;
    QTest::newRow("crash logs of 6 MB, an empty junk kind") << true;
}

void TestOneKeyFlows::quickScan()
{
    QFETCH(bool, bigCrashLogs);
    if (bigCrashLogs) {
        loadFixture([](QJsonObject &content) {
            QJsonArray logs;
            for (int i = 0; i < 3; ++i)
                logs.append(
                    QJsonObject{{"name", QStringLiteral("JetsamEvent-%1.ips").arg(i)},
                                {"path", QStringLiteral("/var/mobile/Library/Logs/CrashReporter/%1.ips").arg(i)},
                                {"size", 2000000},
                                {"time", 700000000},
                                {"app", "Mail"}});
            content.insert(QStringLiteral("crashLogs"), logs);
            content.insert(QStringLiteral("photoCaches"), QJsonArray());
        });
    }
    const FixtureSums sums = sumsOf(readFixture(m_fixture));
    QCOMPARE(sums.crashLogs >= 5242880, bigCrashLogs);
    connectDevice();

    clickStartButton("pushButton");
    QCOMPARE(model()->currentPage(), int(OneKeyPage::QuickScanning));
    QVERIFY(otherTabsLocked());
    QVERIFY(model()->isScanRunning());

    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::OverallResult), kWait);
    QCOMPARE(model()->receivedCount(), 10);
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(QuickScanFlag::isSet());
    QVERIFY(model()->IsResultPageShown());

    auto *result = model()->pageAs<OneKeyCleanResultView>(OneKeyPage::OverallResult);
    const quint64 junk = (sums.crashLogs >= 5242880 ? sums.crashLogs : 0) + sums.otherJunk;
    QCOMPARE(result->junkRow()->GetSize(), junk);
    QCOMPARE(result->junkRow()->valueLabel()->text(), formatSize(junk, 2));
    QCOMPARE(result->imageRow()->GetSize(), sums.photos);
    QCOMPARE(result->largeFilesRow()->GetSize(), sums.largeFiles);
    QCOMPARE(result->appRow()->GetSize(), sums.apps);
    QCOMPARE(result->cacheRow()->GetSize(), estimateReleasableSize());
    const quint64 total = junk + sums.photos + sums.largeFiles + sums.apps + estimateReleasableSize();
    QCOMPARE(result->findChild<QLabel *>(QStringLiteral("label"))->text(), formatSize(total, 2));
    for (OneScanResultSubWidget *row :
         {result->junkRow(), result->imageRow(), result->largeFilesRow(), result->appRow()})
        QCOMPARE(row->button()->text(), QStringLiteral("Clean"));

    // The large-file row leads into its page with the flag set; Back returns at once.
    click(result->largeFilesRow()->button());
    QCOMPARE(model()->currentPage(), int(OneKeyPage::LargeFiles));
    click(model()->page(OneKeyPage::LargeFiles)->findChild<QPushButton *>(QStringLiteral("PushButtonBack")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::OverallResult));
    QVERIFY(!QuickScanFlag::isSet());
}

void TestOneKeyFlows::singleCategoryScan_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("scanningPage");
    QTest::addColumn<int>("resultPage");
    QTest::addColumn<bool>("noLargeFiles");
    QTest::newRow("junk") << "pushButton_Junk" << int(OneKeyPage::JunkScanning) << int(OneKeyPage::JunkResult) << false;
    QTest::newRow("photos") << "pushButton_Photos" << int(OneKeyPage::PhotoScanning) << int(OneKeyPage::PhotoResult)
                            << false;
    QTest::newRow("large files") << "pushButton_Large" << int(OneKeyPage::LargeScanning) << int(OneKeyPage::LargeFiles)
                                 << false;
    QTest::newRow("no large file") << "pushButton_Large" << int(OneKeyPage::LargeScanning)
                                   << int(OneKeyPage::NoLargeFile) << true;
    QTest::newRow("apps") << "pushButton_Apps" << int(OneKeyPage::AppScanning) << int(OneKeyPage::AppManager) << false;
}

void TestOneKeyFlows::singleCategoryScan()
{
    QFETCH(QString, button);
    QFETCH(int, scanningPage);
    QFETCH(int, resultPage);
    QFETCH(bool, noLargeFiles);
    if (noLargeFiles)
        loadFixture([](QJsonObject &content) { content.insert(QStringLiteral("largeFiles"), QJsonArray()); });
    const FixtureSums sums = sumsOf(readFixture(m_fixture));
    connectDevice();
    QuickScanFlag::set(true);

    clickStartButton(button.toLatin1().constData());
    QCOMPARE(model()->currentPage(), scanningPage);
    QVERIFY(otherTabsLocked());
    QVERIFY(!QuickScanFlag::isSet());
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), resultPage, kWait);
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(!model()->isScanRunning());

    const OneKeyScanResult lists = oneKeySnapshot();
    if (resultPage == OneKeyPage::LargeFiles || resultPage == OneKeyPage::NoLargeFile)
        QCOMPARE(lists.m_largeFiles.size(), sums.largeFileCount);
    if (resultPage == OneKeyPage::AppManager)
        QCOMPARE(lists.m_apps.size(), sums.appCount);

    // Back (or Done on page 23) goes to the start page: the flag is clear.
    QWidget *page = model()->page(resultPage);
    QPushButton *back = page->findChild<QPushButton *>(QStringLiteral("pushButtonBack"));
    for (const char *asking : {"pushButton_back", "PushButtonBack"}) {
        // The photo result page and the large-file list ask before they drop the result.
        if (back)
            break;
        back = page->findChild<QPushButton *>(QLatin1String(asking));
        if (back)
            ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    }
    if (!back)
        back = page->findChild<QPushButton *>(QStringLiteral("pushButton_done"));
    click(back);
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
}

void TestOneKeyFlows::singleCategoryScanStopped()
{
    QFETCH(QString, button);
    QFETCH(int, scanningPage);
    connectDevice();
    // Slow enough that Stop lands while the scan runs.
    ZuSimSetTimeScale(0.05);
    clickStartButton(button.toLatin1().constData());
    QCOMPARE(model()->currentPage(), scanningPage);

    // Only a stopped full scan goes on to its overall result (stopThenNewScanCounts): a
    // single category starts over.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    click(model()->page(scanningPage)->findChild<ZuCustomNOButton *>(QStringLiteral("btnStop")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(!model()->isScanRunning());
}

void TestOneKeyFlows::stopThenNewScanCounts()
{
    const FixtureSums sums = sumsOf(readFixture(m_fixture));
    connectDevice();
    // Slow enough that Stop lands while the scan runs.
    ZuSimSetTimeScale(0.05);
    clickStartButton("pushButton");
    QCOMPARE(model()->currentPage(), int(OneKeyPage::QuickScanning));
    QTRY_VERIFY_WITH_TIMEOUT(model()->receivedCount() >= 1, kWait);
    QVERIFY(model()->receivedCount() < 10);

    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    auto *scanning = model()->pageAs<ZuStyleScanProcessView>(OneKeyPage::QuickScanning);
    click(scanning->findChild<ZuCustomNOButton *>(QStringLiteral("btnStop")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::OverallResult));
    QVERIFY(m_flow->allTabs(true));

    // Responses of the stopped run still on their way: one queued before the next scan is
    // posted, as a late worker would leave it.
    QSignalSpy rows(model(), &ZuOneKeyClearModel::signalScanReturn);
    CTaskCallback::GetInstance()->emitOneKeyScanRespond(OneKeyStorageFiles, 3);
    CTaskCallback::GetInstance()->emitOneKeyScanRespond(OneKeyApps, 2);
    ZuSimSetTimeScale(0.001);
    click(model()->page(OneKeyPage::OverallResult)->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::QuickScanning));
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::OverallResult), kWait);
    QCOMPARE(model()->receivedCount(), 10);
    // Each category of the new run once: the stopped run's answers did not count.
    QList<int> categories;
    for (const QList<QVariant> &row : qAsConst(rows))
        categories.append(row.at(0).toInt());
    std::sort(categories.begin(), categories.end());
    QCOMPARE(categories, (QList<int>{OneKeyTempFiles, OneKeyLargeFiles, OneKeyApps, OneKeyStorageFiles,
                                     OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs, OneKeyITunesCaches,
                                     OneKeyPhotoExport, OneKeyPhotoCompress}));
    QVERIFY(m_flow->allTabs(true));
    // The run switched only once every list was complete.
    const OneKeyScanResult lists = oneKeySnapshot();
    QCOMPARE(lists.m_apps.size(), sums.appCount);
    QCOMPARE(lists.m_tempFiles.size(), sums.tempFileCount);
    QCOMPARE(lists.m_largeFiles.size(), sums.largeFileCount);
    auto *result = model()->pageAs<OneKeyCleanResultView>(OneKeyPage::OverallResult);
    QCOMPARE(result->appRow()->GetSize(), sums.apps);
}

void TestOneKeyFlows::tempFilesCleanFromStartPage()
{
    connectDevice();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    QVERIFY(estimateReleasableSize() > 0);
    QuickScanFlag::set(true);
    clickStartButton("pushButton_Temporary");
    QCOMPARE(model()->currentPage(), int(OneKeyPage::TempCleaning));
    QVERIFY(otherTabsLocked());
    QVERIFY(!QuickScanFlag::isSet());
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::TempCleaned), kWait);
    QVERIFY(m_flow->allTabs(true));
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freed > 0);
    QCOMPARE(
        model()->page(OneKeyPage::TempCleaned)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
        formatSize(quint64(freed), 2));
    QCOMPARE(ZuSimRecordCount(kHandle, "tempFiles", true), 0);
}

CleanSizeRecord TestOneKeyFlows::cleanSizeRecord() const
{
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    const QString id = deviceInfoSnapshot().m_deviceId;
    for (const CleanSizeRecord &record : records) {
        if (record.m_deviceId == id)
            return record;
    }
    return CleanSizeRecord(QString());
}

QString TestOneKeyFlows::tempCleanedSizeText() const
{
    return model()
        ->page(OneKeyPage::TempCleaned)
        ->findChild<QLabel *>(QStringLiteral("label_compression_size"))
        ->text();
}

void TestOneKeyFlows::tempCleanCountsMeasuredSpace_data()
{
    QTest::addColumn<qint64>("freeDelta");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("failed");
    QTest::newRow("free space rose by 5,000,000 bytes") << qint64(5000000) << QStringLiteral("4.77MB") << false;
    QTest::newRow("no measurable change: the zero shows, nothing is added")
        << qint64(0) << QStringLiteral("0.00Byte") << false;
    QTest::newRow("free space fell: failure box, nothing saved") << qint64(-100) << QStringLiteral("0.00Byte") << true;
}

void TestOneKeyFlows::tempCleanCountsMeasuredSpace()
{
    QFETCH(qint64, freeDelta);
    QFETCH(QString, shown);
    QFETCH(bool, failed);
    connectDevice();
    ZuSimSetTempCleanFreeDelta(kHandle, freeDelta);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    if (failed)
        m_flow->answerNextBox(ZuMessageBox::Ok);
    clickStartButton("pushButton_Temporary");
    QVERIFY(pageIsTempCleaning());
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::TempCleaned), kWait);
    QCOMPARE(ZuSimFreeSpace(kHandle) - freeBefore, freeDelta);
    QVERIFY(!model()->pageAs<CacheCleanProcessView>(OneKeyPage::TempCleaning)->isCounting());
    QVERIFY(m_flow->allTabs(true));
    QCOMPARE(tempCleanedSizeText(), shown);
    const quint64 counted = freeDelta > 0 ? quint64(freeDelta) : 0;
    QCOMPARE(model()->totalReleased(), counted);
    const CleanSizeRecord record = cleanSizeRecord();
    auto *finished = model()->pageAs<ImageCompressionFinshed>(OneKeyPage::TempCleaned);
    // A failed clean never ends on a success page (shown again, it would play the success
    // animation); the next clean that frees space does.
    QCOMPARE(finished->isSuccessPage(), !failed);
    if (failed) {
        QCOMPARE(ZuMessageBox::lastAnsweredText(),
                 QStringLiteral("Cleaning failed for some unknown errors. Please try it again."));
        QVERIFY(record.m_deviceId.isEmpty());
        click(finished->findChild<QPushButton *>(QStringLiteral("pushButton_done")));
        QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
        ZuSimSetTempCleanFreeDelta(kHandle, 5000000);
        clickStartButton("pushButton_Temporary");
        QVERIFY(pageIsTempCleaning());
        QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::TempCleaned), kWait);
        QVERIFY(finished->isSuccessPage());
        QCOMPARE(tempCleanedSizeText(), QStringLiteral("4.77MB"));
        return;
    }
    // The used space after the clean is recorded; the total only when something was freed.
    QCOMPARE(record.m_lastDevUsedSpaceSize, QString::number(ZuSimUsedSpace(kHandle)));
    if (counted > 0) {
        QCOMPARE(record.m_allCleanSize, QString::number(counted));
        QVERIFY(!record.m_lastAllCleanDate.isEmpty() && record.m_lastAllCleanDate != QStringLiteral("0"));
    } else {
        QCOMPARE(record.m_allCleanSize, QStringLiteral("0"));
    }
    // Done: the start page says when the last clean that freed space was, or that there
    // was none yet.
    click(model()->page(OneKeyPage::TempCleaned)->findChild<QPushButton *>(QStringLiteral("pushButton_done")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    const QString date = model()->page(OneKeyPage::Start)->findChild<QLabel *>(QStringLiteral("labelDate2"))->text();
    QCOMPARE(date, counted > 0 ? record.m_lastAllCleanDate : QStringLiteral("None"));
}

void TestOneKeyFlows::tempCleanDeviceLeavesDuringWait()
{
    connectDevice();
    ZuSimSetTempCleanFreeDelta(kHandle, 5000000);
    clickStartButton("pushButton_Temporary");
    // A long wait before measuring, so the device can leave during it.
    TimeScale::setFactor(0.2);
    QTRY_VERIFY_WITH_TIMEOUT(model()->isMeasurePending(), kWait);
    m_flow->detachDevice(kHandle);
    QVERIFY(m_flow->waitForDisconnected());
    TimeScale::setFactor(0.001);
    QVERIFY(!model()->isMeasurePending());
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QCOMPARE(model()->totalReleased(), quint64(0));
    QVERIFY(cleanSizeRecord().m_deviceId.isEmpty());
}

void TestOneKeyFlows::tempCleanStopped()
{
    connectDevice();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    const int files = ZuSimRecordCount(kHandle, "tempFiles", true);
    QVERIFY(files > 2);
    // The phone holds the clean at its second file until the Stop is in.
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
    clickStartButton("pushButton_Temporary");
    QVERIFY(pageIsTempCleaning());
    auto *stop = model()->page(OneKeyPage::TempCleaning)->findChild<ZuCustomNOButton *>(QStringLiteral("btnStop"));
    m_flow->answerNextBox(ZuMessageBox::No);
    click(stop);
    QCOMPARE(model()->currentPage(), int(OneKeyPage::TempCleaning));
    QVERIFY(model()->pageAs<CacheCleanProcessView>(OneKeyPage::TempCleaning)->isCounting());
    // Stopped once the device has removed some of the files.
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    QVERIFY(ZuSimRecordCount(kHandle, "tempFiles", true) < files);
    m_flow->answerNextBox(ZuMessageBox::Yes);
    click(stop);
    QCOMPARE(model()->currentPage(), int(OneKeyPage::TempStopped));
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    // What the device freed up to the end of the stopped clean is measured once it ended.
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(m_flow->allTabs(true));
    const int left = ZuSimRecordCount(kHandle, "tempFiles", true);
    QVERIFY(left < files);
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freed > 0);
    auto *stopped = model()->pageAs<ImageCompressionFinshed>(OneKeyPage::TempStopped);
    QVERIFY(!stopped->isSuccessPage());
    QCOMPARE(model()->currentPage(), int(OneKeyPage::TempStopped));
    QCOMPARE(stopped->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
             formatSize(quint64(freed), 2));
    QCOMPARE(model()->totalReleased(), quint64(freed));
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(freed));
    // Only a completed clean records the used space: the rows go on offering the files left.
    QCOMPARE(cleanSizeRecord().m_lastDevUsedSpaceSize, QStringLiteral("0"));
    // Done: the start page shows the same total.
    click(stopped->findChild<QPushButton *>(QStringLiteral("pushButton_done")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QCOMPARE(model()->page(OneKeyPage::Start)->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(),
             formatSize(quint64(freed), 2));
}

// The Stop question was still open when the clean ended: the clean's end closes it
// unanswered, so no question stays over its page, which keeps what the clean measured.
void TestOneKeyFlows::tempCleanEndsWhileStopBoxIsOpen()
{
    connectDevice();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    // The clean waits at its first file until the box is open: on a slow machine it could
    // otherwise end before the Stop is pressed.
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 1);
    clickStartButton("pushButton_Temporary");
    QVERIFY(pageIsTempCleaning());
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"), [this] { return model()->currentPage() == OneKeyPage::TempCleaned; },
        [] { ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0); });
    click(model()->page(OneKeyPage::TempCleaning)->findChild<ZuCustomNOButton *>(QStringLiteral("btnStop")));
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::TempCleaned), kWait);
    QCOMPARE(model()->currentPage(), int(OneKeyPage::TempCleaned));
    QVERIFY(engineSettled(kWait));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::TempCleaned));
    QVERIFY(model()->pageAs<ImageCompressionFinshed>(OneKeyPage::TempCleaned)->isSuccessPage());
    QVERIFY(m_flow->allTabs(true));
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freed > 0);
    QCOMPARE(ZuSimRecordCount(kHandle, "tempFiles", true), 0);
    QCOMPARE(tempCleanedSizeText(), formatSize(quint64(freed), 2));
    QCOMPARE(model()->totalReleased(), quint64(freed));
}

void TestOneKeyFlows::deviceLeavesMidScan()
{
    connectDevice();
    ZuSimSetTimeScale(0.05);
    clickStartButton("pushButton");
    QTRY_VERIFY_WITH_TIMEOUT(model()->receivedCount() >= 1, kWait);
    m_flow->detachDevice(kHandle);
    QVERIFY(m_flow->waitForDisconnected());
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);

    ZuSimSetTimeScale(0.001);
    connectDevice();
    QVERIFY(model()->page(OneKeyPage::Start)->isVisible());
    QVERIFY(!model()->isScanRunning());
    // Whatever the left run still had queued changes nothing now.
    CTaskCallback::GetInstance()->emitOneKeyScanRespond(OneKeyApps, 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QVERIFY(m_flow->allTabs(true));
}

// The phone leaves during a quick scan and every category's failure (the phone-left code)
// is heard before its leaving: the scan names no failed category and shows no result; the
// leaving ends it.
void TestOneKeyFlows::scanFailuresOfAPhoneThatLeftAskNothing()
{
    connectDevice();
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, true);
    clickStartButton("pushButton");
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(model()->currentPage(), int(OneKeyPage::QuickScanning));
    // A box asked now would take this answer.
    m_flow->answerNextBox(ZuMessageBox::Ok);
    for (int category :
         {OneKeyStorageFiles, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs, OneKeyITunesCaches,
          OneKeyTempFiles, OneKeyPhotoExport, OneKeyPhotoCompress, OneKeyLargeFiles, OneKeyApps})
        CTaskCallback::GetInstance()->emitOneKeyScanFailed(category, ZU_ERROR_DEVICE_GONE);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCOMPARE(model()->currentPage(), int(OneKeyPage::QuickScanning));

    m_flow->detachDevice(kHandle);
    QVERIFY(m_flow->waitForDisconnected());
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QVERIFY(engineSettled(kWait));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QVERIFY(!model()->isScanRunning());
    connectDevice();
    QVERIFY(m_flow->allTabs(true));
}

void TestOneKeyFlows::tempCleanRefusedOrFailed_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("the library refuses the clean") << true;
    QTest::newRow("the clean fails") << false;
}

void TestOneKeyFlows::tempCleanRefusedOrFailed()
{
    QFETCH(bool, refused);
    connectDevice();
    if (refused)
        ZuSimFailJobCreation(kHandle, ZU_SIM_JOB_CLEAN);
    else
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 1, ZU_ERROR_FAILED);
    m_flow->answerNextBox(ZuMessageBox::Ok);
    clickStartButton("pushButton_Temporary");
    // The failure look: the start page with the box, tabs open, the minute count stopped.
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The clean did not finish. Please connect the device and try again."));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::Start));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(!model()->pageAs<CacheCleanProcessView>(OneKeyPage::TempCleaning)->isCounting());
    QVERIFY(!model()->isMeasurePending());
    QCOMPARE(model()->totalReleased(), quint64(0));
}

void TestOneKeyFlows::lateFailureAfterDeviceLeftOpensNoTab()
{
    connectDevice();
    ZuSimSetTimeScale(10); // a clean still running when the device leaves
    clickStartButton("pushButton_Temporary");
    QVERIFY(pageIsTempCleaning());
    QTRY_VERIFY_WITH_TIMEOUT(ZuSimRunningJobs() > 0, kWait);
    m_flow->detachDevice(kHandle);
    QVERIFY(m_flow->waitForDisconnected());
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimSetTimeScale(0.001);
    // The clean's failure, also one that comes after the removal, changes no lock.
    CTaskCallback::GetInstance()->emitOneKeyClearRespond(OneKeyTempFiles, ZU_NOTIFY_JOB_FAILED, OneKeyClearItem());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(m_flow->allTabs(false));
    QVERIFY(!model()->pageAs<CacheCleanProcessView>(OneKeyPage::TempCleaning)->isCounting());
    // Whatever opened a tab without a device, no feature flow starts: the no-device page shows.
    Shell::services()->setOtherTabsEnabled(true);
    QVERIFY(m_flow->clickTab(FeatureModel::EraseAllData));
    QCOMPARE(m_flow->currentModel(), int(FeatureModel::DeviceConnection));
    QVERIFY(m_flow->allTabs(false));
}

void TestOneKeyFlows::quickScanWithFailingCategories()
{
    connectDevice();
    // Every category with 19 items or more fails at its twentieth notification: junk,
    // temporary files, photos and apps; the 14 large files are found.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_SCAN, 20, ZU_ERROR_FAILED);
    m_flow->answerNextBox(ZuMessageBox::Ok);
    clickStartButton("pushButton");
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::OverallResult), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    QVERIFY(m_flow->allTabs(true));
    auto *result = model()->pageAs<OneKeyCleanResultView>(OneKeyPage::OverallResult);
    const QList<OneScanResultSubWidget *> failed{result->junkRow(), result->cacheRow(), result->imageRow(),
                                                 result->appRow()};
    // A fresh start: the box names the categories and claims no earlier scan.
    const QString told = ZuMessageBox::lastAnsweredText();
    for (const char *name : {"Junk Files", "Temporary Files", "Photos", "Apps"})
        QVERIFY2(told.contains(QLatin1String(name)), qPrintable(told));
    QVERIFY2(!told.contains(QLatin1String("Large Files")), qPrintable(told));
    QVERIFY2(!told.contains(QLatin1String("last complete scan")), qPrintable(told));
    // A failed row says so and offers a new scan, never "Done" or an empty figure.
    for (OneScanResultSubWidget *row : failed) {
        QCOMPARE(row->valueLabel()->text(), QStringLiteral("Scan failed"));
        QCOMPARE(row->button()->text(), QStringLiteral("Rescan"));
        QVERIFY(row->button()->isEnabled());
        QCOMPARE(row->GetSize(), quint64(0));
    }
    // The large files were found: their row is a normal one.
    QCOMPARE(result->largeFilesRow()->valueLabel()->text(),
             formatSize(quint64(sumJunkItemSizes(oneKeySnapshot().m_largeFiles)), 2));
    QCOMPARE(result->largeFilesRow()->button()->text(), QStringLiteral("Clean"));

    // The failed row's Rescan scans again; without the fault every row is found.
    ZuSimClearFaults();
    click(result->junkRow()->button());
    QCOMPARE(model()->currentPage(), int(OneKeyPage::QuickScanning));
    QTRY_COMPARE_WITH_TIMEOUT(model()->currentPage(), int(OneKeyPage::OverallResult), kWait);
    QVERIFY(model()->failedScanCategories().isEmpty());
    const quint64 junk = result->junkRow()->GetSize();
    const int apps = oneKeySnapshot().m_apps.size();
    QVERIFY(junk > 0 && apps > 0);
    for (OneScanResultSubWidget *row : failed) {
        QVERIFY(row->valueLabel()->text() != QStringLiteral("Scan failed"));
        QVERIFY(row->button()->text() != QStringLiteral("Rescan"));
    }

    // A failed rescan after a complete scan: the box says the earlier lists are kept.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_SCAN, 20, ZU_ERROR_FAILED);
    m_flow->answerNextBox(ZuMessageBox::Ok);
    click(result->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("last complete scan")));
    QCOMPARE(model()->currentPage(), int(OneKeyPage::OverallResult));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(model()->failedScanCategories().contains(OneKeyApps));
    QCOMPARE(result->appRow()->button()->text(), QStringLiteral("Rescan"));
    // The lists still offer what is on the device: the last complete scan's.
    QCOMPARE(oneKeySnapshot().m_apps.size(), apps);
}

QTEST_MAIN(TestOneKeyFlows)
#include "TestOneKeyFlows.moc"
