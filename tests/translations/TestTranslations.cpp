#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The shipped translations: built into bin/language/main, complete, and loadable.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void builtFilesLoad_data();
    void builtFilesLoad();
    void frenchTranslates_data();
    void frenchTranslates();
    void frenchIsComplete();
};

void TestTranslations::builtFilesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "English.qm";
    QTest::newRow("French") << "French.qm";
}

void TestTranslations::builtFilesLoad()
{
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + name));
    QVERIFY(!translator.isEmpty());
}

void TestTranslations::frenchTranslates_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("french");
    QTest::newRow("language heading") << "LanguageSelectView"
                                      << "Please select a language"
                                      << "Veuillez choisir une langue";
    QTest::newRow("about title") << "ZuAbout"
                                 << "About" << QString::fromUtf8("À propos");
    QTest::newRow("exit question") << "MainView"
                                   << "Are you sure you want to exit the program?"
                                   << "Voulez-vous vraiment quitter le programme ?";
}

void TestTranslations::frenchTranslates()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, french);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/French.qm")));
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), french);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VESTO_BIN_DIR "/language/main/English.qm")));
    QCOMPARE(english.translate(context.toUtf8().constData(), source.toUtf8().constData()), source);
}

void TestTranslations::frenchIsComplete()
{
    QFile ts(QStringLiteral(VESTO_SOURCE_DIR "/translations/French.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    QStringList unfinished;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const bool open = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (open || xml.readElementText().isEmpty())
                unfinished << context + QLatin1String(": ") + source;
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(messages > 0);
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
