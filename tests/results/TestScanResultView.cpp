// The results window without a device: the tree and its refresh, the progress, the
// lifecycle guards and the check-state protocol between kind boxes, pages and records.
#include "StoreFixture.h"

#include "CStrangeCheckbox.h"
#include "GlobalData.h"
#include "CallLogView.h"
#include "RecordTableModel.h"
#include "RecordTablePage.h"
#include "ZuHeaderCheckBox.h"
#include "ScanKinds.h"
#include "RecordingShellServices.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "ZuCustomNOButton.h"
#include "ZuScanResultView.h"
#include "ZuStyleTreeWidget.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidgetItem>

namespace {

void emitLoad(ScanLoad load)
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    switch (load) {
    case ScanLoad::Message: hub->emitLoadSMSData(); break;
    case ScanLoad::Photo: hub->emitLoadPhotoAndVideoData(); break;
    case ScanLoad::Note: hub->emitLoadNoteData(); break;
    case ScanLoad::CallLog: hub->emitLoadCallLogData(); break;
    case ScanLoad::WhatsApp: hub->emitLoadWhatsAppData(); break;
    case ScanLoad::SafariHistory: hub->emitLoadSafariHistoryData(); break;
    case ScanLoad::SafariCookie: hub->emitLoadSafariCookieData(); break;
    case ScanLoad::SafariCache: hub->emitLoadSafariCacheData(); break;
    case ScanLoad::Viber: hub->emitLoadViberData(); break;
    case ScanLoad::Kik: hub->emitLoadKikData(); break;
    case ScanLoad::WeChat: hub->emitLoadWeChatData(); break;
    case ScanLoad::Calendar: hub->emitLoadCallendarData(); break;
    case ScanLoad::Bookmark: hub->emitLoadBookMarkData(); break;
    case ScanLoad::VoiceMemo: hub->emitLoadVoiceMemosData(); break;
    case ScanLoad::Count: break;
    }
}

QString itemText(ZuScanResultView *view, int kind)
{
    return view->kindItem(kind)->text(2);
}

bool eraseNowEnabled(ZuScanResultView *view)
{
    return view->findChild<ZuCustomNOButton *>(QStringLiteral("btnEraseNow"))->state() != ZuCustomNOButton::Disabled;
}

} // namespace

class TestScanResultView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void treeOfEachMode_data();
    void treeOfEachMode();
    void refreshShowsCountsIconsAndTooltips();
    void progressStepsPerKind_data();
    void progressStepsPerKind();
    void signalsOutsideAScanAreDropped();
    void otherFeatureShownChangesNothing();
    void failedLoadCountsNothing();
    void boxClickWritesRecordsAndPage();
    void pageReportsSetTheBox();
    void boxesIgnoredWhileLoading();
    void wechatAccountsAndTheirBoxes();
    void eraseSelectionReadsBoxesAndFlags();
    void greyedKindOpensNothingAfterStop();
    void pageOrModelDeletedLeavesNothingDangling();

private:
    void finishScan(ZuScanResultView *view);

    RecordingShellServices m_shell;
    ZuScanResultView *m_view = nullptr;
};

void TestScanResultView::initTestCase()
{
    // m_shell installed itself when it was made.
}

void TestScanResultView::init()
{
    fillStore(CGlobalData::GetInstance());
    m_shell.modelIndex = 3;
    m_view = new ZuScanResultView(1, 3);
    m_view->resize(898, 680);
    m_view->show();
}

void TestScanResultView::cleanup()
{
    delete m_view;
    m_view = nullptr;
}

void TestScanResultView::finishScan(ZuScanResultView *view)
{
    view->StartScan();
    for (ScanLoad load : scanLoadsOfMode(view->loadMode()))
        emitLoad(load);
    QTRY_VERIFY(view->isResultLoaded());
}

void TestScanResultView::treeOfEachMode_data()
{
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("deleted data") << 0 << QStringList{"Message",    "Contact",        "Calendar", "Call History",
                                                      "Note",       "Safari History", "Bookmark", "Photos & Videos",
                                                      "Voice Memo", "WeChat"};
    QTest::newRow("private data") << 1 << QStringList{"Message",      "Call History",         "Safari Cookie",
                                                      "Safari Cache", "Safari History",       "Photos & Videos",
                                                      "Note",         "SMS Attachment",       "Memo Attachment",
                                                      "WhatsApp",     "WhatsApp Attachments", "Viber",
                                                      "Kik",          "MKik Attachment",      "WeChat"};
}

void TestScanResultView::treeOfEachMode()
{
    QFETCH(int, viewMode);
    QFETCH(QStringList, keys);
    ZuScanResultView view(viewMode, viewMode + 2);
    QTreeWidget *tree = view.kindTree();
    QCOMPARE(tree->topLevelItemCount(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        QCOMPARE(item->text(3), keys.at(i));
        QVERIFY(item->isDisabled());
        // The count follows the name, on its own line when the column is narrow.
        QVERIFY(item->text(2).endsWith(QStringLiteral(" (0)")) || item->text(2).endsWith(QStringLiteral("\n(0)")));
        auto *box = qobject_cast<CStrangeCheckbox *>(tree->itemWidget(item, 0));
        QVERIFY(box);
        QCOMPARE(box->checkState(), 0);
    }
    // Kinds of the other mode have no box.
    QCOMPARE(view.kindBox(viewMode == 0 ? ScanKind::Viber : ScanKind::Contact), nullptr);
    QVERIFY(!eraseNowEnabled(&view));
}

void TestScanResultView::refreshShowsCountsIconsAndTooltips()
{
    m_view->StartScan();
    emitLoad(ScanLoad::Photo);
    QCOMPARE(itemText(m_view, ScanKind::Photo), QStringLiteral("Photos &\nVideos (2)"));
    QCOMPARE(m_view->kindItem(ScanKind::Photo)->toolTip(2), QStringLiteral("Photos &\nVideos (2)"));
    QVERIFY(!m_view->kindItem(ScanKind::Photo)->isDisabled());
    QCOMPARE(m_view->kindBox(ScanKind::Photo)->checkState(), 2);
    // A kind whose load has not ended shows 0 even when its store list holds records.
    QVERIFY(!CGlobalData::GetInstance()->m_obLCallLogSession.isEmpty());
    QCOMPARE(itemText(m_view, ScanKind::CallHistory), QStringLiteral("Call History (0)"));
    QVERIFY(m_view->kindItem(ScanKind::CallHistory)->isDisabled());
    // A second refresh keeps the two-line name.
    m_view->RefreshKindItems(true);
    QCOMPARE(itemText(m_view, ScanKind::Photo), QStringLiteral("Photos &\nVideos (2)"));
    m_view->RefreshKindItems(false);
    QCOMPARE(itemText(m_view, ScanKind::Photo), QStringLiteral("Photos &\nVideos (0)"));
    QVERIFY(m_view->kindItem(ScanKind::Photo)->isDisabled());
}

void TestScanResultView::progressStepsPerKind_data()
{
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<int>("step");
    QTest::newRow("deleted data") << 0 << 11;
    QTest::newRow("private data") << 1 << 9;
}

void TestScanResultView::progressStepsPerKind()
{
    QFETCH(int, viewMode);
    QFETCH(int, step);
    m_shell.modelIndex = viewMode + 2;
    ZuScanResultView view(viewMode, viewMode + 2);
    view.StartScan();
    const QList<ScanLoad> loads = scanLoadsOfMode(view.loadMode());
    for (int i = 0; i < loads.size(); ++i) {
        emitLoad(loads.at(i));
        if (i + 1 < loads.size())
            QCOMPARE(view.scanProgress(), step * (i + 1));
    }
    QCOMPARE(view.scanProgress(), 99);
    QVERIFY(!view.isScanRunning());
}

void TestScanResultView::signalsOutsideAScanAreDropped()
{
    // No scan open: a late signal of a stopped scan counts nothing.
    emitLoad(ScanLoad::CallLog);
    QVERIFY(!m_view->isKindDone(ScanLoad::CallLog));
    m_view->StartScan();
    emitLoad(ScanLoad::CallLog);
    const QString once = m_view->findChild<QLabel *>(QStringLiteral("label_SizeCount"))->text();
    QCOMPARE(once, QStringLiteral("2"));
    // A second report of the same kind within one scan is not counted again.
    emitLoad(ScanLoad::CallLog);
    QCOMPARE(m_view->findChild<QLabel *>(QStringLiteral("label_SizeCount"))->text(), once);
}

void TestScanResultView::otherFeatureShownChangesNothing()
{
    m_view->StartScan();
    m_shell.modelIndex = 2;
    emitLoad(ScanLoad::CallLog);
    QVERIFY(!m_view->isKindDone(ScanLoad::CallLog));
    QCOMPARE(m_view->lists().callLogs.size(), 0); // not taken
}

void TestScanResultView::failedLoadCountsNothing()
{
    m_view->StartScan();
    CTaskCallback::GetInstance()->emitLoadFailed(CTaskCallback::LoadPhotoAndVideo, -5);
    QVERIFY(m_view->isKindDone(ScanLoad::Photo));
    QCOMPARE(CGlobalData::GetInstance()->m_photos.size(), 0);
    QCOMPARE(m_view->scanProgress(), 9);
    QVERIFY(m_view->kindItem(ScanKind::Photo)->isDisabled());
    // A load of the other mode's set is not this window's.
    CTaskCallback::GetInstance()->emitLoadFailed(CTaskCallback::LoadBookMark, -5);
    QCOMPARE(m_view->scanProgress(), 9);
}

void TestScanResultView::boxClickWritesRecordsAndPage()
{
    finishScan(m_view);
    CGlobalData *store = CGlobalData::GetInstance();
    m_view->TreeItemClicked(m_view->kindItem(ScanKind::CallHistory), 0);
    auto *page = qobject_cast<CallLogView *>(m_view->kindPage(ScanKind::CallHistory));
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->model()->rowCount(), m_view->lists().callLogs.size());
    QCOMPARE(store->m_obLCallLogSession.size(), 3); // the store's list stays whole

    m_view->onKindBoxClicked(ScanKind::CallHistory, false);
    QCOMPARE(m_view->kindBox(ScanKind::CallHistory)->checkState(), 0);
    for (const CallLogRecord &call : m_view->lists().callLogs)
        QVERIFY(!call.m_checked);
    QCOMPARE(page->CheckState(), 0);
    QTRY_COMPARE(page->headerBox()->checkState(), 0);
    // Other boxes are still checked: Erase Now stays available.
    QVERIFY(eraseNowEnabled(m_view));

    // Unchecking a kind whose page was never made still clears its records.
    m_view->onKindBoxClicked(ScanKind::Viber, false);
    for (const WhatsAppSessionRecord &chat : m_view->lists().viberSessions)
        QVERIFY(!chat.m_checked);

    m_view->onKindBoxClicked(ScanKind::CallHistory, true);
    for (const CallLogRecord &call : m_view->lists().callLogs)
        QVERIFY(call.m_checked);
    QCOMPARE(page->CheckState(), 2);
    QTRY_COMPARE(page->headerBox()->checkState(), 2);
}

void TestScanResultView::pageReportsSetTheBox()
{
    finishScan(m_view);
    for (const ScanKindInfo *info : scanKindsOfMode(1)) {
        if (m_view->kindBox(info->kind)->checkState() != 0)
            m_view->onKindBoxClicked(info->kind, false);
    }
    QVERIFY(!eraseNowEnabled(m_view));
    // A page with some rows picked reports 1: the box shows it, Erase Now comes back.
    m_view->synchronizeKindCheck(ScanKind::Photo, 1);
    QCOMPARE(m_view->kindBox(ScanKind::Photo)->checkState(), 1);
    QVERIFY(eraseNowEnabled(m_view));
    m_view->synchronizeKindCheck(ScanKind::Photo, 7); // out of range: box unchanged
    QCOMPARE(m_view->kindBox(ScanKind::Photo)->checkState(), 1);
    m_view->synchronizeKindCheck(ScanKind::Photo, 0);
    QVERIFY(!eraseNowEnabled(m_view));
    m_view->synchronizeWechatCheckSlot(2, 3); // only the first account's page reports here
    QCOMPARE(m_view->kindBox(ScanKind::WeChat)->checkState(), 0);
    m_view->synchronizeWechatCheckSlot(2, 0);
    QCOMPARE(m_view->kindBox(ScanKind::WeChat)->checkState(), 2);
    QVERIFY(eraseNowEnabled(m_view));
}

void TestScanResultView::boxesIgnoredWhileLoading()
{
    m_view->StartScan();
    emitLoad(ScanLoad::CallLog);
    CStrangeCheckbox *box = m_view->kindBox(ScanKind::CallHistory);
    box->setCheckState(0); // what a press does to the box itself
    m_view->onKindBoxClicked(ScanKind::CallHistory, false);
    QCOMPARE(box->checkState(), 2);
    for (const CallLogRecord &call : m_view->lists().callLogs)
        QVERIFY(call.m_checked);
    QVERIFY(!eraseNowEnabled(m_view));
}

void TestScanResultView::wechatAccountsAndTheirBoxes()
{
    m_shell.modelIndex = 2;
    ZuScanResultView view(0, 2);
    view.show();
    finishScan(&view);
    // Deleted data: both accounts keep a conversation, the second gets its own item.
    QTreeWidget *tree = view.kindTree();
    QCOMPARE(tree->topLevelItemCount(), 11);
    QCOMPARE(tree->topLevelItem(10)->text(3), QStringLiteral("WeChat_1"));
    QVERIFY(view.weChatAccountPage(1));
    QCOMPARE(view.weChatAccountBox(1)->checkState(), 2);
    view.synchronizeWechatListCheckSlot(1, 1);
    QCOMPARE(view.weChatAccountBox(1)->checkState(), 1);
    QCOMPARE(view.kindBox(ScanKind::WeChat)->checkState(), 2);
    view.synchronizeWechatListCheckSlot(0, 0); // account 0 reports through the WeChat box
    QCOMPARE(view.weChatAccountBox(1)->checkState(), 1);
    view.TreeItemClicked(tree->topLevelItem(10), 0);
    QVERIFY(view.weChatAccountPage(1)->isVisible());

    // A reset takes the account items out again and forgets the pages.
    view.ResetForScan();
    QCOMPARE(tree->topLevelItemCount(), 10);
    QCOMPARE(view.weChatAccountBox(1), nullptr);
    QCOMPARE(view.kindPage(ScanKind::Message), nullptr);
}

void TestScanResultView::eraseSelectionReadsBoxesAndFlags()
{
    finishScan(m_view);
    QList<PhotoRecord> &photos = m_view->lists().photos;
    photos[0].m_checked = false; // a page unticked one photo
    m_view->synchronizeKindCheck(ScanKind::Photo, 1);
    m_view->onKindBoxClicked(ScanKind::Message, false);
    QList<int> kinds;
    QList<qint64> photoIds;
    for (const ScanKindPick &pick : m_view->eraseSelection()) {
        kinds << pick.kind;
        if (pick.kind == ScanKind::Photo)
            photoIds = pick.ids;
    }
    QVERIFY(!kinds.contains(ScanKind::Message));
    QVERIFY(kinds.contains(ScanKind::Photo));
    QCOMPARE(photoIds, QList<qint64>{photos.at(1).m_id});
    QVERIFY(kinds.contains(ScanKind::WeChat));
}

// Qt reports clicks on disabled items too; and records a stopped loader leaves in the
// store after the window emptied the kind were never filtered.
void TestScanResultView::greyedKindOpensNothingAfterStop()
{
    m_view->StartScan();
    emitLoad(ScanLoad::Message);
    m_view->slotAllTaskEnd(); // what a confirmed Stop runs after stopping the loads
    QTRY_VERIFY(m_view->isResultLoaded());
    fillStore(CGlobalData::GetInstance()); // the stopped call-log loader's late records
    QTreeWidgetItem *calls = m_view->kindItem(ScanKind::CallHistory);
    QVERIFY(calls->isDisabled());
    QCOMPARE(calls->text(2), QStringLiteral("Call History (0)"));
    emit m_view->kindTree()->itemClicked(calls, 0);
    QCOMPARE(m_view->kindPage(ScanKind::CallHistory), nullptr);
    QVERIFY(m_view->kindPage(ScanKind::Message)->isVisible());
    for (const ScanKindPick &pick : m_view->eraseSelection())
        QVERIFY(pick.kind != ScanKind::CallHistory);
}

// The window and the pages only watch each other's objects: a page or a page's model
// deleted while the results are shown leaves no pointer behind.
void TestScanResultView::pageOrModelDeletedLeavesNothingDangling()
{
    finishScan(m_view);
    m_view->TreeItemClicked(m_view->kindItem(ScanKind::CallHistory), 0);
    auto *page = qobject_cast<RecordTablePage *>(m_view->kindPage(ScanKind::CallHistory));
    QVERIFY(page && page->isVisible());
    delete page->model();
    QCOMPARE(page->model(), nullptr);
    m_view->onKindBoxClicked(ScanKind::CallHistory, false); // reaches the page
    QCOMPARE(page->CheckState(), 2);
    delete page;
    QCOMPARE(m_view->kindPage(ScanKind::CallHistory), nullptr);
    m_view->TreeItemClicked(m_view->kindItem(ScanKind::Photo), 0); // hides every page
    QVERIFY(m_view->kindPage(ScanKind::Photo)->isVisible());
    m_view->TreeItemClicked(m_view->kindItem(ScanKind::CallHistory), 0); // made again
    QVERIFY(m_view->kindPage(ScanKind::CallHistory) && m_view->kindPage(ScanKind::CallHistory)->isVisible());
    delete m_view->kindPage(ScanKind::Photo);
    m_view->ResetForScan(); // deletes the pages that are left
    QCOMPARE(m_view->kindPage(ScanKind::CallHistory), nullptr);
}

QTEST_MAIN(TestScanResultView)
#include "TestScanResultView.moc"
