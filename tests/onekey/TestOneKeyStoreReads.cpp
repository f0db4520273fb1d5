// The one-key list pages read the store's lists while a job edits them on the library
// thread: a compression drops the photos it compressed and resizes them in the export
// list, a deletion drops the files or photos it deleted. The pages read copies taken
// under the store's lock, so the thread checker (this program runs under it in CI) sees
// no race however the reads and the edits interleave.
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
    QTest::addColumn<int>("endPage");
    QTest::newRow("compression, the photo result page reads") << "compression" << int(OneKeyPage::PhotosCompressed);
    QTest::newRow("photo deletion, the export browser reads") << "photo deletion" << int(OneKeyPage::PhotosDeleted);
    QTest::newRow("large-file deletion, the large-file list reads")
        << "large-file deletion" << int(OneKeyPage::LargeDeleted);
}

void TestOneKeyStoreReads::pageReadsWhileJobEditsLists()
{
    QFETCH(QString, job);
    QFETCH(int, endPage);
    FlowDriver flow;
    QVERIFY(flow.start());
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup/"))).constData());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());

    // What the page reads, again and again while the job runs.
    std::function<void()> read;
    int items = 0;
    if (job == QLatin1String("large-file deletion")) {
        QVERIFY(scan(flow, "pushButton_Large", OneKeyPage::LargeFiles));
        auto *list = pageOf<LargeFilesCleanView>(flow, OneKeyPage::LargeFiles);
        QTest::mouseClick(list->headerCheckBox(), Qt::LeftButton);
        items = oneKeySnapshot().m_largeFiles.size();
        read = [list] {
            list->model()->anyRecordChecked();
            list->model()->index(0, LargeFilesModel::SizeColumn).data();
        };
        QVERIFY(flow.clickButton(QStringLiteral("PushButtonNext")));
    } else {
        QVERIFY(scan(flow, "pushButton_Photos", OneKeyPage::PhotoResult));
        if (job == QLatin1String("compression")) {
            auto *result = pageOf<ImageCompressionScanReslut>(flow, OneKeyPage::PhotoResult);
            items = oneKeySnapshot().m_photoCompress.size();
            read = [result] {
                result->UpdateSavingEstimates();
            };
            QVERIFY(flow.clickButton(QStringLiteral("pushButton_compress")));
        } else {
            QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
            QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
            auto *browser = pageOf<ImageExportBrowseView>(flow, OneKeyPage::PhotoExportBrowser);
            items = oneKeySnapshot().m_photoExport.size();
            read = [browser] {
                for (int day = 0; day < browser->dayIndex().count(); ++day)
                    browser->dayCheckState(day);
            };
            QVERIFY(flow.clickButton(QStringLiteral("pushButton_start")));
        }
    }
    // Several items, so the job edits the lists several times on the library thread.
    QVERIFY2(items > 1, qPrintable(QString::number(items)));
    // Each look at the page comes between the job's edits, before this thread has
    // handled their notifications.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     read();
                     return flow.currentPage(kOneKey) == endPage;
                 },
                 FlowDriver::kWaitBound),
             qPrintable(flow.where()));
    read();
    QVERIFY(flow.allTabs(true));
}

QTEST_MAIN(TestOneKeyStoreReads)
#include "TestOneKeyStoreReads.moc"
