// The one-key list pages read the store's lists while a job edits them on the library
// thread: a compression drops the photos it compressed and resizes them in the export
// list, a deletion drops the files or photos it deleted. The pages read copies taken
// under the store's lock, so the thread checker (this program runs under it in CI) sees
// no race however the reads and the edits interleave, and a list page shows the list it
// was loaded with until the job has ended.
#include <FlowDriver.h>
#include <ImageCompressionScanReslut.h>
#include <ImageExportBrowseView.h>
#include <LargeFilesCleanView.h>
#include <LargeFilesModel.h>
#include <OneKeyPage.h>
#include <OneKeySnapshot.h>
#include <ZuModel.h>

#include <zudriver_sim.h>

#include <QCheckBox>
#include <QFile>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

const auto kOneKey = FeatureModel::OneKeyClean;

template<typename T> T *pageOf(FlowDriver &flow, int index)
{
    return qobject_cast<T *>(flow.model(kOneKey)->stackedWidget()->widget(index));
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
    QVERIFY(flow.start());
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());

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

QTEST_MAIN(TestOneKeyStoreReads)
#include "TestOneKeyStoreReads.moc"
