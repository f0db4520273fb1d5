// The scan results window end to end: the real main window, the simulated device with a
// small fixture, the loads posted as the analysis page posts them.
#include "FlowDriver.h"
#include "HubRecorder.h"
#include "ResultsFlow.h"
#include "ScanFlowHelpers.h"

#include "CStrangeCheckbox.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "ContactView.h"
#include "Note.h"
#include "SafariCache.h"
#include "Controller.h"
#include "EraseScanFlowModel.h"
#include "GlobalData.h"
#include "MainView.h"
#include "ScanKinds.h"
#include "ScanningData.h"
#include "ZuCheckStateDelegate.h"
#include "ZuCustomNOButton.h"
#include "ZuHeaderCheckBox.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuFeedback.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "ZuStyleTreeWidget.h"

#include <zudriver_sim.h>

#include <QDir>
#include <QTableView>
#include <memory>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidgetItem>

namespace {

// Drives the results window of both scan features end to end against the simulated device. init
// starts a ResultsFlow and keeps its driver and main window until cleanup. Each test loads a JSON
// fixture into the simulator, attaches the device, opens a feature's results page and runs the
// scan. It then checks the tree counts, the header total, the record pages, the tick boxes and the
// erase selection the window builds from them. Several tests hold or fail simulator loads to cut a
// scan off part-way, then check what the window still offers. kWait is the timeout, in
// milliseconds for the QTRY macros, given to the waits that can span a whole scan.
const int kWait = 10000;

// The directory is joined at compile time by string-literal concatenation, so fixture("scan.json")
// gives the source tree's tests/results/fixtures/scan.json as an absolute path.
QString fixture(const char *name)
{
    return QStringLiteral(VESTO_SOURCE_DIR "/tests/results/fixtures/") + QLatin1String(name);
}

// Count shown by a kind's tree item, -1 without the item.
int shownCount(ZuScanResultView *view, int kind)
{
    QTreeWidgetItem *item = view->kindItem(kind);
    // A missing item gives -1 so a test can tell an absent kind from one that shows a count of 0.
    if (!item)
        return -1;
    // Column 2 holds the label with the count in parentheses at its end. For "WeChat_1 (1)", size
    // 12, the last '(' is at 9, so mid(10, 12 - 9 - 2 = 1) gives "1". Text that is not a number
    // makes toInt return 0.
    const QString text = item->text(2);
    const int open = text.lastIndexOf(QLatin1Char('('));
    return text.mid(open + 1, text.size() - open - 2).toInt();
}

QString headerCount(ZuScanResultView *view)
{
    // The header total is read from the label's text, so tests compare it as a string such as
    // "12".
    return view->findChild<QLabel *>(QStringLiteral("label_SizeCount"))->text();
}

ZuCustomNOButton *button(ZuScanResultView *view, const char *name)
{
    return view->findChild<ZuCustomNOButton *>(QLatin1String(name));
}

bool eraseNowEnabled(ZuScanResultView *view)
{
    // Any button state other than Disabled counts as enabled, so a hovered or pressed Erase Now
    // still passes.
    return button(view, "btnEraseNow")->state() != ZuCustomNOButton::Disabled;
}

void saveShot(QWidget *window, const QString &name)
{
    // Screenshots go beside the build's bin directory. mkpath creates the folder on the first call
    // and does nothing after that. The file takes the given name plus ".png", so a repeated name
    // overwrites the earlier picture.
    const QString folder = QStringLiteral(VESTO_BIN_DIR "/../screenshots/results");
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Opens a kind's page as a click on its tree item does.
RecordTablePage *openRecordPage(ZuScanResultView *view, int kind)
{
    // Emitting the tree's itemClicked signal directly, for column 0, runs the view's slot just as
    // a mouse click on the kind's item would.
    emit view->kindTree()->itemClicked(view->kindItem(kind), 0);
    auto *page = qobject_cast<RecordTablePage *>(view->kindPage(kind));
    // Null unless the kind's page is a RecordTablePage and is now visible. Tests therefore catch
    // both a page of another type and a click that did not bring the page up.
    return page && page->isVisible() ? page : nullptr;
}

QString cellText(RecordTablePage *page, int row, int column)
{
    // Reads the cell's display data as text, as the table shows it.
    return page->model()->index(row, column).data().toString();
}

QList<qint64> pickedIds(ZuScanResultView *view, int kind)
{
    // Returns the ids of the first pick for this kind in the window's erase selection.
    for (const ScanKindPick &pick : view->eraseSelection()) {
        if (pick.kind == kind)
            return pick.ids;
    }
    // {-1} marks a kind with no pick at all. Tests compare against it, which keeps "not picked"
    // apart from a pick with an empty id list.
    return {-1};
}

} // namespace

// Qt Test runs each private slot as a test function, with init before it and cleanup after it. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestScanResultFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deletedDataScan();
    void privateDataScan();
    void stopAnsweredNoThenYes();
    void emptyScanShowsNoDataPage();
    void feedbackDialogSurvivesDeviceRemoval();
    void backDuringScanStopsAndNextScanMatches();
    void scanTwiceGivesSameCounts();
    void failedLoadsEndTheScanWithNothingOffered();
    void privateRecordPagesReachBoxesAndStore();
    void deletedRecordPagesShowTheFixture();
    void privateCacheAndNotePagesReachTheReadOut();
    void deletedNotePageShowsDeletedNotes();
    void contactNamesDoNotDependOnTheLoadOrder();
    void backDuringTheLoadsUnlocksEveryTab();
    void weChatKindCarriesItsAccountRows_data();
    void weChatKindCarriesItsAccountRows();

private:
    // Helpers that use QVERIFY return early on failure. Only the helper returns, but the test is
    // still marked failed.
    void connectDevice(const char *fixtureName);
    ZuScanResultView *openResults(int feature);
    void runScan(ZuScanResultView *view);

    // Owns the flow driver and the main window that init copies out. The copies are valid only
    // between start and stop.
    ResultsFlow m_run;
    FlowDriver *m_flow = nullptr; // m_run's
    MainView *m_window = nullptr;
};

void TestScanResultFlow::init()
{
    // The run must start before any test touches the window. The driver and window pointers are
    // taken only after a successful start.
    QVERIFY(m_run.start());
    m_flow = m_run.flow();
    m_window = m_run.window();
}

void TestScanResultFlow::cleanup()
{
    QVERIFY(m_run.stop()); // clears the faults first: releases held loads, so the worker can settle
    // The pointers are cleared so nothing uses the stopped run's objects before the next init.
    m_flow = nullptr;
    m_window = nullptr;
}

void TestScanResultFlow::connectDevice(const char *fixtureName)
{
    // The fixture is loaded before the device is attached, so the device reports the fixture's
    // data from the moment it connects.
    QVERIFY(ZuSimLoadFixture(fixture(fixtureName).toUtf8().constData()));
    m_flow->attachDevice();
    QVERIFY(m_flow->waitForConnected());
}

ZuScanResultView *TestScanResultFlow::openResults(int feature)
{
    // A tab that cannot be clicked gives null. That skips the page switch and the results-window
    // lookup.
    if (!m_flow->clickTab(static_cast<FeatureModel>(feature)))
        return nullptr;
    auto *model = qobject_cast<EraseScanFlowModel *>(m_window->model(feature));
    // The flow model is switched straight to its results page, without going through the start
    // page's scan button.
    model->SwitchPage(EraseScanFlowModel::ScanResultPage);
    // Feature 2 reads the deleted-files model. Any other feature reads the private-data model at
    // index 3.
    ZuScanResultView *view = feature == 2
                                 ? qobject_cast<ZuEraseDeletedFilesModel *>(m_window->model(2))->resultsWindow()
                                 : qobject_cast<ZuErasePrivateDataModel *>(m_window->model(3))->resultsWindow();
    // Lets the queued show and layout events of the page switch run before the view is used.
    QCoreApplication::processEvents();
    return view;
}

void TestScanResultFlow::runScan(ZuScanResultView *view)
{
    startScan(view);
    // The scan counts as finished only once the view reports its results loaded, waited for up to
    // kWait.
    QTRY_VERIFY_WITH_TIMEOUT(view->isResultLoaded(), kWait);
}

void TestScanResultFlow::deletedDataScan()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(2);
    // The opened feature must now be the main window's current model.
    QCOMPARE(m_window->GetCurrentModelIndex(), 2);
    QVERIFY(view->IsShowing());
    // Before the scan, the tree holds one item for each of the ten deleted-data kinds, matching
    // the ten entries of the expected list below.
    QCOMPARE(view->kindTree()->topLevelItemCount(), 10);
    runScan(view);

    // Deleted records only: conversations with a deleted message, deleted contacts, ...
    using namespace ScanKind;
    const QList<QPair<int, int>> expected = {{Message, 2},        {Contact, 1},       {Calendar, 1}, {CallHistory, 1},
                                             {ScanKind::Note, 1}, {SafariHistory, 1}, {Bookmark, 1}, {Photo, 1},
                                             {VoiceMemo, 1},      {WeChat, 1}};
    for (const auto &kind : expected) {
        QCOMPARE(shownCount(view, kind.first), kind.second);
        QVERIFY(!view->kindItem(kind.first)->isDisabled());
        // The tests treat 2 as fully ticked, 1 as partly ticked and 0 as unticked. Every kind that
        // found records starts fully ticked.
        QCOMPARE(view->kindBox(kind.first)->checkState(), 2);
    }
    // The second WeChat account keeps its deleted conversation: an item of its own.
    QCOMPARE(view->kindTree()->topLevelItemCount(), 11);
    // The account item comes after the ten kind items. Column 3 holds the account's key and column
    // 2 its label with the count that shownCount parses.
    QTreeWidgetItem *account = view->kindTree()->topLevelItem(10);
    QCOMPARE(account->text(3), QStringLiteral("WeChat_1"));
    QCOMPARE(account->text(2), QStringLiteral("WeChat_1 (1)"));
    // The account's own box starts ticked along with the WeChat kind.
    QCOMPARE(view->weChatAccountBox(1)->checkState(), 2);
    // Header: 2 conversations + 1 contact + one record each of eight kinds + 2 WeChat.
    QCOMPARE(headerCount(view), QStringLiteral("12"));
    QCOMPARE(view->currentItem(), view->kindItem(Message));
    QVERIFY(view->kindItem(Message)->isSelected());
    QVERIFY(view->kindPage(Message) && view->kindPage(Message)->isVisible());
    QVERIFY(eraseNowEnabled(view));
    // pushButton_2 is the Stop button, which is hidden once the scan has ended.
    QVERIFY(!button(view, "pushButton_2")->isVisible());
    saveShot(m_window, QStringLiteral("scan_results_deleted"));
    // The first kind's page is shown once at the end of the scan.
    QCOMPARE(m_flow->logText().count(QStringLiteral("SHOW_MSG")), 1);
    // The window's list holds the deleted records only; the store keeps every one.
    for (const SmsConversationRecord &c : view->lists().smsConversations) {
        // Each conversation the window keeps has at least one deleted message.
        QVERIFY(std::any_of(c.m_messages.cbegin(), c.m_messages.cend(),
                            [](const SmsMessageRecord &m) { return m.m_deleted; }));
    }
    // The global store keeps the conversations without deleted messages, so it holds more than the
    // window's filtered list.
    QVERIFY(CGlobalData::GetInstance()->m_smsConversations.size() > view->lists().smsConversations.size());
}

void TestScanResultFlow::privateDataScan()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(3);
    // The private-data tree starts with fifteen kind items, one for each kind in the expected
    // list.
    QCOMPARE(view->kindTree()->topLevelItemCount(), 15);
    runScan(view);

    using namespace ScanKind;
    const QList<QPair<int, int>> expected = {{Message, 2},
                                             {CallHistory, 2},
                                             {SafariCookie, 2},
                                             {ScanKind::SafariCache, 1},
                                             {SafariHistory, 2},
                                             {Photo, 3},
                                             {ScanKind::Note, 2},
                                             {SmsAttachment, 1},
                                             {NoteAttachment, 1},
                                             {WhatsApp, 2},
                                             {WhatsAppAttachment, 1},
                                             {Viber, 2},
                                             {Kik, 1},
                                             {KikAttachment, 1},
                                             {WeChat, 2}};
    for (const auto &kind : expected)
        QCOMPARE(shownCount(view, kind.first), kind.second);
    // The account without present messages is gone: no account item.
    QCOMPARE(view->kindTree()->topLevelItemCount(), 15);
    // 2+1 messages, 3 photos, 2+1 notes, 2 calls, 2+1 WhatsApp, 2 history, 2 cookies,
    // 1 cache, 2 Viber, 1+1 Kik, 2 WeChat.
    QCOMPARE(headerCount(view), QStringLiteral("25"));
    QCOMPARE(view->currentItem(), view->kindItem(Message));
    QVERIFY(eraseNowEnabled(view));
    // The scan-type label is compared with its leading spaces, exactly as the view sets it.
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("label_Scan_Type"))->text(), QStringLiteral("    Private Data"));
    // Converted chats: one per store conversation, in order.
    QCOMPARE(view->lists().viberSessions.size(), CGlobalData::GetInstance()->m_viberSessions.size());
    // The second converted Viber chat is named by its number, as the fixture gives it.
    QCOMPARE(view->lists().viberSessions.at(1).m_name, QStringLiteral("+49302222"));
    saveShot(m_window, QStringLiteral("scan_results_private"));
}

void TestScanResultFlow::stopAnsweredNoThenYes()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(2);
    // Photos are the seventh load: it never finishes, voice memos and WeChat wait behind it.
    ZuSimHoldLoads("photos", true);
    startScan(view);
    // Bookmarks come just before photos, so this waits until every load ahead of the held one has
    // reported.
    QTRY_VERIFY_WITH_TIMEOUT(view->isKindDone(ScanLoad::Bookmark), kWait);

    // Answer 2 declines the Stop confirmation, so the scan must keep running and stay unloaded.
    ZuMessageBox::setNextAnswer(2);
    button(view, "pushButton_2")->click();
    QVERIFY(view->isScanRunning());
    QVERIFY(!view->isResultLoaded());

    // Answer 1 confirms, and the scan ends at once without waiting for the held load.
    ZuMessageBox::setNextAnswer(1);
    button(view, "pushButton_2")->click();
    QVERIFY(!view->isScanRunning());
    QTRY_VERIFY_WITH_TIMEOUT(view->isResultLoaded(), kWait);
    // The kinds that reported keep their counts; the cut-off ones count 0, disabled.
    QCOMPARE(shownCount(view, ScanKind::Message), 2);
    QCOMPARE(shownCount(view, ScanKind::Bookmark), 1);
    for (int kind : {ScanKind::Photo, ScanKind::VoiceMemo, ScanKind::WeChat}) {
        QCOMPARE(shownCount(view, kind), 0);
        QVERIFY(view->kindItem(kind)->isDisabled());
        QCOMPARE(view->kindBox(kind)->checkState(), 0);
    }
    // The full deleted scan totals 12. Cutting off photos (1), voice memos (1) and WeChat (2)
    // leaves 12 - 4 = 8.
    QCOMPARE(headerCount(view), QStringLiteral("8"));
    QVERIFY(eraseNowEnabled(view));

    // The held load ends after the stop: whatever it publishes is never offered.
    ZuSimHoldLoads("photos", false);
    // Waits until the worker has finished the released load, so anything it publishes has had a
    // chance to reach the window.
    QVERIFY(engineSettled(kWait));
    QCOMPARE(shownCount(view, ScanKind::Photo), 0);
    // Neither the late photos nor the cut-off WeChat kind may reach the erase selection.
    for (const ScanKindPick &pick : view->eraseSelection())
        QVERIFY(pick.kind != ScanKind::Photo && pick.kind != ScanKind::WeChat);
    // A second Stop cannot end the scan again.
    QVERIFY(!button(view, "pushButton_2")->isVisible());
}

void TestScanResultFlow::emptyScanShowsNoDataPage()
{
    connectDevice("empty.json");
    ZuScanResultView *view = openResults(2);
    runScan(view);
    // With no records, the scanning page stays up as the no-data page in place of a record page.
    QVERIFY(view->scanningPage());
    QVERIFY(view->scanningPage()->isVisible());
    QVERIFY(view->scanningPage()->textBox()->isVisible());
    QVERIFY(!eraseNowEnabled(view));
    // No tree item is current, since there is no kind to select.
    QVERIFY(!view->currentItem());
    for (int i = 0; i < view->kindTree()->topLevelItemCount(); ++i)
        QVERIFY(view->kindTree()->topLevelItem(i)->isDisabled());
    // The scanning animation gives way to the still no-data picture.
    auto *picture = view->scanningPage()->findChild<QLabel *>(QStringLiteral("labelImageMax"));
    QVERIFY(picture);
    QVERIFY(!picture->movie());
    // The scanning animation must be absent or stopped.
    QVERIFY(!view->scanningPage()->movie() || view->scanningPage()->movie()->state() != QMovie::Running);
    const QImage still(QStringLiteral(VESTO_BIN_DIR "/skin/erase_scanning_no_data.png"));
    QVERIFY(!still.isNull());
    // Both images are converted to ARGB32 first, so only the pixels are compared, not the pixel
    // format.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             still.convertToFormat(QImage::Format_ARGB32));
    saveShot(m_window, QStringLiteral("scan_results_no_data"));
}

void TestScanResultFlow::feedbackDialogSurvivesDeviceRemoval()
{
    connectDevice("empty.json");
    ZuScanResultView *view = openResults(3);
    runScan(view);
    // QPointer turns null when the page is deleted. The callback uses this to see that the page is
    // gone.
    QPointer<ScanningData> page = view->scanningPage();
    QPointer<QWidget> dialog;
    bool opened = false;
    bool survived = false;
    // The callback runs while the next modal is open. It detaches the device under it and records
    // whether the dialog outlived the page that opened it.
    onNextModal([&](QWidget *modal) {
        opened = qobject_cast<ZuFeedback *>(modal) != nullptr;
        dialog = modal;
        // The device leaves while the dialog is open: the window resets and deletes the
        // page that opened it.
        m_flow->detachDevice();
        // The detach makes the main window switch to model index 5, waited for here inside the
        // dialog's own run.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), 5, kWait);
        // Survival means the page was deleted while the dialog still exists and is still shown.
        survived = !page && dialog && dialog->isVisible();
        // Rejecting closes the dialog so the modal run ends and the test goes on.
        qobject_cast<QDialog *>(modal)->reject();
    });
    auto *link = page->findChild<QLabel *>(QStringLiteral("label_3"));
    // Emitting linkActivated with this link text opens the dialog as a click on the page's help
    // link does.
    emit link->linkActivated(QStringLiteral("vesto_help"));
    QTRY_VERIFY_WITH_TIMEOUT(opened, kWait);
    QVERIFY(survived);
    // The closed dialog is released.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, kWait);
}

void TestScanResultFlow::backDuringScanStopsAndNextScanMatches()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(2);
    ZuSimHoldLoads("photos", true);
    startScan(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->isKindDone(ScanLoad::Bookmark), kWait);
    ZuMessageBox::setNextAnswer(1);
    // Back during a running scan asks first. Answer 1 confirms, which stops the scan and returns
    // to the start page.
    button(view, "btnBack")->click();
    auto *model = qobject_cast<EraseScanFlowModel *>(m_window->model(2));
    QCOMPARE(model->stackedWidget()->currentIndex(), int(EraseScanFlowModel::StartPage));
    QVERIFY(!view->IsShowing());
    QVERIFY(!view->isScanRunning());
    // The window and the store are empty again.
    QCOMPARE(CGlobalData::GetInstance()->m_smsConversations.size(), 0);
    QCOMPARE(shownCount(view, ScanKind::Message), 0);

    // The stopped load ends; the loads queued behind it never report.
    ZuSimHoldLoads("photos", false);
    QVERIFY(engineSettled(kWait));
    // The loads queued behind the stopped one never report, even after it finishes.
    QVERIFY(!view->isKindDone(ScanLoad::Photo));
    QVERIFY(!view->isKindDone(ScanLoad::WeChat));

    // A fresh scan after the stopped one must reach the full counts (12 in total, photos 1), so
    // nothing left over from the cut-off run is added or lost.
    model->SwitchPage(EraseScanFlowModel::ScanResultPage);
    runScan(view);
    QCOMPARE(headerCount(view), QStringLiteral("12"));
    QCOMPARE(shownCount(view, ScanKind::Photo), 1);
    QCOMPARE(shownCount(view, ScanKind::Message), 2);
}

void TestScanResultFlow::scanTwiceGivesSameCounts()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(3);
    runScan(view);
    QList<int> first;
    // Counts are gathered in the order scanKindsOfMode returns the kinds, so the two lists line up
    // kind by kind.
    for (const ScanKindInfo *info : scanKindsOfMode(1))
        first << shownCount(view, info->kind);
    const QString total = headerCount(view);

    runScan(view); // StartScan resets the window first
    QList<int> second;
    for (const ScanKindInfo *info : scanKindsOfMode(1))
        second << shownCount(view, info->kind);
    QCOMPARE(second, first);
    // The header total must also repeat, which shows the second scan did not add to the first.
    QCOMPARE(headerCount(view), total);
}

void TestScanResultFlow::failedLoadsEndTheScanWithNothingOffered()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(2);
    // Every record load fails at its report: the scan still ends, and nothing is offered.
    ZuSimFailAtNotification(ZuSimDefaultHandle(), ZU_SIM_JOB_LOAD, 1, -5);
    runScan(view);
    // Every kind of mode 0 ends at a count of 0 rather than -1, so each kind item still exists.
    for (const ScanKindInfo *info : scanKindsOfMode(0))
        QCOMPARE(shownCount(view, info->kind), 0);
    // With nothing found there is no pick, Erase Now stays off and the no-data page is shown.
    QVERIFY(view->eraseSelection().isEmpty());
    QVERIFY(!eraseNowEnabled(view));
    QVERIFY(view->scanningPage() && view->scanningPage()->isVisible());
}

void TestScanResultFlow::privateCacheAndNotePagesReachTheReadOut()
{
    connectDevice("records.json");
    ZuScanResultView *view = openResults(3);
    runScan(view);
    // The page ticks act on these lists, so a page click shows up in them directly.
    ScanResultLists *store = &view->lists(); // the records the pages tick
    QCOMPARE(shownCount(view, ScanKind::SafariCache), 3);
    // The note with neither title nor text is not offered.
    QCOMPARE(shownCount(view, ScanKind::Note), 3);

    // Safari cache: entries collapsed, a click opens one, a box picks it.
    auto *cache = qobject_cast<SafariCache *>(openRecordPage(view, ScanKind::SafariCache));
    QVERIFY(cache);
    QVERIFY(cache->headerBox()->isVisible());
    QCOMPARE(cache->model()->rowCount(), 3);
    // Cache entries start collapsed, one row each, so row 2 is the third entry.
    QCOMPARE(cellText(cache, 2, SafariCache::ItemColumn), QStringLiteral("https://c.example/大"));
    QCOMPARE(cellText(cache, 0, SafariCache::CountColumn), QStringLiteral("3"));
    QCOMPARE(cellText(cache, 0, SafariCache::SizeColumn), QStringLiteral("900 B"));
    // Entry 0 is expanded first. FirstRowOfRecord(2) is then taken after that expansion, so the
    // click lands on entry 2's shifted row.
    for (int entry : {0, 2}) {
        const QRect cell =
            cache->table()->visualRect(cache->model()->index(cache->FirstRowOfRecord(entry), SafariCache::ItemColumn));
        QTest::mouseClick(cache->table()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The first entry adds its 3 files (count "3") and the third adds 2, giving 3 + 3 + 2 = 8
    // rows. Rows 1 to 3 are entry 0's files, row 4 is entry 1 and rows 6 and 7 are entry 2's
    // files.
    QCOMPARE(cache->model()->rowCount(), 8);
    QCOMPARE(cellText(cache, 3, SafariCache::ItemColumn), QStringLiteral("fsCachedData/A3"));
    QCOMPARE(cellText(cache, 7, SafariCache::ItemColumn), QStringLiteral("fsCachedData/C2"));
    QCOMPARE(cellText(cache, 7, SafariCache::SizeColumn), QStringLiteral("600 B"));
    saveShot(m_window, QStringLiteral("safari_cache_page"));
    const QRect entry = cache->table()->visualRect(cache->model()->index(4, 0));
    // Row 4 is entry 1's own row. Its box click unticks that record and leaves entries 0 and 2
    // picked.
    QTest::mouseClick(cache->table()->viewport(), Qt::LeftButton, {}, ZuCheckStateDelegate::boxRect(entry).center());
    QVERIFY(!store->safariCache.at(1).m_checked);
    QCOMPARE(view->kindBox(ScanKind::SafariCache)->checkState(), 1);
    QCOMPARE(pickedIds(view, ScanKind::SafariCache),
             (QList<qint64>{store->safariCache.at(0).m_id, store->safariCache.at(2).m_id}));
    // The tree box unticks every entry, and the page follows.
    view->onKindBoxClicked(ScanKind::SafariCache, false);
    QTRY_COMPARE(cache->headerBox()->checkState(), 0);
    // With every entry unticked the kind drops out of the selection entirely.
    QCOMPARE(pickedIds(view, ScanKind::SafariCache), QList<qint64>{-1});

    // Notes: the store's own records, texts as the device gave them.
    auto *notes = qobject_cast<Note *>(openRecordPage(view, ScanKind::Note));
    QVERIFY(notes);
    // Opening the notes page hides the cache page.
    QVERIFY(!cache->isVisible());
    QCOMPARE(notes->model()->rowCount(), 3);
    QCOMPARE(store->notes.size(), 3);
    // The first note is shown at first, with its title in the title label.
    QCOMPARE(notes->titleLabel()->text(), QStringLiteral("Einkaufsliste Größe"));
    const QList<QLabel *> bubbles = notes->bubbles();
    QCOMPARE(bubbles.size(), 3);
    // The bubbles become visible once the page has laid them out, so this waits for it.
    QTRY_VERIFY(bubbles.at(2)->isVisible());
    QCOMPARE(bubbles.at(0)->text(), QStringLiteral("Milch"));
    // The second bubble carries a picture rather than text.
    QVERIFY(!bubbles.at(1)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(bubbles.at(2)->text(), QStringLiteral("Brot"));
    // The summary cell starts with the note's title followed by a line break.
    QVERIFY(cellText(notes, 1, Note::SummaryColumn).startsWith(QStringLiteral("王小明的笔记\n")));
    const QRect markup = notes->table()->visualRect(notes->model()->index(2, Note::SummaryColumn));
    QTest::mouseClick(notes->table()->viewport(), Qt::LeftButton, {}, markup.center());
    QCOMPARE(notes->titleLabel()->text(), QStringLiteral("<b>Markup</b>"));
    // Plain-text format keeps markup in titles and bubbles literal, so the tags show as typed.
    QCOMPARE(notes->titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(notes->bubbles().at(0)->text(), QStringLiteral("a <i>b</i>"));
    QTRY_VERIFY(notes->bubbles().at(0)->isVisible());
    saveShot(m_window, QStringLiteral("note_page"));

    // Unticked on the page: that note leaves the read-out, the others stay.
    const QRect second = notes->table()->visualRect(notes->model()->index(1, 0));
    // Unticking the second note leaves notes 0 and 2 in the selection and the tree box partly
    // ticked.
    QTest::mouseClick(notes->table()->viewport(), Qt::LeftButton, {}, ZuCheckStateDelegate::boxRect(second).center());
    QVERIFY(!store->notes.at(1).m_checked);
    QCOMPARE(view->kindBox(ScanKind::Note)->checkState(), 1);
    QCOMPARE(pickedIds(view, ScanKind::Note), (QList<qint64>{store->notes.at(0).m_id, store->notes.at(2).m_id}));
    // A second click on the same box ticks it again, and the kind returns to fully ticked with all
    // three ids.
    QTest::mouseClick(notes->table()->viewport(), Qt::LeftButton, {}, ZuCheckStateDelegate::boxRect(second).center());
    QCOMPARE(view->kindBox(ScanKind::Note)->checkState(), 2);
    QCOMPARE(pickedIds(view, ScanKind::Note).size(), 3);
    // The tree box clears the page; the page's rows follow without a word back.
    view->onKindBoxClicked(ScanKind::Note, false);
    // The page's state follows the tree box without a signal back to the view.
    QCOMPARE(notes->CheckState(), 0);
    QCOMPARE(view->kindBox(ScanKind::Note)->checkState(), 0);
    for (const ScanKindPick &pick : view->eraseSelection())
        QVERIFY(pick.kind != ScanKind::Note && pick.kind != ScanKind::SafariCache);
}

void TestScanResultFlow::deletedNotePageShowsDeletedNotes()
{
    connectDevice("records.json");
    ZuScanResultView *view = openResults(2);
    runScan(view);
    auto *notes = qobject_cast<Note *>(openRecordPage(view, ScanKind::Note));
    QVERIFY(notes);
    QCOMPARE(notes->model()->rowCount(), 1);
    // Deleted-data pages hide the check column, so their rows cannot be ticked one by one.
    QVERIFY(notes->table()->isColumnHidden(Note::CheckColumn));
    QCOMPARE(notes->titleLabel()->text(), QStringLiteral("Old note"));
    QCOMPARE(notes->bubbles().at(0)->text(), QStringLiteral("gone"));
    QTRY_VERIFY(notes->bubbles().at(0)->isVisible());
    saveShot(m_window, QStringLiteral("note_page_deleted"));
}

// A deleted call to a contact who still exists is named after that contact, whether the
// call log is read before or after the window took the message load: the window never
// filters the contacts the call-log loader names its calls from.
void TestScanResultFlow::contactNamesDoNotDependOnTheLoadOrder()
{
    connectDevice("names.json");
    ZuScanResultView *view = openResults(2);
    // Twenty runs alternate the two load orders, so an order-dependent result would fail at least
    // one run.
    for (int run = 0; run < 20; ++run) {
        // Even runs: the calendar load, queued between messages and call log, is held
        // until the window has taken the message load, so the call log is read after it.
        const bool callsAfterMessages = run % 2 == 0;
        if (callsAfterMessages)
            ZuSimHoldLoads("calendar", true);
        startScan(view);
        if (callsAfterMessages) {
            QTRY_VERIFY_WITH_TIMEOUT(view->isKindDone(ScanLoad::Message), kWait);
            // The calendar load is released only after the message load has reached the window, so
            // the call log is read after it.
            ZuSimHoldLoads("calendar", false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(view->isResultLoaded(), kWait);
        RecordTablePage *calls = openRecordPage(view, ScanKind::CallHistory);
        QVERIFY2(calls, qPrintable(QStringLiteral("run %1").arg(run)));
        QCOMPARE(calls->model()->rowCount(), 2);
        QStringList names;
        for (int row = 0; row < 2; ++row) {
            // Exactly one row must carry this number, and it must be named after the existing
            // contact.
            if (cellText(calls, row, CallLogView::NumberColumn) == QLatin1String("+49 30 1111"))
                names << cellText(calls, row, CallLogView::NameColumn);
        }
        QCOMPARE(names, QStringList{QStringLiteral("Anna")});
        // The contact list the window offers holds the deleted contact only.
        QCOMPARE(view->lists().contacts.size(), 1);
        QCOMPARE(view->lists().contacts.at(0).m_name, QStringLiteral("Old Friend"));
    }
}

// The tabs are locked from the start page's button on; leaving the results with Back
// while the loads still run stops them, and nothing else would unlock the tabs.
void TestScanResultFlow::backDuringTheLoadsUnlocksEveryTab()
{
    connectDevice("scan.json");
    const FeatureModel feature = FeatureModel::EraseDeletedFiles;
    QVERIFY(m_flow->clickTab(feature));
    // Starts from the start page, whose scan button locks the tabs.
    QVERIFY(m_flow->waitForPage(feature, EraseScanFlowModel::StartPage));
    ZuSimHoldLoads("photos", true);
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_scan")));
    QVERIFY(m_flow->waitForPage(feature, EraseScanFlowModel::ScanResultPage, kWait));
    ZuScanResultView *view = qobject_cast<ZuEraseDeletedFilesModel *>(m_window->model(2))->resultsWindow();
    QTRY_VERIFY_WITH_TIMEOUT(view->isKindDone(ScanLoad::Bookmark), kWait);
    QVERIFY(view->isScanRunning());
    // While the loads run, the other feature tabs are locked.
    QVERIFY(!m_flow->tabEnabled(FeatureModel::OneKeyClean));

    m_flow->answerNextBox(ZuMessageBox::Yes);
    QVERIFY(m_flow->clickButton(QStringLiteral("btnBack")));
    QVERIFY(m_flow->waitForPage(feature, EraseScanFlowModel::StartPage));
    QVERIFY(!view->isScanRunning());
    // Back with Yes stops the scan and unlocks every tab at once, before the held load has ended.
    QVERIFY(m_flow->allTabs(true));
    ZuSimHoldLoads("photos", false);
    // Once no simulator jobs remain, the tabs must still be unlocked, so the late end of the held
    // load does not lock them again.
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(m_flow->clickTab(FeatureModel::OneKeyClean));
}

void TestScanResultFlow::weChatKindCarriesItsAccountRows_data()
{
    // Each row gives the feature to open, the fixture to load and the number of conversations
    // expected under WeChat account 1.
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("fixturePath");
    QTest::addColumn<int>("accountConversations");
    QTest::newRow("deleted data") << 2 << fixture("scan.json") << 1;
    // The program's own device: "WeChat_1 (6)".
    QTest::newRow("private data") << 3 << QStringLiteral(VESTO_SOURCE_DIR "/device/fixture/zudriver_fixture.json") << 6;
}

void TestScanResultFlow::weChatKindCarriesItsAccountRows()
{
    // Every kind unticked, WeChat last: its account row goes with it, nothing is picked and
    // Erase Now is off. Ticked again, the kind brings its accounts back.
    QFETCH(int, feature);
    QFETCH(QString, fixturePath);
    QFETCH(int, accountConversations);
    QVERIFY(ZuSimLoadFixture(fixturePath.toUtf8().constData()));
    m_flow->attachDevice();
    QVERIFY(m_flow->waitForConnected());
    ZuScanResultView *view = openResults(feature);
    QVERIFY(view);
    runScan(view);
    CStrangeCheckbox *account = view->weChatAccountBox(1);
    QVERIFY(account);
    // The account's conversation count must match the row's value before any box is touched.
    QCOMPARE(view->lists().weChatConversationCount(1), accountConversations);
    QCOMPARE(account->checkState(), 2);
    QVERIFY(eraseNowEnabled(view));

    auto click = [](CStrangeCheckbox *box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    };
    CStrangeCheckbox *weChat = view->kindBox(ScanKind::WeChat);
    // Every ticked kind except WeChat is unticked. Kinds without a box are skipped.
    for (const ScanKindInfo *info : scanKindsOfMode(view->viewMode())) {
        CStrangeCheckbox *box = view->kindBox(info->kind);
        if (box && info->kind != ScanKind::WeChat && box->checkState() != 0)
            click(box);
    }
    // The WeChat pick alone keeps Erase Now enabled.
    QVERIFY(eraseNowEnabled(view)); // WeChat still picked
    // Unticking WeChat last unticks its account box and every conversation of the account, which
    // leaves nothing picked.
    click(weChat);
    QCOMPARE(weChat->checkState(), 0);
    QCOMPARE(account->checkState(), 0);
    for (const QSharedPointer<WeChatSessionRecord> &session : view->lists().weChatAccounts.at(1).m_conversations)
        QVERIFY(!session->m_checked);
    QVERIFY(view->eraseSelection().isEmpty());
    QVERIFY(!eraseNowEnabled(view));

    // Ticking the kind again ticks the account and returns each of its conversations to the WeChat
    // pick.
    click(weChat);
    QCOMPARE(account->checkState(), 2);
    QVERIFY(eraseNowEnabled(view));
    const QList<qint64> picked = pickedIds(view, ScanKind::WeChat);
    for (const QSharedPointer<WeChatSessionRecord> &session : view->lists().weChatAccounts.at(1).m_conversations)
        QVERIFY(picked.contains(session->m_id));
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include below is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestScanResultFlow)
#include "TestScanResultFlow.moc"

void TestScanResultFlow::privateRecordPagesReachBoxesAndStore()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(3);
    runScan(view);
    // Pages tick these same records, so the store shows each page click directly.
    ScanResultLists *store = &view->lists(); // the records the pages tick

    RecordTablePage *calls = openRecordPage(view, ScanKind::CallHistory);
    QVERIFY(calls);
    QCOMPARE(calls->model()->rowCount(), 2);
    // The first call's number is matched to the contact name "Anna".
    QCOMPARE(cellText(calls, 0, CallLogView::NumberColumn), QStringLiteral("+49 30 1111"));
    QCOMPARE(cellText(calls, 0, CallLogView::NameColumn), QStringLiteral("Anna"));
    QCOMPARE(cellText(calls, 0, CallLogView::TypeColumn), QStringLiteral("outgoing"));
    QCOMPARE(cellText(calls, 1, CallLogView::TypeColumn), QStringLiteral("incoming"));
    QVERIFY(calls->headerBox()->isVisible());
    saveShot(m_window, QStringLiteral("call_history_page"));

    // A row box unticked on the page: the record, the tree box and the read-out follow.
    const QRect cell = calls->table()->visualRect(calls->model()->index(0, 0));
    // The row's box is clicked inside the rectangle the delegate draws it in, not at the cell's
    // centre.
    QTest::mouseClick(calls->table()->viewport(), Qt::LeftButton, {}, ZuCheckStateDelegate::boxRect(cell).center());
    QVERIFY(!store->callLogs.at(0).m_checked);
    QCOMPARE(view->kindBox(ScanKind::CallHistory)->checkState(), 1);
    // With the first call unticked, only the second call's id remains picked.
    QCOMPARE(pickedIds(view, ScanKind::CallHistory), QList<qint64>{store->callLogs.at(1).m_id});

    // The header box clears the page: the kind leaves the read-out.
    QTest::mouseClick(calls->headerBox()->box(), Qt::LeftButton); // some -> all
    QCOMPARE(view->kindBox(ScanKind::CallHistory)->checkState(), 2);
    QTest::mouseClick(calls->headerBox()->box(), Qt::LeftButton); // all -> none
    // A second header click goes from all to none, and the kind leaves the selection.
    QCOMPARE(view->kindBox(ScanKind::CallHistory)->checkState(), 0);
    QCOMPARE(pickedIds(view, ScanKind::CallHistory), QList<qint64>{-1});

    // The tree box ticks the page again.
    view->onKindBoxClicked(ScanKind::CallHistory, true);
    // The tree box ticks every row again, so both call ids are picked.
    QTRY_COMPARE(calls->headerBox()->checkState(), 2);
    QCOMPARE(pickedIds(view, ScanKind::CallHistory).size(), 2);

    RecordTablePage *history = openRecordPage(view, ScanKind::SafariHistory);
    QVERIFY(history);
    // Opening another kind's page hides the calls page.
    QVERIFY(!calls->isVisible());
    QCOMPARE(history->model()->rowCount(), 2);
    const QRect visit = history->table()->visualRect(history->model()->index(1, 0));
    QTest::mouseClick(history->table()->viewport(), Qt::LeftButton, {}, ZuCheckStateDelegate::boxRect(visit).center());
    QCOMPARE(view->kindBox(ScanKind::SafariHistory)->checkState(), 1);
    // Unticking the second visit leaves only the first visit's id.
    QCOMPARE(pickedIds(view, ScanKind::SafariHistory), QList<qint64>{store->safariHistory.at(0).m_id});

    RecordTablePage *cookies = openRecordPage(view, ScanKind::SafariCookie);
    QVERIFY(cookies);
    QCOMPARE(cookies->model()->rowCount(), 2);
    // Column 4 of the cookies page shows the size formatted as "100 B".
    QCOMPARE(cellText(cookies, 0, 4), QStringLiteral("100 B"));
    view->onKindBoxClicked(ScanKind::SafariCookie, false);
    QCOMPARE(pickedIds(view, ScanKind::SafariCookie), QList<qint64>{-1});
    // Unticking the kind from the tree also clears the records in the store.
    QVERIFY(!store->safariCookies.at(1).m_checked);
}

void TestScanResultFlow::deletedRecordPagesShowTheFixture()
{
    connectDevice("scan.json");
    ZuScanResultView *view = openResults(2);
    runScan(view);

    RecordTablePage *calls = openRecordPage(view, ScanKind::CallHistory);
    QVERIFY(calls);
    QCOMPARE(calls->model()->rowCount(), 1);
    QCOMPARE(cellText(calls, 0, CallLogView::NameColumn), QStringLiteral("Old Müller"));
    QCOMPARE(cellText(calls, 0, CallLogView::TypeColumn), QStringLiteral("imcoming missed"));
    // The deleted call page hides its check column, like the other deleted-data pages.
    QVERIFY(calls->table()->isColumnHidden(CallLogView::CheckColumn));

    RecordTablePage *contacts = openRecordPage(view, ScanKind::Contact);
    QVERIFY(contacts);
    QCOMPARE(contacts->model()->rowCount(), 1);
    QCOMPARE(cellText(contacts, 0, ContactView::NameColumn), QStringLiteral("Old Müller"));
    QCOMPARE(cellText(contacts, 0, ContactView::CompanyColumn), QStringLiteral("Bäckerei Größe 北京"));
    QCOMPARE(cellText(contacts, 0, ContactView::PhoneColumn), QStringLiteral("+49303333"));
    saveShot(m_window, QStringLiteral("contacts_page"));
    // Contacts go as a whole kind: the tree box alone decides.
    view->onKindBoxClicked(ScanKind::Contact, false);
    // Contacts have no per-row picks, so the tree box alone clears the page and removes the kind
    // from the selection.
    QCOMPARE(contacts->CheckState(), 0);
    for (const ScanKindPick &pick : view->eraseSelection())
        QVERIFY(pick.kind != ScanKind::Contact);

    auto *calendar = qobject_cast<CallendarView *>(openRecordPage(view, ScanKind::Calendar));
    QVERIFY(calendar);
    // The calendar page's title label shows the deleted event's title.
    QCOMPARE(calendar->titleLabel()->text(), QStringLiteral("Old"));
    RecordTablePage *bookmarks = openRecordPage(view, ScanKind::Bookmark);
    QVERIFY(bookmarks);
    // Column 3 of the bookmarks page holds the bookmark's address.
    QCOMPARE(cellText(bookmarks, 0, 3), QStringLiteral("https://old.example"));
}
