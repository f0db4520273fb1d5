// Ending the program while an erase runs, through the real window: the exit question and
// the language change's restart say what the device is left with (an erase it may still
// finish, a free-space overwrite that will not run), in every phase of every erase flow: the
// analysis backup, the erase, the wait for a stopped one, the restore, the device's restart
// and the fill. Answered Cancel, the run goes on to its own end; answered OK, the window
// closes and says nothing of success.
#include "AppShowWidget.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseScanFlowModel.h"
#include "FlowDriver.h"
#include "FragmentAppTable.h"
#include "JStyleTableWidget.h"
#include "LanguageSelectView.h"
#include "MainView.h"
#include "SecurityLevel.h"
#include "TaskCallback.h"
#include "ZuCustomNOButton.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuFragmentAppView.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "zudriver_sim.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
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
const FeatureModel kDeleted = FeatureModel::EraseDeletedFiles;
const FeatureModel kPrivate = FeatureModel::ErasePrivateData;
const FeatureModel kFragments = FeatureModel::EraseFragments;

// The phases of a run: the analysis backup (erase all's first step), the erase (an erase
// step, the record or app erases), the wait for a stopped erase, the restore, the device's
// restart, a fill pass, a fill pass that has done its work and not yet reported its end.
enum Moment { Analysis, Erasing, StopWait, Restore, Restart, Fill, FillWorkDone };
enum Ask { AskExit, AskLanguage };

int handle()
{
    return ZuSimDefaultHandle();
}

int eraseJob(FeatureModel feature)
{
    return feature == kEraseAll ? int(ZU_SIM_JOB_ERASE_STEP2) : int(ZU_SIM_JOB_ERASE_RECORDS);
}

// The job held running on the device at the moment (none for the restart: the device
// stays away instead).
int heldJob(FeatureModel feature, Moment moment)
{
    switch (moment) {
    case Analysis: return ZU_SIM_JOB_BACKUP;
    case Erasing:
    case StopWait: return eraseJob(feature);
    case Restore: return ZU_SIM_JOB_RESTORE;
    case Fill:
    case FillWorkDone: return ZU_SIM_JOB_FILL;
    case Restart: break;
    }
    return ZU_SIM_JOB_ANY;
}

// Holds the device at the moment: the restarted phone stays away, or the moment's job is
// held running (or held once its work is done).
void holdAt(FeatureModel feature, Moment moment)
{
    if (moment == Restart)
        ZuSimSetNoReturnAfterRestart(handle(), true);
    else if (moment == FillWorkDone)
        ZuSimHoldJobsAfterWork(handle(), heldJob(feature, moment), true);
    else
        ZuSimHoldJobs(handle(), heldJob(feature, moment), true);
}

QAbstractButton *visibleStop(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled() && button->text().trimmed() == QLatin1String("Stop"))
            return button;
    }
    return nullptr;
}

// A page as FlowDriver::where() names it.
QString pageName(FeatureModel feature, int page)
{
    return QStringLiteral("model %1 page %2").arg(int(feature)).arg(page);
}
} // namespace

Q_DECLARE_METATYPE(ZuModel::DeviceWork)

class TestEraseExitWarning : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    // One table of flow x phase, in a function per flow (each well within its time-out).
    void eraseAll_data() { addRows(kEraseAll); }
    void eraseAll() { questionsSayWhatTheDeviceIsLeftWith(); }
    void deletedFiles_data() { addRows(kDeleted); }
    void deletedFiles() { questionsSayWhatTheDeviceIsLeftWith(); }
    void privateData_data() { addRows(kPrivate); }
    void privateData() { questionsSayWhatTheDeviceIsLeftWith(); }
    void fragments_data() { addRows(kFragments); }
    void fragments() { questionsSayWhatTheDeviceIsLeftWith(); }
    void exitDuringAStopWaitClaimsNothing();

private:
    static void addRows(FeatureModel feature);
    void questionsSayWhatTheDeviceIsLeftWith();
    // Brings the flow to the moment: its job held running on the device, the same after a
    // confirmed Stop, or the device restarting and staying away.
    bool reach(FlowDriver &flow, FeatureModel feature, Moment moment);
    bool reachEraseAll(FlowDriver &flow, Moment moment);
    bool reachScanFlow(FlowDriver &flow, FeatureModel feature, Moment moment);
    bool reachFragments(FlowDriver &flow, Moment moment);
    // The job held, or the device away for the restart; then the Stop for a stop wait.
    bool atMoment(FlowDriver &flow, FeatureModel feature, Moment moment);
    // False, with what reach waited for and never saw, and what it saw instead, for the
    // failure message (m_missed).
    bool missed(FlowDriver &flow, const QString &state);
    // Picks German in the language dialog of the tools menu and presses OK.
    void chooseGerman(FlowDriver &flow);

    QString m_missed;
};

void TestEraseExitWarning::cleanup()
{
    ZuSimClearFaults();
    ZuMessageBox::clearNextAnswers();
    securityLevel = 1;
}

void TestEraseExitWarning::addRows(FeatureModel feature)
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("ask");
    QTest::addColumn<ZuModel::DeviceWork>("work");

    const ZuModel::DeviceWork none = ZuModel::NoDeviceWork;
    const ZuModel::DeviceWork erasing = ZuModel::ErasingOnDevice;
    const ZuModel::DeviceWork both = ZuModel::ErasingOnDevice | ZuModel::OverwriteDue;
    const ZuModel::DeviceWork overwrite = ZuModel::OverwriteDue;
    const ZuModel::DeviceWork eraseDue = ZuModel::EraseDue;
    struct Row
    {
        Moment moment;
        const char *name;
        ZuModel::DeviceWork work;
    };
    // One overwrite of the free space is due (Medium). Erase all and the scan flows erase,
    // restore and restart, then overwrite; the fragment flow overwrites first, then erases
    // the apps and restores (while it fills, the picked apps are still to be erased): once
    // the restore is over nothing is left undone. Before the
    // erase (the analysis) closing leaves the device as it was; a stop ended the run's
    // overwrite while the device ends the erase it stopped.
    QList<Row> rows = feature == kFragments ? QList<Row>{{Analysis, "analysis", none},
                                                         {Fill, "fill", overwrite | eraseDue},
                                                         {FillWorkDone, "fill, its work done", eraseDue},
                                                         {Erasing, "erase", erasing},
                                                         {StopWait, "stop wait", erasing},
                                                         {Restore, "restore", erasing},
                                                         {Restart, "restart", none}}
                                            : QList<Row>{{Analysis, "analysis", none},     {Erasing, "erase", both},
                                                         {StopWait, "stop wait", erasing}, {Restore, "restore", both},
                                                         {Restart, "restart", overwrite},  {Fill, "fill", overwrite}};
    // The last pass has done its work in the scan flows: only its end report is to come.
    if (feature == kDeleted || feature == kPrivate)
        rows.append({FillWorkDone, "fill, its work done", none});
    for (const Row &row : rows) {
        for (int ask : {AskExit, AskLanguage}) {
            // With nothing undone the language change restarts the program at once.
            if (ask == AskLanguage && row.work == none)
                continue;
            QTest::addRow("%s, %s", row.name, ask == AskExit ? "exit" : "language")
                << int(feature) << int(row.moment) << ask << row.work;
        }
    }
}

bool TestEraseExitWarning::missed(FlowDriver &flow, const QString &state)
{
    m_missed = QStringLiteral("never saw %1; saw %2, %3 held and %4 running job(s), the device %5, %6 event(s) pending")
                   .arg(state, flow.window() ? flow.where() : QStringLiteral("no window"))
                   .arg(ZuSimHeldJobs())
                   .arg(ZuSimRunningJobs())
                   .arg(ZuSimIsAttached(handle()) ? QStringLiteral("attached") : QStringLiteral("away"))
                   .arg(ZuSimPendingEvents());
    return false;
}

bool TestEraseExitWarning::reach(FlowDriver &flow, FeatureModel feature, Moment moment)
{
    m_missed.clear();
    if (!flow.start())
        return missed(flow, QStringLiteral("the window"));
    flow.attachDevice();
    if (!flow.waitForConnected())
        return missed(flow, QStringLiteral("the device connected"));
    if (!flow.clickTab(feature))
        return missed(flow, QStringLiteral("the tab of model %1 enabled").arg(int(feature)));
    securityLevel = 1; // Medium: one overwrite of the free space is due
    if (feature == kEraseAll)
        return reachEraseAll(flow, moment);
    if (feature == kFragments)
        return reachFragments(flow, moment);
    return reachScanFlow(flow, feature, moment);
}

bool TestEraseExitWarning::atMoment(FlowDriver &flow, FeatureModel feature, Moment moment)
{
    if (moment == Restart) {
        if (!QTest::qWaitFor(
                [] { return MainView::programState() && !ZuSimIsAttached(handle()) && ZuSimPendingEvents() == 0; },
                kRunWait))
            return missed(flow, QStringLiteral("the window waiting for the device's restart, the device away"));
        return true;
    }
    if (!QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait))
        return missed(flow, QStringLiteral("job %1 held on the device").arg(heldJob(feature, moment)));
    if (moment == FillWorkDone) {
        // The pass's 100 % has reached the page: only its end report is to come.
        auto *page = flow.model(feature)->findChild<CompleteEraseView *>();
        if (!page || !QTest::qWaitFor([page] { return page->percentText() == QLatin1String("100 %"); }, kRunWait))
            return missed(flow, QStringLiteral("100 % on the fill page (it shows \"%1\")")
                                    .arg(page ? page->percentText() : QStringLiteral("no page")));
        return true;
    }
    if (moment != StopWait)
        return true;
    // The Stop of the page on screen, confirmed: the window waits for the stopped erase.
    QAbstractButton *stop = nullptr;
    if (!QTest::qWaitFor([&] { return (stop = visibleStop(flow.window())) != nullptr; }, kRunWait))
        return missed(flow, QStringLiteral("a Stop button"));
    flow.answerNextBox(feature == kEraseAll ? ZuMessageBox::Ok : ZuMessageBox::Yes);
    QTest::mouseClick(stop, Qt::LeftButton);
    if (!QTest::qWaitFor(
            [&flow] {
                return flow.logText().contains(QStringLiteral("erase waits for the stopped job after the stop."));
            },
            kRunWait))
        return missed(flow, QStringLiteral("the log's wait for the stopped job"));
    return true;
}

bool TestEraseExitWarning::reachEraseAll(FlowDriver &flow, Moment moment)
{
    using Model = ZuEraseAllDataModel;
    auto *model = qobject_cast<Model *>(flow.model(kEraseAll));
    model->SwitchPage(Model::LevelPage);
    model->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral(" Delete "));
    if (!flow.waitForPage(kEraseAll, Model::LevelPage))
        return missed(flow, pageName(kEraseAll, Model::LevelPage));
    holdAt(kEraseAll, moment);
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!flow.clickButton(QStringLiteral("pushButton_erase")))
        return missed(flow, QStringLiteral("the button pushButton_erase"));
    return atMoment(flow, kEraseAll, moment);
}

bool TestEraseExitWarning::reachScanFlow(FlowDriver &flow, FeatureModel feature, Moment moment)
{
    using Page = EraseScanFlowModel::Page;
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(feature));
    if (!flow.waitForPage(feature, Page::StartPage))
        return missed(flow, pageName(feature, Page::StartPage));
    if (moment == Analysis)
        ZuSimHoldJobs(handle(), ZU_SIM_JOB_BACKUP, true);
    if (!flow.clickButton(QStringLiteral("pushButton_scan")))
        return missed(flow, QStringLiteral("the button pushButton_scan"));
    if (moment == Analysis)
        return atMoment(flow, feature, moment);
    if (!flow.waitForPage(feature, Page::ScanResultPage, kRunWait))
        return missed(flow, pageName(feature, Page::ScanResultPage));
    ZuScanResultView *results = model->resultsWindow();
    if (!QTest::qWaitFor([results] { return results->isResultLoaded(); }, kRunWait))
        return missed(flow, QStringLiteral("the scan results loaded"));
    if (!QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait))
        return missed(flow, QStringLiteral("every tab enabled after the scan"));
    holdAt(feature, moment);
    if (!flow.clickButton(QStringLiteral("btnEraseNow")))
        return missed(flow, QStringLiteral("the button btnEraseNow"));
    if (!flow.waitForPage(feature, Page::ConfirmPage))
        return missed(flow, pageName(feature, Page::ConfirmPage));
    model->confirmPage()->lineEdit()->setText(QStringLiteral(" Delete "));
    flow.answerNextBox(ZuMessageBox::Yes);
    if (!flow.clickButton(QStringLiteral("EraseNowBtn")))
        return missed(flow, QStringLiteral("the button EraseNowBtn"));
    return atMoment(flow, feature, moment);
}

bool TestEraseExitWarning::reachFragments(FlowDriver &flow, Moment moment)
{
    using Model = ZuEraseFragmentDataModel;
    auto *model = qobject_cast<Model *>(flow.model(kFragments));
    if (moment == Analysis) {
        ZuSimHoldJobs(handle(), ZU_SIM_JOB_BACKUP, true);
        model->startScan();
        return atMoment(flow, kFragments, moment);
    }
    model->startScan();
    if (!flow.waitForPage(kFragments, Model::AppPage, kRunWait))
        return missed(flow, pageName(kFragments, Model::AppPage));
    if (!QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait))
        return missed(flow, QStringLiteral("every tab enabled after the scan"));
    // WhatsApp alone.
    for (int id = 0; id < kFragmentAppCount; ++id) {
        auto *tile = qobject_cast<AppShowWidget *>(model->appPage()->table()->cellWidget(id / 5, id % 5));
        if (tile && tile->checkBox()->isChecked() != (id == 0))
            tile->checkBox()->click();
    }
    if (!flow.clickButton(QStringLiteral("pushButton_eraseNow")))
        return missed(flow, QStringLiteral("the button pushButton_eraseNow"));
    if (!flow.waitForPage(kFragments, Model::ConfirmPage))
        return missed(flow, pageName(kFragments, Model::ConfirmPage));
    holdAt(kFragments, moment);
    model->confirmPage()->onConfirmSettingLevel(1);
    model->confirmPage()->setFillPassesLeft(1);
    model->startErase();
    return atMoment(flow, kFragments, moment);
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

void TestEraseExitWarning::questionsSayWhatTheDeviceIsLeftWith()
{
    QFETCH(int, feature);
    QFETCH(int, moment);
    QFETCH(int, ask);
    QFETCH(ZuModel::DeviceWork, work);
    FlowDriver flow;
    QVERIFY2(reach(flow, FeatureModel(feature), Moment(moment)), qPrintable(m_missed));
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
    ZuSimHoldJobs(handle(), heldJob(FeatureModel(feature), Moment(moment)), false);
    ZuSimHoldJobsAfterWork(handle(), heldJob(FeatureModel(feature), Moment(moment)), false);
    if (moment == StopWait) {
        const int stopped = feature == int(kEraseAll)    ? int(ZuEraseAllDataModel::StoppedPage)
                            : feature == int(kFragments) ? int(ZuEraseFragmentDataModel::ReturnPage)
                                                         : int(EraseScanFlowModel::ReturnPage);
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
    QVERIFY2(reach(flow, kEraseAll, StopWait), qPrintable(m_missed));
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
