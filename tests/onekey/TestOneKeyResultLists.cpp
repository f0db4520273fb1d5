// What the one-key result pages offer after a junk clean that failed or was stopped: the
// store's lists lose only what the device reported cleaned, so every file still on the
// device is still offered. End to end through the real main window and the simulated device.
#include "FlowDriver.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "JunkRowKinds.h"
#include "MainView.h"
#include "OneKeySnapshot.h"
#include "QuickScanFlag.h"
#include "TaskWidget.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"

#include <zudriver_sim.h>

#include <QTest>

namespace {
const int kHandle = 1;
const int kWait = 20000;
const auto kOneKey = FeatureModel::OneKeyClean;

int offered(int row)
{
    OneKeyScanResult lists = oneKeySnapshot();
    return lists.itemList(JunkCleanScanResultView::categoryOf(row))->size();
}
} // namespace

class TestOneKeyResultLists : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void junkListsAfterACutOffClean_data();
    void junkListsAfterACutOffClean();
};

void TestOneKeyResultLists::cleanup()
{
    ZuSimClearFaults();
    QuickScanFlag::set(false);
}

void TestOneKeyResultLists::junkListsAfterACutOffClean_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::newRow("failed") << false;
    QTest::newRow("stopped") << true;
}

void TestOneKeyResultLists::junkListsAfterACutOffClean()
{
    QFETCH(bool, stopped);
    FlowDriver flow;
    QVERIFY(flow.start());
    flow.attachDevice(kHandle);
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::Start));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_Junk")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::JunkResult, kWait));
    auto *model = qobject_cast<ZuOneKeyClearModel *>(flow.model(kOneKey));
    auto *junk = model->pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult);
    int total = 0;
    for (int row = 0; row < JunkCleanScanResultView::RowCount; ++row)
        total += offered(row);
    QVERIFY(total > 10);

    if (stopped) {
        ZuSimSetTimeScale(5); // a clean slow enough to be stopped
        QVERIFY(flow.clickButton(QStringLiteral("pushButton_clean_junk")));
        QTRY_VERIFY_WITH_TIMEOUT(ZuSimRunningJobs() > 0, kWait);
        QVERIFY(flow.clickButton(QStringLiteral("pushButton")));
        QCOMPARE(flow.currentPage(kOneKey), int(OneKeyPage::JunkStopped));
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
        ZuSimSetTimeScale(0.001);
    } else {
        // Every kind's clean fails as it would report its third file.
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 3, -1);
        flow.answerNextBox(ZuMessageBox::Ok);
        QVERIFY(flow.clickButton(QStringLiteral("pushButton_clean_junk")));
        QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::JunkStopped, kWait));
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    }
    QVERIFY(flow.allTabs(true));
    // Everything the stopped or failed jobs still reported has come through.
    QVERIFY(drainWorker());

    int left = 0;
    for (int row = 0; row < JunkCleanScanResultView::RowCount; ++row) {
        const int onDevice = ZuSimRecordCount(kHandle, fixtureKindOfJunkRow(row), true);
        left += onDevice;
        if (stopped) {
            // Every file the device reported cleaned, the last one as the stop landed too, left.
            QCOMPARE(offered(row), onDevice);
        } else {
            // The file a failing clean took without reporting it is still offered.
            QVERIFY2(offered(row) >= onDevice && offered(row) <= onDevice + 1, fixtureKindOfJunkRow(row));
            QCOMPARE(int(junk->row(row)->GetCount()), offered(row));
        }
    }
    QVERIFY(left > 0);
}

QTEST_MAIN(TestOneKeyResultLists)
#include "TestOneKeyResultLists.moc"
