// Pictures of the scan results window of a private-data scan: the kind tree with a kind
// selected, the call history page with every call type (English, German and French), the
// message and chat pages with emoji in their texts, and a chat named with one long word.
#include "ScreenshotRegistry.h"

#include <CallLogView.h>
#include <DeviceTime.h>
#include <GlobalData.h>
#include <MessageView.h>
#include <ShellServices.h>
#include <TaskCallback.h>
#include <ZuScanResultView.h>
#include <ZuStyleTreeWidget.h>
#include <ZuWechatView.h>
#include <ZuWhatsappView.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPalette>
#include <QTreeWidgetItem>

namespace {

// A local time as the device counts it (the records keep device times).
quint32 shotTime(const QDate &date, const QTime &time)
{
    // Converts a local date and time to seconds since 1970, subtracts DeviceTime::kOffsetFrom1970
    // and truncates the result to 32 bits.
    return quint32(QDateTime(date, time).toSecsSinceEpoch() - DeviceTime::kOffsetFrom1970);
}

// The main window's answers while the private-data tab is shown.
class PrivateTabShown final : public ShellServices
{
public:
    // Installs itself as the shell services for its lifetime, and the destructor installs null
    // again. It must therefore outlive every view that asks the shell.
    PrivateTabShown() { Shell::installServices(this); }
    ~PrivateTabShown() override { Shell::installServices(nullptr); }
    // Reports index 3 as the current tab. The remaining answers do nothing or report no device, no
    // window, a false program state and a successful unlock wait.
    int currentModelIndex() const override { return 3; }
    void switchModel(int) override { }
    void setOtherTabsEnabled(bool) override { }
    void setProgramState(bool) override { }
    bool programState() const override { return false; }
    qulonglong connectedDevice() const override { return 0; }
    bool waitForDeviceUnlock(QWidget *) override { return true; }
    QWidget *window() const override { return nullptr; }
    // Reports the global currentLanguage, so it follows whichever translation is set.
    QString currentLanguage() const override { return ::currentLanguage; }
};

// One call type per sample call, taken by index, so this array needs as many entries as
// sampleCalls' loop makes, which is six.
const int kCallTypes[] = {0, 1, 17, 64, 65, 3};

QList<CallLogRecord> sampleCalls()
{
    // Names as long as the device's contacts give them.
    const char *names[] = {"Ngọc Anh Johnson", "", "Ben", "Chloé Fernández", "王小明", "Jürgen Lefèvre"};
    QList<CallLogRecord> calls;
    for (int i = 0; i < 6; ++i) {
        CallLogRecord call;
        call.m_id = i + 1;
        call.m_name = QString::fromUtf8(names[i]);
        // Numbers are 1111 times the call's position; the sixth call gets +49 30 6666.
        call.m_number = QStringLiteral("+49 30 %1").arg(1111 * (i + 1));
        // Shown as "03/0N/2024 1N:26:40" in local time.
        call.m_time = quint32(QDateTime(QDate(2024, 3, i + 1), QTime(11 + i, 26, 40)).toSecsSinceEpoch()
                              - DeviceTime::kOffsetFrom1970);
        // Durations are i minutes plus 12 s; the fourth call lasts 192 s.
        call.m_duration = i * 60 + 12;
        call.m_callType = kCallTypes[i];
        // The third call is unpicked.
        call.m_checked = i != 2;
        calls << call;
    }
    return calls;
}

SmsMessageRecord smsText(const QString &text, bool outgoing)
{
    SmsMessageRecord message;
    message.m_text = text;
    message.m_outgoing = outgoing;
    // Every message built here gets the same time.
    message.m_time = shotTime(QDate(2024, 3, 8), QTime(20, 26, 40));
    return message;
}

QList<SmsConversationRecord> sampleConversations()
{
    QList<SmsConversationRecord> list;
    SmsConversationRecord anna;
    anna.m_id = 1;
    anna.m_addresses = QStringLiteral("+49 30 1111");
    anna.m_names = QStringLiteral("Anna Schmidt");
    anna.m_messages << smsText(QStringLiteral("Here are the keys, see you tomorrow"), true)
                    << smsText(QString::fromUtf8("Thanks so much \xF0\x9F\x99\x8F"), false)
                    << smsText(QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\x89 Happy birthday!"), true);
    list << anna;
    // The second conversation has an address but no names.
    SmsConversationRecord ben;
    ben.m_id = 2;
    ben.m_addresses = QStringLiteral("+49 30 2222");
    ben.m_messages << smsText(QString::fromUtf8("Running late \xE2\x8F\xB0"), false);
    list << ben;
    return list;
}

QList<WhatsAppSessionRecord> sampleChats()
{
    QList<WhatsAppSessionRecord> list;
    WhatsAppSessionRecord chat;
    chat.m_id = 7;
    chat.m_name = QStringLiteral("Family");
    const char *texts[] = {"Dinner at 7?", "Yes! \xF0\x9F\x8D\x95\xF0\x9F\x8D\x95", "Thanks so much \xF0\x9F\x99\x8F"};
    for (int i = 0; i < 3; ++i) {
        WhatsAppMessageRecord message;
        message.m_text = QString::fromUtf8(texts[i]);
        // Alternates the direction, so only the middle message is outgoing.
        message.m_outgoing = i % 2;
        // Minutes 20, 21 and 22 of the same hour, in order.
        message.m_time = shotTime(QDate(2024, 3, 8), QTime(20, 20 + i, 40));
        chat.m_messages << message;
    }
    list << chat;
    return list;
}

// Writes the fixture lists into the global store. The contact's number is the first conversation's
// address with the spaces removed.
void fillStore(CGlobalData *store)
{
    store->m_smsConversations = sampleConversations();
    store->m_obLCallLogSession = sampleCalls();
    store->m_whatsAppSessions = sampleChats();
    ContactRecord anna;
    anna.m_name = QStringLiteral("Anna Schmidt");
    anna.m_numbers << QStringLiteral("+49301111");
    store->m_contacts = {anna};
    store->m_contactsLoaded = true;
}

// Emits all eleven load signals of the task hub in turn, one per data kind.
void reportPrivateLoads()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    hub->emitLoadSMSData();
    hub->emitLoadPhotoAndVideoData();
    hub->emitLoadNoteData();
    hub->emitLoadCallLogData();
    hub->emitLoadWhatsAppData();
    hub->emitLoadSafariHistoryData();
    hub->emitLoadSafariCookieData();
    hub->emitLoadSafariCacheData();
    hub->emitLoadViberData();
    hub->emitLoadKikData();
    hub->emitLoadWeChatData();
}

// calls is declared before the page, so the list outlives the page that was given its address.
QImage callPage(const QString &language)
{
    const ShotLanguage translation(language);
    QList<CallLogRecord> calls = sampleCalls();
    CallLogView page(1, &calls);
    page.resize(655, 494);
    page.show();
    page.ReloadData();
    // Row 1 is the second call, the one without a name.
    page.table()->selectRow(1);
    return shoot(&page);
}

} // namespace

VESTO_SCREENSHOT(results_kind_tree)
{
    // Installed before the view is built and held until after the inner block has destroyed the
    // view.
    const PrivateTabShown shown;
    // Filled before StartScan, so the loads reported next find the fixture data.
    fillStore(CGlobalData::GetInstance());
    QImage image;
    {
        ZuScanResultView view(1, 3);
        view.resize(898, 680);
        view.show();
        view.StartScan();
        reportPrivateLoads();
        QElapsedTimer waited;
        waited.start();
        // Waits up to 5000 ms for the results, pumping events in 50 ms slices. After that the kind
        // is clicked and the view is shot regardless.
        while (!view.isResultLoaded() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Emits itemClicked directly on the call history item in column 0, as a user's click
        // would.
        emit view.kindTree()->itemClicked(view.kindItem(ScanKind::CallHistory), 0);
        image = shoot(&view);
        view.hide(); // empties the window and the store again
    }
    return image;
}

VESTO_SCREENSHOT(results_call_history)
{
    // Three pages from left to right in English, German and French, each built while its own
    // translation is installed.
    return sideBySide(
        {callPage(QStringLiteral("English")), callPage(QStringLiteral("German")), callPage(QStringLiteral("French"))});
}

VESTO_SCREENSHOT(results_messages)
{
    // Both lists are declared before their views, so they outlive the views that were given their
    // addresses.
    QList<SmsConversationRecord> conversations = sampleConversations();
    MessageView messages(1, &conversations);
    messages.resize(655, 494);
    messages.show();
    messages.ReloadData();
    QList<WhatsAppSessionRecord> chats = sampleChats();
    ZuWhatsappView whatsapp(0, 1, &chats);
    whatsapp.resize(655, 494);
    whatsapp.show();
    whatsapp.ReloadData();
    return sideBySide({shoot(&messages), shoot(&whatsapp)});
}

// A chat named with one 200-letter word, above a second chat: the header cuts the name and
// the list keeps its width.
VESTO_SCREENSHOT(results_chat_long_name)
{
    QList<WhatsAppSessionRecord> chats = sampleChats();
    QString word;
    // Appends the 26-letter alphabet until there are at least 200 letters: eight rounds give 208,
    // which are cut to 200 next.
    while (word.size() < 200)
        word += QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    chats.first().m_name = word.left(200);
    // A fresh copy of the unchanged sample chat, given id 8 so the two sessions differ. It keeps
    // the short name.
    WhatsAppSessionRecord second = sampleChats().first();
    second.m_id = 8;
    chats << second;
    ZuWhatsappView whatsapp(0, 1, &chats);
    whatsapp.resize(790, 520);
    whatsapp.show();
    whatsapp.ReloadData();
    return shoot(&whatsapp);
}

// The WeChat list: rows as wide as the other chat lists, long names elided beside the date.
VESTO_SCREENSHOT(results_wechat)
{
    WeChatAccountRecord account;
    account.m_id = 1;
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("A very long contact name from the device"),
                               QStringLiteral("wxid_blank")};
    for (const QString &name : names) {
        auto session = QSharedPointer<WeChatSessionRecord>::create();
        // The first text counts the sessions added so far, giving wxid_0, wxid_1 and wxid_2.
        session->m_firstText = QStringLiteral("wxid_") + QString::number(account.m_conversations.size());
        session->m_text1 = name;
        session->m_text2 = name + QStringLiteral(" (remark)");
        // Allocated with new; from then on the QSharedPointer made below owns it.
        auto *message = new WeChatSMSInfo;
        message->m_type = 1;
        // All three sessions share this type, time and text, so only their names differ.
        message->m_time = shotTime(QDate(2026, 1, 2), QTime(10, 0));
        message->m_text = QStringLiteral("See you tomorrow at the station, and bring the tickets please");
        session->m_messages << QSharedPointer<WeChatSMSBase>(message);
        account.m_conversations << session;
    }
    // The list is declared before the page, so it outlives the page that was given its address.
    QList<WeChatAccountRecord> accounts{account};
    ZuWechatView page(1, &accounts);
    page.resize(790, 520);
    page.show();
    // InitData runs after show, like ReloadData in the other pages.
    page.InitData();
    return shoot(&page);
}
