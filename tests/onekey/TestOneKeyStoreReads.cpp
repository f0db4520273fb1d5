// The one-key list pages read the store's lists while a job edits them on the library
// thread: a compression drops the photos it compressed and resizes them in the export
// list, a deletion drops the files or photos it deleted. The pages read copies taken
// under the store's lock, so the thread checker (this program runs under it in CI) sees
// no race however the reads and the edits interleave, and a list page shows the list it
// was loaded with until the job has ended. The export browser takes its copy while the
// library thread drops a stopped deletion's last photo, and a snapshot's lists share
// nothing with the store's.
#include <FlowDriver.h>
#include <HubRecorder.h>
#include <ImageCompressionScanReslut.h>
#include <ImageExportBrowseView.h>
#include <LargeFilesCleanView.h>
#include <LargeFilesModel.h>
#include <OneKeyPage.h>
#include <OneKeySnapshot.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuModel.h>

#include <zudriver_sim.h>

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <mutex>

namespace {

const auto kOneKey = FeatureModel::OneKeyClean;

template<typename T> T *pageOf(FlowDriver &flow, int index)
{
    return qobject_cast<T *>(flow.model(kOneKey)->stackedWidget()->widget(index));
}

// The window up, its backups kept in the test's folder, the phone connected.
bool connectWithBackupFolder(FlowDriver &flow)
{
    if (!flow.start())
        return false;
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    flow.attachDevice();
    return flow.waitForConnected();
}

bool scan(FlowDriver &flow, const char *button, int resultPage)
{
    return flow.waitForPage(kOneKey, OneKeyPage::Start) && flow.clickButton(QLatin1String(button))
           && flow.waitForPage(kOneKey, resultPage, 20000);
}

} // namespace

class TestOneKeyStoreReads : public QObject
{
    Q_OBJECT

private slots:
    void pageReadsWhileJobEditsLists_data();
    void pageReadsWhileJobEditsLists();
    void browserCopiesWhileStoppedDeletionEnds();
    void snapshotListsAreItsOwn();
};

void TestOneKeyStoreReads::pageReadsWhileJobEditsLists_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("endPage");
    QTest::newRow("compression, the photo result page reads")
        << "compression"
        << "pushButton_compress" << int(OneKeyPage::PhotosCompressed);
    QTest::newRow("photo deletion, the export browser reads") << "photo deletion"
                                                              << "pushButton_start" << int(OneKeyPage::PhotosDeleted);
    QTest::newRow("large-file deletion, the large-file list reads")
        << "large-file deletion"
        << "PushButtonNext" << int(OneKeyPage::LargeDeleted);
}

void TestOneKeyStoreReads::pageReadsWhileJobEditsLists()
{
    QFETCH(QString, job);
    QFETCH(QString, button);
    QFETCH(int, endPage);
    FlowDriver flow;
    QVERIFY(connectWithBackupFolder(flow));

    // The job waits at the start of its second item, its first one done and dropped from
    // the store, until the page is read.
    const int handle = ZuSimDefaultHandle();
    ZuSimHoldItem(handle, ZU_SIM_JOB_CLEAN, 2);
    // What the page shows, read again and again while the job runs. The list pages show
    // the list they were loaded with until the job has ended; the photo result page
    // counts the store's lists afresh each time it is asked.
    std::function<QString()> read;
    bool steady = true;
    int items = 0;
    if (job == QLatin1String("large-file deletion")) {
        QVERIFY(scan(flow, "pushButton_Large", OneKeyPage::LargeFiles));
        auto *list = pageOf<LargeFilesCleanView>(flow, OneKeyPage::LargeFiles);
        QTest::mouseClick(list->headerCheckBox(), Qt::LeftButton);
        items = oneKeySnapshot().m_largeFiles.size();
        read = [list] {
            LargeFilesModel *model = list->model();
            QString shown = QStringLiteral("%1 %2").arg(model->recordCount()).arg(model->anyRecordChecked());
            for (int row = 0; row < model->rowCount(); ++row)
                shown += QLatin1Char(' ') + model->index(row, LargeFilesModel::SizeColumn).data().toString();
            return shown;
        };
    } else {
        QVERIFY(scan(flow, "pushButton_Photos", OneKeyPage::PhotoResult));
        if (job == QLatin1String("compression")) {
            auto *result = pageOf<ImageCompressionScanReslut>(flow, OneKeyPage::PhotoResult);
            items = oneKeySnapshot().m_photoCompress.size();
            read = [result] {
                result->UpdateSavingEstimates();
                return QString();
            };
            steady = false;
        } else {
            QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
            QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
            auto *browser = pageOf<ImageExportBrowseView>(flow, OneKeyPage::PhotoExportBrowser);
            items = oneKeySnapshot().m_photoExport.size();
            read = [browser] {
                QString shown;
                for (int day = 0; day < browser->dayIndex().count(); ++day)
                    shown += QString::number(browser->dayCheckState(day));
                return shown;
            };
        }
    }
    // Several items, so the job edits the lists several times on the library thread.
    QVERIFY2(items > 1, qPrintable(QString::number(items)));
    const QString before = read();
    QVERIFY(flow.clickButton(button));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, FlowDriver::kWaitBound);
    // The rest of the items slow enough that the job edits the lists while this thread
    // sleeps between two looks.
    ZuSimSetTimeScale(0.1);
    ZuSimHoldItem(handle, ZU_SIM_JOB_CLEAN, 0);
    // Each look at the page comes between the job's edits, before this thread has
    // handled their notifications.
    QStringList changes;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QString shown = read();
                     if (flow.currentPage(kOneKey) == endPage)
                         return true;
                     if (steady && shown != before && changes.size() < 3)
                         changes.append(shown);
                     return false;
                 },
                 FlowDriver::kWaitBound),
             qPrintable(flow.where()));
    QVERIFY2(changes.isEmpty(), qPrintable(before + QLatin1String(" became ") + changes.join(QLatin1String(", "))));
    QVERIFY(flow.allTabs(true));
}

// A photo deletion stopped while the phone holds its second photo once copied: released,
// the phone removes that photo and the library thread drops it from the store's list,
// while the export browser takes its copy of that list again and again without this
// thread hearing of it. The copy is taken under the store's lock and is the browser's own
// (a list still shared with the store's would be read here while the job edits it: the
// checker cannot see that with Qt's uninstrumented list code, so it is asked outright);
// the browser ends with the phone's list.
void TestOneKeyStoreReads::browserCopiesWhileStoppedDeletionEnds()
{
    FlowDriver flow;
    QVERIFY(connectWithBackupFolder(flow));
    const int handle = ZuSimDefaultHandle();
    QVERIFY(scan(flow, "pushButton_Photos", OneKeyPage::PhotoResult));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
    ZuSimHoldItemChange(handle, ZU_SIM_JOB_CLEAN, 2);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_start")));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, FlowDriver::kWaitBound);
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportDeleting));
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("btnStop")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotosDeleted));

    // The browser loads its copy while the stopped page stays up: hidden, it builds nothing
    // and writes no pick back, so its copy is all it takes from the store.
    ZuModel *model = flow.model(kOneKey);
    auto *browser = pageOf<ImageExportBrowseView>(flow, OneKeyPage::PhotoExportBrowser);
    const auto load = [model] {
        return QMetaObject::invokeMethod(model, "SlotInitExporeImage", Qt::DirectConnection,
                                         Q_ARG(int, OneKeyPage::PhotosDeleted));
    };
    CGlobalData *store = CGlobalData::GetInstance();
    const auto ownCopy = [browser, store] {
        std::lock_guard<std::mutex> locker(store->mutex());
        return !browser->photos().isSharedWith(store->m_oneKeyResult.m_photoExport);
    };
    QVERIFY(load());
    QVERIFY(ownCopy());
    const int before = browser->photos().size();
    QCOMPARE(before, ZuSimRecordCount(handle, "photos", false));
    ZuSimHoldItemChange(handle, ZU_SIM_JOB_CLEAN, 0);
    // No event is handled meanwhile: the copies are taken while the drop may happen.
    QDeadlineTimer bound(FlowDriver::kWaitBound);
    while (browser->photos().size() == before && !bound.hasExpired())
        QVERIFY(load());
    QCOMPARE(browser->photos().size(), before - 1);
    QVERIFY(ownCopy());
    QVERIFY(engineSettled());
    QVERIFY(load());
    QCOMPARE(browser->photos().size(), ZuSimRecordCount(handle, "photos", false));
    QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::PhotosDeleted));
    QVERIFY(flow.allTabs(true));
}

// A snapshot holds its own copy of every list: a copy still shared with the store's would
// be read on this thread while a job edits the store's records in place, unordered with
// the edit (the job's test of the sharing orders nothing).
void TestOneKeyStoreReads::snapshotListsAreItsOwn()
{
    CGlobalData *store = CGlobalData::GetInstance();
    OneKeyItemRecord item;
    item.m_name = QStringLiteral("item");
    PhotoRecord photo;
    photo.m_deviceName = QStringLiteral("IMG_0001.JPG");
    AppResultInfo app;
    app.identifier = QStringLiteral("com.example.app");
    {
        std::lock_guard<std::mutex> locker(store->mutex());
        OneKeyScanResult &lists = store->m_oneKeyResult;
        for (QList<OneKeyItemRecord> *list :
             {&lists.m_storageFiles, &lists.m_photoCaches, &lists.m_downloadedTemp, &lists.m_crashLogs,
              &lists.m_iTunesCaches, &lists.m_photoCompress, &lists.m_tempFiles, &lists.m_largeFiles})
            *list = {item, item};
        lists.m_photoExport = {photo, photo};
        lists.m_apps = {app, app};
    }
    OneKeyScanResult copy = oneKeySnapshot();
    const OneKeyScanResult &lists = store->m_oneKeyResult;
    const auto own = [](const auto &copied, const auto &stored, const char *name) {
        QVERIFY2(copied.size() == 2, name);
        QVERIFY2(!copied.isSharedWith(stored), name);
    };
    own(copy.m_storageFiles, lists.m_storageFiles, "storage files");
    own(copy.m_photoCaches, lists.m_photoCaches, "photo caches");
    own(copy.m_downloadedTemp, lists.m_downloadedTemp, "downloaded temporary files");
    own(copy.m_crashLogs, lists.m_crashLogs, "crash logs");
    own(copy.m_iTunesCaches, lists.m_iTunesCaches, "iTunes caches");
    own(copy.m_photoExport, lists.m_photoExport, "photos to export");
    own(copy.m_photoCompress, lists.m_photoCompress, "photos to compress");
    own(copy.m_tempFiles, lists.m_tempFiles, "temporary files");
    own(copy.m_largeFiles, lists.m_largeFiles, "large files");
    own(copy.m_apps, lists.m_apps, "apps");
    std::lock_guard<std::mutex> locker(store->mutex());
    store->m_oneKeyResult = OneKeyScanResult();
}

QTEST_MAIN(TestOneKeyStoreReads)
#include "TestOneKeyStoreReads.moc"
