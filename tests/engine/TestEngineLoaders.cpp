/*
 * Runs each record loader against a device held in memory, whose items each test fills in, then
 * checks what the loader put in the shared CGlobalData store and how many reports it made through
 * countNotify. makeLoader builds a loader per Kind and load runs it and counts its reports. fill
 * adds records that each loader keeps, hookAt plants a callback at one item fetch, and storeCount,
 * resetStore and setContacts read or write the store under its mutex. The SMS and call loaders
 * read the device's contacts first and reuse them until m_contactsLoaded is cleared, so init
 * clears the contacts before each test. Text-sharing tests compare QString data pointers to see
 * that equal short byte strings became one text.
 */
#include "FakePrivacyDevice.h"
#include "GlobalData.h"
#include "StopToken.h"
#include "loaders/ContactNameIndex.h"
#include "loaders/ProcessLoadAddressBookTask.h"
#include "loaders/ProcessLoadBookMarkTask.h"
#include "loaders/ProcessLoadCallLogTask.h"
#include "loaders/ProcessLoadCallendarTask.h"
#include "loaders/ProcessLoadKikTask.h"
#include "loaders/ProcessLoadNoteTask.h"
#include "loaders/ProcessLoadPhotoAndVideoTask.h"
#include "loaders/ProcessLoadSMSTask.h"
#include "loaders/ProcessLoadSafariCacheTask.h"
#include "loaders/ProcessLoadSafariCookieTask.h"
#include "loaders/ProcessLoadSafariHistoryTask.h"
#include "loaders/ProcessLoadViberTask.h"
#include "loaders/ProcessLoadVoiceMemosTask.h"
#include "loaders/ProcessLoadWeChatTask.h"
#include "loaders/ProcessLoadWhatsAppTask.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <time.h>

// The record loaders against an in-process device whose items the test sets up one by
// one: what each kind keeps, leaves out and converts, the contacts side step, stops
// before and during a load, reloads. Times are shown in UTC here.

namespace {
// Running total of reports from every loader in the run. load() takes the difference around one
// call, so the total is never reset.
int g_notified = 0;
// Passed to every loader's constructor as its report callback.
void countNotify()
{
    ++g_notified;
}

// One value per loader. makeLoader, storeCount, fill, hookAt and everyKind_data each switch over
// all of them, so a new kind needs a case in each of the five.
enum Kind {
    Contacts,
    Sms,
    Calls,
    Notes,
    History,
    Cookies,
    Cache,
    Photos,
    Calendar,
    Bookmarks,
    Voice,
    WhatsApp,
    WeChat,
    Viber,
    Kik
};

// Makes a new loader of the kind with countNotify as its callback. The final nullptr is reached
// only for a value outside the enum.
std::unique_ptr<CProcessLoadTask> makeLoader(Kind kind)
{
    switch (kind) {
    case Contacts: return std::make_unique<CProcessLoadAddressBookTask>(countNotify);
    case Sms: return std::make_unique<CProcessLoadSMSTask>(countNotify);
    case Calls: return std::make_unique<CProcessLoadCallLogTask>(countNotify);
    case Notes: return std::make_unique<CProcessLoadNoteTask>(countNotify);
    case History: return std::make_unique<CProcessLoadSafariHistoryTask>(countNotify);
    case Cookies: return std::make_unique<CProcessLoadSafariCookieTask>(countNotify);
    case Cache: return std::make_unique<CProcessLoadSafariCacheTask>(countNotify);
    case Photos: return std::make_unique<CProcessLoadPhotoAndVideoTask>(countNotify);
    case Calendar: return std::make_unique<CProcessLoadCallendarTask>(countNotify);
    case Bookmarks: return std::make_unique<CProcessLoadBookMarkTask>(countNotify);
    case Voice: return std::make_unique<CProcessLoadVoiceMemosTask>(countNotify);
    case WhatsApp: return std::make_unique<CProcessLoadWhatsAppTask>(countNotify);
    case WeChat: return std::make_unique<CProcessLoadWeChatTask>(countNotify);
    case Viber: return std::make_unique<CProcessLoadViberTask>(countNotify);
    case Kik: return std::make_unique<CProcessLoadKikTask>(countNotify);
    }
    return nullptr;
}

// Runs one load of the kind; the number of reports it made.
int load(Kind kind, IBaseDevice *device)
{
    // A fresh loader object on every call; what carries over from one call to the next is the
    // CGlobalData store.
    std::unique_ptr<CProcessLoadTask> loader = makeLoader(kind);
    const int before = g_notified;
    loader->loadFrom(device);
    // The report count is the change in g_notified during this one load. For example, 0 comes from
    // a stopped load or from the contacts loader, and 1 from a finished load of any other kind.
    return g_notified - before;
}

// Records of the kind's main list in the store (WeChat: conversations of every account).
int storeCount(Kind kind)
{
    CGlobalData *s = CGlobalData::GetInstance();
    // The store is read under its own mutex, the same lock the tests take when they write to it.
    std::lock_guard<std::mutex> locker(s->mutex());
    switch (kind) {
    case Contacts: return s->m_contacts.size();
    case Sms: return s->m_smsConversations.size();
    case Calls: return s->m_obLCallLogSession.size();
    case Notes: return s->m_notes.size();
    case History: return s->m_safariHistory.size();
    case Cookies: return s->m_safariCookies.size();
    case Cache: return s->m_safariCache.size();
    case Photos: return s->m_photos.size();
    case Calendar: return s->m_calendar.size();
    case Bookmarks: return s->m_bookmarks.size();
    case Voice: return s->m_voiceMemos.size();
    case WhatsApp: return s->m_whatsAppSessions.size();
    // WeChat keeps conversations per account, so the count is the sum over all accounts. Two
    // accounts with three conversations each give 6.
    case WeChat: {
        int n = 0;
        for (const WeChatAccountRecord &account : s->m_weChatAccounts)
            n += account.m_conversations.size();
        return n;
    }
    case Viber: return s->m_viberSessions.size();
    case Kik: return s->m_kikSessions.size();
    }
    // Only reached for a value outside the enum; no check in this file expects -1.
    return -1;
}

// Prefix followed by the decimal index, so text("Name", 3) is "Name3". Each filled record gets
// distinct text this way.
std::string text(const char *prefix, int i)
{
    return std::string(prefix) + std::to_string(i);
}

// Appends n records of the kind that the loader keeps, with handles from 100.
void fill(FakePrivacyDevice &device, Kind kind, int n)
{
    FakePrivacyManager &m = device.manager;
    for (int i = 0; i < n; ++i) {
        // Handles 100, 101, 102, ... let the tests tell the filled records apart by id.
        const ZuHandle handle = 100 + ZuHandle(i);
        switch (kind) {
        case Contacts: {
            ContactItem item;
            item.handle = handle;
            item.firstName = text("Name", i);
            m.contacts.list.items.push_back(item);
            break;
        }
        case Sms: {
            m.sms.conversations.items.emplace_back();
            FakeSmsConversation &c = m.sms.conversations.items.back();
            c.handle = handle;
            c.addresses = text("+1555", i);
            c.messages.items.emplace_back();
            c.messages.items.back().text = "hello";
            break;
        }
        case Calls: {
            CallLogItem item;
            item.handle = handle;
            item.number = text("555", i);
            m.calls.list.items.push_back(item);
            break;
        }
        // A note needs a title or content to be kept (noteAttachmentFiles drops a note with
        // neither), so each gets a title.
        case Notes: {
            NoteItem item;
            item.handle = handle;
            item.title = text("Note", i);
            m.notes.list.items.push_back(item);
            break;
        }
        // A history entry with only a URL is kept (itemFilters), so a URL is enough here.
        case History: {
            SafariHistoryItem item;
            item.handle = handle;
            item.url = text("https://example.org/", i);
            m.history.list.items.push_back(item);
            break;
        }
        case Cookies: {
            SafariCookieItem item;
            item.handle = handle;
            item.name = text("c", i);
            m.cookies.list.items.push_back(item);
            break;
        }
        case Cache: {
            SafariCacheItem item;
            item.handle = handle;
            item.address = text("https://cdn.example.org/", i);
            m.cache.list.items.push_back(item);
            break;
        }
        // A photo without a thumbnail path is dropped (itemFilters), so each one gets a path.
        case Photos: {
            PhotoItem item;
            item.handle = handle;
            item.thumbnailPath = text("/tmp/thumb", i);
            m.photos.list.items.push_back(item);
            break;
        }
        case Calendar: {
            CalendarItem item;
            item.handle = handle;
            item.title = text("Event", i);
            m.calendar.list.items.push_back(item);
            break;
        }
        case Bookmarks: {
            BookmarkItem item;
            item.handle = handle;
            item.title = text("Mark", i);
            m.bookmarks.list.items.push_back(item);
            break;
        }
        case Voice: {
            VoiceMemoItem item;
            item.handle = handle;
            item.title = text("Memo", i);
            m.voiceMemos.list.items.push_back(item);
            break;
        }
        // A WhatsApp session whose messages are all empty is not stored (see whatsApp), so each
        // session gets one message with text.
        case WhatsApp: {
            m.whatsApp.sessions.items.emplace_back();
            m.whatsApp.sessions.items.back().handle = handle;
            WhatsAppMessageItem message;
            message.text = "hi";
            m.whatsApp.sessions.items.back().messages.items.push_back(message);
            break;
        }
        case WeChat: {
            // Every WeChat conversation goes into one account, made on the first call with handle
            // 7. Later calls append to that account's sessions.
            if (m.weChat.accounts.items.empty()) {
                m.weChat.accounts.items.emplace_back();
                m.weChat.accounts.items.back().handle = 7;
            }
            auto &sessions = m.weChat.accounts.items.front().sessions;
            sessions.items.emplace_back();
            sessions.items.back().handle = handle;
            WeChatMessageItem message;
            // Type 1 with text is kept. A type 3 message without a media file would be dropped,
            // and its conversation with it (see weChatOrder).
            message.type = 1;
            message.text = "hi";
            sessions.items.back().messages.items.push_back(message);
            break;
        }
        // Viber drops messages with empty text and then a session left without messages (see
        // viberAndKik), so each session gets one message with text.
        case Viber: {
            m.viber.sessions.items.emplace_back();
            m.viber.sessions.items.back().handle = handle;
            ViberMessageItem message;
            message.text = "hi";
            m.viber.sessions.items.back().messages.items.push_back(message);
            break;
        }
        case Kik: {
            m.kik.sessions.items.emplace_back();
            m.kik.sessions.items.back().handle = handle;
            KikMessageItem message;
            message.text = "hi";
            m.kik.sessions.items.back().messages.items.push_back(message);
            break;
        }
        }
    }
}

// Runs hook when the loader fetches item index of the kind's main list.
void hookAt(FakePrivacyDevice &device, Kind kind, int index, std::function<void()> hook)
{
    // Call this after fill for the same kind. For WeChat the hook goes on the first account's
    // sessions, so that account must already exist.
    FakePrivacyManager &m = device.manager;
    // A generic lambda, because each kind's list has its own type but the same hookAt and hook
    // members. Capturing by reference is fine because the lambda only runs inside this call.
    auto set = [&](auto &list) {
        list.hookAt = index;
        list.hook = hook;
    };
    switch (kind) {
    case Contacts: set(m.contacts.list); break;
    case Sms: set(m.sms.conversations); break;
    case Calls: set(m.calls.list); break;
    case Notes: set(m.notes.list); break;
    case History: set(m.history.list); break;
    case Cookies: set(m.cookies.list); break;
    case Cache: set(m.cache.list); break;
    case Photos: set(m.photos.list); break;
    case Calendar: set(m.calendar.list); break;
    case Bookmarks: set(m.bookmarks.list); break;
    case Voice: set(m.voiceMemos.list); break;
    case WhatsApp: set(m.whatsApp.sessions); break;
    case WeChat: set(m.weChat.accounts.items.front().sessions); break;
    case Viber: set(m.viber.sessions); break;
    case Kik: set(m.kik.sessions); break;
    }
}

// Clears only the contacts and their loaded flag. Every other kind's list keeps what earlier loads
// stored, which is how stopBeforeLoad sees a stopped load leave the old records alone.
void resetStore()
{
    CGlobalData *s = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(s->mutex());
    s->m_contactsLoaded = false;
    s->m_contacts.clear();
}

// Puts a ready address book in the store and marks it loaded, so the SMS and call loaders use it
// instead of reading the device's contacts. setContacts({}) gives an empty book that is already
// loaded, which keeps the contacts step out of a test.
void setContacts(const QList<ContactRecord> &contacts)
{
    CGlobalData *s = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(s->mutex());
    s->m_contacts = contacts;
    s->m_contactsLoaded = true;
}

// Builds a store contact with a name and its numbers exactly as given; matching cleans only the
// typed input, never these stored numbers.
ContactRecord contact(const QString &name, const QStringList &numbers)
{
    ContactRecord record;
    record.m_name = name;
    record.m_numbers = numbers;
    return record;
}

// The library's text, and one text for the same bytes in every record and field of a
// kind (short texts only: a long one is kept as it comes).
class OneTextPerBytes
{
public:
    // First the text must equal the bytes read as UTF-8. Empty texts and texts over 64 bytes then
    // pass on equality alone. For shorter texts, the first text seen with a given value is
    // remembered, and every later equal text must share that first one's character data. So two
    // "sid" cookie names from different records pass only if both point to one buffer. Note that
    // 64 counts bytes, not characters.
    bool operator()(const QString &text, const std::string &bytes)
    {
        if (text != QString::fromStdString(bytes))
            return false;
        if (bytes.empty() || bytes.size() > 64)
            return true;
        // The default passed to value() is the text's own pointer, so a value not seen before
        // passes. The insert that follows leaves the pointer unchanged for a repeat.
        if (m_first.value(text, text.constData()) != text.constData())
            return false;
        m_first.insert(text, text.constData());
        return true;
    }

private:
    // Maps each distinct short text to the data pointer of the first instance seen. Assigning a
    // new OneTextPerBytes starts with an empty table.
    QHash<QString, const QChar *> m_first;
};

// Writes each part as "T:" plus its text when its kind is 0, and as "A:" plus its text for any
// other kind, joined by "|". For example, "T:ab|A:/full0|T:cd".
QString describeParts(const NoteRecord &note)
{
    QStringList parts;
    for (const auto &part : note.m_parts)
        parts << (part->m_kind == 0 ? QStringLiteral("T:") : QStringLiteral("A:")) + part->m_text;
    return parts.join(QLatin1Char('|'));
}
} // namespace

// Needed so that Kind and ContactRecord can go into QTest data columns, which carry values as
// QVariant.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(ContactRecord)

class TestEngineLoaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void contactNameIndex_data();
    void contactNameIndex();
    void contactNameIndexAgreesOnGeneratedBooks_data();
    void contactNameIndexAgreesOnGeneratedBooks();
    void contactNames_data();
    void contactNames();
    void contactsReadOnceUntilReset();
    void stopInContactsStepLeavesThemUnread();
    void messages();
    void callDurations_data();
    void callDurations();
    void callsNamedFromContacts();
    void callsShareNumberTexts();
    void noteParts_data();
    void noteParts();
    void noteAttachmentFiles();
    void notesShareTexts();
    void cookieTimes_data();
    void cookieTimes();
    void itemFilters();
    void photoDatesSharedPerDay();
    void calendarTimes_data();
    void calendarTimes();
    void whatsApp();
    void viberAndKik();
    void weChatOrder_data();
    void weChatOrder();
    void weChatMessages();
    void weChatWithoutJobReportsNothing();
    void weChatSharesTexts();
    void cookiesCacheViberShareTexts();
    void kikSharesTexts();

    void everyKind_data();
    void stopBeforeLoad();
    // The three tests run once per kind all take their rows from everyKind_data.
    void stopBeforeLoad_data() { everyKind_data(); }
    void stopDuringLoad_data();
    void stopDuringLoad();
    void reloadReplaces();
    void reloadReplaces_data() { everyKind_data(); }
    void withoutManager();
    void withoutManager_data() { everyKind_data(); }
};

// Sets TZ to UTC and calls tzset, so local-time conversions through the C library give UTC. Every
// expected date text in this file assumes that.
void TestEngineLoaders::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

// Runs before each test, so one test's address book never names another test's records.
void TestEngineLoaders::init()
{
    resetStore();
}

// The rows trace the matching rule. In the typed input, spaces, hyphens and no-break spaces are
// dropped. A contact then matches when one of its stored numbers contains the cleaned input or
// lies inside it, and the first contact in list order wins. An empty stored number never matches,
// and neither does an empty cleaned input. Every other character, such as '+', '(', '@' or a
// non-ASCII digit, is compared as it is.
void TestEngineLoaders::contactNameIndex_data()
{
    QTest::addColumn<QList<ContactRecord>>("contacts");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    // Ann's first number is empty and matches nothing, as the "no match" row with "777" shows. Ann
    // also holds the same number as the later Dan, so Dan can never win.
    const QList<ContactRecord> book = {contact("Ann", {"", "+4930123456"}), contact("Bob", {"0301234"}),
                                       contact("Cid", {"123"}), contact("Dan", {"+4930123456"})};
    QTest::newRow("empty book") << QList<ContactRecord>() << "123"
                                << "";
    QTest::newRow("exact") << book << "0301234"
                           << "Bob";
    QTest::newRow("typed with hyphens and spaces") << book << "030-12 34"
                                                   << "Bob";
    QTest::newRow("no-break space") << book << QString("030\u00A01234") << "Bob";
    // "123" lies inside Ann's "+4930123456" and is also Cid's whole number; Ann comes first.
    QTest::newRow("stored longer, contains input: first contact wins") << book << "123"
                                                                       << "Ann";
    QTest::newRow("input longer, contains stored") << book << "0301234999"
                                                   << "Bob";
    QTest::newRow("input contains an earlier contact's shorter number") << book << "99123"
                                                                        << "Cid";
    QTest::newRow("no match") << book << "777"
                              << "";
    QTest::newRow("empty input") << book << ""
                                 << "";
    QTest::newRow("only separators") << book << " - "
                                     << "";
    // A 64-character stored number of 60 nines and then 1234; the short input lies inside its
    // tail.
    const QString longNumber = QString(60, QLatin1Char('9')) + "1234";
    QTest::newRow("long stored number") << QList<ContactRecord>{contact("Eve", {longNumber})} << "991234"
                                        << "Eve";
    QTest::newRow("long input") << QList<ContactRecord>{contact("Fay", {"4321"})} << QString(70, 'x') + "4321"
                                << "Fay";
    QTest::newRow("email address") << QList<ContactRecord>{contact("Gil", {"gil@example.org"})} << "gil@example.org"
                                   << "Gil";
    // Several contacts match; the first in list order wins whichever way each matches.
    const QList<ContactRecord> ordered = {contact("Hal", {"555", "77"}), contact("Ida", {"12345678"}),
                                          contact("Jon", {"345"})};
    // "0345550" contains Hal's "555" and Jon's "345"; Hal wins because he comes first in the list.
    QTest::newRow("earlier contact contained, later contains") << ordered << "0345550"
                                                               << "Hal";
    // "23456" lies inside Ida's "12345678" and contains Jon's "345"; Ida comes before Jon.
    QTest::newRow("earlier contact contains, later contained") << ordered << "23456"
                                                               << "Ida";
    QTest::newRow("second number of the first contact") << ordered << "1770"
                                                        << "Hal";
    QTest::newRow("input equals a stored number") << ordered << "345"
                                                  << "Ida";
    // "78999" and "77" share only a partial overlap, which is not containment either way.
    QTest::newRow("overlap is no match") << ordered << "78999"
                                         << "";
    // Stored numbers are compared as stored: their separators are not removed.
    QTest::newRow("stored with separators, typed the same")
        << QList<ContactRecord>{contact("Kim", {"+1 (415) 555-0100"})} << "+1 (415) 555-0100"
        << "";
    QTest::newRow("stored with separators, typed as a part")
        << QList<ContactRecord>{contact("Kim", {"+1 (415) 555-0100"})} << "(415)"
        << "Kim";
    // Five non-ASCII digits. The typed input, once its hyphen and space are dropped, is the middle
    // three of them.
    const QString arabic = QString::fromUtf16(u"\u0660\u0661\u0662\u0663\u0664");
    QTest::newRow("non-ASCII digits") << QList<ContactRecord>{contact("Lin", {"01234"}), contact("Max", {arabic})}
                                      << QString::fromUtf16(u"\u0661-\u0662 \u0663") << "Max";
    QTest::newRow("ASCII digits do not match non-ASCII ones") << QList<ContactRecord>{contact("Max", {arabic})} << "123"
                                                              << "";
    // The input is a character outside the basic plane (two UTF-16 units) followed by "3", which
    // lies inside the stored "12", that character and "34".
    QTest::newRow("character outside the basic plane")
        << QList<ContactRecord>{contact("Ned", {QString::fromUtf16(u"12\U0001F4DE34")})}
        << QString::fromUtf16(u"\U0001F4DE3") << "Ned";
    // 610 characters in all: 300 fives, then 0123456789, then 300 sixes, so the run
    // 5550123456789666 occurs only across the middle.
    const QString veryLong = QString(300, QLatin1Char('5')) + "0123456789" + QString(300, QLatin1Char('6'));
    QTest::newRow("very long stored, input in its middle")
        << QList<ContactRecord>{contact("Oz", {"99"}), contact("Pat", {veryLong})} << "5550123456789666"
        << "Pat";
    QTest::newRow("very long input containing a very long stored number")
        << QList<ContactRecord>{contact("Oz", {"99"}), contact("Pat", {veryLong})} << "1" + veryLong + "1"
        << "Pat";
    // The input contains Pat's whole number and also Oz's "99" at its end; Oz comes first in the
    // list and wins.
    QTest::newRow("very long input, earlier short number inside")
        << QList<ContactRecord>{contact("Oz", {"99"}), contact("Pat", {veryLong})} << veryLong + "99"
        << "Oz";
    // 299 fives and then a 7. The stored number has a 0 after its fives, so neither text contains
    // the other.
    QTest::newRow("very long input, no match")
        << QList<ContactRecord>{contact("Pat", {veryLong})} << veryLong.left(299) + "7"
        << "";
}

// Both ContactNameIndex and the store's FindContactName get the same book, and each must give the
// row's name.
void TestEngineLoaders::contactNameIndex()
{
    QFETCH(QList<ContactRecord>, contacts);
    QFETCH(QString, number);
    QFETCH(QString, name);
    QCOMPARE(ContactNameIndex(contacts).find(number), name);
    setContacts(contacts);
    QCOMPARE(CGlobalData::GetInstance()->FindContactName(number), name); // same answer as the store
}

void TestEngineLoaders::contactNameIndexAgreesOnGeneratedBooks_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("longLength");
    // Few characters and short numbers, so that numbers contain one another often and the
    // first-contact rule decides; some long texts too.
    QTest::newRow("three digits") << "123" << 45;
    QTest::newRow("digits and separators") << QString::fromUtf16(u"12 -\u00A0") << 45;
    QTest::newRow("non-ASCII digits and plus") << QString::fromUtf16(u"1\u0661\u0662+") << 45;
    // longLength sets the length of the rare long numbers and queries: 45 in most rows and 400 in
    // the last one.
    QTest::newRow("two digits, very long numbers") << "12" << 400;
}

// The fixed seed 42 makes every run build the same 20 books. Each book has 30 contacts with 0 to 2
// numbers, roughly one number in 20 being long and the rest 0 to 7 characters, and gets 200
// queries. The index must agree with FindContactName on every query.
void TestEngineLoaders::contactNameIndexAgreesOnGeneratedBooks()
{
    QFETCH(QString, alphabet);
    QFETCH(int, longLength);
    QRandomGenerator random(42);
    auto text = [&](int length) {
        QString out;
        for (int i = 0; i < length; ++i)
            out += alphabet.at(random.bounded(alphabet.size()));
        return out;
    };
    for (int book = 0; book < 20; ++book) {
        QList<ContactRecord> contacts;
        QStringList all;
        for (int c = 0; c < 30; ++c) {
            QStringList numbers;
            const int count = random.bounded(3);
            for (int n = 0; n < count; ++n)
                numbers << (random.bounded(20) == 0 ? text(longLength + random.bounded(10)) : text(random.bounded(8)));
            all << numbers;
            contacts << contact(QStringLiteral("c%1").arg(c), numbers);
        }
        setContacts(contacts);
        const ContactNameIndex index(contacts);
        for (int q = 0; q < 200; ++q) {
            QString number;
            const int kind = random.bounded(4);
            // Takes a piece of a stored number, possibly empty: a start from 0 to size, then a
            // length from 0 to whatever remains.
            if (kind == 0 && !all.isEmpty()) { // a part of a stored number
                const QString stored = all.at(random.bounded(all.size()));
                const int from = random.bounded(stored.size() + 1);
                number = stored.mid(from, random.bounded(stored.size() - from + 1));
            } else if (kind == 1 && !all.isEmpty()) { // a stored number inside more text
                // Wraps a whole stored number in 0 to 3 random characters on each side.
                number = text(random.bounded(4)) + all.at(random.bounded(all.size())) + text(random.bounded(4));
            } else {
                // Otherwise plain random text, one time in ten longLength + 5 characters long and
                // else 0 to 9.
                number = random.bounded(10) == 0 ? text(longLength + 5) : text(random.bounded(10));
            }
            QCOMPARE(index.find(number), CGlobalData::GetInstance()->FindContactName(number));
            QCOMPARE(index.find(number), CGlobalData::GetInstance()->FindContactName(number)); // remembered
        }
    }
}

// The expected name is the first and last names joined by one space, or whichever one is present,
// or empty when both are missing.
void TestEngineLoaders::contactNames_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("name");
    QTest::newRow("both") << "Ann"
                          << "Lee"
                          << "Ann Lee";
    QTest::newRow("first only") << "Ann"
                                << ""
                                << "Ann";
    QTest::newRow("second only") << ""
                                 << "Lee"
                                 << "Lee";
    QTest::newRow("none") << ""
                          << ""
                          << "";
}

void TestEngineLoaders::contactNames()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, name);
    FakePrivacyDevice device;
    ContactItem item;
    item.firstName = first.toStdString();
    item.lastName = second.toStdString();
    item.organization = "Acme";
    // Any non-zero deleted value reads as deleted; 3 is used here.
    item.deleted = 3;
    // A number with a space, a no-break space and a hyphen. The stored number is +15551234, so the
    // contacts loader drops all three.
    ContactPhone phone{1, 2, "+1 555\u00A0123-4"};
    item.phones.push_back(&phone);
    device.manager.contacts.list.items.push_back(item);
    // A contact without phones is still kept, with an empty number list.
    ContactItem noPhones;
    noPhones.firstName = "Solo";
    device.manager.contacts.list.items.push_back(noPhones);
    QCOMPARE(load(Contacts, &device), 0); // the contacts loader reports nothing
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_contacts.size(), 2);
    QCOMPARE(s->m_contacts.at(0).m_name, name);
    QCOMPARE(s->m_contacts.at(0).m_numbers, QList<QString>({"+15551234"}));
    QVERIFY(s->m_contacts.at(0).m_deleted);
    QCOMPARE(s->m_contacts.at(0).m_extraText, QStringLiteral("Acme"));
    QVERIFY(s->m_contacts.at(1).m_numbers.isEmpty());
    // A contacts load that runs to its end marks the book loaded.
    QVERIFY(s->m_contactsLoaded);
}

// Two SMS loads and one call load read the device's contacts once in all. Once m_contactsLoaded is
// cleared, the next call load reads them again, and the book then holds the two contacts, not
// four.
void TestEngineLoaders::contactsReadOnceUntilReset()
{
    FakePrivacyDevice device;
    fill(device, Contacts, 2);
    fill(device, Sms, 1);
    fill(device, Calls, 1);
    QCOMPARE(load(Sms, &device), 1);
    QCOMPARE(load(Calls, &device), 1);
    QCOMPARE(load(Sms, &device), 1);
    QCOMPARE(device.manager.contacts.job.runs, 1);
    {
        // What posting a backup does.
        std::lock_guard<std::mutex> locker(CGlobalData::GetInstance()->mutex());
        CGlobalData::GetInstance()->m_contactsLoaded = false;
    }
    QCOMPARE(load(Calls, &device), 1);
    QCOMPARE(device.manager.contacts.job.runs, 2);
    QCOMPARE(storeCount(Contacts), 2);
}

// A stop raised while contact 1 is fetched, inside the SMS loader's contacts step, ends the whole
// load. There is no report, the SMS job never runs, and the book stays empty and unread.
void TestEngineLoaders::stopInContactsStepLeavesThemUnread()
{
    FakePrivacyDevice device;
    fill(device, Contacts, 3);
    fill(device, Sms, 2);
    hookAt(device, Contacts, 1, [] { StopToken::raiseAll(); });
    QCOMPARE(load(Sms, &device), 0);
    CGlobalData *s = CGlobalData::GetInstance();
    QVERIFY(!s->m_contactsLoaded);     // a half-read book is read again next time
    QCOMPARE(s->m_contacts.size(), 0); // a stopped read hands over nothing
    QCOMPARE(device.manager.sms.job.runs, 0);
    // Index -1 is never fetched, so the second load runs to its end.
    device.manager.contacts.list.hookAt = -1;
    QCOMPARE(load(Sms, &device), 1); // a load built after the stop runs normally
    QCOMPARE(s->m_contacts.size(), 3);
    QVERIFY(s->m_contactsLoaded);
}

void TestEngineLoaders::messages()
{
    // With its space and hyphen dropped, the first address becomes "+15550001", which names it
    // Ann. The second address has no contact and keeps its own text in m_names.
    setContacts({contact("Ann", {"+15550001"})});
    FakePrivacyDevice device;
    FakeSmsDatabase &sms = device.manager.sms;
    // An attachment with one file is listed. fileless has no files and is dropped both from its
    // message and from the attachment list.
    SmsFileElement file{"/cache/IMG_1.jpg", "IMG_1.jpg"};
    SmsAttachmentItem picture;
    picture.handle = 77;
    picture.files.push_back(&file);
    picture.text = "image/jpeg";
    SmsAttachmentItem fileless;
    fileless.handle = 78;
    fileless.text = "text/vcard";

    // Four conversations. Index 0 has three messages, index 1 is in nullAt and left out, index 2
    // has no messages, and index 3 has an empty address between two commas.
    sms.conversations.items.resize(4);
    FakeSmsConversation &pair = sms.conversations.items[0];
    pair.handle = 11;
    pair.addresses = "+1 555-0001,+15550002";
    pair.messages.items.resize(3);
    pair.messages.items[0].text = "Hi there";
    // Any non-zero outgoing value reads as outgoing (5 here). The message at index 2 of this
    // conversation is in nullAt and left out, which leaves two messages.
    pair.messages.items[0].outgoing = 5;
    pair.messages.items[0].time = 0;
    pair.messages.items[1].text = "\xEF\xBF\xBC"; // U+FFFC: the message is a picture
    // Stored with empty text, since its text is only U+FFFC. Of its two attachments only picture
    // is kept.
    pair.messages.items[1].attachments = {&picture, &fileless};
    pair.messages.items[1].deleted = 1;
    // 86461 seconds after the base is one day, one minute and one second, shown below as
    // 01/02/2001 00:01:01.
    pair.messages.items[1].time = 3600 * 24 + 61;
    pair.messages.nullAt = {2};
    sms.conversations.nullAt = {1};
    sms.conversations.items[2].handle = 13;
    sms.conversations.items[2].addresses = "+15559999";
    sms.conversations.items[3].handle = 14;
    // An address list that names no contact keeps its text as it is, empty part included.
    sms.conversations.items[3].addresses = "a,,b";
    // The list order is fileless then picture; only picture, with id 77, reaches m_smsAttachments.
    sms.attachments = {&fileless, &picture};

    QCOMPARE(load(Sms, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_smsConversations.size(), 3);
    const SmsConversationRecord &first = s->m_smsConversations.at(0);
    QCOMPARE(first.m_id, qint64(11));
    QCOMPARE(first.m_addresses, QStringLiteral("+1 555-0001,+15550002"));
    QCOMPARE(first.m_names, QStringLiteral("Ann,+15550002"));
    QCOMPARE(first.m_messages.size(), 2);
    QCOMPARE(first.m_messages.at(0).m_text, QStringLiteral("Hi there"));
    QVERIFY(first.m_messages.at(0).m_outgoing);
    QCOMPARE(DeviceTime::Formatter().listDateTime(first.m_messages.at(0).m_time),
             QStringLiteral("01/01/2001 00:00:00"));
    const SmsMessageRecord &pictureMessage = first.m_messages.at(1);
    QVERIFY(pictureMessage.m_text.isEmpty());
    QVERIFY(pictureMessage.m_deleted);
    QVERIFY(!pictureMessage.m_outgoing);
    QCOMPARE(DeviceTime::Formatter().listDateTime(pictureMessage.m_time), QStringLiteral("01/02/2001 00:01:01"));
    QCOMPARE(pictureMessage.m_attachments.size(), 1);
    QCOMPARE(pictureMessage.m_attachments.at(0).m_fileText, QStringLiteral("image/jpeg"));
    QCOMPARE(pictureMessage.m_attachments.at(0).m_path, QStringLiteral("/cache/IMG_1.jpg"));
    QVERIFY(s->m_smsConversations.at(1).m_messages.isEmpty()); // kept without messages
    QCOMPARE(s->m_smsConversations.at(1).m_names, QStringLiteral("+15559999"));
    QCOMPARE(s->m_smsConversations.at(2).m_names, QStringLiteral("a,,b"));
    QCOMPARE(s->m_smsAttachments.size(), 1);
    QCOMPARE(s->m_smsAttachments.at(0).m_id, qint64(77));
    QCOMPARE(s->m_smsAttachments.at(0).m_path, QStringLiteral("/cache/IMG_1.jpg"));
    QCOMPARE(s->m_smsAttachments.at(0).m_secondText, QStringLiteral("IMG_1.jpg"));
    // Listed attachments come out checked.
    QVERIFY(s->m_smsAttachments.at(0).m_checked);
}

// durationText gives hours:minutes:seconds, each at least two digits. Hours are not wrapped at 24
// or 99, and any negative length prints as zero. For example, 3725 s is 1 h 2 min 5 s, giving
// 01:02:05, and 2147483647 s is 596523 h 14 min 7 s.
void TestEngineLoaders::callDurations_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("duration");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("3725") << 3725 << "01:02:05";
    QTest::newRow("59") << 59 << "00:00:59";
    QTest::newRow("one day") << 86400 << "24:00:00";
    QTest::newRow("over 99 hours") << 360000 << "100:00:00";
    QTest::newRow("negative") << -5 << "00:00:00";
    QTest::newRow("minus one is no length either") << -1 << "00:00:00";
    QTest::newRow("largest") << 2147483647 << "596523:14:07";
}

void TestEngineLoaders::callDurations()
{
    QFETCH(int, seconds);
    QFETCH(QString, duration);
    // An empty but loaded book keeps the call loader from reading the device's contacts.
    setContacts({});
    FakePrivacyDevice device;
    CallLogItem item;
    item.handle = 9;
    item.number = "5550100";
    item.duration = seconds;
    // The call type is copied as it comes (65), time 60 is one minute after the base, and deleted
    // 2 reads as deleted.
    item.callType = 65;
    item.time = 60;
    item.deleted = 2;
    device.manager.calls.list.items.push_back(item);
    QCOMPARE(load(Calls, &device), 1);
    const CallLogRecord record = CGlobalData::GetInstance()->m_obLCallLogSession.value(0);
    QCOMPARE(CallLogRecord::durationText(record.m_duration), duration);
    QCOMPARE(record.m_id, qint64(9));
    QCOMPARE(record.m_callType, 65);
    QCOMPARE(record.m_time, 60u);
    QCOMPARE(DeviceTime::Formatter().listDateTime(record.m_time), QStringLiteral("01/01/2001 00:01:00"));
    QVERIFY(record.m_deleted);
    // Every loaded call comes out checked.
    QVERIFY(record.m_checked);
}

// The contact's stored "+49 30 123-456" is cleaned by the contacts loader to "+4930123456" before
// the calls are named.
void TestEngineLoaders::callsNamedFromContacts()
{
    FakePrivacyDevice device;
    ContactItem ann;
    ann.firstName = "Ann";
    ContactPhone phone{0, 0, "+49 30 123-456"};
    ann.phones.push_back(&phone);
    device.manager.contacts.list.items.push_back(ann);
    CallLogItem known;
    known.number = "030123456";
    CallLogItem unknown;
    unknown.number = "777";
    device.manager.calls.list.items = {known, unknown};
    // nullAt is emptied so that every call is fetched.
    device.manager.calls.list.nullAt = {};
    QCOMPARE(load(Calls, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_obLCallLogSession.size(), 2);
    QCOMPARE(s->m_obLCallLogSession.at(0).m_name, QString()); // "+4930123456" does not contain "030123456"
    // "30123456" lies inside "+4930123456", so the second load names the call Ann. That load
    // replaces the first one's calls, so there are still two.
    device.manager.calls.list.items[0].number = "30123456";
    QCOMPARE(load(Calls, &device), 1);
    QCOMPARE(s->m_obLCallLogSession.at(0).m_name, QStringLiteral("Ann"));
    QCOMPARE(s->m_obLCallLogSession.at(1).m_name, QString());
}

void TestEngineLoaders::callsShareNumberTexts()
{
    // Enough numbers for the loader's number table to grow several times, each called
    // several times; numbers that are byte prefixes of others, non-ASCII ones, an empty one.
    FakePrivacyDevice device;
    // Both vectors are sized up front and never grow, so the phone pointers pushed into the
    // contacts stay valid. Each ContactItem is copied into the device's list.
    std::vector<ContactPhone> phones(40);
    std::vector<ContactItem> people(40);
    for (size_t c = 0; c < people.size(); ++c) {
        people[c].firstName = "p" + std::to_string(c);
        // The numbers are +1 555 1000, +1 555 1037, +1 555 1074 and so on; the contacts loader
        // stores them as +15551000, +15551037, ...
        phones[c].number = "+1 555 " + std::to_string(1000 + 37 * c);
        people[c].phones.push_back(&phones[c]);
        device.manager.contacts.list.items.push_back(people[c]);
    }
    std::vector<std::string> numbers = {"", "5", "55", "555", u8"\u0665\u0665\u0665 1037", u8"+1 555 1\u00a0074"};
    for (int n = 0; n < 1500; ++n)
        numbers.push_back((n % 3 == 0 ? "+1 555 " : "555") + std::to_string(1000 + n));
    for (int round = 0; round < 3; ++round) {
        for (size_t n = 0; n < numbers.size(); ++n) {
            CallLogItem item;
            item.handle = ZuHandle(round * 10000 + int(n));
            // 7 shares no factor with the 1506 numbers, so each round visits every number once in
            // a different order. Each number is therefore called three times.
            item.number = numbers[(n * 7 + size_t(round)) % numbers.size()];
            // The third round adds 70000 s (19 h 26 min 40 s), so the duration check also covers
            // hours above 9.
            item.duration = int(n % 200) + (round == 2 ? 70000 : 0);
            device.manager.calls.list.items.push_back(item);
        }
    }
    device.manager.calls.list.nullAt = {};
    const int calls = int(device.manager.calls.list.items.size());
    QCOMPARE(load(Calls, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_obLCallLogSession.size(), calls);
    QHash<QString, const QChar *> texts;
    int named = 0;
    for (int i = 0; i < calls; ++i) {
        const CallLogItem &item = device.manager.calls.list.items[size_t(i)];
        const CallLogRecord &record = s->m_obLCallLogSession.at(i);
        QCOMPARE(record.m_number, QString::fromStdString(item.number));
        // Names must agree with the store's own lookup, call by call.
        QCOMPARE(record.m_name, s->FindContactName(record.m_number));
        named += record.m_name.isEmpty() ? 0 : 1;
        // One text per number, shared by its calls.
        if (!record.m_number.isEmpty())
            QCOMPARE(texts.value(record.m_number, record.m_number.constData()), record.m_number.constData());
        texts.insert(record.m_number, record.m_number.constData());
        const int seconds = item.duration;
        QCOMPARE(CallLogRecord::durationText(record.m_duration), QStringLiteral("%1:%2:%3")
                                                                     .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                                                     .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
                                                                     .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    }
    // More than 100 named calls show that matching took place, not only unnamed calls.
    QVERIFY(named > 100);
}

// A note body splits at each U+FFFC. Text runs become T parts, and each U+FFFC becomes an A part
// with the next attachment's full path, or its thumbnail path when the full path is empty, or
// empty text once attachments run out. A text part that is exactly one line feed, after an object
// or alone, is left out, while two line feeds stay.
void TestEngineLoaders::noteParts_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("attachments");
    QTest::addColumn<QString>("parts");
    const QString obj(QChar(0xFFFC));
    QTest::newRow("plain") << "just text" << 0 << "T:just text";
    QTest::newRow("text, object, text") << "ab" + obj + "cd" << 1 << "T:ab|A:/full0|T:cd";
    QTest::newRow("starts with object") << obj + "cd" << 1 << "A:/full0|T:cd";
    QTest::newRow("two objects, one attachment") << obj + obj << 1 << "A:/full0|A:";
    QTest::newRow("object then one line feed") << "x" + obj + "\n" << 1 << "T:x|A:/full0";
    QTest::newRow("object then two line feeds") << obj + "\n\n" << 1 << "A:/full0|T:\n\n";
    QTest::newRow("only a line feed") << "\n" << 0 << "";
    QTest::newRow("second attachment has no full file") << obj + "-" + obj << 2 << "A:/full0|T:-|A:/thumb1";
}

void TestEngineLoaders::noteParts()
{
    QFETCH(QString, content);
    QFETCH(int, attachments);
    QFETCH(QString, parts);
    FakePrivacyDevice device;
    // Two attachments are ready; the row's count decides how many the note gets, in this order.
    NoteAttachmentItem first{1, "/thumb0", "/full0", "public.jpeg"};
    NoteAttachmentItem second{2, "/thumb1", "", "public.png"};
    NoteItem note;
    note.handle = 5;
    note.title = "Trip";
    note.content = content.toStdString();
    // 120 s after the base, shown as 00:02:00 below.
    note.time = 120;
    if (attachments > 0)
        note.attachments.push_back(&first);
    if (attachments > 1)
        note.attachments.push_back(&second);
    device.manager.notes.list.items.push_back(note);
    QCOMPARE(load(Notes, &device), 1);
    const NoteRecord record = CGlobalData::GetInstance()->m_notes.value(0);
    QCOMPARE(describeParts(record), parts);
    // The content stays as it came, U+FFFC characters included.
    QCOMPARE(record.m_content, content);
    QCOMPARE(DeviceTime::Formatter().listDateTime(record.m_time), QStringLiteral("01/01/2001 00:02:00"));
}

// Entries of the attachment list: the null one is skipped, and each path is the full one, or the
// thumbnail when the full one is empty. Both are listed even though the only note is dropped.
void TestEngineLoaders::noteAttachmentFiles()
{
    FakePrivacyDevice device;
    NoteAttachmentItem full{41, "/thumb0", "/full0", "public.jpeg"};
    NoteAttachmentItem thumbOnly{42, "/thumb1", "", "public.png"};
    device.manager.notes.attachments = {&full, nullptr, &thumbOnly};
    NoteItem empty; // no title, no content: left out
    device.manager.notes.list.items.push_back(empty);
    QCOMPARE(load(Notes, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QVERIFY(s->m_notes.isEmpty());
    QCOMPARE(s->m_noteAttachments.size(), 2);
    QCOMPARE(s->m_noteAttachments.at(0).m_id, qint64(41));
    QCOMPARE(s->m_noteAttachments.at(0).m_path, QStringLiteral("/full0"));
    QCOMPARE(s->m_noteAttachments.at(0).m_secondText, QStringLiteral("public.jpeg"));
    QCOMPARE(s->m_noteAttachments.at(1).m_path, QStringLiteral("/thumb1"));
}

void TestEngineLoaders::notesShareTexts()
{
    // Paths longer than the shared texts' limit, each in a note's body and in the file list;
    // titles that repeat, one a byte prefix of another; a body that repeats.
    FakePrivacyDevice device;
    // A deque keeps every element's address when more are appended, so the pointers handed to the
    // device stay valid.
    std::deque<NoteAttachmentItem> attachments;
    for (int a = 0; a < 300; ++a) {
        const std::string path = "/var/cache/" + std::string(70, 'p') + std::to_string(a);
        // Every third attachment (a = 0, 3, ...) gets an empty full path and so is listed under
        // its thumbnail path.
        attachments.push_back({ZuHandle(a + 1), path + ".thumb", a % 3 ? path : std::string(), "public.jpeg"});
        device.manager.notes.attachments.push_back(&attachments.back());
    }
    // Titles cycle with n % 5. The long one is 80 bytes, over the 64-byte limit for shared texts.
    const std::string titles[] = {"Ideas", "Idea", u8"会议记录", "", std::string(80, 't')};
    // Bodies without attachments: their parts are shared by the notes with the same body.
    const std::string plain[] = {"Milk", "Mil", "\n", "x\n", u8"三体", std::string(64, 'b'), std::string(65, 'b')};
    for (int n = 0; n < 700; ++n) {
        NoteItem note;
        note.handle = ZuHandle(n);
        note.title = titles[n % 5];
        // Notes 0 to 599 each use attachment n % 300, so every attachment appears in two notes.
        // Notes 600 to 699 get plain bodies cycling with n % 7.
        if (n < 600) {
            note.content = "see " + std::string(u8"\uFFFC");
            note.attachments.push_back(&attachments[size_t(n % 300)]);
        } else {
            note.content = plain[n % 7];
        }
        device.manager.notes.list.items.push_back(note);
    }
    device.manager.notes.list.nullAt = {};
    QCOMPARE(load(Notes, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_notes.size(), 700);
    QCOMPARE(s->m_noteAttachments.size(), 300);
    QHash<QString, const QChar *> texts;
    // Returns true when the text is the first one seen with its value, or shares that first one's
    // data.
    auto shared = [&texts](const QString &text) {
        const QChar *first = texts.value(text, text.constData());
        texts.insert(text, first);
        return first == text.constData();
    };
    for (int a = 0; a < 300; ++a) {
        const AttachmentFileRecord &file = s->m_noteAttachments.at(a);
        const NoteAttachmentItem &item = attachments[size_t(a)];
        QCOMPARE(file.m_path, QString::fromStdString(item.fullPath.empty() ? item.path : item.fullPath));
        QCOMPARE(file.m_secondText, QStringLiteral("public.jpeg"));
        QVERIFY(shared(file.m_secondText));
    }
    for (int n = 0; n < 600; ++n) {
        const NoteRecord &note = s->m_notes.at(n);
        QCOMPARE(note.m_title, QString::fromStdString(titles[n % 5]));
        if (n % 5 < 3) // not the empty one nor the long one (converted each time)
            QVERIFY(shared(note.m_title));
        QCOMPARE(note.m_content, QString::fromUtf8("see \uFFFC"));
        QVERIFY(shared(note.m_content));
        QCOMPARE(note.m_parts.size(), 2);
        const QString &path = note.m_parts.at(1)->m_text;
        // The body's path is the file entry's text.
        QCOMPARE(path, s->m_noteAttachments.at(n % 300).m_path);
        // The note part uses the very text of the attachment list's entry, even for paths well
        // over 64 bytes.
        QCOMPARE(path.constData(), s->m_noteAttachments.at(n % 300).m_path.constData());
    }
    QHash<QString, const NoteAttachmentRecord *> parts;
    for (int n = 600; n < 700; ++n) {
        const NoteRecord &note = s->m_notes.at(n);
        const QString body = QString::fromStdString(plain[n % 7]);
        QCOMPARE(note.m_content, body);
        // A body of one line feed gives no parts; every other plain body gives one text part
        // holding the whole body.
        QCOMPARE(describeParts(note), body == "\n" ? QString() : "T:" + body);
        if (note.m_parts.isEmpty())
            continue;
        // For bodies of up to 64 bytes, notes with the same body must share the whole part object.
        // The 65-byte body only needs equal text.
        if (plain[n % 7].size() <= 64)
            QCOMPARE(parts.value(body, note.m_parts.at(0).data()), note.m_parts.at(0).data());
        parts.insert(body, note.m_parts.at(0).data());
    }
}

// Created times are doubles cut toward zero to whole seconds; NaN, infinity and values too large
// to fit become 0. For example, 1000.9 gives 1000 and -1000.9 gives -1000.
void TestEngineLoaders::cookieTimes_data()
{
    QTest::addColumn<double>("created");
    QTest::addColumn<int>("seconds");
    QTest::newRow("fraction cut") << 1000.9 << 1000;
    QTest::newRow("negative toward zero") << -1000.9 << -1000;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("too large") << 1e300 << 0;
}

void TestEngineLoaders::cookieTimes()
{
    QFETCH(double, created);
    QFETCH(int, seconds);
    FakePrivacyDevice device;
    SafariCookieItem item;
    item.handle = 3;
    item.size = 42;
    item.created = created;
    // An expiry of minus infinity also becomes 0, which shows as the base 2001-01-01 00:00:00.
    item.expires = -std::numeric_limits<double>::infinity();
    item.domain = ".example.org";
    item.name = "sid";
    item.path = "/";
    device.manager.cookies.list.items.push_back(item);
    QCOMPARE(load(Cookies, &device), 1);
    const SafariCookieRecord record = CGlobalData::GetInstance()->m_safariCookies.value(0);
    QCOMPARE(record.m_createdTime, qint64(seconds));
    DeviceTime::Formatter dates;
    // The expected text adds the seconds to 978307200, the Unix time of 2001-01-01 00:00 UTC,
    // which is where device times start.
    QCOMPARE(
        dates.isoDateTime(record.m_createdTime),
        QDateTime::fromSecsSinceEpoch(978307200LL + seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QCOMPARE(dates.isoDateTime(record.m_expiresTime), QStringLiteral("2001-01-01 00:00:00"));
    QCOMPARE(record.m_size, 42);
    // Domain, name and path land in m_name1, m_name2 and m_name3, in that order.
    QCOMPARE(record.m_name1 + record.m_name2 + record.m_name3, QStringLiteral(".example.orgsid/"));
}

// A history entry needs a URL or a title, so the one with neither is dropped. A photo needs a
// thumbnail path, so only photo 4 is kept.
void TestEngineLoaders::itemFilters()
{
    FakePrivacyDevice device;
    FakePrivacyManager &m = device.manager;
    SafariHistoryItem urlOnly{1, "", "https://a.example", 0};
    SafariHistoryItem none{2, "", "", 1};
    SafariHistoryItem titleOnly{3, "Title", "", 1};
    m.history.list.items = {urlOnly, none, titleOnly};
    // Time 86400 + 7200 is 2001-01-02 02:00, so the date text below reads 2001-01-02 and m_time32
    // holds the same seconds.
    PhotoItem withThumb{4, "IMG_4.MOV", 86400 + 7200, 1234, "/t/4.jpg", 1, 1};
    PhotoItem noThumb{5, "IMG_5.JPG", 0, 99, "", 0, 0};
    m.photos.list.items = {noThumb, withThumb};
    m.photos.list.nullAt = {2};
    QCOMPARE(load(History, &device), 1);
    QCOMPARE(load(Photos, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_safariHistory.size(), 2);
    QCOMPARE(s->m_safariHistory.at(0).m_url, QStringLiteral("https://a.example"));
    QCOMPARE(s->m_safariHistory.at(1).m_title, QStringLiteral("Title"));
    QVERIFY(s->m_safariHistory.at(1).m_deleted);
    QCOMPARE(s->m_photos.size(), 1);
    const PhotoRecord photo = s->m_photos.at(0);
    QCOMPARE(photo.m_id, qint64(4));
    QCOMPARE(photo.m_deviceName, QStringLiteral("IMG_4.MOV"));
    QCOMPARE(photo.m_mediaKind, 1);
    QCOMPARE(photo.m_date, QStringLiteral("2001-01-02"));
    QCOMPARE(photo.m_time, quint64(86400 + 7200));
    QCOMPARE(photo.m_time32, 86400 + 7200);
    QCOMPARE(photo.m_size, quint64(1234));
    QVERIFY(photo.m_deleted);
}

// A day's photos share one date text; each text is the one the time gives.
void TestEngineLoaders::photoDatesSharedPerDay()
{
    FakePrivacyDevice device;
    // Indexes 0, 1 and 3 fall on 2001-01-02, index 2 on 2001-01-04, and the last time lies far
    // from the rest.
    const QList<quint64> times = {86400 + 7200, 86400 + 7300, 3 * 86400 + 10, 86400 + 7400, 733539600};
    for (int i = 0; i < times.size(); ++i)
        device.manager.photos.list.items.push_back(
            PhotoItem{ZuHandle(10 + i), "IMG.JPG", times.at(i), 1, "/t/x.jpg", 0, 0});
    QCOMPARE(load(Photos, &device), 1);
    const QList<PhotoRecord> &photos = CGlobalData::GetInstance()->m_photos;
    QCOMPARE(photos.size(), times.size());
    for (int i = 0; i < times.size(); ++i) {
        QCOMPARE(photos.at(i).m_date, DeviceTime::format(qint64(times.at(i)), QStringLiteral("yyyy-MM-dd")));
        for (int j = 0; j < i; ++j)
            QCOMPARE(photos.at(i).m_date.isSharedWith(photos.at(j).m_date), photos.at(i).m_date == photos.at(j).m_date);
    }
    QVERIFY(photos.at(0).m_date.isSharedWith(photos.at(3).m_date));
}

// eventTime prints "unknown" for a start of 0 and for a negative end. Other times print as a date
// with hours and minutes from the 2001 base; for example, 7260 s gives 02:01.
void TestEngineLoaders::calendarTimes_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    QTest::newRow("both") << qint64(3600) << qint64(7260) << "01/01/2001 01:00"
                          << "01/01/2001 02:01";
    QTest::newRow("start 0") << qint64(0) << qint64(60) << "unknown"
                             << "01/01/2001 00:01";
    QTest::newRow("negative end") << qint64(60) << qint64(-60) << "01/01/2001 00:01"
                                  << "unknown";
}

void TestEngineLoaders::calendarTimes()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(QString, startText);
    QFETCH(QString, endText);
    FakePrivacyDevice device;
    CalendarItem item;
    item.handle = 8;
    item.title = "Dentist";
    item.location = "Main St";
    item.startTime = start;
    item.endTime = end;
    // allDay 1 comes out as m_flag. Nothing marks the event deleted, so m_deleted is false.
    item.allDay = 1;
    device.manager.calendar.list.items.push_back(item);
    QCOMPARE(load(Calendar, &device), 1);
    const CalendarRecord record = CGlobalData::GetInstance()->m_calendar.value(0);
    DeviceTime::Formatter dates;
    QCOMPARE(dates.eventTime(record.m_startTime), startText);
    QCOMPARE(dates.eventTime(record.m_endTime), endText);
    QCOMPARE(record.m_title, QStringLiteral("Dentist"));
    QCOMPARE(record.m_location, QStringLiteral("Main St"));
    QVERIFY(record.m_flag);
    QVERIFY(!record.m_deleted);
}

void TestEngineLoaders::whatsApp()
{
    FakePrivacyDevice device;
    FakeWhatsAppDatabase &w = device.manager.whatsApp;
    // Across the rows below, the fields end up as: id 90, first text "pic", size 2048, device
    // path, third text "image/jpeg", local file, fifth text "u", and the time text "3600.7".
    WhatsAppAttachmentItem photo{90, "pic", 1, 2048, "Media/1.jpg", "image/jpeg", "/c/1.jpg", "u", "3600.7"};
    WhatsAppAttachmentItem kindless{91, "x", 0, 10, "", "", "", "", "1"};
    WhatsAppAttachmentItem sizeless{92, "y", 2, 0, "", "", "", "", "1"};
    w.sessions.items.resize(2);
    FakeWhatsAppSession &chat = w.sessions.items[0];
    chat.handle = 21;
    chat.info = {"Ann", "ann@s.whatsapp.net", 1};
    WhatsAppMessageItem withPhoto;
    // The time text is read as seconds with its fraction dropped: "60.9" is shown as 00:01:00.
    withPhoto.timeText = "60.9";
    withPhoto.outgoing = 1;
    withPhoto.messageId = 555;
    withPhoto.attachment = &photo;
    WhatsAppMessageItem kindlessText;
    kindlessText.text = "see this";
    kindlessText.attachment = &kindless;
    WhatsAppMessageItem emptyNoAttachment;
    WhatsAppMessageItem emptyKindless; // no text, an attachment object of kind 0: kept
    emptyKindless.attachment = &kindless;
    chat.messages.items = {withPhoto, kindlessText, emptyNoAttachment, emptyKindless};
    FakeWhatsAppSession &silent = w.sessions.items[1]; // only empty messages: not stored
    silent.handle = 22;
    silent.messages.items = {emptyNoAttachment};
    // The list keeps only photo. kindless (kind 0), sizeless (size 0) and the null entry are all
    // dropped.
    w.attachments = {&kindless, &photo, nullptr, &sizeless};

    QCOMPARE(load(WhatsApp, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_whatsAppSessions.size(), 1);
    const WhatsAppSessionRecord session = s->m_whatsAppSessions.at(0);
    QCOMPARE(session.m_id, qint64(21));
    QCOMPARE(session.m_name, QStringLiteral("Ann"));
    QVERIFY(session.m_deleted);
    // Three of the four messages remain: only the one with neither text nor an attachment is
    // dropped.
    QCOMPARE(session.m_messages.size(), 3);
    const WhatsAppMessageRecord first = session.m_messages.at(0);
    QCOMPARE(DeviceTime::Formatter().listDateTime(first.m_time), QStringLiteral("01/01/2001 00:01:00"));
    QVERIFY(first.m_outgoing);
    QCOMPARE(first.m_value, quint64(555));
    QVERIFY(first.m_hasAttachment);
    // The message's own attachment record has id 0, not the listed entry's 90, and its time text
    // is converted: "3600.7" becomes 01:00:00.
    QCOMPARE(first.m_attachment->m_id, qint64(0));
    QCOMPARE(first.m_attachment->m_localFile, QStringLiteral("/c/1.jpg"));
    QCOMPARE(first.m_attachment->m_time, QStringLiteral("01/01/2001 01:00:00"));
    // An attachment of kind 0 counts as none, so the message keeps its text and has no attachment.
    QVERIFY(!session.m_messages.at(1).m_hasAttachment);
    QVERIFY(!session.m_messages.at(1).m_attachment); // none made for a message without one
    QCOMPARE(session.m_messages.at(1).m_text, QStringLiteral("see this"));
    QVERIFY(!session.m_messages.at(2).m_hasAttachment);
    QCOMPARE(s->m_whatsAppAttachments.size(), 1);
    QCOMPARE(s->m_whatsAppAttachments.at(0).m_id, qint64(90));
    QCOMPARE(s->m_whatsAppAttachments.at(0).m_time, QStringLiteral("3600.7")); // unconverted
    QCOMPARE(s->m_whatsAppAttachments.at(0).m_size, quint64(2048));
    QCOMPARE(s->m_whatsAppAttachments.at(0).m_devicePath, QStringLiteral("Media/1.jpg"));
    // The message's attachment and the list's entry: the same texts, converted once.
    const WhatsAppAttachmentRecord &listed = s->m_whatsAppAttachments.at(0);
    QCOMPARE(listed.m_firstText, QStringLiteral("pic"));
    QCOMPARE(listed.m_thirdText, QStringLiteral("image/jpeg"));
    QCOMPARE(listed.m_localFile, QStringLiteral("/c/1.jpg"));
    QCOMPARE(listed.m_fifthText, QStringLiteral("u"));
    QCOMPARE(first.m_attachment->m_devicePath.constData(), listed.m_devicePath.constData());
    QCOMPARE(first.m_attachment->m_localFile.constData(), listed.m_localFile.constData());
    QCOMPARE(first.m_attachment->m_fifthText.constData(), listed.m_fifthText.constData());
    QCOMPARE(first.m_attachment->m_thirdText.constData(), listed.m_thirdText.constData());
}

void TestEngineLoaders::viberAndKik()
{
    FakePrivacyDevice device;
    FakeViberDatabase &v = device.manager.viber;
    v.sessions.items.resize(2);
    v.sessions.items[0].handle = 31;
    // The first field ends up as m_fallbackName, the number 9 as m_value and "Team" as
    // m_fifthText.
    v.sessions.items[0].info = {"+15550003", 9, "", "+15550003", "Team"};
    ViberMessageItem hello;
    hello.messageId = 1;
    // A time text that is not a number reads as 0, which is the base 2001-01-01 00:00:00.
    hello.timeText = "not a number";
    hello.text = "hello";
    hello.outgoing = 1;
    hello.status = 4;
    hello.stickerId = "st";
    ViberMessageItem empty;
    empty.timeText = "5";
    // Messages with empty text are dropped. The second session holds only such a message and so is
    // not stored.
    v.sessions.items[0].messages.items = {empty, hello};
    v.sessions.items[1].messages.items = {empty};
    QCOMPARE(load(Viber, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_viberSessions.size(), 1);
    const ViberSessionRecord viber = s->m_viberSessions.at(0);
    QCOMPARE(viber.m_id, qint64(31));
    QCOMPARE(viber.m_fallbackName, QStringLiteral("+15550003"));
    QCOMPARE(viber.m_value, quint64(9));
    QCOMPARE(viber.m_fifthText, QStringLiteral("Team"));
    QCOMPARE(viber.m_messages.size(), 1);
    QCOMPARE(DeviceTime::Formatter().listDateTime(viber.m_messages.at(0).m_time),
             QStringLiteral("01/01/2001 00:00:00"));
    // outgoing ends up as m_flag, status 4 as m_number and the sticker id as m_lastText.
    QVERIFY(viber.m_messages.at(0).m_flag);
    QCOMPARE(viber.m_messages.at(0).m_number, 4);
    QCOMPARE(viber.m_messages.at(0).m_lastText, QStringLiteral("st"));

    FakeKikDatabase &k = device.manager.kik;
    // The second field ends up as the listed entry's m_value (300 for noSource below) and the
    // sixth as m_source.
    KikAttachmentItem noSource{61, 300, 1, "a.jpg", "/c/a.jpg", "", "image/jpeg"};
    KikAttachmentItem gallery{62, 400, 1, "b.jpg", "/c/b.jpg", "Gallery", "image/jpeg"};
    k.sessions.items.resize(1);
    k.sessions.items[0].handle = 41;
    k.sessions.items[0].info.userName = "kim";
    KikMessageItem picture;
    picture.timeText = "120";
    picture.attachment = &noSource;
    KikMessageItem plain;
    plain.text = "yo";
    plain.outgoing = 1;
    // outgoing 1 ends up as m_firstNumber and readTime 77 as m_lastValue. The picture message has
    // no text but is kept for its attachment.
    plain.readTime = 77;
    k.sessions.items[0].messages.items = {picture, plain};
    // The null entry is skipped, leaving gallery and noSource in that order.
    k.attachments = {nullptr, &gallery, &noSource};
    QCOMPARE(load(Kik, &device), 1);
    QCOMPARE(s->m_kikSessions.size(), 1);
    const KikSessionRecord kik = s->m_kikSessions.at(0);
    QCOMPARE(kik.m_firstText, QStringLiteral("kim"));
    QCOMPARE(kik.m_messages.size(), 2);
    QCOMPARE(kik.m_messages.at(0).m_attachment.m_id, qint64(61));
    QCOMPARE(kik.m_messages.at(0).m_attachment.m_source, QString()); // the library's empty text
    QCOMPARE(DeviceTime::Formatter().listDateTime(kik.m_messages.at(0).m_time), QStringLiteral("01/01/2001 00:02:00"));
    QCOMPARE(kik.m_messages.at(1).m_attachment.m_source, QStringLiteral("Camera")); // none there
    QCOMPARE(kik.m_messages.at(1).m_firstNumber, 1);
    QCOMPARE(kik.m_messages.at(1).m_lastValue, quint64(77));
    QCOMPARE(s->m_kikAttachments.size(), 2);
    QCOMPARE(s->m_kikAttachments.at(0).m_source, QStringLiteral("Gallery"));
    QCOMPARE(s->m_kikAttachments.at(1).m_value, quint64(300));
}

void TestEngineLoaders::weChatOrder_data()
{
    // Each conversation: the time of its first message, or -1 for one whose messages are
    // all dropped (an image without its file), or -2 for one without messages.
    QTest::addColumn<QList<int>>("firstTimes");
    QTest::addColumn<QList<int>>("order"); // indexes of the stored conversations
    // Conversations sort by their first message's time, newest first: times 10, 30 and 20 give the
    // order 1, 2, 0.
    QTest::newRow("newest first") << QList<int>{10, 30, 20} << QList<int>{1, 2, 0};
    // The sort is stable: of two conversations with the same time, the one met first on the device
    // stays first.
    QTest::newRow("equal times keep the device order") << QList<int>{5, 9, 5, 9} << QList<int>{1, 3, 0, 2};
    // Conversations whose messages were all dropped go after all the others, in the order met.
    QTest::newRow("emptied ones last, in order met") << QList<int>{-1, 10, -1, 20} << QList<int>{3, 1, 0, 2};
    QTest::newRow("without messages: dropped") << QList<int>{-2, 10} << QList<int>{1};
    QTest::newRow("only emptied ones") << QList<int>{-1, -1} << QList<int>{0, 1};
}

void TestEngineLoaders::weChatOrder()
{
    QFETCH(QList<int>, firstTimes);
    QFETCH(QList<int>, order);
    FakePrivacyDevice device;
    device.manager.weChat.accounts.items.resize(1);
    FakeWeChatAccount &account = device.manager.weChat.accounts.items[0];
    account.handle = 500;
    account.sessions.items.resize(size_t(firstTimes.size()));
    for (int i = 0; i < firstTimes.size(); ++i) {
        FakeWeChatSession &session = account.sessions.items[size_t(i)];
        session.handle = ZuHandle(i);
        WeChatMessageItem message;
        // A type 3 message without a media file is dropped, which is how -1 empties its
        // conversation; type 1 is text and is kept.
        message.type = firstTimes[i] == -1 ? 3 : 1;
        // For the -1 and -2 cases the time is clamped to 0; in those cases the time is never used
        // for sorting.
        message.time = quint64(qMax(firstTimes[i], 0));
        message.text = "m";
        if (firstTimes[i] != -2)
            session.messages.items.push_back(message);
    }
    QCOMPARE(load(WeChat, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_weChatAccounts.size(), 1);
    QList<int> stored;
    for (const auto &conversation : s->m_weChatAccounts.at(0).m_conversations) {
        stored << int(conversation->m_id);
        // Every conversation carries the handle of its account.
        QCOMPARE(conversation->m_accountId, qint64(500));
    }
    QCOMPARE(stored, order);
}

void TestEngineLoaders::weChatMessages()
{
    FakePrivacyDevice device;
    device.manager.weChat.accounts.items.resize(3);
    FakeWeChatAccount &account = device.manager.weChat.accounts.items[0];
    account.handle = 1;
    // Neither this account, whose sessions cannot be read, nor the empty third one gets an entry,
    // so one account remains.
    device.manager.weChat.accounts.items[1].noJob = true; // its conversations cannot be read
    device.manager.weChat.accounts.items[1].sessions.items.resize(1);
    device.manager.weChat.accounts.items[2].handle = 3; // no conversations: no entry
    account.sessions.items.resize(1);
    FakeWeChatSession &session = account.sessions.items[0];
    session.handle = 70;
    session.info = {"wxid_a", 1, "Ann", "A.", "/c/a.png", "bye", "99"};
    // Fields in order, as the checks below read them: handle, direction, type, time, sender, text,
    // deleted, media path, media info, checked.
    WeChatMessageItem text{1, 0, 1, 86400, "wxid_me", "hello", 0, "", "", 1};
    WeChatMessageItem image{2, 1, 3, 10, "wxid_a", "", 1, "/c/img.jpg", "w=1", 0};
    // Types 43 and 62 without a media file are dropped like an image without one; type 34 stays.
    // So the kept m_index values, which are positions in the device's list, are 0, 1 and 4.
    WeChatMessageItem lostVideo{3, 1, 43, 11, "wxid_a", "", 0, "", "", 1};
    WeChatMessageItem lostShort{4, 1, 62, 12, "wxid_a", "", 0, "", "", 1};
    WeChatMessageItem voice{5, 1, 34, 13, "wxid_a", "", 0, "", "", 1}; // not a media type here
    session.messages.items = {text, image, lostVideo, lostShort, voice};
    session.messages.nullAt = {};

    QCOMPARE(load(WeChat, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_weChatAccounts.size(), 1);
    QCOMPARE(s->m_weChatAccounts.at(0).m_id, qint64(1));
    const auto conversation = s->m_weChatAccounts.at(0).m_conversations.value(0);
    QVERIFY(conversation);
    QCOMPARE(conversation->m_firstText, QStringLiteral("wxid_a"));
    QCOMPARE(conversation->m_number, 1);
    QCOMPARE(conversation->m_text1, QStringLiteral("Ann"));
    QCOMPARE(conversation->m_lastText, QStringLiteral("99"));
    QCOMPARE(conversation->m_messages.size(), 3);
    QList<int> indexes;
    for (const auto &message : conversation->m_messages)
        indexes << message->m_index;
    QCOMPARE(indexes, QList<int>({0, 1, 4}));
    auto *first = dynamic_cast<WeChatSMSInfo *>(conversation->m_messages.at(0).data());
    QVERIFY(first);
    // 86400 s after the base is 2001-01-02 00:00:00.
    QCOMPARE(DeviceTime::Formatter().isoDateTime(static_cast<quint32>(first->m_time)),
             QStringLiteral("2001-01-02 00:00:00"));
    QCOMPARE(first->m_libraryText, QStringLiteral("wxid_me"));
    QVERIFY(first->m_checked);
    auto *picture = dynamic_cast<WeChatSMSInfo *>(conversation->m_messages.at(1).data());
    QCOMPARE(picture->m_mediaPath, QStringLiteral("/c/img.jpg"));
    QCOMPARE(picture->m_furtherText, QStringLiteral("w=1"));
    QVERIFY(picture->m_deleted);
    QVERIFY(!picture->m_checked);
    QCOMPARE(picture->m_direction, 1);
}

// noJob on the whole WeChat database, and noDatabases on the manager, each end the load without a
// report; the first case also leaves no conversations.
void TestEngineLoaders::weChatWithoutJobReportsNothing()
{
    FakePrivacyDevice device;
    fill(device, WeChat, 1);
    device.manager.weChat.noJob = true;
    QCOMPARE(load(WeChat, &device), 0);
    QCOMPARE(storeCount(WeChat), 0);
    device.manager.noDatabases = true;
    QCOMPARE(load(WeChat, &device), 0);
}

void TestEngineLoaders::weChatSharesTexts()
{
    // Enough distinct short texts for the loader's text table to grow several times; texts
    // that are byte prefixes of others, non-ASCII and empty ones, one at the shared
    // length and longer ones, converted each time.
    FakePrivacyDevice device;
    // 8 special texts plus 700 more give 708 texts, each used in every conversation.
    std::vector<std::string> texts = {
        "", "a", "ab", u8"好的", u8"[图片]", std::string(64, 'y'), std::string(65, 'x'), std::string(66, 'x')};
    for (int n = 0; n < 700; ++n)
        texts.push_back("t" + std::to_string(n));
    device.manager.weChat.accounts.items.resize(2);
    for (size_t a = 0; a < 2; ++a) {
        FakeWeChatAccount &account = device.manager.weChat.accounts.items[a];
        account.handle = ZuHandle(a + 1);
        account.sessions.items.resize(3);
        for (size_t c = 0; c < 3; ++c) {
            FakeWeChatSession &session = account.sessions.items[c];
            // Session handles are 10 × (account handle) + c, so m_id % 10 recovers the session
            // index and the account's m_id - 1 its position.
            session.handle = ZuHandle(10 * (a + 1) + c);
            session.info = {"wxid_" + std::to_string(c), 0, "N", "", "", "", ""};
            for (size_t m = 0; m < texts.size(); ++m) {
                const std::string sender = m % 2 ? "wxid_me" : session.info.userName;
                // The text comes from (m × 7 + c) and the media info from (m × 3 + a), both modulo
                // 708, so the same bytes turn up in other conversations and accounts.
                session.messages.items.push_back({ZuHandle(m), int(m % 2), 1, 1000 + m, sender,
                                                  texts[(m * 7 + c) % texts.size()], 0, "/m/" + std::to_string(m),
                                                  texts[(m * 3 + a) % texts.size()], 1});
            }
            session.messages.nullAt = {};
        }
    }
    QCOMPARE(load(WeChat, &device), 1);
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_weChatAccounts.size(), 2);
    QHash<QString, const QChar *> shared;
    int checked = 0;
    // Works like OneTextPerBytes, but with one table across both accounts, so sharing must hold
    // across accounts too.
    auto check = [&shared](const QString &text, const std::string &bytes) {
        QCOMPARE(text, QString::fromStdString(bytes));
        if (bytes.empty() || bytes.size() > 64)
            return;
        // One text for the same bytes, in every conversation of every account.
        QCOMPARE(shared.value(text, text.constData()), text.constData());
        shared.insert(text, text.constData());
    };
    for (const WeChatAccountRecord &account : s->m_weChatAccounts) {
        const FakeWeChatAccount &source = device.manager.weChat.accounts.items[size_t(account.m_id - 1)];
        QCOMPARE(account.m_conversations.size(), 3);
        for (const auto &conversation : account.m_conversations) {
            const FakeWeChatSession &session = source.sessions.items[size_t(conversation->m_id % 10)];
            QCOMPARE(conversation->m_messages.size(), int(texts.size()));
            for (const auto &base : conversation->m_messages) {
                const auto *message = dynamic_cast<const WeChatSMSInfo *>(base.data());
                QVERIFY(message);
                const WeChatMessageItem &item = session.messages.items[size_t(message->m_index)];
                check(message->m_libraryText, item.sender);
                check(message->m_text, item.text);
                check(message->m_furtherText, item.mediaInfo);
                QCOMPARE(message->m_mediaPath, QString::fromStdString(item.mediaPath));
                ++checked;
            }
        }
    }
    // 2 accounts × 3 conversations × 708 messages, all kept.
    QCOMPARE(checked, 6 * int(texts.size()));
}

void TestEngineLoaders::cookiesCacheViberShareTexts()
{
    // Repeated texts are converted once and shared; each record must still hold exactly
    // the library's text. Enough distinct texts for the table to grow several times, byte
    // prefixes of each other, non-ASCII, empty, one at the shared length and longer ones.
    std::vector<std::string> texts = {"",
                                      "/",
                                      "/a",
                                      ".example.org",
                                      ".example.or",
                                      u8"\u00e9t\u00e9",
                                      u8"\u597d",
                                      std::string(64, 'y'),
                                      std::string(65, 'y'),
                                      std::string(66, 'y')};
    for (int n = 0; n < 600; ++n)
        texts.push_back("t" + std::to_string(n));
    // 3 × 610 = 1830 cookies and as many cache entries, so every text repeats many times.
    const size_t count = 3 * texts.size();
    // Picks texts[(i × step) mod 610]. A different step per field spreads the same texts over
    // different records and fields.
    auto pick = [&texts](size_t i, size_t step) {
        return texts[(i * step) % texts.size()];
    };

    FakePrivacyDevice device;
    FakePrivacyManager &m = device.manager;
    // files owns the cache file objects, and the entries hold raw pointers to them. Objects behind
    // a unique_ptr do not move when the vector grows.
    std::vector<std::unique_ptr<SafariCacheFile>> files;
    for (size_t i = 0; i < count; ++i) {
        SafariCookieItem cookie;
        cookie.handle = ZuHandle(i + 1);
        cookie.domain = pick(i, 7);
        cookie.name = pick(i, 3);
        cookie.path = pick(i, 11);
        m.cookies.list.items.push_back(cookie);
        SafariCacheItem entry;
        entry.handle = ZuHandle(i + 1);
        entry.address = pick(i, 5);
        files.push_back(std::make_unique<SafariCacheFile>());
        files.back()->number = int(i);
        files.back()->path = L"/fsCachedData/" + std::to_wstring(i % 50);
        // The second file slot is null; each stored entry keeps just the one real file.
        entry.files = {files.back().get(), nullptr};
        m.cache.list.items.push_back(entry);
    }
    m.viber.sessions.items.resize(3);
    for (size_t c = 0; c < 3; ++c) {
        FakeViberSession &session = m.viber.sessions.items[c];
        session.handle = ZuHandle(c + 1);
        session.info = {pick(c, 1), c, pick(c, 2), pick(c, 3), pick(c, 4)};
        for (size_t i = 0; i < texts.size(); ++i) {
            ViberMessageItem message;
            message.messageId = i;
            message.timeText = std::to_string(1000 + i);
            message.senderName = pick(i + c, 3);
            message.senderNumber = pick(i, 5);
            message.location = pick(i, 7);
            message.mediaPath = pick(i, 11);
            message.text = pick(i + c, 13);
            message.stickerId = pick(i, 17);
            session.messages.items.push_back(message);
        }
    }
    QCOMPARE(load(Cookies, &device), 1);
    QCOMPARE(load(Cache, &device), 1);
    QCOMPARE(load(Viber, &device), 1);

    OneTextPerBytes same;
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_safariCookies.size(), int(count));
    QCOMPARE(s->m_safariCache.size(), int(count));
    for (int i = 0; i < int(count); ++i) {
        const SafariCookieRecord &cookie = s->m_safariCookies.at(i);
        const SafariCookieItem &item = m.cookies.list.items[size_t(cookie.m_id - 1)];
        QVERIFY2(same(cookie.m_name1, item.domain), item.domain.c_str());
        QVERIFY2(same(cookie.m_name2, item.name), item.name.c_str());
        QVERIFY2(same(cookie.m_name3, item.path), item.path.c_str());
    }
    same = OneTextPerBytes(); // each kind has a table of its own
    for (int i = 0; i < int(count); ++i) {
        const SafariCacheRecord &entry = s->m_safariCache.at(i);
        const SafariCacheItem &item = m.cache.list.items[size_t(entry.m_id - 1)];
        QVERIFY2(same(entry.m_item, item.address), item.address.c_str());
        QCOMPARE(entry.m_files.size(), 1);
        QCOMPARE(entry.m_files.at(0).m_path, QString::fromStdWString(item.files[0]->path));
        QCOMPARE(entry.m_files.at(0).m_number, item.files[0]->number);
    }
    same = OneTextPerBytes();
    QCOMPARE(s->m_viberSessions.size(), 3);
    for (const ViberSessionRecord &session : qAsConst(s->m_viberSessions)) {
        const FakeViberSession &source = m.viber.sessions.items[size_t(session.m_id - 1)];
        QCOMPARE(session.m_fallbackName, QString::fromStdString(source.info.fallbackName));
        QCOMPARE(session.m_name, QString::fromStdString(source.info.name));
        // Viber messages with empty text are dropped, so the kept count equals the number of
        // messages with text.
        QCOMPARE(session.m_messages.size(),
                 int(std::count_if(source.messages.items.begin(), source.messages.items.end(),
                                   [](const ViberMessageItem &item) { return !item.text.empty(); })));
        for (const ViberMessageRecord &message : session.m_messages) {
            // m_value holds the message id, which here is the index in the session's list.
            const ViberMessageItem &item = source.messages.items[size_t(message.m_value)];
            QVERIFY2(same(message.m_text1, item.senderName), item.senderName.c_str());
            QVERIFY2(same(message.m_text2, item.senderNumber), item.senderNumber.c_str());
            QVERIFY2(same(message.m_text3, item.location), item.location.c_str());
            QVERIFY2(same(message.m_text4, item.mediaPath), item.mediaPath.c_str());
            QVERIFY2(same(message.m_text, item.text), item.text.c_str());
            QVERIFY2(same(message.m_lastText, item.stickerId), item.stickerId.c_str());
            // Time text 1000+i gives base + 1000 + i seconds.
            QCOMPARE(DeviceTime::Formatter().listDateTime(message.m_time),
                     QDateTime::fromSecsSinceEpoch(978307200LL + 1000 + qint64(message.m_value), Qt::UTC)
                         .toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")));
        }
    }
}

void TestEngineLoaders::kikSharesTexts()
{
    // Texts, senders and states repeat across conversations; an attachment's file is in
    // its message and in the attachment list. Each record holds the library's text, the
    // same short bytes one text, and a file one text wherever it shows (paths of any length).
    std::vector<std::string> texts = {"", "ok", "o", u8"\u597d", std::string(64, 'k'), std::string(65, 'k')};
    for (int n = 0; n < 500; ++n)
        texts.push_back("k" + std::to_string(n));
    FakePrivacyDevice device;
    FakeKikDatabase &k = device.manager.kik;
    std::vector<std::unique_ptr<KikAttachmentItem>> attachments;
    k.sessions.items.resize(2);
    for (size_t c = 0; c < 2; ++c) {
        FakeKikSession &session = k.sessions.items[c];
        session.handle = ZuHandle(c + 1);
        for (size_t i = 0; i < texts.size(); ++i) {
            KikMessageItem message;
            message.messageId = i;
            message.timeText = std::to_string(500 + i);
            message.text = texts[(i * 7 + c) % texts.size()];
            message.senderJid = texts[(i * 3) % texts.size()];
            message.statusText = texts[i % 5];
            // Every fourth message gets an attachment, appended to the list in the same order, so
            // the listed records pair with k.attachments by index.
            if (i % 4 == 0) {
                attachments.push_back(std::make_unique<KikAttachmentItem>(KikAttachmentItem{
                    ZuHandle(1000 * (c + 1) + i), 10 + i, 1, texts[i % texts.size()],
                    "/kik/" + std::string(80, 'p') + std::to_string(i % 40), i % 2 ? "Gallery" : "", "image/jpeg"}));
                message.attachment = attachments.back().get();
                k.attachments.push_back(attachments.back().get());
            }
            session.messages.items.push_back(message);
        }
    }
    QCOMPARE(load(Kik, &device), 1);
    OneTextPerBytes same;
    QHash<QString, const QChar *> paths;
    // Works like OneTextPerBytes for local file paths of any length, with its own table.
    auto samePath = [&paths](const QString &text, const std::string &bytes) {
        if (text != QString::fromStdString(bytes) || paths.value(text, text.constData()) != text.constData())
            return false;
        paths.insert(text, text.constData());
        return true;
    };
    auto sameAttachment = [&](const KikAttachmentRecord &record, const KikAttachmentItem &item) {
        return record.m_id == qint64(item.handle) && same(record.m_firstText, item.fileName)
               && samePath(record.m_secondText, item.localFile) && same(record.m_source, item.source)
               && same(record.m_fourthText, item.contentType);
    };
    CGlobalData *s = CGlobalData::GetInstance();
    QCOMPARE(s->m_kikSessions.size(), 2);
    for (const KikSessionRecord &session : qAsConst(s->m_kikSessions)) {
        const FakeKikSession &source = k.sessions.items[size_t(session.m_id - 1)];
        for (const KikMessageRecord &message : session.m_messages) {
            const KikMessageItem &item = source.messages.items[size_t(message.m_value)];
            QVERIFY2(same(message.m_text, item.text), item.text.c_str());
            QVERIFY2(same(message.m_secondText, item.senderJid), item.senderJid.c_str());
            QVERIFY2(same(message.m_thirdText, item.statusText), item.statusText.c_str());
            if (item.attachment)
                QVERIFY(sameAttachment(message.m_attachment, *item.attachment));
            else
                QCOMPARE(message.m_attachment.m_source, KikAttachmentRecord().m_source);
        }
    }
    QCOMPARE(s->m_kikAttachments.size(), int(k.attachments.size()));
    for (int i = 0; i < s->m_kikAttachments.size(); ++i)
        QVERIFY(sameAttachment(s->m_kikAttachments.at(i), *k.attachments[size_t(i)]));
}

// One row per Kind, used by stopBeforeLoad, stopDuringLoad, reloadReplaces and withoutManager.
void TestEngineLoaders::everyKind_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("contacts") << Contacts;
    QTest::newRow("messages") << Sms;
    QTest::newRow("calls") << Calls;
    QTest::newRow("notes") << Notes;
    QTest::newRow("safari history") << History;
    QTest::newRow("cookies") << Cookies;
    QTest::newRow("safari cache") << Cache;
    QTest::newRow("photos") << Photos;
    QTest::newRow("calendar") << Calendar;
    QTest::newRow("bookmarks") << Bookmarks;
    QTest::newRow("voice memos") << Voice;
    QTest::newRow("whatsapp") << WhatsApp;
    QTest::newRow("wechat") << WeChat;
    QTest::newRow("viber") << Viber;
    QTest::newRow("kik") << Kik;
}

void TestEngineLoaders::stopBeforeLoad()
{
    QFETCH(Kind, kind);
    FakePrivacyDevice device;
    fill(device, kind, 2);
    // The contacts loader never reports; every other kind reports once.
    QCOMPARE(load(kind, &device), kind == Contacts ? 0 : 1);
    QCOMPARE(storeCount(kind), 2);
    // Contacts are emptied, and other kinds get an empty loaded book so that no contacts step
    // runs. The kind's own two records stay in the store.
    resetStore();
    if (kind != Contacts)
        setContacts({});
    std::unique_ptr<CProcessLoadTask> loader = makeLoader(kind); // posted...
    StopToken::raiseAll();                                       // ...then stopped
    const int before = g_notified;
    loader->loadFrom(&device);
    QCOMPARE(g_notified, before);
    // For the contacts kind the count is 0 because resetStore emptied the book and the stopped
    // load added nothing.
    if (kind != Contacts)
        QCOMPARE(storeCount(kind), 2); // untouched: the load never began
    else
        QCOMPARE(storeCount(kind), 0);
}

void TestEngineLoaders::stopDuringLoad_data()
{
    everyKind_data();
}

// The stop comes while item 1 is fetched: whatever the kind had read by then, a stopped
// load hands none of it to the store (the results window may have emptied the kind
// already, and must not find records it never filtered).
void TestEngineLoaders::stopDuringLoad()
{
    QFETCH(Kind, kind);
    FakePrivacyDevice device;
    // An empty loaded book skips the contacts step, so the hook fires inside the kind's own list.
    if (kind != Contacts)
        setContacts({});
    // Three records, so index 1 is neither the first nor the last fetch.
    fill(device, kind, 3);
    hookAt(device, kind, 1, [] { StopToken::raiseAll(); });
    QCOMPARE(load(kind, &device), 0);
    // stopBeforeLoad runs earlier and leaves two records in every kind but contacts. So a load
    // that began and was then stopped leaves the kind empty.
    QCOMPARE(storeCount(kind), 0);
    if (kind == Contacts)
        QVERIFY(!CGlobalData::GetInstance()->m_contactsLoaded);
}

// A second load from a device with one record leaves one, so each load replaces the kind's list
// instead of adding to it.
void TestEngineLoaders::reloadReplaces()
{
    QFETCH(Kind, kind);
    FakePrivacyDevice device;
    fill(device, kind, 3);
    load(kind, &device);
    QCOMPARE(storeCount(kind), 3);
    // The device loses records (an erase) and the kind is read again.
    FakePrivacyDevice after;
    fill(after, kind, 1);
    // Clears contacts too, so the second load reads the book from the new device.
    resetStore();
    load(kind, &after);
    QCOMPARE(storeCount(kind), 1);
}

void TestEngineLoaders::withoutManager()
{
    QFETCH(Kind, kind);
    FakePrivacyDevice device;
    fill(device, kind, 2);
    load(kind, &device);
    device.noManager = true;
    resetStore();
    // Reported as an empty kind (the contacts report nothing at all); nothing stays.
    QCOMPARE(load(kind, &device), kind == Contacts ? 0 : 1);
    QCOMPARE(storeCount(kind), 0);
    QCOMPARE(load(kind, nullptr), 0); // no device: nothing at all
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestEngineLoaders)
#include "TestEngineLoaders.moc"
