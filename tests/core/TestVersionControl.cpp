/*
 * Tests the menu configuration held by API_VersionControl, a table of menu entries that each carry
 * a state and an address. The table is read from Version.ini in the application folder, stored in
 * a binary trailer appended to an installer, written to a snapshot file, and used for menu
 * behavior such as opening the install address. init gives each test a new temporary folder and
 * makes it the application folder, so every lookup reads that folder's Version.ini, and cleanup
 * clears the setting again. The INI rows pin the reader's rules and the ProfileFile writer's
 * rules.
 */
#include "API_VersionControl.h"
#include "AppStyle.h"
#include "GetMenuStateAndUrl.h"
#include "ProfileFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QUrl>
#include <QtTest>

#include <memory>

using Nx::API_VersionControl;

namespace {

// Builds a QString from a NUL-terminated UTF-16 buffer, so anything after the terminator is
// ignored.
QString text(const char16_t *buffer)
{
    return QString::fromUtf16(buffer);
}

// Copies the string's UTF-16 units, and c_str() on the result then supplies the terminator.
std::u16string u16(const QString &s)
{
    return std::u16string(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
}

// QVERIFY and QCOMPARE return only from this helper, so a failed write stops the helper while the
// calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Captures what the program hands to the browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to the handler, in order.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestVersionControl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuLookup_data();
    void menuLookup();
    void menuKeys_data();
    void menuKeys();
    void leadingInt_data();
    void leadingInt();
    void utf16FileIsRead();
    void writerKeepsOtherLinesAndRefusesBreaks();
    void shippedFileShowsTheProgramEntries();

    void inMemoryTable();
    void installerTrailerRoundTrip();
    void installerWithoutTrailer_data();
    void installerWithoutTrailer();
    void versionFileAndSnapshot();
    void binaryEntryFromVersionFile();
    void productNames();
    void internetShortcut();
    void installUrlOpensOnlyWebPages_data();
    void installUrlOpensOnlyWebPages();
    void workDirectory();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("Version.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVersionControl::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Lookups that find Version.ini through the application folder read this temporary folder.
    AppStyle::setApplicationFolder(m_dir->path());
}

void TestVersionControl::cleanup()
{
    // Cleared before the folder is deleted.
    AppStyle::setApplicationFolder(QString());
    m_dir.reset();
}

void TestVersionControl::menuLookup_data()
{
    QTest::addColumn<QByteArray>("file"); // "-" for no file at all
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("url");

    // 20 + 280 = 300 characters, more than the 255 the reader keeps.
    const QString long300 = QStringLiteral("https://example.com/") + QString(280, QLatin1Char('a'));
    const QByteArray both = "[VERSION]\nTEKMARO_MENU_TUTORIAL=https://example.com/guide/\n"
                            "[STATE]\nTEKMARO_MENU_TUTORIAL=1\n";

    // With no file the state reads 1 and the address is empty, even for a number that has no key
    // of its own.
    QTest::newRow("missing file") << QByteArray("-") << 3 << 1 << "";
    QTest::newRow("missing file, unknown number") << QByteArray("-") << 99 << 1 << "";
    QTest::newRow("empty file") << QByteArray("") << 4 << 1 << "";
    QTest::newRow("address and state") << both << 3 << 1 << "https://example.com/guide/";
    // Keys match exactly: the entry for number 3 gives nothing to number 4, whose state defaults
    // to 1 again.
    QTest::newRow("other entry of the same file") << both << 4 << 1 << "";
    QTest::newRow("no STATE section") << QByteArray("[VERSION]\nTEKMARO_MENU_CONTACT_US=https://x.test/c\n") << 6 << 1
                                      << "https://x.test/c";
    // A state found without an address gives that state and an empty address.
    QTest::newRow("no VERSION section") << QByteArray("[STATE]\nTEKMARO_MENU_CONTACT_US=0\n") << 6 << 0 << "";
    QTest::newRow("hidden by 0") << QByteArray("[STATE]\nTEKMARO_MENU_FOLLOW_US_ON_TWITTER=0\n") << 8 << 0 << "";
    // Values other than 0 and 1 come back as they are.
    QTest::newRow("2 is not shown") << QByteArray("[STATE]\nTEKMARO_MENU_FOLLOW_US_ON_TWITTER=2\n") << 8 << 2 << "";
    // States are read with leadingInt, so text without leading digits reads 0 and "1x" reads 1.
    QTest::newRow("text reads 0") << QByteArray("[STATE]\nTEKMARO_MENU_FOLLOW_US_ON_TWITTER=yes\n") << 8 << 0 << "";
    QTest::newRow("1x reads 1") << QByteArray("[STATE]\nTEKMARO_MENU_FOLLOW_US_ON_TWITTER=1x\n") << 8 << 1 << "";
    QTest::newRow("empty state reads 0") << QByteArray("[STATE]\nTEKMARO_MENU_FOLLOW_US_ON_TWITTER=\n") << 8 << 0 << "";
    QTest::newRow("300-character address")
        << QByteArray("[VERSION]\nTEKMARO_MENU_TUTORIAL=" + long300.toLatin1() + "\n") << 3 << 1 << long300.left(255);
    // 254 ASCII characters plus a four-byte UTF-8 character, which needs two UTF-16 units, would
    // make 256 units. The character is dropped whole rather than split.
    QTest::newRow("non-ASCII address cut whole") << QByteArray(
        "[VERSION]\nTEKMARO_MENU_TUTORIAL=" + QString(254, QLatin1Char('a')).toLatin1() + "\xF0\x9F\x98\x80\n")
                                                 << 3 << 1 << QString(254, QLatin1Char('a'));
    // Section and key names match regardless of case.
    QTest::newRow("case-insensitive names")
        << QByteArray("[version]\ntekmaro_menu_tutorial=https://lower.test/\n[State]\nTekmaro_Menu_Tutorial=0\n") << 3
        << 0 << "https://lower.test/";
    // When a key repeats in a section, its first value counts.
    QTest::newRow("first key wins") << QByteArray(
        "[VERSION]\nTEKMARO_MENU_TUTORIAL=https://first.test/\nTEKMARO_MENU_TUTORIAL=https://second.test/\n")
                                    << 3 << 1 << "https://first.test/";
    // When a section repeats, only the first one is searched, so the later state 0 is not seen and
    // the default 1 remains.
    QTest::newRow("first section wins") << QByteArray(
        "[STATE]\nTEKMARO_MENU_ABOUT=1\n[STATE]\nTEKMARO_MENU_TUTORIAL=0\n")
                                        << 3 << 1 << "";
    // Blanks around brackets, names and values are trimmed, one pair of double quotes is removed,
    // CR before LF is ignored, and lines starting with ';' are skipped.
    QTest::newRow("spaces, quotes, CRLF, comments") << QByteArray(
        "; note\r\n [ VERSION ] \r\n;TEKMARO_MENU_TUTORIAL=https://comment.test/\r\n"
        "  TEKMARO_MENU_TUTORIAL  =  \"https://q.test/a=b\"  \r\n[STATE]\r\nTEKMARO_MENU_TUTORIAL = 0 \r\n")
                                                    << 3 << 0 << "https://q.test/a=b";
    // A key before the first section header belongs to no section and is not found.
    QTest::newRow("key outside any section")
        << QByteArray("TEKMARO_MENU_TUTORIAL=https://none.test/\n[VERSION]\n") << 3 << 1 << "";
    // A UTF-8 byte-order mark before the first header does not hide that header.
    QTest::newRow("byte-order mark") << QByteArray(
        "\xEF\xBB\xBF[VERSION]\nTEKMARO_MENU_TUTORIAL=https://bom.test/\n[STATE]\nTEKMARO_MENU_TUTORIAL=0\n")
                                     << 3 << 0 << "https://bom.test/";
    // Numbers without a key of their own, such as 14, negatives or anything past the last entry,
    // map to the max-length key, so that key in the file is read for them.
    QTest::newRow("unknown number 14 reads the max-length key")
        << QByteArray("[VERSION]\nTEKMARO_MENU_MAX_LENGTH=https://max.test/\n[STATE]\nTEKMARO_MENU_MAX_LENGTH=0\n")
        << 14 << 0 << "https://max.test/";
    QTest::newRow("negative number reads the max-length key")
        << QByteArray("[VERSION]\nTEKMARO_MENU_MAX_LENGTH=https://max.test/\n") << -1 << 1 << "https://max.test/";
    QTest::newRow("number 19 reads the max-length key")
        << QByteArray("[VERSION]\nTEKMARO_MENU_MAX_LENGTH=https://max.test/\n") << 19 << 1 << "https://max.test/";
}

void TestVersionControl::menuLookup()
{
    QFETCH(QByteArray, file);
    QFETCH(int, number);
    QFETCH(int, state);
    QFETCH(QString, url);

    if (file != "-")
        writeFile(iniPath(), file);

    // Sentinel values show that both outputs are written on every path.
    int gotState = -7;
    QString gotUrl = QStringLiteral("stale");
    getMenuStateAndUrl(number, &gotState, &gotUrl);
    QCOMPARE(gotState, state);
    QCOMPARE(gotUrl, url);

    // The class member gives the same, with a terminated buffer.
    API_VersionControl control;
    // Prefilled with '#' so that a missing terminator would show up as extra text.
    char16_t buffer[API_VersionControl::kTextLength];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    int memberState = -7;
    control.GetMenuStateAndURL(number, &memberState, buffer);
    QCOMPARE(memberState, state);
    QCOMPARE(text(buffer), url);
    if (file != "-")
        QCOMPARE(readAll(iniPath()), file); // a read never rewrites the file
}

void TestVersionControl::menuKeys_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("key");
    // Numbers 0 to 16 map to their keys, while 1, 2, 14 and out-of-range numbers give the
    // max-length key.
    QTest::newRow("0") << 0 << "TEKMARO_MENU_TYPE";
    QTest::newRow("1") << 1 << "TEKMARO_MENU_MAX_LENGTH";
    QTest::newRow("2") << 2 << "TEKMARO_MENU_MAX_LENGTH";
    QTest::newRow("3") << 3 << "TEKMARO_MENU_TUTORIAL";
    QTest::newRow("4") << 4 << "TEKMARO_MENU_FREQUENTLY_ASKED_QUESTIONS";
    QTest::newRow("5") << 5 << "TEKMARO_MENU_WRITE_A_PRODUCT_REVIEW";
    QTest::newRow("6") << 6 << "TEKMARO_MENU_CONTACT_US";
    QTest::newRow("7") << 7 << "TEKMARO_MENU_VIEW_FACEBOOK_FAN_PAGE";
    QTest::newRow("8") << 8 << "TEKMARO_MENU_FOLLOW_US_ON_TWITTER";
    QTest::newRow("9") << 9 << "TEKMARO_MENU_LANGUAGE";
    QTest::newRow("10") << 10 << "TEKMARO_MENU_CHECK_FOR_UPDATES";
    QTest::newRow("11") << 11 << "TEKMARO_MENU_ABOUT";
    QTest::newRow("12") << 12 << "TEKMARO_MENU_EXIT";
    QTest::newRow("13") << 13 << "TEKMARO_MENU_INSTALL_URL";
    QTest::newRow("14") << 14 << "TEKMARO_MENU_MAX_LENGTH";
    QTest::newRow("15") << 15 << "TEKMARO_MENU_START_HOME_PAGE";
    QTest::newRow("16") << 16 << "TEKMARO_MENU_START_TUTORIAL";
    QTest::newRow("17") << 17 << "TEKMARO_MENU_MAX_LENGTH";
    QTest::newRow("-5") << -5 << "TEKMARO_MENU_MAX_LENGTH";
}

void TestVersionControl::menuKeys()
{
    QFETCH(int, number);
    QFETCH(QString, key);
    char16_t buffer[API_VersionControl::kTextLength];
    API_VersionControl().MenuNumberToString(number, buffer);
    QCOMPARE(text(buffer), key);
}

void TestVersionControl::leadingInt_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("value");
    // Reads an optional sign and the leading digits after blanks, stops at the first other
    // character, and clamps the result to the int range.
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("1x") << "1x" << 1;
    QTest::newRow("x1") << "x1" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("spaces") << "  12 3" << 12;
    QTest::newRow("sign") << "-3" << -3;
    QTest::newRow("plus") << "+4" << 4;
    QTest::newRow("huge") << "99999999999999999999" << INT_MAX;
    QTest::newRow("huge negative") << "-99999999999999999999" << INT_MIN;
}

void TestVersionControl::leadingInt()
{
    QFETCH(QString, input);
    QFETCH(int, value);
    QCOMPARE(ProfileFile::leadingInt(input), value);
}

void TestVersionControl::utf16FileIsRead()
{
    // A UTF-16LE file with its byte-order mark and CRLF line ends, holding a non-ASCII address.
    const QString content = QString::fromUtf8("[VERSION]\r\nTEKMARO_MENU_CONTACT_US=https://ü.test/\r\n");
    writeFile(iniPath(), QByteArray("\xFF\xFE") + QTextCodec::codecForName("UTF-16LE")->fromUnicode(content));
    int state = 0;
    QString url;
    getMenuStateAndUrl(6, &state, &url);
    QCOMPARE(url, QString::fromUtf8("https://ü.test/"));
    QCOMPARE(state, 1);

    // Writing keeps the file's encoding.
    QVERIFY(ProfileFile::writeString(iniPath(), "STATE", "TEKMARO_MENU_CONTACT_US", "0"));
    // The mark at the start shows that the rewrite stayed UTF-16LE.
    QVERIFY(readAll(iniPath()).startsWith("\xFF\xFE"));
    getMenuStateAndUrl(6, &state, &url);
    QCOMPARE(state, 0);
    // The address in the other section survives the state rewrite.
    QCOMPARE(url, QString::fromUtf8("https://ü.test/"));
}

void TestVersionControl::writerKeepsOtherLinesAndRefusesBreaks()
{
    writeFile(iniPath(), "; keep\n[VERSION]\nOther=1\n\n[STATE]\nOther=0\n");
    // The section name matches regardless of case, and the new key goes after the section's last
    // entry, before its blank line.
    QVERIFY(ProfileFile::writeString(iniPath(), "version", "TEKMARO_MENU_ABOUT", "https://a.test/"));
    // An existing key matches regardless of case and keeps its spelling, and only its value
    // changes.
    QVERIFY(ProfileFile::writeString(iniPath(), "STATE", "other", "5"));
    // A missing section is appended after a blank line, using the file's existing LF line ends.
    QVERIFY(ProfileFile::writeString(iniPath(), "NEW", "Key", "v"));
    QCOMPARE(
        readAll(iniPath()),
        QByteArray(
            "; keep\n[VERSION]\nOther=1\nTEKMARO_MENU_ABOUT=https://a.test/\n\n[STATE]\nOther=5\n\n[NEW]\nKey=v\n"));

    const QByteArray before = readAll(iniPath());
    // Values with line breaks, keys containing '=', section names containing ']' and empty keys
    // are all refused, and the file is left as it was.
    QVERIFY(!ProfileFile::writeString(iniPath(), "VERSION", "Other", "x\n[STATE]\nOther=1"));
    QVERIFY(!ProfileFile::writeString(iniPath(), "VERSION", "a=b", "x"));
    QVERIFY(!ProfileFile::writeString(iniPath(), "VER]SION", "a", "x"));
    QVERIFY(!ProfileFile::writeString(iniPath(), "VERSION", "", "x"));
    QCOMPARE(readAll(iniPath()), before);

    // A new file is written with Windows line ends.
    const QString fresh = m_dir->filePath(QStringLiteral("fresh.ini"));
    QVERIFY(ProfileFile::writeString(fresh, "S", "K", "V"));
    QCOMPARE(readAll(fresh), QByteArray("[S]\r\nK=V\r\n"));
}

void TestVersionControl::shippedFileShowsTheProgramEntries()
{
    // The Version.ini shipped in the build's binary folder.
    const QString shipped = QStringLiteral(VESTO_BIN_DIR "/Version.ini");
    QVERIFY(QFile::exists(shipped));
    QVERIFY(QFile::copy(shipped, iniPath()));
    // In the shipped file each of these menu entries is shown and has no address of its own.
    for (int number : {3, 4, 5, 6, 7, 8, 10}) {
        int state = 0;
        QString url = QStringLiteral("x");
        getMenuStateAndUrl(number, &state, &url);
        QCOMPARE(state, 1);
        QVERIFY(url.isEmpty()); // the program's own addresses apply
    }
}

void TestVersionControl::inMemoryTable()
{
    API_VersionControl control;
    // 19 entries of 516 bytes each (a 4-byte state and 512 bytes of address), 19 × 516 = 9804.
    QCOMPARE(control.tableSize(), 9804u);
    int state = 7;
    char16_t url[API_VersionControl::kTextLength] = {u'x', 0};
    // A new object holds entry 4 at state 0 with an empty address.
    control.GetMenuStateAndURLEx(4, &state, url);
    QCOMPARE(state, 0);
    QCOMPARE(text(url), QString());

    const int one = 1;
    const std::u16string address = u16(QStringLiteral("https://table.test/") + QString(300, QLatin1Char('z')));
    // The 19 + 300 = 319-character address is stored cut to 255 characters.
    control.SetMenuStateAndURL(4, &one, address.c_str());
    control.SetMenuStateAndURL(19, &one, address.c_str()); // ignored
    control.SetMenuStateAndURL(-1, &one, address.c_str()); // ignored
    control.GetMenuStateAndURLEx(4, &state, url);
    QCOMPARE(state, 1);
    QCOMPARE(text(url).size(), 255);
    state = 9;
    // For a number out of range, GetMenuStateAndURLEx leaves the state untouched, unlike
    // GetMenuStateAndURL, which falls back to the max-length key.
    control.GetMenuStateAndURLEx(40, &state, url);
    QCOMPARE(state, 9);

    // Copy construction and assignment both carry the table.
    const API_VersionControl copy(control);
    QCOMPARE(copy.menuEntry(4).state, 1);
    API_VersionControl assigned;
    assigned = control;
    QCOMPARE(text(assigned.menuEntry(4).url), text(url));
}

void TestVersionControl::installerTrailerRoundTrip()
{
    const QString source = m_dir->filePath(QStringLiteral("setup.bin"));
    const QString target = m_dir->filePath(QStringLiteral("setup-product.bin"));
    const QByteArray payload(5000, 'P');
    writeFile(source, payload);

    API_VersionControl writer;
    // States 0, 1 and 2 in turn and a distinct address per entry, so any mix-up between entries
    // shows when the table is read back.
    for (int i = 0; i < API_VersionControl::kMenuEntries; ++i) {
        const int state = i % 3;
        writer.SetMenuStateAndURL(i, &state, u16(QStringLiteral("https://e%1.test/").arg(i)).c_str());
    }
    writer.SetCurrProductName(u"Tekmaro Vesto Free");
    QVERIFY(writer.ProductInstallFile(source, target));
    // A target equal to the source is refused, and the source keeps its content.
    QVERIFY(!writer.ProductInstallFile(source, source)); // never onto itself
    QCOMPARE(readAll(source), payload);

    const QByteArray installer = readAll(target);
    // The installer is the payload, then the 9804-byte table, then a 1540-byte trailer.
    QCOMPARE(installer.size(), 5000 + 9804 + 1540);
    QVERIFY(installer.startsWith(payload));
    const QByteArray trailer = installer.right(1540);
    QCOMPARE(trailer.left(4), QByteArray("\x96\x40\x00\x00", 4)); // 16534, little-endian
    // 516 bytes into the trailer lies a terminated UTF-16 text.
    QCOMPARE(trailer.mid(4 + 512, 16), QByteArray("V\0e\0r\0s\0i\0o\0n\0\0\0", 16));
    const QByteArray table = installer.mid(5000, 9804);
    // Entry 2 starts at 2 × 516 bytes with a 4-byte little-endian state, followed by its address
    // in UTF-16.
    QCOMPARE(table.mid(516 * 2, 4), QByteArray("\x02\0\0\0", 4)); // entry 2: state 2
    QCOMPARE(table.mid(516 * 2 + 4, 6), QByteArray("h\0t\0t\0", 6));

    API_VersionControl reader;
    // The reader finds the trailer near the end and the table just before it.
    QVERIFY(reader.ReadInstallFile(target));
    for (int i = 0; i < API_VersionControl::kMenuEntries; ++i) {
        QCOMPARE(reader.menuEntry(i).state, i % 3);
        QCOMPARE(text(reader.menuEntry(i).url), QStringLiteral("https://e%1.test/").arg(i));
    }
    QCOMPARE(text(reader.trailer().productName), QStringLiteral("Tekmaro Vesto Free"));

    // Still found when something (a signature) was appended after it.
    QFile f(target);
    QVERIFY(f.open(QIODevice::Append));
    // 90000 appended bytes are still within the reader's search, while the 100000 bytes of the
    // "far" row are not.
    f.write(QByteArray(90000, 'S'));
    f.close();
    API_VersionControl again;
    QVERIFY(again.ReadInstallFile(target));
    QCOMPARE(again.menuEntry(18).state, 0);
    QCOMPARE(text(again.menuEntry(18).url), QStringLiteral("https://e18.test/"));
}

void TestVersionControl::installerWithoutTrailer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain file") << "plain";
    QTest::newRow("too small") << "small";
    QTest::newRow("trailer too far from the end") << "far";
    QTest::newRow("wrong tag") << "tag";
    QTest::newRow("no room for the table") << "short";
    QTest::newRow("missing file") << "missing";
}

void TestVersionControl::installerWithoutTrailer()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(QStringLiteral("installer.bin"));
    API_VersionControl writer;
    const int state = 1;
    writer.SetMenuStateAndURL(3, &state, u"https://w.test/");
    // A real installer is built once from the shipped file and serves as raw material for the
    // damaged variants.
    writer.ProductInstallFile(QStringLiteral(VESTO_BIN_DIR "/Version.ini"), m_dir->filePath("made.bin"));
    QByteArray good = readAll(m_dir->filePath("made.bin"));

    // plain has no trailer, small is shorter than any trailer, far puts the trailer 100000 bytes
    // before the end, tag changes the text 516 bytes into the trailer, short leaves only 100 bytes
    // before the trailer against a 9804-byte table, and missing writes nothing.
    if (kind == "plain")
        writeFile(path, QByteArray(200000, 'x'));
    else if (kind == "small")
        writeFile(path, QByteArray(100, 'x'));
    else if (kind == "far")
        writeFile(path, good + QByteArray(100000, 'S'));
    else if (kind == "tag")
        writeFile(path, good.replace(good.size() - 1540 + 4 + 512, 2, QByteArray("X\0", 2)));
    else if (kind == "short")
        writeFile(path, good.right(1540 + 100));

    API_VersionControl reader;
    QVERIFY(!reader.ReadInstallFile(path));
    QCOMPARE(reader.menuEntry(3).state, 0); // the table is untouched
    QCOMPARE(text(reader.menuEntry(3).url), QString());
}

void TestVersionControl::versionFileAndSnapshot()
{
    API_VersionControl control;
    const int shown = 1;
    const int hidden = 0;
    control.SetMenuStateAndURL(3, &shown, u"https://tutorial.test/");
    control.SetMenuStateAndURL(8, &hidden, u"https://twitter.test/");
    writeFile(iniPath(), "[OLD]\nGone=1\n");
    // Version.ini is written from the table, replacing the old file entirely.
    QVERIFY(control.WriteVersionFile());
    QVERIFY(!readAll(iniPath()).contains("[OLD]")); // made anew

    int state = -1;
    QString url;
    // Read back through the INI lookup, both entries give their state and address.
    getMenuStateAndUrl(3, &state, &url);
    QCOMPARE(state, 1);
    QCOMPARE(url, QStringLiteral("https://tutorial.test/"));
    getMenuStateAndUrl(8, &state, &url);
    QCOMPARE(state, 0);
    QCOMPARE(url, QStringLiteral("https://twitter.test/"));

    // The snapshot: 256 bytes, then the table read back from "Version.ini".
    API_VersionControl fresh;
    // The fresh object takes its table from the file written above.
    fresh.VersionTranslated();
    const QByteArray snapshot = readAll(m_dir->filePath(QStringLiteral("Version.bin")));
    QCOMPARE(snapshot.size(), 256 + 9804);
    QCOMPARE(snapshot.left(256), QByteArray(256, '\0'));
    // Identical byte for byte to the writer's table, so the INI round trip loses nothing here.
    QCOMPARE(snapshot.mid(256), control.menuTableBytes());
    QCOMPARE(fresh.menuEntry(8).state, 0);

    // WriteVersion reports the state write; ReadProductVersionUrlFile fills one entry.
    const QString other = m_dir->filePath(QStringLiteral("other.ini"));
    const int two = 2;
    // The address goes into the VERSION section, where the lookup below finds it.
    QVERIFY(fresh.WriteVersion(u"KEY", u"https://k.test/", &two, other));
    QCOMPARE(ProfileFile::readString(other, "STATE", "KEY", "x"), QStringLiteral("2"));
    fresh.ReadProductVersionUrlFile(u"VERSION", u"KEY", 5, other);
    QCOMPARE(text(fresh.menuEntry(5).url), QStringLiteral("https://k.test/"));
    // A missing key clears the entry's address rather than keeping the old one.
    fresh.ReadProductVersionUrlFile(u"VERSION", u"NOPE", 5, other);
    QCOMPARE(text(fresh.menuEntry(5).url), QString());
}

void TestVersionControl::binaryEntryFromVersionFile()
{
    API_VersionControl control;
    int state = 5;
    char16_t url[API_VersionControl::kTextLength] = {};
    QVERIFY(!control.GetVersionInfo(3, &state, url)); // no file

    const int two = 2;
    control.SetMenuStateAndURL(1, &two, u"https://bin.test/");
    // The binary table is written as Version.ini, which GetVersionInfo reads as raw entries.
    writeFile(iniPath(), control.menuTableBytes());
    QVERIFY(control.GetVersionInfo(1, &state, url));
    QCOMPARE(state, 2);
    QCOMPARE(text(url), QStringLiteral("https://bin.test/"));
    QVERIFY(!control.GetVersionInfo(19, &state, url)); // past the end
    QVERIFY(!control.GetVersionInfo(-1, &state, url));
}

void TestVersionControl::productNames()
{
    API_VersionControl control;
    // Eleven product names, numbered 0 to 10.
    QCOMPARE(control.GetProductMaxNumber(), 11);
    char16_t name[API_VersionControl::kTextLength];
    control.GetProductName(0, name);
    // SelectProductNumber maps a name back to its number, and to -1 for an unknown or empty name.
    QCOMPARE(control.SelectProductNumber(name), 0);
    QVERIFY(!text(name).isEmpty());
    QCOMPARE(control.SelectProductNumber(u"No Such Product"), -1);
    QCOMPARE(control.SelectProductNumber(u""), -1);
    name[0] = u'x';
    control.GetProductName(11, name); // out of range: untouched
    QCOMPARE(name[0], u'x');
}

void TestVersionControl::internetShortcut()
{
    const QString path = m_dir->filePath(QStringLiteral("Home.url"));
    API_VersionControl control;
    control.SetLinkUrl(path, u"https://home.test/");
    // The shortcut file uses CRLF line ends.
    QCOMPARE(readAll(path), QByteArray("[InternetShortcut]\r\nURL=https://home.test/\r\n"));
    control.SetLinkUrl(path, u"https://a.test/\r\n[Other]");
    // An address with a line break is refused, and the earlier file stays as it was.
    QCOMPARE(readAll(path), QByteArray("[InternetShortcut]\r\nURL=https://home.test/\r\n"));
}

void TestVersionControl::installUrlOpensOnlyWebPages_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web page") << 1 << "https://install.test/" << true;
    QTest::newRow("plain http") << 1 << "http://install.test/" << true;
    QTest::newRow("hidden") << 0 << "https://install.test/" << false;
    QTest::newRow("local file") << 1 << "file:///bin/sh" << false;
    QTest::newRow("empty") << 1 << "" << false;
}

void TestVersionControl::installUrlOpensOnlyWebPages()
{
    QFETCH(int, state);
    QFETCH(QString, address);
    QFETCH(bool, opened);

    UrlSink sink;
    // Handlers for all three schemes stand in for the browser, so a file URL would be caught too.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");
    API_VersionControl control;
    // Entry 13 holds the install address.
    control.SetMenuStateAndURL(13, &state, u16(address).c_str());
    control.PopInstallURL();
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));

    // Only a shown entry with an http or https address is opened, and it is opened exactly once.
    QCOMPARE(sink.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(sink.urls.front(), QUrl(address));
}

void TestVersionControl::workDirectory()
{
    const QString before = QDir::currentPath();
    // Changes the process's working folder to the application folder set in init.
    API_VersionControl().SetExeWorkDirectory();
    const QString now = QDir::currentPath();
    // Restored before comparing so that a failed compare does not leave the folder changed.
    QDir::setCurrent(before);
    // Canonical paths keep symbolic links in the temporary path from causing a mismatch.
    QCOMPARE(QFileInfo(now).canonicalFilePath(), QFileInfo(m_dir->path()).canonicalFilePath());
}

QTEST_MAIN(TestVersionControl)
#include "TestVersionControl.moc"
