// The junk clean, the app removal and Stop on the progress pages end to end: the real main
// window, the engine and the simulated device at a small time scale.
#include "AppManagerSubWidget.h"
#include "AppManagerView.h"
#include "CleanSizeRecord.h"
#include "DeviceSettingsFiles.h"
#include "FlowDriver.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "OneKeyCleanResultView.h"
#include "MainView.h"
#include "OneKeySnapshot.h"
#include "OneKeyTasks.h"
#include "OneScanResultSubWidget.h"
#include "QuickScanFlag.h"
#include "RecordSums.h"
#include "SizeText.h"
#include "StopToken.h"
#include "TaskCallback.h"
#include "TaskExecuteView.h"
#include "TaskWidget.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"
#include "ZuStyleTableWidget.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {
const int kHandle = 1;
const int kWait = 20000;
const auto kOneKey = FeatureModel::OneKeyClean;
const char *const kJunkKinds[] = {"crashLogs", "photoCaches", "downloadedTemp", "storageFiles", "iTunesCaches"};
} // namespace

class TestOneKeyCleanFlows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void junkCleanEndToEnd();
    void junkCleanAfterADamagedTotalFile_data();
    void junkCleanAfterADamagedTotalFile();
    void junkCleanStopped();
    void appRemovalWithFailingApp();
    void appRemovalHearsThePhoneLeaving();
    void compressionStopped();
    void compressionKeepsToItsOwnPages();
    void compressionFailureEndsStopped();
    void compressionCountsWhatThePhoneFreed();
    void junkCleanFailedOrRefused_data();
    void junkCleanFailedOrRefused();

private:
    void connectDevice();
    ZuOneKeyClearModel *model() const { return qobject_cast<ZuOneKeyClearModel *>(m_flow->model(kOneKey)); }
    template<typename T> T *pageAs(int index) const { return model()->pageAs<T>(index); }
    bool otherTabsLocked() const
    {
        return m_flow->tabEnabled(kOneKey) && !m_flow->tabEnabled(FeatureModel::EraseAllData);
    }
    void scanJunk();
    void scanPhotos();
    CleanSizeRecord cleanSizeRecord() const;
    // Sums the sizes the engine reports done for these codes while context lives.
    void watchItems(QObject *context, const QList<int> &codes, quint64 *sum, QList<quint64> *sizes = nullptr);
    QString sizeShown(int page) const
    {
        return model()->page(page)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text();
    }

    std::unique_ptr<FlowDriver> m_flow;
};

void TestOneKeyCleanFlows::init()
{
    m_flow = std::make_unique<FlowDriver>();
    QVERIFY(m_flow->start());
}

void TestOneKeyCleanFlows::cleanup()
{
    m_flow.reset();
    QuickScanFlag::set(false);
}

void TestOneKeyCleanFlows::connectDevice()
{
    ZuSimSetBackupFolder(QFile::encodeName(m_flow->filePath(QStringLiteral("backup"))).constData());
    m_flow->attachDevice(kHandle);
    QVERIFY(m_flow->waitForConnected());
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::Start));
}

void TestOneKeyCleanFlows::scanJunk()
{
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Junk")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::JunkResult, kWait));
}

void TestOneKeyCleanFlows::scanPhotos()
{
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Photos")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::PhotoResult, kWait));
}

void TestOneKeyCleanFlows::watchItems(QObject *context, const QList<int> &codes, quint64 *sum, QList<quint64> *sizes)
{
    // Queued, so it sees a notification after the model has.
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, context,
        [codes, sum, sizes](int code, int notify, const OneKeyClearItem &item) {
            if (!codes.contains(code) || notify != ZU_NOTIFY_ITEM_DONE || item.kind != OneKeyClearItem::Item)
                return;
            *sum += item.item.m_size;
            if (sizes)
                sizes->append(item.item.m_size);
        },
        Qt::QueuedConnection);
}

CleanSizeRecord TestOneKeyCleanFlows::cleanSizeRecord() const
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

void TestOneKeyCleanFlows::junkCleanEndToEnd()
{
    connectDevice();
    scanJunk();
    auto *junk = pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult);
    // Each row offers what the device holds of its kind.
    const OneKeyScanResult before = oneKeySnapshot();
    quint64 expected = 0;
    QList<int> expectedOrder;
    QList<int> cleanedRows;
    for (int row = 0; row < JunkCleanScanResultView::RowCount; ++row) {
        const int category = JunkCleanScanResultView::categoryOf(row);
        OneKeyScanResult copy = before;
        quint64 size = 0;
        for (const OneKeyItemRecord &item : *copy.itemList(category))
            size += item.m_size;
        if (category == OneKeyCrashLogs && size < 0x500000)
            size = 0;
        QCOMPARE(junk->row(row)->GetSize(), size);
        QCOMPARE(junk->row(row)->IsSelected(), size > 0);
        // The photo caches stay: the user unticks them.
        if (size > 0 && category != OneKeyPhotoCaches) {
            expected += size;
            expectedOrder.append(category);
            cleanedRows.append(row);
        }
    }
    QVERIFY(expectedOrder.size() >= 2);
    QVERIFY(junk->row(JunkCleanScanResultView::PhotoCaches)->IsSelected());
    const int cachesBefore = ZuSimRecordCount(kHandle, "photoCaches", true);
    QVERIFY(cachesBefore > 0);
    QTest::mouseClick(junk->row(JunkCleanScanResultView::PhotoCaches)->checkBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, 17));
    QCOMPARE(junk->GetSelectedSize(), expected);

    // The ends arrive in the order of posting (one worker, first in first out).
    QList<int> ends;
    QMetaObject::Connection watch = connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, this,
        [&ends](int code, int notify, const OneKeyClearItem &) {
            if (notify == CCtrlOneKeyClearCallback::kEndNotify)
                ends.append(code);
        },
        Qt::QueuedConnection);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_clean_junk")));
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::JunkCleaning));
    QVERIFY(otherTabsLocked());
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::JunkCleaned, kWait));
    disconnect(watch);
    QCOMPARE(ends, expectedOrder);
    QVERIFY(m_flow->allTabs(true));
    auto *finished = pageAs<ImageCompressionFinshed>(OneKeyPage::JunkCleaned);
    QVERIFY(finished->isSuccessPage());
    QCOMPARE(finished->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(), formatSize(expected, 2));
    QCOMPARE(model()->totalReleased(), expected);
    QCOMPARE(ZuSimFreeSpace(kHandle) - freeBefore, qint64(expected));
    QCOMPARE(ZuSimRecordCount(kHandle, "photoCaches", true), cachesBefore);
    for (const char *kind : kJunkKinds) {
        if (QLatin1String(kind) != QLatin1String("photoCaches") && QLatin1String(kind) != QLatin1String("crashLogs"))
            QCOMPARE(ZuSimRecordCount(kHandle, kind, true), 0);
    }
    // The cleaned rows show that nothing of their kind is left.
    for (int row : qAsConst(cleanedRows))
        QCOMPARE(junk->row(row)->GetSize(), quint64(0));

    const CleanSizeRecord record = cleanSizeRecord();
    QCOMPARE(record.m_allCleanSize, QString::number(expected));
    QVERIFY(!record.m_lastAllCleanDate.isEmpty() && record.m_lastAllCleanDate != QStringLiteral("0"));

    // Done: the start page shows the saved total.
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::Start));
    QCOMPARE(model()->page(OneKeyPage::Start)->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(),
             formatSize(expected, 2));
    QVERIFY(!model()->page(OneKeyPage::Start)->findChild<QLabel *>(QStringLiteral("labelDate2"))->text().isEmpty());
}

void TestOneKeyCleanFlows::junkCleanAfterADamagedTotalFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("damage"); // the log's word for it
    const QByteArray earlier("[00008110-001A34E20C38801E]\nLastAllCleanDate=12-01-2026 10:00:00 Tue\n"
                             "AllCleanSize=2631925760\nLastDevUsedSpaceSize=0\n");
    QTest::newRow("junk appended") << earlier + QByteArray("\x7f\x00[\xc3(\x01\n\xff\xfe[", 10)
                                   << QByteArray("is unreadable or malformed");
    QTest::newRow("cut short") << earlier.left(earlier.indexOf("AllCleanSize") + 5) + "\n[00008110-001A34E20C38801E"
                               << QByteArray("is unreadable or malformed");
    QTest::newRow("total out of range") << QByteArray(earlier).replace("2631925760", "18446744073709551615")
                                        << QByteArray("holds a value out of range");
}

void TestOneKeyCleanFlows::junkCleanAfterADamagedTotalFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, damage);
    QFile file(m_flow->filePath(QStringLiteral("CleanSizeConfig.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();

    // The start page reads it, keeps it aside and starts a new one; it shows no clean yet.
    connectDevice();
    QCOMPARE(deviceInfoSnapshot().m_deviceId, QStringLiteral("00008110-001A34E20C38801E"));
    QFile aside(m_flow->filePath(QStringLiteral("CleanSizeConfig.damaged.ini")));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
    QVERIFY2(m_flow->logText().contains("settings file CleanSizeConfig.ini " + damage
                                        + ": kept as CleanSizeConfig.damaged.ini, a new one is started"),
             qPrintable(m_flow->logText()));
    auto *start = model()->page(OneKeyPage::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(0, 2));
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelDate2"))->text(), QStringLiteral("None"));

    // The next junk clean is counted, saved and shown.
    scanJunk();
    const quint64 offered = pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult)->GetSelectedSize();
    QVERIFY(offered > 0);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_clean_junk")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::JunkCleaned, kWait));
    QCOMPARE(model()->totalReleased(), offered);
    const CleanSizeRecord record = cleanSizeRecord();
    QCOMPARE(record.m_allCleanSize, QString::number(offered));
    QVERIFY(record.m_lastAllCleanDate != QStringLiteral("0"));
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::Start));
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(offered, 2));
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelDate2"))->text(), record.m_lastAllCleanDate);

    // The damaged copy is still whole, and the only one.
    aside.seek(0);
    QCOMPARE(aside.readAll(), content);
    QCOMPARE(QDir(m_flow->path()).entryList({QStringLiteral("CleanSizeConfig*")}, QDir::AllEntries | QDir::System),
             (QStringList{"CleanSizeConfig.damaged.ini", "CleanSizeConfig.ini"}));
}

void TestOneKeyCleanFlows::junkCleanStopped()
{
    connectDevice();
    scanJunk();
    ZuSimSetTimeScale(5); // a clean slow enough to be stopped
    quint64 reported = 0;
    auto watch = std::make_unique<QObject>();
    watchItems(watch.get(),
               {OneKeyStorageFiles, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs, OneKeyITunesCaches},
               &reported);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_clean_junk")));
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::JunkCleaning));
    // Stopped once the device has cleaned something.
    QTRY_VERIFY_WITH_TIMEOUT(reported > 0, kWait);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton")));
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::JunkStopped));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(engineSettled(kWait));
    ZuSimSetTimeScale(0.001);
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::JunkStopped));
    QVERIFY(!pageAs<ImageCompressionFinshed>(OneKeyPage::JunkStopped)->isSuccessPage());
    QVERIFY(!model()->junkRun()->isRunning());
    // What the device reported cleaned before and after the stop is shown, counted and saved.
    watch.reset();
    QVERIFY(reported > 0);
    QCOMPARE(quint64(ZuSimFreeSpace(kHandle) - freeBefore), reported);
    QCOMPARE(sizeShown(OneKeyPage::JunkStopped), formatSize(reported, 2));
    QCOMPARE(model()->totalReleased(), reported);
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(reported));

    // A new scan and clean counts its own bytes only.
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::Start));
    scanJunk();
    const quint64 offered = pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult)->GetSelectedSize();
    QVERIFY(offered > 0);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_clean_junk")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::JunkCleaned, kWait));
    QCOMPARE(sizeShown(OneKeyPage::JunkCleaned), formatSize(offered, 2));
    QCOMPARE(model()->totalReleased(), reported + offered);
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(reported + offered));
}

void TestOneKeyCleanFlows::appRemovalWithFailingApp()
{
    connectDevice();
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Apps")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::AppManager, kWait));
    auto *page = pageAs<AppManagerView>(OneKeyPage::AppManager);
    const QList<AppResultInfo> apps = page->apps();
    QVERIFY(apps.size() >= 4);
    const int onDevice = ZuSimRecordCount(kHandle, "apps", true);
    // Rows 0, 1 and 3 ticked; the second of them cannot be removed.
    ZuSimSetFailingApp(kHandle, apps.at(1).identifier.toUtf8().constData());
    for (int row : {0, 1, 3}) {
        auto *cell = qobject_cast<AppManagerSubWidget *>(page->table()->cellWidget(row, AppManagerView::CheckColumn));
        QTest::mouseClick(cell->checkBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    }
    QCOMPARE(page->selectAllBox()->checkState(), Qt::PartiallyChecked);
    ZuSimSetTimeScale(0.05);
    // The rows' markers as the page shows them once it has heard each removal end (its
    // slot is queued before this one): a busy machine may run the whole queue between two
    // looks of a polling wait.
    QStringList markers;
    QMetaObject::Connection heard = connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, page,
        [&markers, page](int code) {
            if (code & OneKeyApps)
                markers << page->markerOf(0) + QLatin1Char('/') + page->markerOf(1);
        },
        Qt::QueuedConnection);
    m_flow->answerNextBox(ZuMessageBox::Yes);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_uninstall")));
    // The failure box at the end is answered before the removals can finish: on a slow
    // machine they may end during the waits below, and a box nobody answers blocks the test.
    m_flow->answerNextBox(ZuMessageBox::Ok);
    QVERIFY(page->isRemoving());
    QCOMPARE(page->markerOf(0), QStringLiteral("busy"));
    QCOMPARE(page->markerOf(2), QString());
    QVERIFY(!page->backButton()->isEnabled());
    QVERIFY(otherTabsLocked());
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::AppsRemoved, kWait));
    disconnect(heard);
    // One app stayed: the page never says that all of them went.
    auto *removedPage = pageAs<ImageCompressionFinshed>(OneKeyPage::AppsRemoved);
    QVERIFY(!removedPage->isSuccessPage());
    QCOMPARE(removedPage->findChild<QLabel *>(QStringLiteral("label_row1"))->text(),
             QStringLiteral("Not all selected apps have been removed."));
    // The first removed row is marked done, and the next ticked row (the one that fails)
    // busy: never done.
    QVERIFY2(markers.size() == 3, qPrintable(markers.join(QStringLiteral(", "))));
    QCOMPARE(markers.first(), QStringLiteral("done/busy"));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("1 app(s) could not be removed")));
    ZuSimSetTimeScale(0.001);

    const quint64 removed = apps.at(0).size + apps.at(3).size;
    QCOMPARE(model()->totalReleased(), removed);
    QCOMPARE(
        model()->page(OneKeyPage::AppsRemoved)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
        formatSize(removed, 2));
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(removed));
    QCOMPARE(ZuSimRecordCount(kHandle, "apps", true), onDevice - 2);
    QVERIFY(m_flow->allTabs(true));
    // The app that stayed is listed again, unticked; the removed ones are gone.
    QList<QString> listed;
    for (const AppResultInfo &a : page->apps()) {
        listed.append(a.identifier);
        QVERIFY(!a.checked);
    }
    QVERIFY(listed.contains(apps.at(1).identifier));
    QVERIFY(!listed.contains(apps.at(0).identifier));
    QVERIFY(!listed.contains(apps.at(3).identifier));
    QCOMPARE(listed.size(), apps.size() - 2);
    QVERIFY(!page->isRemoving());
    QVERIFY(page->backButton()->isEnabled());

    // Continue leads back to the app page.
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_continue")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::AppManager));
}

// The phone leaves while it removes an app, after its work: the removal's failure, with the
// code of a phone that left, comes before the window hears of the leaving. It is no failed
// removal: the row stays busy and no box says an app could not be removed; back, the
// phone's rise counts.
void TestOneKeyCleanFlows::appRemovalHearsThePhoneLeaving()
{
    connectDevice();
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Apps")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::AppManager, kWait));
    auto *page = pageAs<AppManagerView>(OneKeyPage::AppManager);
    auto *cell = qobject_cast<AppManagerSubWidget *>(page->table()->cellWidget(0, AppManagerView::CheckColumn));
    QTest::mouseClick(cell->checkBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    // The phone removes the app and holds its report.
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_CLEAN, true);
    m_flow->answerNextBox(ZuMessageBox::Yes);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_uninstall")));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    QVERIFY(ZuSimFreeSpace(kHandle) > freeBefore);

    // A box asked now would take this answer.
    m_flow->answerNextBox(ZuMessageBox::Ok);
    OneKeyClearItem gone;
    gone.error = ZU_ERROR_DEVICE_GONE;
    gone.generation = StopToken::generation();
    CTaskCallback::GetInstance()->emitOneKeyClearRespond(OneKeyApps, CCtrlOneKeyClearCallback::kFailedNotify, gone);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCOMPARE(page->markerOf(0), QStringLiteral("busy"));
    QVERIFY(page->isRemoving());
    QVERIFY(otherTabsLocked());

    m_flow->detachDevice(kHandle);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    QVERIFY(engineSettled(kWait));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    connectDevice();
    QVERIFY(engineSettled(kWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QCOMPARE(model()->totalReleased(), freed);
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(freed));
}

void TestOneKeyCleanFlows::compressionStopped()
{
    connectDevice();
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Photos")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::PhotoResult, kWait));
    ZuSimSetTimeScale(2);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_compress")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::PhotoBackingUp, kWait));
    QTRY_VERIFY_WITH_TIMEOUT(ZuSimRunningJobs() > 0, kWait);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton")));
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::CompressStopped));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(engineSettled(kWait));
    ZuSimSetTimeScale(0.001);
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::CompressStopped));
    QVERIFY(!pageAs<ImageCompressionFinshed>(OneKeyPage::CompressStopped)->isSuccessPage());
}

void TestOneKeyCleanFlows::compressionKeepsToItsOwnPages()
{
    connectDevice();
    scanPhotos();
    ZuSimSetTimeScale(0.05);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_compress")));
    // The compression holds the tabs like every other job.
    QVERIFY(otherTabsLocked());
    QVERIFY(!m_flow->clickTab(FeatureModel::EraseAllData, 50));
    QTRY_VERIFY_WITH_TIMEOUT(ZuSimRunningJobs() > 0, kWait);

    // A junk scan started meanwhile (before, the tab round trip to the start page allowed
    // it) keeps its own pages; the compression's notifications and end change none and
    // unlock nothing while the scan runs.
    QList<int> shown;
    QList<bool> lockedAtEnd;
    auto watch = std::make_unique<QObject>();
    auto *stack = model()->findChild<QStackedWidget *>();
    connect(stack, &QStackedWidget::currentChanged, watch.get(), [&shown](int index) { shown.append(index); });
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, watch.get(),
        [this, &lockedAtEnd](int code, int notify, const OneKeyClearItem &) {
            if (code == OneKeyPhotoCompress && notify == CCtrlOneKeyClearCallback::kEndNotify)
                lockedAtEnd.append(otherTabsLocked());
        },
        Qt::QueuedConnection);
    model()->SlotOneKeyScanJunk();
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::JunkResult, kWait));
    watch.reset();
    ZuSimSetTimeScale(0.001);
    QCOMPARE(shown, (QList<int>{OneKeyPage::JunkScanning, OneKeyPage::JunkResult}));
    QCOMPARE(lockedAtEnd, QList<bool>{true});
    QVERIFY(m_flow->allTabs(true));
    QCOMPARE(model()->totalReleased(), quint64(0));
}

void TestOneKeyCleanFlows::compressionFailureEndsStopped()
{
    connectDevice();
    scanPhotos();
    const int toCompress = oneKeySnapshot().m_photoCompress.size();
    QVERIFY(toCompress >= 2);
    // Backed up and compressed one photo, backed up the second, then the library fails.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 4, ZU_ERROR_FAILED);
    QList<quint64> sizes;
    quint64 sum = 0;
    auto watch = std::make_unique<QObject>();
    watchItems(watch.get(), {OneKeyPhotoCompress}, &sum, &sizes);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    m_flow->answerNextBox(ZuMessageBox::Ok);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_compress")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::CompressStopped, kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    watch.reset();
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("did not finish")));
    QVERIFY(m_flow->allTabs(true));
    auto *stopped = pageAs<ImageCompressionFinshed>(OneKeyPage::CompressStopped);
    QVERIFY(!stopped->isSuccessPage());
    // One photo reported compressed; what the device freed (also by the second photo,
    // shrunk before the failure) is shown and counted.
    QCOMPARE(sizes.size(), 1);
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QVERIFY(freed >= sizes.at(0) * 75 / 100);
    QCOMPARE(sizeShown(OneKeyPage::CompressStopped), formatSize(freed, 2));
    QCOMPARE(model()->totalReleased(), freed);
    // The list still offers the photos that were not reported compressed.
    QCOMPARE(oneKeySnapshot().m_photoCompress.size(), toCompress - 1);
}

// Released space is what the phone freed: a stopped and a completed compression are
// shown, counted and saved as measured, and the overall and start pages agree.
void TestOneKeyCleanFlows::compressionCountsWhatThePhoneFreed()
{
    connectDevice();
    auto click = [](QWidget *button) {
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    };
    auto *start = model()->page(OneKeyPage::Start);
    auto *overall = pageAs<OneKeyCleanResultView>(OneKeyPage::OverallResult);
    // A quick scan (from the start page, or Rescan on the overall page), then its photo row.
    auto quickScanToPhotos = [&](QWidget *scanButton) {
        click(scanButton);
        QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::OverallResult, kWait));
        click(overall->imageRow()->button());
        QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::PhotoResult));
    };

    // A stopped run first: some photos compressed, then Stop.
    quickScanToPhotos(start->findChild<QPushButton *>(QStringLiteral("pushButton")));
    ZuSimSetTimeScale(2);
    int compressed = 0;
    auto first = std::make_unique<QObject>();
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, first.get(),
        [&compressed](int code, int notify, const OneKeyClearItem &) {
            if (code == OneKeyPhotoCompress && notify == ZU_NOTIFY_ITEM_DONE)
                ++compressed;
        },
        Qt::QueuedConnection);
    const qint64 freeAtStart = ZuSimFreeSpace(kHandle);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_compress")));
    QTRY_VERIFY_WITH_TIMEOUT(compressed > 0, kWait);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton")));
    QCOMPARE(m_flow->currentPage(kOneKey), int(OneKeyPage::CompressStopped));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    first.reset();
    ZuSimSetTimeScale(0.001);
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    const quint64 freedStopped = quint64(ZuSimFreeSpace(kHandle) - freeAtStart);
    QVERIFY(freedStopped > 0);
    QCOMPARE(sizeShown(OneKeyPage::CompressStopped), formatSize(freedStopped, 2));
    QCOMPARE(model()->totalReleased(), freedStopped);
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(freedStopped));

    // Done leads back to the overall page; a new quick scan and a complete run.
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::OverallResult));
    QCOMPARE(overall->releasedSize(), freedStopped);
    quickScanToPhotos(overall->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QVERIFY(!oneKeySnapshot().m_photoCompress.isEmpty());
    const quint64 photosBefore = overall->imageRow()->GetSize();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_compress")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::PhotosCompressed, kWait));
    QVERIFY(m_flow->allTabs(true));
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QVERIFY(freed > 0);
    QVERIFY(pageAs<ImageCompressionFinshed>(OneKeyPage::PhotosCompressed)->isSuccessPage());
    QCOMPARE(sizeShown(OneKeyPage::PhotosCompressed), formatSize(freed, 2));
    QCOMPARE(model()->totalReleased(), freedStopped + freed);
    QCOMPARE(cleanSizeRecord().m_allCleanSize, QString::number(freedStopped + freed));

    // Done: the overall page counts the release and offers the photos at their new size.
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::OverallResult));
    QCOMPARE(overall->releasedSize(), freed);
    QCOMPARE(overall->findChild<QLabel *>(QStringLiteral("labelFreeSize_2"))->text(), formatSize(freed, 2));
    const quint64 photosNow = quint64(sumPhotoItemSizes(oneKeySnapshot().m_photoExport));
    QCOMPARE(photosNow, photosBefore - freed);
    QCOMPARE(overall->imageRow()->GetSize(), photosNow);
    QCOMPARE(overall->imageRow()->valueLabel()->text(), formatSize(photosNow, 2));
    // Back: the start page's total is the saved one.
    m_flow->answerNextBox(ZuMessageBox::Yes);
    click(overall->findChild<QWidget *>(QStringLiteral("widget"))
              ->findChild<QPushButton *>(QStringLiteral("pushButton"), Qt::FindDirectChildrenOnly));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::Start));
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(freedStopped + freed, 2));
}

void TestOneKeyCleanFlows::junkCleanFailedOrRefused_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("the library refuses the clean jobs") << true;
    QTest::newRow("each clean job fails after its first item") << false;
}

void TestOneKeyCleanFlows::junkCleanFailedOrRefused()
{
    QFETCH(bool, refused);
    connectDevice();
    scanJunk();
    if (refused)
        ZuSimFailJobCreation(kHandle, ZU_SIM_JOB_CLEAN);
    else
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 2, ZU_ERROR_FAILED);
    quint64 reported = 0;
    auto watch = std::make_unique<QObject>();
    watchItems(watch.get(),
               {OneKeyStorageFiles, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyCrashLogs, OneKeyITunesCaches},
               &reported);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    m_flow->answerNextBox(ZuMessageBox::Ok);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_clean_junk")));
    QVERIFY(m_flow->waitForPage(kOneKey, OneKeyPage::JunkStopped, kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    watch.reset();
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("Cleaning failed")));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(!pageAs<ImageCompressionFinshed>(OneKeyPage::JunkStopped)->isSuccessPage());
    // Released is what the device freed: nothing when refused, the first items when failed.
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QCOMPARE(reported, freed);
    QCOMPARE(refused, freed == 0);
    QCOMPARE(sizeShown(OneKeyPage::JunkStopped), formatSize(freed, 2));
    QCOMPARE(model()->totalReleased(), freed);
}

QTEST_MAIN(TestOneKeyCleanFlows)
#include "TestOneKeyCleanFlows.moc"
