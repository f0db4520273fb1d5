// The shipped translations: every language the language dialog offers is built into
// bin/language/main, loads, and holds a finished translation for every text the code asks
// to translate, with the same placeholders. The sources are read fresh with lupdate, so a
// text added to the code without translations fails here rather than showing up in
// English on a German screen; and no source holds a text lupdate reads otherwise than the
// compiler does, which would leave the program asking for a text no file holds.

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The names the language dialog writes and the program loads as "<Name>.qm".
const char *const kLanguages[] = {"English",  "Chinese",    "Spanish", "Italian", "French",
                                  "Japanese", "Portuguese", "Dutch",   "German"};

// The folders whose texts the program translates, as the lupdate target reads them.
const char *const kTranslatedFolders[] = {"core",   "engine", "widgets", "pagekit", "help",
                                          "onekey", "erase",  "results", "shell"};

// One message as read from a .ts file. finished is set only when the translation has no type
// attribute and is not empty, so entries marked unfinished and empty translations both fail
// languageIsComplete.
struct Entry
{
    QString translation;
    bool finished = false;
};

using Key = QString; // context, source and disambiguation joined by '\x1f'

// Parses a Qt Linguist .ts file into a hash keyed by context, source and comment, joined with the
// 0x1f separator so ordinary text cannot make two keys collide. If the file cannot be opened or
// parsed, it fills *error and returns an empty hash, so callers check error before using the
// result. Messages marked vanished or obsolete are dropped, so a text removed from the code is not
// demanded of any language.
QHash<Key, Entry> readTs(const QString &path, QString *error)
{
    QHash<Key, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return entries;
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    if (!doc.setContent(&file, &message, &line)) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message);
        return entries;
    }
    const QDomNodeList contexts = doc.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement msg = context.firstChildElement(QStringLiteral("message")); !msg.isNull();
             msg = msg.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement tr = msg.firstChildElement(QStringLiteral("translation"));
            const QString type = tr.attribute(QStringLiteral("type"));
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            // The comment element is the disambiguation: two messages with the same context and
            // source but different comments stay separate entries. A message without a comment
            // gets an empty third part, which still keeps the key's three-part shape.
            const Key key = name + QChar(0x1f) + msg.firstChildElement(QStringLiteral("source")).text() + QChar(0x1f)
                            + msg.firstChildElement(QStringLiteral("comment")).text();
            entries.insert(key, {tr.text(), type.isEmpty() && !tr.text().isEmpty()});
        }
    }
    return entries;
}

// Collects Qt's numbered arguments (%1, %L2 ...) and sorts them, so a translation may reorder them
// but not drop, add or renumber any. Example: "%2 of %1" and "%1 ... %2" both give [%1, %2] and
// compare equal, while "%1 of %1" gives [%1, %1] and fails.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Formats a key for failure messages as [context] "source", cutting the source at 80 characters so
// long texts keep the report readable; the comment part is left out.
QString shown(const Key &key)
{
    QStringList parts = key.split(QChar(0x1f));
    return QStringLiteral("[%1] \"%2\"").arg(parts.value(0), parts.value(1).left(80));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtFilesLoad_data() { languageRows(); }
    void builtFilesLoad();
    void translates_data();
    void translates();
    void languageIsComplete_data() { languageRows(); }
    void languageIsComplete();
    void sourcesReadAsCompiled();

private:
    // Shared data function for the per-language tests: one row per entry of kLanguages, named
    // after the language.
    static void languageRows();

    // Scratch folder for the Sources.ts that lupdate writes; it is removed together with the test
    // object.
    QTemporaryDir m_dir;
    // Every current message of the sources, keyed as in readTs; filled once in initTestCase and
    // compared against each language in languageIsComplete.
    QHash<Key, Entry> m_sources;
};

// Runs lupdate over the translated folders into a temporary .ts, so the list of texts comes from
// the code as it is now and not from the checked-in .ts files. If initTestCase fails, QtTest skips
// every later test function, so a broken lupdate run stops the whole suite here.
void TestTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString fresh = m_dir.filePath(QStringLiteral("Sources.ts"));
    QStringList folders;
    for (const char *folder : kTranslatedFolders)
        folders << QString::fromLatin1(folder);
    QProcess lupdate;
    // The folder names passed below are relative, so they resolve against the source root set
    // here.
    lupdate.setWorkingDirectory(QStringLiteral(VESTO_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VESTO_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui")}
                      + folders + QStringList{QStringLiteral("-ts"), fresh});
    // Two-minute limit. Merged channels make readAll hold both stdout and stderr for the failure
    // message.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    QString error;
    m_sources = readTs(fresh, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Sanity floor: with a wrong folder list lupdate still exits with 0 but finds few texts, and
    // every language would then pass as complete.
    QVERIFY2(m_sources.size() > 100, "lupdate found almost no texts: wrong folders?");
}

void TestTranslations::languageRows()
{
    QTest::addColumn<QString>("language");
    for (const char *name : kLanguages)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Checks that the compiled .qm for each language exists where the program looks for it and holds
// at least one message; an empty file would load yet translate nothing.
void TestTranslations::builtFilesLoad()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/%1.qm").arg(language)));
    QVERIFY(!translator.isEmpty());
}

// Spot checks of compiled translations. The two "About" rows have the same source in different
// contexts and expect different results, so a lookup that ignored the context would fail one of
// them.
void TestTranslations::translates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English keeps the source") << "English"
                                              << "MainView"
                                              << "Are you sure you want to exit the program?"
                                              << "Are you sure you want to exit the program?";
    QTest::newRow("French heading") << "French"
                                    << "LanguageSelectView"
                                    << "Please select a language"
                                    << "Veuillez choisir une langue";
    QTest::newRow("French title") << "French"
                                  << "ZuAbout"
                                  << "About" << QString::fromUtf8("À propos");
    QTest::newRow("German question") << "German"
                                     << "MainView"
                                     << "Are you sure you want to exit the program?"
                                     << QString::fromUtf8("Möchten Sie das Programm wirklich beenden?");
    QTest::newRow("Chinese question") << "Chinese"
                                      << "MainView"
                                      << "Are you sure you want to exit the program?"
                                      << QString::fromUtf8("确定要退出程序吗？");
    QTest::newRow("Japanese size estimate is not the menu entry") << "Japanese"
                                                                  << "OneScanResultSubWidget"
                                                                  << "About" << QString::fromUtf8("約");
    QTest::newRow("French question") << "French"
                                     << "MainView"
                                     << "Are you sure you want to exit the program?"
                                     << "Voulez-vous vraiment quitter le programme ?";
}

void TestTranslations::translates()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/%1.qm").arg(language)));
    const QString got = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
    // QTranslator::translate returns an empty string when it has no entry, and the program then
    // shows the source, so the comparison does the same. The English row therefore passes whether
    // English.qm returns the source or nothing.
    QCOMPARE(got.isEmpty() ? source : got, expected);
}

// Compares each language's checked-in .ts file, not its .qm, against the fresh lupdate output:
// every source text must exist, be finished and keep the same placeholder list. Texts that only
// the language file holds are not reported. The three lists are checked one after another, so a
// row that fails on missing texts does not report unfinished or placeholder problems in the same
// run.
void TestTranslations::languageIsComplete()
{
    QFETCH(QString, language);
    QString error;
    const QHash<Key, Entry> ts = readTs(QStringLiteral(VESTO_SOURCE_DIR "/translations/%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList missing, unfinished, badPlaceholders;
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        const auto found = ts.constFind(it.key());
        if (found == ts.cend()) {
            missing << shown(it.key());
            continue;
        }
        if (!found->finished) {
            unfinished << shown(it.key());
            continue;
        }
        // Field 1 of the key is the source text; field 0 is the context and field 2 the comment.
        const QString source = it.key().section(QChar(0x1f), 1, 1);
        if (placeholders(source) != placeholders(found->translation))
            badPlaceholders << shown(it.key()) + QStringLiteral(" -> \"") + found->translation + QLatin1Char('"');
    }
    // Builds a failure message with the full count but at most the first 15 entries, so one broken
    // language does not flood the log.
    const auto report = [](const char *what, const QStringList &list) {
        return QStringLiteral("%1 %2 (run the lupdate target, then translate):\n  %3")
            .arg(list.size())
            .arg(QLatin1String(what), list.mid(0, 15).join(QStringLiteral("\n  ")));
    };
    QVERIFY2(missing.isEmpty(), qPrintable(report("texts missing", missing)));
    QVERIFY2(unfinished.isEmpty(), qPrintable(report("texts unfinished", unfinished)));
    QVERIFY2(badPlaceholders.isEmpty(), qPrintable(report("placeholders changed", badPlaceholders)));
}

// A "\u" escape takes four hex digits and "\U" eight; lupdate reads on while hex digits
// follow ("\u201cDone" becomes U+01CD and "one"), so the .ts file holds a text the
// compiled program never asks for, and every language shows that text in English.
void TestTranslations::sourcesReadAsCompiled()
{
    static const QRegularExpression escape(
        QStringLiteral("(?<!\\\\)(?:\\\\\\\\)*\\\\(?:u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8})[0-9A-Fa-f]"));
    QStringList misread;
    // Walks the .cpp and .h files below each translated folder, subfolders included; .ui files,
    // which lupdate also reads, are not scanned here.
    for (const char *folder : kTranslatedFolders) {
        QDirIterator files(QStringLiteral(VESTO_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            // Lines are split on '\n' so the report can give 1-based line numbers. Paths are shown
            // relative to the source root by cutting the root and its slash.
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                if (lines.at(i).contains(escape))
                    misread << QStringLiteral("%1:%2: %3")
                                   .arg(file.fileName().mid(int(qstrlen(VESTO_SOURCE_DIR)) + 1))
                                   .arg(i + 1)
                                   .arg(lines.at(i).trimmed());
        }
    }
    QVERIFY2(misread.isEmpty(),
             qPrintable(QStringLiteral("lupdate reads these escapes with the letters after them; end the literal "
                                       "after the escape:\n  ")
                        + misread.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "TestTranslations.moc"
