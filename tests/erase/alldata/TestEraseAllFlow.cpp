// "Erase All Data" end to end: the real main window, the simulated device at a small
// time scale, the user's clicks and answers. Each run ends on the page its outcome asks
// for, with the tabs unlocked, and what the device holds afterwards is checked.
#include "Controller.h"
#include "AppStyle.h"
#include "FlowDriver.h"
#include "LateBoxAnswer.h"
#include "MainView.h"
#include "SecurityLevel.h"
#include "TaskCallback.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuMessageBox.h"
#include "zudriver_sim.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using Model = ZuEraseAllDataModel;
namespace {
const FeatureModel kEraseAll = FeatureModel::EraseAllData;
const int kRunWait = 30000;

// Records the hub's erase-step notifications and the fill page's percentages.
class RunRecorder : public QObject
{
public:
    explicit RunRecorder(Model *model)
    {
        // Queued after the model's own connections, so the page already shows the value.
        connect(
            CTaskCallback::GetInstance(), &CTaskCallback::signalEraseAllTask, this,
            [this](int step, int code) { steps << QStringLiteral("%1:%2").arg(step).arg(code); }, Qt::QueuedConnection);
        auto *percent =
            model->stackedWidget()->widget(Model::FillPage)->findChild<QLabel *>(QStringLiteral("label_percent"));
        connect(
            CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, this,
            [this, percent](int type, int) {
                if (type == 14)
                    percents << percent->text().chopped(2).toInt();
            },
            Qt::QueuedConnection);
    }
    QStringList steps;
    QList<int> percents;
};
} // namespace

class TestEraseAllFlow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void completeRunByLevel_data();
    void completeRunByLevel();
    void backupFailureShowsItsBox_data();
    void backupFailureShowsItsBox();
    void failuresEndOnTheirResultPage_data();
    void failuresEndOnTheirResultPage();
    void refusedJobEndsAsItsFailure_data();
    void refusedJobEndsAsItsFailure();
    void stopDuringTheBackup();
    void stopDuringTheFill();
    void stopAfterTheWipeSaysItWasErased();
    void deviceThatNeverComesBack();
    void secondDeviceDuringTheRestart();
    void refusedReconnectIsTimedOut();
    void minimiseDuringTheRestartKeepsTheRun();
    void stopAnsweredAfterTheRunFinished();
    void stopAnsweredAfterTheRestartBegan();
    void deviceLeavingDuringTheFillIsTold();
    void deviceLeavingAfterTheLastPassIsTold();
    void deviceLeavingMidJobIsTold_data();
    void deviceLeavingMidJobIsTold();
    void stopBoxGoesWithTheRunTheDeviceEnded_data();
    void stopBoxGoesWithTheRunTheDeviceEnded();

private:
    // Window up, device connected, erase-all tab on its level page with the word typed;
    // the next click on "Erase Now" starts the run.
    bool reachLevelPage(FlowDriver &flow, int level);
    bool startRun(FlowDriver &flow, int level);
    // A Medium run up to its restart page, with a device that stays away after the restart.
    bool reachRestartWithoutReturn(FlowDriver &flow);
    // The result page's "Data Deletion" shows the deletion done (ticked, no failed line).
    bool deletionShownDone(FlowDriver &flow, int page) const;
    int handle() const { return ZuSimDefaultHandle(); }
};

void TestEraseAllFlow::cleanup()
{
    ZuSimClearFaults();
    ZuMessageBox::clearNextAnswers();
    securityLevel = 1;
}

bool TestEraseAllFlow::reachLevelPage(FlowDriver &flow, int level)
{
    if (!flow.start())
        return false;
    flow.attachDevice();
    if (!flow.waitForConnected() || !flow.clickTab(kEraseAll) || !flow.waitForPage(kEraseAll, Model::StartPage))
        return false;
    securityLevel = level;
    // The start page's checks belong to the start page; the run begins on the level page.
    flow.model(kEraseAll)->SwitchPage(Model::LevelPage);
    auto *edit = flow.model(kEraseAll)->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    edit->setText(QStringLiteral(" Delete "));
    return flow.waitForPage(kEraseAll, Model::LevelPage);
}

bool TestEraseAllFlow::startRun(FlowDriver &flow, int level)
{
    if (!reachLevelPage(flow, level))
        return false;
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!flow.clickButton(QStringLiteral("pushButton_erase")))
        return false;
    return flow.waitForPage(kEraseAll, Model::ProgressPage) && !flow.tabEnabled(FeatureModel::OneKeyClean);
}

bool TestEraseAllFlow::reachRestartWithoutReturn(FlowDriver &flow)
{
    if (!reachLevelPage(flow, 1))
        return false;
    ZuSimSetNoReturnAfterRestart(handle(), true);
    flow.answerNextBox(ZuMessageBox::Yes);
    return flow.clickButton(QStringLiteral("pushButton_erase"))
           && flow.waitForPage(kEraseAll, Model::RestartPage, kRunWait);
}

bool TestEraseAllFlow::deletionShownDone(FlowDriver &flow, int page) const
{
    QWidget *result = flow.model(kEraseAll)->stackedWidget()->widget(page);
    const QImage ticked(AppStyle::instance().skinPath() + QStringLiteral("data_deletion_success.png"));
    const QImage shown =
        result->findChild<QLabel *>(QStringLiteral("label_image1"))->pixmap(Qt::ReturnByValue).toImage();
    return shown.convertToFormat(ticked.format()) == ticked
           && !result->findChild<QLabel *>(QStringLiteral("label_5"))->isVisible();
}

void TestEraseAllFlow::completeRunByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fills");
    QTest::newRow("High") << 0 << 2;
    QTest::newRow("Medium") << 1 << 1;
    QTest::newRow("Low") << 2 << 0;
}

void TestEraseAllFlow::completeRunByLevel()
{
    QFETCH(int, level);
    QFETCH(int, fills);
    FlowDriver flow;
    QVERIFY(startRun(flow, level));
    RunRecorder recorder(qobject_cast<Model *>(flow.model(kEraseAll)));
    QVERIFY(ZuSimRecordCount(handle(), "messages", true) > 0);
    QVERIFY(ZuSimRecordCount(handle(), "photos", true) > 0);

    QVERIFY(flow.waitForPage(kEraseAll, Model::FinishedPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    QCoreApplication::processEvents();
    QCOMPARE(recorder.steps, QStringList({"1:30", "2:28", "4:29", "8:31"}));
    const QString log = flow.logText();
    QCOMPARE(log.count(QStringLiteral("fill data start.")), fills);
    QVERIFY(log.contains(QStringLiteral("restore data start. restore type:0")));
    // The device left for its restart and came back.
    QVERIFY(log.count(QStringLiteral("connect to ios device start.")) >= 2);
    // What was on the device is gone.
    QCOMPARE(ZuSimRecordCount(handle(), "messages", true), 0);
    QCOMPARE(ZuSimRecordCount(handle(), "photos", true), 0);

    if (fills == 0) {
        QVERIFY(recorder.percents.isEmpty());
        return;
    }
    QVERIFY(!recorder.percents.isEmpty());
    for (int i = 1; i < recorder.percents.size(); ++i)
        QVERIFY2(recorder.percents.at(i) >= recorder.percents.at(i - 1), qPrintable(QString::number(i)));
    QCOMPARE(recorder.percents.last(), 100);
    if (fills == 2) {
        QVERIFY(recorder.percents.contains(50));
        const int firstPassEnd = int(recorder.percents.indexOf(50));
        QVERIFY(recorder.percents.first() <= 5);
        QVERIFY(firstPassEnd > 0 && firstPassEnd < recorder.percents.size() - 1);
    }
}

void TestEraseAllFlow::backupFailureShowsItsBox_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::newRow("-36") << -36 << "Your PC doesn't have enough storage";
    QTest::newRow("-19") << -19 << "Please unlock your device";
    QTest::newRow("7") << 7 << "There may be unknown error with your iTunes.";
}

void TestEraseAllFlow::backupFailureShowsItsBox()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    ZuSimFailAtNotification(handle(), ZU_SIM_JOB_BACKUP, 4, code);
    flow.answerNextBox(ZuMessageBox::Yes);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    const QString text = ZuMessageBox::lastAnsweredText();
    QVERIFY2(text.startsWith(start) && text.endsWith(QStringLiteral("(error code: %1)").arg(code)), qPrintable(text));
    QVERIFY(flow.waitForPage(kEraseAll, Model::StartPage));
    QVERIFY(flow.allTabs(true));
    QVERIFY(flow.logText().contains(QStringLiteral("EraseAllData backup failed. error code:%1").arg(code)));
}

void TestEraseAllFlow::failuresEndOnTheirResultPage_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("notification");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<bool>("deletionDone"); // step 2 wipes the device
    QTest::newRow("erase step") << int(ZU_SIM_JOB_ERASE_STEP) << 1 << -1 << int(Model::ErrorPage) << ""
                                << "EraseAllData erase step 1 failed." << false;
    // The third step's job (step 4; armed once step 2 is done, 0) fails: the first two have
    // wiped the device.
    QTest::newRow("erase step 4") << int(ZU_SIM_JOB_ERASE_STEP) << 0 << -1 << int(Model::ErrorPage) << ""
                                  << "EraseAllData erase step 4 failed." << true;
    QTest::newRow("restore, -36") << int(ZU_SIM_JOB_RESTORE) << 3 << -36 << int(Model::ErrorPage)
                                  << "Your iDevice doesn't have enough storage to process data. Please free up your "
                                     "device space and try it again. (error code: -36)"
                                  << "EraseAllData restore failed. error code:-36" << true;
    QTest::newRow("restore, other code") << int(ZU_SIM_JOB_RESTORE) << 2 << -1 << int(Model::ErrorPage)
                                         << "There may be unknown error with your iTunes. Please uninstall and "
                                            "reinstall iTunes to fix. Make sure you have the latest version of "
                                            "iTunes and try it again. (error code: -1)"
                                         << "EraseAllData restore failed. error code:-1" << true;
    QTest::newRow("fill") << int(ZU_SIM_JOB_FILL) << 3 << -36 << int(Model::FillFailedPage)
                          << "Sorry, Fill failed!(error code: -36)"
                          << "EraseAllData fill failed. error code:-36" << true;
}

void TestEraseAllFlow::failuresEndOnTheirResultPage()
{
    QFETCH(int, job);
    QFETCH(int, notification);
    QFETCH(int, code);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, logLine);
    QFETCH(bool, deletionDone);
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    QObject guard;
    if (notification == 0) {
        // On the library's thread as step 2 reports, before the next step's job is built.
        const int device = handle();
        connect(
            CTaskCallback::GetInstance(), &CTaskCallback::signalEraseAllTask, &guard,
            [device, job, code](int step, int) {
                if (step == 2)
                    ZuSimFailAtNotification(device, job, 1, code);
            },
            Qt::DirectConnection);
    } else {
        ZuSimFailAtNotification(handle(), job, notification, code);
    }
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!box.isEmpty())
        flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    QVERIFY(flow.waitForPage(kEraseAll, page, kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    if (!box.isEmpty())
        QVERIFY2(ZuMessageBox::lastAnsweredText().endsWith(box), qPrintable(ZuMessageBox::lastAnsweredText()));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    QVERIFY2(flow.logText().contains(logLine), qPrintable(flow.logText().right(2000)));
    // Nothing is left running or queued that could move the page later.
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), page);
    // What the page says of the deletion is what the device holds.
    QCOMPARE(ZuSimRecordCount(handle(), "messages", true) == 0, deletionDone);
    QCOMPARE(deletionShownDone(flow, page), deletionDone);
}

void TestEraseAllFlow::refusedJobEndsAsItsFailure_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box"); // "": the failure page alone tells it
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<bool>("erased");
    QTest::newRow("backup") << int(ZU_SIM_JOB_BACKUP) << int(Model::StartPage)
                            << "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to "
                               "fix. Make sure you have the latest version of iTunes and try it again. (error code: -1)"
                            << "EraseAllData backup failed. error code:-1" << false;
    QTest::newRow("erase step") << int(ZU_SIM_JOB_ERASE_STEP) << int(Model::ErrorPage) << ""
                                << "EraseAllData erase step 1 failed." << false;
    // The restore follows the wipe: only the restore failed.
    QTest::newRow("restore")
        << int(ZU_SIM_JOB_RESTORE) << int(Model::ErrorPage)
        << "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to "
           "fix. Make sure you have the latest version of iTunes and try it again. (error code: -1)"
        << "EraseAllData restore failed. error code:-1" << true;
    QTest::newRow("fill") << int(ZU_SIM_JOB_FILL) << int(Model::FillFailedPage) << "Sorry, Fill failed!(error code: -1)"
                          << "EraseAllData fill failed. error code:-1" << true;
}

void TestEraseAllFlow::refusedJobEndsAsItsFailure()
{
    // The device library refuses to start the job: the run ends at once as that job's
    // failure, never waiting on its progress page.
    QFETCH(int, job);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, logLine);
    QFETCH(bool, erased);
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    const int messages = ZuSimRecordCount(handle(), "messages", true);
    const qint64 used = ZuSimUsedSpace(handle());
    const bool hadBackup = ZuSimHasBackup(handle());
    QVERIFY(messages > 0);
    ZuSimRefuseRun(handle(), job);
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!box.isEmpty())
        flow.answerNextBox(ZuMessageBox::Ok);
    flow.answerNextBox(ZuMessageBox::Ok); // left over unless a further box comes
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    QVERIFY(flow.waitForPage(kEraseAll, page, kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), page);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    if (!box.isEmpty())
        QCOMPARE(ZuMessageBox::lastAnsweredText(), box);
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    const QString log = flow.logText();
    QVERIFY2(log.contains(logLine), qPrintable(log.right(2000)));
    QCOMPARE(log.count(QStringLiteral("fill data start.")), job == ZU_SIM_JOB_FILL ? 1 : 0);
    // A job that never ran changed nothing on the device.
    if (!erased) {
        QCOMPARE(ZuSimRecordCount(handle(), "messages", true), messages);
        QCOMPARE(ZuSimUsedSpace(handle()), used);
    }
    if (job == ZU_SIM_JOB_BACKUP)
        QCOMPARE(ZuSimHasBackup(handle()), hadBackup);
}

void TestEraseAllFlow::stopDuringTheBackup()
{
    FlowDriver flow(0.1); // a backup long enough to be stopped
    QVERIFY(startRun(flow, 1));
    QTRY_VERIFY_WITH_TIMEOUT(ZuSimRunningJobs() > 0, kRunWait);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_stop")));
    // The backup ends with 1003; after the cancelling wait the run is on its stopped page.
    QVERIFY(flow.waitForPage(kEraseAll, Model::StoppedPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::StoppedPage));
    const QString log = flow.logText();
    QCOMPARE(log.count(QStringLiteral("restore data start.")), 0);
    QVERIFY(ZuSimUsedSpace(handle()) > 0);
}

void TestEraseAllFlow::stopDuringTheFill()
{
    FlowDriver flow(0.1); // a fill long enough to be stopped
    QVERIFY(startRun(flow, 1));
    QVERIFY(flow.waitForPage(kEraseAll, Model::FillPage, kRunWait));
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_stop")));
    QVERIFY(flow.waitForPage(kEraseAll, Model::FillStoppedPage));
    QVERIFY(flow.allTabs(true));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::FillStoppedPage));
    QVERIFY(flow.logText().contains(QStringLiteral("EraseAllData Stop Fill.")));
}

void TestEraseAllFlow::stopAfterTheWipeSaysItWasErased()
{
    // The restore follows the wipe of step 2: a stop during it ends on the stopped page
    // with the deletion done.
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    auto *model = qobject_cast<Model *>(flow.model(kEraseAll));
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_RESTORE, true);
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    QVERIFY(QTest::qWaitFor([model] { return model->phase() == Model::Phase::Restore && ZuSimRunningJobs() == 1; },
                            kRunWait));
    QCOMPARE(ZuSimRecordCount(handle(), "messages", true), 0);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_stop")));
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_RESTORE, false);
    QVERIFY(flow.waitForPage(kEraseAll, Model::StoppedPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 0; }, kRunWait));
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::StoppedPage));
    QVERIFY(deletionShownDone(flow, Model::StoppedPage));
}

void TestEraseAllFlow::deviceThatNeverComesBack()
{
    FlowDriver flow(0.01, 0.01); // 3 s between two time-out boxes
    QVERIFY(reachRestartWithoutReturn(flow));
    QVERIFY(MainView::programState());
    // 300000 ms at the time scale: one box per expiry.
    flow.answerNextBox(ZuMessageBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("Connection timeout!")));
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::RestartPage));
    QVERIFY(flow.logText().contains(QStringLiteral("EraseAllData device restart timeout.")));
    // The way out. Before the window goes to its connect page, the user learns that the
    // device was erased and only its free space was not overwritten.
    QCOMPARE(ZuSimRecordCount(handle(), "messages", true), 0);
    flow.answerNextBox(ZuMessageBox::Ok);
    int modelWhileTold = -1;
    int pageWhileTold = -1;
    QString told;
    LateBoxAnswer outcome(
        QStringLiteral("pushButton_ok"), [] { return true; },
        [&] {
            modelWhileTold = flow.currentModel();
            pageWhileTold = flow.currentPage(kEraseAll);
            if (auto *box = qobject_cast<ZuMessageBox *>(QApplication::activeModalWidget()))
                told = box->text();
        });
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_stop")));
    QVERIFY(outcome.answered());
    QCOMPARE(modelWhileTold, int(kEraseAll));
    QCOMPARE(pageWhileTold, int(Model::RestartStoppedPage));
    QCOMPARE(told, Model::restartStoppedText(true));
    QVERIFY(deletionShownDone(flow, Model::RestartStoppedPage));
    // Nothing is attached: the window is where a removal leaves it, the tabs locked and
    // no page showing the gone device.
    QVERIFY(flow.waitForDisconnected());
    QVERIFY(!MainView::programState());
    QCOMPARE(flow.window()->connectedDevice(), 0ull);
    QVERIFY(!flow.tabEnabled(FeatureModel::OneKeyClean) && !flow.tabEnabled(FeatureModel::EraseDeletedFiles));

    // Plugged in again, the device connects as on a fresh start and a scan runs.
    ZuSimSetNoReturnAfterRestart(handle(), false);
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.clickTab(FeatureModel::EraseDeletedFiles));
    QVERIFY(flow.waitForPage(FeatureModel::EraseDeletedFiles, ZuEraseDeletedFilesModel::StartPage));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QVERIFY(flow.waitForPage(FeatureModel::EraseDeletedFiles, ZuEraseDeletedFilesModel::ScanResultPage, kRunWait));
    QVERIFY(QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait));
}

void TestEraseAllFlow::secondDeviceDuringTheRestart()
{
    // Another phone is plugged in while the erased one restarts: the run waits for its own
    // device, connects only that one when it is back, and fills it.
    FlowDriver flow;
    QVERIFY(reachRestartWithoutReturn(flow));
    QTRY_VERIFY_WITH_TIMEOUT(!ZuSimIsAttached(handle()), kRunWait);
    const int second = handle() + 1;
    flow.attachDevice(second);
    QVERIFY(QTest::qWaitFor(
        [] { return ZuSimPendingEvents() == 0 && CController::GetInstance()->connection()->deviceCount() == 1; },
        kRunWait));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 0; }, kRunWait));
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::RestartPage));
    QVERIFY(MainView::programState());

    ZuSimSetNoReturnAfterRestart(handle(), false);
    flow.attachDevice();
    QVERIFY(flow.waitForPage(kEraseAll, Model::FinishedPage, kRunWait));
    QCOMPARE(flow.window()->connectedDevice(), qulonglong(handle()));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    const QString log = flow.logText();
    QCOMPARE(log.count(QStringLiteral("fill data start.")), 1);
    QVERIFY(!log.contains(QStringLiteral("another device connected during the restart")));
    // The second phone was never connected.
    QVERIFY(!log.contains(
        QStringLiteral("connect to ios device start. IBaseDevice:%1").arg(unsigned(second), 8, 16, QLatin1Char('0'))));
}

void TestEraseAllFlow::refusedReconnectIsTimedOut()
{
    FlowDriver flow(0.01, 0.01); // 3 s to the time-out box
    QVERIFY(reachRestartWithoutReturn(flow));
    QTRY_VERIFY_WITH_TIMEOUT(!ZuSimIsAttached(handle()), kRunWait);
    // The device is back, but the library refuses to connect it: the run waits for it
    // again and the user is told when it does not come.
    ZuSimSetNoReturnAfterRestart(handle(), false);
    ZuSimRefuseRun(handle(), ZU_SIM_JOB_CONNECT);
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.attachDevice();
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("Connection timeout!")));
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::RestartPage));
    QVERIFY(MainView::programState());
    // Plugged in again, it connects and the run goes on to its end (a slow machine may see
    // one more time-out box first).
    flow.answerNextBox(ZuMessageBox::Ok);
    ZuSimClearFaults();
    flow.detachDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!ZuSimIsAttached(handle()), kRunWait);
    flow.attachDevice();
    QVERIFY(flow.waitForPage(kEraseAll, Model::FinishedPage, kRunWait));
    QCOMPARE(flow.logText().count(QStringLiteral("fill data start.")), 1);
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
}

void TestEraseAllFlow::minimiseDuringTheRestartKeepsTheRun()
{
    FlowDriver flow;
    // The device stays away until the window is minimised.
    QVERIFY(reachRestartWithoutReturn(flow));
    QTRY_VERIFY_WITH_TIMEOUT(!ZuSimIsAttached(handle()), kRunWait);
    flow.window()->showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(MainView::programState());
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::RestartPage));

    ZuSimSetNoReturnAfterRestart(handle(), false);
    flow.attachDevice();
    QVERIFY(flow.waitForPage(kEraseAll, Model::FinishedPage, kRunWait));
    flow.window()->showNormal();
    QCOMPARE(flow.logText().count(QStringLiteral("fill data start.")), 1);
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
}

void TestEraseAllFlow::stopAnsweredAfterTheRunFinished()
{
    FlowDriver flow(0.1); // a fill long enough to click Stop during it
    QVERIFY(startRun(flow, 1));
    QVERIFY(flow.waitForPage(kEraseAll, Model::FillPage, kRunWait));
    // The box is left open until the last pass has ended: the run's end closes it
    // unanswered, and the finished page stays.
    LateBoxAnswer late(QStringLiteral("pushButton_ok"),
                       [&flow] { return flow.currentPage(kEraseAll) == int(Model::FinishedPage); });
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_stop")));
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::FinishedPage));
    QVERIFY(!flow.logText().contains(QStringLiteral("EraseAllData Stop Fill.")));
    QVERIFY(flow.allTabs(true));
}

void TestEraseAllFlow::stopAnsweredAfterTheRestartBegan()
{
    FlowDriver flow(0.1); // a backup long enough to click Stop during it
    QVERIFY(startRun(flow, 1));
    // Stop during the run's first steps; the box stays open until the restore reported the
    // restart: the answer no longer stops anything and the run ends on its finished page.
    LateBoxAnswer late(QStringLiteral("pushButton_ok"),
                       [&flow] { return flow.currentPage(kEraseAll) == int(Model::RestartPage); });
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_stop")));
    QVERIFY(late.answered());
    QVERIFY(flow.waitForPage(kEraseAll, Model::FinishedPage, kRunWait));
    QVERIFY(!flow.logText().contains(QStringLiteral("EraseAllData Stop.")));
    QCOMPARE(flow.logText().count(QStringLiteral("fill data start.")), 1);
}

void TestEraseAllFlow::deviceLeavingDuringTheFillIsTold()
{
    FlowDriver flow(0.1); // a fill long enough to be cut off
    QVERIFY(startRun(flow, 1));
    QVERIFY(flow.waitForPage(kEraseAll, Model::FillPage, kRunWait));
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.detachDevice();
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("The device was disconnected after its data was erased. "
                                                              "The overwrite of its free space did not finish."));
    QVERIFY(flow.logText().contains(QStringLiteral("EraseAllData the device left during the run.")));
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::StartPage));
}

void TestEraseAllFlow::deviceLeavingAfterTheLastPassIsTold()
{
    // The only pass has overwritten the free space; the device leaves before the pass's end
    // report: the erase is complete, and the box says so.
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    ZuSimHoldJobsAfterWork(handle(), ZU_SIM_JOB_FILL, true);
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    QVERIFY(QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait));
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.detachDevice();
    QVERIFY(flow.waitForDisconnected(kRunWait));
    ZuSimHoldJobsAfterWork(handle(), ZU_SIM_JOB_FILL, false);
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The device was disconnected as the erase ended. Its data "
                            "was erased and its free space was overwritten."));
    QVERIFY(flow.logText().contains(QStringLiteral("fill data end.")));
    QCOMPARE(ZuSimRecordCount(handle(), "messages", true), 0);
}

void TestEraseAllFlow::deviceLeavingMidJobIsTold_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("codeFirst"); // the job reports -4 before the device's removal
    QTest::addColumn<QString>("text");
    const QString notBegun = QStringLiteral("The device was disconnected before the erase began. Nothing was erased.");
    const QString partly = QStringLiteral("The device was disconnected before the erase finished. Some of its data may "
                                          "be erased; its free space was not overwritten.");
    const QString erased = QStringLiteral("The device was disconnected after its data was erased. The overwrite of its "
                                          "free space did not finish.");
    for (bool codeFirst : {false, true}) {
        const char *how = codeFirst ? ", code first" : "";
        QTest::addRow("backup%s", how) << int(ZU_SIM_JOB_BACKUP) << codeFirst << notBegun;
        QTest::addRow("erase step%s", how) << int(ZU_SIM_JOB_ERASE_STEP) << codeFirst << partly;
        // The restore follows the wipe: the phone holds none of its data.
        QTest::addRow("restore%s", how) << int(ZU_SIM_JOB_RESTORE) << codeFirst << erased;
        QTest::addRow("fill%s", how) << int(ZU_SIM_JOB_FILL) << codeFirst << erased;
    }
}

void TestEraseAllFlow::deviceLeavingMidJobIsTold()
{
    QFETCH(int, job);
    QFETCH(bool, codeFirst);
    QFETCH(QString, text);
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    if (codeFirst)
        ZuSimFailAtNotification(handle(), job, 1, ZU_ERROR_DEVICE_GONE);
    else
        ZuSimLeaveDuringJob(handle(), job, 1);
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    // One box is due: the second answer stays unless a second box comes.
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.answerNextBox(ZuMessageBox::Ok);
    if (codeFirst) {
        // The window still holds the device: the run ends at once, the tabs open again.
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 1, kRunWait);
        QCOMPARE(flow.currentPage(kEraseAll), int(Model::StartPage));
        QVERIFY(flow.allTabs(true));
        flow.detachDevice();
    }
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 1, kRunWait);
    // The library has nothing left to report and the window has heard it all.
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 0 && ZuSimPendingEvents() == 0; }, kRunWait));
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), text);
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::StartPage));
    QVERIFY(flow.logText().contains(QStringLiteral("EraseAllData the device left during the run.")));
}

void TestEraseAllFlow::stopBoxGoesWithTheRunTheDeviceEnded_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("page");
    QTest::newRow("progress page, backup") << int(ZU_SIM_JOB_BACKUP) << int(Model::ProgressPage);
    QTest::newRow("fill page") << int(ZU_SIM_JOB_FILL) << int(Model::FillPage);
}

void TestEraseAllFlow::stopBoxGoesWithTheRunTheDeviceEnded()
{
    // The device leaves while the page's Stop box is open: the run ends, the user is told
    // how far the erase got, and the box that asked about the run goes unanswered.
    QFETCH(int, job);
    QFETCH(int, page);
    FlowDriver flow;
    QVERIFY(reachLevelPage(flow, 1));
    ZuSimHoldJobs(handle(), job, true);
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_erase")));
    QVERIFY(flow.waitForPage(kEraseAll, page, kRunWait));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 1; }, kRunWait));
    LateBoxAnswer late(
        QStringLiteral("pushButton_ok"),
        [&flow] {
            return ZuMessageBox::pendingAnswers() == 0 && flow.currentModel() == int(FeatureModel::DeviceConnection);
        },
        [&flow, this] {
            flow.answerNextBox(ZuMessageBox::Ok);
            ZuSimDetachDevice(handle(), 0);
        });
    QWidget *stop = flow.model(kEraseAll)->stackedWidget()->widget(page)->findChild<QPushButton *>(
        QStringLiteral("pushButton_stop"));
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    QVERIFY2(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("The device was disconnected")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(flow.currentModel(), int(FeatureModel::DeviceConnection));
    QCOMPARE(flow.currentPage(kEraseAll), int(Model::StartPage));
    QVERIFY(!flow.logText().contains(QStringLiteral("EraseAllData Stop")));
}

QTEST_MAIN(TestEraseAllFlow)
#include "TestEraseAllFlow.moc"
