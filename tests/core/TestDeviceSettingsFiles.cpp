/*
 * Tests the per-device settings files kept in the application folder. clean.ini holds one group of
 * app sizes per device, CleanSizeConfig.ini holds one group of clean totals per device, and
 * config.ini is read and written through LocalConfig. Each test gets a new temporary folder as its
 * application folder and runs from a "log" subfolder inside it, where kelo.log is written, so
 * folder listings show the settings files plus "log". Helpers map each key to the record field it
 * fills through member pointers, so a test can fill, compare or change every field by walking one
 * table. Further tests check that damaged files are set aside or kept, and that a full disk or a
 * read-only folder leaves the old files as they were.
 */
#include "AppStyle.h"
#include "DeviceSettingsFiles.h"
#include "FullDisk.h"
#include "LocalConfig.h"
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The test's own view of the file layout: each key with the record field it fills.
using AppField = QString AppSizeRecord::*;
// Sixteen keys, one per field. Their order fixes the order of values() after the device id, so key
// index i is list slot i + 1.
const QList<QPair<QString, AppField>> &appKeys()
{
    // Built once on the first call and shared by every test and data row.
    static const QList<QPair<QString, AppField>> keys = {
        {"WhatsAppSpaceSize", &AppSizeRecord::m_whatsAppSize},
        {"WeChatSpaceSize", &AppSizeRecord::m_weChatSize},
        {"SnapchatSpaceSize", &AppSizeRecord::m_snapchatSize},
        {"SpotifySpaceSize", &AppSizeRecord::m_spotifySize},
        {"KikSpaceSize", &AppSizeRecord::m_kikSize},
        {"InstagramSpaceSize", &AppSizeRecord::m_instagramSize},
        {"FacebookSpaceSize", &AppSizeRecord::m_facebookSize},
        {"TwitterSpaceSize", &AppSizeRecord::m_twitterSize},
        {"YoutubeSpaceSize", &AppSizeRecord::m_youtubeSize},
        {"TelegramSpaceSize", &AppSizeRecord::m_telegramSize},
        {"ViberSpaceSize", &AppSizeRecord::m_viberSize},
        {"SkypeSpaceSize", &AppSizeRecord::m_skypeSize},
        {"ChromeSpaceSize", &AppSizeRecord::m_chromeSize},
        {"LineSpaceSize", &AppSizeRecord::m_lineSize},
        {"FirefoxSpaceSize", &AppSizeRecord::m_firefoxSize},
        {"LastDevUsedSpaceSize", &AppSizeRecord::m_lastDevUsedSpaceSize},
    };
    return keys;
}

using CleanField = QString CleanSizeRecord::*;
// The same kind of table for CleanSizeRecord's three fields.
const QList<QPair<QString, CleanField>> &cleanKeys()
{
    static const QList<QPair<QString, CleanField>> keys = {
        {"LastAllCleanDate", &CleanSizeRecord::m_lastAllCleanDate},
        {"AllCleanSize", &CleanSizeRecord::m_allCleanSize},
        {"LastDevUsedSpaceSize", &CleanSizeRecord::m_lastDevUsedSpaceSize},
    };
    return keys;
}

// Flattens a record to its id followed by each field in key order, so one QCOMPARE checks every
// field and its failure message shows which one differs.
QStringList values(const AppSizeRecord &r)
{
    QStringList v{r.m_deviceId};
    for (const auto &k : appKeys())
        v << r.*k.second;
    return v;
}

QStringList values(const CleanSizeRecord &r)
{
    QStringList v{r.m_deviceId};
    for (const auto &k : cleanKeys())
        v << r.*k.second;
    return v;
}

// A record whose every field differs from every other record's.
AppSizeRecord filledApp(const QString &id, int seed)
{
    // With seed 2 the fields read 2001, 2002 and so on up to 2016 in key order, so no two fields,
    // and no two seeds, share a value.
    AppSizeRecord r(id);
    int n = 0;
    for (const auto &k : appKeys())
        r.*k.second = QString::number(seed * 1000 + ++n);
    return r;
}

CleanSizeRecord filledClean(const QString &id, int seed)
{
    CleanSizeRecord r(id);
    // Seeds 1 to 9 give a two-digit month. The used-space field gets seed * 99999999999, which is
    // past 32 bits already at seed 1.
    r.m_lastAllCleanDate = QStringLiteral("12-0%1-2026 10:11:12 Mon").arg(seed);
    r.m_allCleanSize = QString::number(seed * 7777);
    r.m_lastDevUsedSpaceSize = QString::number(seed * 99999999999LL);
    return r;
}

QStringList repeated(const QString &value, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unopenable path reads as a marker text, so it never equals real content, including empty
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // Truncating lets shorter content replace longer content. The QFile closes when it goes out of
    // scope.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

} // namespace

class TestDeviceSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ensureFileExistsCreatesOnlyMissingFiles();
    void unknownDeviceGetsDefaults();
    void eachKeyFillsItsOwnField_data();
    void eachKeyFillsItsOwnField();
    void cleanKeysFillTheirOwnFields_data();
    void cleanKeysFillTheirOwnFields();
    void roundTripTwoDevices();
    void writerKeepsOtherGroupsAndKeys();
    void readsAppendInFileOrder();
    void oddDeviceIdsStayOneGroup_data();
    void oddDeviceIdsStayOneGroup();
    void plainIdsReadExistingFiles();
    void badFileGivesDefaultsAndStays_data();
    void badFileGivesDefaultsAndStays();
    void damagedReleasedSpaceFileIsSetAside_data();
    void damagedReleasedSpaceFileIsSetAside();
    void setAsideNeverReplacesACopy();
    void readOnlyFolderKeepsTheDamagedFile();
    void oddLinesKeepEveryDeviceGroup_data();
    void oddLinesKeepEveryDeviceGroup();
    void fullDiskKeepsTheOldFiles();
    void localConfigDefaultsAndRoundTrip();
    void localConfigKeepsOtherSettings();

private:
    QString path(const char *name) const { return m_dir->path() + QLatin1Char('/') + QLatin1String(name); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList folder() const
    {
        // QDir::System also lists broken symlinks, such as the one setAsideNeverReplacesACopy
        // makes. Sorting by name puts capitals first, so CleanSizeConfig.ini comes before
        // clean.ini.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_workingDir;
};

void TestDeviceSettingsFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Settings paths follow the application folder, so every file lands in the temporary folder.
    AppStyle::setApplicationFolder(m_dir->path());
    // The log ("kelo.log" in the working directory) lands in a folder of its own.
    m_workingDir = QDir::currentPath();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("log")));
    QVERIFY(QDir::setCurrent(m_dir->filePath(QStringLiteral("log"))));
}

void TestDeviceSettingsFiles::cleanup()
{
    // Leaves the log folder before the reset below deletes it.
    QDir::setCurrent(m_workingDir);
    AppStyle::setApplicationFolder(QString());
    m_dir.reset();
}

void TestDeviceSettingsFiles::ensureFileExistsCreatesOnlyMissingFiles()
{
    // Each name starts out absent, resolves into the application folder, and is created empty.
    for (const char *name : {kCleanIniFileName, kConfigIniFileName, kCleanSizeConfigFileName}) {
        QCOMPARE(settingsFilePath(name), path(name));
        QVERIFY(!QFile::exists(path(name)));
        ensureFileExists(settingsFilePath(name));
        QVERIFY(QFile::exists(path(name)));
        QCOMPARE(QFileInfo(path(name)).size(), 0);
    }
    QCOMPARE(QString::fromLatin1(kCleanIniFileName), QStringLiteral("clean.ini"));
    QCOMPARE(QString::fromLatin1(kCleanSizeConfigFileName), QStringLiteral("CleanSizeConfig.ini"));
    QCOMPARE(QString::fromLatin1(kConfigIniFileName), QStringLiteral("config.ini"));

    const QByteArray content("[dev]\nKikSpaceSize=5\n");
    writeFile(path(kCleanIniFileName), content);
    // An existing file is left exactly as it was, not truncated.
    ensureFileExists(path(kCleanIniFileName));
    QCOMPARE(readAll(path(kCleanIniFileName)), content);

    ensureFileExists(m_dir->path() + QStringLiteral("/missing/sub/clean.ini")); // no crash, no folder
    QVERIFY(!QDir(m_dir->path() + QStringLiteral("/missing")).exists());
}

void TestDeviceSettingsFiles::unknownDeviceGetsDefaults()
{
    std::vector<AppSizeRecord> apps;
    std::vector<CleanSizeRecord> cleans;
    readCleanIni(&apps); // files do not exist yet
    readCleanSizeConfig(&cleans);
    QVERIFY(apps.empty());
    QVERIFY(cleans.empty());

    // Both the writer and the reader accept a null list.
    updateCleanIni(nullptr);
    readCleanIni(nullptr);
    std::vector<AppSizeRecord> known{filledApp(QStringLiteral("known"), 1)};
    updateCleanIni(&known);
    readCleanIni(&apps);
    QCOMPARE(apps.size(), size_t(1));

    // Looking up an absent id appends a record with defaults and returns a reference to it. That
    // reference is used before any further lookup, because a later append could move the vector's
    // elements.
    const AppSizeRecord &fresh = appSizeRecordFor(&apps, QStringLiteral("KNOWN")); // case matters
    QCOMPARE(apps.size(), size_t(2));
    QCOMPARE(values(fresh), QStringList{"KNOWN"} + repeated("-1", 16));
    // A known id returns the existing element itself, not a copy.
    QCOMPARE(&appSizeRecordFor(&apps, QStringLiteral("known")), &apps.front());

    const CleanSizeRecord &clean = cleanSizeRecordFor(&cleans, QStringLiteral("new"));
    // Clean records default to 0 in every field, not -1 as app records do.
    QCOMPARE(values(clean), (QStringList{"new", "0", "0", "0"}));
    QCOMPARE(cleans.size(), size_t(1));
}

void TestDeviceSettingsFiles::eachKeyFillsItsOwnField_data()
{
    QTest::addColumn<int>("index");
    // One row per key, named after the key.
    for (int i = 0; i < appKeys().size(); ++i)
        QTest::newRow(qPrintable(appKeys().at(i).first)) << i;
}

void TestDeviceSettingsFiles::eachKeyFillsItsOwnField()
{
    QFETCH(int, index);
    // The file holds that one key under a single group.
    writeFile(path(kCleanIniFileName), "[dev]\n" + appKeys().at(index).first.toLatin1() + "=5\n");

    std::vector<AppSizeRecord> list;
    readCleanIni(&list);
    QCOMPARE(list.size(), size_t(1));
    QStringList expected = repeated(QString(), 17);
    expected[0] = QStringLiteral("dev");
    expected[index + 1] = QStringLiteral("5");
    QCOMPARE(values(list.front()), expected); // missing keys read as empty, not "-1"

    // Written back, the value lands under the same key and nowhere else.
    list.front().*appKeys().at(index).second = QStringLiteral("6");
    updateCleanIni(&list);
    QSettings s(path(kCleanIniFileName), QSettings::IniFormat);
    for (int i = 0; i < appKeys().size(); ++i)
        QCOMPARE(s.value("dev/" + appKeys().at(i).first).toString(), i == index ? QStringLiteral("6") : QString());
}

void TestDeviceSettingsFiles::cleanKeysFillTheirOwnFields_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cleanKeys().size(); ++i)
        QTest::newRow(qPrintable(cleanKeys().at(i).first)) << i;
}

void TestDeviceSettingsFiles::cleanKeysFillTheirOwnFields()
{
    QFETCH(int, index);
    writeFile(path(kCleanSizeConfigFileName), "[dev]\n" + cleanKeys().at(index).first.toLatin1() + "=5\n");
    std::vector<CleanSizeRecord> list;
    readCleanSizeConfig(&list);
    QCOMPARE(list.size(), size_t(1));
    // Missing keys read as empty here too, not as the 0 a fresh record gets.
    QStringList expected{"dev", "", "", ""};
    expected[index + 1] = QStringLiteral("5");
    QCOMPARE(values(list.front()), expected);
}

void TestDeviceSettingsFiles::roundTripTwoDevices()
{
    std::vector<AppSizeRecord> apps{filledApp("00008030-001A1C2E3E0A802E", 1),
                                    filledApp("f3c1a2b4d5e6f708192a3b4c5d6e7f8091a2b3c4", 2)};
    updateCleanIni(&apps);
    std::vector<AppSizeRecord> appsBack;
    readCleanIni(&appsBack);
    QCOMPARE(appsBack.size(), size_t(2));
    // Each record is looked up by id, since the read order need not match the write order. Every
    // lookup finds an existing record, so the size stays at 2.
    for (const AppSizeRecord &written : apps)
        QCOMPARE(values(appSizeRecordFor(&appsBack, written.m_deviceId)), values(written));
    QCOMPARE(appsBack.size(), size_t(2));

    std::vector<CleanSizeRecord> cleans{filledClean("devA", 1), filledClean("devB", 2)};
    writeCleanSizeConfig(&cleans);
    std::vector<CleanSizeRecord> cleansBack;
    readCleanSizeConfig(&cleansBack);
    QCOMPARE(cleansBack.size(), size_t(2));
    QCOMPARE(values(cleansBack.at(0)), values(cleans.at(0)));
    QCOMPARE(values(cleansBack.at(1)), values(cleans.at(1)));

    // Reading twice without emptying gives every device twice.
    readCleanSizeConfig(&cleansBack);
    QCOMPARE(cleansBack.size(), size_t(4));
    // Index 3 is the second copy of devB: the reader appends without clearing the list first.
    QCOMPARE(values(cleansBack.at(3)), values(cleans.at(1)));
}

void TestDeviceSettingsFiles::writerKeepsOtherGroupsAndKeys()
{
    const QByteArray other("[other]\nKikSpaceSize=77\nSomethingElse=keep me\n");
    // A group and a key that the records know nothing about; both must survive.
    writeFile(path(kCleanIniFileName), other);

    std::vector<AppSizeRecord> mine{filledApp("mine", 3)};
    updateCleanIni(&mine);
    mine.front().m_kikSize = QStringLiteral("12");
    // The second update rewrites the same group in place.
    updateCleanIni(&mine);

    QSettings s(path(kCleanIniFileName), QSettings::IniFormat);
    QCOMPARE(s.childGroups(), (QStringList{"mine", "other"}));
    s.beginGroup("other");
    QCOMPARE(s.allKeys(), (QStringList{"KikSpaceSize", "SomethingElse"}));
    QCOMPARE(s.value("KikSpaceSize").toString(), QStringLiteral("77"));
    QCOMPARE(s.value("SomethingElse").toString(), QStringLiteral("keep me"));
    s.endGroup();
    QCOMPARE(s.value("mine/KikSpaceSize").toString(), QStringLiteral("12"));

    // The same device twice in the list: the first record is written last and wins.
    std::vector<AppSizeRecord> twice{filledApp("dup", 1), filledApp("dup", 2)};
    updateCleanIni(&twice);
    std::vector<AppSizeRecord> back;
    readCleanIni(&back);
    QCOMPARE(values(appSizeRecordFor(&back, "dup")), values(twice.front()));
}

void TestDeviceSettingsFiles::readsAppendInFileOrder()
{
    // zeta is written before alpha, so file order and alphabetical order differ.
    writeFile(path(kCleanSizeConfigFileName), "[zeta]\nAllCleanSize=1\n[alpha]\nAllCleanSize=2\n");
    QSettings s(path(kCleanSizeConfigFileName), QSettings::IniFormat);
    // The expected order comes from QSettings itself, and the reader must keep it.
    const QStringList order = s.childGroups();

    // A record already in the list stays first, because reading only appends.
    std::vector<CleanSizeRecord> list{CleanSizeRecord("already")};
    readCleanSizeConfig(&list);
    QCOMPARE(list.size(), size_t(3));
    QCOMPARE(list.at(0).m_deviceId, QStringLiteral("already"));
    QCOMPARE(list.at(1).m_deviceId, order.at(0));
    QCOMPARE(list.at(2).m_deviceId, order.at(1));
}

void TestDeviceSettingsFiles::oddDeviceIdsStayOneGroup_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("slash") << "abc/def";
    QTest::newRow("leading slash") << "/abc";
    QTest::newRow("double slash") << "a//b";
    QTest::newRow("backslash") << "abc\\def";
    QTest::newRow("percent") << "100%";
    // It looks like a percent escape of a slash and must not be decoded into one.
    QTest::newRow("escape look-alike") << "a%2Fb";
    QTest::newRow("space") << "my phone";
    QTest::newRow("only space") << " ";
    QTest::newRow("non-ASCII") << QString::fromUtf8("iPhone de Zoé 日本");
    // Written raw, brackets would start a new section.
    QTest::newRow("brackets") << "[other]";
    QTest::newRow("equals and semicolon") << "a=b;c";
    // QSettings maps a [General] section to the keys outside any group, so this id must not merge
    // with them.
    QTest::newRow("General") << "General";
    // An empty id still gets a group of its own.
    QTest::newRow("empty") << "";
    // The folder listing at the end shows that no file was made from it anywhere else.
    QTest::newRow("dot dot") << "../../x";
}

void TestDeviceSettingsFiles::oddDeviceIdsStayOneGroup()
{
    QFETCH(QString, id);
    const QByteArray otherGroup("[plain]\nKikSpaceSize=8\n");
    // A group the writer must leave untouched.
    writeFile(path(kCleanIniFileName), otherGroup);

    std::vector<AppSizeRecord> list{filledApp(id, 4)};
    updateCleanIni(&list);
    std::vector<CleanSizeRecord> cleans{filledClean(id, 5)};
    writeCleanSizeConfig(&cleans);

    std::vector<AppSizeRecord> back;
    readCleanIni(&back);
    QCOMPARE(back.size(), size_t(2)); // exactly one new group, the other kept
    QCOMPARE(values(appSizeRecordFor(&back, id)), values(list.front()));
    AppSizeRecord &plain = appSizeRecordFor(&back, "plain");
    QCOMPARE(plain.m_kikSize, QStringLiteral("8"));
    QCOMPARE(plain.m_whatsAppSize, QString());
    // The size is unchanged after the lookups, so both ids matched existing records.
    QCOMPARE(back.size(), size_t(2));

    std::vector<CleanSizeRecord> cleansBack;
    readCleanSizeConfig(&cleansBack);
    QCOMPARE(cleansBack.size(), size_t(1));
    QCOMPARE(values(cleansBack.front()), values(cleans.front()));

    QSettings s(path(kCleanIniFileName), QSettings::IniFormat);
    QVERIFY(s.childKeys().isEmpty()); // nothing at the top level
    QCOMPARE(s.childGroups().size(), 2);
    // The group name maps back to exactly the same id.
    QCOMPARE(deviceIdForSettingsGroup(settingsGroupForDevice(id)), id);
    // Whatever the id holds, nothing appears besides the two settings files and the log folder.
    QCOMPARE(folder(), (QStringList{"CleanSizeConfig.ini", "clean.ini", "log"}));
}

void TestDeviceSettingsFiles::plainIdsReadExistingFiles()
{
    // Ids as devices report them are their own group names, so older files still match.
    for (const QString &id :
         {QStringLiteral("00008030-001A1C2E3E0A802E"), QStringLiteral("f3c1a2b4d5e6f708192a3b4c5d6e7f8091a2b3c4"),
          QStringLiteral("Some_Device.1")})
        QCOMPARE(settingsGroupForDevice(id), id);

    // A group named by the raw id reads back into that id.
    writeFile(path(kCleanSizeConfigFileName), "[00008030-001A1C2E3E0A802E]\nLastAllCleanDate=12-01-2026 10:00:00 Tue\n"
                                              "AllCleanSize=1024\nLastDevUsedSpaceSize=2048\n");
    std::vector<CleanSizeRecord> list;
    readCleanSizeConfig(&list);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(values(list.front()),
             (QStringList{"00008030-001A1C2E3E0A802E", "12-01-2026 10:00:00 Tue", "1024", "2048"}));
}

void TestDeviceSettingsFiles::badFileGivesDefaultsAndStays_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("unterminated section") << QByteArray("[dev\nKikSpaceSize=5\n") << false;
    QTest::newRow("binary garbage") << QByteArray("\x01\x02\xff\xfe garbage\n=\n[\n", 17) << false;
    // A folder in the file's place cannot be read as a file.
    QTest::newRow("unreadable (a folder)") << QByteArray() << true;
}

void TestDeviceSettingsFiles::badFileGivesDefaultsAndStays()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    if (asFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(QLatin1String(kCleanIniFileName)));
    else
        writeFile(path(kCleanIniFileName), content);

    std::vector<AppSizeRecord> apps;
    readCleanIni(&apps);
    // Any such file reads as no records, not as an error.
    QVERIFY(apps.empty());
    // A lookup after the failed read still gives the defaults.
    QCOMPARE(values(appSizeRecordFor(&apps, "dev")), QStringList{"dev"} + repeated("-1", 16));

    // Neither a read nor a write replaces what could not be parsed.
    updateCleanIni(&apps);
    if (asFolder)
        QVERIFY(QFileInfo(path(kCleanIniFileName)).isDir());
    else
        QCOMPARE(readAll(path(kCleanIniFileName)), content);
    // No copy or temporary file is left beside it: clean.ini is kept in place, not set aside the
    // way CleanSizeConfig.ini is.
    QCOMPARE(folder(), (QStringList{"clean.ini", "log"}));
}

void TestDeviceSettingsFiles::damagedReleasedSpaceFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QString>("damage"); // the log's word for it; empty: a sound file
    const QByteArray sound("[00008030-001A1C2E3E0A802E]\nLastAllCleanDate=12-01-2026 10:00:00 Tue\n"
                           "AllCleanSize=2631925760\nLastDevUsedSpaceSize=48318382080\n");
    // These two texts are matched in the log line checked below.
    const QString unreadable = QStringLiteral("is unreadable or malformed");
    const QString outOfRange = QStringLiteral("holds a value out of range");
    // Builds a one-group file with a date and one chosen key and value.
    const auto group = [](const char *key, const char *value) {
        return QByteArray("[dev]\nLastAllCleanDate=12-01-2026 10:00:00 Tue\n") + key + '=' + value + '\n';
    };
    QTest::newRow("unterminated section") << QByteArray("[dev\nAllCleanSize=5\n") << false << unreadable;
    QTest::newRow("binary garbage") << QByteArray("\x01\x02\xff\xfe garbage\n=\n[\n", 17) << false << unreadable;
    // The length of 10 is given explicitly because the literal holds a zero byte, which would
    // otherwise end it early.
    QTest::newRow("junk appended") << sound + QByteArray("\x7f\x00[\xc3(\x01\n\xff\xfe[", 10) << false << unreadable;
    // The file is cut inside a group header, so it ends in an unterminated section.
    QTest::newRow("cut short") << sound.left(sound.indexOf("AllCleanSize")) + "[00008030-00" << false << unreadable;
    QTest::newRow("unreadable (a folder)") << QByteArray() << true << unreadable;
    // Totals above 2^50 are out of range whether or not they fit in 64 bits. 2^50 itself passes,
    // in the row "total 2^50".
    QTest::newRow("total 2^64 - 1") << group("AllCleanSize", "18446744073709551615") << false << outOfRange;
    QTest::newRow("total beyond 64 bits") << group("AllCleanSize", "99999999999999999999999") << false << outOfRange;
    QTest::newRow("total 2^50 + 1") << group("AllCleanSize", "1125899906842625") << false << outOfRange;
    // Negative totals are out of range too.
    QTest::newRow("total below 0") << group("AllCleanSize", "-1") << false << outOfRange;
    // 2^63 is one past the largest signed 64-bit value.
    QTest::newRow("used space 2^63") << group("LastDevUsedSpaceSize", "9223372036854775808") << false << outOfRange;
    // One bad value in any group damages the whole file, even after a sound group.
    QTest::newRow("in another device's group")
        << sound + group("AllCleanSize", "18446744073709551615") << false << outOfRange;
    // What a clean can save, and text that is no number (it reads as 0), stay.
    QTest::newRow("sound") << sound << false << QString();
    QTest::newRow("total 2^50") << group("AllCleanSize", "1125899906842624") << false << QString();
    QTest::newRow("total not a number") << group("AllCleanSize", "much") << false << QString();
    QTest::newRow("total empty") << group("AllCleanSize", "") << false << QString();
}

void TestDeviceSettingsFiles::damagedReleasedSpaceFileIsSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(QString, damage);
    if (asFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(QLatin1String(kCleanSizeConfigFileName)));
    else
        writeFile(path(kCleanSizeConfigFileName), content);

    std::vector<CleanSizeRecord> cleans;
    readCleanSizeConfig(&cleans);
    // For a sound file nothing is moved, and the log does not name the file.
    if (damage.isEmpty()) {
        QVERIFY(!cleans.empty());
        // The read leaves the bytes exactly as they were.
        QCOMPARE(readAll(path(kCleanSizeConfigFileName)), content);
        QCOMPARE(folder(), (QStringList{"CleanSizeConfig.ini", "log"}));
        QVERIFY(!readAll(QStringLiteral("kelo.log")).contains("CleanSizeConfig"));
        return;
    }
    // Kept whole under its own name, a new file in its place, and the log says so.
    QVERIFY(cleans.empty());
    QCOMPARE(folder(), (QStringList{"CleanSizeConfig.damaged.ini", "CleanSizeConfig.ini", "log"}));
    if (asFolder)
        QVERIFY(QFileInfo(path(QStringLiteral("CleanSizeConfig.damaged.ini"))).isDir());
    else
        QCOMPARE(readAll(path(QStringLiteral("CleanSizeConfig.damaged.ini"))), content);
    // The new file in its place is empty.
    QCOMPARE(readAll(path(kCleanSizeConfigFileName)), QByteArray());
    // On failure, the message shows the whole log.
    QVERIFY2(readAll(QStringLiteral("kelo.log"))
                 .contains("settings file CleanSizeConfig.ini " + damage.toUtf8()
                           + ": kept as CleanSizeConfig.damaged.ini, a new one is started"),
             readAll(QStringLiteral("kelo.log")).constData());

    // The next clean is saved, and reads back.
    cleans.push_back(filledClean(QStringLiteral("dev"), 3));
    // After the old file is set aside, the writer writes to the fresh file as usual.
    writeCleanSizeConfig(&cleans);
    std::vector<CleanSizeRecord> back;
    readCleanSizeConfig(&back);
    QCOMPARE(back.size(), size_t(1));
    QCOMPARE(values(back.front()), values(cleans.front()));
}

void TestDeviceSettingsFiles::setAsideNeverReplacesACopy()
{
    // A copy set aside earlier, and a file the user named so, both stay as they are.
    const QByteArray earlier("[dev\nAllCleanSize=1\n");
    // A copy set aside earlier holds the plain .damaged name.
    writeFile(path(QStringLiteral("CleanSizeConfig.damaged.ini")), earlier);
    // A dangling symlink holds the -2 name. A check that follows the link would find nothing there
    // and take the name as free.
    QVERIFY(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("CleanSizeConfig.damaged-2.ini"))));
    const QByteArray second("[dev]\nAllCleanSize=18446744073709551615\n");
    writeFile(path(kCleanSizeConfigFileName), second);

    // The writer meets it first this time: it sets it aside too, then writes its records.
    std::vector<CleanSizeRecord> cleans{filledClean(QStringLiteral("dev"), 2)};
    writeCleanSizeConfig(&cleans);
    QCOMPARE(readAll(path(QStringLiteral("CleanSizeConfig.damaged.ini"))), earlier);
    QCOMPARE(QFileInfo(path(QStringLiteral("CleanSizeConfig.damaged-2.ini"))).symLinkTarget(),
             path(QStringLiteral("nowhere")));
    // Names are tried in order: .damaged, then -2, then -3. The first free one, -3, gets the file.
    QCOMPARE(readAll(path(QStringLiteral("CleanSizeConfig.damaged-3.ini"))), second);
    std::vector<CleanSizeRecord> back;
    readCleanSizeConfig(&back);
    QCOMPARE(back.size(), size_t(1));
    QCOMPARE(values(back.front()), values(cleans.front()));

    const QByteArray third("[dev]\nAllCleanSize=5\n\xff\x00[");
    writeFile(path(kCleanSizeConfigFileName), third);
    back.clear();
    readCleanSizeConfig(&back);
    // The file is damaged again, so the read gives nothing and the next free name, -4, is taken.
    QVERIFY(back.empty());
    QCOMPARE(readAll(path(QStringLiteral("CleanSizeConfig.damaged-3.ini"))), second);
    QCOMPARE(readAll(path(QStringLiteral("CleanSizeConfig.damaged-4.ini"))), third);
    QCOMPARE(folder(), (QStringList{"CleanSizeConfig.damaged-2.ini", "CleanSizeConfig.damaged-3.ini",
                                    "CleanSizeConfig.damaged-4.ini", "CleanSizeConfig.damaged.ini",
                                    "CleanSizeConfig.ini", "log"}));
}

void TestDeviceSettingsFiles::readOnlyFolderKeepsTheDamagedFile()
{
    const QByteArray damaged("[dev]\nAllCleanSize=18446744073709551615\nLastAllCleanDate=12-01-2026 10:00:00 Tue\n");
    writeFile(path(kCleanSizeConfigFileName), damaged);
    std::vector<CleanSizeRecord> cleans;
    {
        // Removes write permission from the folder and, when running as root, the power to ignore
        // it, so the rename needed to set the file aside fails.
        ReadOnlyFolder readOnly(m_dir->path());
        // Active only if both steps succeeded; otherwise root could still move the file and the
        // test would prove nothing.
        QVERIFY(readOnly.isActive());
        // Read inside the block; the folder becomes writable again when readOnly is destroyed.
        readCleanSizeConfig(&cleans);
    }
    // Where it cannot be moved it is read as it is; the value reads as no byte count.
    QCOMPARE(cleans.size(), size_t(1));
    QCOMPARE(CleanSizeRecord::byteCount(cleans.front().m_allCleanSize), quint64(0));
    QCOMPARE(readAll(path(kCleanSizeConfigFileName)), damaged);
    QCOMPARE(folder(), (QStringList{"CleanSizeConfig.ini", "log"}));
    // The log reports the failed set-aside, in words different from the set-aside message.
    QVERIFY(readAll(QStringLiteral("kelo.log"))
                .contains("settings file CleanSizeConfig.ini holds a value out of range and cannot be set aside"));
}

void TestDeviceSettingsFiles::oddLinesKeepEveryDeviceGroup_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray devices("[dev1]\nKikSpaceSize=5\n[dev2]\nWeChatSpaceSize=3\n");
    // Each row puts a "[/]" group or an empty-named "=" key before, inside or between the device
    // groups.
    QTest::newRow("[/] and =") << QByteArray("[/]\n=\n") + devices;
    QTest::newRow("[/] with a key") << QByteArray("[/]\nKikSpaceSize=1\n") + devices;
    QTest::newRow("= at the top") << QByteArray("=\n") + devices;
    QTest::newRow("= inside a device group") << QByteArray("[dev1]\n=\nKikSpaceSize=5\n[dev2]\nWeChatSpaceSize=3\n");
    QTest::newRow("[/] between devices") << QByteArray("[dev1]\nKikSpaceSize=5\n[/]\n=\n[dev2]\nWeChatSpaceSize=3\n");
}

void TestDeviceSettingsFiles::oddLinesKeepEveryDeviceGroup()
{
    QFETCH(QByteArray, content);
    writeFile(path(kCleanIniFileName), content);

    // Write and read back twice, the way the fragment erase and the window do it:
    // every device group must survive both rounds.
    for (int round = 1; round <= 2; ++round) {
        std::vector<AppSizeRecord> list;
        readCleanIni(&list);
        QStringList ids;
        for (const AppSizeRecord &r : list)
            ids << r.m_deviceId;
        ids.sort();
        // dev3 is created by the lookup and written in round 1, so round 2 reads three devices.
        QCOMPARE(ids, round == 1 ? (QStringList{"dev1", "dev2"}) : (QStringList{"dev1", "dev2", "dev3"}));
        QCOMPARE(appSizeRecordFor(&list, "dev1").m_kikSize, QStringLiteral("5"));
        QCOMPARE(appSizeRecordFor(&list, "dev2").m_weChatSize, QStringLiteral("3"));
        // Round 1 writes 1 and round 2 writes 2, so the final read proves that the second write
        // landed.
        appSizeRecordFor(&list, "dev3").m_viberSize = QString::number(round);
        updateCleanIni(&list);

        QSettings s(path(kCleanIniFileName), QSettings::IniFormat);
        // The rewritten file must parse cleanly every time, odd lines included.
        QCOMPARE(s.status(), QSettings::NoError);
    }
    std::vector<AppSizeRecord> back;
    readCleanIni(&back);
    QCOMPARE(back.size(), size_t(3));
    QCOMPARE(appSizeRecordFor(&back, "dev3").m_viberSize, QStringLiteral("2"));
}

void TestDeviceSettingsFiles::fullDiskKeepsTheOldFiles()
{
    std::vector<AppSizeRecord> apps{filledApp("dev", 1)};
    // All three files get content first, so there is old content to keep.
    updateCleanIni(&apps);
    std::vector<CleanSizeRecord> cleans{filledClean("dev", 1)};
    writeCleanSizeConfig(&cleans);
    LocalConfig config;
    config.setLastCleanDate(QStringLiteral("12-01-2026 10:00:00 Tue"));
    QVERIFY(config.writeConfig());
    const QByteArray oldApps = readAll(path(kCleanIniFileName));
    const QByteArray oldCleans = readAll(path(kCleanSizeConfigFileName));
    const QByteArray oldConfig = readAll(path(kConfigIniFileName));

    // Every file's content is changed, so any partial write would show.
    apps.push_back(filledApp("other", 2));
    apps.front().m_kikSize = QStringLiteral("999999");
    cleans.front().m_allCleanSize = QStringLiteral("123456789");
    config.setLastCleanDate(QStringLiteral("12-02-2026 10:00:00 Wed"));
    {
        // Inside this block no file can grow; when it ends the limit is lifted.
        FullDisk full;
        QVERIFY(full.isActive());
        updateCleanIni(&apps);
        writeCleanSizeConfig(&cleans);
        // writeConfig has to report that it failed.
        QVERIFY(!config.writeConfig());
    }
    // Each file still holds its old bytes, so no writer truncated the file in place before
    // writing.
    QCOMPARE(readAll(path(kCleanIniFileName)), oldApps);
    QCOMPARE(readAll(path(kCleanSizeConfigFileName)), oldCleans);
    QCOMPARE(readAll(path(kConfigIniFileName)), oldConfig);
    // Listing files only shows that no temporary file was left beside them after the failed
    // writes.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"CleanSizeConfig.ini", "clean.ini", "config.ini"}));
}

void TestDeviceSettingsFiles::localConfigDefaultsAndRoundTrip()
{
    LocalConfig config;
    // config.ini sits in the application folder too.
    QCOMPARE(config.filePath(), path(kConfigIniFileName));
    QVERIFY(config.readConfig()); // no file: the defaults
    QCOMPARE(config.lastCleanDate(), QStringLiteral("None"));
    QCOMPARE(config.lastFragmentsEraseDate(), QStringLiteral("None"));
    QCOMPARE(config.lastCleanSize(), QStringLiteral("0"));
    QVERIFY(config.appSpaceSizes().isEmpty());

    config.setLastCleanDate(QStringLiteral("12-01-2026 10:00:00 Tue"));
    config.setLastCleanSize(QStringLiteral("4096"));
    config.setLastFragmentsEraseDate(QStringLiteral("12-03-2026 11:00:00 Thu"));
    config.setAppSpaceSize(QStringLiteral("WhatsAppSpaceSize"), QStringLiteral("1024"));
    config.setAppSpaceSize(QStringLiteral("KikSpaceSize"), QStringLiteral("-1"));
    config.setAppSpaceSize(QStringLiteral("a/b"), QStringLiteral("7")); // never a subgroup
    QVERIFY(config.writeConfig());

    LocalConfig back;
    QVERIFY(back.readConfig());
    QCOMPARE(back.lastCleanDate(), config.lastCleanDate());
    QCOMPARE(back.lastCleanSize(), QStringLiteral("4096"));
    QCOMPARE(back.lastFragmentsEraseDate(), config.lastFragmentsEraseDate());
    // The map holds only the two plain keys; "a/b" does not come back.
    QCOMPARE(back.appSpaceSizes(), (QMap<QString, QString>{{"KikSpaceSize", "-1"}, {"WhatsAppSpaceSize", "1024"}}));
    QSettings s(path(kConfigIniFileName), QSettings::IniFormat);
    // Only three groups exist, and the app sizes live under AppSpaceSize.
    QCOMPARE(s.childGroups(), (QStringList{"AppSpaceSize", "fragmentsEraseHistory", "history"}));

    // A group without the dates reads as "None" again.
    writeFile(path(kConfigIniFileName), "[history]\nLastCleanSize=1\n");
    // A later read replaces every value, not only the ones present in the file.
    QVERIFY(back.readConfig());
    QCOMPARE(back.lastCleanDate(), QStringLiteral("None"));
    QCOMPARE(back.lastFragmentsEraseDate(), QStringLiteral("None"));
    QVERIFY(back.appSpaceSizes().isEmpty());

    // A malformed file gives the defaults and is not written over.
    const QByteArray bad("[history\nLastCleanDate=x\n");
    writeFile(path(kConfigIniFileName), bad);
    // readConfig reports the failure and resets the values to their defaults.
    QVERIFY(!back.readConfig());
    QCOMPARE(back.lastCleanSize(), QStringLiteral("0"));
    // Even config, which never read the bad file, refuses to write over it: the writer checks the
    // file on disk itself.
    QVERIFY(!config.writeConfig());
    QCOMPARE(readAll(path(kConfigIniFileName)), bad);
}

void TestDeviceSettingsFiles::localConfigKeepsOtherSettings()
{
    // Groups that LocalConfig does not own, and the odd "[/]" and "=" lines, must survive its
    // write.
    writeFile(path(kConfigIniFileName), "[Update]\nHost=updates.example.org\n[Links]\nTutorial=https://example.org/t\n"
                                        "[/]\n=\n");
    LocalConfig config;
    QVERIFY(config.readConfig());
    config.setLastFragmentsEraseDate(QStringLiteral("12-03-2026 11:00:00 Thu"));
    QVERIFY(config.writeConfig());
    QSettings s(path(kConfigIniFileName), QSettings::IniFormat);
    QCOMPARE(s.status(), QSettings::NoError);
    QCOMPARE(s.value("Update/Host").toString(), QStringLiteral("updates.example.org"));
    QCOMPARE(s.value("Links/Tutorial").toString(), QStringLiteral("https://example.org/t"));
    QCOMPARE(s.value("fragmentsEraseHistory/LastEraseDate").toString(), QStringLiteral("12-03-2026 11:00:00 Thu"));
    // Values that were never set are written as their defaults.
    QCOMPARE(s.value("history/LastCleanDate").toString(), QStringLiteral("None"));
}

QTEST_GUILESS_MAIN(TestDeviceSettingsFiles)
#include "TestDeviceSettingsFiles.moc"
