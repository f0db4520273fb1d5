// The main window following the simulated device: arrival, trust, connection, removal,
// failed connects, a second device, the restart of an erase flow, the locked screen and
// the iTunes notice.
#include "ShellTestEnv.h"

#include "AppSizeRecord.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "DeviceSettingsFiles.h"
#include "EraseSafeConfirm.h"
#include "EraseScanFlowModel.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "MainView.h"
#include "OneKeyPage.h"
#include "StopToken.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "DeviceConnectModel.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuOneKeyClearModel.h"
#include "ZuTabControlWidget.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

const int kFirst = 1;
const int kSecond = 2;
const int kWait = 10000;
// The restart cases (and the locked screen after a restart) detach and attach the device by
// hand: at the usual scale their five-minute restart time-outs would last 0.3 s, which a slow
// (sanitizer) run exceeds.
const double kRestartTimeoutScale = 0.1;

const QString kTrustNotice =
    QStringLiteral("Please unlock the device and trust the connection if needed. Then click Continue.");
const QString kITunesNotice =
    QStringLiteral("Don't start iTunes and sync files when running the program to avoid data overwriting.");

} // namespace

class TestDeviceReactions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrivalShowsConnectingAndConnects();
    void trustNeededAsksAndConnectsAgain();
    void connectedOpensOneKeyClean();
    void failedConnectShowsNoDevicePage_data();
    void failedConnectShowsNoDevicePage();
    void trustNoticeGoesWithDevice();
    void removalResetsEverything();
    void otherDeviceDoesNotDisturb();
    void connectedDeviceLeavesAnotherStays();
    void resumeAfterRestart_data();
    void resumeAfterRestart();
    void restartPageFollowsTheDevice_data();
    void restartPageFollowsTheDevice();
    void arrivalWithoutDeviceDuringRestart();
    void deviceWithoutIdIsNeverAwaited();
    void lockedScreenWaitsForUnlock();
    void lockedPhoneLeavingEndsTheWait_data();
    void lockedPhoneLeavingEndsTheWait();
    void iTunesNotice();

private:
    int logCount(const char *line) const;
    int connectCount() const;
    void connectFirst();
    bool allTabsEnabled(bool enabled) const;

    ShellTestEnv *m_env = nullptr;
    MainView *m_window = nullptr;
};

void TestDeviceReactions::init()
{
    m_env = new ShellTestEnv;
    QVERIFY(m_env->isValid());
    m_window = m_env->createWindow();
}

void TestDeviceReactions::cleanup()
{
    m_window->setProgramState(false);
    m_env->destroyWindow(m_window);
    m_window = nullptr;
    delete m_env;
    m_env = nullptr;
    TimeScale::setTimeoutFactor(0);
}

int TestDeviceReactions::logCount(const char *line) const
{
    QFile log(m_env->filePath(QStringLiteral("kelo.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return log.readAll().count(line);
}

int TestDeviceReactions::connectCount() const
{
    return logCount("connect to ios device start.");
}

bool TestDeviceReactions::allTabsEnabled(bool enabled) const
{
    ZuTabControlWidget *tabs = m_window->tabBar();
    for (int i = 0; i < tabs->tabCount(); ++i) {
        if (tabs->tabButton(i)->isEnabled() != enabled)
            return false;
    }
    return true;
}

void TestDeviceReactions::connectFirst()
{
    m_env->attach(kFirst);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(allTabsEnabled(true), kWait);
}

void TestDeviceReactions::arrivalShowsConnectingAndConnects()
{
    // The connect waits for the user's trust: the connecting page is up meanwhile.
    ZuSimSetConnectAnswer(kFirst, 16);
    auto *connectModel = qobject_cast<ZuModel *>(m_window->model(5));
    int model = -1;
    int page = -1;
    QByteArray shown;
    onNextModal([&](QWidget *box) {
        model = m_window->GetCurrentModelIndex();
        page = currentPage(m_window, 5);
        shown = connectModel->stackedWidget()->currentWidget()->metaObject()->className();
        ZuSimSetConnectAnswer(kFirst, 12);
        box->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    });
    m_env->attach(kFirst);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 0, kWait);
    QCOMPARE(model, 5);
    QCOMPARE(page, int(DeviceConnectModel::ConnectingPage));
    QCOMPARE(shown, QByteArray("DevConnectView"));
}

void TestDeviceReactions::trustNeededAsksAndConnectsAgain()
{
    ZuSimSetConnectAnswer(kFirst, 16);
    QString notice;
    QString title;
    onNextModal([&](QWidget *box) {
        notice = box->findChild<QLabel *>(QStringLiteral("label"))->text();
        title = box->windowTitle();
        // The user trusts the computer, then presses OK.
        ZuSimSetConnectAnswer(kFirst, 12);
        box->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    });
    m_env->attach(kFirst);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 0, kWait);
    QCOMPARE(notice, kTrustNotice);
    QCOMPARE(connectCount(), 2);
    QVERIFY(allTabsEnabled(true));
}

void TestDeviceReactions::connectedOpensOneKeyClean()
{
    auto *oneKey = qobject_cast<ZuOneKeyClearModel *>(m_window->model(0));
    oneKey->SwitchPage(OneKeyPage::JunkStopped);
    const int resets = oneKey->resetCount();
    // Every device panel built before the device arrives, so all of them hear it.
    QStringList refreshed;
    for (int model = 1; model <= 4; ++model) {
        QVERIFY(m_window->model(model));
        auto *start = m_window->model(model)->findChild<EraseTabPage *>();
        QVERIFY(start);
        connect(start, &EraseTabPage::deviceInfoRefreshed, this,
                [&refreshed, model] { refreshed << QString::number(model); });
    }
    connectFirst();
    QCOMPARE(currentPage(m_window, 0), int(ZuModel::kFirstPage));
    QCOMPARE(oneKey->resetCount(), resets + 1);
    QCOMPARE(m_window->tabBar()->currentTabIndex(), 0);
    QCOMPARE(connectCount(), 1);

    // The device panels, in order: private data, deleted files, erase all, fragments.
    const int privateAt = refreshed.lastIndexOf(QStringLiteral("3"));
    const int deletedAt = refreshed.lastIndexOf(QStringLiteral("2"));
    const int eraseAllAt = refreshed.lastIndexOf(QStringLiteral("1"));
    const int fragmentAt = refreshed.lastIndexOf(QStringLiteral("4"));
    QVERIFY2(privateAt >= 0, qPrintable(refreshed.join(QLatin1Char(' '))));
    QVERIFY(privateAt < deletedAt);
    QVERIFY(deletedAt < eraseAllAt);
    QVERIFY(eraseAllAt < fragmentAt);
    // They show the device the store now describes.
    const QString name = CController::GetInstance()->ReadDeviceInfo()->m_deviceName;
    QVERIFY(!name.isEmpty());
    QVERIFY(qobject_cast<ZuErasePrivateDataModel *>(m_window->model(3))->startPage()->deviceLabel().contains(name));
}

void TestDeviceReactions::failedConnectShowsNoDevicePage_data()
{
    QTest::addColumn<bool>("removalSeenFirst");
    QTest::newRow("removal seen before the device is back") << true;
    // Unplugged and plugged in at once: the engine holds the device again by the time the
    // window reads the removal, which must not post a connect of its own.
    QTest::newRow("device back at once") << false;
}

void TestDeviceReactions::failedConnectShowsNoDevicePage()
{
    QFETCH(bool, removalSeenFirst);
    ZuSimSetConnectAnswer(kFirst, 7);
    m_env->attach(kFirst);
    QTRY_COMPARE_WITH_TIMEOUT(connectCount(), 1, kWait);
    // The failure drops the device from the engine's list and leaves the connecting page
    // for the no-device page with its help link.
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(m_window, 5), int(DeviceConnectModel::NoDevicePage), kWait);
    QCOMPARE(m_window->GetCurrentModelIndex(), 5);
    QVERIFY(m_window->model(5)->findChild<QLabel *>(QStringLiteral("labelLink"))->isVisible());
    QVERIFY(allTabsEnabled(false));

    // Plugged in again, the device connects, once. The library takes a notice off its
    // queue before it reports it, so "nothing pending" does not mean the engine has seen
    // it: count the notices the engine passes on to the window (on its own thread).
    std::atomic<int> removals{0};
    std::atomic<int> arrivals{0};
    QObject counter;
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::singalDevDisconnFromPC, &counter, [&removals] { ++removals; },
        Qt::DirectConnection);
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::singalDevConnToPC, &counter, [&arrivals] { ++arrivals; },
        Qt::DirectConnection);
    // Waits without handling events, so the window reads no notice meanwhile.
    const auto engineHasPassedOn = [](const std::atomic<int> &notices) {
        QDeadlineTimer deadline(kWait);
        while (notices.load() == 0 && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        return notices.load() == 1;
    };
    ZuSimSetConnectAnswer(kFirst, 12);
    ZuSimDetachDevice(kFirst, 0);
    QVERIFY(engineHasPassedOn(removals));
    if (removalSeenFirst) {
        QCoreApplication::processEvents(); // the window reads the removal
        m_env->attach(kFirst);
    } else {
        // Both notices reach the engine before the window reads either.
        m_env->attach(kFirst);
        QVERIFY(engineHasPassedOn(arrivals));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 0, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QCOMPARE(connectCount(), 2);
    QVERIFY(allTabsEnabled(true));
}

void TestDeviceReactions::trustNoticeGoesWithDevice()
{
    ZuSimSetConnectAnswer(kFirst, 16);
    QString button;
    bool shown = false;
    onNextModal([&](QWidget *box) {
        shown = true;
        button = box->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->text();
        // The device leaves while the notice is up.
        ZuSimDetachDevice(kFirst, 0);
    });
    m_env->attach(kFirst);
    QTRY_VERIFY_WITH_TIMEOUT(shown, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWait);
    QCOMPARE(button, QStringLiteral("Continue"));
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(m_window, 5), int(DeviceConnectModel::NoDevicePage), kWait);
    QCOMPARE(connectCount(), 1);
}

void TestDeviceReactions::removalResetsEverything()
{
    connectFirst();
    // A feature with a result on screen: leaving asks nothing on removal.
    m_window->tabBar()->slotChangeTabBtn(2);
    QCOMPARE(m_window->GetCurrentModelIndex(), 2);
    const int shownPages[] = {OneKeyPage::JunkScanning, ZuEraseAllDataModel::StoppedPage,
                              EraseScanFlowModel::ScanResultPage, EraseScanFlowModel::ConfirmPage,
                              ZuEraseFragmentDataModel::ConfirmPage};
    for (int model = 0; model < 5; ++model)
        qobject_cast<ZuModel *>(m_window->model(model))->SwitchPage(shownPages[model]);
    const quint64 generation = StopToken::generation();

    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 5, kWait);
    QCOMPARE(currentPage(m_window, 5), int(DeviceConnectModel::NoDevicePage));
    QVERIFY(allTabsEnabled(false));
    QCOMPARE(m_window->tabBar()->currentTabIndex(), 0);
    QVERIFY(StopToken::generation() > generation);
    for (int model = 0; model < 5; ++model)
        QCOMPARE(currentPage(m_window, model), int(ZuModel::kFirstPage));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
}

void TestDeviceReactions::otherDeviceDoesNotDisturb()
{
    connectFirst();
    m_window->tabBar()->slotChangeTabBtn(3);
    qobject_cast<ZuModel *>(m_window->model(3))->SwitchPage(EraseScanFlowModel::ErasePage);
    auto *oneKey = qobject_cast<ZuOneKeyClearModel *>(m_window->model(0));
    const int resets = oneKey->resetCount();
    const quint64 generation = StopToken::generation();

    m_env->attach(kSecond);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 2, kWait);
    QCoreApplication::processEvents();
    ZuSimDetachDevice(kSecond, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 1, kWait);
    QCoreApplication::processEvents();

    QCOMPARE(m_window->GetCurrentModelIndex(), 3);
    QCOMPARE(currentPage(m_window, 3), int(EraseScanFlowModel::ErasePage));
    QVERIFY(allTabsEnabled(true));
    QCOMPARE(connectCount(), 1);
    QCOMPARE(oneKey->resetCount(), resets);
    QCOMPARE(StopToken::generation(), generation);
}

void TestDeviceReactions::connectedDeviceLeavesAnotherStays()
{
    connectFirst();
    m_env->attach(kSecond);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 2, kWait);
    m_window->tabBar()->slotChangeTabBtn(1);
    qobject_cast<ZuModel *>(m_window->model(1))->SwitchPage(ZuEraseAllDataModel::StoppedPage);
    const quint64 generation = StopToken::generation();

    // A removal (jobs stopped, features reset), then the remaining device arrives.
    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(connectCount(), 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(allTabsEnabled(true), kWait);
    QVERIFY(StopToken::generation() > generation);
    QCOMPARE(currentPage(m_window, 1), int(ZuModel::kFirstPage));

    // The second device now drives the window: its removal resets it.
    ZuSimDetachDevice(kSecond, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 5, kWait);
    QVERIFY(allTabsEnabled(false));
}

void TestDeviceReactions::resumeAfterRestart_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("passes");       // fill passes still to run, as the flow left them
    QTest::addColumn<int>("expectedPage"); // page shown once the device is back
    QTest::addColumn<bool>("tabsUnlocked");

    const int allFill = ZuEraseAllDataModel::FillPage;
    const int scanFill = EraseScanFlowModel::FillPage;
    const int scanFinished = EraseScanFlowModel::FinishedPage;
    QTest::newRow("erase all, a pass left") << 1 << 1 << allFill << false;
    QTest::newRow("erase all, two passes left") << 1 << 2 << allFill << false;
    QTest::newRow("erase all, done") << 1 << 0 << int(ZuEraseAllDataModel::FinishedPage) << true;
    QTest::newRow("deleted files, Low") << 2 << 0 << scanFinished << true;
    QTest::newRow("deleted files, Medium") << 2 << 1 << scanFill << false;
    QTest::newRow("deleted files, High") << 2 << 2 << scanFill << false;
    QTest::newRow("deleted files, odd count") << 2 << 3 << int(EraseScanFlowModel::RestartPage) << false;
    QTest::newRow("private data, Low") << 3 << 0 << scanFinished << true;
    QTest::newRow("private data, High") << 3 << 2 << scanFill << false;
    QTest::newRow("fragments") << 4 << 2 << int(ZuEraseFragmentDataModel::FinishedPage) << true;
    QTest::newRow("one-key clean") << 0 << 0 << int(OneKeyPage::JunkCleaning) << false;
}

void TestDeviceReactions::resumeAfterRestart()
{
    QFETCH(int, model);
    QFETCH(int, passes);
    TimeScale::setTimeoutFactor(kRestartTimeoutScale);
    QFETCH(int, expectedPage);
    QFETCH(bool, tabsUnlocked);

    connectFirst();
    m_window->tabBar()->slotChangeTabBtn(model);
    QCOMPARE(m_window->GetCurrentModelIndex(), model);
    // The flow locked the other tabs, erased, and waits on its restart page.
    m_window->SetOtherTabsEnabled(false);
    auto *pageModel = qobject_cast<ZuModel *>(m_window->model(model));
    const int waitingPages[] = {OneKeyPage::JunkCleaning, ZuEraseAllDataModel::RestorePage,
                                EraseScanFlowModel::RestartPage, EraseScanFlowModel::RestartPage,
                                ZuEraseFragmentDataModel::RestartPage};
    pageModel->SwitchPage(waitingPages[model]);
    QCoreApplication::processEvents();
    const QString deviceId = CController::GetInstance()->ReadDeviceInfo()->m_deviceId;
    switch (model) {
    case 1:
        qobject_cast<ZuEraseAllDataModel *>(m_window->model(1))->beginAtRestart(passes);
        // The fill job waits before its first notification, so the flow stays on its fill
        // page to be looked at.
        ZuSimHoldJobs(kFirst, ZU_SIM_JOB_FILL, true);
        break;
    case 2:
        qobject_cast<ZuEraseDeletedFilesModel *>(m_window->model(2))->beginAtRestart(passes);
        ZuSimHoldJobs(kFirst, ZU_SIM_JOB_FILL, true);
        break;
    case 3:
        qobject_cast<ZuErasePrivateDataModel *>(m_window->model(3))->beginAtRestart(passes);
        ZuSimHoldJobs(kFirst, ZU_SIM_JOB_FILL, true);
        break;
    case 4: {
        ZuEraseFragmentDataModel *fragments = qobject_cast<ZuEraseFragmentDataModel *>(m_window->model(4));
        fragments->onDeviceRestarting();
        fragments->appSizeRecords().clear();
        appSizeRecordFor(&fragments->appSizeRecords(), deviceId).m_whatsAppSize = QStringLiteral("4096");
        appSizeRecordFor(&fragments->appSizeRecords(), QStringLiteral("other-device")).m_kikSize = QStringLiteral("77");
        break;
    }
    default: m_window->setProgramState(true); break;
    }
    QVERIFY(MainView::programState());
    const int connectsBefore = connectCount();
    // Counted after the window's own slot has run: both are queued, in connection order.
    int connectResults = 0;
    QObject guard;
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalConnToDev, &guard, [&connectResults] { ++connectResults; },
        Qt::QueuedConnection);
    const int resets = qobject_cast<ZuOneKeyClearModel *>(m_window->model(0))->resetCount();

    // The restart: the device leaves and comes back.
    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->GetCurrentModelIndex(), model);
    QCOMPARE(currentPage(m_window, model), model == 1 ? int(ZuEraseAllDataModel::RestartPage) : waitingPages[model]);

    ZuSimAttachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(connectCount(), connectsBefore + 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(connectResults, 1, kWait);
    // A fill pass is posted exactly when the flow goes on to its fill page.
    const bool fills = (model == 1 && expectedPage == ZuEraseAllDataModel::FillPage)
                       || ((model == 2 || model == 3) && expectedPage == EraseScanFlowModel::FillPage);
    QCOMPARE(logCount("fill data start."), fills ? 1 : 0);
    QCOMPARE(m_window->GetCurrentModelIndex(), model);
    QCOMPARE(currentPage(m_window, model), expectedPage);
    QCOMPARE(allTabsEnabled(true), tabsUnlocked);
    // The window was never reset on the way.
    QCOMPARE(qobject_cast<ZuOneKeyClearModel *>(m_window->model(0))->resetCount(), resets);
    QVERIFY(!m_window->lockTip());

    if (model == 4) {
        QVERIFY(qobject_cast<ZuEraseFragmentDataModel *>(m_window->model(4))->appSizeRecords().empty());
        QSettings cleanIni(settingsFilePath(kCleanIniFileName), QSettings::IniFormat);
        QCOMPARE(cleanIni.value(settingsGroupForDevice(deviceId) + QStringLiteral("/WhatsAppSpaceSize")).toString(),
                 QStringLiteral("4096"));
        QVERIFY(cleanIni.childGroups().size() >= 2);
    }
}

void TestDeviceReactions::restartPageFollowsTheDevice_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("deleted files") << 2;
    QTest::newRow("private data") << 3;
    QTest::newRow("fragments") << 4;
}

void TestDeviceReactions::restartPageFollowsTheDevice()
{
    QFETCH(int, model);
    TimeScale::setTimeoutFactor(kRestartTimeoutScale);
    connectFirst();
    m_window->tabBar()->slotChangeTabBtn(model);
    const int restartPage =
        model == 4 ? int(ZuEraseFragmentDataModel::RestartPage) : int(EraseScanFlowModel::RestartPage);
    qobject_cast<ZuModel *>(m_window->model(model))->SwitchPage(restartPage);
    DeviceRestartView *restart =
        model == 2   ? qobject_cast<ZuEraseDeletedFilesModel *>(m_window->model(2))->restartPage()
        : model == 3 ? qobject_cast<ZuErasePrivateDataModel *>(m_window->model(3))->restartPage()
                     : qobject_cast<ZuEraseFragmentDataModel *>(m_window->model(4))->restartPage();
    // The model hears the restore's restart report and has its run await the phone.
    if (model == 4)
        qobject_cast<ZuEraseFragmentDataModel *>(m_window->model(4))->onDeviceRestarting();
    else
        static_cast<EraseScanFlowModel *>(m_window->model(model))->onDeviceRestarting();
    QVERIFY(restart->isReconnectTimerRunning());

    // Gone: the time-out starts afresh and keeps running. Back: it stops while the device
    // connects; the connect fails: the flow still waits, so the time-out guards it again.
    ZuSimSetConnectAnswer(kFirst, 7); // the reconnect fails, so the flow does not move on
    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    QCoreApplication::processEvents();
    QVERIFY(restart->isReconnectTimerRunning());
    ZuSimAttachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(connectCount(), 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(restart->isReconnectTimerRunning(), kWait);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(m_window, model), restartPage);
    QVERIFY(!restart->timedOut());

    // Leaving the restart page ends the program state.
    qobject_cast<ZuModel *>(m_window->model(model))->SwitchPage(ZuModel::kFirstPage);
    QVERIFY(!MainView::programState());
}

void TestDeviceReactions::arrivalWithoutDeviceDuringRestart()
{
    m_window->setProgramState(true);
    const int connects = connectCount();
    CTaskCallback::GetInstance()->emitDevConnToPC();
    QTRY_COMPARE(logCount("A device "), 1);
    QCOMPARE(connectCount(), connects);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_window->GetCurrentModelIndex(), 5);
    QCOMPARE(currentPage(m_window, 5), int(DeviceConnectModel::NoDevicePage));
}

// A phone whose id reads empty (it starts with NUL) cannot be known again after its restart:
// no device that arrives meanwhile is taken for it.
void TestDeviceReactions::deviceWithoutIdIsNeverAwaited()
{
    QFile in(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject device = fixture.value(QStringLiteral("device")).toObject();
    device.insert(QStringLiteral("deviceId"), QChar(0) + QStringLiteral("00008110-NUL"));
    fixture.insert(QStringLiteral("device"), device);
    QFile out(m_env->filePath(QStringLiteral("fixture.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
    out.close();
    QVERIFY2(ZuSimLoadFixture(QFile::encodeName(out.fileName()).constData()), ZuSimLastError());
    connectFirst();
    QVERIFY(CController::GetInstance()->ReadDeviceInfo()->m_deviceId.isEmpty());

    m_window->setProgramState(true);
    const int connects = connectCount();
    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    m_env->attach(kSecond);
    QTRY_COMPARE_WITH_TIMEOUT(logCount("whose id is unknown"), 1, kWait);
    m_env->attach(kFirst);
    QTRY_COMPARE_WITH_TIMEOUT(logCount("whose id is unknown"), 2, kWait);
    QCOMPARE(connectCount(), connects);
    QVERIFY(MainView::programState());
    QCOMPARE(m_window->connectedDevice(), qulonglong(0));
}

void TestDeviceReactions::lockedScreenWaitsForUnlock()
{
    TimeScale::setTimeoutFactor(kRestartTimeoutScale);
    connectFirst();
    m_window->tabBar()->slotChangeTabBtn(2);
    qobject_cast<ZuModel *>(m_window->model(2))->SwitchPage(EraseScanFlowModel::RestartPage);
    qobject_cast<ZuEraseDeletedFilesModel *>(m_window->model(2))->beginAtRestart(0);

    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    // The device comes back with its screen locked.
    ZuSimAttachDevice(kFirst, 0);
    ZuSimSetLocked(kFirst, true);

    int tips = 0;
    int pageWhileLocked = -1;
    onNextModal([&](QWidget *modal) {
        ++tips;
        auto *tip = qobject_cast<EraseTipDialog *>(modal);
        QVERIFY(tip);
        QCOMPARE(tip->kind(), 2);
        QCOMPARE(m_window->lockTip(), tip);
        pageWhileLocked = currentPage(m_window, 2);
        // The flow waits until the screen is unlocked; the 5 s re-check then closes the tip.
        ZuSimSetLocked(kFirst, false);
    });
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(m_window, 2), int(EraseScanFlowModel::FinishedPage), kWait);
    QCOMPARE(tips, 1);
    QCOMPARE(pageWhileLocked, int(EraseScanFlowModel::RestartPage));
    QVERIFY(!m_window->lockTip());
    QVERIFY(m_window->findChildren<EraseTipDialog *>().isEmpty());
    QVERIFY(allTabsEnabled(true));
}

void TestDeviceReactions::lockedPhoneLeavingEndsTheWait_data()
{
    QTest::addColumn<bool>("trust"); // the connect asks for trust instead of connecting
    QTest::newRow("connected, locked") << false;
    QTest::newRow("asks for trust, locked") << true;
}

void TestDeviceReactions::lockedPhoneLeavingEndsTheWait()
{
    QFETCH(bool, trust);
    TimeScale::setTimeoutFactor(kRestartTimeoutScale);
    connectFirst();
    m_window->tabBar()->slotChangeTabBtn(2);
    qobject_cast<ZuModel *>(m_window->model(2))->SwitchPage(EraseScanFlowModel::RestartPage);
    qobject_cast<ZuEraseDeletedFilesModel *>(m_window->model(2))->beginAtRestart(0);
    QStringList pagesShown;
    connect(m_window->model(2)->stackedWidget(), &QStackedWidget::currentChanged, this,
            [&pagesShown](int page) { pagesShown << QString::number(page); });

    ZuSimDetachDevice(kFirst, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    // The device comes back locked and is unplugged while the window asks to unlock it.
    if (trust)
        ZuSimSetConnectAnswer(kFirst, 16);
    ZuSimAttachDevice(kFirst, 0);
    ZuSimSetLocked(kFirst, true);
    bool tipShown = false;
    onNextModal([&](QWidget *modal) {
        tipShown = qobject_cast<EraseTipDialog *>(modal) && m_window->lockTip() == modal;
        ZuSimDetachDevice(kFirst, 0);
    });
    // The box that tells what the phone holds.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    QVERIFY(tipShown);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The device was disconnected while it restarted. Its data was erased."));
    // Not resumed for a phone that is gone: the window waits for a device.
    QVERIFY2(!pagesShown.contains(QString::number(EraseScanFlowModel::FinishedPage)), qPrintable(pagesShown.join(' ')));
    QCOMPARE(m_window->GetCurrentModelIndex(), 5);
    QCOMPARE(currentPage(m_window, 5), int(DeviceConnectModel::NoDevicePage));
    QCOMPARE(currentPage(m_window, 2), int(EraseScanFlowModel::StartPage));
    QVERIFY(!MainView::programState());
    QVERIFY(!m_window->lockTip());
    QVERIFY(allTabsEnabled(false));
}

void TestDeviceReactions::iTunesNotice()
{
    m_env->destroyWindow(m_window);
    m_window = m_env->createWindow(true);
    // Each notice shows its own box.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    CTaskCallback::GetInstance()->EmitITunesClose();
    CTaskCallback::GetInstance()->EmitITunesClose();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), kITunesNotice);
}

QTEST_MAIN(TestDeviceReactions)
#include "TestDeviceReactions.moc"
