#include "Controller.h"
#include "DeviceConnectModel.h"
#include "FlowDriver.h"
#include "MainView.h"
#include "TimeScale.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuTabControlWidget.h"
#include "zudriver_sim.h"

#include <QtTest>

// The window's own device flows, end to end through the flow driver.
class TestShellFlows : public QObject
{
    Q_OBJECT
private slots:
    void deviceArrivesTabOpensDeviceLeaves();
    void refusedConnectShowsNoDevicePage();
    void leavingAResultAsksFirst_data();
    void leavingAResultAsksFirst();
};

void TestShellFlows::deviceArrivesTabOpensDeviceLeaves()
{
    FlowDriver flow;
    QVERIFY(flow.start());
    // Seconds, not minutes: the window's waits and the phone's jobs both run at the small
    // time scale. Checked by the scales themselves, not by a clock a busy machine slows.
    QVERIFY(TimeScale::factor() < 0.1);
    QVERIFY(ZuSimTimeScale() < 0.1);
    QVERIFY(flow.waitForPage(FeatureModel::DeviceConnection, DeviceConnectModel::NoDevicePage));
    QVERIFY(flow.allTabs(false));
    QVERIFY(!flow.clickTab(FeatureModel::EraseAllData, 50));

    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.waitForPage(FeatureModel::OneKeyClean, ZuModel::kFirstPage));

    QVERIFY(flow.clickTab(FeatureModel::EraseDeletedFiles));
    QVERIFY(flow.waitForPage(FeatureModel::EraseDeletedFiles, ZuEraseDeletedFilesModel::StartPage));
    QCOMPARE(flow.window()->tabBar()->currentTabIndex(), int(FeatureModel::EraseDeletedFiles));

    flow.detachDevice();
    QVERIFY(flow.waitForDisconnected());
    QVERIFY(flow.allTabs(false));
    QVERIFY(flow.logText().contains(QStringLiteral("connect to ios device start.")));
}

void TestShellFlows::refusedConnectShowsNoDevicePage()
{
    // The library refuses to run the connect: the window stops waiting on its connecting
    // page, as for a failed connect.
    FlowDriver flow;
    QVERIFY(flow.start());
    const int handle = ZuSimDefaultHandle();
    ZuSimRefuseRun(handle, ZU_SIM_JOB_CONNECT);
    flow.attachDevice();
    QTRY_VERIFY_WITH_TIMEOUT(flow.logText().contains(QStringLiteral("connect to ios device start.")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, 10000);
    QVERIFY(flow.waitForDisconnected());
    QVERIFY(flow.allTabs(false));

    // Plugged in again, it connects.
    ZuSimClearFaults();
    flow.detachDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!ZuSimIsAttached(handle), 10000);
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.waitForPage(FeatureModel::OneKeyClean, ZuModel::kFirstPage));
}

void TestShellFlows::leavingAResultAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedModel");
    QTest::newRow("stay") << int(ZuMessageBox::No) << int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("leave") << int(ZuMessageBox::Yes) << int(FeatureModel::EraseAllData);
}

void TestShellFlows::leavingAResultAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, expectedModel);
    FlowDriver flow;
    QVERIFY(flow.start());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.clickTab(FeatureModel::EraseDeletedFiles));
    QVERIFY(flow.waitForPage(FeatureModel::EraseDeletedFiles, ZuModel::kFirstPage));
    // The scan result page holds what the user would lose.
    flow.model(FeatureModel::EraseDeletedFiles)->SwitchPage(ZuEraseDeletedFilesModel::ScanResultPage);
    QVERIFY(flow.model(FeatureModel::EraseDeletedFiles)->IsResultPageShown());

    flow.answerNextBox(answer);
    QVERIFY(flow.clickTab(FeatureModel::EraseAllData));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(flow.currentModel(), expectedModel);
    QCOMPARE(flow.window()->tabBar()->currentTabIndex(), expectedModel);
}

QTEST_MAIN(TestShellFlows)
#include "TestShellFlows.moc"
