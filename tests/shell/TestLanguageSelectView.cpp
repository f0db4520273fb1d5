/*
 * Drives the language dialog in a fresh temporary application folder for each test, fixing the
 * language file's raw bytes beforehand and reading them back afterwards. Preselection depends on
 * an exact byte match against the written names: "German" selects row 8, while the shown name
 * "Deutsch", a trailing line end or a different case fall back to row 0. OK writes the bare
 * written name and emits LanguageChangeCloseService but stays open; an unchanged choice or Cancel
 * closes without writing. A failed write keeps the dialog open with a notice and leaves it ready
 * to retry.
 */
#include "../core/FullDisk.h"
#include "../core/ReadOnlyFolder.h"
#include "AppStyle.h"
#include "LanguageSelectView.h"
#include "ZuCustomNOButton.h"
#include "ZuStyleComboBox.h"
#include "ZuStyleWidgetTitle.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The language dialog against the exact bytes of the language file.
class TestLanguageSelectView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void listsNineLanguages();
    void preselection_data();
    void preselection();
    void okWritesExactName_data();
    void okWritesExactName();
    void unchangedChoiceClosesWithoutWriting();
    void cancelNeverWrites();
    void failedWriteKeepsChoiceOpen_data();
    void failedWriteKeepsChoiceOpen();

private:
    // Valid only after init, which replaces m_dir for every test.
    QString languageFile() const { return m_dir->filePath(QStringLiteral("language/language")); }
    void writeFile(const QByteArray &bytes);
    QByteArray readFile() const;
    static ZuStyleComboBox *list(LanguageSelectView &view)
    {
        return view.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"));
    }
    static ZuCustomNOButton *button(LanguageSelectView &view, const char *name)
    {
        return view.findChild<ZuCustomNOButton *>(QLatin1String(name));
    }

    // Resetting it in init deletes the previous test's temporary folder.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLanguageSelectView::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("language/main")));
    // The application folder is set before initAppStyle, so the style and every dialog built
    // afterwards use the temporary folder.
    AppStyle::setApplicationFolder(m_dir->path());
    initAppStyle();
}

void TestLanguageSelectView::cleanupTestCase()
{
    // Cleared once all tests are done, so nothing later sees a path to a folder that is gone.
    AppStyle::setApplicationFolder(QString());
}

void TestLanguageSelectView::writeFile(const QByteArray &bytes)
{
    QFile f(languageFile());
    // Truncate makes a shorter content fully replace a longer one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TestLanguageSelectView::readFile() const
{
    QFile f(languageFile());
    // "<missing>" stands for an unreadable file and is compared against in
    // failedWriteKeepsChoiceOpen.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TestLanguageSelectView::listsNineLanguages()
{
    LanguageSelectView view;
    const QStringList expected = {
        QStringLiteral("English"),      QString::fromUtf8("中文简体"), QString::fromUtf8("Español"),
        QStringLiteral("Italiano"),     QString::fromUtf8("Français"), QString::fromUtf8("日本語"),
        QString::fromUtf8("Português"), QStringLiteral("Nederlands"),  QStringLiteral("Deutsch")};
    ZuStyleComboBox *box = list(view);
    // The row order fixed here is the index the data tables use: English 0, Chinese 1, Spanish 2,
    // French 4, Japanese 5, German 8.
    QCOMPARE(box->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(box->itemText(i), expected.at(i));
    QCOMPARE(view.size(), QSize(500, 270));
    auto *title = view.findChild<ZuStyleWidgetTitle *>(QStringLiteral("widget_2"));
    QCOMPARE(title->titleLabel()->text(), QStringLiteral("Language"));
    QCOMPARE(title->moveTarget(), static_cast<QWidget *>(&view));
    QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
}

void TestLanguageSelectView::preselection_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file
    QTest::addColumn<bool>("translationFolder");
    QTest::addColumn<int>("selected");

    QTest::newRow("German") << QByteArray("German") << true << 8;
    QTest::newRow("French") << QByteArray("French") << true << 4;
    QTest::newRow("Chinese") << QByteArray("Chinese") << true << 1;
    QTest::newRow("line end is no language") << QByteArray("Chinese\n") << true << 0;
    QTest::newRow("leading blank") << QByteArray(" German") << true << 0;
    QTest::newRow("case matters") << QByteArray("german") << true << 0;
    // The explicit length 11 keeps the NUL and "junk" in the content.
    QTest::newRow("NUL inside the name") << QByteArray("French\0junk", 11) << true << 0;
    QTest::newRow("shown name is not the file name") << QByteArray("Deutsch") << true << 0;
    // Read as UTF-8 the way program start reads it, so a byte-order mark is dropped.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfGerman") << true << 8;
    QTest::newRow("empty file") << QByteArray() << true << 0;
    QTest::newRow("no file") << QByteArray("<none>") << true << 0;
    // Without language/main even a valid name leaves row 0 selected.
    QTest::newRow("no translation folder") << QByteArray("German") << false << 0;
}

void TestLanguageSelectView::preselection()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, translationFolder);
    QFETCH(int, selected);
    if (content != "<none>")
        writeFile(content);
    if (!translationFolder)
        QVERIFY(QDir(m_dir->filePath(QStringLiteral("language/main"))).removeRecursively());
    LanguageSelectView view;
    QCOMPARE(list(view)->currentIndex(), selected);
    QCOMPARE(view.currentIndex(), selected);
}

void TestLanguageSelectView::okWritesExactName_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("translationFolder");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("after");

    // One row for each language after English, each written over "English" and named by its own
    // written name; switching back to row 0 is covered by "back to English".
    for (int i = 1; i < LanguageSelectView::languageCount(); ++i)
        QTest::addRow("%s", qPrintable(LanguageSelectView::writtenName(i)))
            << QByteArray("English") << true << i << LanguageSelectView::writtenName(i).toUtf8();
    QTest::newRow("back to English") << QByteArray("Italian") << true << 0 << QByteArray("English");
    QTest::newRow("Chinese with line end") << QByteArray("Chinese\n") << true << 1 << QByteArray("Chinese");
    // "Spanish" is three bytes shorter than "Portuguese", so the whole-file comparison catches any
    // tail left behind.
    QTest::newRow("shorter replaces longer") << QByteArray("Portuguese") << true << 2 << QByteArray("Spanish");
    QTest::newRow("no file yet") << QByteArray("<none>") << true << 5 << QByteArray("Japanese");
    // The write does not depend on the translation folder existing.
    QTest::newRow("no translation folder") << QByteArray("German") << false << 4 << QByteArray("French");
}

void TestLanguageSelectView::okWritesExactName()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, translationFolder);
    QFETCH(int, row);
    QFETCH(QByteArray, after);
    if (before != "<none>")
        writeFile(before);
    if (!translationFolder)
        QVERIFY(QDir(m_dir->filePath(QStringLiteral("language/main"))).removeRecursively());

    LanguageSelectView view;
    // Counts the dialog's signal, which OK emits only after a successful write of a changed
    // choice.
    QSignalSpy changed(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    list(view)->setCurrentIndex(row);
    QTest::mouseClick(button(view, "pushButton"), Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(readFile(), after); // whole file: no line end, no byte-order mark
    QCOMPARE(view.currentIndex(), row);
    // The receiver ends the program; the dialog does not close itself.
    QVERIFY(view.isVisible());
}

void TestLanguageSelectView::unchangedChoiceClosesWithoutWriting()
{
    writeFile("German");
    const QDateTime stamp = QFileInfo(languageFile()).lastModified();
    LanguageSelectView view;
    QSignalSpy changed(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    QCOMPARE(list(view)->currentText(), QStringLiteral("Deutsch"));
    QTest::mouseClick(button(view, "pushButton"), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QVERIFY(changed.isEmpty());
    QCOMPARE(readFile(), QByteArray("German"));
    // An equal modification time shows the file was not rewritten with the same bytes.
    QCOMPARE(QFileInfo(languageFile()).lastModified(), stamp);
}

void TestLanguageSelectView::cancelNeverWrites()
{
    writeFile("German");
    LanguageSelectView view;
    QSignalSpy changed(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    // Row 4 (French) is picked before Cancel, so a write would show up as a changed file.
    list(view)->setCurrentIndex(4);
    QTest::mouseClick(button(view, "pushButton_2"), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QVERIFY(changed.isEmpty());
    QCOMPARE(readFile(), QByteArray("German"));
}

namespace {
enum class Blocker { MissingFolder, ReadOnlyFolder, FullDisk };
}
// Registering the enum lets QTest::addColumn carry Blocker values.
Q_DECLARE_METATYPE(Blocker)

void TestLanguageSelectView::failedWriteKeepsChoiceOpen_data()
{
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<QString>("told");
    const QString notWritable = QStringLiteral("The language could not be saved. Please make sure the program folder "
                                               "is writable, then try again.");
    QTest::newRow("missing folder") << Blocker::MissingFolder << notWritable;
    QTest::newRow("read-only folder") << Blocker::ReadOnlyFolder << notWritable;
    QTest::newRow("full disk") << Blocker::FullDisk
                               << QStringLiteral("The language could not be saved because the disk is full. Please "
                                                 "free up some space on it, then try again.");
}

void TestLanguageSelectView::failedWriteKeepsChoiceOpen()
{
    QFETCH(Blocker, blocker);
    QFETCH(QString, told);
    const QString folder = m_dir->filePath(QStringLiteral("language"));
    // Without the "language" folder the file cannot be written.
    if (blocker == Blocker::MissingFolder)
        QVERIFY(QDir(folder).removeRecursively());
    else
        writeFile("German");
    LanguageSelectView view;
    QSignalSpy changed(&view, &LanguageSelectView::LanguageChangeCloseService);
    QLabel *notice = view.findChild<QLabel *>(QStringLiteral("label_3"));
    const int indexBefore = view.currentIndex();
    view.show();
    list(view)->setCurrentIndex(4);
    if (blocker == Blocker::ReadOnlyFolder) {
        // The click happens while the blocker object is alive; the retry below expects the cause
        // to be gone once it leaves scope.
        ReadOnlyFolder readOnly(folder);
        QVERIFY(readOnly.isActive());
        QTest::mouseClick(button(view, "pushButton"), Qt::LeftButton);
    } else if (blocker == Blocker::FullDisk) {
        FullDisk full;
        QVERIFY(full.isActive());
        QTest::mouseClick(button(view, "pushButton"), Qt::LeftButton);
    } else {
        QTest::mouseClick(button(view, "pushButton"), Qt::LeftButton);
    }
    QVERIFY(changed.isEmpty());
    QVERIFY(view.isVisible());
    QCOMPARE(notice->text(), told); // the dialog says the choice was not saved, and why
    // The dialog's index stays at its previous value, yet the list keeps French, so the retry
    // writes French without picking it again.
    QCOMPARE(view.currentIndex(), indexBefore);
    QCOMPARE(readFile(), blocker == Blocker::MissingFolder ? QByteArray("<missing>") : QByteArray("German"));

    // Once the cause is gone, the same choice is written on the next OK.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("language")));
    QTest::mouseClick(button(view, "pushButton"), Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(readFile(), QByteArray("French"));
}

QTEST_MAIN(TestLanguageSelectView)
#include "TestLanguageSelectView.moc"
