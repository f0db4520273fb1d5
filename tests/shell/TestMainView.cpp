// The main window without a device: start state, settings files, crash reporter, model
// switching with the leave question, tab locking, and the connection pages.
#include "ShellTestEnv.h"

#include "DevConnectNullView.h"
#include "DeviceConnectModel.h"
#include "DeviceConnectTipDialog.h"
#include "DeviceNotConnectView.h"
#include "EraseSafeConfirm.h"
#include "EraseScanFlowModel.h"
#include "MainView.h"
#include "OneKeyPage.h"
#include "ProgramStart.h"
#include "SecurityLevel.h"
#include "ZuCustomNOButton.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuTabControlWidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>

#include <signal.h>

namespace {

// The exact text of the leave question. switchModel compares the last answered box with it,
// proving that the queued answer went to this question and not to another box.
const QString kLeaveQuestion =
    QStringLiteral("If you leave, the scanning result won't be saved. Are you sure you want to leave?");

// Signal 0 sends nothing and only asks whether the pid exists and may be signalled. Non-positive
// pids are refused first, since kill with 0 or a negative pid addresses process groups and could
// report an unrelated live process.
bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

// init and cleanup run around every test function and every data row, so each one starts from a
// fresh environment and a new window.
class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void settingsFilesCreated_data();
    void settingsFilesCreated();
    void existingSettingsFileKept();
    void crashReporterLivesWithWindow();
    void switchModel_data();
    void switchModel();
    void switchModelOutOfRange_data();
    void switchModelOutOfRange();
    void tabClickAsksBeforeLeaving();
    void setOtherTabsEnabled_data();
    void setOtherTabsEnabled();
    void connectionPageTexts_data();
    void connectionPageTexts();
    void connectionAnimationsRun();
    void helpDialogLinks_data();
    void helpDialogLinks();
    void otherHelpViews_data();
    void otherHelpViews();

private:
    void showResultOn(int model);

    // Created in init and deleted in cleanup; the tests that destroy the window store a new one
    // back here, so cleanup has one to destroy.
    ShellTestEnv *m_env = nullptr;
    MainView *m_window = nullptr;
};

void TestMainView::init()
{
    m_env = new ShellTestEnv;
    QVERIFY(m_env->isValid());
    m_window = m_env->createWindow();
}

void TestMainView::cleanup()
{
    // The window goes back through the environment before the environment is deleted. The two
    // globals are reset afterwards because tests change them (helpDialogLinks the language,
    // switchModel the level) and they outlive both.
    m_env->destroyWindow(m_window);
    m_window = nullptr;
    delete m_env;
    m_env = nullptr;
    currentLanguage = QStringLiteral("English");
    securityLevel = 1;
}

void TestMainView::startState()
{
    QCOMPARE(MainView::GetInstance(), m_window);
    QCOMPARE(m_window->size(), QSize(1013, 673));
    // The window opens on model 5, the connection model, at its no-device page. The stack holds
    // six models but the bar only five tabs, as the connection model has none.
    QCOMPARE(m_window->GetCurrentModelIndex(), 5);
    QCOMPARE(currentPage(m_window, 5), int(DeviceConnectModel::NoDevicePage));
    ZuTabControlWidget *tabs = m_window->tabBar();
    QCOMPARE(tabs->tabCount(), 5);
    QCOMPARE(tabs->currentTabIndex(), 0);
    // With no device every tab starts disabled, the selected tab 0 included.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(!tabs->tabButton(i)->isEnabled(), qPrintable(QStringLiteral("tab %1").arg(i)));
    // Compared exactly, the line feed and the space after it included.
    QCOMPARE(tabs->tabButton(0)->text(), QStringLiteral("1-Click\n Free Up Space"));
    QCOMPARE(tabs->tabButton(4)->text(), QStringLiteral("Erase Private Fragments"));
    // The stack holds the six models in feature order.
    const char *classes[] = {"ZuOneKeyClearModel",      "ZuEraseAllDataModel",      "ZuEraseDeletedFilesModel",
                             "ZuErasePrivateDataModel", "ZuEraseFragmentDataModel", "DeviceConnectModel"};
    // Checking class names by index pins down the stack order the other tests rely on, such as
    // model 5 being the connection model.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m_window->model(i)->metaObject()->className(), classes[i]);
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
}

void TestMainView::settingsFilesCreated_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("clean.ini") << "clean.ini";
    QTest::newRow("config.ini") << "config.ini";
    QTest::newRow("CleanSizeConfig.ini") << "CleanSizeConfig.ini";
}

// A fresh start leaves each of the three files in place and empty.
void TestMainView::settingsFilesCreated()
{
    QFETCH(QString, name);
    QFileInfo info(m_env->filePath(name));
    QVERIFY(info.exists());
    QCOMPARE(info.size(), qint64(0));
}

void TestMainView::existingSettingsFileKept()
{
    // The window from init has already created the file, so that window is closed first and the
    // content is written between two windows. The next start must leave the file byte for byte as
    // written.
    m_env->destroyWindow(m_window);
    m_window = nullptr;
    const QByteArray content = "[dev1]\nLastAllCleanDate=2026-01-01\n";
    QFile file(m_env->filePath(QStringLiteral("CleanSizeConfig.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    // Stored back in m_window so cleanup destroys this second window.
    m_window = m_env->createWindow();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestMainView::crashReporterLivesWithWindow()
{
    QVERIFY(QFileInfo::exists(m_env->filePath(QStringLiteral("crash_config"))));
    QFile pidFile(m_env->filePath(QStringLiteral("reporter.pid")));
    // Polled, with events handled between tries, because the pid file may be filled only after
    // createWindow returns. An empty file would read as pid 0, which processAlive rejects.
    QTRY_VERIFY(pidFile.exists() && pidFile.size() > 0);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 pid = pidFile.readAll().toLongLong();
    QVERIFY(processAlive(pid));

    m_env->destroyWindow(m_window);
    m_window = nullptr;
    // Checked at once, without polling: the reporter must be gone by the time destroyWindow
    // returns.
    QVERIFY(!processAlive(pid));
    // A new window for cleanup to destroy.
    m_window = m_env->createWindow();
}

// Puts the model on a page that holds a result the leave question protects.
void TestMainView::showResultOn(int model)
{
    m_window->SetOtherTabsEnabled(true);
    m_window->SwitchModel(model);
    QCOMPARE(m_window->GetCurrentModelIndex(), model);
    auto *pageModel = qobject_cast<ZuModel *>(m_window->model(model));
    // Each model is put on the page its rows treat as a result: the one-key overall result, the
    // scan result for models 2 and 3, and the app page for 4. Every other index, here model 1,
    // takes the erase-all stopped page.
    switch (model) {
    case 0: pageModel->SwitchPage(OneKeyPage::OverallResult); break;
    case 2:
    case 3: pageModel->SwitchPage(EraseScanFlowModel::ScanResultPage); break;
    case 4: pageModel->SwitchPage(ZuEraseFragmentDataModel::AppPage); break;
    default: pageModel->SwitchPage(ZuEraseAllDataModel::StoppedPage); break;
    }
    QCoreApplication::processEvents();
}

void TestMainView::switchModel_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<int>("expectedModel");
    QTest::addColumn<int>("expectedPage");

    const int first = ZuModel::kFirstPage;
    const int oneKeyResult = OneKeyPage::OverallResult;
    const int scanResult = EraseScanFlowModel::ScanResultPage;
    const int appGrid = ZuEraseFragmentDataModel::AppPage;
    // Reading a row: "one-key result, no" starts on model 0 at OverallResult, asks to go to model
    // 1, answers 2, and expects to stay on model 0 at OverallResult. Rows named yes move to the
    // target model's first page; no and a closed box keep both model and page.
    QTest::newRow("one-key result, yes") << 0 << oneKeyResult << 1 << 1 << 1 << first;
    QTest::newRow("one-key result, no") << 0 << oneKeyResult << 1 << 2 << 0 << oneKeyResult;
    QTest::newRow("one-key result, box closed") << 0 << oneKeyResult << 3 << 0 << 0 << oneKeyResult;
    // Pages without a result switch without asking and land on the first page.
    QTest::newRow("one-key other page") << 0 << int(OneKeyPage::QuickScanning) << 2 << -1 << 2 << first;
    // The app manager page also asks, and a no keeps it.
    QTest::newRow("one-key app manager") << 0 << int(OneKeyPage::AppManager) << 1 << 2 << 0
                                         << int(OneKeyPage::AppManager);
    QTest::newRow("deleted files scan result, no") << 2 << scanResult << 0 << 2 << 2 << scanResult;
    QTest::newRow("deleted files other page") << 2 << int(EraseScanFlowModel::ConfirmPage) << 0 << -1 << 0 << first;
    QTest::newRow("private data scan result, yes") << 3 << scanResult << 0 << 1 << 0 << first;
    QTest::newRow("fragments app grid, yes") << 4 << appGrid << 1 << 1 << 1 << first;
    QTest::newRow("fragments app grid, no") << 4 << appGrid << 1 << 2 << 4 << appGrid;
    QTest::newRow("erase all never asks") << 1 << int(ZuEraseAllDataModel::FinishedPage) << 0 << -1 << 0 << first;
    // The connection model is reached without a question even from a result, and it shows its
    // no-device page.
    QTest::newRow("to connection never asks")
        << 0 << oneKeyResult << 5 << -1 << 5 << int(DeviceConnectModel::NoDevicePage);
    // Switching to the model already shown still asks, and a yes resets it to its first page.
    QTest::newRow("same model with result asks, yes") << 0 << int(OneKeyPage::JunkResult) << 0 << 1 << 0 << first;
    QTest::newRow("same model with result asks, no")
        << 0 << int(OneKeyPage::JunkResult) << 0 << 2 << 0 << int(OneKeyPage::JunkResult);
}

void TestMainView::switchModel()
{
    QFETCH(int, from);
    QFETCH(int, fromPage);
    QFETCH(int, to);
    QFETCH(int, answer);
    QFETCH(int, expectedModel);
    QFETCH(int, expectedPage);

    // Unlocks the tabs and moves both the model and the tab selection to from, then sets its page.
    // Events run afterwards so the page switch has settled before the switch under test.
    m_window->SetOtherTabsEnabled(true);
    m_window->SwitchModel(from);
    m_window->tabBar()->switchToTab(from);
    qobject_cast<ZuModel *>(m_window->model(from))->SwitchPage(fromPage);
    QCoreApplication::processEvents();

    // Set before the switch so the fragments row can see the level carried onto its confirmation
    // page.
    securityLevel = 0;
    if (answer >= 0)
        ZuMessageBox::setNextAnswer(answer);
    m_window->SwitchModel(to);

    // No answer may be left queued. Where one was queued, the question must have taken it; where
    // none was, this checks that nothing is left over from earlier.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    if (answer >= 0)
        QCOMPARE(ZuMessageBox::lastAnsweredText(), kLeaveQuestion);
    QCOMPARE(m_window->GetCurrentModelIndex(), expectedModel);
    QCOMPARE(currentPage(m_window, expectedModel), expectedPage);
    // A direct call moves the tab selection only for model 5 (to tab 0); a refusal puts
    // back the tab of the model kept.
    QCOMPARE(m_window->tabBar()->currentTabIndex(), to == 5 ? 0 : from);

    if (from == 4 && answer == 1) {
        // Leaving the fragments feature shows the current level on its confirmation page.
        QCOMPARE(qobject_cast<ZuEraseFragmentDataModel *>(m_window->model(4))->confirmPage()->level(), 0);
    }
}

void TestMainView::switchModelOutOfRange_data()
{
    QTest::addColumn<int>("index");
    // Each index lies outside the six models, 0 to 5, and must be ignored.
    QTest::newRow("-1") << -1;
    QTest::newRow("6") << 6;
    QTest::newRow("100") << 100;
}

void TestMainView::switchModelOutOfRange()
{
    QFETCH(int, index);
    showResultOn(0);
    m_window->SwitchModel(index);
    // Model and result page are unchanged, so the index was dropped before any page reset.
    QCOMPARE(m_window->GetCurrentModelIndex(), 0);
    QCOMPARE(currentPage(m_window, 0), int(OneKeyPage::OverallResult));
}

void TestMainView::tabClickAsksBeforeLeaving()
{
    showResultOn(2);
    m_window->tabBar()->switchToTab(2);
    ZuMessageBox::setNextAnswer(ZuMessageBox::No);
    // A tab click goes through the same leave question: No keeps both the model and the tab
    // selection on 2, and Yes then moves both to 3.
    m_window->tabBar()->slotChangeTabBtn(3);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(m_window->GetCurrentModelIndex(), 2);
    QCOMPARE(m_window->tabBar()->currentTabIndex(), 2);

    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_window->tabBar()->slotChangeTabBtn(3);
    QCOMPARE(m_window->GetCurrentModelIndex(), 3);
    QCOMPARE(m_window->tabBar()->currentTabIndex(), 3);
}

void TestMainView::setOtherTabsEnabled_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("enable");
    QTest::newRow("lock on tab 0") << 0 << false;
    QTest::newRow("lock on tab 3") << 3 << false;
    QTest::newRow("unlock on tab 3") << 3 << true;
    QTest::newRow("unlock on tab 4") << 4 << true;
}

void TestMainView::setOtherTabsEnabled()
{
    QFETCH(int, current);
    QFETCH(bool, enable);
    ZuTabControlWidget *tabs = m_window->tabBar();
    // Tabs are unlocked and current is selected first; for unlock rows they are then locked, so
    // the call under test makes a real change.
    m_window->SetOtherTabsEnabled(true);
    tabs->switchToTab(current);
    if (enable)
        m_window->SetOtherTabsEnabled(false);

    m_window->SetOtherTabsEnabled(enable);
    // Unlocked, every tab is enabled; locked, only the current one is. For "lock on tab 3", tabs
    // 0, 1, 2 and 4 are disabled, and tab 3 stays enabled and drawn as selected.
    for (int i = 0; i < tabs->tabCount(); ++i)
        QCOMPARE(tabs->tabButton(i)->isEnabled(), enable || i == current);
    QCOMPARE(tabs->currentTabIndex(), current);
    QCOMPARE(tabs->tabButton(current)->state(), int(ZuCustomNOButton::Selected));
}

void TestMainView::connectionPageTexts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::newRow("no-device headline") << int(DeviceConnectModel::NoDevicePage) << "label"
                                        << "Please Connect Your iOS Device to PC";
    QTest::newRow("no-device link") << int(DeviceConnectModel::NoDevicePage) << "labelLink"
                                    << "Is your iDevice not being recognized?";
    QTest::newRow("connecting headline") << int(DeviceConnectModel::ConnectingPage) << "label_2"
                                         << "Connecting the device, please wait for a moment...";
}

void TestMainView::connectionPageTexts()
{
    QFETCH(int, page);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    auto *connectModel = qobject_cast<ZuModel *>(m_window->model(5));
    // The page value doubles as the index into the model's own stack.
    QWidget *pageWidget = connectModel->stackedWidget()->widget(page);
    auto *label = pageWidget->findChild<QLabel *>(objectName);
    QVERIFY(label);
    // Labels such as the link may hold markup, so the text is parsed as HTML, flattened and
    // trimmed before it is compared with the visible wording.
    QTextDocument document;
    document.setHtml(label->text());
    QCOMPARE(document.toPlainText().trimmed(), text);
}

void TestMainView::connectionAnimationsRun()
{
    auto *connectModel = qobject_cast<ZuModel *>(m_window->model(5));
    auto *noDevice = connectModel->stackedWidget()->widget(DeviceConnectModel::NoDevicePage);
    auto *connecting = connectModel->stackedWidget()->widget(DeviceConnectModel::ConnectingPage);
    QMovie *noDeviceMovie = noDevice->findChild<QLabel *>(QStringLiteral("label_img"))->movie();
    QMovie *connectingMovie = connecting->findChild<QLabel *>(QStringLiteral("label_ima_top"))->movie();
    QVERIFY(noDeviceMovie);
    QVERIFY(connectingMovie);
    // Prints the file name when the animation did not load.
    QVERIFY2(noDeviceMovie->isValid(), qPrintable(noDeviceMovie->fileName()));
    // Only the shown page's animation runs; the hidden one waits to be shown.
    QCOMPARE(noDeviceMovie->state(), QMovie::Running);
    QCOMPARE(connectingMovie->state(), QMovie::NotRunning);

    // Switching pages pauses and resumes an animation where it was, never restarts it.
    connectModel->SwitchPage(DeviceConnectModel::ConnectingPage);
    QCOMPARE(noDeviceMovie->state(), QMovie::Paused);
    QCOMPARE(connectingMovie->state(), QMovie::Running);
    QVERIFY(connectingMovie->frameCount() > 1);
    // Waits until the animation has moved past frame 0, so that a restart would show up later as a
    // frame change.
    QTRY_VERIFY(connectingMovie->currentFrameNumber() > 0);
    connectModel->SwitchPage(DeviceConnectModel::NoDevicePage);
    // Read right after pausing; after resuming, the animation must show the same frame again.
    const int frame = connectingMovie->currentFrameNumber();
    QCOMPARE(connectingMovie->state(), QMovie::Paused);
    QCOMPARE(noDeviceMovie->state(), QMovie::Running);
    connectModel->SwitchPage(DeviceConnectModel::ConnectingPage);
    QCOMPARE(connectingMovie->state(), QMovie::Running);
    QCOMPARE(connectingMovie->currentFrameNumber(), frame);
}

void TestMainView::helpDialogLinks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("french");
    QTest::newRow("English") << "English" << false;
    QTest::newRow("French") << "French" << true;
    // The language match ignores case: FRENCH counts as French, while German and an empty name
    // take the non-French host.
    QTest::newRow("FRENCH") << "FRENCH" << true;
    QTest::newRow("german") << "German" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMainView::helpDialogLinks()
{
    QFETCH(QString, language);
    QFETCH(bool, french);
    currentLanguage = language;
    // catcher.urls gathers each page opened during the test.
    UrlCatcher catcher;

    auto *connectModel = qobject_cast<ZuModel *>(m_window->model(5));
    auto *noDevice =
        qobject_cast<DevConnectNullView *>(connectModel->stackedWidget()->widget(DeviceConnectModel::NoDevicePage));
    QVERIFY(noDevice);

    int dialogs = 0;
    // The help dialog is opened twice from the same link. Each round expects a new modal whose
    // callback runs during the emit below, which checked confirms.
    for (int round = 0; round < 2; ++round) {
        bool checked = false;
        onNextModal([&](QWidget *modal) {
            ++dialogs;
            QCOMPARE(modal->metaObject()->className(), "DeviceConnectNullTipDialog");
            auto *more = modal->findChild<QLabel *>(QStringLiteral("label_9"));
            auto *fix = modal->findChild<QLabel *>(QStringLiteral("label_10"));
            QVERIFY(more && fix);
            QVERIFY(more->isVisible());
            // Of the two link labels, only label_9 is shown.
            QVERIFY(!fix->isVisible());
            QVERIFY(modal->findChild<QLabel *>(QStringLiteral("label_3"))
                        ->text()
                        .endsWith(QStringLiteral("reinstall iTunes. ")));
            // Twice: the dialog stays open and opens the page each time.
            emit more->linkActivated(QStringLiteral("11"));
            emit more->linkActivated(QStringLiteral("11"));
            QVERIFY(modal->isVisible());
            checked = true;
            modal->close();
        });
        auto *link = noDevice->findChild<QLabel *>(QStringLiteral("labelLink"));
        emit link->linkActivated(QStringLiteral("11"));
        QVERIFY(checked);
    }
    QCOMPARE(dialogs, 2);
    // Two rounds of two activations give four pages, all on the same path, with the host alone
    // telling French from not.
    QCOMPARE(catcher.urls.size(), 4);
    for (const QUrl &url : qAsConst(catcher.urls)) {
        QCOMPARE(url.path(), QStringLiteral("/support/technical-faq/"));
        QCOMPARE(url.host().endsWith(QLatin1String(".fr")), french);
    }
}

void TestMainView::otherHelpViews_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::newRow("headline") << "label"
                              << "Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the "
                                 "following alternative methods:";
    QTest::newRow("method 1") << "labelDctt1"
                              << "Reconnect your device or try another computer's USB port.";
    QTest::newRow("method 2 caption") << "labelDcttt2"
                                      << "Method 2:";
    QTest::newRow("method 3") << "labelDctt3"
                              << "Use another USB cable (the original is best, if available).";
}

void TestMainView::otherHelpViews()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    DeviceConnectTipDialog dialog;
    // 596 wide; at least 370 high, taller where the texts wrap onto more lines.
    QCOMPARE(dialog.width(), 596);
    QVERIFY(dialog.height() >= 370);
    QCOMPARE(dialog.findChild<QLabel *>(objectName)->text(), text);
    // The empty page shows nothing at all.
    DeviceNotConnectView page;
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("labelText"))->text().isEmpty());
    // A null pixmap means no image is set.
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("labelImage"))->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(TestMainView)
#include "TestMainView.moc"
