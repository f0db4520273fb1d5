/*
 * Builds one JSON fixture describing a simulated device: the device's properties plus arrays of
 * files, apps and personal records of many kinds. All randomness comes from the one engine
 * `m_random`, seeded in the constructor, so the output depends only on the seed, the counts and
 * the exact order of draws, and reordering any call shifts every later value. `generate()` resets
 * the shared state, calls each section builder in a fixed order and then sizes the device from
 * `m_listedBytes`, which every builder that creates file-like items adds to. `contacts()` fills
 * `m_contactNumbers`, which `messages()` and `calls()` reuse, so it must run before them.
 */
#include "FixtureGenerator.h"

#include <QChar>

namespace {

// Device time (seconds since 2001-01-01 UTC) of 2023-01-01 and of 2024-11-30.
const qint64 kTimeFrom = 694224000;
// `deviceTime()` draws uniformly from this range, both ends included.
const qint64 kTimeTo = 754617600;

// U+FFFC, the object replacement character; messages and notes put it in their text where an
// attachment sits.
const QString kAttachmentMark = QString(QChar(0xFFFC));

const QStringList kFirstNames = {"Emma",   "Liam",  "Olivia", "Noah",   "Chloé",    "José",   "Zoë",    "Björn",
                                 "Łukasz", "Søren", "Amélie", "Jürgen", "Ngọc Anh", "Aarav",  "Fatima", "Ahmed",
                                 "Мария",  "Иван",  "王芳",   "李伟",   "陈静",     "さくら", "健太",   "Hannah",
                                 "Lucas",  "Sofía", "Mateo",  "Ines",   "Oskar",    "Maja"};
// The last entry is empty; `personName()` and `kik()` then use the first name alone, which happens
// for one draw in 24 here.
const QStringList kLastNames = {"Johnson", "Müller",    "García",   "Dubois",  "Rossi", "Nowak",
                                "Nguyễn",  "Kowalski",  "Andersen", "O'Brien", "Smith", "Petrov",
                                "Schmidt", "Fernández", "Lefèvre",  "张",      "王",    "佐藤",
                                "鈴木",    "Jensen",    "Costa",    "Silva",   "Brown", ""};
// Three entries are empty, which `contacts()` treats as no organization.
const QStringList kCompanies = {
    "",    "", "", "Acme Corp", "Stadtwerke München", "City Dental", "株式会社ミライ", "Pizza Roma", "Boulangerie Paul",
    "Uber"};
const QStringList kTexts = {"On my way!",
                            "Are we still on for tonight?",
                            "Can you call me when you get a chance?",
                            "Happy birthday!! 🎉",
                            "Running 10 min late, sorry",
                            "Thanks so much 🙏",
                            "ok",
                            "👍",
                            "Did you see the game last night?",
                            "Don't forget the milk",
                            "Where are you?",
                            "Let's meet at the station at 7",
                            "Je suis arrivée 😊",
                            "¿Vienes mañana?",
                            "Bis später!",
                            "Your verification code is 482913",
                            "Your package has been delivered.",
                            "Call me back please",
                            "I'll send you the photos later",
                            "Miss you ❤️",
                            "Good night",
                            "Can we move the meeting to Thursday?",
                            "晚上一起吃饭吗？",
                            "好的，没问题",
                            "明天见",
                            "今日はありがとう！",
                            "Спасибо!",
                            "See you soon",
                            "lol",
                            "That's hilarious 😂",
                            "The wifi password is on the fridge",
                            "Traffic is terrible",
                            "Just landed ✈️"};
const QStringList kWeChatTexts = {"你好",   "在吗？", "晚上一起吃饭吗？", "好的，没问题",   "明天见",
                                  "收到",   "哈哈哈", "辛苦了",           "我到了",         "周末有空吗？",
                                  "谢谢！", "[微笑]", "转账已收款",       "这个链接你看看", "发给你了"};
// Each entry is "url|title", split on '|'; an entry with nothing after the bar gives an empty
// title.
const QStringList kSites = {"https://www.apple.com/iphone/|iPhone - Apple",
                            "https://en.wikipedia.org/wiki/Lisbon|Lisbon - Wikipedia",
                            "https://www.bbc.com/news|BBC News - Home",
                            "https://www.google.com/search?q=weather|weather - Google Search",
                            "https://www.youtube.com/watch?v=dQw4w9WgXcQ|YouTube",
                            "https://maps.google.com/|Google Maps",
                            "https://www.amazon.com/gp/cart/view.html|Amazon.com Shopping Cart",
                            "https://www.booking.com/hotel/pt/lisbon.html|Booking.com",
                            "https://github.com/|GitHub",
                            "https://www.lemonde.fr/|Le Monde.fr",
                            "https://www.spiegel.de/|DER SPIEGEL",
                            "https://www.baidu.com/|百度一下，你就知道",
                            "https://www.reddit.com/r/iphone/|r/iphone",
                            "https://www.nytimes.com/|The New York Times",
                            "https://stackoverflow.com/questions|Newest Questions",
                            "https://www.allrecipes.com/recipe/pancakes|Fluffy Pancakes Recipe",
                            "http://192.168.1.1/|",
                            "https://accounts.google.com/signin|",
                            "https://www.netflix.com/browse|Netflix"};
const QStringList kNoteTitles = {"Shopping list", "Ideas",         "Wi-Fi passwords", "Books to read",
                                 "Packing list",  "Meeting notes", "Recipe: lasagna", "Gift ideas",
                                 "Workout plan",  "Einkaufsliste", "待办事项",        "Travel Lisbon"};
const QStringList kEvents = {
    "Dentist",     "Team meeting",     "Mom's birthday",   "Flight to Lisbon", "Yoga", "Parent-teacher conference",
    "Car service", "Dinner with Anna", "Project deadline", "Zahnarzt",         "会议", "Haircut"};
// Empty entries give events with no location.
const QStringList kPlaces = {
    "", "", "Main St 12", "Conference room B", "Lisbon Airport (LIS)", "Café Central", "Zoom", "北京朝阳区", ""};
const QStringList kMemoTitles = {"New Recording", "Lecture",     "Song idea",    "Meeting", "Interview",
                                 "Voice note",    "Guitar riff", "Grocery list", "会议记录"};

// One fixed installed app; `apps()` adds both sizes to `m_listedBytes`, so they count as used
// bytes.
struct AppSpec
{
    const char *id;
    const char *name;
    const char *version;
    qint64 appSize;
    qint64 dataSize;
};

// A constant list, emitted in this order and drawing nothing from the random engine.
const AppSpec kApps[] = {
    {"net.whatsapp.WhatsApp", "WhatsApp", "23.14.79", 232000000, 1040000000},
    {"com.tencent.xin", "微信", "8.0.40", 612000000, 1810000000},
    {"com.toyopagroup.picaboo", "Snapchat", "12.45.0", 305000000, 403333333},
    {"com.kik.chat", "Kik", "15.52.1", 98000000, 71333333},
    {"com.spotify.client", "Spotify", "8.8.50", 164000000, 963333333},
    {"com.burbn.instagram", "Instagram", "289.0", 341000000, 520000000},
    {"com.facebook.Facebook", "Facebook", "420.0", 402000000, 446666666},
    {"com.atebits.Tweetie2", "Twitter", "9.95", 241000000, 204000000},
    {"com.google.ios.youtube", "YouTube", "18.29.1", 285000000, 326666666},
    {"ph.telegra.Telegraph", "Telegram", "9.6.3", 132000000, 623333333},
    {"com.viber", "Viber", "20.5.0", 265000000, 147000000},
    {"com.skype.skype", "Skype", "8.101", 178000000, 32000000},
    {"com.google.chrome.ios", "Chrome", "115.0", 221000000, 129333333},
    {"jp.naver.line", "LINE", "13.11.0", 294000000, 170666666},
    {"org.mozilla.ios.Firefox", "Firefox", "116.0", 139000000, 47333333},
    {"com.netflix.Netflix", "Netflix", "15.33.0", 97000000, 1366666666},
    {"com.google.Maps", "Google Maps", "6.78", 247000000, 103333333},
    {"com.ubercab.UberClient", "Uber", "3.570", 412000000, 28666666},
    {"com.duolingo.DuolingoMobile", "Duolingo", "7.7.0", 382000000, 68333333},
    {"com.amazon.Amazon", "Amazon Shopping", "22.14", 256000000, 58000000},
    {"com.zhiliaoapp.musically", "TikTok", "30.6.0", 501000000, 770000000},
    {"com.microsoft.Office.Outlook", "Microsoft Outlook", "4.2329", 310000000, 173333333},
    {"com.slack.Slack", "Slack", "23.07", 221000000, 63333333},
    {"com.headspace.headspace", "Headspace", "3.190", 151000000, 134000000},
    {"com.apple.Pages", "Pages", "13.1", 495000000, 4000000},
    {"com.king.candycrushsaga", "Candy Crush Saga", "1.254", 321000000, 49333333},
    {"com.airbnb.app", "Airbnb", "23.28", 266000000, 23666666},
    {"com.shazam.Shazam", "Shazam", "17.3", 63000000, 7000000},
};

} // namespace

// The counts are copied, and the seed is the only source of variation between runs.
FixtureGenerator::FixtureGenerator(const FixtureCounts &counts, quint64 seed)
    : m_counts(counts)
    , m_random(seed)
{ }

// Uniform over the inclusive range [low, high]; as required by `std::uniform_int_distribution`,
// low must not exceed high.
int FixtureGenerator::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

qint64 FixtureGenerator::between64(qint64 low, qint64 high)
{
    return std::uniform_int_distribution<qint64>(low, high)(m_random);
}

// Draws one of 100 values, so chance(45) is true for draws 0 to 44; chance(0) is never true and
// chance(100) always is.
bool FixtureGenerator::chance(int percent)
{
    return between(0, 99) < percent;
}

// Each call consumes one draw, even when the configured percent is 0.
bool FixtureGenerator::deleted()
{
    return chance(m_counts.deletedPercent);
}

qint64 FixtureGenerator::deviceTime()
{
    return between64(kTimeFrom, kTimeTo);
}

// Picks one of four number formats, each with equal odds, and spends two more draws on the digits
// except in the first format.
QString FixtureGenerator::phoneNumber()
{
    switch (between(0, 3)) {
    // The suffix is zero-padded to four digits, e.g. 100 gives "+1 (415) 555-0100".
    case 0: return QStringLiteral("+1 (415) 555-%1").arg(between(100, 9999), 4, 10, QLatin1Char('0'));
    case 1: return QStringLiteral("+49 151 %1 %2").arg(between(1000, 9999)).arg(between(1000, 9999));
    case 2: return QStringLiteral("+86 138-%1-%2").arg(between(1000, 9999)).arg(between(1000, 9999));
    default: return QStringLiteral("07%1 %2").arg(between(100, 999)).arg(between(100000, 999999));
    }
}

QString FixtureGenerator::personName()
{
    // The last name is drawn before the first, and this order is part of the fixed draw sequence.
    const QString last = pick(kLastNames);
    const QString first = pick(kFirstNames);
    return last.isEmpty() ? first : first + QLatin1Char(' ') + last;
}

// Emits `count` entries of one junk category; each size is added to `m_listedBytes`, and so are
// the sizes from every other builder.
QJsonArray FixtureGenerator::junk(const QString &kind, int count)
{
    struct Shape
    {
        const char *folder;
        const char *pattern;
        qint64 low;
        qint64 high;
    };
    // This default shape serves `storageFiles` and any category not named below.
    Shape shape{"/var/mobile/Library/Caches", "cache_%1.db", 50000, 20000000};
    if (kind == QLatin1String("photoCaches"))
        shape = {"/var/mobile/Media/PhotoData/Caches", "thumb_%1.ithmb", 40000, 2500000};
    else if (kind == QLatin1String("downloadedTemp"))
        shape = {"/var/mobile/Media/Downloads", "download_%1.tmp", 100000, 60000000};
    else if (kind == QLatin1String("crashLogs"))
        shape = {"/var/mobile/Library/Logs/CrashReporter", "JetsamEvent-2024-%1.ips", 8000, 220000};
    else if (kind == QLatin1String("iTunesCaches"))
        shape = {"/var/mobile/Media/iTunes_Control/iTunes", "iTunesCache_%1.plist", 1000000, 48000000};
    const QStringList owners = {"Safari", "Mail", "Photos", "Music", "Maps", "Messages", "News"};
    QJsonArray out;
    for (int i = 0; i < count; ++i) {
        // Numbers start at 1 and are padded to four digits: i = 0 gives "cache_0001.db".
        const QString name = QString::fromLatin1(shape.pattern).arg(i + 1, 4, 10, QLatin1Char('0'));
        const qint64 size = between64(shape.low, shape.high);
        m_listedBytes += size;
        out.append(QJsonObject{{"name", name},
                               {"path", QString::fromLatin1(shape.folder) + QLatin1Char('/') + name},
                               {"size", double(size)},
                               {"time", double(deviceTime())},
                               {"app", pick(owners)}});
    }
    return out;
}

// The file name and path both embed the drawn app, e.g. "tmp_spotify_3.dat" under that app's tmp
// folder.
QJsonArray FixtureGenerator::tempFiles()
{
    const QStringList apps = {"WhatsApp", "Instagram", "Facebook", "Spotify", "YouTube", "Safari"};
    QJsonArray out;
    for (int i = 0; i < m_counts.tempFiles; ++i) {
        const QString app = pick(apps);
        const QString name = QStringLiteral("tmp_%1_%2.dat").arg(app.toLower()).arg(i + 1);
        const qint64 size = between64(20000, 25000000);
        m_listedBytes += size;
        out.append(
            QJsonObject{{"name", name},
                        {"path", QStringLiteral("/var/mobile/Containers/Data/Application/%1/tmp/%2").arg(app, name)},
                        {"size", double(size)},
                        {"time", double(deviceTime())},
                        {"app", app}});
    }
    return out;
}

QJsonArray FixtureGenerator::largeFiles()
{
    const QStringList kinds = {"MOV", "MP4", "MOV", "M4V", "ZIP", "PDF"};
    QJsonArray out;
    for (int i = 0; i < m_counts.largeFiles; ++i) {
        const QString suffix = pick(kinds);
        // ZIP and PDF get their own prefixes; the other suffixes give IMG_ numbered from 7000, so
        // i = 0 with MOV is "IMG_7000.MOV".
        const QString name = suffix == QLatin1String("ZIP")   ? QStringLiteral("Archive_%1.zip").arg(i + 1)
                             : suffix == QLatin1String("PDF") ? QStringLiteral("Scan_%1.pdf").arg(i + 1)
                                                              : QStringLiteral("IMG_%1.%2").arg(7000 + i).arg(suffix);
        const qint64 size = between64(50000000, 1200000000);
        m_listedBytes += size;
        out.append(QJsonObject{{"name", name},
                               {"path", QStringLiteral("/DCIM/101APPLE/") + name},
                               {"size", double(size)},
                               {"time", double(deviceTime())}});
    }
    return out;
}

QJsonArray FixtureGenerator::photos()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.photos; ++i) {
        // `chance(60)` is evaluated only for stills, so videos consume one draw fewer; 60 of 100
        // stills become HEIC and the rest JPG.
        const bool video = chance(12);
        const QString name = QStringLiteral("IMG_%1.%2")
                                 .arg(1000 + i, 4, 10, QLatin1Char('0'))
                                 .arg(video        ? QStringLiteral("MOV")
                                      : chance(60) ? QStringLiteral("HEIC")
                                                   : QStringLiteral("JPG"));
        // Videos and stills draw sizes from separate ranges, and both are counted in
        // `m_listedBytes`.
        const qint64 size = video ? between64(8000000, 120000000) : between64(900000, 5200000);
        m_listedBytes += size;
        // Only stills over 1,500,000 bytes are marked compressible.
        QJsonObject photo{{"name", name},
                          {"path", QStringLiteral("/DCIM/100APPLE/") + name},
                          {"size", double(size)},
                          {"time", double(deviceTime())},
                          {"video", video},
                          {"width", video ? 1920 : 4032},
                          {"height", video ? 1080 : 3024},
                          {"compressible", !video && size > 1500000}};
        // The `deleted` key is written only when true; the other builders do the same.
        if (deleted())
            photo.insert("deleted", true);
        out.append(photo);
    }
    return out;
}

QJsonArray FixtureGenerator::apps()
{
    QJsonArray out;
    for (const AppSpec &app : kApps) {
        m_listedBytes += app.appSize + app.dataSize;
        out.append(QJsonObject{{"id", app.id},
                               {"name", QString::fromUtf8(app.name)},
                               {"version", app.version},
                               {"appSize", double(app.appSize)},
                               {"dataSize", double(app.dataSize)},
                               {"system", false}});
    }
    return out;
}

// `shape` (0 to 9) picks the record's form: shape 0 with a company gives an organization-only
// card, shape 1 omits the last name, shape 2 gives no phones, and the other shapes give a full
// person card.
QJsonArray FixtureGenerator::contacts()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.contacts; ++i) {
        QJsonObject contact;
        const int shape = between(0, 9);
        // The company is drawn for every contact, before the shape test, so the draw sequence does
        // not depend on the shape.
        const QString company = pick(kCompanies);
        if (shape == 0 && !company.isEmpty()) {
            contact.insert("organization", company); // a business: no person's name
        } else {
            contact.insert("firstName", pick(kFirstNames));
            if (shape != 1)
                contact.insert("lastName", pick(kLastNames));
            if (!company.isEmpty())
                contact.insert("organization", company);
        }
        QJsonArray phones;
        const int count = shape == 2 ? 0 : between(1, 3);
        for (int p = 0; p < count; ++p) {
            const QString number = phoneNumber();
            phones.append(number);
            // Every number is stored as formatted, spaces included, for reuse by `messages()` and
            // `calls()`.
            m_contactNumbers.append(number);
        }
        contact.insert("phones", phones);
        if (deleted())
            contact.insert("deleted", true);
        out.append(contact);
    }
    return out;
}

QJsonArray FixtureGenerator::messages()
{
    QJsonArray out;
    // With no conversations no messages are drawn at all, whatever the message count.
    if (m_counts.conversations <= 0)
        return out;
    // Each message goes to a thread chosen at random, so some conversations can end up with no
    // messages.
    QVector<QJsonArray> threads(m_counts.conversations);
    for (int i = 0; i < m_counts.messages; ++i) {
        QJsonObject message{{"time", double(deviceTime())}, {"outgoing", chance(45)}};
        QString text = pick(kTexts);
        if (chance(8)) {
            const bool movie = chance(20);
            const qint64 size = movie ? between64(2000000, 30000000) : between64(150000, 3500000);
            m_listedBytes += size;
            // Half of the attachment messages carry only the mark; the others have the mark before
            // the drawn text.
            text = chance(50) ? kAttachmentMark : kAttachmentMark + text;
            message.insert("attachments", QJsonArray{QJsonObject{
                                              {"name", movie ? QStringLiteral("IMG_%1.MOV").arg(between(1000, 9999))
                                                             : QStringLiteral("IMG_%1.JPG").arg(between(1000, 9999))},
                                              {"mime", movie ? "video/quicktime" : "image/jpeg"},
                                              {"size", double(size)}}});
        }
        message.insert("text", text);
        if (deleted())
            message.insert("deleted", true);
        threads[between(0, threads.size() - 1)].append(message);
    }
    for (int c = 0; c < threads.size(); ++c) {
        QString addresses;
        // Reused contact numbers lose spaces and hyphens but keep other characters: "+1 (415)
        // 555-0100" becomes "+1(415)5550100". `chance(70)` is drawn only when contact numbers
        // exist; otherwise 30 draws in 100 give a five-digit code and the rest a new number.
        if (!m_contactNumbers.isEmpty() && chance(70))
            addresses = QString(pick(m_contactNumbers)).remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        else if (chance(30))
            addresses = QStringLiteral("%1").arg(between(20000, 99999)); // short code
        else
            addresses = phoneNumber();
        // One conversation in ten gets a second, comma-joined address.
        if (chance(10))
            addresses += QLatin1Char(',') + phoneNumber();
        out.append(QJsonObject{{"addresses", addresses}, {"messages", threads[c]}});
    }
    return out;
}

QJsonArray FixtureGenerator::calls()
{
    // The index is uniform over 0 to 9, so a value listed twice or three times comes up two or
    // three times as often; values 64 and 65 get duration 0 below.
    const int types[] = {0, 0, 0, 1, 1, 9, 17, 64, 65, 65};
    QJsonArray out;
    for (int i = 0; i < m_counts.calls; ++i) {
        const int type = types[between(0, 9)];
        // Members of the braced list are evaluated left to right, so the draws happen in the order
        // written; reused numbers keep their original spacing here.
        QJsonObject call{{"number", !m_contactNumbers.isEmpty() && chance(75) ? pick(m_contactNumbers) : phoneNumber()},
                         {"time", double(deviceTime())},
                         {"duration", type == 64 || type == 65 ? 0 : between(3, 5400)},
                         {"callType", type}};
        if (deleted())
            call.insert("deleted", true);
        out.append(call);
    }
    return out;
}

// A quarter of the notes get one image attachment, whose size counts toward `m_listedBytes`.
QJsonArray FixtureGenerator::notes()
{
    const QStringList bodies = {"Milk\nEggs\nBread\nTomatoes",
                                "Call the plumber about the leak",
                                "Router: Hx7-2291-kk",
                                "1. Dune\n2. The Overstory\n3. 三体",
                                "Passport, charger, sunglasses",
                                "Budget review moved to Friday",
                                "500 g minced meat, 12 sheets pasta, béchamel",
                                ""};
    QJsonArray out;
    for (int i = 0; i < m_counts.notes; ++i) {
        QJsonObject note{{"title", pick(kNoteTitles)}, {"time", double(deviceTime())}};
        QString content = pick(bodies);
        if (chance(25)) {
            const qint64 size = between64(200000, 3000000);
            m_listedBytes += size;
            // Appends a newline, the attachment mark and a caption; with the empty body the
            // content starts with the newline.
            content += QLatin1Char('\n') + kAttachmentMark + QStringLiteral("\nSee picture");
            note.insert("attachments", QJsonArray{QJsonObject{{"name", QStringLiteral("Image_%1.jpeg").arg(i + 1)},
                                                              {"type", "public.jpeg"},
                                                              {"size", double(size)}}});
        }
        note.insert("content", content);
        if (deleted())
            note.insert("deleted", true);
        out.append(note);
    }
    return out;
}

QJsonArray FixtureGenerator::history()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.history; ++i) {
        const QStringList site = pick(kSites).split(QLatin1Char('|'));
        QJsonObject visit{{"url", site.value(0)}, {"title", site.value(1)}, {"time", double(deviceTime())}};
        if (deleted())
            visit.insert("deleted", true);
        out.append(visit);
    }
    return out;
}

// Cookie sizes are emitted but not added to `m_listedBytes`; the same holds for `cache()`.
QJsonArray FixtureGenerator::cookies()
{
    const QStringList domains = {".google.com",  ".apple.com",    ".amazon.com",  "www.bbc.com",
                                 ".youtube.com", ".facebook.com", ".booking.com", "github.com"};
    const QStringList names = {"NID",  "SID",  "session-id", "_ga",   "ckns_policy", "VISITOR_INFO1_LIVE",
                               "datr", "bkng", "_gh_sess",   "dssid2"};
    QJsonArray out;
    for (int i = 0; i < m_counts.cookies; ++i) {
        // Adds a millisecond fraction, e.g. 700000000 + 0.417; expiry is then 3,600 to 63,072,000
        // seconds (730 days) later.
        const double created = deviceTime() + between(0, 999) / 1000.0;
        out.append(QJsonObject{{"domain", pick(domains)},
                               {"name", pick(names)},
                               {"path", "/"},
                               {"size", between(20, 400)},
                               {"created", created},
                               {"expires", created + between(3600, 63072000)}});
    }
    return out;
}

QJsonArray FixtureGenerator::cache()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.cache; ++i) {
        const QStringList site = pick(kSites).split(QLatin1Char('|'));
        QJsonArray files;
        // Each cache entry lists 0 to 4 cached file paths with random six-digit names.
        const int count = between(0, 4);
        for (int f = 0; f < count; ++f)
            files.append(QStringLiteral("fsCachedData/%1").arg(between(100000, 999999)));
        out.append(QJsonObject{{"address", site.value(0)}, {"size", between(500, 900000)}, {"files", files}});
    }
    return out;
}

QJsonArray FixtureGenerator::calendar()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.calendar; ++i) {
        // One event in twenty has start 0 and then also end 0. `allDay` is still drawn for it,
        // which keeps the draw count the same.
        const qint64 start = chance(5) ? 0 : deviceTime();
        const bool allDay = chance(20);
        // Timed events last 1 to 8 half-hours: a draw of 3 ends 5,400 seconds after the start;
        // all-day events end 86,400 seconds after it.
        QJsonObject event{{"calendar", chance(70) ? "Home" : "Work"},
                          {"title", pick(kEvents)},
                          {"location", pick(kPlaces)},
                          {"description", chance(20) ? "Bring documents" : ""},
                          {"start", double(start)},
                          {"end", double(start == 0 ? 0 : start + (allDay ? 86400 : between(1, 8) * 1800))},
                          {"allDay", allDay},
                          {"reminder", chance(15)}};
        if (deleted())
            event.insert("deleted", true);
        out.append(event);
    }
    return out;
}

QJsonArray FixtureGenerator::bookmarks()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.bookmarks; ++i) {
        const QStringList site = pick(kSites).split(QLatin1Char('|'));
        QJsonObject bookmark{{"url", site.value(0)}, {"title", site.value(1)}};
        if (deleted())
            bookmark.insert("deleted", true);
        out.append(bookmark);
    }
    return out;
}

QJsonArray FixtureGenerator::voiceMemos()
{
    QJsonArray out;
    for (int i = 0; i < m_counts.voiceMemos; ++i) {
        const int duration = between(4, 3600);
        // The size is 16,000 bytes per second, e.g. 60 seconds gives 960,000 bytes.
        const qint64 size = qint64(duration) * 16000;
        m_listedBytes += size;
        QJsonObject memo{{"title", QStringLiteral("%1 %2").arg(pick(kMemoTitles)).arg(i + 1)},
                         {"duration", duration},
                         {"size", double(size)},
                         {"time", double(deviceTime())}};
        if (deleted())
            memo.insert("deleted", true);
        out.append(memo);
    }
    return out;
}

QJsonArray FixtureGenerator::whatsapp()
{
    QJsonArray out;
    // One session per 25 messages, at least one: 100 messages give 4 sessions and 10 give 1; with
    // 0 messages a single empty session is emitted.
    const int sessions = qMax(1, m_counts.whatsapp / 25);
    QVector<QJsonArray> threads(sessions);
    for (int i = 0; i < m_counts.whatsapp; ++i) {
        QJsonObject message{{"time", double(deviceTime())}, {"outgoing", chance(45)}, {"text", pick(kTexts)}};
        if (chance(10)) {
            const int kind = between(1, 3);
            // Attachment kind 2 is a video with the larger size range; kinds 1 and 3 share the
            // smaller one.
            const qint64 size = kind == 2 ? between64(1000000, 40000000) : between64(60000, 2500000);
            m_listedBytes += size;
            message.insert("attachments",
                           QJsonArray{QJsonObject{{"kind", kind},
                                                  {"name", kind == 2   ? QStringLiteral("VID-%1.mp4").arg(i)
                                                           : kind == 3 ? QStringLiteral("PTT-%1.opus").arg(i)
                                                                       : QStringLiteral("IMG-%1.jpg").arg(i)},
                                                  {"mime", kind == 2   ? "video/mp4"
                                                           : kind == 3 ? "audio/ogg"
                                                                       : "image/jpeg"},
                                                  {"size", double(size)}}});
            // Four in ten attachment messages have their text replaced by an empty string.
            if (chance(40))
                message.insert("text", "");
        }
        if (deleted())
            message.insert("deleted", true);
        threads[between(0, sessions - 1)].append(message);
    }
    for (int s = 0; s < sessions; ++s) {
        const bool group = chance(20);
        QJsonObject session{{"name", group ? QStringLiteral("Family 👨‍👩‍👧") : personName()},
                            {"jid", group ? QStringLiteral("1203630%1@g.us").arg(between(10000, 99999))
                                          : QStringLiteral("49151%1@s.whatsapp.net").arg(between(1000000, 9999999))},
                            {"messages", threads[s]}};
        // Sessions are marked deleted at a fixed 5 percent, independent of `deletedPercent`.
        if (chance(5))
            session.insert("deleted", true);
        out.append(session);
    }
    return out;
}

QJsonArray FixtureGenerator::viber()
{
    QJsonArray out;
    const int sessions = qMax(1, m_counts.viber / 20);
    QVector<QJsonArray> threads(sessions);
    // Each session's number is drawn before any message, so incoming messages can carry their
    // session's number.
    QVector<QString> numbers;
    for (int s = 0; s < sessions; ++s)
        numbers.append(phoneNumber());
    for (int i = 0; i < m_counts.viber; ++i) {
        const int s = between(0, sessions - 1);
        const bool outgoing = chance(45);
        // Incoming messages carry the session number as sender; outgoing ones carry an empty
        // string.
        QJsonObject message{{"time", double(deviceTime())},
                            {"outgoing", outgoing},
                            {"text", pick(kTexts)},
                            {"senderNumber", outgoing ? QString() : numbers[s]}};
        if (deleted())
            message.insert("deleted", true);
        threads[s].append(message);
    }
    for (int s = 0; s < sessions; ++s)
        out.append(QJsonObject{{"name", chance(20) ? QString() : personName()},
                               {"number", numbers[s]},
                               {"group", ""},
                               {"messages", threads[s]}});
    return out;
}

QJsonArray FixtureGenerator::kik()
{
    QJsonArray out;
    const int sessions = qMax(1, m_counts.kik / 20);
    QVector<QJsonArray> threads(sessions);
    for (int i = 0; i < m_counts.kik; ++i) {
        QJsonObject message{{"time", double(deviceTime())}, {"outgoing", chance(45)}, {"text", pick(kTexts)}};
        if (chance(10)) {
            const qint64 size = between64(80000, 2000000);
            m_listedBytes += size;
            message.insert("attachments", QJsonArray{QJsonObject{{"name", QStringLiteral("kik_%1.jpg").arg(i)},
                                                                 {"source", chance(50) ? "Camera" : "Gallery"},
                                                                 {"mime", "image/jpeg"},
                                                                 {"size", double(size)}}});
        }
        if (deleted())
            message.insert("deleted", true);
        threads[between(0, sessions - 1)].append(message);
    }
    for (int s = 0; s < sessions; ++s) {
        // The first name is drawn before the last here, the reverse of `personName()`, and both
        // are also emitted as separate fields.
        const QString first = pick(kFirstNames);
        const QString last = pick(kLastNames);
        out.append(QJsonObject{{"userName", QStringLiteral("user%1").arg(between(100, 99999))},
                               {"displayName", last.isEmpty() ? first : first + QLatin1Char(' ') + last},
                               {"firstName", first},
                               {"lastName", last},
                               {"messages", threads[s]}});
    }
    return out;
}

QJsonArray FixtureGenerator::wechat()
{
    QJsonArray out;
    // More than 200 messages are split over two accounts; sessions per account are count /
    // accounts / 30, at least one: 300 messages give 2 accounts with 5 sessions each.
    const int accounts = m_counts.wechat > 200 ? 2 : 1;
    const int sessionsPerAccount = qMax(1, m_counts.wechat / accounts / 30);
    const int types[] = {1, 1, 1, 1, 1, 1, 3, 34, 43, 47, 48, 49, 62, 10000};
    for (int a = 0; a < accounts; ++a) {
        QVector<QJsonArray> threads(sessionsPerAccount);
        // Integer division drops the remainder: 301 gives 150 per account, so 300 messages are
        // produced.
        const int share = m_counts.wechat / accounts;
        for (int i = 0; i < share; ++i) {
            // The table has 14 entries, indexed 0 to 13, and type 1 fills six of them.
            const int type = types[between(0, 13)];
            QJsonObject message{{"type", type}, {"time", double(deviceTime())}, {"direction", chance(45) ? 0 : 1}};
            // Each type gets one fixed text; the default case covers the last table value, 10000.
            switch (type) {
            case 1: message.insert("text", pick(kWeChatTexts)); break;
            case 3: message.insert("text", "[图片]"); break;
            case 34: message.insert("text", "[语音]"); break;
            case 43: message.insert("text", "[视频]"); break;
            case 47: message.insert("text", "[动画表情]"); break;
            case 48: message.insert("text", "[位置] 北京市朝阳区"); break;
            case 49: message.insert("text", "[链接] 这个链接你看看"); break;
            case 62: message.insert("text", "[小视频]"); break;
            default: message.insert("text", "你已添加了对方，现在可以开始聊天了。"); break;
            }
            // Only types 3, 43 and 62 get a media size, and it counts toward `m_listedBytes`.
            if (type == 3 || type == 43 || type == 62) {
                const qint64 size = type == 3 ? between64(50000, 1500000) : between64(800000, 20000000);
                m_listedBytes += size;
                message.insert("size", double(size));
                if (chance(10))
                    message.insert("noMedia", true); // the media file was never downloaded
            }
            if (deleted())
                message.insert("deleted", true);
            threads[between(0, sessionsPerAccount - 1)].append(message);
        }
        QJsonArray sessions;
        for (int s = 0; s < sessionsPerAccount; ++s) {
            const bool group = chance(20);
            sessions.append(
                QJsonObject{{"userName", group ? QStringLiteral("%1@chatroom").arg(between(10000000, 99999999))
                                               : QStringLiteral("wxid_%1").arg(between(100000, 999999))},
                            {"nickName", group ? QStringLiteral("家人群") : pick(kFirstNames)},
                            {"remark", chance(30) ? personName() : QString()},
                            {"group", group},
                            {"messages", threads[s]}});
        }
        out.append(QJsonObject{{"account", QStringLiteral("wxid_owner%1").arg(a + 1)},
                               {"name", a == 0 ? QStringLiteral("Emma") : QStringLiteral("工作号")},
                               {"sessions", sessions}});
    }
    return out;
}

QJsonObject FixtureGenerator::generate()
{
    // Both shared members are reset so that a second call does not add to the first call's bytes
    // and numbers; `m_random` is not reset, so a second call yields different data.
    m_listedBytes = 0;
    m_contactNumbers.clear();
    QJsonObject content;
    // The five junk categories each get `junkPerKind` entries, in this order.
    for (const QString &kind :
         {QStringLiteral("storageFiles"), QStringLiteral("photoCaches"), QStringLiteral("downloadedTemp"),
          QStringLiteral("crashLogs"), QStringLiteral("iTunesCaches")})
        content.insert(kind, junk(kind, m_counts.junkPerKind));
    content.insert("tempFiles", tempFiles());
    content.insert("largeFiles", largeFiles());
    content.insert("photos", photos());
    content.insert("apps", apps());
    // Must stay ahead of `messages()` and `calls()`, which draw from the numbers collected here.
    content.insert("contacts", contacts());
    content.insert("messages", messages());
    content.insert("calls", calls());
    content.insert("notes", notes());
    content.insert("safariHistory", history());
    content.insert("safariCookies", cookies());
    content.insert("safariCache", cache());
    content.insert("calendar", calendar());
    content.insert("bookmarks", bookmarks());
    content.insert("voiceMemos", voiceMemos());
    content.insert("whatsapp", whatsapp());
    content.insert("viber", viber());
    content.insert("kik", kik());
    content.insert("wechat", wechat());

    // Used space is this fixed system share plus every listed byte plus the configured
    // `otherData`.
    const qint64 system = 9870000000;
    const qint64 used = system + m_listedBytes + m_counts.otherData;
    qint64 total = 64000000000;
    // Capacity doubles from 64,000,000,000 until at least 2,000,000,000 bytes are free: used =
    // 70,000,000,000 needs 72,000,000,000, so 64e9 becomes 128e9.
    while (total < used + 2000000000)
        total *= 2;
    // All device fields are constants except the three space figures computed above.
    const QJsonObject device{{"handle", 1},
                             {"name", "Emma's iPhone"},
                             {"productType", "iPhone14,2"},
                             {"marketingName", "iPhone 13 Pro"},
                             {"productVersion", "16.5"},
                             {"buildVersion", "20F66"},
                             {"deviceId", "00008110-001A34E20C38801E"},
                             {"serialNumber", "F2LXK9Q1P0D7"},
                             {"phoneNumber", "+1 (415) 555-0132"},
                             {"activationState", "Activated"},
                             {"totalSpace", double(total)},
                             {"usedSpace", double(used)},
                             {"systemSpace", double(system)},
                             {"locked", false},
                             {"findMyIPhone", false},
                             {"backupPassword", ""},
                             {"connectAnswer", 12}};
    // The fixture's top level holds the format number, the device object and the content sections.
    return QJsonObject{{"format", 1}, {"device", device}, {"content", content}};
}
