// The erase-all model's run, driven through the signal hub as the engine drives it: the
// order of the device tasks, every failure and stop path, the restart hand-over and the
// fill passes by level. The device work itself is covered end to end elsewhere.
#include "EraseAllDataFailureView.h"
#include "EraseRestartWait.h"
#include "GlobalData.h"
#include "LateBoxAnswer.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "ErasePageSetup.h"
#include "SecurityLevel.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuEraseAllDataModel.h"
#include "ZuMessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using Model = ZuEraseAllDataModel;

namespace {
// The last tab call: 1 unlocked, 0 locked, -1 none.
int lastTabs(const RecordingShellServices &shell)
{
    // Only the most recent call counts, so a run that locked and then unlocked the tabs reads 1;
    // the empty check keeps last() from being called on an empty list.
    return shell.tabsCalls.isEmpty() ? -1 : int(shell.tabsCalls.last());
}
} // namespace

// Each test function gets a fresh set-up and model from init(), so no run state carries between
// functions; inside one function several runs are chained on purpose, to check that a new run
// starts clean after the previous one ended.
class TestEraseAllDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void runByLevel_data();
    void runByLevel();
    void backupFailures_data();
    void backupFailures();
    void eraseStepFailureEndsTheRun();
    void otherStepPairsAreIgnored();
    void restoreFailure();
    void fillFailureShowsTheCode();
    void stopDuringTheEraseSteps();
    void stopDuringTheFill();
    void ignoredWhileAnotherFeatureIsShown();
    void restartTimeoutOnePerExpiryAndAWayOut();
    void onlyTheRestartedDeviceResumes();
    void timeoutBoxGoesWhenTheDeviceIsBack();
    void withoutAnIdNothingRunsOrResumes();
    void deviceLeavingMidRunIsTold();
    void deviceGoneFailureTellsOnce_data();
    void deviceGoneFailureTellsOnce();
    void resetCancelsTheRun();

private:
    void startRun(int level);
    void runToRestart(int level);
    int page() const { return m_model->currentPage(); }
    QString pageLabel(int index, const char *name) const;

    // Owns the folder and shell that m_dir and m_shell point into; cleanup nulls those pointers
    // before resetting it, so they never outlive what they point at.
    std::unique_ptr<ErasePageSetup> m_setup;
    PageTestFolder *m_dir = nullptr;           // the set-up's
    RecordingShellServices *m_shell = nullptr; // the set-up's
    // Created in init() and deleted in cleanup(), never shared between test functions.
    Model *m_model = nullptr;
};

void TestEraseAllDataModel::init()
{
    // QVERIFY returns from init() on failure, so the pointers below are only taken from a valid
    // set-up.
    m_setup = std::make_unique<ErasePageSetup>(FeatureModel::EraseAllData);
    QVERIFY(m_setup->isValid());
    m_dir = &m_setup->folder();
    m_shell = &m_setup->shell();
    m_model = new Model;
    m_model->resize(900, 600);
    // Shown so that isVisible() on child buttons can be true, since a child of a hidden top-level
    // window never reports visible.
    m_model->show();
}

void TestEraseAllDataModel::cleanup()
{
    // Several tests queue a second answer that is meant to stay unused; clearing the queue here
    // keeps it from answering a box in the next test.
    ZuMessageBox::clearNextAnswers();
    delete m_model;
    m_model = nullptr;
    m_shell = nullptr;
    m_dir = nullptr;
    m_setup.reset();
}

QString TestEraseAllDataModel::pageLabel(int index, const char *name) const
{
    // Reads a page's label even when that page is not the current one, which lets the stop tests
    // check a page the run has already left.
    return m_model->stackedWidget()->widget(index)->findChild<QLabel *>(QLatin1String(name))->text();
}

// Starts a run the way a user does: sets the global level, opens the level page, types the word
// into its line edit and answers Yes to the box that slotErase() opens. The Yes is queued before
// the call because the box opens inside it. Afterwards the run must be on the progress page, in
// the Backup phase, with the tabs locked.
void TestEraseAllDataModel::startRun(int level)
{
    securityLevel = level;
    m_model->SwitchPage(Model::LevelPage);
    m_model->levelPage()->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("delete"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_model->levelPage()->slotErase();
    QCOMPARE(page(), int(Model::ProgressPage));
    QCOMPARE(m_model->phase(), Model::Phase::Backup);
    QCOMPARE(lastTabs(*m_shell), 0);
}

void TestEraseAllDataModel::runToRestart(int level)
{
    startRun(level);
    // The (66, 100) report leaves the phase alone; only (20, 0) ends the backup, as the Erase
    // check after it shows.
    NotifyBackupDevData(66, 100);
    NotifyBackupDevData(20, 0);
    QCOMPARE(m_model->phase(), Model::Phase::Erase);
    // The four erase steps must come in this order, each with its own code; after the last one the
    // phase is Restore.
    NotifyEraseAllTask(1, 30);
    NotifyEraseAllTask(2, 28);
    NotifyEraseAllTask(4, 29);
    NotifyEraseAllTask(8, 31);
    QCOMPARE(m_model->phase(), Model::Phase::Restore);
    // The (68, 40) report keeps the progress page, and (22, 0) ends the restore and brings up the
    // restart page.
    NotifyRestoreDevData(68, 40);
    QCOMPARE(page(), int(Model::ProgressPage));
    NotifyRestoreDevData(22, 0);
    QCOMPARE(page(), int(Model::RestartPage));
    // During the wait for the restart, the shell's state is set and the restart time-out runs;
    // both are cleared again when the wait ends.
    QVERIFY(m_shell->state);
    QVERIFY(m_model->isRestartTimeoutRunning());
}

void TestEraseAllDataModel::runByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    // The passes column is what fillPassesTotal() must report for that level: High fills twice,
    // Medium once and Low not at all.
    QTest::newRow("High") << 0 << 2;
    QTest::newRow("Medium") << 1 << 1;
    QTest::newRow("Low") << 2 << 0;
}

void TestEraseAllDataModel::runByLevel()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    runToRestart(level);
    // The pass count is already fixed at the restart page, before any fill report arrives.
    QCOMPARE(m_model->fillPassesTotal(), passes);
    // The result pages of the run list the fill step only when the run fills.
    QCOMPARE(!m_model->stackedWidget()
                  ->widget(Model::StoppedPage)
                  ->findChild<QLabel *>(QStringLiteral("label_warnning3"))
                  ->isHidden(),
             passes > 0);

    // resumeAfterRestart() plays the device coming back; it clears the shell's state, and with no
    // fill passes the run finishes at once and unlocks the tabs.
    m_model->resumeAfterRestart();
    QVERIFY(!m_shell->state);
    if (passes == 0) {
        QCOMPARE(page(), int(Model::FinishedPage));
        QCOMPARE(lastTabs(*m_shell), 1);
        return;
    }
    QCOMPARE(page(), int(Model::FillPage));
    QStringList shown;
    // Each pass reports 0, 50 and 100 percent, then (12, 100) ends it and the next pass starts
    // from 0 again.
    for (int pass = 0; pass < passes; ++pass) {
        for (int percent : {0, 50, 100}) {
            NotifyFillData(14, percent);
            shown << pageLabel(Model::FillPage, "label_percent");
        }
        NotifyFillData(12, 100);
    }
    // The label shows progress over all passes, (pass × 100 + percent) / passes: with two passes,
    // pass one at 50 reads 25 %, and pass two at 0 reads 50 %, so 50 % appears twice; with one
    // pass the report shows as sent.
    const QStringList expected =
        passes == 2 ? QStringList{"0 %", "25 %", "50 %", "50 %", "75 %", "100 %"} : QStringList{"0 %", "50 %", "100 %"};
    QCOMPARE(shown, expected);
    QCOMPARE(page(), int(Model::FinishedPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    // After the last pass the phase is back to Idle, which is why the late report below is
    // dropped.
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    // A late fill notification changes nothing any more.
    NotifyFillData(19, -1);
    QCOMPARE(page(), int(Model::FinishedPage));
}

// Each row pairs a code with the start of the text of the box that the failure opens; 1003 opens
// no box and goes to the error page instead, which the empty start marks.
void TestEraseAllDataModel::backupFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::newRow("-38") << -38 << "It failed to analyze your device.";
    QTest::newRow("-36") << -36 << "Your PC doesn't have enough storage";
    QTest::newRow("-19") << -19 << "Please unlock your device and tap \"Trust\"";
    QTest::newRow("-10") << -10 << "Your iDevice storage is almost full.";
    QTest::newRow("5") << 5 << "There may be unknown error with your iTunes.";
    QTest::newRow("1003: no box") << 1003 << "";
}

void TestEraseAllDataModel::backupFailures()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    startRun(1);
    // Only one Ok is queued; for 1003 it stays unused, which the pendingAnswers() check of 1
    // proves.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // A progress report first, so the failure arrives in the middle of a running backup.
    NotifyBackupDevData(66, 30);
    NotifyBackupDevData(24, code);
    // The tabs unlock and the phase returns to Idle for every code, whether or not a box was
    // shown.
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    if (start.isEmpty()) {
        QCOMPARE(page(), int(Model::ErrorPage));
        QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
        return;
    }
    QCOMPARE(page(), int(Model::StartPage));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    const QString text = ZuMessageBox::lastAnsweredText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // The code is appended to the box text, so the row for -38 ends with "(error code: -38)".
    QVERIFY2(text.endsWith(QStringLiteral("(error code: %1)").arg(code)), qPrintable(text));
}

// Step 2 answering 32 instead of its own code ends the run on the error page with the tabs
// unlocked; the later step and restore reports of that run are dropped, and the restart wait is
// never entered.
void TestEraseAllDataModel::eraseStepFailureEndsTheRun()
{
    startRun(1);
    NotifyBackupDevData(20, 0);
    NotifyEraseAllTask(1, 30);
    NotifyEraseAllTask(2, 32);
    QCOMPARE(page(), int(Model::ErrorPage));
    QCOMPARE(pageLabel(Model::ErrorPage, "label_title"), QStringLiteral("Operation error"));
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    NotifyEraseAllTask(4, 29);
    NotifyRestoreDevData(22, 0);
    QCOMPARE(page(), int(Model::ErrorPage));
    QVERIFY(!m_shell->state);
}

// Only the pair that matches the step now running moves the run: a report for another step, a
// wrong code for the right step, or a step not yet reached all change nothing.
void TestEraseAllDataModel::otherStepPairsAreIgnored()
{
    startRun(1);
    NotifyBackupDevData(20, 0);
    NotifyEraseAllTask(2, 30); // not the step that runs
    NotifyEraseAllTask(1, 28); // not step 1's code
    NotifyEraseAllTask(8, 31); // a step that was never posted
    QCOMPARE(m_model->phase(), Model::Phase::Erase);
    NotifyEraseAllTask(1, 30);
    // Step 8's own pair arrives too early, before steps 2 and 4 are done, and is dropped, so the
    // run still waits for it at the end.
    NotifyEraseAllTask(8, 28);
    NotifyEraseAllTask(2, 28);
    NotifyEraseAllTask(4, 29);
    QCOMPARE(m_model->phase(), Model::Phase::Erase);
    // Sent again now that step 4 is done, the same pair completes the erase.
    NotifyEraseAllTask(8, 31);
    QCOMPARE(m_model->phase(), Model::Phase::Restore);
    QCOMPARE(page(), int(Model::ProgressPage));
}

void TestEraseAllDataModel::restoreFailure()
{
    startRun(0);
    NotifyBackupDevData(20, 0);
    for (auto step : {std::make_pair(1, 30), std::make_pair(2, 28), std::make_pair(4, 29), std::make_pair(8, 31)})
        NotifyEraseAllTask(step.first, step.second);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // The restore ends with (23, -36): the box names the code, the error page shows, the tabs
    // unlock and the restart wait never begins.
    NotifyRestoreDevData(23, -36);
    QCOMPARE(page(), int(Model::ErrorPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QVERIFY(ZuMessageBox::lastAnsweredText().endsWith(QLatin1String("(error code: -36)")));
    QVERIFY(!m_shell->state);
}

void TestEraseAllDataModel::fillFailureShowsTheCode()
{
    // Level 0 gives two fill passes, so a failure can be placed in the second one.
    runToRestart(0);
    m_model->resumeAfterRestart();
    NotifyFillData(14, 100);
    NotifyFillData(12, 100);
    // One finished pass of two leaves one pass.
    QCOMPARE(m_model->fillPassesLeft(), 1);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // (19, -36) fails the second pass and shows its code in the box.
    NotifyFillData(19, -36);
    QCOMPARE(page(), int(Model::FillFailedPage));
    QCOMPARE(pageLabel(Model::FillFailedPage, "label_title"), QStringLiteral("Completed"));
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Sorry, Fill failed!(error code: -36)"));
    QCOMPARE(lastTabs(*m_shell), 1);
    // The label keeps the overall 50 % that the first pass reached, 100 / 2, since the failed pass
    // sent no progress.
    QCOMPARE(pageLabel(Model::FillPage, "label_percent"), QStringLiteral("50 %"));
}

void TestEraseAllDataModel::stopDuringTheEraseSteps()
{
    startRun(1);
    NotifyBackupDevData(20, 0);
    NotifyEraseAllTask(1, 30);
    auto *progress = qobject_cast<EraseAllDataProcessView *>(m_model->stackedWidget()->widget(Model::ProgressPage));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // With Ok queued for its box, the stop ends the run at once (phase Idle), but the window stays
    // on the progress page for now.
    progress->findChild<QPushButton *>(QStringLiteral("pushButton_stop"))->click();
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    // The stopped run's late notifications move nothing.
    NotifyEraseAllTask(2, 28);
    NotifyEraseAllTask(4, 29);
    NotifyEraseAllTask(8, 31);
    NotifyRestoreDevData(22, 0);
    // Still on the progress page: the late reports neither moved the stopped run on nor started
    // its restart wait.
    QCOMPARE(page(), int(Model::ProgressPage));
    QVERIFY(!m_shell->state);
    // The stopped page arrives on its own a little later; QTRY polls for up to 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(page(), int(Model::StoppedPage), 5000);
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(pageLabel(Model::StoppedPage, "label_title"), QStringLiteral("Operation stopped by user"));

    // The next run starts clean.
    startRun(1);
    // The progress page text is reset for the new run, not left as the stopped run had it.
    QCOMPARE(pageLabel(Model::ProgressPage, "labelInfo_2"), QStringLiteral("Scanning, please wait..."));
    NotifyBackupDevData(20, 0);
    // The new run accepts (20, 0) again, so nothing from the stopped run holds it back.
    QCOMPARE(m_model->phase(), Model::Phase::Erase);
}

void TestEraseAllDataModel::stopDuringTheFill()
{
    runToRestart(1);
    m_model->resumeAfterRestart();
    NotifyFillData(14, 30);
    // Kept as the stop left it, to show at the end that later reports don't rewrite it.
    const QString shown = pageLabel(Model::FillPage, "label_percent");
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->stackedWidget()
        ->widget(Model::FillPage)
        ->findChild<QPushButton *>(QStringLiteral("pushButton_stop"))
        ->click();
    // The stopped pass ends at its next report; meanwhile the page says it cancels and
    // shows neither half of the percentage, also after a late report of the pass.
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    QWidget *fill = m_model->stackedWidget()->widget(Model::FillPage);
    // The next report of the stopped pass, arriving while the page shows the cancelling text.
    NotifyFillData(14, 60);
    QCOMPARE(page(), int(Model::FillPage));
    QCOMPARE(pageLabel(Model::FillPage, "label_title"), QStringLiteral("Cancelling, please wait a moment ..."));
    QVERIFY(fill->findChild<QLabel *>(QStringLiteral("label_percent"))->isHidden());
    QVERIFY(fill->findChild<QWidget *>(QStringLiteral("widget_ProgressBar"))->isHidden());
    QTRY_COMPARE(page(), int(Model::FillStoppedPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    // Reports after the stopped page, a progress, a pass end and a failure code, must not move it.
    NotifyFillData(14, 60);
    NotifyFillData(12, 100);
    NotifyFillData(19, 1003);
    QCOMPARE(page(), int(Model::FillStoppedPage));
    // The stopped run's late reports write nothing.
    QCOMPARE(pageLabel(Model::FillPage, "label_percent"), shown);
}

void TestEraseAllDataModel::ignoredWhileAnotherFeatureIsShown()
{
    startRun(1);
    // modelIndex 0 marks another feature as shown; while it is not 1, backup reports, even a
    // failure, are dropped and the tabs stay locked.
    m_shell->modelIndex = 0;
    NotifyBackupDevData(24, -36);
    NotifyBackupDevData(20, 0);
    QCOMPARE(m_model->phase(), Model::Phase::Backup);
    QCOMPARE(page(), int(Model::ProgressPage));
    QCOMPARE(lastTabs(*m_shell), 0);
    // Back on this feature, the same (20, 0) now ends the backup.
    m_shell->modelIndex = 1;
    NotifyBackupDevData(20, 0);
    QCOMPARE(m_model->phase(), Model::Phase::Erase);
}

void TestEraseAllDataModel::restartTimeoutOnePerExpiryAndAWayOut()
{
    runToRestart(1);
    auto *stop = m_model->stackedWidget()
                     ->widget(Model::RestartPage)
                     ->findChild<QPushButton *>(QStringLiteral("pushButton_stop"));
    // At first the restart page's stop is hidden, so no way out is offered before a time-out.
    QVERIFY(!stop->isVisible());
    // 300000 ms at the test's time scale: two expiries, one box each.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Both queued answers are used by the two time-out boxes, and the wait keeps running after
    // each one.
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, 5000);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("Connection timeout!")));
    QCOMPARE(page(), int(Model::RestartPage));
    QVERIFY(m_model->isRestartTimeoutRunning());
    // The way out: the restart page now offers its stop.
    QVERIFY(stop->isVisible());
    // The stop, then the box that tells the outcome before the window moves on.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    stop->click();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), Model::restartStoppedText(true));
    QCOMPARE(page(), int(Model::RestartStoppedPage));
    // Stopping ends the wait, clears the shell's state and unlocks the tabs.
    QVERIFY(!m_model->isRestartTimeoutRunning());
    QVERIFY(!m_shell->state);
    QCOMPARE(lastTabs(*m_shell), 1);
    m_model->resumeAfterRestart(); // the device comes back too late: nothing moves
    QCOMPARE(page(), int(Model::RestartStoppedPage));
    // The next run's restart offers no Stop before its own time-out.
}

// The box a time-out opens speaks of the wait: it goes when the awaited device is back,
// and the run goes on.
void TestEraseAllDataModel::timeoutBoxGoesWhenTheDeviceIsBack()
{
    // An id must be readable before the run starts, or the run refuses to start, as
    // withoutAnIdNothingRunsOrResumes checks.
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    runToRestart(1);
    // Left open until the run has gone on past the wait it asked about.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"), [this] { return page() == int(Model::FillPage); },
        [this] {
            // The device arrives and the run resumes while the time-out box may still be open; the
            // model must close that box itself.
            m_model->onRestartDeviceArrived();
            m_model->resumeAfterRestart();
        });
    // Waits for the first time-out to open its box.
    QTRY_VERIFY_WITH_TIMEOUT(late.opened(), 5000);
    QTRY_COMPARE(page(), int(Model::FillPage));
    // No modal box is left once the run has gone on to the fill page.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY2(!late.answered(), "the box stayed open after the device was back");
    QVERIFY(!m_model->isRestartTimeoutRunning());
    // The Stop the time-out offered is not offered by the next run's restart before its own.
    NotifyFillData(12, 100);
    QCOMPARE(page(), int(Model::FinishedPage));
    runToRestart(1);
    QVERIFY(!m_model->stackedWidget()
                 ->widget(Model::RestartPage)
                 ->findChild<QPushButton *>(QStringLiteral("pushButton_stop"))
                 ->isVisible());
}

void TestEraseAllDataModel::onlyTheRestartedDeviceResumes()
{
    m_shell->device = 7;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    runToRestart(1);
    // The restarted device leaves; the time-out keeps running.
    m_model->onRestartDeviceStateChanged(); // it leaves
    QVERIFY(m_model->isRestartTimeoutRunning());
    m_shell->device = 9;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-9");
    // An arrival stops the time-out whatever the device, but resuming with the wrong id and device
    // puts the run back on the restart page with the time-out running and the shell's state still
    // set.
    m_model->onRestartDeviceArrived();
    QVERIFY(!m_model->isRestartTimeoutRunning());
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::RestartPage));
    QVERIFY(m_model->isRestartTimeoutRunning());
    QVERIFY(m_shell->state);
    m_shell->device = 7;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    // Only with the original id and device again does the resume reach the fill page.
    m_model->onRestartDeviceArrived();
    m_model->resumeAfterRestart();
    QCOMPARE(page(), int(Model::FillPage));
    QVERIFY(!m_model->isRestartTimeoutRunning());
}

// A device whose id cannot be read could not be known again after its restart: the run
// does not start, and a restart awaited without an id is resumed by no device.
void TestEraseAllDataModel::withoutAnIdNothingRunsOrResumes()
{
    // With no id, the confirmation's Yes is followed by the unknown-device box; both queued
    // answers are used and the run stays on the start page.
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId.clear();
    m_model->SwitchPage(Model::LevelPage);
    m_model->levelPage()->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("delete"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->levelPage()->slotErase();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), EraseRestartWait::unknownDeviceText());
    QCOMPARE(page(), int(Model::StartPage));
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    QVERIFY(!m_model->run().isActive());
    // The tabs were never locked, which contains(false) checks; lastTabs() alone could read -1
    // here.
    QVERIFY(!m_shell->tabsCalls.contains(false));

    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    runToRestart(1);
    // The id is lost just as the device restarts, so the wait begins without one.
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId.clear();
    m_model->onDeviceRestarting();
    // No id resumes a wait that began without one, not another device's, not the empty one and not
    // even the original phone-7.
    for (const char *id : {"phone-9", "", "phone-7"}) {
        CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QLatin1String(id);
        m_model->onRestartDeviceArrived();
        m_model->resumeAfterRestart();
        QCOMPARE(page(), int(Model::RestartPage));
        QVERIFY(m_model->isRestartTimeoutRunning());
    }
}

void TestEraseAllDataModel::deviceLeavingMidRunIsTold()
{
    // During the backup: nothing was erased.
    startRun(1);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // resetPages() plays the device leaving; the box text depends on how far the run got, and
    // because the box opens only after the call returns, the answer count is polled.
    m_model->resetPages();
    QCOMPARE(page(), int(Model::StartPage));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(
        QLatin1String("The device was disconnected before the erase began.")));
    // During the erase steps: partly erased, no overwrite.
    startRun(1);
    NotifyBackupDevData(20, 0);
    NotifyEraseAllTask(1, 30);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->resetPages();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(
        QLatin1String("The device was disconnected before the erase finished.")));
    // Past the restore: the data is gone; the overwrite is what did not happen.
    runToRestart(1);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->resetPages();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("The device was disconnected after its data was erased. "
                                                              "The overwrite of its free space did not finish."));
    runToRestart(1);
    m_model->resumeAfterRestart();
    QCOMPARE(m_model->phase(), Model::Phase::Fill);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->resetPages();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(
        QLatin1String("The device was disconnected after its data was erased.")));
    // Low: no overwrite was asked for.
    runToRestart(2);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->resetPages();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The device was disconnected while it restarted. Its data was erased."));
    // Stopped in the restore phase, whose end the window had not heard: the restart takes
    // the device away before the stopped page shows. The data is gone, and the user is told.
    startRun(1);
    NotifyBackupDevData(20, 0);
    NotifyEraseAllTask(1, 30);
    NotifyEraseAllTask(2, 28);
    NotifyEraseAllTask(4, 29);
    NotifyEraseAllTask(8, 31);
    QCOMPARE(m_model->phase(), Model::Phase::Restore);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Stopped while restoring: the phase is Idle, but the stopped page has not shown yet when the
    // device leaves.
    m_model->stackedWidget()->widget(Model::ProgressPage)->findChild<QPushButton *>("pushButton_stop")->click();
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->resetPages();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("The device was disconnected after its data was erased. "
                                                              "The overwrite of its free space did not finish."));
    // Stopped in step 3, which then ends past the wipe; the device leaves before the stopped
    // page shows.
    startRun(1);
    NotifyBackupDevData(20, 0);
    NotifyEraseAllTask(1, 30);
    NotifyEraseAllTask(2, 28);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->stackedWidget()->widget(Model::ProgressPage)->findChild<QPushButton *>("pushButton_stop")->click();
    NotifyEraseAllTask(4, 29);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_model->resetPages();
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(
        QLatin1String("The device was disconnected after its data was erased.")));
    // No run: a reset says nothing.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // With no run, the queued Ok stays unused even after pending events are processed, and it is
    // cleared here before the test ends.
    m_model->resetPages();
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
}

void TestEraseAllDataModel::deviceGoneFailureTellsOnce_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("failureFirst");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passDone"); // the last fill pass reported 100 % before
    const QString notBegun = QStringLiteral("The device was disconnected before the erase began. Nothing was erased.");
    const QString partly = QStringLiteral("The device was disconnected before the erase finished. Some of its data may "
                                          "be erased; its free space was not overwritten.");
    const QString erased = QStringLiteral("The device was disconnected after its data was erased. The overwrite of its "
                                          "free space did not finish.");
    const QString complete = QStringLiteral("The device was disconnected as the erase ended. Its data was erased and "
                                            "its free space was overwritten.");
    // Each phase is tried in both orders, ten rows in all; the expected text does not depend on
    // the order.
    for (bool first : {true, false}) {
        const char *order = first ? "failure, then removal" : "removal, then failure";
        QTest::addRow("backup, %s", order) << int(Model::Phase::Backup) << first << notBegun << false;
        QTest::addRow("erase step, %s", order) << int(Model::Phase::Erase) << first << partly << false;
        // Past the wipe the phone holds none of its data.
        QTest::addRow("restore, %s", order) << int(Model::Phase::Restore) << first << erased << false;
        QTest::addRow("fill, %s", order) << int(Model::Phase::Fill) << first << erased << false;
        // The overwrite that finished stays finished, whichever the window hears first.
        QTest::addRow("fill at its end, %s", order) << int(Model::Phase::Fill) << first << complete << true;
    }
}

void TestEraseAllDataModel::deviceGoneFailureTellsOnce()
{
    QFETCH(int, phase);
    QFETCH(bool, failureFirst);
    QFETCH(QString, text);
    QFETCH(bool, passDone);
    const auto reached = Model::Phase(phase);
    // The fill is reached through a full run, its restart and the resume; passDone adds one report
    // of 100 % before the failure or the removal.
    if (reached == Model::Phase::Fill) {
        runToRestart(1);
        m_model->resumeAfterRestart();
        if (passDone)
            NotifyFillData(14, 100);
    } else {
        startRun(1);
        // Other phases stop at Backup, at Erase once the backup has ended, or at Restore once all
        // four steps are done.
        if (reached != Model::Phase::Backup)
            NotifyBackupDevData(20, 0);
        if (reached == Model::Phase::Restore) {
            NotifyEraseAllTask(1, 30);
            NotifyEraseAllTask(2, 28);
            NotifyEraseAllTask(4, 29);
            NotifyEraseAllTask(8, 31);
        }
    }
    QCOMPARE(m_model->phase(), reached);
    // Each phase gets its own failure event, all with code -4; processEvents() then runs any work
    // that the event queued before the order goes on.
    const auto failure = [reached] {
        switch (reached) {
        case Model::Phase::Backup: NotifyBackupDevData(24, -4); break;
        case Model::Phase::Erase:
            // The step's code, then its failure notification.
            notifyEraseFailed(CTaskCallback::EraseAllStep, -4);
            NotifyEraseAllTask(1, 32);
            break;
        case Model::Phase::Restore: NotifyRestoreDevData(23, -4); break;
        default: NotifyFillData(19, -4); break;
        }
        QCoreApplication::processEvents();
    };
    // The window takes the flow off the screen, then starts it over.
    const auto removal = [this] {
        // Hidden before the reset, as the window does when the device leaves.
        m_model->hide();
        m_model->resetPages();
    };
    // One box is due: the second answer stays unless a second box comes.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Failure first leaves the model on the start page with the tabs unlocked, and the removal
    // that follows must not add a second box.
    if (failureFirst) {
        failure();
        // The device may stay: the run ended and the tabs are open again.
        QCOMPARE(page(), int(Model::StartPage));
        QCOMPARE(lastTabs(*m_shell), 1);
        removal(); // it comes after all
    } else {
        removal();
        failure();
    }
    // Exactly one of the two answers is used, and still only one after events are processed again,
    // so neither order shows the user two boxes.
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    // The text depends only on the phase reached and on passDone, not on which event came first.
    QCOMPARE(ZuMessageBox::lastAnsweredText(), text);
    QCOMPARE(page(), int(Model::StartPage));
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    QVERIFY(!m_model->run().isActive());
}

void TestEraseAllDataModel::resetCancelsTheRun()
{
    runToRestart(1);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok); // how far the run got
    m_model->resetPages();
    QCOMPARE(page(), int(Model::StartPage));
    QVERIFY(!m_model->isRestartTimeoutRunning());
    QCOMPARE(m_model->phase(), Model::Phase::Idle);
    // A resume and a pass end that arrive after the reset don't move the model off the start page.
    m_model->resumeAfterRestart();
    NotifyFillData(12, 100);
    QCOMPARE(page(), int(Model::StartPage));
    // The Ok queued for the reset's box is used once that box has opened.
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
}

// Builds main() with an application object, which the widgets under test need.
QTEST_MAIN(TestEraseAllDataModel)
#include "TestEraseAllDataModel.moc"
