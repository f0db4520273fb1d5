/*
 * Checks lookupDeviceType, which maps a product type string to a device name read from
 * deviceType_config.xml in the folder given to AppStyle::setApplicationFolder, and falls back to
 * "iPhone" when nothing matches. The data-driven lookup case writes each row's document into a
 * fresh temporary folder, points the application folder at it and compares the result, and cleanup
 * then clears that setting. The last case runs every type listed in the table copied to the
 * build's bin folder back through the lookup.
 */
#include "AppStyle.h"
#include "DeviceType.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// This is a marker that lookup() compares instead of writing it out; it leaves no file at the
// expected path.
const char *const kMissing = "<missing>";
// This marker makes lookup() create a folder at the file's path, so the path exists but cannot be
// read as a file.
const char *const kDirectory = "<directory>";

// Builds one table entry with exactly two children, a name and a space-separated list of product
// types, under the element name the lookup reads.
QString entry(const QString &name, const QString &types)
{
    return QStringLiteral("<devieType><name>%1</name><types>%2</types></devieType>").arg(name, types);
}

QString doc(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n") + body + QStringLiteral("\n</config>\n");
}

} // namespace

class TestDeviceType : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void lookup_data();
    void lookup();
    void shippedTableMapsEveryProductToItsOwnEntry();
};

void TestDeviceType::cleanup()
{
    // The temporary folder from the last row is deleted when it goes out of scope, so the setting
    // is cleared to keep later cases from reading a removed path.
    AppStyle::setApplicationFolder(QString());
}

void TestDeviceType::lookup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("expected");

    const QString phones = QStringLiteral("<devices>") + entry("iPhone 8", "iPhone10,1 iPhone10,4")
                           + entry("iPhone X", "iPhone10,3 iPhone10,6") + QStringLiteral("</devices>");
    QTest::newRow("exact match") << doc(phones) << "iPhone10,3"
                                 << "iPhone X";
    QTest::newRow("no match") << doc(phones) << "iPhone12,1"
                              << "iPhone";
    QTest::newRow("product type is case-sensitive") << doc(phones) << "iphone10,3"
                                                    << "iPhone";
    // An empty string is contained in every types list, so this row pins that the lookup still
    // falls back instead of returning the first entry.
    QTest::newRow("empty product type never matches") << doc(phones) << ""
                                                      << "iPhone";
    // Matching is by containment within the types text: "iPad7,1" lies inside "iPad7,11", so it
    // resolves to this entry.
    QTest::newRow("substring of a listed type")
        << doc("<devices>" + entry("iPad (7th generation)", "iPad7,11 iPad7,12") + "</devices>") << "iPad7,1"
        << "iPad (7th generation)";
    QTest::newRow("first match in a group wins")
        << doc("<devices>" + entry("First", "A1,1") + entry("Second", "A1,1") + "</devices>") << "A1,1"
        << "First";
    // With several devices groups, a match in a later group replaces one from an earlier group:
    // "Late" overrides "Early", and the third group, which has no match, leaves that result in
    // place.
    QTest::newRow("last group with a match decides")
        << doc("<devices>" + entry("Early", "A1,1") + "</devices><devices>" + entry("Late", "A1,1")
               + "</devices><devices>" + entry("Other", "B2,2") + "</devices>")
        << "A1,1"
        << "Late";
    QTest::newRow("earlier group used when later ones miss")
        << doc("<devices>" + entry("Early", "A1,1") + "</devices><devices>" + entry("Other", "B2,2") + "</devices>")
        << "A1,1"
        << "Early";
    QTest::newRow("entry with one child skipped")
        << doc("<devices><devieType><types>A1,1</types></devieType>" + entry("Good", "A1,1 B1,1") + "</devices>")
        << "A1,1"
        << "Good";
    // Neither entry has exactly two children, so both are skipped and the lookup falls back to
    // "iPhone".
    QTest::newRow("only entries with one or three children")
        << doc("<devices><devieType><types>A1,1</types></devieType>"
               "<devieType><name>Three</name><types>A1,1</types><x/></devieType></devices>")
        << "A1,1"
        << "iPhone";
    // Only the lowercase "devices" group tag and the "devieType" entry tag are read, so both the
    // capitalised group and the "deviceType" entry are ignored.
    QTest::newRow("tag names are case-sensitive") << doc("<Devices>" + entry("Upper", "A1,1")
                                                         + "</Devices><devices><deviceType><name>Spelled</name>"
                                                           "<types>A1,1</types></deviceType></devices>")
                                                  << "A1,1"
                                                  << "iPhone";
    QTest::newRow("no devices element") << doc(entry("Loose", "A1,1")) << "A1,1"
                                        << "iPhone";
    QTest::newRow("empty devices element") << doc("<devices/>") << "A1,1"
                                           << "iPhone";
    // The document is never closed, so parsing fails and the fallback is returned even though a
    // matching entry is present.
    QTest::newRow("malformed xml") << QStringLiteral("<config><devices>") + entry("X", "A1,1") << "A1,1"
                                   << "iPhone";
    // An empty string is not the missing marker, so lookup() still writes a zero-byte file.
    QTest::newRow("empty file") << QString() << "A1,1"
                                << "iPhone";
    QTest::newRow("missing file") << QString(kMissing) << "iPhone10,3"
                                  << "iPhone";
    QTest::newRow("unreadable (a folder)") << QString(kDirectory) << "iPhone10,3"
                                           << "iPhone";
    QTest::newRow("non-ASCII name") << doc("<devices>" + entry(QStringLiteral("iPhone Ünï 文"), "A1,1") + "</devices>")
                                    << "A1,1" << QStringLiteral("iPhone Ünï 文");
}

void TestDeviceType::lookup()
{
    QFETCH(QString, file);
    QFETCH(QString, productType);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file name must match what lookupDeviceType opens inside the application folder.
    const QString path = dir.path() + QStringLiteral("/deviceType_config.xml");
    if (file == QLatin1String(kDirectory)) {
        QVERIFY(QDir().mkdir(path));
    } else if (file != QLatin1String(kMissing)) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The contents are written as UTF-8 so the non-ASCII row round-trips through the parser.
        f.write(file.toUtf8());
    }
    AppStyle::setApplicationFolder(dir.path());
    QCOMPARE(lookupDeviceType(productType), expected);
}

// The shipped table must give every product type it lists its own entry's name:
// a shorter type listed after a longer one that contains it would be shadowed.
void TestDeviceType::shippedTableMapsEveryProductToItsOwnEntry()
{
    // VESTO_BIN_DIR is a compile-time path to the build's output folder, where the table is
    // copied.
    QFile f(QStringLiteral(VESTO_BIN_DIR "/deviceType_config.xml"));
    QVERIFY2(f.open(QIODevice::ReadOnly), "the build copies the table into bin/");
    QDomDocument table;
    QVERIFY(table.setContent(&f));
    AppStyle::setApplicationFolder(QStringLiteral(VESTO_BIN_DIR));
    int checked = 0;
    const QDomNodeList entries = table.elementsByTagName(QStringLiteral("devieType"));
    for (int i = 0; i < entries.count(); ++i) {
        const QDomElement e = entries.at(i).toElement();
        // Each entry must have exactly its name and types children, because the lookup skips
        // entries of any other shape.
        QCOMPARE(e.childNodes().count(), 2);
        const QString name = e.firstChildElement().text();
        const QStringList types = e.lastChildElement().text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(!types.isEmpty());
        for (const QString &type : types) {
            QCOMPARE(lookupDeviceType(type), name);
            ++checked;
        }
    }
    // This guards against an empty or cut-down table passing with few or no checks.
    QVERIFY(checked > 50);
    QCOMPARE(lookupDeviceType(QStringLiteral("iPhone10,3")), QStringLiteral("iPhone X"));
    QCOMPARE(lookupDeviceType(QStringLiteral("iPad7,1")), QStringLiteral("iPad Pro (12.9-inch) (2nd generation)"));
    // A type absent from the table falls back to "iPhone".
    QCOMPARE(lookupDeviceType(QStringLiteral("iPod9,1")), QStringLiteral("iPhone"));
}

QTEST_GUILESS_MAIN(TestDeviceType)
#include "TestDeviceType.moc"
