// The conversation pages of the results window on their own: text messages, the chat
// apps and WeChat; their lists over the records and message batches, the check protocol with the
// window and the store, and their looks in English and French.
#include "LabelsFit.h"
#include "ScanResultLists.h"
#include "ZoneScope.h"

#include "MessageView.h"
#include "MyMessageControl.h"
#include "WeChatContentLabel.h"
#include "WeChatContentShow.h"
#include "ConversationRowDelegate.h"
#include "ZuMessageListShowWidget.h"
#include "ZuScanResultView.h"
#include "ZuWechatView.h"
#include "ZuWhatsappView.h"

#include <AppStyle.h>
#include <DeviceTime.h>
#include <GlobalData.h>
#include <ShellServices.h>
#include <ZuStyleCheckBoxDH.h>
#include <ZuStyleCheckBoxSubImageWidget.h>
#include <ZuStyleScrollArea.h>
#include <ZuCheckStateDelegate.h>
#include <ZuCheckableListModel.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Skin folder under the build directory. initTestCase hands it to AppStyle, so every picture a
// page shows is expected as a path that starts with this string.
const QString kSkin = QStringLiteral(VESTO_BIN_DIR "/skin/");

// A local time as the device counts it (the records keep device times).
quint32 deviceTime(const QDate &date, const QTime &time)
{
    // Reads the date and time in the process's local zone, takes seconds since the Unix epoch and
    // subtracts the device's offset. The quint32 cast keeps only the low 32 bits, so the records
    // get the same device-time count the loaders store.
    return quint32(QDateTime(date, time).toSecsSinceEpoch() - DeviceTime::kOffsetFrom1970);
}

// Builds count conversations with ids 100, 101, … so row i's key reads as 100 + i. Each
// conversation gets messages texts, all on one day. Records are left with their default check
// flag, which the tests treat as checked.
QList<SmsConversationRecord> conversations(int count, int messages = 2)
{
    QList<SmsConversationRecord> list;
    for (int i = 0; i < count; ++i) {
        SmsConversationRecord c;
        c.m_id = 100 + i;
        c.m_addresses = QStringLiteral("+4930%1").arg(i);
        c.m_names = QStringLiteral("Name %1").arg(i);
        for (int m = 0; m < messages; ++m) {
            SmsMessageRecord message;
            message.m_text = QStringLiteral("message %1").arg(m);
            // Even message indexes are received and odd ones sent, so two messages give one of
            // each side.
            message.m_outgoing = m % 2;
            // Seconds are m % 60 so the QTime stays valid for conversations of 60 or more
            // messages.
            message.m_time = deviceTime(QDate(2026, 1, 2), QTime(10, 0, m % 60));
            c.m_messages << message;
        }
        list << c;
    }
    return list;
}

// Builds count chats with ids -1, -2, … and messages lines that all share one time. The direction
// is left at its default.
QList<WhatsAppSessionRecord> chats(int count, int messages = 2)
{
    QList<WhatsAppSessionRecord> list;
    for (int i = 0; i < count; ++i) {
        WhatsAppSessionRecord c;
        c.m_id = -1 - i; // keys are the ids read as unsigned
        c.m_name = QStringLiteral("Chat %1").arg(i);
        for (int m = 0; m < messages; ++m) {
            WhatsAppMessageRecord message;
            message.m_text = QStringLiteral("line %1").arg(m);
            message.m_time = deviceTime(QDate(2026, 1, 2), QTime(11, 0));
            c.m_messages << message;
        }
        list << c;
    }
    return list;
}

// Builds one WeChat contact whose key is m_firstText, whose name is m_text1 and whose second name
// is the key plus " (remark)". It gets one message per entry of types, with direction i % 2. Only
// a type-49 message at index 0 gets the wishes text; every other message reads "text i".
QSharedPointer<WeChatSessionRecord> contact(const QString &key, const QString &name, const QList<int> &types)
{
    auto session = QSharedPointer<WeChatSessionRecord>::create();
    session->m_firstText = key;
    session->m_text1 = name;
    session->m_text2 = key + QStringLiteral(" (remark)");
    for (int i = 0; i < types.size(); ++i) {
        // The raw pointer is wrapped in a QSharedPointer<WeChatSMSBase> below, and from then on
        // the session's list owns it.
        auto *message = new WeChatSMSInfo;
        message->m_type = types.at(i);
        message->m_direction = i % 2;
        message->m_time = deviceTime(QDate(2026, 1, 2), QTime(10, 0));
        message->m_text =
            types.at(i) == 49 && i == 0 ? QStringLiteral("Best wishes from Ann") : QStringLiteral("text %1").arg(i);
        session->m_messages << QSharedPointer<WeChatSMSBase>(message);
    }
    return session;
}

// Clicks a row's painted box the way the user does (the page shown; a hidden box
// column shown for the click).
void clickBox(ConversationPage *page, int row)
{
    // A page that is not shown has no geometry for visualRect or a mouse click. So it is sized,
    // shown and waited on until exposed.
    if (!page->isVisible()) {
        page->resize(760, 500);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }
    QTableView *table = page->table();
    // View mode 0 hides the box column. It is shown just for the click and restored afterwards, so
    // the page's layout is as the test left it.
    const bool hidden = table->isColumnHidden(0);
    table->setColumnHidden(0, false);
    const QModelIndex index = page->model()->index(row, 0);
    table->scrollTo(index);
    // boxRect maps the cell rect to where ZuCheckStateDelegate paints the box. A click at its
    // centre toggles the row as a user's would.
    const QRect box = ZuCheckStateDelegate::boxRect(table->visualRect(index));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
    table->setColumnHidden(0, hidden);
}

// Makes row current and reports the click on its cell, as a click on the cell does.
void openRow(ConversationPage *page, int row)
{
    // No mouse event is sent, so the page need not be shown. isCheckedRow is called with the cell
    // column, the same arguments a click on that cell reports.
    page->table()->setCurrentIndex(page->model()->index(row, page->cellColumn()));
    page->isCheckedRow(row, page->cellColumn());
}

// The texts a row's cell draws.
QStringList shownTexts(ConversationPage *page, int row)
{
    // rowTexts gives the raw name, date and content. The delegate's shownTexts turns them into
    // what it would draw in the list font, so the tests compare drawn text rather than record
    // fields.
    const ConversationPage::RowTexts texts = page->rowTexts(row);
    return ConversationRowDelegate::shownTexts({texts.name, texts.date, texts.content},
                                               ConversationRowDelegate::listFont());
}

QString keyOf(ConversationPage *page, int row)
{
    QString key;
    return page->rowKey(row, &key) ? key : QStringLiteral("<none>");
}

// No widget per row: the view's viewport holds no cell widgets whatever the list's size.
int rowWidgets(ConversationPage *page)
{
    // Counts only direct children of the viewport, where item views place index widgets. The rows
    // are expected to be painted by the delegate, so the count stays 0.
    return page->table()->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size();
}

int bubbleCount(ConversationPage *page)
{
    // Widgets in the message pane. One message can give more than one: a chat message with a
    // picture adds a picture bubble and a text bubble.
    return page->paneWidgets().size();
}

} // namespace

// Exercises each conversation page alone: MessageView and ZuWhatsappView over lists the test owns,
// ZuWechatView over CGlobalData's WeChat accounts. A ScanResultState is switched between loaded
// and not to cover both check paths.
class TestConversationPages : public QObject
{
    Q_OBJECT

private slots:
    // Installs the app style before any page is built and points it at kSkin.
    void initTestCase();
    void init();
    void cleanup();

    void messageRowBatches_data();
    void messageRowBatches();
    void messageBatches_data();
    void messageBatches();
    void messageAttachmentsAndTexts();
    void messageCheckProtocol();
    void messageTreeBoxReachesUnbuiltRows();
    void messageRowsBeforeResultsShown();
    void messageTitleFallsBackToAddress();

    void chatRowBatches();
    void chatMessagesAndTicks();

    void weChatTypeTable();
    void weChatBatches();
    void scrollingLoadsTheShownConversation_data();
    void scrollingLoadsTheShownConversation();
    void weChatContactRows();
    void namesEndBeforeTheDate_data();
    void namesEndBeforeTheDate();
    void weChatMessageAndContactChecks();
    void weChatTreeBoxAndAccounts();
    void weChatAccountOutOfRange();
    void weChatBeforeResultsShown();

    void labelsFit_data();
    void labelsFit();

    void messageDatesWrittenWhenShown_data();
    void messageDatesWrittenWhenShown();

private:
    void fillWeChat();

    // The results window's state the pages read: shown unless a test says otherwise.
    ScanResultState m_state;
};

void TestConversationPages::initTestCase()
{
    initAppStyle();
    AppStyle::instance().setSkinPath(kSkin);
}

// Each test starts with the results marked loaded. Tests of the not-shown path switch it off
// themselves.
void TestConversationPages::init()
{
    m_state.setLoaded(true);
}

void TestConversationPages::cleanup()
{
    // Pages built over the store read these accounts. Clearing them keeps one test's contacts out
    // of the next.
    CGlobalData::GetInstance()->m_weChatAccounts.clear();
    m_state.setLoaded(false);
}

void TestConversationPages::fillWeChat()
{
    // The first account holds four contacts. The second holds one, which the per-account tests
    // address as index 1.
    WeChatAccountRecord first;
    first.m_id = 1;
    // Contact 0: one message of every type, in table order.
    first.m_conversations << contact(QStringLiteral("wxid_all"), QStringLiteral("All kinds"),
                                     {49, 1, 3, 43, 62, 47, 34, 42, 48, 49, 50, 10000});
    // Three messages fit in one batch and leave the pane short, which weChatBatches checks.
    first.m_conversations << contact(QStringLiteral("wxid_three"), QStringLiteral("Three"), {1, 1, 1});
    QList<int> many;
    for (int i = 0; i < 45; ++i)
        many << 1;
    // 45 messages take three batches of up to 20: 20, 40, then 45.
    first.m_conversations << contact(QStringLiteral("wxid_many"), QStringLiteral("Many"), many);
    // A name of blanks only, so the list falls back to the second name while the title shows
    // nothing.
    first.m_conversations << contact(QStringLiteral("wxid_blank"), QStringLiteral(" \n "), {1});
    WeChatAccountRecord second;
    second.m_id = 2;
    second.m_conversations << contact(QStringLiteral("wxid_work"), QStringLiteral("Work"), {1});
    // Accounts are copied into the store, but the sessions are shared pointers, so tests that read
    // back through the store see the page's changes.
    CGlobalData::GetInstance()->m_weChatAccounts = {first, second};
}

void TestConversationPages::messageRowBatches_data()
{
    QTest::addColumn<int>("count");
    // Each count is a list size the page must turn into rows all at once, without building per-row
    // widgets.
    QTest::newRow("51") << 51;
    QTest::newRow("52") << 52;
    QTest::newRow("120") << 120;
}

void TestConversationPages::messageRowBatches()
{
    QFETCH(int, count);
    QList<SmsConversationRecord> list = conversations(count);
    // Unchecking only the last record lets rowState show 0 for it and 2 for its neighbour.
    list[count - 1].m_checked = false;
    // The page keeps a pointer to list. list is declared first, so it is destroyed after the page.
    MessageView page(1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    // Every conversation is a row at once, read from its record; no widget per row.
    QCOMPARE(page.model()->rowCount(), count);
    // A row key is its id as text; for example, with count 51 the last row reads "150".
    QCOMPARE(keyOf(&page, count - 1), QString::number(100 + count - 1));
    QCOMPARE(page.rowState(count - 1), 0);
    QCOMPARE(page.rowState(count - 2), 2);
    // A row past the end reports -1 rather than a check state.
    QCOMPARE(page.rowState(count), -1);
    // The drawn texts are the name, the date as month/day/year, and the conversation's first
    // message text.
    QCOMPARE(shownTexts(&page, count - 1), (QStringList{QStringLiteral("Name %1").arg(count - 1),
                                                        QStringLiteral("01/02/2026"), QStringLiteral("message 0")}));
    page.resize(700, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(rowWidgets(&page), 0);
    QScrollBar *bar = page.table()->verticalScrollBar();
    // Scrolling to the bottom brings the last row into the viewport; the count below shows no
    // widget was made for it.
    bar->setValue(bar->maximum());
    QVERIFY(page.table()->viewport()->rect().contains(
        page.table()->visualRect(page.model()->index(count - 1, page.cellColumn()))));
    QCOMPARE(rowWidgets(&page), 0);
}

void TestConversationPages::messageBatches_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<QList<int>>("shown"); // after the click, then after each scroll report
    // For 45 messages: 20 after the click, 40 and 45 after two reports, and still 45 after a
    // third, since nothing is left to load.
    QTest::newRow("19") << 19 << QList<int>{19, 19};
    QTest::newRow("20") << 20 << QList<int>{20, 20, 20};
    QTest::newRow("45") << 45 << QList<int>{20, 40, 45, 45};
}

void TestConversationPages::messageBatches()
{
    QFETCH(int, messages);
    QFETCH(QList<int>, shown);
    QList<SmsConversationRecord> list = conversations(2, messages);
    MessageView page(1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    // The first conversation opens with its first batch and is the current row, so
    // scrolling its pane loads its next batch.
    QCOMPARE(bubbleCount(&page), qMin(messages, 20));
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Name 0"));
    QCOMPARE(page.table()->currentIndex().row(), 0);
    QCOMPARE(page.currentKey(), QStringLiteral("100"));
    // A report with a negative second value loads the next batch of the current row. It is checked
    // against shown.at(1), the count after one report.
    page.onSliderChanged(0, -30);
    QCOMPARE(bubbleCount(&page), shown.at(1));

    // Opening another conversation starts again from its first batch, so the count drops back to
    // shown.first().
    openRow(&page, 1);
    QCOMPARE(page.currentKey(), QStringLiteral("101"));
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Name 1"));
    QCOMPARE(bubbleCount(&page), shown.first());
    for (int i = 1; i < shown.size(); ++i) {
        // Each report passes a larger negative value, and each adds one batch until the
        // conversation is fully shown.
        page.onSliderChanged(0, -30 * i);
        QCOMPARE(bubbleCount(&page), shown.at(i));
    }
    // A report at the top position asks for nothing; the same row again rebuilds nothing.
    page.onSliderChanged(0, 0);
    QCOMPARE(bubbleCount(&page), shown.last());
    page.isCheckedRow(1, 2);
    QCOMPARE(bubbleCount(&page), shown.last());
}

void TestConversationPages::messageAttachmentsAndTexts()
{
    // One conversation with no generated messages; the two below are its only ones.
    QList<SmsConversationRecord> list = conversations(1, 0);
    SmsMessageRecord message;
    message.m_time = deviceTime(QDate(2026, 3, 4), QTime(8, 0));
    message.m_text = QStringLiteral("three pictures");
    message.m_outgoing = true;
    // The three attachment paths do not exist, so each picture bubble should show the skin's
    // failed-image picture.
    for (int i = 0; i < 3; ++i) {
        SmsAttachmentRecord attachment;
        attachment.m_path = QStringLiteral("/nonexistent/%1.jpg").arg(i);
        message.m_attachments << attachment;
    }
    // A message with no text, time or attachment.
    SmsMessageRecord empty;
    list[0].m_messages << message << empty;
    MessageView page(1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    QCOMPARE(bubbleCount(&page), 4);
    QStringList dates;
    for (QWidget *widget : page.paneWidgets())
        dates << qobject_cast<MyMessageControl *>(widget)->dateLabel()->text();
    const QString date = QStringLiteral("03/04/2026 08:00:00");
    QCOMPARE(dates, (QStringList{date, QString(), QString(), date}));
    auto *first = qobject_cast<MyMessageControl *>(page.paneWidgets().first());
    // The first bubble is the first attachment of an outgoing message: the failed-image picture,
    // on the right side.
    QCOMPARE(first->shownPicture(), kSkin + QStringLiteral("openimg_failed.png"));
    QCOMPARE(first->side(), MyMessageControl::Right);
    QCOMPARE(page.captionLabel()->text(), QStringLiteral("Text Messages"));
}

void TestConversationPages::messageCheckProtocol()
{
    // Sixty records are enough that the first 51 rows can be unchecked with rows still left
    // checked.
    QList<SmsConversationRecord> list = conversations(60);
    MessageView page(1, &list);
    page.setResultState(&m_state);
    // The spy is made before ReloadData, so the next check proves that loading emits nothing.
    QSignalSpy spy(&page, &MessageView::checkCheckSignal);
    page.ReloadData();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!page.table()->isColumnHidden(0));
    // The states compare as Qt::CheckState values: 0 none, 1 some, 2 all. One row off out of 60
    // gives 1 on the signal and on the header box.
    clickBox(&page, 3);
    QCOMPARE(list.at(3).m_checked, false);
    QCOMPARE(spy.last().first().toInt(), 1);
    QCOMPARE(page.headerBox()->checkState(), 1);
    // Ticking the same row again restores all 60, so the signal reports 2.
    clickBox(&page, 3);
    QCOMPARE(list.at(3).m_checked, true);
    QCOMPARE(spy.last().first().toInt(), 2);
    // Unchecking the first 51 rows leaves the others checked: some, not none; the
    // last one unchecked too gives none.
    for (int row = 0; row < 51; ++row)
        clickBox(&page, row);
    QCOMPARE(spy.last().first().toInt(), 1);
    QVERIFY(list.at(59).m_checked);
    QVERIFY(!list.at(50).m_checked);
    // Rows 51–59 were still checked; unchecking them leaves none, so the signal reports 0.
    for (int row = 51; row < 60; ++row)
        clickBox(&page, row);
    QCOMPARE(spy.last().first().toInt(), 0);
    // Rechecking row 59 alone gives 1 again.
    clickBox(&page, 59);
    QCOMPARE(spy.last().first().toInt(), 1);
    // The header box path emits and reaches every record.
    page.headerClicked_Slot(false);
    QCOMPARE(spy.last().first().toInt(), 0);
    QVERIFY(std::none_of(list.cbegin(), list.cend(), [](const SmsConversationRecord &c) { return c.m_checked; }));
    QCOMPARE(page.rowState(0), 0);
    // A flag the window writes while the page is hidden counts once it is shown again.
    page.hide();
    list[7].m_checked = true;
    page.show();
    // Record 7 was set while the page was hidden, and row 8 is now ticked: two of 60 are checked,
    // so the state is 1 and row 7 reads 2.
    clickBox(&page, 8);
    QCOMPARE(spy.last().first().toInt(), 1);
    QCOMPARE(page.rowState(7), 2);
}

void TestConversationPages::messageTreeBoxReachesUnbuiltRows()
{
    QList<SmsConversationRecord> list = conversations(60);
    // View mode 0: the box column is hidden and checks come only from the tree box.
    MessageView page(0, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    QVERIFY(page.table()->isColumnHidden(0));
    QSignalSpy spy(&page, &MessageView::checkCheckSignal);
    // The tree box path writes every record and emits no checkCheckSignal, since the tree box
    // already holds the state it sets.
    page.receiveLeftCheckBoxState(false);
    QCOMPARE(spy.count(), 0);
    QVERIFY(std::none_of(list.cbegin(), list.cend(), [](const SmsConversationRecord &c) { return c.m_checked; }));
    // Rows 10 and 55 both read 0 after the tree box, so the state reaches every row.
    QCOMPARE(page.rowState(10), 0);
    QCOMPARE(page.rowState(55), 0);
    page.receiveLeftCheckBoxState(true);
    QVERIFY(std::all_of(list.cbegin(), list.cend(), [](const SmsConversationRecord &c) { return c.m_checked; }));
}

void TestConversationPages::messageRowsBeforeResultsShown()
{
    // With the results not loaded, a click on an already checked row leaves the row and its record
    // checked.
    m_state.setLoaded(false);
    QList<SmsConversationRecord> list = conversations(3);
    MessageView page(1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    clickBox(&page, 1);
    QCOMPARE(page.rowState(1), 2);
    QVERIFY(list.at(1).m_checked);
}

void TestConversationPages::messageTitleFallsBackToAddress()
{
    QList<SmsConversationRecord> list = conversations(2);
    // The name is cleared and the address padded with spaces and a tab.
    list[0].m_names.clear();
    list[0].m_addresses = QStringLiteral("  +49  30\t999 ");
    MessageView page(1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    // The title keeps the address exactly as stored. The list cell below shows it with the runs of
    // whitespace collapsed.
    QCOMPARE(page.titleLabel()->text(), list.at(0).m_addresses);
    QCOMPARE(shownTexts(&page, 0).mid(0, 2), (QStringList{QStringLiteral("+49 30 999"), QStringLiteral("01/02/2026")}));
    QCOMPARE(keyOf(&page, 1), QStringLiteral("101"));
}

void TestConversationPages::chatRowBatches()
{
    QList<WhatsAppSessionRecord> list = chats(120);
    // The first argument selects the app; 1 gives the Viber caption. The second is the view mode,
    // as MessageView's first.
    ZuWhatsappView page(1, 1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    QCOMPARE(page.captionLabel()->text(), QStringLiteral("Viber"));
    QCOMPARE(page.model()->rowCount(), 120);
    // Id -1 read as unsigned is 2^64 − 1, which is 18446744073709551615. Row 119 has id -120,
    // computed the same way.
    QCOMPARE(keyOf(&page, 0), QStringLiteral("18446744073709551615"));
    QCOMPARE(keyOf(&page, 119), QString::number(static_cast<quint64>(qint64(-120))));
    QCOMPARE(shownTexts(&page, 119).first(), QStringLiteral("Chat 119"));
    page.resize(700, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.table()->verticalScrollBar()->setValue(page.table()->verticalScrollBar()->maximum());
    QCOMPARE(rowWidgets(&page), 0);
}

void TestConversationPages::chatMessagesAndTicks()
{
    QList<WhatsAppSessionRecord> list = chats(3, 45);
    // This chat has no name but a second text, which the list and the title fall back to.
    list[1].m_name.clear();
    list[1].m_secondText = QStringLiteral("Ben");
    WhatsAppMessageRecord picture;
    picture.m_hasAttachment = true;
    picture.m_outgoing = true;
    picture.m_text = QStringLiteral("see picture");
    auto attachment = QSharedPointer<WhatsAppAttachmentRecord>::create();
    attachment->m_localFile = QStringLiteral("/nonexistent.jpg");
    picture.m_attachment = attachment;
    // Prepending the picture message gives this chat 46 messages, with the picture message first.
    list[2].m_messages.prepend(picture);
    ZuWhatsappView page(0, 1, &list);
    page.setResultState(&m_state);
    page.ReloadData();
    QCOMPARE(bubbleCount(&page), 20);
    // The title reads as the name and the second text joined by a space: "Chat 0" with an empty
    // second text gives "Chat 0 ", and an empty name with "Ben" gives " Ben".
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Chat 0 "));
    // The first chat is the current row: scrolling its pane loads past 20 messages.
    QCOMPARE(page.table()->currentIndex().row(), 0);
    // The first chat is current after the load, so this report loads its second batch: 20 to 40.
    page.onSliderChanged(0, -10);
    QCOMPARE(bubbleCount(&page), 40);
    QCOMPARE(shownTexts(&page, 1).first(), QStringLiteral("Ben"));

    openRow(&page, 2);
    // The prepended message shows its picture first (the failed-image one, since the file does not
    // exist) and then its text, both on the right as it is outgoing.
    auto *first = qobject_cast<MyMessageControl *>(page.paneWidgets().at(0));
    auto *second = qobject_cast<MyMessageControl *>(page.paneWidgets().at(1));
    QCOMPARE(first->shownPicture(), kSkin + QStringLiteral("openimg_failed.png"));
    QCOMPARE(second->contentLabel()->text(), QStringLiteral("see picture"));
    QCOMPARE(second->side(), MyMessageControl::Right);
    // Two more reports load messages 21–46. The picture message's second bubble makes 47.
    page.onSliderChanged(0, -10);
    page.onSliderChanged(0, -20);
    QCOMPARE(bubbleCount(&page), 47); // 46 messages, the first with two bubbles
    openRow(&page, 1);
    QCOMPARE(page.titleLabel()->text(), QStringLiteral(" Ben"));

    QSignalSpy spy(&page, &ZuWhatsappView::checkCheckSignal);
    clickBox(&page, 1);
    QVERIFY(!list.at(1).m_checked);
    QCOMPARE(spy.last().first().toInt(), 1);
    // The tree box path does emit on this page; it reports 2 once row 1 is rechecked.
    page.receiveLeftCheckBoxState(true);
    QCOMPARE(spy.last().first().toInt(), 2);
    QVERIFY(list.at(1).m_checked);
    QCOMPARE(page.rowState(1), 2);
    // With results not loaded, the tree box call changes no record.
    m_state.setLoaded(false);
    page.receiveLeftCheckBoxState(false); // ignored while the results are not shown
    QVERIFY(list.at(1).m_checked);
}

void TestConversationPages::weChatTypeTable()
{
    fillWeChat();
    // The default account is index 0, so its four contacts become four rows.
    ZuWechatView page(1, &CGlobalData::GetInstance()->m_weChatAccounts);
    page.setResultState(&m_state);
    page.InitData();
    QCOMPARE(page.model()->rowCount(), 4);
    QCOMPARE(page.captionLabel()->text(), QStringLiteral("WeChat"));
    openRow(&page, 0);
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("All kinds"));
    // Twelve messages, the system message (10000) gets no row.
    const QVector<WeChatContentShow *> &rows = page.messageRows();
    QCOMPARE(rows.size(), 11);
    const QString s = kSkin;
    // Directions alternate: even indexes sent ("0"), odd ones received.
    QCOMPARE(rows.at(0)->shownPicture(), s + QStringLiteral("wechat_send_redbag.png"));           // 49 "Best wishes"
    QCOMPARE(rows.at(1)->contentLabel()->text(), QStringLiteral("text 1"));                       // 1
    // Type 3 shows no picture in these tests, so the content label keeps the minimum width it is
    // given.
    QCOMPARE(rows.at(2)->contentLabel()->minimumWidth(), 106);                                    // 3, no media
    QCOMPARE(rows.at(3)->shownPicture(), s + QStringLiteral("wechat_receive_video_chat.png"));    // 43
    QCOMPARE(rows.at(4)->shownPicture(), s + QStringLiteral("wechat_send_video.png"));            // 62
    QCOMPARE(rows.at(5)->contentLabel()->text(), QStringLiteral("[emoji]"));                      // 47
    QCOMPARE(rows.at(6)->shownPicture(), s + QStringLiteral("wechat_send_voice.png"));            // 34
    QCOMPARE(rows.at(7)->shownPicture(), s + QStringLiteral("wechat_receive_business_card.png")); // 42
    QCOMPARE(rows.at(8)->shownPicture(), s + QStringLiteral("wechat_send_location.png"));         // 48
    // The second type-49 message is index 9, whose text is "text 9", so it shows as text rather
    // than the wishes picture.
    QCOMPARE(rows.at(9)->contentLabel()->text(), QStringLiteral("text 9"));                       // 49 other
    QCOMPARE(rows.at(10)->shownPicture(), s + QStringLiteral("wechat_send_voice_calls.png"));     // 50
    // Every message has the same device time, so every row's time label shows the same text in
    // year-month-day form.
    for (WeChatContentShow *row : rows)
        QCOMPARE(row->timeLabel()->text(), QStringLiteral("2026-01-02 10:00:00"));
}

void TestConversationPages::weChatBatches()
{
    fillWeChat();
    ZuWechatView page(1, &CGlobalData::GetInstance()->m_weChatAccounts);
    page.setResultState(&m_state);
    page.InitData();
    // No contact is open, so a scroll report loads nothing.
    page.onSliderChanged(0, -10); // nothing open yet
    QCOMPARE(page.messageRows().size(), 0);
    openRow(&page, 2);
    QCOMPARE(page.messageRows().size(), 20);
    page.onSliderChanged(0, -10);
    QCOMPARE(page.messageRows().size(), 40);
    page.onSliderChanged(0, -20);
    QCOMPARE(page.messageRows().size(), 45);
    page.onSliderChanged(0, -30);
    QCOMPARE(page.messageRows().size(), 45);
    // Each report moves the batch start by 20: from 0, three reports give 60 although only 45
    // messages exist.
    QCOMPARE(page.batchStart(), 60);
    // Another contact starts again from its first message; the three rows are short.
    openRow(&page, 1);
    QCOMPARE(page.messageRows().size(), 3);
    QCOMPARE(page.batchStart(), 0);
    // Three rows leave the pane short, and a stretch fills the space below them.
    QVERIFY(page.paneHasStretch());
}

void TestConversationPages::scrollingLoadsTheShownConversation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text messages") << "messages";
    QTest::newRow("chat app") << "chats";
    QTest::newRow("WeChat") << "wechat";
}

// Ticking another row's box opens nothing: scrolling the pane goes on with the
// conversation it shows (45 messages), not the ticked one (5).
void TestConversationPages::scrollingLoadsTheShownConversation()
{
    QFETCH(QString, kind);
    // Every kind gets a 45-message conversation at row 0 and a 5-message one at row 1. Scrolling
    // can only reach 45 if it keeps to row 0.
    QList<SmsConversationRecord> messages = conversations(2, 45);
    messages[1].m_messages = messages[1].m_messages.mid(0, 5);
    QList<WhatsAppSessionRecord> sessions = chats(2, 45);
    sessions[1].m_messages = sessions[1].m_messages.mid(0, 5);
    WeChatAccountRecord account;
    account.m_conversations << contact(QStringLiteral("wxid_long"), QStringLiteral("Long"),
                                       QVector<int>(45, 1).toList())
                            << contact(QStringLiteral("wxid_short"), QStringLiteral("Short"),
                                       QVector<int>(5, 1).toList());
    CGlobalData::GetInstance()->m_weChatAccounts = {account};
    // Held as the base type so one path serves all three pages; QWidget's destructor is virtual,
    // so the whole page is destroyed.
    std::unique_ptr<ConversationPage> page;
    if (kind == QLatin1String("messages"))
        page.reset(new MessageView(1, &messages));
    else if (kind == QLatin1String("chats"))
        page.reset(new ZuWhatsappView(0, 1, &sessions));
    else
        page.reset(new ZuWechatView(1, &CGlobalData::GetInstance()->m_weChatAccounts));
    page->setResultState(&m_state);
    // The load call differs by page type; the WeChat page loads with InitData.
    if (auto *sms = qobject_cast<MessageView *>(page.get()))
        sms->ReloadData();
    else if (auto *chat = qobject_cast<ZuWhatsappView *>(page.get()))
        chat->ReloadData();
    else
        qobject_cast<ZuWechatView *>(page.get())->InitData();
    openRow(page.get(), 0);
    const QString shown = page->currentKey();
    QCOMPARE(page->paneWidgets().size(), 20);
    // Ticking row 1 changes its check state but not the shown conversation's key.
    clickBox(page.get(), 1);
    QCOMPARE(page->rowState(1), 0);
    QCOMPARE(page->currentKey(), shown);
    page->onSliderChanged(0, -10);
    QCOMPARE(page->paneWidgets().size(), 40);
    page->onSliderChanged(0, -20);
    QCOMPARE(page->paneWidgets().size(), 45);
    QCOMPARE(page->currentKey(), shown);
}

void TestConversationPages::weChatContactRows()
{
    fillWeChat();
    auto &accounts = CGlobalData::GetInstance()->m_weChatAccounts;
    // 4 contacts from fillWeChat plus 116 make 120 rows, the last keyed "wxid_115".
    for (int i = 0; i < 116; ++i)
        accounts[0].m_conversations << contact(QStringLiteral("wxid_%1").arg(i), QStringLiteral("C%1").arg(i), {1});
    ZuWechatView page(0, &accounts);
    page.setResultState(&m_state);
    page.InitData();
    QCOMPARE(page.model()->rowCount(), 120);
    QCOMPARE(keyOf(&page, 119), QStringLiteral("wxid_115"));
    // A blank name lists the second name; opening it shows an empty name.
    const QStringList blank = shownTexts(&page, 3);
    QCOMPARE(blank.first(), QStringLiteral("wxid_blank (remark)"));
    QCOMPARE(blank.last(), QStringLiteral("text 0"));
    openRow(&page, 3);
    QCOMPARE(page.titleLabel()->text(), QString());
    QCOMPARE(page.messageRows().size(), 1);
    // View mode 0 paints no box on the contact cells; every message is unpickable.
    QCOMPARE(page.rowState(0), 2);
    QVERIFY(page.table()->itemDelegateForColumn(0) != page.checkDelegate());
    page.resize(700, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(rowWidgets(&page), 0);
}

void TestConversationPages::namesEndBeforeTheDate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    // 169 px: the text width of WeChat's 185 px list cell; 238 px: the message list's.
    QTest::newRow("long name, WeChat cell") << QStringLiteral("A very long contact remark") << 169;
    QTest::newRow("long name, message cell") << QStringLiteral("A very long contact remark that goes on") << 238;
    QTest::newRow("short name") << QStringLiteral("Anna") << 169;
}

void TestConversationPages::namesEndBeforeTheDate()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    const QFont font = ConversationRowDelegate::listFont();
    const QFont contentFont = ConversationRowDelegate::contentFont();
    const QStringList shown = ConversationRowDelegate::shownTexts(
        {name, QStringLiteral("2026-01-02 10:00"), QStringLiteral("See you tomorrow at the station, by the clock")},
        font);
    // The name and the date share a line with a 6 px gap; the content has the full width in its
    // own font.
    const QStringList fitted = ConversationRowDelegate::fittedTexts(shown, width, font, contentFont);
    const QFontMetrics metrics(font);
    QVERIFY2(metrics.horizontalAdvance(fitted.at(0)) + 6 + metrics.horizontalAdvance(fitted.at(1)) <= width,
             qPrintable(fitted.at(0)));
    QVERIFY(QFontMetrics(contentFont).horizontalAdvance(fitted.at(2)) <= width);
    // Only what does not fit is shortened.
    if (metrics.horizontalAdvance(shown.at(0)) + 6 + metrics.horizontalAdvance(shown.at(1)) <= width)
        QCOMPARE(fitted.at(0), shown.at(0));
    else
        QVERIFY(fitted.at(0).endsWith(QChar(0x2026)));
}

void TestConversationPages::weChatMessageAndContactChecks()
{
    fillWeChat();
    auto &accounts = CGlobalData::GetInstance()->m_weChatAccounts;
    ZuWechatView page(1, &accounts);
    page.setResultState(&m_state);
    // QOverload picks the (state, account) overload of the signal; the second value is the account
    // index.
    QSignalSpy spy(&page, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal));
    page.InitData();
    openRow(&page, 1);
    const QVector<WeChatContentShow *> rows = page.messageRows();
    QCOMPARE(rows.size(), 3);
    WeChatSessionRecord *three = accounts.at(0).m_conversations.at(1).data();

    // Clicking a message's label unticks that message. The contact keeps its own flag, but its row
    // reads 1 since some of its messages are off.
    emit rows.at(0)->contentLabel()->labelClicked();
    QVERIFY(!three->m_messages.at(0)->m_checked);
    QVERIFY(three->m_checked);
    QCOMPARE(page.rowState(1), 1);
    QCOMPARE(spy.last(), (QList<QVariant>{1, 0}));
    // With all three messages off the contact is unchecked and its row reads 0. The account still
    // has other contacts checked, so the signal stays at 1.
    emit rows.at(1)->contentLabel()->labelClicked();
    emit rows.at(2)->contentLabel()->labelClicked();
    QVERIFY(!three->m_checked);
    QCOMPARE(page.rowState(1), 0);
    QCOMPARE(spy.last(), (QList<QVariant>{1, 0}));

    // The contact box rechecks the contact, its messages and the rows shown.
    clickBox(&page, 1);
    QVERIFY(three->m_checked);
    QVERIFY(std::all_of(three->m_messages.cbegin(), three->m_messages.cend(),
                        [](const QSharedPointer<WeChatSMSBase> &m) { return m->m_checked; }));
    QVERIFY(rows.at(0)->IsChecked());
    QCOMPARE(spy.last(), (QList<QVariant>{2, 0}));

    // Another contact's box: its messages follow though no row shows them.
    clickBox(&page, 2);
    WeChatSessionRecord *many = accounts.at(0).m_conversations.at(2).data();
    QVERIFY(!many->m_checked);
    QVERIFY(std::none_of(many->m_messages.cbegin(), many->m_messages.cend(),
                         [](const QSharedPointer<WeChatSMSBase> &m) { return m->m_checked; }));
    QCOMPARE(spy.last(), (QList<QVariant>{1, 0}));
}

void TestConversationPages::weChatTreeBoxAndAccounts()
{
    fillWeChat();
    auto &accounts = CGlobalData::GetInstance()->m_weChatAccounts;
    // The third argument picks the account; index 1 has a single contact.
    ZuWechatView second(1, &accounts, 1);
    second.setResultState(&m_state);
    second.InitData();
    QCOMPARE(second.model()->rowCount(), 1);
    // The box index names account 0, so this page ignores it and its contact stays checked.
    second.receiveLeftCheckBoxState(false, 0); // another account's box
    QVERIFY(accounts.at(1).m_conversations.at(0)->m_checked);
    second.receiveLeftCheckBoxState(false, 1);
    QVERIFY(!accounts.at(1).m_conversations.at(0)->m_checked);
    QVERIFY(!accounts.at(1).m_conversations.at(0)->m_messages.at(0)->m_checked);
    QCOMPARE(second.rowState(0), 0);
    QVERIFY(accounts.at(0).m_conversations.at(0)->m_checked); // the first account is untouched

    ZuWechatView first(1, &accounts);
    first.setResultState(&m_state);
    first.InitData();
    QSignalSpy spy(&first, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal));
    // A contact is opened first so that the tree box change can reach shown message rows.
    openRow(&first, 1);
    first.receiveLeftCheckBoxState(false);
    QVERIFY(std::none_of(accounts.at(0).m_conversations.cbegin(), accounts.at(0).m_conversations.cend(),
                         [](const QSharedPointer<WeChatSessionRecord> &c) { return c->m_checked; }));
    QVERIFY(!first.messageRows().at(0)->IsChecked());
    QCOMPARE(spy.last(), (QList<QVariant>{0, 0})); // reported through the shown rows
}

void TestConversationPages::weChatAccountOutOfRange()
{
    fillWeChat();
    // Index 5 is past the two accounts: account() is null and every call below changes nothing,
    // builds no rows and emits nothing.
    ZuWechatView page(1, &CGlobalData::GetInstance()->m_weChatAccounts, 5);
    page.setResultState(&m_state);
    QSignalSpy spy(&page, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal));
    QVERIFY(!page.account());
    page.InitData();
    page.isCheckedRow(0, 0);
    page.receiveLeftCheckBoxState(true, 5);
    page.UpdateSessionCheck(QStringLiteral("wxid_work"));
    page.onSliderChanged(0, -10);
    QCOMPARE(page.model()->rowCount(), 0);
    QCOMPARE(spy.count(), 0);
    // A null list with a negative index also yields no account.
    ZuWechatView negative(1, nullptr, -1);
    negative.setResultState(&m_state);
    QVERIFY(!negative.account());
}

void TestConversationPages::weChatBeforeResultsShown()
{
    fillWeChat();
    auto &accounts = CGlobalData::GetInstance()->m_weChatAccounts;
    WeChatSessionRecord *three = accounts.at(0).m_conversations.at(1).data();
    // Contact "Three" starts fully unchecked, so the row reads 0 before the click.
    for (const auto &m : three->m_messages)
        m->m_checked = false;
    three->m_checked = false;
    ZuWechatView page(1, &accounts);
    page.setResultState(&m_state);
    page.InitData();
    m_state.setLoaded(false);
    QCOMPARE(page.rowState(1), 0);
    clickBox(&page, 1); // the click checks; the forced check keeps it so
    QCOMPARE(page.rowState(1), 2);
    QVERIFY(three->m_checked);
    QVERIFY(std::all_of(three->m_messages.cbegin(), three->m_messages.cend(),
                        [](const QSharedPointer<WeChatSMSBase> &m) { return m->m_checked; }));
}

void TestConversationPages::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("longName");
    // English and French first, then every other language the build translates.
    QStringList languages{QStringLiteral("English"), QStringLiteral("French")};
    const QDir folder(QStringLiteral(VESTO_BIN_DIR "/language/main"));
    for (const QFileInfo &qm : folder.entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        if (!languages.contains(qm.baseName()))
            languages << qm.baseName();
    for (const QString &language : qAsConst(languages)) {
        const QByteArray name = language.toUtf8();
        QTest::addRow("%s messages", name.constData()) << language << 0 << 0 << false;
        QTest::addRow("%s chats", name.constData()) << language << 1 << 2 << false;
        QTest::addRow("%s wechat", name.constData()) << language << 2 << 0 << false;
        // A device name or address of one 200-letter word: the header cuts it, the list
        // keeps its width.
        QTest::addRow("%s messages, long address", name.constData()) << language << 0 << 0 << true;
        QTest::addRow("%s WhatsApp, long name", name.constData()) << language << 1 << 0 << true;
        QTest::addRow("%s Viber, long name", name.constData()) << language << 1 << 1 << true;
        QTest::addRow("%s Kik, long name", name.constData()) << language << 1 << 2 << true;
        QTest::addRow("%s wechat, long name", name.constData()) << language << 2 << 0 << true;
    }
}

void TestConversationPages::labelsFit()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QFETCH(int, app);
    QFETCH(bool, longName);
    QTranslator translator;
    // Installed before the pages are built, so their captions and labels are translated when made;
    // the translator is removed on each return path below.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    // Alphabet repeats cut to 200 letters: a single word the header cannot break.
    QString word;
    while (word.size() < 200)
        word += QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    word.truncate(200);

    // The page of the row, its first conversation named long or not, shown in the page host
    // of the results window in a 1000 x 720 main window; the records live as long as the page.
    QList<SmsConversationRecord> messages;
    QList<WhatsAppSessionRecord> chatList;
    // Each call refills the store and the lists, so the plain and the long-named builds start
    // alike. The lists live outside the lambda because the returned page keeps pointers to them.
    auto build = [&](bool named) {
        std::unique_ptr<ConversationPage> shown;
        fillWeChat();
        messages = conversations(8, 6);
        chatList = chats(8, 6);
        if (page == 0) {
            if (named) {
                messages[0].m_names.clear();
                messages[0].m_addresses = word + QStringLiteral("@example.org");
            }
            auto *view = new MessageView(1, &messages);
            view->setResultState(&m_state);
            view->ReloadData();
            shown.reset(view);
        } else if (page == 1) {
            // The long Viber and Kik names go through the window's converters, so the chat page
            // sees them as the window would.
            if (named && app == 1) {
                ViberSessionRecord viber;
                viber.m_id = 7;
                viber.m_name = word;
                chatList[0] = ScanResultLists::fromViber(viber);
            } else if (named && app == 2) {
                KikSessionRecord kik;
                kik.m_id = 7;
                kik.m_text1 = word;
                chatList[0] = ScanResultLists::fromKik(kik);
            } else if (named) {
                chatList[0].m_name = word;
            }
            auto *view = new ZuWhatsappView(app, 1, &chatList);
            view->setResultState(&m_state);
            view->ReloadData();
            shown.reset(view);
        } else {
            if (named)
                CGlobalData::GetInstance()->m_weChatAccounts[0].m_conversations.at(1)->m_text1 = word;
            auto *view = new ZuWechatView(1, &CGlobalData::GetInstance()->m_weChatAccounts);
            view->setResultState(&m_state);
            view->InitData();
            // Opens contact 1, whose name the long case replaces; longRow below is 1 for this page
            // for the same reason.
            openRow(view, 1);
            shown.reset(view);
        }
        shown->resize(790, 520);
        shown->show();
        return shown;
    };
    int listWidth = 0;
    if (longName) {
        // The plain page measures the list width the long name must not change. It is destroyed at
        // the end of this block, before the second build reassigns the lists it read.
        const std::unique_ptr<ConversationPage> plain = build(false);
        QVERIFY(QTest::qWaitForWindowExposed(plain.get()));
        listWidth = plain->table()->width();
    }
    const std::unique_ptr<ConversationPage> shown = build(longName);
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    checkLabelsFit(shown.get());
    if (!longName || QTest::currentTestFailed()) {
        QCoreApplication::removeTranslator(&translator);
        return;
    }
    const int longRow = page == 2 ? 1 : 0;
    // Cut where the header ends, still plain text; the message page keeps it whole in its
    // tool tip.
    auto headerFits = [&shown, &word, page, listWidth] {
        // A top-level page grows to what its layout needs; in the window it cannot.
        QCOMPARE(shown->width(), 790);
        QCOMPARE(shown->table()->width(), listWidth);
        QLabel *title = shown->titleLabel();
        const QWidget *header = title->parentWidget();
        QVERIFY2(header->geometry().right() < 790, qPrintable(QString::number(header->width())));
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QVERIFY2(title->text().endsWith(QChar(0x2026)), qPrintable(title->text()));
        // With the ellipsis dropped, the title must be the start of the word.
        QVERIFY(word.startsWith(title->text().chopped(1)));
        if (page == 0)
            QCOMPARE(title->toolTip(), word + QStringLiteral("@example.org"));
        checkLabelsFit(shown.get());
    };
    headerFits();
    if (QTest::currentTestFailed())
        return;
    // Another conversation, then the long one again.
    openRow(shown.get(), 2);
    QApplication::processEvents();
    QCOMPARE(shown->table()->width(), listWidth);
    QVERIFY(!shown->titleLabel()->text().endsWith(QChar(0x2026)));
    openRow(shown.get(), longRow);
    QApplication::processEvents();
    headerFits();
    QCoreApplication::removeTranslator(&translator);
}

void TestConversationPages::messageDatesWrittenWhenShown_data()
{
    ZoneScope::addRows();
}

// The records keep the device time; each conversation page writes the text the loaders
// used to store (rows and bubbles alike), over DST changes and the library's whole
// 32-bit range. Viber and Kik reach the chat page through the window's conversions.
void TestConversationPages::messageDatesWrittenWhenShown()
{
    QFETCH(QByteArray, zone);
    // The scope sets the process time zone for this row, so local times are formatted in that
    // zone.
    const ZoneScope inZone(zone);
    const QList<quint32> times = ZoneScope::edgeTimes();
    const QString list = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    QStringList expected;
    // The expected text comes from DeviceTime::format with the list pattern, for the same device
    // times.
    for (quint32 time : times)
        expected << DeviceTime::format(time, list);
    auto bubbleDates = [](ConversationPage *page) {
        QStringList dates;
        for (QWidget *widget : page->paneWidgets())
            dates << qobject_cast<MyMessageControl *>(widget)->dateLabel()->text();
        return dates;
    };

    // Text messages: one conversation per time (its row), and one with every time.
    QList<SmsConversationRecord> sms = conversations(times.size() + 1, 0);
    for (int i = 0; i < times.size(); ++i) {
        SmsMessageRecord message;
        message.m_text = QStringLiteral("m");
        message.m_time = times.at(i);
        sms[i].m_messages << message;
        sms.last().m_messages << message;
    }
    MessageView messages(1, &sms);
    messages.setResultState(&m_state);
    messages.ReloadData();
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(messages.rowTexts(i).date, expected.at(i));
    openRow(&messages, times.size());
    QCOMPARE(bubbleDates(&messages), expected);

    // WhatsApp, Viber and Kik on the chat page.
    ViberSessionRecord viber;
    KikSessionRecord kik;
    for (quint32 time : times) {
        ViberMessageRecord v;
        v.m_text = QStringLiteral("v");
        v.m_time = time;
        viber.m_messages << v;
        KikMessageRecord k;
        k.m_text = QStringLiteral("k");
        k.m_time = time;
        kik.m_messages << k;
    }
    QList<WhatsAppSessionRecord> whatsApp = chats(1, 0);
    for (quint32 time : times) {
        WhatsAppMessageRecord message;
        message.m_text = QStringLiteral("w");
        message.m_time = time;
        whatsApp[0].m_messages << message;
    }
    // Each list is copied into shown because the page takes a non-const pointer and the loop
    // element is const.
    for (const QList<WhatsAppSessionRecord> &chatList :
         {whatsApp, QList<WhatsAppSessionRecord>{ScanResultLists::fromViber(viber)},
          QList<WhatsAppSessionRecord>{ScanResultLists::fromKik(kik)}}) {
        QList<WhatsAppSessionRecord> shown = chatList;
        ZuWhatsappView page(0, 1, &shown);
        page.setResultState(&m_state);
        page.ReloadData();
        // The row date comes from the first message, which carries the first of the times.
        QCOMPARE(page.rowTexts(0).date, expected.first());
        QCOMPARE(bubbleDates(&page), expected);
    }

    // WeChat: its own pattern, from the low 32 bits of the time.
    const QString iso = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    auto session = contact(QStringLiteral("wxid_times"), QStringLiteral("Times"), {});
    for (quint32 time : times) {
        auto *message = new WeChatSMSInfo;
        message->m_type = 1;
        // The high 32 bits are set to 1; the page formats only the low 32 bits, so the expected
        // text uses time alone.
        message->m_time = (quint64(1) << 32) + time;
        message->m_text = QStringLiteral("w");
        session->m_messages << QSharedPointer<WeChatSMSBase>(message);
    }
    WeChatAccountRecord account;
    account.m_id = 1;
    account.m_conversations << session;
    CGlobalData::GetInstance()->m_weChatAccounts = {account};
    ZuWechatView weChat(1, &CGlobalData::GetInstance()->m_weChatAccounts);
    weChat.setResultState(&m_state);
    weChat.InitData();
    QCOMPARE(weChat.rowTexts(0).date, DeviceTime::format(times.first(), iso));
    openRow(&weChat, 0);
    QCOMPARE(weChat.messageRows().size(), times.size());
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(weChat.messageRows().at(i)->timeLabel()->text(), DeviceTime::format(times.at(i), iso));
}

QTEST_MAIN(TestConversationPages)
#include "TestConversationPages.moc"
