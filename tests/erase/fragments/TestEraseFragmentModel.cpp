// The private-fragments erase model driven through the signal hub as the engine drives it
// (no device: the posts do nothing, the test plays the device's answers): the scan and its
// backup, the run by level, one restore per run, the cache written only after a completed
// run, and every stop and failure ending on its page with nothing pending.
#include "AppShowWidget.h"
#include "CEraseDataWid.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "DeviceSettingsFiles.h"
#include "EraseDataView.h"
#include "ErasePageSetup.h"
#include "EraseRestartWait.h"
#include "EraseSafeConfirm.h"
#include "EraseTexts.h"
#include "ErasingReturnView.h"
#include "FragmentAppTable.h"
#include "GlobalData.h"
#include "JStyleTableWidget.h"
#include "LateBoxAnswer.h"
#include "ScanAnalyzeView.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuFragmentAppView.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using Model = ZuEraseFragmentDataModel;
using Phase = EraseRun::Step;

namespace {
const QString kDevice = QStringLiteral("sim-device-1");
const qint64 kMiB = 1024 * 1024;

// The last tab call: 1 unlocked, 0 locked, -1 none.
int lastTabs(const RecordingShellServices &shell)
{
    return shell.tabsCalls.isEmpty() ? -1 : int(shell.tabsCalls.last());
}

QSet<int> pickedIds()
{
    QSet<int> ids;
    for (const PhotoRecord &item : CGlobalData::GetInstance()->m_fragmentApps)
        if (item.m_checked)
            ids.insert(int(item.m_id));
    return ids;
}
} // namespace

class TestEraseFragmentModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanShowsTheGridAfterTheBackup();
    void backupFailures_data();
    void backupFailures();
    void scanStoppedWhileSizesLoad();
    void runByLevel_data();
    void runByLevel();
    void doneFlagsStartFreshEachRun();
    void endsCancelThePendingSwitch_data();
    void endsCancelThePendingSwitch();
    void fillFailureAndFillStop();
    void restoreFailureOnTheRestartPageShowsOneBox();
    void restoreStopTellsTheErase_data();
    void restoreStopTellsTheErase();
    void eraseStopAnsweredAfterTheRestartBegan();
    void sizeLoadFailureKeepsTheCache();
    void ignoredWhileAnotherFeatureIsShown();
    void withoutAnIdNothingRunsOrResumes();

private:
    // Scan to the grid with the store's sizes; picks then hold exactly the given ids.
    void scanToGrid(const QSet<int> &picks);
    // Erase Now, the confirmation's consent with the level's passes, and the fill passes.
    void startRun(int passes);
    int page() const { return m_model->currentPage(); }
    int logCount(const QString &line) const;

    std::unique_ptr<ErasePageSetup> m_setup;
    PageTestFolder *m_dir = nullptr;           // the set-up's
    RecordingShellServices *m_shell = nullptr; // the set-up's
    Model *m_model = nullptr;
};

void TestEraseFragmentModel::init()
{
    m_setup = std::make_unique<ErasePageSetup>(FeatureModel::EraseFragments);
    QVERIFY(m_setup->isValid());
    m_dir = &m_setup->folder();
    m_shell = &m_setup->shell();
    QDir::setCurrent(m_dir->path()); // the log lands here
    m_shell->device = 7;
    CGlobalData *store = CGlobalData::GetInstance();
    store->m_deviceInfo.m_deviceId = kDevice;
    store->m_appDataSizes.clear();
    for (int i = 0; i < kFragmentAppCount; ++i)
        store->m_appDataSizes.insert(QString::fromLatin1(fragmentApp(i).name), (20 + i) * kMiB);
    m_model = new Model;
    m_model->resize(900, 600);
    m_model->show();
}

void TestEraseFragmentModel::cleanup()
{
    delete m_model;
    m_model = nullptr;
    QDir::setCurrent(QStringLiteral(VESTO_BIN_DIR));
    m_shell = nullptr;
    m_dir = nullptr;
    m_setup.reset();
}

int TestEraseFragmentModel::logCount(const QString &line) const
{
    QFile log(m_dir->filePath(QStringLiteral("kelo.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(log.readAll()).count(line);
}

void TestEraseFragmentModel::scanToGrid(const QSet<int> &picks)
{
    m_model->startScan();
    QCOMPARE(page(), int(Model::AnalysisPage));
    QCOMPARE(m_model->phase(), Phase::Load);
    NotifyLoadAppSize();
    QCOMPARE(m_model->phase(), Phase::Backup);
    NotifyBackupDevData(20, 0);
    QCOMPARE(page(), int(Model::AppPage));
    for (int id = 0; id < kFragmentAppCount; ++id) {
        auto *tile = qobject_cast<AppShowWidget *>(m_model->appPage()->table()->cellWidget(id / 5, id % 5));
        QVERIFY(tile);
        if (tile->checkBox()->isChecked() != picks.contains(id))
            tile->checkBox()->click();
    }
    QCOMPARE(pickedIds(), picks);
}

void TestEraseFragmentModel::startRun(int passes)
{
    m_model->appPage()->eraseNowButton()->click();
    QCOMPARE(page(), int(Model::ConfirmPage));
    // What the confirmation page does on consent.
    m_model->confirmPage()->setFillPassesLeft(passes);
    m_model->startErase();
    QCOMPARE(lastTabs(*m_shell), 0);
    if (passes == 0)
        return;
    QCOMPARE(page(), int(Model::FillPage));
    auto *fill = qobject_cast<CompleteEraseView *>(m_model->stackedWidget()->widget(Model::FillPage));
    QVERIFY(fill);
    NotifyFillData(14, 50);
    QCOMPARE(fill->percentText(), passes == 2 ? QStringLiteral("25 %") : QStringLiteral("50 %"));
    NotifyFillData(12, 0);
    if (passes == 2) {
        QCOMPARE(page(), int(Model::FillPage));
        NotifyFillData(14, 50);
        QCOMPARE(fill->percentText(), QStringLiteral("75 %"));
        NotifyFillData(12, 0);
    }
}

void TestEraseFragmentModel::scanShowsTheGridAfterTheBackup()
{
    // WhatsApp was measured at today's size, Kik 3 MiB ago, Viber 3 MiB and a byte ago.
    {
        QSettings ini(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
        ini.beginGroup(kDevice);
        ini.setValue(QStringLiteral("WhatsAppSpaceSize"), QString::number(20 * kMiB));
        ini.setValue(QStringLiteral("KikSpaceSize"), QString::number(20 * kMiB));
        ini.setValue(QStringLiteral("ViberSpaceSize"), QString::number(27 * kMiB - 1));
    }
    CGlobalData::GetInstance()->m_appDataSizes.remove(QStringLiteral("Skype")); // not installed
    QSignalSpy progress(m_model, &Model::signalUpdateBackupData);
    m_model->startScan();
    QCOMPARE(lastTabs(*m_shell), 0);
    NotifyLoadAppSize();
    NotifyBackupDevData(66, 40);
    QCOMPARE(page(), int(Model::AnalysisPage));
    NotifyBackupDevData(20, 0);
    QCOMPARE(page(), int(Model::AppPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.first().at(0).toInt(), 40);

    const QList<PhotoRecord> &apps = CGlobalData::GetInstance()->m_fragmentApps;
    QCOMPARE(apps.size(), kFragmentAppCount);
    QCOMPARE(apps.at(0).m_size, quint64(0)); // unchanged
    QCOMPARE(apps.at(3).m_size, quint64(0)); // Kik moved by exactly 3 MiB
    QVERIFY(!apps.at(3).m_checked);
    QCOMPARE(apps.at(10).m_size, quint64(307)); // Viber moved by 3 MiB and a byte
    QVERIFY(apps.at(10).m_checked);
    QCOMPARE(apps.at(11).m_size, quint64(0)); // Skype is not installed
    QVERIFY(!apps.at(11).m_checked);
    QCOMPARE(apps.at(2).m_size, quint64((22 * kMiB + 1) / 10240)); // Snapchat never measured
    QVERIFY(apps.at(2).m_checked);
    QCOMPARE(apps.at(5).m_size, quint64(25 * kMiB / 10240)); // Instagram never measured: its size
    auto *wechat = qobject_cast<AppShowWidget *>(m_model->appPage()->table()->cellWidget(0, 1));
    QCOMPARE(wechat->nameLabel()->text(), QStringLiteral("WeChat(21MB)")); // the figure with its unit
    // The cache itself is not written by a scan.
    QSettings ini(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
    QCOMPARE(ini.value(kDevice + QStringLiteral("/SnapchatSpaceSize")).toString(), QString());
}

void TestEraseFragmentModel::backupFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::newRow("-38") << -38 << "It failed to analyze your device.";
    QTest::newRow("-36") << -36 << "Your PC doesn't have enough storage";
    QTest::newRow("-19") << -19 << "Please unlock your device";
    QTest::newRow("-10") << -10 << "Your iDevice storage is almost full.";
    QTest::newRow("other") << 7 << "There may be unknown error with your iTunes.";
    QTest::newRow("stopped: no box") << 1003 << "";
}

void TestEraseFragmentModel::backupFailures()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    m_model->startScan();
    NotifyLoadAppSize();
    const int tabCalls = m_shell->tabsCalls.size();
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    NotifyBackupDevData(24, code);
    QCOMPARE(page(), int(Model::StartPage));
    QCOMPARE(m_model->phase(), Phase::None);
    if (start.isEmpty()) {
        QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
        QCOMPARE(m_shell->tabsCalls.size(), tabCalls); // the stop has unlocked them already
        return;
    }
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    const QString text = ZuMessageBox::lastAnsweredText();
    QVERIFY2(text.startsWith(start) && text.endsWith(QStringLiteral("(error code: %1)").arg(code)), qPrintable(text));
    QCOMPARE(lastTabs(*m_shell), 1);
    // A late end of the failed backup moves nothing.
    NotifyBackupDevData(20, 0);
    QCOMPARE(page(), int(Model::StartPage));
}

void TestEraseFragmentModel::scanStoppedWhileSizesLoad()
{
    m_model->startScan();
    // The analysis page's Stop, confirmed: the page returns to the start a while later.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_model->analysisPage()->OnClickedAnalyzeStopBtn();
    QCOMPARE(m_model->phase(), Phase::None);
    QTRY_COMPARE(page(), int(Model::StartPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    // The size load's answer arrives after the stop: the scan does not go on to its backup.
    NotifyLoadAppSize();
    QCOMPARE(m_model->phase(), Phase::None);
    QVERIFY(CGlobalData::GetInstance()->m_fragmentApps.isEmpty());
    NotifyBackupDevData(20, 0);
    QCOMPARE(page(), int(Model::StartPage));
    QCOMPARE(lastTabs(*m_shell), 1);
}

void TestEraseFragmentModel::runByLevel_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<bool>("sizesFirst"); // the new sizes arrive before the erases report
    const QList<int> chats = {0, 10};
    const QList<int> snapchat = {2};
    QTest::newRow("High, WhatsApp and Viber") << 2 << chats << false;
    QTest::newRow("Medium, WhatsApp and Viber") << 1 << chats << false;
    QTest::newRow("Low, WhatsApp and Viber") << 0 << chats << true;
    QTest::newRow("Medium, Snapchat only") << 1 << snapchat << false;
    QTest::newRow("Low, Snapchat only") << 0 << snapchat << true;
}

void TestEraseFragmentModel::runByLevel()
{
    QFETCH(int, passes);
    QFETCH(QList<int>, picks);
    QFETCH(bool, sizesFirst);
    const bool chats = picks.contains(0);
    // Another device's group and unknown keys of this one stay as they are.
    {
        QSettings ini(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
        ini.setValue(QStringLiteral("other-device/KikSpaceSize"), QStringLiteral("77"));
    }
    scanToGrid(QSet<int>(picks.cbegin(), picks.cend()));
    startRun(passes);
    QCOMPARE(page(), int(Model::ErasePage));
    QCOMPARE(m_model->phase(), Phase::Erase);
    QVERIFY(m_model->isPageSwitchPending());
    auto *list = m_model->erasePage()->eraseList();
    QCOMPARE(list->title(), QStringLiteral("The App fragment erased:"));
    QCOMPARE(list->shownItems(), chats ? QStringList({"Viber", "WhatsApp"}) : QStringList({"Snapchat"}));

    // The sizes after the erase; each erase job reports "done" more than once.
    CGlobalData::GetInstance()->m_appDataSizes[QStringLiteral("WhatsApp")] = 5 * kMiB;
    const QString restoreLine = QStringLiteral("Fragment restore data start.");
    if (sizesFirst)
        NotifyLoadAppSize();
    if (chats) {
        NotifyEraseWhatsAppData();
        NotifyEraseWhatsAppData();
        QCOMPARE(logCount(restoreLine), 0); // Viber is still outstanding
        NotifyEraseViberData();
        NotifyEraseViberData();
        NotifyEraseWeChatData();
    }
    if (!sizesFirst) {
        // Every app erase has reported, but the restore waits for the new sizes.
        QCOMPARE(logCount(restoreLine), 0);
        NotifyLoadAppSize();
    }
    QCOMPARE(logCount(restoreLine), 1);
    QCOMPARE(m_model->phase(), Phase::Restore);
    NotifyEraseWhatsAppData();
    NotifyEraseViberData();
    QCOMPARE(logCount(restoreLine), 1);
    QCOMPARE(logCount(QStringLiteral("ZuEraseFragmentDataModel CheckEraseFinish")), chats ? 1 : 0);
    QCOMPARE(logCount(QStringLiteral("ZuEraseFragmentDataModel slotStartErase")), chats ? 0 : 1);

    // The erase page stays its while, then the restart page follows the restore.
    QTRY_COMPARE(page(), int(Model::RestartPage));
    NotifyRestoreDevData(68, 50);
    NotifyRestoreDevData(22, 0);
    QCOMPARE(page(), int(Model::RestartPage));
    QVERIFY(m_shell->state);
    QCOMPARE(m_model->phase(), Phase::Restart);
    QVERIFY(!QFile::exists(settingsFilePath(kCleanIniFileName))
            || !QSettings(settingsFilePath(kCleanIniFileName), QSettings::IniFormat).childGroups().contains(kDevice));

    // Back and unlocked: the cache takes the picked apps' new sizes, every other app "-1".
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::FinishedPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QVERIFY(!m_shell->state);
    QVERIFY(m_model->appSizeRecords().empty());
    QSettings ini(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
    ini.beginGroup(kDevice);
    QCOMPARE(ini.value(QStringLiteral("WhatsAppSpaceSize")).toString(),
             chats ? QString::number(5 * kMiB) : QStringLiteral("-1"));
    QCOMPARE(ini.value(QStringLiteral("ViberSpaceSize")).toString(),
             chats ? QString::number(30 * kMiB) : QStringLiteral("-1"));
    QCOMPARE(ini.value(QStringLiteral("SnapchatSpaceSize")).toString(),
             chats ? QStringLiteral("-1") : QString::number(22 * kMiB));
    QCOMPARE(ini.value(QStringLiteral("KikSpaceSize")).toString(), QStringLiteral("-1"));
    QCOMPARE(ini.value(QStringLiteral("LastDevUsedSpaceSize")).toString(), QStringLiteral("-1"));
    ini.endGroup();
    QCOMPARE(ini.value(QStringLiteral("other-device/KikSpaceSize")).toString(), QStringLiteral("77"));
}

void TestEraseFragmentModel::doneFlagsStartFreshEachRun()
{
    // A run stopped while its WhatsApp erase is outstanding ...
    scanToGrid({0});
    startRun(0);
    NotifyLoadAppSize();
    QCOMPARE(page(), int(Model::ErasePage));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_model->erasePage()->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    // The stop waits for the erase the device ran; a second Stop asks nothing.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_model->erasePage()->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    QVERIFY(!m_shell->tabsCalls.endsWith(true));
    // The erase never reported: not erased.
    QTRY_COMPARE(page(), int(Model::ReturnPage));
    QCOMPARE(m_model->returnPage()->notErasedText(), QStringLiteral("Not erased: WhatsApp"));
    QCOMPARE(lastTabs(*m_shell), 1);
    QVERIFY(!m_model->isPageSwitchPending());
    NotifyRestoreDevData(22, 0);
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::ReturnPage));

    // ... does not hold up the next run, which waits for no erase of its own.
    scanToGrid({2});
    startRun(0);
    NotifyLoadAppSize();
    QCOMPARE(logCount(QStringLiteral("Fragment restore data start.")), 1);
    QTRY_COMPARE(page(), int(Model::RestartPage));
}

void TestEraseFragmentModel::endsCancelThePendingSwitch_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("endPage");
    QTest::newRow("stop") << "stop" << int(Model::ReturnPage);
    QTest::newRow("restore failure") << "restore" << int(Model::ResultPage);
    QTest::newRow("app erase failure") << "erase" << int(Model::ResultPage);
    QTest::newRow("device gone") << "reset" << int(Model::StartPage);
}

void TestEraseFragmentModel::endsCancelThePendingSwitch()
{
    QFETCH(QString, end);
    QFETCH(int, endPage);
    scanToGrid({0});
    startRun(1);
    QCOMPARE(page(), int(Model::ErasePage));
    if (end == QLatin1String("restore")) {
        NotifyEraseWhatsAppData();
        NotifyLoadAppSize();
        QCOMPARE(m_model->phase(), Phase::Restore);
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
        NotifyRestoreDevData(23, -36);
        QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("Your iDevice doesn't have enough storage")));
    } else if (end == QLatin1String("erase")) {
        notifyEraseFailed(CTaskCallback::EraseWhatsApp, -1);
    } else if (end == QLatin1String("stop")) {
        ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
        m_model->erasePage()->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    } else {
        m_model->resetPages();
    }
    // A stop shows its page once the erase it stopped has ended.
    QTRY_COMPARE(page(), endPage);
    QCOMPARE(m_model->phase(), Phase::None);
    QVERIFY(!m_model->isPageSwitchPending());
    if (end != QLatin1String("reset"))
        QCOMPARE(lastTabs(*m_shell), 1);
    // Late notifications and the restart hand-over move nothing.
    NotifyEraseWhatsAppData();
    NotifyLoadAppSize();
    NotifyRestoreDevData(22, 0);
    m_model->resumeAfterRestart();
    QCOMPARE(page(), endPage);
    QVERIFY(!QFile::exists(settingsFilePath(kCleanIniFileName)));
    const bool restored = end == QLatin1String("restore") || end == QLatin1String("restart");
    QCOMPARE(logCount(QStringLiteral("Fragment restore data start.")), restored ? 1 : 0);
}

void TestEraseFragmentModel::fillFailureAndFillStop()
{
    scanToGrid({0});
    m_model->appPage()->eraseNowButton()->click();
    m_model->confirmPage()->setFillPassesLeft(2);
    m_model->startErase();
    QCOMPARE(page(), int(Model::FillPage));
    NotifyFillData(99, -5);
    QCOMPARE(page(), int(Model::ResultPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(m_model->stackedWidget()->widget(Model::ResultPage)->findChild<QLabel *>("label_title")->text(),
             QStringLiteral("Operation error"));
    NotifyFillData(12, 0);
    QCOMPARE(page(), int(Model::ResultPage));

    m_model->SwitchPage(Model::StartPage);
    scanToGrid({0});
    m_model->appPage()->eraseNowButton()->click();
    m_model->startErase();
    auto *fill = qobject_cast<CompleteEraseView *>(m_model->stackedWidget()->widget(Model::FillPage));
    NotifyFillData(14, 30);
    QVERIFY(fill->figureShown());
    QVERIFY(fill->barShown());
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    fill->findChild<QPushButton *>("pushButton_2")->click();
    // Until the stopped pass has ended (its end reaches the model through the event loop)
    // the page says it cancels, without either half of the pass's figures, also after a
    // late report of the pass.
    QCOMPARE(fill->infoText(), EraseTexts::cancelling());
    QVERIFY(!fill->figureShown());
    QVERIFY(!fill->barShown());
    NotifyFillData(14, 60);
    QCOMPARE(page(), int(Model::FillPage));
    QVERIFY(!fill->figureShown());
    QVERIFY(!fill->barShown());
    // The stopped pass ends at its next report: the stopped page waits for it.
    QTRY_COMPARE(page(), int(Model::ReturnPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    // Stopped during the fill: no app was erased, and the page says so.
    QVERIFY(!m_model->returnPage()->deletionDone());
    QVERIFY(!m_model->returnPage()->erasureDone());
    QCOMPARE(m_model->returnPage()->erasedText(), QString());
    QCOMPARE(m_model->returnPage()->notErasedText(), QStringLiteral("Not erased: WhatsApp"));
    NotifyFillData(12, 0);
    QCOMPARE(page(), int(Model::ReturnPage));
    QCOMPARE(logCount(QStringLiteral("Fragment restore data start.")), 0);
}

void TestEraseFragmentModel::restoreFailureOnTheRestartPageShowsOneBox()
{
    scanToGrid({0});
    startRun(1);
    NotifyEraseWhatsAppData();
    NotifyLoadAppSize();
    QCOMPARE(m_model->phase(), Phase::Restore);
    QTRY_COMPARE(page(), int(Model::RestartPage));
    // A second box would take the second answer.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    NotifyRestoreDevData(23, -36);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    // An error page, not one that says the user stopped; the app was erased.
    QCOMPARE(page(), int(Model::ResultPage));
    const QWidget *result = m_model->stackedWidget()->widget(Model::ResultPage);
    QCOMPARE(result->findChild<QLabel *>("label_title")->text(), QStringLiteral("Operation error"));
    QVERIFY(result->findChild<QLabel *>("label_5")->isHidden());
    QCOMPARE(m_model->phase(), Phase::None);
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(logCount(QStringLiteral("Fragment restore data start.")), 1);
}

void TestEraseFragmentModel::restoreStopTellsTheErase_data()
{
    QTest::addColumn<bool>("onErasePage");
    QTest::newRow("erase page") << true;
    QTest::newRow("restart page") << false;
}

void TestEraseFragmentModel::restoreStopTellsTheErase()
{
    QFETCH(bool, onErasePage);
    scanToGrid({0});
    startRun(1);
    NotifyEraseWhatsAppData();
    NotifyLoadAppSize();
    QCOMPARE(m_model->phase(), Phase::Restore);
    // The erase page stays its while after the restore is posted, then the restart page.
    QWidget *stopPage = m_model->erasePage();
    QPushButton *stop = m_model->erasePage()->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    if (!onErasePage) {
        QTRY_COMPARE(page(), int(Model::RestartPage));
        stopPage = m_model->restartPage();
        stop = m_model->restartPage()->stopButton();
    }
    QVERIFY(stop->isVisible());
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    stop->click();
    // The apps' data is gone: until the worker has passed the stopped restore the page
    // shows the stop in progress, offers no second Stop and holds the tabs.
    QCOMPARE(page(), onErasePage ? int(Model::ErasePage) : int(Model::RestartPage));
    QCOMPARE(m_model->phase(), Phase::None);
    QVERIFY(!m_model->isPageSwitchPending());
    QVERIFY(!stop->isVisible());
    QStringList texts;
    for (QLabel *label : stopPage->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("Cancelling, please wait a moment ...")), qPrintable(texts.join(" | ")));
    QCOMPARE(lastTabs(*m_shell), 0);
    QCOMPARE(logCount(QStringLiteral("erase waits for the stopped restore after the stop.")), 1);
    QTRY_COMPARE(page(), int(Model::ReturnPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    // The free space was overwritten and the apps erased before the restore: both steps are
    // ticked.
    QVERIFY(m_model->returnPage()->deletionDone());
    QVERIFY(m_model->returnPage()->erasureDone());
    QCOMPARE(m_model->returnPage()->erasedText(), QStringLiteral("Erased: WhatsApp"));
    // A late restart report and the restart hand-over move nothing.
    NotifyRestoreDevData(22, 0);
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::ReturnPage));
    QVERIFY(!QFile::exists(settingsFilePath(kCleanIniFileName))
            || !QSettings(settingsFilePath(kCleanIniFileName), QSettings::IniFormat).childGroups().contains(kDevice));
}

void TestEraseFragmentModel::eraseStopAnsweredAfterTheRestartBegan()
{
    scanToGrid({0});
    startRun(1);
    NotifyEraseWhatsAppData();
    NotifyLoadAppSize();
    QCOMPARE(m_model->phase(), Phase::Restore);
    // While the erase page's Stop box is open the page switch passes and the restore
    // reports the restart; Yes comes after that.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"), [this] { return page() == int(Model::RestartPage) && m_shell->state; },
        [] { NotifyRestoreDevData(22, 0); });
    m_model->erasePage()->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QVERIFY(late.answered());
    QCOMPARE(page(), int(Model::RestartPage));
    QCOMPARE(m_model->phase(), Phase::Restart);
    QVERIFY(m_shell->state);
    // The device comes back: the run ends as it would have and the cache is written.
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::FinishedPage));
    QVERIFY(QSettings(settingsFilePath(kCleanIniFileName), QSettings::IniFormat).childGroups().contains(kDevice));
}

void TestEraseFragmentModel::sizeLoadFailureKeepsTheCache()
{
    {
        QSettings ini(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
        ini.setValue(kDevice + QStringLiteral("/WhatsAppSpaceSize"), QStringLiteral("123"));
    }
    scanToGrid({0});
    startRun(0);
    NotifyEraseWhatsAppData();
    notifyLoadFailed(CTaskCallback::LoadAppSize, -1);
    // The run goes on to its restore; only the cache is not updated.
    QCOMPARE(logCount(QStringLiteral("Fragment restore data start.")), 1);
    NotifyRestoreDevData(22, 0);
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::FinishedPage));
    QSettings ini(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
    QCOMPARE(ini.value(kDevice + QStringLiteral("/WhatsAppSpaceSize")).toString(), QStringLiteral("123"));
    QCOMPARE(ini.value(kDevice + QStringLiteral("/ViberSpaceSize")).toString(), QString());
}

void TestEraseFragmentModel::ignoredWhileAnotherFeatureIsShown()
{
    m_model->startScan();
    m_shell->modelIndex = int(FeatureModel::EraseDeletedFiles);
    NotifyLoadAppSize();
    NotifyBackupDevData(20, 0);
    QCOMPARE(page(), int(Model::AnalysisPage));
    QCOMPARE(m_model->phase(), Phase::Load);
    m_shell->modelIndex = int(FeatureModel::EraseFragments);
    NotifyLoadAppSize();
    NotifyBackupDevData(20, 0);
    QCOMPARE(page(), int(Model::AppPage));
}

// A device whose id cannot be read could not be known again after its restart: the erase
// does not start, and a restart awaited without an id is resumed by no device.
void TestEraseFragmentModel::withoutAnIdNothingRunsOrResumes()
{
    scanToGrid({0});
    m_model->appPage()->eraseNowButton()->click();
    QCOMPARE(page(), int(Model::ConfirmPage));
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId.clear();
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->confirmPage()->setFillPassesLeft(1);
    m_model->startErase();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), EraseRestartWait::unknownDeviceText());
    QCOMPARE(page(), int(Model::AppPage));
    QCOMPARE(m_model->phase(), Phase::None);
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(logCount(QStringLiteral("fill data start.")), 0);

    m_model->onDeviceRestarting();
    for (const QString &id : {QStringLiteral("phone-9"), QString()}) {
        CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = id;
        m_model->resumeAfterRestart();
        QCOMPARE(page(), int(Model::RestartPage));
        QCOMPARE(m_model->phase(), Phase::Restart);
    }
}

QTEST_MAIN(TestEraseFragmentModel)
#include "TestEraseFragmentModel.moc"
