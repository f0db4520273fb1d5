/*
 * Keeps the skin images in step with the program: manifests found under the source folder must
 * parse and agree, each listed image must exist in the built skin folder at its listed size (GIFs
 * with several frames), and each image name spelled out in program sources must exist there or be
 * on the allow list. imageNamesIn scans source text with regular expressions, and isNameTail drops
 * literals that only end a name built at run time. The data functions add one row per entry or per
 * use, tagged with file and line, so a failure points at its place. The scanner and manifestReader
 * tests fix what the scanning and parsing accept.
 */
#include "SkinManifest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Both folders come from build-time macros, and the skin images are read from the build output,
// not from the sources.
const QString kSource = QStringLiteral(VESTO_SOURCE_DIR);
const QString kSkin = QStringLiteral(VESTO_BIN_DIR "/skin");

// Folders of the program whose sources may load skin images.
bool isProgramFolder(const QString &name)
{
    // Only top-level folder names are filtered; inside an accepted folder every subfolder is
    // scanned.
    static const QSet<QString> skip = {QStringLiteral("tests"), QStringLiteral("tools"), QStringLiteral("device"),
                                       QStringLiteral("cmake"), QStringLiteral("scripts")};
    return !name.startsWith(QLatin1Char('.')) && !name.startsWith(QLatin1String("build")) && !skip.contains(name);
}

// name is the file name without folders, and line counts from 1.
struct NameUse
{
    QString name;
    int line;
};

// True when the literal at quote is the tail of a name built at run time,
// `base + "_normal.png"` (also through QStringLiteral( / QLatin1String( ). A
// literal appended to the skin folder, or starting with "/", is a whole name.
bool isNameTail(const QString &text, int quote, const QString &literal)
{
    // i walks left from the character just before the opening quote.
    int i = quote - 1;
    auto skipSpace = [&] {
        while (i >= 0 && text.at(i).isSpace())
            --i;
    };
    skipSpace();
    // A literal wrapped in a call is looked through: for base + QStringLiteral("_x.png") the walk
    // skips "(", then "QStringLiteral", then the spaces, and reaches the "+".
    if (i >= 0 && text.at(i) == QLatin1Char('(')) {
        --i;
        while (i >= 0 && (text.at(i).isLetterOrNumber() || text.at(i) == QLatin1Char('_')))
            --i;
        skipSpace();
    }
    // A literal with no "+" on its left, or one that starts with "/", is a whole name.
    if (i < 0 || text.at(i) != QLatin1Char('+') || literal.startsWith(QLatin1Char('/')))
        return false;
    // The operand on the left, back to the start of the expression.
    int start = i - 1;
    // The left operand runs back to the nearest ; { } = , + or newline, so only the last term
    // before the "+" counts. In m_skin + "a.png" the operand is m_skin, which mentions skin in any
    // case, so the literal is a whole name.
    while (start >= 0 && !QStringLiteral(";{}=,+\n").contains(text.at(start)))
        --start;
    return !text.mid(start + 1, i - start - 1).contains(QLatin1String("skin"), Qt::CaseInsensitive);
}

// Image file names that a source text spells out whole. Resources (":/...") and
// names assembled at run time (".png" alone, "%1.png", x + "_on.png") cannot be
// checked here.
QVector<NameUse> imageNamesIn(const QString &text, bool form)
{
    // The quoted pattern matches lazily up to the first image extension inside a quoted string,
    // allowing escape pairs but no newline, in any letter case.
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*?\\.(?:png|gif|jpg))\""),
                                           QRegularExpression::CaseInsensitiveOption);
    // The element and url patterns read .ui forms, which hold names between tags and in
    // style-sheet url() values.
    static const QRegularExpression element(QStringLiteral(">([^<>\\n]*\\.(?:png|gif|jpg))<"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression url(QStringLiteral("url\\(([^)\\n]*\\.(?:png|gif|jpg))\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QVector<NameUse> uses;
    QVector<const QRegularExpression *> patterns{&quoted};
    if (form)
        patterns << &element << &url;
    for (const QRegularExpression *re : patterns) {
        auto it = re->globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            // Only quoted C++ literals can end an expression, so the tail check applies to them
            // alone.
            if (re == &quoted && isNameTail(text, m.capturedStart(0), m.captured(1)))
                continue;
            QString path = m.captured(1).trimmed();
            if (path.startsWith(QLatin1String(":/")) || path.startsWith(QLatin1String("qrc:")))
                continue;
            // lastIndexOf returns -1 when there is no "/", so the whole path is kept.
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            // This drops extensions alone (".png"), placeholders ("%1.png") and strings with
            // spaces, such as a sentence that only ends in an image name.
            if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('%')) || name.contains(QLatin1Char(' ')))
                continue;
            // The line number is the count of newlines before the captured name, plus one.
            uses.append({name, int(text.leftRef(m.capturedStart(1)).count(QLatin1Char('\n'))) + 1});
        }
    }
    return uses;
}

// Names in sources that are not skin images (files the program writes or
// takes from elsewhere), one per line in skin_allowlist.txt, '#' comments.
QSet<QString> allowList()
{
    QSet<QString> names;
    QFile f(QStringLiteral(VESTO_SOURCE_DIR "/tests/tools/skin_allowlist.txt"));
    // Without the file the set is empty, so every found name must then exist in the skin folder.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine());
        // Everything from the first "#" on is cut away, so a line may end in a comment.
        line.truncate(line.indexOf(QLatin1Char('#')) < 0 ? line.size() : line.indexOf(QLatin1Char('#')));
        line = line.trimmed();
        if (!line.isEmpty())
            names.insert(line);
    }
    return names;
}

QVector<SkinEntry> allEntries(QStringList *errors)
{
    QVector<SkinEntry> entries;
    // Every manifest appends to the same list and the same error list, so problems from all
    // folders add up.
    for (const QString &manifest : SkinManifest::find(kSource))
        SkinManifest::read(manifest, &entries, errors);
    return entries;
}

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT
private slots:
    void scanner_data();
    void scanner();
    void manifestReader_data();
    void manifestReader();
    void manifestsAreConsistent();
    void generatedImages_data();
    void generatedImages();
    void sourceNamesHaveImages_data();
    void sourceNamesHaveImages();
};

void TestSkins::scanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("form");
    QTest::addColumn<QStringList>("names");
    // Expected names are compared in order: all quoted matches over the whole text come first,
    // then form elements, then url() values.
    QTest::newRow("plain name") << "load(skin + \"tip_mark.png\");" << false << QStringList{"tip_mark.png"};
    QTest::newRow("leading separator") << "skin + \"/device_mini.png\"" << false << QStringList{"device_mini.png"};
    QTest::newRow("folder part dropped") << "\"skin/a/b.GIF\"" << false << QStringList{"b.GIF"};
    QTest::newRow("two on a line") << "f(\"a.png\", \"b.jpg\")" << false << QStringList{"a.png", "b.jpg"};
    QTest::newRow("resource skipped") << "QIcon(\":/TekmaroClean/Resources/icon.png\")" << false << QStringList{};
    QTest::newRow("built at run time skipped") << "name + \".png\"; QString(\"%1.png\")" << false << QStringList{};
    // Each of these literals follows a "+" whose left operand does not mention skin, so all are
    // treated as tails.
    QTest::newRow("suffix appended at run time") << "base + QStringLiteral(\"_icon_normal.png\"); a +\n \"_b.png\"; "
                                                    "QLatin1String(x) + QLatin1String( \"_c.gif\")"
                                                 << false << QStringList{};
    QTest::newRow("whole name after other calls")
        << "f(QStringLiteral(\"a.png\")); g(x, \"b.png\"); path + QStringLiteral(\"/c.png\")" << false
        << QStringList{"a.png", "b.png", "c.png"};
    QTest::newRow("appended to the skin folder")
        << "m_skin + \"a.png\"; AppStyle::instance().skinPath() + QLatin1String(\"b.gif\")" << false
        << QStringList{"a.png", "b.gif"};
    QTest::newRow("other extensions ignored") << "\"kelo.log\" \"a.pngx\" \"b.txt\"" << false << QStringList{};
    QTest::newRow("escaped quote inside") << "\"say \\\"hi\\\" x.png\"" << false << QStringList{};
    QTest::newRow("form element and url")
        << "<iconset>\n<normaloff>skin/ok.png</normaloff>\nborder-image: url(skin/bg.png);" << true
        << QStringList{"ok.png", "bg.png"};
    QTest::newRow("form patterns only in forms") << "<normaloff>ok.png</normaloff>" << false << QStringList{};
}

void TestSkins::scanner()
{
    QFETCH(QString, text);
    QFETCH(bool, form);
    QFETCH(QStringList, names);
    QStringList found;
    for (const NameUse &u : imageNamesIn(text, form))
        found << u.name;
    QCOMPARE(found, names);
}

void TestSkins::manifestReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("errors");
    // A manifest line holds a name, a WxH size and a kind, and any further words form the label;
    // only this row's values are checked in detail below.
    QTest::newRow("entry with label") << "a.png 10x20 button-normal Scan now # comment\n" << 1 << 0;
    QTest::newRow("comments and blanks") << "# header\n\n   \n" << 0 << 0;
    QTest::newRow("missing kind") << "a.png 10x20\n" << 0 << 1;
    // Each bad line gives its own error: a size without "x", a zero width, and a height too large.
    QTest::newRow("bad size") << "a.png 10by20 plain\nb.png 0x5 plain\nc.png 5x99999 plain\n" << 0 << 3;
    QTest::newRow("folder in name") << "../a.png 1x1 plain\nsub/b.png 1x1 plain\n" << 0 << 2;
    QTest::newRow("not an image name") << "a.bmp 1x1 plain\n" << 0 << 1;
    // A bad line is reported but does not stop the good lines around it from being read.
    QTest::newRow("good lines survive bad ones") << "a.png 1x1 plain\nbad\nb.gif 4x4 spinner\n" << 2 << 1;
}

void TestSkins::manifestReader()
{
    QFETCH(QString, text);
    QFETCH(int, entries);
    QFETCH(int, errors);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skins.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    f.close();
    QVector<SkinEntry> got;
    QStringList problems;
    SkinManifest::read(path, &got, &problems);
    QCOMPARE(got.size(), entries);
    QCOMPARE(problems.size(), errors);
    if (text.startsWith(QLatin1String("a.png 10x20 button-normal"))) {
        QCOMPARE(got.first().size, QSize(10, 20));
        QCOMPARE(got.first().kind, QStringLiteral("button-normal"));
        QCOMPARE(got.first().label, (QStringList{"Scan", "now"}));
    }
}

// Every manifest line parses, and two folders listing one image agree on it.
void TestSkins::manifestsAreConsistent()
{
    QStringList errors;
    const QVector<SkinEntry> entries = allEntries(&errors);
    // The hash keeps the latest entry for each name, so a third listing is compared with the
    // second.
    QHash<QString, SkinEntry> byName;
    for (const SkinEntry &e : entries) {
        const auto seen = byName.constFind(e.name);
        if (seen != byName.constEnd() && (seen->size != e.size || seen->kind != e.kind || seen->label != e.label))
            errors << QStringLiteral("%1:%2: %3 listed differently in %4:%5")
                          .arg(e.manifest)
                          .arg(e.line)
                          .arg(e.name, seen->manifest)
                          .arg(seen->line);
        byName.insert(e.name, e);
    }
    // Parse errors from allEntries and disagreements between manifests fail together.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestSkins::generatedImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QStringList errors;
    // Parse errors are dropped here, since manifestsAreConsistent reports them. A name listed in
    // two manifests gives two rows with different tags.
    for (const SkinEntry &e : allEntries(&errors))
        QTest::addRow("%s:%d %s", qPrintable(QFileInfo(e.manifest).dir().dirName()), e.line, qPrintable(e.name))
            << e.name << e.size;
}

void TestSkins::generatedImages()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // Images are looked up by name alone, so which folder's manifest listed them does not matter.
    const QString path = kSkin + QLatin1Char('/') + name;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + " was not generated"));
    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    const QImage first = reader.read();
    QVERIFY2(!first.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(first.size(), size);
    if (name.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        // Frames are counted by reading until a null image, and the count must match what the
        // reader announced.
        QVERIFY2(reader.imageCount() > 1, "a GIF is an animation");
        int frames = 1;
        while (!reader.read().isNull())
            ++frames;
        QCOMPARE(frames, reader.imageCount());
    }
}

void TestSkins::sourceNamesHaveImages_data()
{
    QTest::addColumn<QString>("name");
    QStringList errors;
    QSet<QString> listed;
    for (const SkinEntry &e : allEntries(&errors))
        listed.insert(e.name);
    const QSet<QString> allowed = allowList();
    const QDir root(kSource);
    // Top-level folders are taken in name order, and accepted ones are searched with all their
    // subfolders for .cpp, .h and .ui files.
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!isProgramFolder(folder))
            continue;
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            // A file that cannot be opened is skipped and not reported.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (const NameUse &u : imageNamesIn(text, path.endsWith(QLatin1String(".ui")))) {
                if (allowed.contains(u.name))
                    continue;
                // Every use gets its own row, so a name used in three places gives three rows with
                // their own path and line.
                QTest::addRow("%s:%d %s", qPrintable(root.relativeFilePath(path)), u.line, qPrintable(u.name))
                    << u.name;
            }
        }
    }
}

void TestSkins::sourceNamesHaveImages()
{
    QFETCH(QString, name);
    // Only existence in the built skin folder is checked, and the message names both ways to
    // resolve a failure.
    QVERIFY2(QFileInfo::exists(kSkin + QLatin1Char('/') + name),
             qPrintable(name
                        + " is used but no skins.txt lists it (or add it to tests/tools/skin_allowlist.txt "
                          "if it is not a skin image)"));
}

QTEST_MAIN(TestSkins)
#include "TestSkins.moc"
