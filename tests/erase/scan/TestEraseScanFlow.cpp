// "Erase Deleted Files" and "Erase Private Data" end to end: the real main window, the
// simulated device at a small time scale, the user's clicks, typed words and answers.
// Each run ends on the page its outcome asks for, and what the device holds afterwards
// is checked: the picked records are gone, the others remain.
#include "AppStyle.h"
#include "CDecodingCheckDig.h"
#include "CStrangeCheckbox.h"
#include "Controller.h"
#include "EraseSafeConfirm.h"
#include "EraseTipDialog.h"
#include "ErasingReturnView.h"
#include "FlowDriver.h"
#include "GlobalData.h"
#include "HubRecorder.h"
#include "LateBoxAnswer.h"
#include "MainView.h"
#include "ScanAnalyzeView.h"
#include "DeviceRestartView.h"
#include "ScanKinds.h"
#include "SecurityLevel.h"
#include "TaskCallback.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuProgressBarGif.h"
#include "ZuScanResultView.h"
#include "zudriver_sim.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QtTest>

using Page = EraseScanFlowModel::Page;
namespace {
const int kRunWait = 30000;

// Answers the modal dialogs (not the message boxes, which the box seam answers) one
// after another: each step gets the next dialog run, even when the same dialog object
// is run again.
class DialogScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;
    explicit DialogScript(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start(1);
    }
    int done() const { return m_done; }
    bool finished() const { return m_steps.isEmpty(); }
    QStringList classes;

private:
    void check()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || m_busy || m_steps.isEmpty() || qobject_cast<ZuMessageBox *>(dialog))
            return;
        m_busy = true;
        classes << QString::fromLatin1(dialog->metaObject()->className());
        // The run of this dialog is over when it finishes; a new run is the next step's.
        auto *conn = new QMetaObject::Connection;
        *conn = connect(dialog, &QDialog::finished, this, [this, conn] {
            disconnect(*conn);
            delete conn;
            m_busy = false;
        });
        ++m_done;
        m_steps.takeFirst()(dialog);
    }
    QTimer m_timer;
    QList<Step> m_steps;
    bool m_busy = false;
    int m_done = 0;
};

void submitPassword(QDialog *dialog, const QString &password)
{
    auto *box = qobject_cast<CDecodingCheckDig *>(dialog);
    QVERIFY(box);
    box->lineEdit()->setText(password);
    box->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
}

QSet<QString> addresses(const QList<SmsConversationRecord> &conversations, bool checked)
{
    QSet<QString> result;
    for (const SmsConversationRecord &c : conversations) {
        if (c.m_checked == checked)
            result << c.m_addresses;
    }
    return result;
}

int deletedCount(const char *kind)
{
    const int handle = ZuSimDefaultHandle();
    return ZuSimRecordCount(handle, kind, true) - ZuSimRecordCount(handle, kind, false);
}

// The library runs no job and has no arrival or removal left to report, the worker has run
// every task and what reached the window's queue has been handled.
bool deviceLibrarySettled()
{
    return engineSettled(kRunWait);
}
} // namespace

class TestEraseScanFlow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void privateDataRun();
    void deletedFilesRunAtLow();
    void deletedFilesStoppedHalfWay();
    void stopListsTheRunningKindAsTheDeviceEndsIt_data();
    void stopListsTheRunningKindAsTheDeviceEndsIt();
    void eraseRequests_data();
    void eraseRequests();
    void weChatRequestAcrossAccounts();
    void startPageChecks();
    void failuresEndOnTheFailurePage_data();
    void failuresEndOnTheFailurePage();
    void deviceLeavingMidJobIsTold_data();
    void deviceLeavingMidJobIsTold();
    void refusedJobEndsAsItsFailure_data();
    void refusedJobEndsAsItsFailure();
    void analysisCutOffByTheDeviceSaysSo_data();
    void analysisCutOffByTheDeviceSaysSo();
    void stopBoxGoesWithTheRunTheDeviceEnded();
    void analysisStopBoxGoesWithTheDevice_data();
    void analysisStopBoxGoesWithTheDevice();

private:
    // Connected, on the feature's start page.
    bool open(FlowDriver &flow, FeatureModel feature);
    // From the start page through the backup and the loads to the shown results.
    bool scan(FlowDriver &flow, FeatureModel feature);
    // "Erase Now" on the results, the word typed, the consent given.
    bool confirm(FlowDriver &flow, FeatureModel feature);
    ZuScanResultView *results(FeatureModel feature) const;
};

void TestEraseScanFlow::cleanup()
{
    ZuSimClearFaults();
    ZuMessageBox::clearNextAnswers();
    securityLevel = 1;
}

ZuScanResultView *TestEraseScanFlow::results(FeatureModel feature) const
{
    return feature == FeatureModel::EraseDeletedFiles
               ? qobject_cast<ZuEraseDeletedFilesModel *>(MainView::GetInstance()->model(2))->resultsWindow()
               : qobject_cast<ZuErasePrivateDataModel *>(MainView::GetInstance()->model(3))->resultsWindow();
}

bool TestEraseScanFlow::open(FlowDriver &flow, FeatureModel feature)
{
    if (!flow.start())
        return false;
    flow.attachDevice();
    return flow.waitForConnected() && flow.clickTab(feature) && flow.waitForPage(feature, Page::StartPage);
}

bool TestEraseScanFlow::scan(FlowDriver &flow, FeatureModel feature)
{
    if (!flow.clickButton(QStringLiteral("pushButton_scan"))
        || !flow.waitForPage(feature, Page::ScanResultPage, kRunWait))
        return false;
    ZuScanResultView *view = results(feature);
    if (!QTest::qWaitFor([view] { return view->isResultLoaded(); }, kRunWait))
        return false;
    return QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait);
}

bool TestEraseScanFlow::confirm(FlowDriver &flow, FeatureModel feature)
{
    if (!flow.clickButton(QStringLiteral("btnEraseNow")) || !flow.waitForPage(feature, Page::ConfirmPage))
        return false;
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(feature));
    model->confirmPage()->lineEdit()->setText(QStringLiteral(" Delete "));
    flow.answerNextBox(ZuMessageBox::Yes);
    return flow.clickButton(QStringLiteral("EraseNowBtn"));
}

void TestEraseScanFlow::privateDataRun()
{
    const FeatureModel feature = FeatureModel::ErasePrivateData;
    FlowDriver flow;
    QVERIFY(open(flow, feature));
    const int handle = ZuSimDefaultHandle();

    // An encrypted backup: two wrong passwords give two boxes, the right one goes on.
    ZuSimSetBackupPassword(handle, "s3cret-pw");
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.answerNextBox(ZuMessageBox::Ok);
    DialogScript passwords({[](QDialog *d) { submitPassword(d, QStringLiteral("nope-one")); },
                            [](QDialog *d) { submitPassword(d, QStringLiteral("nope-two")); },
                            [](QDialog *d) {
                                submitPassword(d, QStringLiteral("s3cret-pw"));
                            }});
    QVERIFY(scan(flow, feature));
    QVERIFY(passwords.finished());
    QCOMPARE(passwords.classes, (QStringList{QStringLiteral("CDecodingCheckDig"), QStringLiteral("CDecodingCheckDig"),
                                             QStringLiteral("CDecodingCheckDig")}));
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Password is not correct!"));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);

    // The user keeps some conversations and every note.
    ZuScanResultView *view = results(feature);
    QList<SmsConversationRecord> &conversations = view->lists().smsConversations;
    QVERIFY(conversations.size() >= 4);
    conversations[0].m_checked = false;
    conversations[2].m_checked = false;
    view->synchronizeKindCheck(ScanKind::Message, 1);
    const QSet<QString> kept = addresses(conversations, false);
    const QSet<QString> picked = addresses(conversations, true);
    const int pickedCount = int(std::count_if(conversations.begin(), conversations.end(),
                                              [](const SmsConversationRecord &c) { return c.m_checked; }));
    const int notes = ZuSimRecordCount(handle, "notes", true);
    QVERIFY(notes > 0);
    view->onKindBoxClicked(ScanKind::Note, false);
    QCOMPARE(view->kindBox(ScanKind::Note)->checkState(), 0);

    // Find My iPhone on: the tip, nothing else; off again: the run goes on.
    ZuSimSetFindMyIPhone(handle, true);
    QVERIFY(flow.clickButton(QStringLiteral("btnEraseNow")) && flow.waitForPage(feature, Page::ConfirmPage));
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(feature));
    model->confirmPage()->lineEdit()->setText(QStringLiteral("delete"));
    DialogScript tip({[](QDialog *d) {
        QCOMPARE(qobject_cast<EraseTipDialog *>(d)->kind(), 1);
        d->findChild<QPushButton *>(QStringLiteral("pushButton_tryAgain"))->click();
    }});
    QVERIFY(flow.clickButton(QStringLiteral("EraseNowBtn")));
    QVERIFY(tip.finished());
    QCOMPARE(flow.currentPage(feature), int(Page::ConfirmPage));
    QVERIFY(flow.allTabs(true));
    ZuSimSetFindMyIPhone(handle, false);
    flow.answerNextBox(ZuMessageBox::Yes);
    QVERIFY(flow.clickButton(QStringLiteral("EraseNowBtn")));
    // The erase page names the minutes the consent box named (the fill pass included).
    QVERIFY(model->confirmPage()->estimatedMinutes() > 0);
    QCOMPARE(model->erasePage()->progressPanel()->forecastMinutes(), model->confirmPage()->estimatedMinutes());

    // Erase, restore, restart, one fill pass at Medium, finished.
    QVERIFY(flow.waitForPage(feature, Page::FinishedPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    const QString log = flow.logText();
    QVERIFY2(log.contains(QStringLiteral("PostEraseMsgTask - size = %1").arg(pickedCount)),
             qPrintable(log.right(3000)));
    QVERIFY(!log.contains(QStringLiteral("PostEraseNoteTask")));
    QCOMPARE(log.count(QStringLiteral("fill data start.")), 1);
    QVERIFY(log.contains(QStringLiteral("restore data start. restore type:1")));
    QVERIFY(!log.contains(QStringLiteral("s3cret")) && !log.contains(QStringLiteral("nope-")));

    // What the device holds now: the picked conversations are gone, the kept ones and
    // every note remain.
    QCOMPARE(ZuSimRecordCount(handle, "notes", true), notes);
    // The load's signal comes from the worker: counted through a queued receiver.
    int loaded = 0;
    QObject receiver;
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData, &receiver, [&loaded] { ++loaded; },
        Qt::QueuedConnection);
    CController::GetInstance()->PostLoadSMSDataTask();
    QTRY_COMPARE_WITH_TIMEOUT(loaded, 1, kRunWait);
    QSet<QString> now;
    for (const SmsConversationRecord &c : CGlobalData::GetInstance()->m_smsConversations)
        now << c.m_addresses;
    QVERIFY(now.contains(kept));
    QVERIFY(!now.intersects(picked));
}

void TestEraseScanFlow::deletedFilesRunAtLow()
{
    const FeatureModel feature = FeatureModel::EraseDeletedFiles;
    FlowDriver flow;
    QVERIFY(open(flow, feature));
    QVERIFY(scan(flow, feature));
    securityLevel = 2;

    // Three deleted photos and every deleted call are kept.
    ZuScanResultView *view = results(feature);
    QList<PhotoRecord> &photos = view->lists().photos;
    QVERIFY(photos.size() > 3);
    for (int i = 0; i < 3; ++i)
        photos[i].m_checked = false;
    view->synchronizeKindCheck(ScanKind::Photo, 1);
    view->onKindBoxClicked(ScanKind::CallHistory, false);
    const int deletedCalls = deletedCount("calls");
    QVERIFY(deletedCalls > 0);
    QVERIFY(deletedCount("bookmarks") > 0 && deletedCount("voiceMemos") > 0);

    QVERIFY(confirm(flow, feature));
    // Low: no fill pass, straight to the finished page after the restart.
    QVERIFY(flow.waitForPage(feature, Page::FinishedPage, kRunWait));
    QVERIFY(flow.allTabs(true));
    QCOMPARE(flow.logText().count(QStringLiteral("fill data start.")), 0);
    QCOMPARE(deletedCount("photos"), 3);
    QCOMPARE(deletedCount("calls"), deletedCalls);
    QCOMPARE(deletedCount("bookmarks"), 0);
    QCOMPARE(deletedCount("voiceMemos"), 0);
    QCOMPARE(deletedCount("calendar"), 0);
}

void TestEraseScanFlow::deletedFilesStoppedHalfWay()
{
    const FeatureModel feature = FeatureModel::EraseDeletedFiles;
    FlowDriver flow(0.02); // erase jobs long enough for the stop to come between them
    QVERIFY(open(flow, feature));
    QVERIFY(scan(flow, feature));
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(feature));
    const int deletedBookmarks = deletedCount("bookmarks");
    QVERIFY(deletedBookmarks > 0);
    // Stop as soon as the erase page has heard the first kind (messages, posted first)
    // erased. The device may have erased a few more kinds before the stop reached it.
    bool stopped = false;
    QObject guard;
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalEraseSMSData, &guard,
        [&stopped, model] {
            if (stopped)
                return;
            stopped = true;
            ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
            QTest::mouseClick(model->erasePage()->stopButton(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    QVERIFY(confirm(flow, feature));
    QVERIFY(flow.waitForPage(feature, Page::ReturnPage, kRunWait));
    QVERIFY(stopped);
    QVERIFY(flow.allTabs(true));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(feature), int(Page::ReturnPage));
    QCOMPARE(flow.logText().count(QStringLiteral("restore data start.")), 0);

    // The page tells the truth: what the device erased before the stop reached it is listed
    // as erased, the rest as not erased, and the deletion is ticked only when nothing is left.
    ErasingReturnView *page = model->returnPage();
    QVERIFY2(page->erasedText().startsWith(QLatin1String("Erased: Message")), qPrintable(page->erasedText()));
    QCOMPARE(page->deletionDone(), page->notErasedText().isEmpty());
    const bool bookmarksErased = deletedCount("bookmarks") == 0;
    QVERIFY(bookmarksErased || deletedCount("bookmarks") == deletedBookmarks);
    QCOMPARE(page->erasedText().contains(QLatin1String("Bookmark")), bookmarksErased);
    QCOMPARE(page->notErasedText().contains(QLatin1String("Bookmark")), !bookmarksErased);
}

void TestEraseScanFlow::stopListsTheRunningKindAsTheDeviceEndsIt_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("later"); // a kind posted after the notes
    QTest::newRow("deleted files") << int(FeatureModel::EraseDeletedFiles) << "Bookmark";
    QTest::newRow("private data") << int(FeatureModel::ErasePrivateData) << "WhatsApp";
}

void TestEraseScanFlow::stopListsTheRunningKindAsTheDeviceEndsIt()
{
    // Every kind is picked; the stop comes while the notes' erase runs: the device has
    // erased them and reports its end only after the stop. The stopped page lists what the
    // device holds: the notes erased, the kinds never started not.
    QFETCH(int, feature);
    QFETCH(QString, later);
    const FeatureModel kind = FeatureModel(feature);
    const bool deletedFlow = kind == FeatureModel::EraseDeletedFiles;
    const int handle = ZuSimDefaultHandle();
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    QVERIFY(scan(flow, kind));
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(kind));
    const int notes = ZuSimRecordCount(handle, "notes", true);
    QVERIFY(deletedCount("notes") > 0);
    // The kind posted right before the notes reports on the library's thread: every job
    // after it waits before it reports, the notes' first.
    QObject guard;
    auto hold = [handle] {
        ZuSimHoldJobs(handle, ZU_SIM_JOB_ERASE_RECORDS, true);
    };
    if (deletedFlow)
        connect(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseCallLogData, &guard, hold,
                Qt::DirectConnection);
    else
        connect(CTaskCallback::GetInstance(), &CTaskCallback::signalErasePhotoAndVideoData, &guard, hold,
                Qt::DirectConnection);
    QVERIFY(confirm(flow, kind));
    QVERIFY(flow.waitForPage(kind, Page::ErasePage));
    // The notes' job has erased and waits to report.
    QVERIFY(QTest::qWaitFor(
        [handle, notes] { return ZuSimRunningJobs() == 1 && ZuSimRecordCount(handle, "notes", true) < notes; },
        kRunWait));
    QVERIFY(!model->run().erased().contains(QStringLiteral("Note")));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    QTest::mouseClick(model->erasePage()->stopButton(), Qt::LeftButton);
    // The stopped page waits for the notes' job: until then the page shows the stop.
    QVERIFY(QTest::qWaitFor([&flow] { return flow.logText().contains("erase waits for the running erase"); }));
    QCOMPARE(flow.currentPage(kind), int(Page::ErasePage));
    QCOMPARE(model->erasePage()->infoText(), QStringLiteral("Cancelling, please wait a moment ..."));
    QVERIFY(!model->erasePage()->stopButton()->isVisible());
    QVERIFY(!flow.allTabs(true));
    ZuSimHoldJobs(handle, ZU_SIM_JOB_ERASE_RECORDS, false);
    QVERIFY(flow.waitForPage(kind, Page::ReturnPage, kRunWait));
    QVERIFY(deviceLibrarySettled());
    QCOMPARE(flow.currentPage(kind), int(Page::ReturnPage));
    QVERIFY(flow.allTabs(true));

    ErasingReturnView *page = model->returnPage();
    if (deletedFlow)
        QCOMPARE(deletedCount("notes"), 0);
    // "Erased: Message, Contact, ..." -> the names.
    auto names = [](const QString &line) {
        return line.section(QStringLiteral(": "), 1).split(QStringLiteral(", "));
    };
    QVERIFY2(names(page->erasedText()).contains(QStringLiteral("Note")), qPrintable(page->erasedText()));
    QVERIFY2(!names(page->notErasedText()).contains(QStringLiteral("Note")), qPrintable(page->notErasedText()));
    QVERIFY2(names(page->notErasedText()).contains(later), qPrintable(page->notErasedText()));
    QVERIFY(!page->deletionDone());
    QCOMPARE(flow.logText().count(QStringLiteral("restore data start.")), 0);
}

void TestEraseScanFlow::eraseRequests_data()
{
    // What the confirmation posts, per flow and kind box: checked (2), partly (1, the first
    // records unpicked) or unchecked (0). The deleted flow erases whole kinds (photos by
    // the picked ids); the private flow erases exactly the picked records.
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("simKind");
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("unpicked");
    QTest::addColumn<bool>("wholeKind");
    const int deleted = int(FeatureModel::EraseDeletedFiles);
    const int privateData = int(FeatureModel::ErasePrivateData);
    QTest::newRow("deleted, calls, partly") << deleted << int(ScanKind::CallHistory) << "Call History"
                                            << "calls" << 1 << 1 << true;
    QTest::newRow("deleted, calls, unchecked") << deleted << int(ScanKind::CallHistory) << "Call History"
                                               << "calls" << 0 << 0 << true;
    QTest::newRow("deleted, photos, partly") << deleted << int(ScanKind::Photo) << "Photo&Videos"
                                             << "photos" << 1 << 3 << false;
    QTest::newRow("deleted, bookmarks, checked") << deleted << int(ScanKind::Bookmark) << "Bookmark"
                                                 << "bookmarks" << 2 << 0 << true;
    QTest::newRow("deleted, bookmarks, unchecked") << deleted << int(ScanKind::Bookmark) << "Bookmark"
                                                   << "bookmarks" << 0 << 0 << true;
    QTest::newRow("private, calls, partly") << privateData << int(ScanKind::CallHistory) << "Call History"
                                            << "calls" << 1 << 1 << false;
    QTest::newRow("private, photos, checked") << privateData << int(ScanKind::Photo) << "Photo&Videos"
                                              << "photos" << 2 << 0 << false;
    QTest::newRow("private, photos, unchecked") << privateData << int(ScanKind::Photo) << "Photo&Videos"
                                                << "photos" << 0 << 0 << false;
}

void TestEraseScanFlow::eraseRequests()
{
    QFETCH(int, feature);
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, simKind);
    QFETCH(int, check);
    QFETCH(int, unpicked);
    QFETCH(bool, wholeKind);
    const FeatureModel model = FeatureModel(feature);
    const bool deletedFlow = model == FeatureModel::EraseDeletedFiles;
    const QByteArray simName = simKind.toLatin1();
    const int handle = ZuSimDefaultHandle();
    FlowDriver flow;
    QVERIFY(open(flow, model));
    QVERIFY(scan(flow, model));
    securityLevel = 2;

    // The records the results list for the kind; the first ones are unpicked.
    ZuScanResultView *view = results(model);
    ScanResultLists &lists = view->lists();
    const int listed = kind == ScanKind::Photo ? lists.photos.size() : lists.callLogs.size();
    if (check == 0) {
        view->onKindBoxClicked(kind, false);
    } else if (check == 1) {
        QVERIFY(listed > unpicked);
        for (int i = 0; i < unpicked; ++i) {
            if (kind == ScanKind::Photo)
                lists.photos[i].m_checked = false;
            else
                lists.callLogs[i].m_checked = false;
        }
        view->synchronizeKindCheck(kind, 1);
    }
    const int before = deletedFlow ? deletedCount(simName.constData()) : ZuSimRecordCount(handle, simName, false);
    QVERIFY(before > 0);

    QVERIFY(confirm(flow, model));
    auto *flowModel = static_cast<EraseScanFlowModel *>(flow.model(model));
    const QMap<QString, bool> selection = flowModel->eraseSelection();
    // The selection names the kind exactly when its box was (partly) checked.
    QCOMPARE(selection.contains(key), check != 0);
    QCOMPARE(selection.value(key, false), check != 0);
    QVERIFY(flow.waitForPage(model, Page::FinishedPage, kRunWait));

    const int after = deletedFlow ? deletedCount(simName.constData()) : ZuSimRecordCount(handle, simName, false);
    if (check == 0)
        QCOMPARE(after, before);
    else if (wholeKind)
        QCOMPARE(after, 0); // every deleted record of the kind, the unpicked ones too
    else if (deletedFlow)
        QCOMPARE(after, unpicked); // the picked ids only
    else
        QCOMPARE(after, before - (listed - unpicked)); // the picked records only
}

void TestEraseScanFlow::weChatRequestAcrossAccounts()
{
    // One request carries the picked conversations of every account: here the first one
    // of each of the two accounts; the others stay.
    const FeatureModel feature = FeatureModel::ErasePrivateData;
    FlowDriver flow;
    QVERIFY(open(flow, feature));
    QVERIFY(scan(flow, feature));
    securityLevel = 2;
    // The picks live in the results window's copies of the store's lists.
    QList<WeChatAccountRecord> &picks = results(feature)->lists().weChatAccounts;
    QCOMPARE(picks.size(), 2);
    QList<int> sessionsBefore;
    for (WeChatAccountRecord &account : picks) {
        QVERIFY(account.m_conversations.size() >= 2);
        sessionsBefore << account.m_conversations.size();
        for (int i = 0; i < account.m_conversations.size(); ++i)
            account.m_conversations[i]->m_checked = i == 0;
    }
    results(feature)->synchronizeKindCheck(ScanKind::WeChat, 1);
    QVERIFY(confirm(flow, feature));
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(feature));
    QVERIFY(model->eraseSelection().value(QStringLiteral("WeChat")));
    QVERIFY(flow.waitForPage(feature, Page::FinishedPage, kRunWait));

    int loaded = 0;
    QObject receiver;
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData, &receiver, [&loaded] { ++loaded; },
        Qt::QueuedConnection);
    CController::GetInstance()->PostLoadWeChatDataTask();
    QTRY_COMPARE_WITH_TIMEOUT(loaded, 1, kRunWait);
    const QList<WeChatAccountRecord> &accounts = CGlobalData::GetInstance()->m_weChatAccounts;
    QCOMPARE(accounts.size(), 2);
    for (int a = 0; a < 2; ++a)
        QCOMPARE(accounts.at(a).m_conversations.size(), sessionsBefore.at(a) - 1);
}

void TestEraseScanFlow::startPageChecks()
{
    FlowDriver flow;
    QVERIFY(open(flow, FeatureModel::EraseAllData));
    const int handle = ZuSimDefaultHandle();

    // Erase all: Find My iPhone on shows the tip and stops, before any password.
    ZuSimSetFindMyIPhone(handle, true);
    ZuSimSetBackupPassword(handle, "pw");
    DialogScript tip({[](QDialog *d) {
        QCOMPARE(qobject_cast<EraseTipDialog *>(d)->kind(), 1);
        QTest::keyClick(d, Qt::Key_Escape);
    }});
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QCOMPARE(tip.classes, QStringList{QStringLiteral("EraseTipDialog")});
    QCOMPARE(flow.currentPage(FeatureModel::EraseAllData), int(ZuModel::kFirstPage));
    ZuSimSetFindMyIPhone(handle, false);

    // Private data: the password box closed with Escape stops silently, tabs unlocked.
    QVERIFY(flow.clickTab(FeatureModel::ErasePrivateData));
    DialogScript escape({[](QDialog *d) {
        QTest::keyClick(d, Qt::Key_Escape);
    }});
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QVERIFY(escape.finished());
    QCOMPARE(flow.currentPage(FeatureModel::ErasePrivateData), int(ZuModel::kFirstPage));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!flow.logText().contains(QStringLiteral("back up data start.")));

    // The device turns out unactivated once the password is given: the second box, no
    // backup, the tabs open.
    DialogScript unactivated({[](QDialog *d) {
        CGlobalData::GetInstance()->m_deviceInfo.m_activationState = QStringLiteral("Unactivated");
        submitPassword(d, QStringLiteral("pw"));
    }});
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QVERIFY(unactivated.finished());
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY2(ZuMessageBox::lastAnsweredText().contains(QLatin1String("has not been activated")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
    QCOMPARE(flow.currentPage(FeatureModel::ErasePrivateData), int(ZuModel::kFirstPage));
    QVERIFY(flow.allTabs(true));
    QVERIFY(!flow.logText().contains(QStringLiteral("back up data start.")));
    ZuSimSetBackupPassword(handle, "pw"); // locked again for the next step

    // The device leaves while the password box is up: the page stops silently.
    DialogScript leave({[&flow, handle](QDialog *d) {
        ZuSimDetachDevice(handle, 0);
        QVERIFY(QTest::qWaitFor([&flow] { return flow.currentModel() == int(FeatureModel::DeviceConnection); }, 10000));
        submitPassword(d, QStringLiteral("pw"));
    }});
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QVERIFY(leave.finished());
    QVERIFY(flow.waitForDisconnected());
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(!flow.logText().contains(QStringLiteral("back up data start.")));
}

void TestEraseScanFlow::failuresEndOnTheFailurePage_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("deletionDone");
    const int priv = int(FeatureModel::ErasePrivateData);
    const int deleted = int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("erase") << priv << int(ZU_SIM_JOB_ERASE_RECORDS) << -1
                           << "Some of the selected data could not be erased"
                           << "Operation error" << false;
    // The restore runs after every picked kind was erased: the deletion finished.
    QTest::newRow("restore") << priv << int(ZU_SIM_JOB_RESTORE) << -36 << "Your iDevice doesn't have enough storage"
                             << "Operation error" << true;
    QTest::newRow("restore, deleted files")
        << deleted << int(ZU_SIM_JOB_RESTORE) << 1003 << "There may be unknown error with your iTunes"
        << "Operation error" << true;
    QTest::newRow("fill") << priv << int(ZU_SIM_JOB_FILL) << -1 << "Sorry, Fill failed!"
                          << "Completed" << true;
}

void TestEraseScanFlow::failuresEndOnTheFailurePage()
{
    QFETCH(int, feature);
    QFETCH(int, job);
    QFETCH(int, code);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(bool, deletionDone);
    const FeatureModel kind = FeatureModel(feature);
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    QVERIFY(scan(flow, kind));
    ZuSimFailAtNotification(ZuSimDefaultHandle(), job, 1, code);
    // The failure box comes after the consent.
    flow.answerNextBox(ZuMessageBox::Ok);
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(kind));
    QVERIFY(flow.clickButton(QStringLiteral("btnEraseNow")) && flow.waitForPage(kind, Page::ConfirmPage));
    model->confirmPage()->lineEdit()->setText(QStringLiteral("delete"));
    ZuMessageBox::clearNextAnswers();
    flow.answerNextBox(ZuMessageBox::Yes);
    flow.answerNextBox(ZuMessageBox::Ok);
    QVERIFY(flow.clickButton(QStringLiteral("EraseNowBtn")));
    QVERIFY(flow.waitForPage(kind, Page::ResultPage, kRunWait));
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(box));
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QString::number(code)));
    QVERIFY(flow.allTabs(true));
    // Nothing that was still under way moves the run off its failure page.
    QVERIFY(deviceLibrarySettled());
    QCOMPARE(flow.currentPage(kind), int(Page::ResultPage));
    QVERIFY(!model->restartPage()->isReconnectTimerRunning());
    // The result lists each step as it really ended.
    QWidget *result = model->stackedWidget()->widget(Page::ResultPage);
    auto label = [result](const char *name) {
        return result->findChild<QLabel *>(QLatin1String(name));
    };
    QCOMPARE(label("label_title")->text(), title);
    QCOMPARE(label("label_5")->isVisible(), !deletionDone);
    const QImage ticked(AppStyle::instance().skinPath() + QStringLiteral("data_deletion_success.png"));
    const QImage shown = label("label_image1")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.convertToFormat(ticked.format()) == ticked, deletionDone);
    ZuSimClearFaults();
}

void TestEraseScanFlow::deviceLeavingMidJobIsTold_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("codeFirst"); // the job reports -4 before the device's removal
    QTest::addColumn<QString>("erased"); // what the box names as erased
    QTest::addColumn<bool>("allErased");
    const int deleted = int(FeatureModel::EraseDeletedFiles);
    const int priv = int(FeatureModel::ErasePrivateData);
    const int erase = int(ZU_SIM_JOB_ERASE_RECORDS);
    // The messages are erased first; the device leaves during the next kind's erase.
    QTest::newRow("deleted files, erase") << deleted << erase << false << "Erased: Message<br>" << false;
    QTest::newRow("private data, erase") << priv << erase << false << "Erased: Message<br>" << false;
    QTest::newRow("private data, erase, code first") << priv << erase << true << "Erased: none<br>" << false;
    // Past the erase step every picked kind is erased.
    QTest::newRow("deleted files, restore")
        << deleted << int(ZU_SIM_JOB_RESTORE) << false << "Erased: Message, " << true;
    QTest::newRow("deleted files, restore, code first")
        << deleted << int(ZU_SIM_JOB_RESTORE) << true << "Erased: Message, " << true;
    // In the fill only the overwrite is left to tell, as erase all tells it.
    QTest::newRow("private data, fill") << priv << int(ZU_SIM_JOB_FILL) << false << "" << true;
    QTest::newRow("private data, fill, code first") << priv << int(ZU_SIM_JOB_FILL) << true << "" << true;
}

void TestEraseScanFlow::deviceLeavingMidJobIsTold()
{
    QFETCH(int, feature);
    QFETCH(int, job);
    QFETCH(bool, codeFirst);
    QFETCH(QString, erased);
    QFETCH(bool, allErased);
    const FeatureModel kind = FeatureModel(feature);
    const int handle = ZuSimDefaultHandle();
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    QVERIFY(scan(flow, kind));
    const int deletedBookmarks = deletedCount("bookmarks");
    QObject guard;
    if (codeFirst) {
        ZuSimFailAtNotification(handle, job, 1, ZU_ERROR_DEVICE_GONE);
    } else if (job == ZU_SIM_JOB_ERASE_RECORDS) {
        // Armed on the library's thread as the messages' erase reports, before the next
        // kind's erase runs.
        connect(
            CTaskCallback::GetInstance(), &CTaskCallback::signalEraseSMSData, &guard,
            [handle] { ZuSimLeaveDuringJob(handle, ZU_SIM_JOB_ERASE_RECORDS, 1); }, Qt::DirectConnection);
    } else {
        ZuSimLeaveDuringJob(handle, job, 1);
    }
    QVERIFY(confirm(flow, kind));
    // One box is due: the second answer stays unless a second box comes.
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.answerNextBox(ZuMessageBox::Ok);
    if (codeFirst) {
        // The window still holds the device: the run ends at once, the tabs open again.
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 1, kRunWait);
        QCOMPARE(flow.currentPage(kind), int(Page::StartPage));
        QVERIFY(flow.allTabs(true));
        flow.detachDevice();
    }
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 1, kRunWait);
    QVERIFY(deviceLibrarySettled());
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCOMPARE(flow.currentPage(kind), int(Page::StartPage));
    const QString text = ZuMessageBox::lastAnsweredText();
    if (job == ZU_SIM_JOB_FILL) {
        QCOMPARE(text,
                 QStringLiteral("The device was disconnected after its data was erased. The overwrite of its free "
                                "space did not finish."));
        return;
    }
    QVERIFY2(text.startsWith(QLatin1String("The device was disconnected before the erase finished.<br>")),
             qPrintable(text));
    QVERIFY2(text.contains(erased), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("<br>Not erased: none")) == allErased, qPrintable(text));
    if (kind == FeatureModel::EraseDeletedFiles && job == ZU_SIM_JOB_ERASE_RECORDS) {
        // What the box says is what the device holds.
        QCOMPARE(deletedCount("messages"), 0);
        QCOMPARE(deletedCount("bookmarks"), deletedBookmarks);
    }
}

void TestEraseScanFlow::refusedJobEndsAsItsFailure_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title"); // of the result page
    const int priv = int(FeatureModel::ErasePrivateData);
    const int deleted = int(FeatureModel::EraseDeletedFiles);
    const QString unknown = QStringLiteral("There may be unknown error with your iTunes. Please uninstall and "
                                           "reinstall iTunes to fix. Make sure you have the latest version of "
                                           "iTunes and try it again. (error code: -1)");
    for (int feature : {deleted, priv}) {
        const char *name = feature == deleted ? "deleted files" : "private data";
        QTest::addRow("backup, %s", name)
            << feature << int(ZU_SIM_JOB_BACKUP) << int(Page::StartPage) << unknown << QString();
        // The restore comes after every picked kind was erased.
        QTest::addRow("restore, %s", name) << feature << int(ZU_SIM_JOB_RESTORE) << int(Page::ResultPage) << unknown
                                           << QStringLiteral("Operation error");
        QTest::addRow("fill, %s", name) << feature << int(ZU_SIM_JOB_FILL) << int(Page::ResultPage)
                                        << QStringLiteral("Sorry, Fill failed!(error code: -1)")
                                        << QStringLiteral("Completed");
    }
}

void TestEraseScanFlow::refusedJobEndsAsItsFailure()
{
    // The device library refuses to start the job: the run ends at once as that job's
    // failure, never waiting on its progress page.
    QFETCH(int, feature);
    QFETCH(int, job);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, title);
    const FeatureModel kind = FeatureModel(feature);
    const int handle = ZuSimDefaultHandle();
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    ZuSimRefuseRun(handle, job);
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(kind));
    const int messages = ZuSimRecordCount(handle, "messages", true);
    const bool hadBackup = ZuSimHasBackup(handle);
    if (job == ZU_SIM_JOB_BACKUP) {
        flow.answerNextBox(ZuMessageBox::Ok);
        flow.answerNextBox(ZuMessageBox::Ok); // left over unless a further box comes
        QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    } else {
        QVERIFY(scan(flow, kind));
        QVERIFY(flow.clickButton(QStringLiteral("btnEraseNow")) && flow.waitForPage(kind, Page::ConfirmPage));
        model->confirmPage()->lineEdit()->setText(QStringLiteral("delete"));
        flow.answerNextBox(ZuMessageBox::Yes);
        flow.answerNextBox(ZuMessageBox::Ok);
        flow.answerNextBox(ZuMessageBox::Ok); // left over unless a further box comes
        QVERIFY(flow.clickButton(QStringLiteral("EraseNowBtn")));
    }
    QVERIFY(flow.waitForPage(kind, Page(page), kRunWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kRunWait);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentPage(kind), page);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), box);
    QVERIFY(flow.allTabs(true));
    QVERIFY(!MainView::programState());
    const QString log = flow.logText();
    QCOMPARE(log.count(QStringLiteral("fill data start.")), job == ZU_SIM_JOB_FILL ? 1 : 0);
    if (job == ZU_SIM_JOB_BACKUP) {
        // Nothing was backed up, loaded or erased.
        QCOMPARE(ZuSimHasBackup(handle), hadBackup);
        QCOMPARE(ZuSimRecordCount(handle, "messages", true), messages);
        QVERIFY(!results(kind)->isResultLoaded());
        return;
    }
    QVERIFY(log.contains(QStringLiteral("restore data start. restore type:1")));
    auto *result = model->stackedWidget()->widget(Page::ResultPage)->findChild<QLabel *>(QStringLiteral("label_title"));
    QCOMPARE(result->text(), title);
}

void TestEraseScanFlow::analysisCutOffByTheDeviceSaysSo_data()
{
    QTest::addColumn<int>("feature");
    QTest::newRow("deleted files") << int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("private data") << int(FeatureModel::ErasePrivateData);
}

void TestEraseScanFlow::analysisCutOffByTheDeviceSaysSo()
{
    // The backup of the analysis ends with the device-gone code (the removal comes later):
    // the user learns that the device left, not that iTunes is broken.
    QFETCH(int, feature);
    const FeatureModel kind = FeatureModel(feature);
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    ZuSimFailAtNotification(ZuSimDefaultHandle(), ZU_SIM_JOB_BACKUP, 1, ZU_ERROR_DEVICE_GONE);
    flow.answerNextBox(ZuMessageBox::Ok);
    flow.answerNextBox(ZuMessageBox::Ok); // left over unless a second box comes
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 1, kRunWait);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("The device was disconnected before the erase began. Nothing was erased."));
    QCOMPARE(ZuMessageBox::lastAnsweredTitle(), QStringLiteral("Data Analysis Failed"));
    QCOMPARE(flow.currentPage(kind), int(Page::StartPage));
    QVERIFY(flow.allTabs(true));
}

void TestEraseScanFlow::stopBoxGoesWithTheRunTheDeviceEnded()
{
    // The device leaves while the erase page's Stop box is open: the run ends, the user is
    // told what was erased, and the box that asked about the run goes unanswered.
    const FeatureModel kind = FeatureModel::EraseDeletedFiles;
    const int handle = ZuSimDefaultHandle();
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    QVERIFY(scan(flow, kind));
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(kind));
    ZuSimHoldJobs(handle, ZU_SIM_JOB_ERASE_RECORDS, true);
    QVERIFY(confirm(flow, kind));
    QVERIFY(flow.waitForPage(kind, Page::ErasePage));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 1; }, kRunWait));
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"),
        [&flow] {
            return ZuMessageBox::pendingAnswers() == 0 && flow.currentModel() == int(FeatureModel::DeviceConnection);
        },
        [&flow, handle] {
            flow.answerNextBox(ZuMessageBox::Ok);
            ZuSimDetachDevice(handle, 0);
        });
    QTest::mouseClick(model->erasePage()->stopButton(), Qt::LeftButton);
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QTRY_COMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY2(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("The device was disconnected before the erase")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(flow.currentPage(kind), int(Page::StartPage));
}

void TestEraseScanFlow::analysisStopBoxGoesWithTheDevice_data()
{
    QTest::addColumn<int>("feature");
    QTest::newRow("deleted files") << int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("private data") << int(FeatureModel::ErasePrivateData);
}

void TestEraseScanFlow::analysisStopBoxGoesWithTheDevice()
{
    // The device leaves while the analysis page's Stop box is open: the backup is over, and
    // the box that asked about it goes unanswered over the connect page.
    QFETCH(int, feature);
    const FeatureModel kind = FeatureModel(feature);
    const int handle = ZuSimDefaultHandle();
    FlowDriver flow;
    QVERIFY(open(flow, kind));
    ZuSimHoldJobs(handle, ZU_SIM_JOB_BACKUP, true);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QVERIFY(flow.waitForPage(kind, Page::AnalysisPage));
    QVERIFY(QTest::qWaitFor([] { return ZuSimRunningJobs() == 1; }, kRunWait));
    // Whether the cut-off backup is told depends on what the window hears first.
    LateBoxAnswer late(
        QStringLiteral("pushButton_yes"),
        [&flow] { return flow.currentModel() == int(FeatureModel::DeviceConnection); },
        [&flow, handle] {
            flow.answerNextBox(ZuMessageBox::Ok);
            ZuSimDetachDevice(handle, 0);
        });
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(kind));
    QTest::mouseClick(model->analysisPage()->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    QVERIFY(late.opened());
    QVERIFY(!late.answered());
    QVERIFY(flow.waitForDisconnected(kRunWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(flow.currentPage(kind), int(Page::StartPage));
}

QTEST_MAIN(TestEraseScanFlow)
#include "TestEraseScanFlow.moc"
