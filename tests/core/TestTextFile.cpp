/*
 * Tests TextFile, which reads whole files as UTF-8 and replaces files through writeAtomically, and
 * WebAddress, which accepts only web addresses. Reads must keep every byte, including NUL, and
 * must leave the output untouched when the file is missing. Writes must either replace the file
 * completely or leave the old content, with no temporary file left behind. failureSaysWhy sets up
 * one blocker per row, using FullDisk, ReadOnlyFolder, FullFileSystem or setWriteError, and checks
 * the WriteFailure that the write reports.
 */
#include "FullDisk.h"
#include "FullFileSystem.h"
#include "ReadOnlyFolder.h"
#include "TextFile.h"
#include "WebAddress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

// Whole small files: every byte read, writes in one step; and which addresses
// count as web pages.
class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void keepsEveryByte_data();
    void keepsEveryByte();
    void writeReplacesWhole();
    void fullDiskKeepsTheOldFile();
    void failureSaysWhy_data();
    void failureSaysWhy();
    void webAddresses_data();
    void webAddresses();
};

void TestTextFile::keepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");
    QTest::newRow("plain") << QByteArray("French") << 6;
    // An embedded NUL must not end the string, so all 11 bytes count.
    QTest::newRow("NUL inside") << QByteArray("French\0junk", 11) << 11;
    QTest::newRow("NUL first") << QByteArray("\0French", 7) << 7;
    // The two-byte sequence is a single character, so 9 bytes give 8 characters.
    QTest::newRow("UTF-8") << QByteArray("Fran\xc3\xa7"
                                         "ais")
                           << 8;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestTextFile::keepsEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    // fromUtf8 alone must already keep the full length, before any file is involved.
    QCOMPARE(TextFile::fromUtf8(bytes).size(), length);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("language"));
    QVERIFY(TextFile::writeAtomically(path, bytes));
    // Preset so that the read is seen to overwrite it.
    QString text = QStringLiteral("untouched");
    QVERIFY(TextFile::readUtf8(path, &text));
    QCOMPARE(text.size(), length);
    QCOMPARE(text.toUtf8(), bytes);
    // Catches a read that stops at the first NUL and yields only the leading word.
    QVERIFY(text != QStringLiteral("French") || bytes == "French");

    QString missing = QStringLiteral("untouched");
    // A failed read returns false and leaves the output string as it was.
    QVERIFY(!TextFile::readUtf8(dir.filePath(QStringLiteral("none")), &missing));
    QCOMPARE(missing, QStringLiteral("untouched"));
}

void TestTextFile::writeReplacesWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Level"));
    QVERIFY(TextFile::writeAtomically(path, "a much longer old content"));
    // The shorter content must replace the longer one rather than overwrite its start and keep the
    // tail.
    QVERIFY(TextFile::writeAtomically(path, "2"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("2"));
    // No temporary file stays behind, and a missing folder is a plain failure.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Level")});
    QVERIFY(!TextFile::writeAtomically(dir.filePath(QStringLiteral("no/such/Level")), "1"));
}

void TestTextFile::fullDiskKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Level"));
    QVERIFY(TextFile::writeAtomically(path, "2"));
    {
        // Scoped so that the disk is usable again for the reads below.
        FullDisk full;
        QVERIFY(full.isActive());
        QVERIFY(!TextFile::writeAtomically(path, "0"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old content survives the failed write whole.
    QCOMPARE(file.readAll(), QByteArray("2"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Level")});
}

namespace {
// Each value is one way to stop, or not stop, a write.
enum class Blocker { None, ReadOnlyFolder, MissingFolder, FolderInPlace, FullDisk, FullFileSystem, NoSpaceHandedIn };
}
// Registered so that both enums can serve as test-data columns.
Q_DECLARE_METATYPE(Blocker)
Q_DECLARE_METATYPE(TextFile::WriteFailure)

void TestTextFile::failureSaysWhy_data()
{
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<TextFile::WriteFailure>("failure");
    QTest::newRow("written") << Blocker::None << TextFile::WriteFailure::None;
    QTest::newRow("read-only folder") << Blocker::ReadOnlyFolder << TextFile::WriteFailure::NotWritable;
    QTest::newRow("missing folder") << Blocker::MissingFolder << TextFile::WriteFailure::NotWritable;
    QTest::newRow("a folder in the file's place") << Blocker::FolderInPlace << TextFile::WriteFailure::NotWritable;
    QTest::newRow("full disk") << Blocker::FullDisk << TextFile::WriteFailure::DiskFull;
    // No space left (ENOSPC), not a size limit: the file system itself is full, or,
    // where nothing may be mounted, the write is told so.
    QTest::newRow("full file system") << Blocker::FullFileSystem << TextFile::WriteFailure::DiskFull;
    QTest::newRow("no space handed in") << Blocker::NoSpaceHandedIn << TextFile::WriteFailure::DiskFull;
}

void TestTextFile::failureSaysWhy()
{
    QFETCH(Blocker, blocker);
    QFETCH(TextFile::WriteFailure, failure);
    QTemporaryDir dir;
    // Created only for the full-file-system row, on the temporary folder. If mounting fails the
    // row is skipped and the NoSpaceHandedIn row covers the same failure.
    std::unique_ptr<FullFileSystem> fullFileSystem;
    if (blocker == Blocker::FullFileSystem) {
        fullFileSystem = std::make_unique<FullFileSystem>(dir.path());
        if (!fullFileSystem->isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system could be mounted (%1); "
                                            "the \"no space handed in\" row stands in")
                                 .arg(fullFileSystem->whyNot())));
    }
    QString path = dir.filePath(QStringLiteral("Level"));
    // Apart from the missing-folder and folder-in-place rows, a file holding "2" exists first, so
    // a failed write can be shown to keep it.
    if (blocker == Blocker::MissingFolder)
        path = dir.filePath(QStringLiteral("gone/Level"));
    else if (blocker == Blocker::FolderInPlace)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Level")));
    else
        QVERIFY(TextFile::writeAtomically(path, "2"));

    // Preset to a failure so that the success row proves the call itself sets None.
    auto why = TextFile::WriteFailure::DiskFull;
    bool written = false;
    if (blocker == Blocker::ReadOnlyFolder) {
        // Each blocker lives only around its own write.
        ReadOnlyFolder readOnly(dir.path());
        QVERIFY(readOnly.isActive());
        written = TextFile::writeAtomically(path, "0", &why);
    } else if (blocker == Blocker::FullDisk) {
        FullDisk full;
        QVERIFY(full.isActive());
        written = TextFile::writeAtomically(path, "0", &why);
    } else if (blocker == Blocker::NoSpaceHandedIn) {
        // Makes the next write fail as if the system returned ENOSPC. It is reset to 0 afterwards
        // so that later writes are unaffected.
        TextFile::setWriteError(ENOSPC);
        written = TextFile::writeAtomically(path, "0", &why);
        TextFile::setWriteError(0);
    } else {
        // Reached by the None, missing-folder and folder-in-place rows, and by the
        // full-file-system row after it has been filled.
        if (fullFileSystem)
            QVERIFY(fullFileSystem->fill());
        written = TextFile::writeAtomically(path, "0", &why);
    }
    // Success goes together with a None reason, and failure with any other reason.
    QCOMPARE(written, failure == TextFile::WriteFailure::None);
    QCOMPARE(why, failure);
    // Where an old file existed and the folder still holds it, that file must still contain "2".
    if (failure != TextFile::WriteFailure::None && blocker != Blocker::MissingFolder
        && blocker != Blocker::FolderInPlace) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("2"));
        // Nor does the failed write leave its temporary file behind.
        if (fullFileSystem)
            QVERIFY(fullFileSystem->makeRoom());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Level")});
    }
}

void TestTextFile::webAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("web");
    QTest::newRow("https") << "https://www.tekmaro.com/support/" << true;
    QTest::newRow("http") << "http://example.org/a?b=1&c=2" << true;
    // Scheme matching ignores case, and surrounding blanks are trimmed.
    QTest::newRow("scheme in capitals") << "HTTPS://example.org/" << true;
    QTest::newRow("blanks around") << "  https://example.org/  " << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto") << "mailto:support@example.org" << false;
    QTest::newRow("program") << "/usr/bin/xterm" << false;
    QTest::newRow("smb") << "smb://server/share" << false;
    // A web scheme with no host is refused.
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTextFile::webAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, web);
    const QUrl url = WebAddress::fromText(text);
    // fromText returns an empty URL for anything that is not a web address.
    QCOMPARE(!url.isEmpty(), web);
    // isWebAddress must agree on the same text once it is trimmed and parsed tolerantly.
    QCOMPARE(WebAddress::isWebAddress(QUrl(text.trimmed(), QUrl::TolerantMode)), web);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
