// The pages of the deleted-files and private-data erase, driven through the signal hub
// as the engine drives them and with a recording main window: the typed word, the
// estimate, the list box, the erase progress with its run flag (late notifications, a
// failed erase), the restore and restart, the fill passes, and the models' page table.
// The device work itself is covered end to end in TestEraseScanFlow.
#include "CDecodingCheckDig.h"
#include "CEraseDataWid.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EngineTypes.h"
#include "EraseAllDataFailureView.h"
#include "EraseCategory.h"
#include "ErasePageSetup.h"
#include "EraseRestartWait.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "EraseTexts.h"
#include "EraseTipDialog.h"
#include "GatedTask.h"
#include "ErasingReturnView.h"
#include "GlobalData.h"
#include "LabelsFit.h"
#include "LateBoxAnswer.h"
#include "ScanAnalyzeView.h"
#include "ScanKinds.h"
#include "SecurityLevel.h"
#include "ShellTestEnv.h"
#include "StoreFixture.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuMessageBox.h"
#include "ZuProgressBarGif.h"
#include "ZuScanResultView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace {
const qint64 kGiB = qint64(1) << 30;

int lastTabs(const RecordingShellServices &shell)
{
    return shell.tabsCalls.isEmpty() ? -1 : int(shell.tabsCalls.last());
}

QString percentOf(ZuProgressBarGif *panel)
{
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        if (label->isVisibleTo(panel) && label->text().endsWith(QLatin1Char('%')))
            return label->text();
    }
    return QString();
}
} // namespace

class TestEraseScanPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modelsPageTable();
    void confirmWord_data();
    void confirmWord();
    void estimate_data();
    void estimate();
    void levelLink_data();
    void levelLink();
    void nothingToEraseTellsAndStays();
    void everyShownKindIsErased_data();
    void everyShownKindIsErased();
    void eraseListLayout();
    void eraseListEmptiedOnHideAndRefill();
    void eraseProgressWaitsForItsCategories();
    void lateNotificationAfterStopChangesNothing();
    void eraseStopAnsweredAfterTheEraseFinished();
    void restoreStopAnsweredAfterTheRestartBegan();
    void eraseStopTellsWhatWasErased();
    void deviceLeavingMidEraseTellsWhatWasErased();
    void failedEraseEndsOnTheFailurePage();
    void deviceGoneFailureTellsOnce_data();
    void deviceGoneFailureTellsOnce();
    void notificationsOfAnotherFeatureAreIgnored();
    void restoreProgressAndRestart();
    void withoutAnIdNothingRunsOrResumes();
    void restoreFailure_data();
    void restoreFailure();
    void restartTimeoutOneBoxAtATime();
    void fillTwoPasses();
    void fillOnePassAndFailure();
    void fillStopHidesThePercentage_data();
    void fillStopHidesThePercentage();
    void fillStopThenLateNotification();
    void analysisPageBackup_data();
    void analysisPageBackup();
    void minimiseKeepsTheRunsOfThePages();
    void tipDialogKinds();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void startPageHandOver_data();
    void startPageHandOver();
    void flowTabReadAsItsGuardReadsIt_data();
    void flowTabReadAsItsGuardReadsIt();
    void passwordDialogSubmitsOnEnter_data();
    void passwordDialogSubmitsOnEnter();
    void labelsFit_data();
    void labelsFit();

private:
    ZuEraseDeletedFilesModel *deleted() const { return m_deleted; }
    void showPage(EraseScanFlowModel *model, int page);
    // A run of the model over these picks, shown on its erase page, as a consent starts it
    // (no job is posted: the test reports for the phone).
    void startRun(EraseScanFlowModel *model, const QMap<QString, bool> &picks);
    // A run of one kind, erased: on the restore page.
    bool toRestore(EraseScanFlowModel *model);
    // ... restarted and back with the fill passes left: on the fill page.
    bool toFill(EraseScanFlowModel *model, int passes);

    std::unique_ptr<ErasePageSetup> m_setup;
    PageTestFolder *m_dir = nullptr;           // the set-up's
    RecordingShellServices *m_shell = nullptr; // the set-up's
    ZuEraseDeletedFilesModel *m_deleted = nullptr;
    ZuErasePrivateDataModel *m_private = nullptr;
};

void TestEraseScanPages::init()
{
    m_setup = std::make_unique<ErasePageSetup>(FeatureModel::EraseDeletedFiles);
    QVERIFY(m_setup->isValid());
    m_dir = &m_setup->folder();
    m_shell = &m_setup->shell();
    m_deleted = new ZuEraseDeletedFilesModel;
    m_deleted->resize(846, 551);
    m_private = new ZuErasePrivateDataModel;
    m_private->resize(846, 551);
}

void TestEraseScanPages::cleanup()
{
    ZuMessageBox::clearNextAnswers();
    clearStore(CGlobalData::GetInstance());
    // Hidden first, as the main window is before it goes: the pages see an ordinary hide.
    for (QWidget *model : {static_cast<QWidget *>(m_deleted), static_cast<QWidget *>(m_private)}) {
        if (model)
            model->hide();
    }
    delete m_deleted;
    m_deleted = nullptr;
    delete m_private;
    m_private = nullptr;
    m_shell = nullptr;
    m_dir = nullptr;
    m_setup.reset();
}

void TestEraseScanPages::showPage(EraseScanFlowModel *model, int page)
{
    model->show();
    model->SwitchPage(page);
    QCoreApplication::processEvents();
}

void TestEraseScanPages::startRun(EraseScanFlowModel *model, const QMap<QString, bool> &picks)
{
    model->show();
    model->startErase(picks);
    QCoreApplication::processEvents();
}

bool TestEraseScanPages::toRestore(EraseScanFlowModel *model)
{
    startRun(model, {{QStringLiteral("Message"), true}});
    CTaskCallback::GetInstance()->emitEraseSMSData();
    return QTest::qWaitFor([model] { return model->currentPage() == EraseScanFlowModel::RestartPage; }, 5000);
}

bool TestEraseScanPages::toFill(EraseScanFlowModel *model, int passes)
{
    // The consent fixes the run's passes.
    model->confirmPage()->setFillPassesLeft(passes);
    if (!toRestore(model))
        return false;
    CTaskCallback::GetInstance()->emitRestoreDevData(22, 0);
    QCoreApplication::processEvents();
    model->resumeAfterRestart();
    return model->currentPage() == EraseScanFlowModel::FillPage;
}

void TestEraseScanPages::modelsPageTable()
{
    for (EraseScanFlowModel *model :
         {static_cast<EraseScanFlowModel *>(m_deleted), static_cast<EraseScanFlowModel *>(m_private)}) {
        QCOMPARE(model->stackedWidget()->count(), 10);
        QCOMPARE(model->currentPage(), int(EraseScanFlowModel::StartPage));
        QCOMPARE(model->stackedWidget()->widget(EraseScanFlowModel::StartPage), model->startPage());
        QCOMPARE(model->stackedWidget()->widget(EraseScanFlowModel::ConfirmPage), model->confirmPage());
        QCOMPARE(model->stackedWidget()->widget(EraseScanFlowModel::ErasePage), model->erasePage());
        QCOMPARE(model->stackedWidget()->widget(EraseScanFlowModel::RestartPage), model->restartPage());
        QCOMPARE(model->erasePage()->kind(), DeviceRestartView::Erasing);
        QCOMPARE(model->restartPage()->kind(), DeviceRestartView::Restarting);
        // Its animation waits while its page is not on screen.
        QVERIFY(model->analysisPage()->findChild<QLabel *>(QStringLiteral("labelImageMax_2"))->movie()->state()
                != QMovie::Running);
    }
    QCOMPARE(m_deleted->stackedWidget()->widget(EraseScanFlowModel::ScanResultPage), m_deleted->resultsWindow());
    QCOMPARE(m_private->stackedWidget()->widget(EraseScanFlowModel::ScanResultPage), m_private->resultsWindow());
    QCOMPARE(m_deleted->confirmPage()->findChild<QLabel *>(QStringLiteral("label_erase_decription"))->text(),
             QStringLiteral("Erase Deleted Files"));
    delete m_private;
    m_private = nullptr;
}

void TestEraseScanPages::confirmWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the word") << "delete" << true;
    QTest::newRow("blanks around") << "  delete \t" << true;
    QTest::newRow("capitals") << "DELETE" << true;
    QTest::newRow("blank inside") << "de lete" << false;
    QTest::newRow("letter added") << "deletes" << false;
    QTest::newRow("empty") << "" << false;
}

void TestEraseScanPages::confirmWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QCOMPARE(EraseSafeConfirm::isConfirmWord(typed), accepted);

    // On the page: a refused word shows only the "Attention" box and starts nothing.
    EraseSafeConfirm *confirm = m_deleted->confirmPage();
    showPage(m_deleted, EraseScanFlowModel::ConfirmPage);
    confirm->lineEdit()->setText(typed);
    // A refused word gets the "Attention" box; an accepted one the consent, refused here.
    ZuMessageBox::setNextAnswer(accepted ? ZuMessageBox::No : ZuMessageBox::Ok);
    QSignalSpy switches(confirm, &EraseSafeConfirm::SignalSwitchPage);
    QTest::mouseClick(confirm->findChild<QPushButton *>(QStringLiteral("EraseNowBtn")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText().startsWith(QStringLiteral("Sorry, the input is not correct")), !accepted);
    QCOMPARE(switches.count(), 0);
    QVERIFY(m_shell->tabsCalls.isEmpty());
    QCOMPARE(confirm->lineEdit()->text(), typed);
}

void TestEraseScanPages::estimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("minutes");
    QTest::newRow("low") << 64 * kGiB << 20 * kGiB << 0 << 46;
    QTest::newRow("medium") << 64 * kGiB << 20 * kGiB << 1 << 68;
    QTest::newRow("high") << 64 * kGiB << 20 * kGiB << 2 << 90;
    QTest::newRow("just under 1 GiB used") << 2 * kGiB - 1 << kGiB << 0 << 2;
    QTest::newRow("no device") << qint64(0) << qint64(-1) << 1 << 4;
}

void TestEraseScanPages::estimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, freeBytes);
    QFETCH(int, passes);
    QFETCH(int, minutes);
    QCOMPARE(EraseSafeConfirm::estimateMinutes(total, freeBytes, passes), minutes);
}

void TestEraseScanPages::levelLink_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("passes");
    QTest::newRow("high") << 0 << "High" << 2;
    QTest::newRow("medium") << 1 << "Medium" << 1;
    QTest::newRow("low") << 2 << "Low" << 0;
    QTest::newRow("out of range") << 7 << "Medium" << 1;
}

void TestEraseScanPages::levelLink()
{
    QFETCH(int, level);
    QFETCH(QString, shown);
    QFETCH(int, passes);
    EraseSafeConfirm *confirm = m_private->confirmPage();
    confirm->onConfirmSettingLevel(level);
    QVERIFY(confirm->levelLinkText().contains(QLatin1Char('>') + shown + QLatin1Char('<')));
    QCOMPARE(confirm->level(), level);
    // The word is accepted, the consent refused: the pass counts are those of the level.
    m_shell->modelIndex = 3;
    confirm->lineEdit()->setText(QStringLiteral("delete"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::No);
    QTest::mouseClick(confirm->findChild<QPushButton *>(QStringLiteral("EraseNowBtn")), Qt::LeftButton);
    QCOMPARE(confirm->fillPassesTotal(), passes);
    QCOMPARE(confirm->fillPassesLeft(), passes);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QString::number(confirm->estimatedMinutes())));
    QVERIFY(m_shell->tabsCalls.isEmpty());
}

void TestEraseScanPages::nothingToEraseTellsAndStays()
{
    // No kind of the results is picked: nothing is posted, the page stays, the tabs come back.
    EraseSafeConfirm *confirm = m_private->confirmPage();
    m_shell->modelIndex = 3;
    showPage(m_private, EraseScanFlowModel::ConfirmPage);
    confirm->lineEdit()->setText(QStringLiteral("delete"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(confirm->findChild<QPushButton *>(QStringLiteral("EraseNowBtn")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QStringLiteral("There is nothing to erase")));
    QCOMPARE(m_private->currentPage(), int(EraseScanFlowModel::ConfirmPage));
    QCOMPARE(m_shell->tabsCalls, (QList<bool>{false, true}));
    QCOMPARE(m_private->eraseSelection(), (QMap<QString, bool>{{QStringLiteral("WeChat"), false}}));
    QVERIFY(!m_private->erasePage()->isRunning());
    QVERIFY(!m_private->run().isActive());
}

void TestEraseScanPages::everyShownKindIsErased_data()
{
    QTest::addColumn<int>("feature");
    QTest::newRow("deleted files") << int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("private data") << int(FeatureModel::ErasePrivateData);
}

void TestEraseScanPages::everyShownKindIsErased()
{
    // Every kind of the engine's table that the flow's results window shows, all its
    // records picked, is posted by the confirmation: a kind added to the tables and shown
    // without its erase row, or left out of the flow's kinds, fails here.
    QFETCH(int, feature);
    EraseScanFlowModel *model = feature == int(FeatureModel::EraseDeletedFiles)
                                    ? static_cast<EraseScanFlowModel *>(m_deleted)
                                    : static_cast<EraseScanFlowModel *>(m_private);
    m_shell->modelIndex = feature;
    fillStore(CGlobalData::GetInstance());
    ZuScanResultView *view = model->resultsWindow();
    showPage(model, EraseScanFlowModel::ScanResultPage);
    view->StartScan();
    for (ScanLoad load : scanLoadsOfMode(view->loadMode()))
        (CTaskCallback::GetInstance()->*scanLoadSignal(load))();
    QTRY_VERIFY(view->isResultLoaded());
    QList<const DataKindInfo *> shown;
    for (const DataKindInfo &kind : dataKinds()) {
        if (!view->kindBox(kind.id))
            continue;
        QVERIFY2(findEraseCategory(kind.id), kind.name);
        QVERIFY2(view->lists().count(kind.id) > 0, kind.name);
        view->onKindBoxClicked(kind.id, true);
        shown << &kind;
    }
    QCOMPARE(shown.size(), scanKindsOfMode(view->viewMode()).size());

    view->OnClickedEraseNowBtn();
    QCOMPARE(model->currentPage(), int(EraseScanFlowModel::ConfirmPage));
    EraseSafeConfirm *confirm = model->confirmPage();
    confirm->lineEdit()->setText(QStringLiteral("delete"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    QTest::mouseClick(confirm->findChild<QPushButton *>(QStringLiteral("EraseNowBtn")), Qt::LeftButton);
    QCOMPARE(model->currentPage(), int(EraseScanFlowModel::ErasePage));
    const QMap<QString, bool> selection = model->eraseSelection();
    for (const DataKindInfo *kind : shown) {
        const QString key = QLatin1String(findEraseCategory(kind->id)->key);
        // Two faults tell apart: the kind is not in the flow's erased kinds at all, or it
        // is but the confirmation found none of its picked records (no ids).
        QVERIFY2(selection.contains(key), qPrintable(QStringLiteral("%1: missing from the flow's erased kinds "
                                                                    "(erasedKinds of its model)")
                                                         .arg(QLatin1String(kind->name))));
        QVERIFY2(selection.value(key), qPrintable(QStringLiteral("%1: in the flow's erased kinds, but no ids picked "
                                                                 "(the results window's pick of the kind is empty)")
                                                      .arg(QLatin1String(kind->name))));
        // The run knows it as an item of its own.
        QVERIFY2(model->run().hasItem(key), kind->name);
    }
    QCOMPARE(selection.size(), shown.size());
    clearStore(CGlobalData::GetInstance());
}

void TestEraseScanPages::eraseListLayout()
{
    CEraseDataWid box;
    box.SetEraseList(QStringLiteral("The erase deleted data:"), {{QStringLiteral("Voice"), true},
                                                                 {QStringLiteral("Contact"), true},
                                                                 {QStringLiteral("Call History"), true},
                                                                 {QStringLiteral("Bookmark"), true},
                                                                 {QStringLiteral("Calendar&Reminder"), true},
                                                                 {QStringLiteral("Note"), false},
                                                                 {QStringLiteral("NotAKey"), true}});
    QCOMPARE(box.title(), QStringLiteral("The erase deleted data:"));
    // Key order, three to a row, a row per three keys of the map whether shown or not.
    QCOMPARE(box.shownItems(),
             (QStringList{QStringLiteral("Bookmark"), QStringLiteral("Calendar , Reminder"),
                          QStringLiteral("Call History"), QStringLiteral("Contact"), QStringLiteral("Voice Memo")}));
    auto textAt = [&box](int row, int column) {
        QLayoutItem *item = box.grid()->itemAtPosition(row, column);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    QCOMPARE(textAt(0, 1), QStringLiteral("Bookmark"));
    QCOMPARE(textAt(0, 4), QStringLiteral("Calendar , Reminder"));
    QCOMPARE(textAt(0, 7), QStringLiteral("Call History"));
    QCOMPARE(textAt(1, 1), QStringLiteral("Contact"));

    box.SetEraseList(QStringLiteral("The erase private data:"),
                     {{QStringLiteral("SafariCookie"), true}, {QStringLiteral("SafariHistory"), true}});
    QCOMPARE(box.title(), QStringLiteral("The erase private data:"));
    QCOMPARE(box.shownItems(), (QStringList{QStringLiteral("SafariCookie"), QStringLiteral("Safari History")}));
    box.SetEraseList(QStringLiteral("The App fragment erased:"), {});
    QCOMPARE(box.title(), QStringLiteral("The App fragment erased:"));
    QVERIFY(box.shownItems().isEmpty());

    // Each feature's erase page titles the list with its own flow's words.
    const QMap<QString, bool> picked{{QStringLiteral("Message"), true}};
    m_deleted->erasePage()->SetEraseSelection(picked);
    QCOMPARE(m_deleted->erasePage()->eraseList()->title(), QStringLiteral("The erase deleted data:"));
    m_private->erasePage()->SetEraseSelection(picked);
    QCOMPARE(m_private->erasePage()->eraseList()->title(), QStringLiteral("The erase private data:"));
}

void TestEraseScanPages::eraseListEmptiedOnHideAndRefill()
{
    CEraseDataWid box;
    box.show();
    box.SetEraseList(QStringLiteral("The erase private data:"), {{QStringLiteral("Message"), true}});
    // A second fill without a hide replaces the first instead of stacking on it.
    box.SetEraseList(QStringLiteral("The erase private data:"), {{QStringLiteral("Message"), true}});
    QCOMPARE(box.grid()->count(), 3);
    box.hide();
    QCOMPARE(box.grid()->count(), 0);
    QCOMPARE(box.title(), QStringLiteral("The erase private data:"));
}

void TestEraseScanPages::eraseProgressWaitsForItsCategories()
{
    DeviceRestartView *progress = m_deleted->erasePage();
    startRun(m_deleted,
             {{QStringLiteral("Message"), true}, {QStringLiteral("Bookmark"), true}, {QStringLiteral("Note"), false}});
    QVERIFY(progress->isRunning());
    QCOMPARE(progress->eraseList()->shownItems(), (QStringList{QStringLiteral("Bookmark"), QStringLiteral("Message")}));
    CTaskCallback::GetInstance()->emitEraseSMSData();
    QCoreApplication::processEvents();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ErasePage));
    QCOMPARE(m_deleted->run().state(QStringLiteral("Message")), EraseRun::ItemState::Done);
    QCOMPARE(m_deleted->run().state(QStringLiteral("Bookmark")), EraseRun::ItemState::NotStarted);
    QVERIFY(!m_deleted->run().hasItem(QStringLiteral("Note")));
    CTaskCallback::GetInstance()->emitEraseBookMarkData();
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::RestartPage));
    QVERIFY(!progress->isRunning());
    QVERIFY(m_shell->tabsCalls.isEmpty()); // the tabs stay locked through the restore
    // The list box was emptied when the page left the screen.
    QVERIFY(progress->eraseList()->shownItems().isEmpty());
}

void TestEraseScanPages::lateNotificationAfterStopChangesNothing()
{
    DeviceRestartView *progress = m_deleted->erasePage();
    startRun(m_deleted, {{QStringLiteral("Message"), true}});
    ZuMessageBox::setNextAnswer(ZuMessageBox::No);
    progress->OnRestartStopBtn();
    QVERIFY(progress->isRunning());
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    progress->OnRestartStopBtn();
    // The erase the device ran at the stop is awaited: cancelling, no Stop, tabs held.
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ErasePage));
    QVERIFY(progress->isAwaitingStop());
    QCOMPARE(progress->infoText(), QStringLiteral("Cancelling, please wait a moment ..."));
    QVERIFY(!progress->stopButton()->isVisible());
    QVERIFY(!m_shell->tabsCalls.contains(1));
    // A second Stop asks nothing.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    progress->stopButton()->click();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ReturnPage));
    QVERIFY(!progress->isAwaitingStop());
    QCOMPARE(lastTabs(*m_shell), 1);
    // The stopped erase reports after all: no restore, no page change.
    CTaskCallback::GetInstance()->emitEraseSMSData();
    CTaskCallback::GetInstance()->emitEraseFailed(CTaskCallback::EraseSMS, -1);
    QCoreApplication::processEvents();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ReturnPage));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
}

void TestEraseScanPages::eraseStopAnsweredAfterTheEraseFinished()
{
    DeviceRestartView *progress = m_deleted->erasePage();
    startRun(m_deleted, {{QStringLiteral("Message"), true}});
    QString noButton;
    // The last kind reports erased while the box is open: the restore is posted and its
    // page shown; Yes comes after that and must not stop the restore.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"),
        [this] { return m_deleted->currentPage() == EraseScanFlowModel::RestartPage; },
        [&noButton] {
            noButton = QApplication::activeModalWidget()->findChild<QPushButton *>("pushButton_no")->text();
            CTaskCallback::GetInstance()->emitEraseSMSData();
        });
    progress->stopButton()->click();
    QVERIFY(late.answered());
    // The erase page's box speaks of erasing and offers Yes and No.
    QCOMPARE(noButton, QStringLiteral("No"));
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::RestartPage));
    QVERIFY(m_deleted->restartPage()->isRunning());
    QVERIFY(m_shell->tabsCalls.isEmpty());
}

void TestEraseScanPages::restoreStopAnsweredAfterTheRestartBegan()
{
    DeviceRestartView *restart = m_deleted->restartPage();
    m_shell->device = 7;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    m_deleted->confirmPage()->setFillPassesLeft(1);
    QVERIFY(toRestore(m_deleted));
    QVERIFY(restart->isRunning());
    // The restore reports the restart while the box is open; Yes comes after that.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"), [this] { return m_shell->state; },
        [] { CTaskCallback::GetInstance()->emitRestoreDevData(22, 0); });
    restart->stopButton()->click();
    QVERIFY(late.answered());
    QCoreApplication::processEvents();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::RestartPage));
    QVERIFY(m_shell->state);
    QVERIFY(restart->isRunning());
    // The device comes back: the fill pass runs.
    m_deleted->resumeAfterRestart();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::FillPage));
}

void TestEraseScanPages::eraseStopTellsWhatWasErased()
{
    startRun(m_deleted,
             {{QStringLiteral("Message"), true}, {QStringLiteral("Bookmark"), true}, {QStringLiteral("Voice"), true}});
    CTaskCallback::GetInstance()->emitEraseSMSData();
    QCoreApplication::processEvents();
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_deleted->erasePage()->stopButton()->click();
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("stop erasing")));
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ReturnPage));
    ErasingReturnView *stopped = m_deleted->returnPage();
    // Two of three kinds were not erased: the deletion step is not ticked.
    QVERIFY(!stopped->deletionDone());
    QCOMPARE(stopped->erasedText(), QStringLiteral("Erased: Message"));
    QCOMPARE(stopped->notErasedText(), QStringLiteral("Not erased: Bookmark, Voice Memo"));

    // A stop after every kind was erased (on the restore page) ticks the deletion, once the
    // stopped restore has ended: until then the page cancels, with the tabs held.
    QVERIFY(toRestore(m_deleted));
    const int unlocks = m_shell->tabsCalls.count(true);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    m_deleted->restartPage()->stopButton()->click();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::RestartPage));
    QCOMPARE(m_deleted->restartPage()->infoText(), QStringLiteral("Cancelling, please wait a moment ..."));
    QCOMPARE(m_shell->tabsCalls.count(true), unlocks);
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ReturnPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QVERIFY(stopped->deletionDone());
    QCOMPARE(stopped->notErasedText(), QString());
}

void TestEraseScanPages::deviceLeavingMidEraseTellsWhatWasErased()
{
    startRun(m_deleted, {{QStringLiteral("Message"), true}, {QStringLiteral("Bookmark"), true}});
    CTaskCallback::GetInstance()->emitEraseSMSData();
    QCoreApplication::processEvents();
    // The window starts over as the device left.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_deleted->resetPages();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::StartPage));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The device was disconnected before the erase finished.<br>Erased: Message<br>Not erased: "
                            "Bookmark"));
    // A reset with no erase running says nothing.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_deleted->resetPages();
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
}

void TestEraseScanPages::failedEraseEndsOnTheFailurePage()
{
    m_shell->modelIndex = 3;
    startRun(m_private, {{QStringLiteral("Message"), true}, {QStringLiteral("Note"), true}});
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    CTaskCallback::GetInstance()->emitEraseSMSData();
    CTaskCallback::GetInstance()->emitEraseFailed(CTaskCallback::EraseNote, -1);
    QTRY_COMPARE(m_private->currentPage(), int(EraseScanFlowModel::ResultPage));
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Some of the selected data could not be erased. Please "
                                                              "reconnect your device and try it again. (error code: "
                                                              "-1)"));
    QCOMPARE(m_private->resultPage()->findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("Operation error"));
    QCOMPARE(lastTabs(*m_shell), 1);
    // Never the finished page, and a late erase report does not post the restore.
    CTaskCallback::GetInstance()->emitEraseNoteData();
    QCoreApplication::processEvents();
    QCOMPARE(m_private->currentPage(), int(EraseScanFlowModel::ResultPage));
}

void TestEraseScanPages::deviceGoneFailureTellsOnce_data()
{
    QTest::addColumn<int>("step"); // the page of the job cut off: erase, restore or fill
    QTest::addColumn<bool>("failureFirst");
    QTest::addColumn<QString>("erased");
    QTest::addColumn<QString>("notErased");
    for (bool first : {true, false}) {
        const char *order = first ? "failure, then removal" : "removal, then failure";
        QTest::addRow("erase, %s", order) << int(EraseScanFlowModel::ErasePage) << first << "Message"
                                          << "Bookmark";
        QTest::addRow("restore, %s", order) << int(EraseScanFlowModel::RestartPage) << first << "Message, Bookmark"
                                            << "none";
        QTest::addRow("fill, %s", order) << int(EraseScanFlowModel::FillPage) << first << "Message, Bookmark"
                                         << "none";
    }
}

void TestEraseScanPages::deviceGoneFailureTellsOnce()
{
    QFETCH(int, step);
    QFETCH(bool, failureFirst);
    QFETCH(QString, erased);
    QFETCH(QString, notErased);
    CTaskCallback *hub = CTaskCallback::GetInstance();
    m_deleted->confirmPage()->setFillPassesLeft(1);
    startRun(m_deleted, {{QStringLiteral("Message"), true}, {QStringLiteral("Bookmark"), true}});
    hub->emitEraseSMSData();
    if (step >= EraseScanFlowModel::RestartPage)
        hub->emitEraseBookMarkData();
    if (step == EraseScanFlowModel::FillPage) {
        hub->emitRestoreDevData(22, 0);
        m_deleted->resumeAfterRestart();
    }
    QCoreApplication::processEvents();
    QCOMPARE(m_deleted->currentPage(), step);
    const auto failure = [hub, step] {
        if (step == EraseScanFlowModel::ErasePage)
            hub->emitEraseFailed(CTaskCallback::EraseBookMark, -4);
        else if (step == EraseScanFlowModel::RestartPage)
            hub->emitRestoreDevData(23, -4);
        else
            hub->EmitFillData(19, -4);
        QCoreApplication::processEvents();
    };
    // The window takes the flow off the screen, then starts it over.
    const auto removal = [this] {
        m_deleted->hide();
        m_deleted->resetPages();
    };
    // One box is due: the second answer stays unless a second box comes.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    if (failureFirst) {
        failure();
        // The device may stay: the run ended and the tabs are open again.
        QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::StartPage));
        QCOMPARE(lastTabs(*m_shell), 1);
        removal(); // it comes after all
    } else {
        removal();
        failure();
    }
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    // In the fill every kind is erased: only the overwrite is told, as erase all tells it.
    const QString told =
        step == EraseScanFlowModel::FillPage
            ? QStringLiteral("The device was disconnected after its data was erased. The overwrite of its free space "
                             "did not finish.")
            : QStringLiteral("The device was disconnected before the erase finished.<br>Erased: %1<br>Not erased: %2")
                  .arg(erased, notErased);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), told);
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::StartPage));
    QVERIFY(!m_deleted->run().isActive());
    ZuMessageBox::clearNextAnswers();
}

void TestEraseScanPages::notificationsOfAnotherFeatureAreIgnored()
{
    startRun(m_deleted, {{QStringLiteral("Message"), true}});
    m_shell->modelIndex = 0;
    CTaskCallback::GetInstance()->emitEraseSMSData();
    QCoreApplication::processEvents();
    QCOMPARE(m_deleted->run().state(QStringLiteral("Message")), EraseRun::ItemState::NotStarted);
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ErasePage));
    // Neither page of the other feature acts on it either.
    QVERIFY(!m_private->erasePage()->isRunning());
}

void TestEraseScanPages::restoreProgressAndRestart()
{
    DeviceRestartView *restart = m_deleted->restartPage();
    m_shell->device = 7;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    m_deleted->confirmPage()->setFillPassesLeft(0);
    QVERIFY(toRestore(m_deleted));
    QVERIFY(restart->isRunning());
    CTaskCallback::GetInstance()->emitRestoreDevData(68, 40);
    QCoreApplication::processEvents();
    QCOMPARE(percentOf(restart->progressPanel()), QStringLiteral("40%"));
    CTaskCallback::GetInstance()->emitRestoreDevData(68, 100);
    QCoreApplication::processEvents();
    QCOMPARE(percentOf(restart->progressPanel()), QStringLiteral("99%"));
    CTaskCallback::GetInstance()->emitRestoreDevData(22, 0);
    QCoreApplication::processEvents();
    QCOMPARE(restart->infoText(), QStringLiteral("Restarting device,please wait..."));
    QVERIFY(m_shell->state);
    QVERIFY(!restart->stopButton()->isVisible());
    QVERIFY(restart->isReconnectTimerRunning());
    QVERIFY(restart->isAwaitedDevice());
    m_shell->device = 8;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-8");
    QVERIFY(!restart->isAwaitedDevice());
    // Another device connecting does not resume the run: its arrival stopped the wait's
    // countdown, which starts afresh, so the wait tells of the other phone when it expires.
    m_deleted->onRestartDeviceArrived();
    QVERIFY(!restart->isReconnectTimerRunning());
    m_deleted->resumeAfterRestart();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::RestartPage));
    QVERIFY(restart->isReconnectTimerRunning());
    m_shell->device = 7;
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = QStringLiteral("phone-7");
    m_deleted->resumeAfterRestart();
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::FinishedPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QVERIFY(!m_shell->state); // hiding the restart page clears the program state
    QVERIFY(!restart->isReconnectTimerRunning());
}

// A device whose id cannot be read could not be known again after its restart: the erase
// does not start, and a restart awaited without an id is resumed by no device.
void TestEraseScanPages::withoutAnIdNothingRunsOrResumes()
{
    EraseSafeConfirm *confirm = m_private->confirmPage();
    m_shell->modelIndex = 3;
    showPage(m_private, EraseScanFlowModel::ConfirmPage);
    CGlobalData::GetInstance()->m_deviceInfo.m_deviceId.clear();
    confirm->lineEdit()->setText(QStringLiteral("delete"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(confirm->findChild<QPushButton *>(QStringLiteral("EraseNowBtn")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), EraseRestartWait::unknownDeviceText());
    QCOMPARE(m_private->currentPage(), int(EraseScanFlowModel::ScanResultPage));
    QVERIFY(!m_shell->tabsCalls.contains(false));

    m_shell->modelIndex = 2;
    DeviceRestartView *restart = m_deleted->restartPage();
    m_deleted->confirmPage()->setFillPassesLeft(0);
    QVERIFY(toRestore(m_deleted));
    CTaskCallback::GetInstance()->emitRestoreDevData(22, 0);
    QCoreApplication::processEvents();
    QVERIFY(restart->isReconnectTimerRunning());
    for (const QString &id : {QStringLiteral("phone-8"), QString()}) {
        CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = id;
        QVERIFY(!restart->isAwaitedDevice());
        m_deleted->resumeAfterRestart();
        QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::RestartPage));
    }
}

void TestEraseScanPages::restoreFailure_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::newRow("device storage") << -36 << "Your iDevice doesn't have enough storage";
    QTest::newRow("other") << 1003 << "There may be unknown error with your iTunes";
}

void TestEraseScanPages::restoreFailure()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    QVERIFY(toRestore(m_deleted));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    CTaskCallback::GetInstance()->emitRestoreDevData(23, code);
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ResultPage));
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(start));
    QVERIFY(ZuMessageBox::lastAnsweredText().endsWith(QStringLiteral("(error code: %1)").arg(code)));
    QCOMPARE(lastTabs(*m_shell), 1);
}

void TestEraseScanPages::restartTimeoutOneBoxAtATime()
{
    DeviceRestartView *restart = m_deleted->restartPage();
    QVERIFY(toRestore(m_deleted));
    CTaskCallback::GetInstance()->emitRestoreDevData(22, 0);
    QCoreApplication::processEvents();
    // The timer keeps running while the box is up; further expiries add no second box.
    // Its interval is made 1 ms once a box is up: restarted, it expires again while the
    // box waits (a timer is not delivered into its own handler otherwise).
    QTimer *countdown = nullptr;
    for (QTimer *timer : restart->run()->restartWait().findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive() && !timer->isSingleShot()) {
            QVERIFY(!countdown);
            countdown = timer;
        }
    }
    QVERIFY(countdown);
    int expiries = 0;
    connect(countdown, &QTimer::timeout, this, [&expiries] { ++expiries; });
    int boxes = 0;
    int secondBoxes = 0;
    QPointer<ZuMessageBox> shown;
    int expiriesAtShow = 0;
    auto yes = [](ZuMessageBox *box) {
        box->findChild<QPushButton *>(QStringLiteral("pushButton_yes"))->click();
    };
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<ZuMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (shown && box != shown) { // a box on top of the one that is up
            ++secondBoxes;
            yes(box);
        } else if (!shown) {
            shown = box;
            ++boxes;
            expiriesAtShow = expiries;
            countdown->start(1);
        } else if (expiries >= expiriesAtShow + 2) { // more expiries passed while it was up
            shown = nullptr;
            yes(box);
        }
    });
    answer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(restart->timeoutCount() >= 2, 20000);
    answer.stop();
    QCOMPARE(secondBoxes, 0);
    QCOMPARE(boxes, restart->timeoutCount());
    // The device leaving restarts the countdown; coming back stops it (a locked device gets
    // the unlock tip, not a time-out on top); a hide stops it.
    m_deleted->onRestartDeviceStateChanged();
    QVERIFY(restart->isReconnectTimerRunning());
    m_deleted->onRestartDeviceArrived();
    QVERIFY(!restart->isReconnectTimerRunning());
    m_deleted->onRestartDeviceStateChanged();
    QVERIFY(restart->isReconnectTimerRunning());
    // The window starts over (the phone is told gone): the wait ends with the run.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    m_deleted->resetPages();
    QVERIFY(!restart->isReconnectTimerRunning());
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
}

void TestEraseScanPages::fillTwoPasses()
{
    CompleteEraseView *fill = m_deleted->fillPage();
    QVERIFY(toFill(m_deleted, 2));
    QCOMPARE(fill->percentText(), QStringLiteral("0 %"));
    CTaskCallback *hub = CTaskCallback::GetInstance();
    hub->EmitFillData(14, 37);
    QCoreApplication::processEvents();
    QCOMPARE(fill->percentText(), QStringLiteral("18 %"));
    hub->EmitFillData(12, 100);
    QCoreApplication::processEvents();
    QCOMPARE(m_deleted->phase(), EraseRun::Step::Fill);
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::FillPage));
    hub->EmitFillData(14, 37);
    QCoreApplication::processEvents();
    QCOMPARE(fill->percentText(), QStringLiteral("68 %"));
    hub->EmitFillData(14, 100);
    QCoreApplication::processEvents();
    QCOMPARE(fill->percentText(), QStringLiteral("100 %"));
    hub->EmitFillData(12, 100);
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::FinishedPage));
    QCOMPARE(lastTabs(*m_shell), 1);
    QCOMPARE(EraseRun::fillPercentOf(1, 1, 100), 100);
}

void TestEraseScanPages::fillOnePassAndFailure()
{
    CompleteEraseView *fill = m_deleted->fillPage();
    QVERIFY(toFill(m_deleted, 1));
    CTaskCallback::GetInstance()->EmitFillData(14, 100);
    QCoreApplication::processEvents();
    QCOMPARE(fill->percentText(), QStringLiteral("100 %"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    CTaskCallback::GetInstance()->EmitFillData(19, 0);
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::ResultPage));
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Sorry, Fill failed!(error code: 0)"));
    // The records were erased; only the fill failed.
    QCOMPARE(m_deleted->resultPage()->findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("Completed"));
    // A model-driven flow's page: capped at 100.
    EraseFlow driven;
    driven.tab = int(FeatureModel::EraseFragments);
    EraseRun run(driven.tab);
    CompleteEraseView fragments(driven, &run);
    fragments.SetFillPercent(150);
    QCOMPARE(fragments.percentText(), QStringLiteral("100 %"));
}

void TestEraseScanPages::fillStopThenLateNotification()
{
    CompleteEraseView *fill = m_private->fillPage();
    m_shell->modelIndex = 3;
    QVERIFY(toFill(m_private, 1));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Cancel);
    fill->OnFillDataStopBtn();
    QCOMPARE(m_private->phase(), EraseRun::Step::Fill);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    fill->OnFillDataStopBtn();
    // The stopped pass ends at its next report: the stopped page waits for it.
    QTRY_COMPARE(m_private->currentPage(), int(EraseScanFlowModel::ReturnPage));
    QVERIFY(m_private->returnPage()->deletionDone());
    QVERIFY(!m_private->returnPage()->erasureDone());
    CTaskCallback::GetInstance()->EmitFillData(12, 100);
    CTaskCallback::GetInstance()->EmitFillData(19, -1);
    QCoreApplication::processEvents();
    QCOMPARE(m_private->currentPage(), int(EraseScanFlowModel::ReturnPage));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
}

void TestEraseScanPages::fillStopHidesThePercentage_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("passPercent"); // the running pass's last report before the Stop
    QTest::newRow("one pass") << 1 << 40;
    QTest::newRow("first of two") << 2 << 0;
}

void TestEraseScanPages::fillStopHidesThePercentage()
{
    QFETCH(int, passes);
    QFETCH(int, passPercent);
    CompleteEraseView *fill = m_private->fillPage();
    m_shell->modelIndex = 3;
    QVERIFY(toFill(m_private, passes));
    CTaskCallback *hub = CTaskCallback::GetInstance();
    hub->EmitFillData(14, passPercent);
    QCoreApplication::processEvents();
    QVERIFY(fill->figureShown());
    QVERIFY(fill->barShown());
    // The worker is held, so the stop's wait lasts until the test lets it end.
    TestSemaphore gate;
    std::atomic<int> running{0};
    bool released = false;
    // A failed check still lets the worker go before the gate goes.
    const auto letGo = qScopeGuard([&] {
        if (!released)
            gate.release();
        if (!QTest::qWaitFor([&] { return running.load() == 0; }))
            qWarning("the held job did not end");
    });
    CController::GetInstance()->PostTask(new GatedTask(&gate, &running));
    QTRY_COMPARE(running.load(), 1);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    fill->OnFillDataStopBtn();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(fill->infoText(), EraseTexts::cancelling());
    QVERIFY(fill->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->isHidden());
    // No figure of a pass that stops, neither half of it, also after a late report of it.
    QVERIFY(!fill->figureShown());
    QVERIFY(!fill->barShown());
    hub->EmitFillData(14, 60);
    QCoreApplication::processEvents();
    QVERIFY(!fill->figureShown());
    QVERIFY(!fill->barShown());
    QCOMPARE(m_private->currentPage(), int(EraseScanFlowModel::FillPage));
    released = true;
    gate.release();
    QTRY_COMPARE(m_private->currentPage(), int(EraseScanFlowModel::ReturnPage));
    // A new run's fill shows its figures again.
    QVERIFY(toFill(m_private, 1));
    QVERIFY(fill->figureShown());
    QVERIFY(fill->barShown());
    QCOMPARE(fill->percentText(), QStringLiteral("0 %"));
}

void TestEraseScanPages::analysisPageBackup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("done") << 20 << 0 << 2 << "";
    QTest::newRow("stopped") << 24 << 1003 << 0 << "";
    QTest::newRow("-1") << 24 << -1 << 0
                        << "There may be unknown error with your iTunes. Please uninstall and "
                           "reinstall iTunes to fix. Make sure you have the latest version of "
                           "iTunes and try it again. (error code: -1)";
    QTest::newRow("-10") << 24 << -10 << 0
                         << "Your iDevice storage is almost full. Please free up your iPhone space "
                            "and try it again. (error code: -10)";
}

void TestEraseScanPages::analysisPageBackup()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(int, page);
    QFETCH(QString, box);
    ScanAnalyzeView *analysis = m_deleted->analysisPage();
    showPage(m_deleted, EraseScanFlowModel::AnalysisPage);
    m_deleted->beginAnalysis(); // as the start page's Scan begins it
    CTaskCallback::GetInstance()->EmitBackupDevData(66, 150);
    QCoreApplication::processEvents();
    QCOMPARE(percentOf(analysis->progressPanel()), QStringLiteral("99%"));
    if (!box.isEmpty())
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    CTaskCallback::GetInstance()->EmitBackupDevData(type, code);
    QTRY_COMPARE(m_deleted->currentPage(), page);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    if (!box.isEmpty())
        QCOMPARE(ZuMessageBox::lastAnsweredText(), box);
    // Done keeps the tabs locked for the loads; a failure unlocks them.
    QCOMPARE(lastTabs(*m_shell), type == 20 ? 0 : 1);
    QVERIFY(!analysis->isRunning());
}

void TestEraseScanPages::minimiseKeepsTheRunsOfThePages()
{
    // The analysis page's cancelling wait: a minimise brings neither Stop nor the loading
    // look back. The stopped backup is a job the worker is held in.
    ScanAnalyzeView *analysis = m_deleted->analysisPage();
    showPage(m_deleted, EraseScanFlowModel::AnalysisPage);
    m_deleted->beginAnalysis();
    TestSemaphore gate;
    std::atomic<int> running{0};
    CController::GetInstance()->PostTask(new GatedTask(&gate, &running));
    QTRY_COMPARE(running.load(), 1);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    analysis->OnClickedAnalyzeStopBtn();
    const QString cancelling = analysis->infoText();
    auto *stop = analysis->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    QVERIFY(stop && stop->isHidden());
    m_deleted->showMinimized();
    QCoreApplication::processEvents();
    m_deleted->showNormal();
    QCoreApplication::processEvents();
    QVERIFY(stop->isHidden());
    QCOMPARE(analysis->infoText(), cancelling);
    QCOMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::AnalysisPage));
    // No second question while the stop is awaited, and the tabs stay held.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    analysis->OnClickedAnalyzeStopBtn();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    QVERIFY(!m_shell->tabsCalls.contains(1));
    // The stopped job ends: then the start page, with the tabs given back.
    gate.release();
    QTRY_COMPARE(m_deleted->currentPage(), int(EraseScanFlowModel::StartPage));
    QCOMPARE(lastTabs(*m_shell), 1);

    // The fill page keeps its figures and its run.
    CompleteEraseView *fill = m_private->fillPage();
    m_shell->modelIndex = 3;
    QVERIFY(toFill(m_private, 1));
    CTaskCallback::GetInstance()->EmitFillData(14, 40);
    QCoreApplication::processEvents();
    m_private->showMinimized();
    QCoreApplication::processEvents();
    m_private->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(m_private->phase(), EraseRun::Step::Fill);
    QCOMPARE(fill->percentText(), QStringLiteral("40 %"));

    // The typed word stays through a minimise; leaving the page forgets it.
    showPage(m_private, EraseScanFlowModel::ConfirmPage);
    m_private->confirmPage()->lineEdit()->setText(QStringLiteral("delete"));
    m_private->showMinimized();
    QCoreApplication::processEvents();
    m_private->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(m_private->confirmPage()->lineEdit()->text(), QStringLiteral("delete"));
    m_private->SwitchPage(EraseScanFlowModel::ScanResultPage);
    QCOMPARE(m_private->confirmPage()->lineEdit()->text(), QString());
}

void TestEraseScanPages::startPageHandOver_data()
{
    // The flow's tab and whether its model runs an analysis from the start page (it locks
    // the tabs and posts the backup), as the models describe them.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("locks");
    QTest::newRow("erase all") << 1 << false;
    QTest::newRow("deleted files") << 2 << true;
    QTest::newRow("private data") << 3 << true;
    QTest::newRow("fragments") << 4 << false;
}

void TestEraseScanPages::startPageHandOver()
{
    QFETCH(int, mode);
    QFETCH(bool, locks);
    m_shell->modelIndex = mode;
    CGlobalData::GetInstance()->m_deviceInfo.m_activationState = QStringLiteral("Unactivated");
    // Each flow hands the page its own next page; one no flow uses shows that it is the one
    // asked for. The scan flows' start page is their model's, which runs the analysis.
    EraseScanFlowModel *model =
        mode == int(FeatureModel::EraseDeletedFiles) ? static_cast<EraseScanFlowModel *>(m_deleted) : m_private;
    const int next = locks ? int(EraseScanFlowModel::AnalysisPage) : 42;
    EraseFlow flow;
    flow.tab = mode;
    flow.checksFindMyIPhone = mode == int(FeatureModel::EraseAllData);
    std::unique_ptr<EraseTabPage> own;
    EraseTabPage *page = nullptr;
    if (locks) {
        page = model->startPage();
        showPage(model, EraseScanFlowModel::StartPage);
    } else {
        own = std::make_unique<EraseTabPage>(nullptr, flow);
        page = own.get();
        page->setTargets(PageTargets().withNext(next));
        page->show();
    }
    // An unactivated device: the box, and nothing else.
    QSignalSpy switches(page, &EraseTabPage::SignalSwitchPage);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_scan"))->click();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("Please set up and activate your device")));
    QCOMPARE(switches.count(), 0);
    QVERIFY(m_shell->tabsCalls.isEmpty());

    // Another feature shown by the time the checks are done: nothing happens.
    CGlobalData::GetInstance()->m_deviceInfo.m_activationState = QStringLiteral("Activated");
    m_shell->modelIndex = 0;
    page->findChild<QPushButton *>(QStringLiteral("pushButton_scan"))->click();
    QCOMPARE(switches.count(), 0);
    QVERIFY(m_shell->tabsCalls.isEmpty());

    // The next page first; the scan flows then lock the tabs (before their backup is posted),
    // erase all and fragments hand over with the tabs still open.
    m_shell->modelIndex = mode;
    QList<int> tabsAtSwitch;
    connect(page, &EraseTabPage::SignalSwitchPage, this,
            [this, &tabsAtSwitch] { tabsAtSwitch << m_shell->tabsCalls.size(); });
    // Here no device is attached: the scan flows' models cannot post the backup, so they go
    // back to the start page with the tabs open and say so.
    if (locks)
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_scan"))->click();
    QCOMPARE(switches.count(), 1);
    QCOMPARE(switches.first().first().toInt(), next);
    if (!locks)
        QCOMPARE(tabsAtSwitch.first(), 0);
    QCOMPARE(m_shell->tabsCalls, locks ? (QList<bool>{false, true}) : QList<bool>());
    if (locks) {
        QCOMPARE(model->currentPage(), int(ZuModel::kFirstPage));
        QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
        QVERIFY2(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("The device is not ready, so the scan")),
                 qPrintable(ZuMessageBox::lastAnsweredText()));
    }
    CGlobalData::GetInstance()->m_deviceInfo.m_activationState.clear();
}

void TestEraseScanPages::linksOpenTheirPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("site");
    QTest::newRow("English") << "English"
                             << "https://www.tekmaro.com";
    QTest::newRow("French") << "French"
                            << "https://www.tekmaro.com/fr";
}

void TestEraseScanPages::linksOpenTheirPages()
{
    QFETCH(QString, language);
    QFETCH(QString, site);
    ::currentLanguage = language;
    UrlCatcher catcher; // the test kit's handler for the browser
    // The tip dialog's links: the French site for French, the main site otherwise.
    EraseTipDialog tip(1);
    emit tip.findChild<QLabel *>(QStringLiteral("label_link_findmyiphone"))->linkActivated(QStringLiteral("#"));
    emit tip.findChild<QLabel *>(QStringLiteral("label_link_encrypt"))->linkActivated(QStringLiteral("#"));
    // "Why failed?" opens the help page whatever the link carries and whatever the language.
    EraseAllDataFailureView result;
    emit result.findChild<QLabel *>(QStringLiteral("label_link"))->linkActivated(QStringLiteral("#"));
    QStringList opened;
    for (const QUrl &url : qAsConst(catcher.urls))
        opened << url.toString();
    QCOMPARE(opened, (QStringList{site + QStringLiteral("/tech-news/how-do-i-turn-off-find-my-iphone/"),
                                  site + QStringLiteral("/support/technical-faq/"),
                                  QStringLiteral("https://www.tekmaro.com/support/technical-faq/")}));
}

void TestEraseScanPages::tipDialogKinds()
{
    EraseTipDialog findMy(1);
    findMy.show();
    QVERIFY(findMy.findChild<QWidget *>(QStringLiteral("pushButton_tryAgain"))->isVisible());
    QVERIFY(!findMy.findChild<QWidget *>(QStringLiteral("pushButton_continue"))->isVisible());
    QVERIFY(findMy.findChild<QLabel *>(QStringLiteral("label_link_findmyiphone"))->isVisible());
    EraseTipDialog locked(2);
    locked.show();
    QVERIFY(!locked.findChild<QWidget *>(QStringLiteral("pushButton_tryAgain"))->isVisible());
    QVERIFY(locked.findChild<QWidget *>(QStringLiteral("pushButton_continue"))->isVisible());
    QVERIFY(!locked.findChild<QLabel *>(QStringLiteral("label_link_encrypt"))->isVisible());
    // Every way out returns 0.
    QTimer::singleShot(0, &locked,
                       [&locked] { locked.findChild<QPushButton *>(QStringLiteral("pushButton_continue"))->click(); });
    QCOMPARE(locked.exec(), 0);
    QTimer::singleShot(0, &findMy, [&findMy] { QTest::keyClick(&findMy, Qt::Key_Escape); });
    QCOMPARE(findMy.exec(), 0);

    // The password box refuses an empty password and sends nothing.
    CDecodingCheckDig password;
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    password.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Password can not be empty!"));
    QCOMPARE(password.result(), 0);
    QCOMPARE(password.lineEdit()->echoMode(), QLineEdit::Password);
}

void TestEraseScanPages::flowTabReadAsItsGuardReadsIt_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("shown");
    const int deleted = int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("the flow's tab") << deleted << true;
    QTest::newRow("another tab") << int(FeatureModel::ErasePrivateData) << false;
    QTest::newRow("no tab of its own") << int(RunGuard::kAnyTab) << true;
}

// A shared page asks the flow, its guard asks the guard: both answer alike.
void TestEraseScanPages::flowTabReadAsItsGuardReadsIt()
{
    QFETCH(int, tab);
    QFETCH(bool, shown);
    m_shell->modelIndex = int(FeatureModel::EraseDeletedFiles);
    EraseFlow flow;
    flow.tab = tab;
    QCOMPARE(flow.tabShown(), shown);
    QCOMPARE(RunGuard(tab).tabShown(), shown);
}

void TestEraseScanPages::passwordDialogSubmitsOnEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestEraseScanPages::passwordDialogSubmitsOnEnter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CDecodingCheckDig password;
    password.show();
    password.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&password));
    password.lineEdit()->setFocus();
    password.lineEdit()->setText(QStringLiteral("secret"));
    QTest::keyClick(password.lineEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Return is also the button's shortcut, which clicks it a moment later.
    QTRY_COMPARE(password.result(), int(QDialog::Accepted));
    QVERIFY(!password.isVisible());
}

void TestEraseScanPages::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language :
         {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Dutch", "Japanese", "Chinese"})
        QTest::newRow(language) << language;
}

void TestEraseScanPages::labelsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("English"))
        QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    ::currentLanguage = language;
    {
        ZuEraseDeletedFilesModel deletedModel;
        deletedModel.resize(846, 551);
        deletedModel.show();
        for (int page :
             {EraseScanFlowModel::StartPage, EraseScanFlowModel::AnalysisPage, EraseScanFlowModel::ConfirmPage,
              EraseScanFlowModel::ErasePage, EraseScanFlowModel::RestartPage, EraseScanFlowModel::FillPage}) {
            deletedModel.SwitchPage(page);
            if (page == EraseScanFlowModel::ErasePage)
                deletedModel.erasePage()->SetEraseSelection({{QStringLiteral("Message"), true},
                                                             {QStringLiteral("Calendar&Reminder"), true},
                                                             {QStringLiteral("Photo&Videos"), true},
                                                             {QStringLiteral("WeChat"), true}});
            QCoreApplication::processEvents();
            checkLabelsFit(deletedModel.stackedWidget()->currentWidget());
            if (QTest::currentTestFailed())
                break;
        }
        // The stopped page with all three of its lists.
        deletedModel.returnPage()->setStepResult(
            false, false, {QStringLiteral("Message"), QStringLiteral("Photo&Videos")},
            {QStringLiteral("Calendar&Reminder")}, {QStringLiteral("WeChat"), QStringLiteral("Call History")});
        deletedModel.SwitchPage(EraseScanFlowModel::ReturnPage);
        QCoreApplication::processEvents();
        checkLabelsFit(deletedModel.returnPage());
        for (int kind : {1, 2}) {
            EraseTipDialog tip(kind);
            tip.show();
            QCoreApplication::processEvents();
            checkLabelsFit(&tip);
        }
        CDecodingCheckDig password;
        password.show();
        QCoreApplication::processEvents();
        checkLabelsFit(&password);
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestEraseScanPages)
#include "TestEraseScanPages.moc"
