// The conversation pages end to end: the real main window, the simulated device with the
// scan fixture, a private-data and a deleted-data scan; ticks on the pages reach the
// store, the window's hand-off to the erase confirmation and the device's selection.
#include "FlowDriver.h"
#include "ResultsFlow.h"
#include "ScanFlowHelpers.h"

#include "CStrangeCheckbox.h"
#include "Controller.h"
#include "EraseScanFlowModel.h"
#include "GlobalData.h"
#include "MainView.h"
#include "MyMessageControl.h"
#include "MessageView.h"
#include "ScanKinds.h"
#include "TaskCallback.h"
#include "WeChatContentLabel.h"
#include "WeChatContentShow.h"
#include "WeChatSelection.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "ZuStyleCheckBoxDH.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ZuCheckStateDelegate.h"
#include "ZuCheckableListModel.h"
#include "ZuStyleTreeWidget.h"
#include "ZuWechatView.h"
#include "ZuWhatsappView.h"

#include <zudriver_sim.h>

#include <QCheckBox>
#include <QDir>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

const int kWait = 10000;

QList<qint64> pickedIds(ZuScanResultView *view, int kind)
{
    for (const ScanKindPick &pick : view->eraseSelection()) {
        if (pick.kind == kind)
            return pick.ids;
    }
    return {};
}

QWidget *openKind(ZuScanResultView *view, int kind)
{
    emit view->kindTree()->itemClicked(view->kindItem(kind), 0);
    QWidget *page = view->kindPage(kind);
    return page && page->isVisible() ? page : nullptr;
}

// Clicks a row's painted box in a shown page.
void clickBox(ConversationPage *page, int row)
{
    QTableView *table = page->table();
    const QModelIndex index = page->model()->index(row, 0);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      ZuCheckStateDelegate::boxRect(table->visualRect(index)).center());
}

// Opens a conversation with a click on its row's name cell (the list scrolled to the
// row, never sideways).
void openRow(ConversationPage *page, int row, int column)
{
    QTableView *table = page->table();
    const QModelIndex index = page->model()->index(row, column);
    table->scrollTo(page->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

void saveShot(QWidget *window, const QString &name)
{
    const QString folder = QStringLiteral(VESTO_BIN_DIR "/../screenshots/results");
    QDir().mkpath(folder);
    QCoreApplication::processEvents(); // widgets added to shown panes appear queued
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestConversationFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageTickReachesHandOff();
    void chatTickReachesHandOff();
    void viberAndKikSidesFollowTheDevice();
    void weChatMessageTickReachesStoreAndDevice();
    void deletedScanPages();

private:
    ZuScanResultView *scan(int feature);

    ResultsFlow m_run;
    MainView *m_window = nullptr;
};

void TestConversationFlow::init()
{
    QVERIFY(m_run.start());
    m_window = m_run.window();
}

void TestConversationFlow::cleanup()
{
    QVERIFY(m_run.stop());
    m_window = nullptr;
}

ZuScanResultView *TestConversationFlow::scan(int feature)
{
    return m_run.scan(QStringLiteral(VESTO_SOURCE_DIR "/tests/results/fixtures/scan.json"), feature);
}

void TestConversationFlow::messageTickReachesHandOff()
{
    ZuScanResultView *view = scan(3);
    QVERIFY(view);
    // The message kind opens first.
    auto *page = qobject_cast<MessageView *>(view->kindPage(ScanKind::Message));
    QVERIFY(page && page->isVisible());
    QList<SmsConversationRecord> &conversations = view->lists().smsConversations;
    QCOMPARE(page->model()->rowCount(), conversations.size());
    QCOMPARE(page->model()->rowCount(), 2);
    QVERIFY(!page->paneWidgets().isEmpty());
    saveShot(m_window, QStringLiteral("conversation_messages"));

    const qint64 kept = conversations.at(1).m_id;
    clickBox(page, 0);
    QVERIFY(!conversations.at(0).m_checked);
    QCOMPARE(view->kindBox(ScanKind::Message)->checkState(), 1);
    QCOMPARE(pickedIds(view, ScanKind::Message), QList<qint64>{kept});

    // The tree box takes it back to all, page and records alike.
    emit view->kindBox(ScanKind::Message)->clicked(true);
    QVERIFY(conversations.at(0).m_checked);
    QCOMPARE(page->rowState(0), 2);
    QCOMPARE(pickedIds(view, ScanKind::Message).size(), 2);
}

void TestConversationFlow::chatTickReachesHandOff()
{
    ZuScanResultView *view = scan(3);
    QVERIFY(view);
    auto *whatsapp = qobject_cast<ZuWhatsappView *>(openKind(view, ScanKind::WhatsApp));
    QVERIFY(whatsapp);
    QCOMPARE(whatsapp->model()->rowCount(), 2);
    openRow(whatsapp, 1, 2);
    QCOMPARE(whatsapp->paneWidgets().size(), 2); // the picture, then the text
    saveShot(m_window, QStringLiteral("conversation_whatsapp"));
    clickBox(whatsapp, 1);
    QCOMPARE(view->kindBox(ScanKind::WhatsApp)->checkState(), 1);
    QCOMPARE(pickedIds(view, ScanKind::WhatsApp), QList<qint64>{view->lists().whatsAppSessions.at(0).m_id});

    // Viber reads the window's converted list.
    auto *viber = qobject_cast<ZuWhatsappView *>(openKind(view, ScanKind::Viber));
    QVERIFY(viber);
    QVERIFY(whatsapp->isHidden());
    clickBox(viber, 0);
    QVERIFY(!view->lists().viberSessions.at(0).m_checked);
    QCOMPARE(pickedIds(view, ScanKind::Viber), QList<qint64>{view->lists().viberSessions.at(1).m_id});
}

void TestConversationFlow::weChatMessageTickReachesStoreAndDevice()
{
    ZuScanResultView *view = scan(3);
    QVERIFY(view);
    auto *page = qobject_cast<ZuWechatView *>(openKind(view, ScanKind::WeChat));
    QVERIFY(page);
    CGlobalData *store = CGlobalData::GetInstance();
    QCOMPARE(page->model()->rowCount(), 2);
    QString key;
    QVERIFY(page->rowKey(0, &key));
    const int a = key == QLatin1String("wxid_a") ? 0 : 1;
    openRow(page, a, 2);
    QCOMPARE(page->titleLabel()->text(), QStringLiteral("A"));
    // The private result keeps A's present message only.
    QCOMPARE(page->messageRows().size(), 1);
    saveShot(m_window, QStringLiteral("conversation_wechat"));

    const QList<WeChatAccountRecord> &accounts = view->lists().weChatAccounts;
    const QSharedPointer<WeChatSessionRecord> contactA = accounts.at(0).m_conversations.at(a);
    const qint64 b = accounts.at(0).m_conversations.at(1 - a)->m_id;
    const qint64 hello = contactA->m_messages.at(0)->m_id;
    QVERIFY(hello != 0);
    emit page->messageRows().at(0)->contentLabel()->labelClicked();
    QVERIFY(!contactA->m_messages.at(0)->m_checked);
    QVERIFY(!contactA->m_checked);
    QCOMPARE(page->rowState(a), 0);
    QCOMPARE(view->kindBox(ScanKind::WeChat)->checkState(), 1);
    QCOMPARE(pickedIds(view, ScanKind::WeChat), QList<qint64>{b});

    // The device library now holds the message's selection: the next load reads it.
    bool reloaded = false;
    QObject receiver;
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData, &receiver, [&reloaded] { reloaded = true; },
        Qt::QueuedConnection);
    // A handle the library does not know (made up, or cut to 32 bits) changes nothing.
    WeChatSMSInfo unknown;
    unknown.m_id = hello & 0xffffffff;
    writeWeChatMessageChecked(&unknown, false);
    unknown.m_checked = true;
    unknown.m_id = 0x7fffffff12345678;
    writeWeChatMessageChecked(&unknown, false);
    CController::GetInstance()->PostLoadWeChatDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(reloaded, kWait);
    QMap<qint64, bool> selection;
    for (const WeChatAccountRecord &account : store->m_weChatAccounts)
        for (const QSharedPointer<WeChatSessionRecord> &session : account.m_conversations)
            for (const QSharedPointer<WeChatSMSBase> &message : session->m_messages)
                selection.insert(message->m_id, message->m_checked);
    QVERIFY(selection.contains(hello));
    QCOMPARE(selection.value(hello), false);
    QCOMPARE(selection.values().count(false), 1);
}

// Sent messages show on the right, received ones on the left, in the chats the window
// converts from Viber and Kik as in WhatsApp's.
void TestConversationFlow::viberAndKikSidesFollowTheDevice()
{
    ZuScanResultView *view = scan(3);
    QVERIFY(view);
    const auto sideOf = [](ConversationPage *page, const QString &text) {
        for (QWidget *widget : page->paneWidgets()) {
            auto *bubble = qobject_cast<MyMessageControl *>(widget);
            if (bubble && bubble->contentLabel()->text() == text)
                return int(bubble->side());
        }
        return -1;
    };
    auto *viber = qobject_cast<ZuWhatsappView *>(openKind(view, ScanKind::Viber));
    QVERIFY(viber);
    QCOMPARE(view->lists().viberSessions.at(0).m_name, QStringLiteral("Anna"));
    openRow(viber, 0, 2);
    QCOMPARE(sideOf(viber, QStringLiteral("Hallo")), int(MyMessageControl::Left));
    openRow(viber, 1, 2);
    QCOMPARE(sideOf(viber, QStringLiteral("Hi")), int(MyMessageControl::Right));

    auto *kik = qobject_cast<ZuWhatsappView *>(openKind(view, ScanKind::Kik));
    QVERIFY(kik);
    QCOMPARE(sideOf(kik, QStringLiteral("hey")), int(MyMessageControl::Left));
    QCOMPARE(sideOf(kik, QStringLiteral("pic")), int(MyMessageControl::Left));
    QCOMPARE(sideOf(kik, QStringLiteral("see you")), int(MyMessageControl::Right));
    saveShot(m_window, QStringLiteral("conversation_kik"));
}

void TestConversationFlow::deletedScanPages()
{
    ZuScanResultView *view = scan(2);
    QVERIFY(view);
    auto *messages = qobject_cast<MessageView *>(view->kindPage(ScanKind::Message));
    QVERIFY(messages && messages->isVisible());
    QVERIFY(messages->table()->isColumnHidden(0));
    // The second account's page is a WeChat page of its own, made with the load.
    auto *account = qobject_cast<ZuWechatView *>(view->weChatAccountPage(1));
    QVERIFY(account);
    QCOMPARE(account->accountIndex(), 1);
    QCOMPARE(account->model()->rowCount(), 1);
    emit view->kindTree()->itemClicked(view->kindTree()->topLevelItem(10), 0);
    QVERIFY(account->isVisible());
    openRow(account, 0, 2);
    QCOMPARE(account->messageRows().size(), 1);
    // Deleted messages show no box.
    QVERIFY(account->messageRows().at(0)->leftBox()->isHidden());
    QVERIFY(account->messageRows().at(0)->rightBox()->isHidden());
    saveShot(m_window, QStringLiteral("conversation_wechat_deleted"));

    // The account's tree box reaches its page and its records.
    emit view->weChatAccountBox(1)->clicked(false);
    QCOMPARE(account->rowState(0), 0);
    const QList<qint64> picked = pickedIds(view, ScanKind::WeChat);
    const qint64 work = view->lists().weChatAccounts.at(1).m_conversations.at(0)->m_id;
    QVERIFY(!picked.contains(work));
}

QTEST_MAIN(TestConversationFlow)
#include "TestConversationFlow.moc"
