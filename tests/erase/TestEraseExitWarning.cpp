// Ending the program while an erase runs, through the real window: the exit question and
// the language change's restart say what the device is left with (an erase it may still
// finish, a free-space overwrite that will not run), during an erase step, the wait for a
// stopped one and the device's restart, in erase all and private data. Answered Cancel, the
// run goes on to its own end; answered OK, the window closes and says nothing of success.
#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseScanFlowModel.h"
#include "FlowDriver.h"
#include "LanguageSelectView.h"
#include "MainView.h"
#include "SecurityLevel.h"
#include "TaskCallback.h"
#include "ZuCustomNOButton.h"
#include "ZuEraseAllDataModel.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "zudriver_sim.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
const int kRunWait = 30000;
const FeatureModel kEraseAll = FeatureModel::EraseAllData;
const FeatureModel kPrivate = FeatureModel::ErasePrivateData;

enum Moment { DuringStep, DuringStopWait, DuringRestart };
enum Ask { AskExit, AskLanguage };

int handle()
{
    return ZuSimDefaultHandle();
}
} // namespace

Q_DECLARE_METATYPE(ZuModel::DeviceWork)

class TestEraseExitWarning : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void questionsSayWhatTheDeviceIsLeftWith_data();
    void questionsSayWhatTheDeviceIsLeftWith();
    void exitDuringAStopWaitClaimsNothing();

private:
    // Brings the flow to the moment: an erase step or record erase held running on the
    // device, the same after a confirmed Stop, or the device restarting and staying away.
    bool reach(FlowDriver &flow, FeatureModel feature, Moment moment);
    bool reachEraseAll(FlowDriver &flow, Moment moment);
    bool reachPrivateData(FlowDriver &flow, Moment moment);
    // Picks German in the language dialog of the tools menu and presses OK.
    void chooseGerman(FlowDriver &flow);
};

void TestEraseExitWarning::cleanup()
{
    ZuSimClearFaults();
    ZuMessageBox::clearNextAnswers();
    securityLevel = 1;
}

bool TestEraseExitWarning::reach(FlowDriver &flow, FeatureModel feature, Moment moment)
{
    if (!flow.start())
        return false;
    flow.attachDevice();
    if (!flow.waitForConnected() || !flow.clickTab(feature))
        return false;
    securityLevel = 1; // Medium: one overwrite of the free space is due
    return feature == kEraseAll ? reachEraseAll(flow, moment) : reachPrivateData(flow, moment);
}

bool TestEraseExitWarning::reachEraseAll(FlowDriver &flow, Moment moment)
{
    using Model = ZuEraseAllDataModel;
    auto *model = qobject_cast<Model *>(flow.model(kEraseAll));
    model->SwitchPage(Model::LevelPage);
    model->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral(" Delete "));
    if (!flow.waitForPage(kEraseAll, Model::LevelPage))
        return false;
    if (moment == DuringRestart)
        ZuSimSetNoReturnAfterRestart(handle(), true);
    else
        ZuSimHoldJobs(handle(), ZU_SIM_JOB_ERASE_STEP2, true);
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!flow.clickButton(QStringLiteral("pushButton_erase")))
        return false;
    if (moment == DuringRestart)
        return flow.waitForPage(kEraseAll, Model::RestartPage, kRunWait) && MainView::programState();
    if (!QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait))
        return false;
    if (moment == DuringStep)
        return true;
    flow.answerNextBox(ZuMessageBox::Ok);
    return flow.clickButton(QStringLiteral("pushButton_stop"))
           && QTest::qWaitFor([&flow] { return flow.logText().contains("EraseAllData Stop during erase step 2."); });
}

bool TestEraseExitWarning::reachPrivateData(FlowDriver &flow, Moment moment)
{
    using Page = EraseScanFlowModel::Page;
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(kPrivate));
    if (!flow.waitForPage(kPrivate, Page::StartPage) || !flow.clickButton(QStringLiteral("pushButton_scan"))
        || !flow.waitForPage(kPrivate, Page::ScanResultPage, kRunWait))
        return false;
    ZuScanResultView *results = model->resultsWindow();
    if (!QTest::qWaitFor([results] { return results->isResultLoaded(); }, kRunWait)
        || !QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait))
        return false;
    if (moment == DuringRestart)
        ZuSimSetNoReturnAfterRestart(handle(), true);
    else
        ZuSimHoldJobs(handle(), ZU_SIM_JOB_ERASE_RECORDS, true);
    if (!flow.clickButton(QStringLiteral("btnEraseNow")) || !flow.waitForPage(kPrivate, Page::ConfirmPage))
        return false;
    model->confirmPage()->lineEdit()->setText(QStringLiteral(" Delete "));
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!flow.clickButton(QStringLiteral("EraseNowBtn")))
        return false;
    if (moment == DuringRestart)
        return flow.waitForPage(kPrivate, Page::RestartPage, kRunWait)
               && QTest::qWaitFor([] { return MainView::programState(); }, kRunWait);
    if (!flow.waitForPage(kPrivate, Page::ErasePage) || !QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait))
        return false;
    if (moment == DuringStep)
        return true;
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    QTest::mouseClick(model->erasePage()->stopButton(), Qt::LeftButton);
    return QTest::qWaitFor([&flow] { return flow.logText().contains("erase waits for the running erase"); });
}

void TestEraseExitWarning::chooseGerman(FlowDriver &flow)
{
    int row = -1;
    for (int i = 0; i < LanguageSelectView::languageCount(); ++i) {
        if (LanguageSelectView::writtenName(i) == QLatin1String("German"))
            row = i;
    }
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&answer, row] {
        auto *dialog = qobject_cast<LanguageSelectView *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        dialog->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(row);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    });
    answer.start();
    flow.window()->toolsMenu()->findChild<QAction *>(QStringLiteral("actionLanguage"))->trigger();
}

void TestEraseExitWarning::questionsSayWhatTheDeviceIsLeftWith_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("ask");
    QTest::addColumn<ZuModel::DeviceWork>("work");

    const ZuModel::DeviceWork erasing = ZuModel::ErasingOnDevice;
    const ZuModel::DeviceWork both = ZuModel::ErasingOnDevice | ZuModel::OverwriteDue;
    const ZuModel::DeviceWork overwrite = ZuModel::OverwriteDue;
    const struct
    {
        const char *name;
        FeatureModel feature;
    } flows[] = {{"erase all", kEraseAll}, {"private data", kPrivate}};
    for (const auto &f : flows) {
        for (int ask : {AskExit, AskLanguage}) {
            const char *asked = ask == AskExit ? "exit" : "language";
            QTest::addRow("%s, %s during a step", f.name, asked) << int(f.feature) << int(DuringStep) << ask << both;
            // The stop ended the run and its overwrite; the device still ends its step.
            QTest::addRow("%s, %s during a stop wait", f.name, asked)
                << int(f.feature) << int(DuringStopWait) << ask << erasing;
            QTest::addRow("%s, %s during the restart", f.name, asked)
                << int(f.feature) << int(DuringRestart) << ask << overwrite;
        }
    }
}

void TestEraseExitWarning::questionsSayWhatTheDeviceIsLeftWith()
{
    QFETCH(int, feature);
    QFETCH(int, moment);
    QFETCH(int, ask);
    QFETCH(ZuModel::DeviceWork, work);
    FlowDriver flow;
    QVERIFY(reach(flow, FeatureModel(feature), Moment(moment)));
    MainView *window = flow.window();
    QCOMPARE(window->unfinishedDeviceWork(), work);

    ZuMessageBox::setNextAnswer(ZuMessageBox::Cancel);
    if (ask == AskExit) {
        QVERIFY(!window->close());
        QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::exitQuestion(work));
    } else {
        flow.env().installSiblingStub(QStringLiteral("RestartApp.exe"), QStringLiteral("restart.ran"));
        QVERIFY(QDir(flow.path()).mkpath(QStringLiteral("language")));
        chooseGerman(flow);
        QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
        QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::languageRestartQuestion(work));
        QVERIFY(flow.logText().contains(QStringLiteral("language restart put off: an erase runs on the device.")));
    }
    QVERIFY(window->isVisible());

    // Kept, the run goes on to the end the device gives it.
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_ERASE_STEP2, false);
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_ERASE_RECORDS, false);
    if (moment == DuringStopWait) {
        const int stopped =
            feature == int(kEraseAll) ? int(ZuEraseAllDataModel::StoppedPage) : int(EraseScanFlowModel::ReturnPage);
        QVERIFY(flow.waitForPage(FeatureModel(feature), stopped, kRunWait));
        QVERIFY(QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait));
        // Over, the run leaves nothing undone: the plain question again.
        QCOMPARE(window->unfinishedDeviceWork(), ZuModel::DeviceWork(ZuModel::NoDeviceWork));
        ZuMessageBox::setNextAnswer(ZuMessageBox::Cancel);
        QVERIFY(!window->close());
        QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::tr("Are you sure you want to exit the program?"));
    }
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(flow.filePath(QStringLiteral("restart.ran"))));
}

void TestEraseExitWarning::exitDuringAStopWaitClaimsNothing()
{
    // Closed while the stopped step still runs on the device: the window goes, the log says
    // what the device is left with, and the step's late end shows no page.
    FlowDriver flow;
    QVERIFY(reach(flow, kEraseAll, DuringStopWait));
    MainView *window = flow.window();
    auto *model = qobject_cast<ZuEraseAllDataModel *>(flow.model(kEraseAll));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(flow.logText().contains(QStringLiteral("exit during an erase: the device may finish its erase.")));
    QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::exitQuestion(ZuModel::ErasingOnDevice));
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_ERASE_STEP2, false);
    // No box tells of the step's end (one would wait for an answer here); the window stays gone.
    QVERIFY(QTest::qWaitFor([&flow] { return flow.logText().contains("erase step 2 finished after the stop."); },
                            kRunWait));
    QCoreApplication::processEvents();
    QVERIFY(!window->isVisible());
    QVERIFY(!model->isVisible());
}

QTEST_MAIN(TestEraseExitWarning)
#include "TestEraseExitWarning.moc"
