// "Erase Private Fragments" end to end: the real main window, the simulated device at a
// small time scale, the user's clicks and answers. The start and confirmation pages'
// requests are made as those pages make them. Every run ends on the page its outcome asks
// for, posts at most one restore, and "clean.ini" changes only after a completed run.
#include "AppShowWidget.h"
#include "Controller.h"
#include "DeviceSettingsFiles.h"
#include "EraseSafeConfirm.h"
#include "FlowDriver.h"
#include "FragmentAppTable.h"
#include "GlobalData.h"
#include "EraseDataView.h"
#include "JStyleTableWidget.h"
#include "LanguageScope.h"
#include "LateBoxAnswer.h"
#include "MainView.h"
#include "TimeScale.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuFragmentAppView.h"
#include "ZuMessageBox.h"
#include "ErasingReturnView.h"
#include "zudriver_sim.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QtTest>

using Model = ZuEraseFragmentDataModel;
namespace {
// The feature whose tab, model and pages every test here drives.
const FeatureModel kFragments = FeatureModel::EraseFragments;
// Timeout in milliseconds for waits that span a whole scan or run.
const int kRunWait = 30000;
// Each posted restore writes this line once, so counting it in the log counts the restores.
const QString kRestoreLine = QStringLiteral("restore data start. restore type:1");

// Maps a confirmation level to its fill passes: High (0) gives 2, Medium (1) gives 1, Low (2)
// gives 0, and any other level also gives 0.
int passesOf(int level)
{
    return level == 0 ? 2 : level == 1 ? 1 : 0;
}

// The app grid is five cells wide, so id 10 (Viber) is at row 2, column 0 and id 4 is at row 0,
// column 4.
AppShowWidget *tile(Model *model, int id)
{
    return qobject_cast<AppShowWidget *>(model->appPage()->table()->cellWidget(id / 5, id % 5));
}
} // namespace

// Each test function builds its own FlowDriver, so only the simulator faults and the queued box
// answers, which are static, need resetting in cleanup.
class TestEraseFragmentFlow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void completeRunByLevel_data();
    void completeRunByLevel();
    void backupFailureAtTheScan();
    void failuresEndOnTheirPage_data();
    void failuresEndOnTheirPage();
    void refusedJobEndsAsItsFailure_data();
    void refusedJobEndsAsItsFailure();
    void stopOnTheFillPageThenRunAgain();
    void stopOnTheErasePage();
    void deviceLeavesDuringTheRun();
    void deviceLeavingMidJobIsTold_data();
    void deviceLeavingMidJobIsTold();
    void deviceLeftBoxSpeaksTheLanguage();
    void analysisCutOffByTheDeviceSaysSo();
    void stopBoxGoesWithTheRunTheDeviceEnded();
    void analysisStopBoxGoesWithTheDevice();

private:
    Model *model(FlowDriver &flow) const { return qobject_cast<Model *>(flow.model(kFragments)); }
    // Window up, device connected, the fragments tab on its start page.
    bool reachStart(FlowDriver &flow);
    // The start page's "Scan", then the grid with exactly these apps picked.
    bool scanAndPick(FlowDriver &flow, const QSet<int> &picks);
    // "Erase Now" and the confirmation's consent at this level.
    bool confirm(FlowDriver &flow, int level);
    QString cleanIni(FlowDriver &flow, const QString &key) const;
    // Returns the raw bytes of the whole clean file, or "<missing>" if it cannot be opened.
    // Comparing the bytes before and after a run proves the run did not write the file at all.
    QByteArray cacheFile(FlowDriver &flow) const;
    // The simulator's default device, the one attachDevice connects.
    int handle() const { return ZuSimDefaultHandle(); }
};

void TestEraseFragmentFlow::cleanup()
{
    // Faults and queued answers outlive a test function, so they are cleared here to keep one
    // test's setup out of the next.
    ZuSimClearFaults();
    ZuMessageBox::clearNextAnswers();
}

bool TestEraseFragmentFlow::reachStart(FlowDriver &flow)
{
    // Each step runs only if the one before it succeeded, and the first failure returns false.
    if (!flow.start())
        return false;
    flow.attachDevice();
    return flow.waitForConnected() && flow.clickTab(kFragments) && flow.waitForPage(kFragments, Model::StartPage);
}

bool TestEraseFragmentFlow::scanAndPick(FlowDriver &flow, const QSet<int> &picks)
{
    // startScan stands in for the start page's Scan button, as the page would call it.
    Model *fragments = model(flow);
    fragments->startScan();
    // All tabs must be enabled again once the scan has ended on the app grid.
    if (!flow.waitForPage(kFragments, Model::AppPage, kRunWait) || !flow.allTabs(true))
        return false;
    for (int id = 0; id < kFragmentAppCount; ++id) {
        QCheckBox *box = tile(fragments, id)->checkBox();
        // Only boxes whose state differs from the wanted set are clicked. A box that needs
        // toggling but is disabled cannot be picked, so the pick fails.
        if (box->isChecked() != picks.contains(id)) {
            if (!box->isEnabled())
                return false;
            box->click();
        }
    }
    return true;
}

bool TestEraseFragmentFlow::confirm(FlowDriver &flow, int level)
{
    if (!flow.clickButton(QStringLiteral("pushButton_eraseNow")) || !flow.waitForPage(kFragments, Model::ConfirmPage))
        return false;
    // What the confirmation page does on consent: the level's passes, then page 7.
    Model *fragments = model(flow);
    fragments->confirmPage()->onConfirmSettingLevel(level);
    fragments->confirmPage()->setFillPassesLeft(passesOf(level));
    fragments->startErase();
    // The run must have locked the other tabs by now, which this checks through the one-key clean
    // tab being disabled.
    return !flow.tabEnabled(FeatureModel::OneKeyClean);
}

QString TestEraseFragmentFlow::cleanIni(FlowDriver &flow, const QString &key) const
{
    // The file lives in the driver's folder. Values sit under a per-device group, with the key
    // appended after a slash.
    QSettings ini(flow.filePath(QLatin1String(kCleanIniFileName)), QSettings::IniFormat);
    const QString device = CGlobalData::GetInstance()->m_deviceInfo.m_deviceId;
    return ini.value(settingsGroupForDevice(device) + QLatin1Char('/') + key, QStringLiteral("<none>")).toString();
}

QByteArray TestEraseFragmentFlow::cacheFile(FlowDriver &flow) const
{
    QFile file(flow.filePath(QLatin1String(kCleanIniFileName)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Three levels times two pick sets gives six rows. Id 0 is WhatsApp, 10 is Viber and 2 is
// Snapchat, as the row names say.
void TestEraseFragmentFlow::completeRunByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("picks");
    const QList<int> chats = {0, 10};
    const QList<int> snapchat = {2};
    for (int level : {0, 1, 2}) {
        const char *name = level == 0 ? "High" : level == 1 ? "Medium" : "Low";
        QTest::addRow("%s, WhatsApp and Viber", name) << level << chats;
        QTest::addRow("%s, Snapchat only", name) << level << snapchat;
    }
}

void TestEraseFragmentFlow::completeRunByLevel()
{
    QFETCH(int, level);
    QFETCH(QList<int>, picks);
    // A pick that contains WhatsApp chooses the chat path, which the log checks below tell apart.
    const bool chats = picks.contains(0);
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    {
        // A key under another device's group is written here, and the scope closes the settings so
        // it is saved before the run. It is checked unchanged at the end, proving the run touches
        // only its own device's group.
        QSettings ini(flow.filePath(QLatin1String(kCleanIniFileName)), QSettings::IniFormat);
        ini.setValue(QStringLiteral("other-device/KikSpaceSize"), QStringLiteral("77"));
    }
    // The difference between the two counts must be positive, so there are deleted chat records
    // for the run to remove.
    const int deletedChats =
        ZuSimRecordCount(handle(), "whatsapp", true) - ZuSimRecordCount(handle(), "whatsapp", false);
    QVERIFY(deletedChats > 0);
    QVERIFY(scanAndPick(flow, QSet<int>(picks.cbegin(), picks.cend())));
    QVERIFY(confirm(flow, level));

    QVERIFY(flow.waitForPage(kFragments, Model::FinishedPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    // No run may still be marked as in progress once the finished page is showing.
    QVERIFY(!MainView::programState());
    const QString log = flow.logText();
    // Exactly one restore is posted, and the fill lines match passesOf: at Medium one pass gives
    // one line, at Low zero.
    QCOMPARE(log.count(kRestoreLine), 1);
    QCOMPARE(log.count(QStringLiteral("fill data start.")), passesOf(level));
    // Picks with chats end through CheckEraseFinish, and those without them through
    // slotStartErase, never both.
    QCOMPARE(log.count(QStringLiteral("ZuEraseFragmentDataModel CheckEraseFinish")), chats ? 1 : 0);
    QCOMPARE(log.count(QStringLiteral("ZuEraseFragmentDataModel slotStartErase")), chats ? 0 : 1);
    // The device left for its restart and came back.
    QVERIFY(log.count(QStringLiteral("connect to ios device start.")) >= 2);
    // The chat apps' deleted records are gone exactly when they were picked.
    const int deletedAfter =
        ZuSimRecordCount(handle(), "whatsapp", true) - ZuSimRecordCount(handle(), "whatsapp", false);
    // When chats were picked the difference drops to 0; otherwise it is unchanged.
    QCOMPARE(deletedAfter, chats ? 0 : deletedChats);

    // The cache holds the measured sizes of the picked apps only.
    const QMap<QString, qint64> sizes = CGlobalData::GetInstance()->m_appDataSizes;
    for (int id = 0; id < kFragmentAppCount; ++id) {
        const QString name = QString::fromLatin1(fragmentApp(id).name);
        // Keys are the app name plus "SpaceSize", except for YouTube and LINE, whose keys are
        // spelled as below.
        QString key = name + QStringLiteral("SpaceSize");
        if (name == QLatin1String("YouTube"))
            key = QStringLiteral("YoutubeSpaceSize");
        else if (name == QLatin1String("LINE"))
            key = QStringLiteral("LineSpaceSize");
        // Picked apps store the size measured during the run; every unpicked app must read "-1".
        const QString expected = picks.contains(id) ? QString::number(sizes.value(name)) : QStringLiteral("-1");
        QCOMPARE(cleanIni(flow, key), expected);
    }
    QVERIFY(sizes.value(QStringLiteral("WhatsApp")) > 0);
    QCOMPARE(cleanIni(flow, QStringLiteral("LastDevUsedSpaceSize")), QStringLiteral("-1"));
    QSettings ini(flow.filePath(QLatin1String(kCleanIniFileName)), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("other-device/KikSpaceSize")).toString(), QStringLiteral("77"));

    // A new scan measures from there: the picked apps show nothing new, the others their size.
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(flow.waitForPage(kFragments, Model::StartPage));
    QVERIFY(scanAndPick(flow, {}));
    for (int id : picks) {
        // On failure the message shows the tile's label and the measured size, to tell which of
        // the two went wrong.
        QVERIFY2(!tile(model(flow), id)->checkBox()->isEnabled(),
                 qPrintable(tile(model(flow), id)->nameLabel()->text() + QLatin1Char(' ')
                            + QString::number(CGlobalData::GetInstance()->m_appDataSizes.value(
                                QString::fromLatin1(fragmentApp(id).name)))));
        QVERIFY(tile(model(flow), id)->nameLabel()->text().endsWith(QLatin1String("(0Byte)")));
    }
    QVERIFY(tile(model(flow), 4)->checkBox()->isEnabled()); // Spotify was never recorded
}

// The backup behind the scan fails at its second notification with code -19.
void TestEraseFragmentFlow::backupFailureAtTheScan()
{
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    const QByteArray cacheBefore = cacheFile(flow);
    // The box must carry the unlock prompt and end with the code. The scan then returns to the
    // start page and leaves the clean file byte for byte unchanged.
    ZuSimFailAtNotification(handle(), ZU_SIM_JOB_BACKUP, 2, -19);
    flow.answerNextBox(ZuMessageBox::Ok);
    model(flow)->startScan();
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    const QString text = ZuMessageBox::lastAnsweredText();
    QVERIFY2(text.startsWith(QLatin1String("Please unlock your device"))
                 && text.endsWith(QLatin1String("(error code: -19)")),
             qPrintable(text));
    QVERIFY(flow.waitForPage(kFragments, Model::StartPage));
    QVERIFY(flow.allTabs(true));
    QCOMPARE(cacheFile(flow), cacheBefore);
}

// Each row names the job to fail, the notification at which it fails, the code, the page the run
// must end on, the prefix of the box text (empty when no box is expected) and the number of
// restore lines. Only the restore rows post a restore, and their box text depends on the code.
void TestEraseFragmentFlow::failuresEndOnTheirPage_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("notification");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("restores");
    QTest::newRow("fill") << int(ZU_SIM_JOB_FILL) << 3 << -5 << int(Model::ResultPage) << "" << 0;
    QTest::newRow("app erase") << int(ZU_SIM_JOB_ERASE_RECORDS) << 1 << -1 << int(Model::ResultPage) << "" << 0;
    QTest::newRow("restore, -36") << int(ZU_SIM_JOB_RESTORE) << 2 << -36 << int(Model::ResultPage)
                                  << "Your iDevice doesn't have enough storage" << 1;
    QTest::newRow("restore, other code") << int(ZU_SIM_JOB_RESTORE) << 2 << -1 << int(Model::ResultPage)
                                         << "There may be unknown error with your iTunes." << 1;
}

void TestEraseFragmentFlow::failuresEndOnTheirPage()
{
    QFETCH(int, job);
    QFETCH(int, notification);
    QFETCH(int, code);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(int, restores);
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    const QByteArray cacheBefore = cacheFile(flow);
    QVERIFY(scanAndPick(flow, {0, 10}));
    ZuSimFailAtNotification(handle(), job, notification, code);
    // An answer is queued only when a box is expected. Otherwise any box would stay open without
    // an answer, and the pending count check below would not prove it.
    if (!box.isEmpty())
        flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(confirm(flow, 1));
    QVERIFY(flow.waitForPage(kFragments, page, kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kRunWait);
    if (!box.isEmpty())
        QVERIFY2(ZuMessageBox::lastAnsweredText().startsWith(box), qPrintable(ZuMessageBox::lastAnsweredText()));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    // Nothing left running or pending moves the page later, and the cache is untouched.
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QVERIFY(!model(flow)->isPageSwitchPending());
    QCOMPARE(flow.currentPage(kFragments), page);
    QCOMPARE(flow.logText().count(kRestoreLine), restores);
    QCOMPARE(cacheFile(flow), cacheBefore);
}

// Rows name the job the simulator refuses to start, the page the run must end on, the expected box
// text and the number of restore lines.
void TestEraseFragmentFlow::refusedJobEndsAsItsFailure_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box"); // "": the failure page alone tells it
    QTest::addColumn<int>("restores");
    const QString unknown = QStringLiteral("There may be unknown error with your iTunes. Please uninstall and "
                                           "reinstall iTunes to fix. Make sure you have the latest version of "
                                           "iTunes and try it again. (error code: -1)");
    QTest::newRow("backup") << int(ZU_SIM_JOB_BACKUP) << int(Model::StartPage) << unknown << 0;
    QTest::newRow("fill") << int(ZU_SIM_JOB_FILL) << int(Model::ResultPage) << QString() << 0;
    QTest::newRow("restore") << int(ZU_SIM_JOB_RESTORE) << int(Model::ResultPage) << unknown << 1;
}

void TestEraseFragmentFlow::refusedJobEndsAsItsFailure()
{
    // The device library refuses to start the job: the run ends at once as that job's
    // failure, never waiting on its progress page.
    QFETCH(int, job);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(int, restores);
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    const QByteArray cacheBefore = cacheFile(flow);
    const int chats = ZuSimRecordCount(handle(), "whatsapp", true);
    const bool hadBackup = ZuSimHasBackup(handle());
    // The refusal is armed before the scan, so a refused backup stops the scan itself.
    ZuSimRefuseRun(handle(), job);
    if (!box.isEmpty())
        flow.answerNextBox(ZuMessageBox::Ok);
    // Together with the answer above this queues one more answer than the boxes expected. Exactly
    // one must be left afterwards, which proves that exactly one box opened for the backup and
    // restore rows and none for the fill row.
    flow.answerNextBox(ZuMessageBox::Ok); // left over unless a further box comes
    if (job == ZU_SIM_JOB_BACKUP) {
        model(flow)->startScan();
    } else {
        QVERIFY(scanAndPick(flow, {0}));
        QVERIFY(confirm(flow, 1));
    }
    QVERIFY(flow.waitForPage(kFragments, page, kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QVERIFY(!model(flow)->isPageSwitchPending());
    QCOMPARE(flow.currentPage(kFragments), page);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    if (!box.isEmpty())
        QCOMPARE(ZuMessageBox::lastAnsweredText(), box);
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    const QString log = flow.logText();
    QCOMPARE(log.count(kRestoreLine), restores);
    // Only the backup row stops before any fill pass. At level 1 every other row logs exactly one
    // fill.
    QCOMPARE(log.count(QStringLiteral("fill data start.")), job == ZU_SIM_JOB_BACKUP ? 0 : 1);
    QCOMPARE(cacheFile(flow), cacheBefore);
    // Before the app erases nothing of the device changed.
    if (job != ZU_SIM_JOB_RESTORE)
        QCOMPARE(ZuSimRecordCount(handle(), "whatsapp", true), chats);
    if (job == ZU_SIM_JOB_BACKUP)
        QCOMPARE(ZuSimHasBackup(handle()), hadBackup);
}

// At a time scale of 0.1 the fill lasts long enough for Stop to be clicked while it runs. The Ok
// answers the Stop box.
void TestEraseFragmentFlow::stopOnTheFillPageThenRunAgain()
{
    FlowDriver flow(0.1); // a fill long enough to be stopped
    QVERIFY(reachStart(flow));
    const QByteArray cacheBefore = cacheFile(flow);
    QVERIFY(scanAndPick(flow, {0, 10}));
    QVERIFY(confirm(flow, 1));
    QVERIFY(flow.waitForPage(kFragments, Model::FillPage, kRunWait));
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_2")));
    QVERIFY(flow.waitForPage(kFragments, Model::ReturnPage));
    QVERIFY(flow.allTabs(true));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kFragments), int(Model::ReturnPage));
    // Stopping during the fill posts no restore and leaves the clean file unchanged.
    QCOMPARE(flow.logText().count(kRestoreLine), 0);
    QCOMPARE(cacheFile(flow), cacheBefore);

    // Home, and a new run goes all the way.
    ZuSimSetTimeScale(0.001);
    TimeScale::setFactor(0.001);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton")));
    QVERIFY(flow.waitForPage(kFragments, Model::StartPage));
    QVERIFY(scanAndPick(flow, {2}));
    // Level 2 has no fill passes, so this run goes straight to the app erase.
    QVERIFY(confirm(flow, 2));
    QVERIFY(flow.waitForPage(kFragments, Model::FinishedPage, kRunWait));
    QCOMPARE(flow.logText().count(kRestoreLine), 1);
    QCOMPARE(cleanIni(flow, QStringLiteral("SnapchatSpaceSize")),
             QString::number(CGlobalData::GetInstance()->m_appDataSizes.value(QStringLiteral("Snapchat"))));
    // Only Snapchat's size is written. WhatsApp, picked in the stopped run, stays at "-1".
    QCOMPARE(cleanIni(flow, QStringLiteral("WhatsAppSpaceSize")), QStringLiteral("-1"));
}

void TestEraseFragmentFlow::stopOnTheErasePage()
{
    FlowDriver flow(0.1); // the erase page stays 500 ms
    QVERIFY(reachStart(flow));
    const QByteArray cacheBefore = cacheFile(flow);
    QVERIFY(scanAndPick(flow, {0, 10}));
    QVERIFY(confirm(flow, 2));
    QVERIFY(flow.waitForPage(kFragments, Model::ErasePage, kRunWait));
    // Yes confirms the stop from the erase page's Stop box.
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_2")));
    // The stop ends once the app erase the device ran has: the return page tells it.
    QVERIFY(flow.waitForPage(kFragments, Model::ReturnPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!model(flow)->isPageSwitchPending());
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentModel(), int(kFragments));
    QCOMPARE(flow.currentPage(kFragments), int(Model::ReturnPage));
    // The app erase removes the app's deleted records.
    const bool whatsAppErased = ZuSimRecordCount(ZuSimDefaultHandle(), "whatsapp", true)
                                == ZuSimRecordCount(ZuSimDefaultHandle(), "whatsapp", false);
    QCOMPARE(model(flow)->returnPage()->erasedText().contains(QLatin1String("WhatsApp")), whatsAppErased);
    QVERIFY(!MainView::programState());
    QCOMPARE(cacheFile(flow), cacheBefore);
    QVERIFY(flow.logText().contains(QStringLiteral("Fragment erase stopped.")));
}

// Level 0 starts with two fill passes, and the device is pulled during the first of them.
void TestEraseFragmentFlow::deviceLeavesDuringTheRun()
{
    FlowDriver flow(0.1);
    QVERIFY(reachStart(flow));
    const QByteArray cacheBefore = cacheFile(flow);
    QVERIFY(scanAndPick(flow, {0}));
    QVERIFY(confirm(flow, 0));
    QVERIFY(flow.waitForPage(kFragments, Model::FillPage, kRunWait));
    // The Ok answers the box that reports the disconnect.
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.detachDevice();
    QVERIFY(flow.waitForDisconnected());
    QCOMPARE(model(flow)->currentPage(), int(Model::StartPage));
    // After the disconnect the model is reset to its start page with no run step active.
    QCOMPARE(model(flow)->phase(), EraseRun::Step::None);
    // The user is told that nothing of the app was erased.
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY2(ZuMessageBox::lastAnsweredText().endsWith(QLatin1String("Erased: none<br>Not erased: WhatsApp")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    // Reattaching must not resume any job or post a restore.
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(model(flow)->currentPage(), int(Model::StartPage));
    QCOMPARE(flow.logText().count(kRestoreLine), 0);
    QCOMPARE(cacheFile(flow), cacheBefore);
}

// Each row names the job the device leaves during and the expected parts of the box: Erased, May
// be erased (empty when that line must be absent) and Not erased. The fill row uses level 1 so a
// fill pass runs; the others use level 2, which has no fill passes.
void TestEraseFragmentFlow::deviceLeavingMidJobIsTold_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("erased");
    QTest::addColumn<QString>("mayBe");
    QTest::addColumn<QString>("notErased");
    // Fill passes come first: nothing of the apps is erased yet.
    QTest::newRow("fill") << 1 << int(ZU_SIM_JOB_FILL) << QStringLiteral("none") << QString()
                          << QStringLiteral("WhatsApp");
    // The WhatsApp erase had begun when the phone left: it may have erased.
    QTest::newRow("app erase") << 2 << int(ZU_SIM_JOB_ERASE_RECORDS) << QStringLiteral("none")
                               << QStringLiteral("WhatsApp") << QStringLiteral("none");
    // Every app erase reported; the restore was cut off.
    QTest::newRow("restore") << 2 << int(ZU_SIM_JOB_RESTORE) << QStringLiteral("WhatsApp") << QString()
                             << QStringLiteral("none");
}

void TestEraseFragmentFlow::deviceLeavingMidJobIsTold()
{
    QFETCH(int, level);
    QFETCH(int, job);
    QFETCH(QString, erased);
    QFETCH(QString, mayBe);
    QFETCH(QString, notErased);
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    QVERIFY(scanAndPick(flow, {0}));
    // The device leaves during the first run of that job.
    ZuSimLeaveDuringJob(handle(), job, 1);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(confirm(flow, level));
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QCOMPARE(model(flow)->currentPage(), int(Model::StartPage));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    const QString text = ZuMessageBox::lastAnsweredText();
    QVERIFY2(text.startsWith(QLatin1String("The device was disconnected before the erase finished.")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Erased: ") + erased + QStringLiteral("<br>")), qPrintable(text));
    // The May be erased line must appear exactly when the row expects it.
    QVERIFY2(mayBe.isEmpty() != text.contains(QStringLiteral("<br>May be erased: ") + mayBe + QStringLiteral("<br>")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("Not erased: ") + notErased), qPrintable(text));
}

void TestEraseFragmentFlow::deviceLeftBoxSpeaksTheLanguage()
{
    // The language scope loads German for this test only, so the disconnect box text and title
    // must come in German.
    const LanguageScope german(QStringLiteral("German"), QStringLiteral(VESTO_BIN_DIR "/language/main"));
    QVERIFY(german.isLoaded());
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    QVERIFY(scanAndPick(flow, {0}));
    ZuSimLeaveDuringJob(handle(), ZU_SIM_JOB_RESTORE, 1);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(confirm(flow, 2));
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY2(ZuMessageBox::lastAnsweredText().startsWith(QStringLiteral("Das Gerät wurde getrennt")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
    QCOMPARE(ZuMessageBox::lastAnsweredTitle(), QStringLiteral("Löschen der Daten fehlgeschlagen"));
}

// Two answers are queued, so one answer left proves exactly one box opened for the cut-off scan.
void TestEraseFragmentFlow::analysisCutOffByTheDeviceSaysSo()
{
    // The backup of the analysis ends with the device-gone code (the removal comes later):
    // the user learns that the device left, not that iTunes is broken.
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    ZuSimFailAtNotification(handle(), ZU_SIM_JOB_BACKUP, 1, ZU_ERROR_DEVICE_GONE);
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.answerNextBox(ZuMessageBox::Ok); // left over unless a second box comes
    model(flow)->startScan();
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 1, kRunWait);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The device was disconnected before the erase began. Nothing was erased."));
    QCOMPARE(ZuMessageBox::lastAnsweredTitle(), QStringLiteral("Data Analysis Failed"));
    QCOMPARE(model(flow)->currentPage(), int(Model::StartPage));
    QVERIFY(flow.allTabs(true));
}

void TestEraseFragmentFlow::stopBoxGoesWithTheRunTheDeviceEnded()
{
    // The device leaves while the erase page's Stop box is open: the run ends, the user is
    // told what was erased, and the box that asked about the run goes unanswered.
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    QVERIFY(scanAndPick(flow, {0}));
    // Holding the erase jobs keeps the run on the erase page, with one job running, until the
    // device is pulled.
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_ERASE_RECORDS, true);
    QVERIFY(confirm(flow, 2));
    QVERIFY(flow.waitForPage(kFragments, Model::ErasePage, kRunWait));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 1; }, kRunWait));
    // The helper is given the Stop box's yes button, a condition and an action. The action queues
    // the Ok for the disconnect box and detaches the device while the Stop box is still open.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"),
        [&flow] {
            // The condition requires every queued answer to be used and the window to be on the
            // connect view.
            return ZuMessageBox::pendingAnswers() == 0 && flow.currentModel() == int(FeatureModel::DeviceConnection);
        },
        [&flow, this] {
            flow.answerNextBox(ZuMessageBox::Ok);
            ZuSimDetachDevice(handle(), 0);
        });
    QTest::mouseClick(model(flow)->erasePage()->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                      Qt::LeftButton);
    // The Stop box must have opened and still be unanswered when the run ends.
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY2(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("The device was disconnected before the erase")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
    // No modal dialog may be left open over the connect view.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(model(flow)->currentPage(), int(Model::StartPage));
}

void TestEraseFragmentFlow::analysisStopBoxGoesWithTheDevice()
{
    // The device leaves while the analysis page's Stop box is open: the scan is over, and
    // the box that asked about it goes unanswered over the connect page.
    FlowDriver flow;
    QVERIFY(reachStart(flow));
    // Holding the backup keeps the scan on its analysis page until the device is pulled.
    ZuSimHoldJobs(handle(), ZU_SIM_JOB_BACKUP, true);
    model(flow)->startScan();
    QVERIFY(flow.waitForPage(kFragments, Model::AnalysisPage));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 1; }, kRunWait));
    // Whether the cut-off backup is told depends on what the window hears first.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"),
        [&flow] { return flow.currentModel() == int(FeatureModel::DeviceConnection); },
        [&flow, this] {
            flow.answerNextBox(ZuMessageBox::Ok);
            ZuSimDetachDevice(handle(), 0);
        });
    // The analysis page has no accessor here, so it is taken from the stacked widget by its page
    // index.
    auto *analysis = model(flow)->stackedWidget()->widget(Model::AnalysisPage);
    QTest::mouseClick(analysis->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QVERIFY(flow.waitForDisconnected(kRunWait));
    // The unanswered Stop box must close with the scan and leave no modal dialog open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(model(flow)->currentPage(), int(Model::StartPage));
}

// QTEST_MAIN supplies main(). The .moc include is needed because this Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(TestEraseFragmentFlow)
#include "TestEraseFragmentFlow.moc"
