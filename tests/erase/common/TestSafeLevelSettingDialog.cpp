// The security level dialog: pre-checked option from the "Level" file, OK, Cancel, a file
// that cannot be written, and the height by language.
#include "../../core/FullDisk.h"
#include "../../core/FullFileSystem.h"
#include "../../core/ReadOnlyFolder.h"
#include "AppStyle.h"
#include "ShellServices.h"
#include "SafeLevelSettingDialog.h"
#include "SecurityLevel.h"
#include "TextFile.h"
#include "ZuMessageBox.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

// Tests the security level dialog against a temporary program folder. Before each test, the
// application folder points at a fresh temporary directory, the process-wide securityLevel is set
// to 1 and the language to English. A dialog is then built, and the test checks its checked radio
// button, the "Level" file on disk, the onSettingLevel signal and securityLevel. Data rows cover
// reading the file, OK, Cancel, failed writes reported through queued ZuMessageBox answers, and
// the fixed size per language.
class TestSafeLevelSettingDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before each data row, so each row starts with an empty
    // folder. Setting securityLevel to 1 gives a baseline that tests compare against to prove the
    // dialog left it alone.
    void init();
    void cleanup();

    void preCheck_data();
    void preCheck();
    void confirm_data();
    void confirm();
    void cancelKeepsEverything();
    void unsavedLevelIsTold_data();
    void unsavedLevelIsTold();
    void heightByLanguage_data();
    void heightByLanguage();

private:
    QByteArray levelFile() const;
    void writeLevelFile(const QByteArray &content);

    // Owned here: created in init, deleted and reset to nullptr in cleanup.
    QTemporaryDir *m_dir = nullptr;
};

void TestSafeLevelSettingDialog::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The dialog reads and writes its "Level" file in this folder, so this must be set before any
    // dialog is built.
    AppStyle::setApplicationFolder(m_dir->path());
    initAppStyle();
    securityLevel = 1;
    currentLanguage = QStringLiteral("English");
}

void TestSafeLevelSettingDialog::cleanup()
{
    // Drops answers a failed test left queued, so they cannot answer a box in the next test.
    ZuMessageBox::clearNextAnswers();
    AppStyle::setApplicationFolder(QString());
    delete m_dir;
    m_dir = nullptr;
}

// Returns a null QByteArray when the file cannot be opened, which lets a missing file compare
// equal to the "no file" rows' null content.
QByteArray TestSafeLevelSettingDialog::levelFile() const
{
    QFile file(m_dir->filePath(QStringLiteral("Level")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestSafeLevelSettingDialog::writeLevelFile(const QByteArray &content)
{
    // WriteOnly truncates any earlier content, and the QFile closes when it goes out of scope, so
    // the bytes are on disk before a dialog reads them.
    QFile file(m_dir->filePath(QStringLiteral("Level")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestSafeLevelSettingDialog::preCheck_data()
{
    // QByteArray() is null, but QByteArray("") is only empty: the "no file" row writes nothing,
    // while the "empty" row writes a zero-length file.
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<int>("checked");
    QTest::newRow("no file") << QByteArray() << 1;
    QTest::newRow("High") << QByteArray("0") << 0;
    QTest::newRow("Medium") << QByteArray("1") << 1;
    QTest::newRow("Low") << QByteArray("2") << 2;
    // Only a file holding exactly one digit 0, 1 or 2 selects that level; anything else, such as
    // "2\n" here, falls back to Medium (1).
    QTest::newRow("line end after the digit") << QByteArray("2\n") << 1;
    QTest::newRow("blank before the digit") << QByteArray(" 0") << 1;
    QTest::newRow("empty") << QByteArray("") << 1;
    QTest::newRow("out of range") << QByteArray("3") << 1;
    QTest::newRow("word") << QByteArray("High") << 1;
    // The explicit length keeps the NUL as a second byte; the plain const char* constructor would
    // stop at it and give "0".
    QTest::newRow("NUL after the digit") << QByteArray("0\0", 2) << 1;
}

void TestSafeLevelSettingDialog::preCheck()
{
    QFETCH(QByteArray, content);
    QFETCH(int, checked);
    if (!content.isNull())
        writeLevelFile(content);
    SafeLevelSettingDialog dialog;
    QCOMPARE(dialog.checkedLevel(), checked);
    // Object names radioButton_0 to radioButton_2 match the level numbers.
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(checked))->isChecked());
    // Opening never creates or changes the file.
    QCOMPARE(levelFile(), content.isNull() ? QByteArray() : content);
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("Level"))), !content.isNull());
    // The stored choice does not become the process-wide level.
    QCOMPARE(securityLevel, 1);
}

void TestSafeLevelSettingDialog::confirm_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("choice");
    QTest::newRow("Low over no file") << QByteArray() << 2;
    QTest::newRow("High over Low") << QByteArray("2") << 0;
    // The save rewrites the whole file: "0000000\n" must become exactly "1", which shows the old
    // content is truncated, not overwritten in place.
    QTest::newRow("Medium over a long file") << QByteArray("0000000\n") << 1;
}

void TestSafeLevelSettingDialog::confirm()
{
    QFETCH(QByteArray, before);
    QFETCH(int, choice);
    if (!before.isNull())
        writeLevelFile(before);
    SafeLevelSettingDialog dialog;
    dialog.show();
    QSignalSpy spy(&dialog, &SafeLevelSettingDialog::onSettingLevel);
    dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(choice))->setChecked(true);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();

    QCOMPARE(levelFile(), QByteArray::number(choice));
    QCOMPARE(securityLevel, choice);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), choice);
    QVERIFY(!dialog.isVisible());
}

void TestSafeLevelSettingDialog::cancelKeepsEverything()
{
    writeLevelFile("0");
    SafeLevelSettingDialog dialog;
    dialog.show();
    QSignalSpy spy(&dialog, &SafeLevelSettingDialog::onSettingLevel);
    dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_2"))->setChecked(true);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(levelFile(), QByteArray("0"));
    QCOMPARE(securityLevel, 1);
    QCOMPARE(spy.count(), 0);

    // The next opening shows the stored option again.
    SafeLevelSettingDialog again;
    // Cancel wrote nothing, so a new dialog still reads "0" from the file.
    QCOMPARE(again.checkedLevel(), 0);
}

namespace {
// Each value picks one way to make the save fail; Q_DECLARE_METATYPE lets the enum serve as a
// QTest column type.
enum class Blocker { FolderInPlace, ReadOnlyFolder, FullDisk, FullFileSystem, NoSpaceHandedIn };
}
Q_DECLARE_METATYPE(Blocker)

void TestSafeLevelSettingDialog::unsavedLevelIsTold_data()
{
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<QString>("told");
    const QString notWritable = QStringLiteral("The security level could not be saved. Please make sure the program "
                                               "folder is writable, then try again.");
    QTest::newRow("a folder in the file's place") << Blocker::FolderInPlace << notWritable;
    QTest::newRow("read-only folder") << Blocker::ReadOnlyFolder << notWritable;
    const QString diskFull = QStringLiteral("The security level could not be saved because the disk is full. "
                                            "Please free up some space on it, then try again.");
    QTest::newRow("full disk") << Blocker::FullDisk << diskFull;
    // No space left (ENOSPC), not a size limit: the program folder's file system is full,
    // or, where nothing may be mounted, the write is told so.
    QTest::newRow("full file system") << Blocker::FullFileSystem << diskFull;
    QTest::newRow("no space handed in") << Blocker::NoSpaceHandedIn << diskFull;
}

void TestSafeLevelSettingDialog::unsavedLevelIsTold()
{
    QFETCH(Blocker, blocker);
    QFETCH(QString, told);
    std::unique_ptr<FullFileSystem> fullFileSystem;
    if (blocker == Blocker::FullFileSystem) {
        fullFileSystem = std::make_unique<FullFileSystem>(m_dir->path());
        // Mounting can fail on some machines, so the row is skipped and the injected ENOSPC row
        // covers the same message.
        if (!fullFileSystem->isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system could be mounted (%1); "
                                            "the \"no space handed in\" row stands in")
                                 .arg(fullFileSystem->whyNot())));
    }
    // A directory named "Level" makes the file impossible to open for writing. Every other blocker
    // starts from "2", so the test can show the old value survives.
    if (blocker == Blocker::FolderInPlace)
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Level")));
    else
        writeLevelFile("2");
    const QByteArray before = levelFile();
    SafeLevelSettingDialog dialog;
    dialog.show();
    QSignalSpy spy(&dialog, &SafeLevelSettingDialog::onSettingLevel);
    dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_0"))->setChecked(true);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_ok"));
    // The queued answer closes the box the failed save shows; the later check that no answers are
    // pending proves the box was shown.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    if (blocker == Blocker::ReadOnlyFolder) {
        // The guard lives only for this click; the retry at the end expects the folder to be
        // writable again once the guard is gone.
        ReadOnlyFolder readOnly(m_dir->path());
        QVERIFY(readOnly.isActive());
        ok->click();
    } else if (blocker == Blocker::FullDisk) {
        FullDisk full;
        QVERIFY(full.isActive());
        ok->click();
    } else if (blocker == Blocker::NoSpaceHandedIn) {
        // Makes TextFile report ENOSPC for its writes. It is reset to 0 straight after, so the
        // retry can succeed.
        TextFile::setWriteError(ENOSPC);
        ok->click();
        TextFile::setWriteError(0);
    } else {
        if (fullFileSystem)
            QVERIFY(fullFileSystem->fill());
        ok->click();
    }
    // The box names the cause; the last confirmed level stays on disk and in force, and
    // the dialog stays open with the choice.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), told);
    QCOMPARE(levelFile(), before);
    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(securityLevel, 1);
    QCOMPARE(dialog.checkedLevel(), 0);

    // Once the cause is gone, OK saves the same choice.
    if (blocker == Blocker::FolderInPlace)
        QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("Level")));
    if (fullFileSystem)
        QVERIFY(fullFileSystem->makeRoom());
    // The dialog stayed open with level 0 still checked, so this second click saves 0.
    ok->click();
    QCOMPARE(levelFile(), QByteArray("0"));
    QCOMPARE(securityLevel, 0);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestSafeLevelSettingDialog::heightByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("English") << "English" << 433;
    QTest::newRow("Chinese") << "Chinese" << 433;
    QTest::newRow("German") << "German" << 450;
    QTest::newRow("Japanese") << "Japanese" << 450;
    QTest::newRow("French") << "French" << 470;
    QTest::newRow("Portuguese") << "Portuguese" << 470;
    // The language match is case-sensitive: "french" gets the default height of 433.
    QTest::newRow("french is not French") << "french" << 433;
}

void TestSafeLevelSettingDialog::heightByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    currentLanguage = language;
    SafeLevelSettingDialog dialog;
    // Equal minimum and maximum sizes fix the dialog's size; the width is 590 in every row.
    QCOMPARE(dialog.minimumSize(), QSize(590, height));
    QCOMPARE(dialog.maximumSize(), QSize(590, height));
}

QTEST_MAIN(TestSafeLevelSettingDialog)
#include "TestSafeLevelSettingDialog.moc"
