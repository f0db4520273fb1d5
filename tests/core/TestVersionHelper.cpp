/*
 * Checks that VersionHelper::readFileVersion finds the version marker in real executables and in
 * files built for the test, and that paths it cannot read as ordinary files give an empty string.
 * Each test slot is data-driven: its _data companion adds rows, and the slot fetches one row's
 * columns and compares the returned version with the expected one. An empty expected string means
 * no version is found. The built files put zero padding before the content, so the key lands at
 * chosen offsets: near 1 MiB, which the row names call the read-chunk border, and deep inside
 * files of several MiB.
 */
#include "VersionHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The marker key as the build defines it; content rows append a version and a terminating zero
// byte to it.
const QByteArray kKey(VESTO_FILE_VERSION_MARKER);
// One MiB; padding sizes near multiples of it place the key or its version across that offset.
constexpr int kMiB = 1 << 20;
} // namespace

class TestVersionHelper : public QObject
{
    Q_OBJECT
private slots:
    void executables_data();
    void executables();
    void fileContents_data();
    void fileContents();
    void unreadablePaths_data();
    void unreadablePaths();
};

void TestVersionHelper::executables_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program built with the marker") << QStringLiteral(VERSION_PROBE_PATH) << VESTO_VERSION_STRING;
    QTest::newRow("program linking the reader") << QCoreApplication::applicationFilePath() << VESTO_VERSION_STRING;
    QTest::newRow("the program") << QStringLiteral(VESTO_BIN_DIR "/vestofree") << VESTO_VERSION_STRING;
    // A system program without the marker must give an empty string rather than fail.
    QTest::newRow("a foreign program") << QStringLiteral("/bin/true") << "";
}

void TestVersionHelper::executables()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QVERIFY(QFile::exists(path));
    QCOMPARE(VersionHelper().readFileVersion(path), expected);
}

void TestVersionHelper::fileContents_data()
{
    QTest::addColumn<int>("padding"); // zero bytes before the content
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    const QByteArray z(1, '\0');
    QTest::newRow("marker") << 0 << QByteArray("xx" + kKey + "2.3.4.5" + z + "yy") << "2.3.4.5";
    // A key followed at once by a zero byte carries no version and gives an empty string; the row
    // name says the reader's own copy of the key looks like this.
    QTest::newRow("bare key, as in the reader itself") << 0 << QByteArray(kKey + z + "rest") << "";
    // Scanning continues past a bare key: the second key starts at offset 10 + key size + 1 and
    // supplies 7.1.
    QTest::newRow("bare key, then a marker") << 10 << QByteArray(kKey + z + kKey + "7.1" + z) << "7.1";
    // Letters after the version digits reject the whole match, so nothing is returned.
    QTest::newRow("version not ended by a zero byte") << 0 << QByteArray(kKey + "1.0abc" + z) << "";
    QTest::newRow("version running into the end of file") << 0 << QByteArray(kKey + "1.0") << "";
    QTest::newRow("overlong version") << 0 << QByteArray(kKey + QByteArray(100, '9') + z) << "";
    // Padding kMiB - 10 starts the key 10 bytes before the 1 MiB offset.
    QTest::newRow("marker across the read-chunk border") << kMiB - 10 << QByteArray(kKey + "3.0.0.1" + z) << "3.0.0.1";
    QTest::newRow("version across the read-chunk border")
        << kMiB - kKey.size() - 2 << QByteArray(kKey + "4.5.6.7" + z) << "4.5.6.7";
    QTest::newRow("marker deep in a large file") << 5 * kMiB + 3 << QByteArray(kKey + "9.9" + z) << "9.9";
    // Three MiB of zeros and then a short text with no zero byte after it; no version is found.
    QTest::newRow("large file without marker") << 3 * kMiB << QByteArray("VESTOFREE_FILE_VERSIO") << "";
}

void TestVersionHelper::fileContents()
{
    QFETCH(int, padding);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("program"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Padding and content are written in one piece, so the content starts exactly at offset
    // padding.
    f.write(QByteArray(padding, '\0') + content);
    f.close();
    QCOMPARE(VersionHelper().readFileVersion(path), expected);
}

void TestVersionHelper::unreadablePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/vestofree");
    QTest::newRow("folder") << QStringLiteral("/tmp");
    // /dev/zero reads as endless zero bytes; the call must still return an empty string.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
}

void TestVersionHelper::unreadablePaths()
{
    QFETCH(QString, path);
    QCOMPARE(VersionHelper().readFileVersion(path), QString());
}

QTEST_GUILESS_MAIN(TestVersionHelper)
#include "TestVersionHelper.moc"
