// Start-up pieces in process: language choice, app-icon folder, single-instance lock.
#include "AppStyle.h"
#include "ProgramStart.h"
#include "SingleInstanceGuard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// Tests the start-up helpers in process: mapping a locale to a language, choosing a translation
// through a language file, skipping the X11 GL integration, creating the app-icon temp folder and
// the single-instance lock. Before each test function, init makes a fresh temporary folder and
// points both the application folder and XDG_RUNTIME_DIR at it. The language file, the temp
// folders and the lock file therefore all land in an empty folder. After each test, cleanup clears
// the application folder setting and deletes the temporary folder.
class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageForLocale_data();
    void languageForLocale();
    void chooseTranslation_data();
    void chooseTranslation();
    void languageFileNotWritable();
    void appIconTemp();
    void glIntegrationSkipped_data();
    void glIntegrationSkipped();
    void singleInstance();
    void staleLockRecovered();

private:
    // Owned here: created in init and deleted in cleanup, so no test sees another test's files.
    QTemporaryDir *m_dir = nullptr;
};

void TestProgramStart::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    AppStyle::setApplicationFolder(m_dir->path());
    initAppStyle();
    // The runtime folder is the same temporary folder; singleInstance checks that the lock file
    // path starts with it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
}

void TestProgramStart::cleanup()
{
    // Reset before the folder is deleted, so nothing after this test keeps pointing at a removed
    // path.
    AppStyle::setApplicationFolder(QString());
    delete m_dir;
    m_dir = nullptr;
}

void TestProgramStart::languageForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("en_GB") << "en_GB"
                           << "English";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "Chinese";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "French";
    QTest::newRow("de_DE") << "de_DE"
                           << "German";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "Portuguese";
    // Only exact listed locales map to a language: en_US, a wrongly cased name and an empty string
    // all give an empty result.
    QTest::newRow("US English is unknown") << "en_US"
                                           << "";
    QTest::newRow("case matters") << "FR_fr"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestProgramStart::languageForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(::languageForLocale(locale), language);
}

void TestProgramStart::chooseTranslation_data()
{
    // Each listed name becomes an empty file under language/main; these are the translations on
    // offer.
    QTest::addColumn<QStringList>("qmFiles"); // empty list with "nofolder" in name: no folder
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QByteArray>("fileContent"); // null: no language file
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expectedLanguage"); // "unchanged": the variable keeps its value
    QTest::addColumn<QByteArray>("expectedFile");

    const QStringList some = {"English.qm", "French.qm", "German.qm"};
    QTest::newRow("file names French") << some << true << QByteArray("French") << ""
                                       << "French" << QByteArray("French");
    QTest::newRow("command line wins") << some << true << QByteArray("French") << "German"
                                       << "German" << QByteArray("German");
    // A file is matched only by its exact name: OldFrench.qm does not offer French, so the result
    // falls back to English while the file keeps French.
    QTest::newRow("only a longer name listed")
        << QStringList{"English.qm", "OldFrench.qm"} << true << QByteArray("French") << ""
        << "English" << QByteArray("French");
    // Line ends and NUL bytes are not trimmed from the file content, so such content matches no
    // translation.
    QTest::newRow("line end after the name") << some << true << QByteArray("French\n") << ""
                                             << "English" << QByteArray("French\n");
    QTest::newRow("NUL inside the name") << some << true << QByteArray("French\0junk", 11) << ""
                                         << "English" << QByteArray("French\0junk", 11);
    QTest::newRow("unknown name") << some << true << QByteArray("Klingon") << ""
                                  << "English" << QByteArray("Klingon");
    // A refused request is still written to the language file as given, and the language falls
    // back to English.
    QTest::newRow("path from the command line") << some << true << QByteArray("French") << "../../etc/passwd"
                                                << "English" << QByteArray("../../etc/passwd");
    QTest::newRow("name with a folder part") << some << true << QByteArray("main/French") << ""
                                             << "English" << QByteArray("main/French");
    // This row has a null fileContent, so there is no language file at the start;
    // installTranslator creates it from the request.
    QTest::newRow("command line with line end") << some << true << QByteArray() << "French\n"
                                                << "English" << QByteArray("French\n");
    QTest::newRow("name is case-sensitive") << some << true << QByteArray("french") << ""
                                            << "English" << QByteArray("french");
    // With no .qm files, whether or not the folder exists, the language variable is left alone and
    // the file keeps its content.
    QTest::newRow("no translation folder") << QStringList() << false << QByteArray("French") << ""
                                           << "unchanged" << QByteArray("French");
    QTest::newRow("folder without translations") << QStringList() << true << QByteArray("French") << ""
                                                 << "unchanged" << QByteArray("French");
}

void TestProgramStart::chooseTranslation()
{
    QFETCH(QStringList, qmFiles);
    QFETCH(bool, folderExists);
    QFETCH(QByteArray, fileContent);
    QFETCH(QString, requested);
    QFETCH(QString, expectedLanguage);
    QFETCH(QByteArray, expectedFile);

    QDir app(m_dir->path());
    // The language folder is always made so the language file can be written;
    // languageFileNotWritable covers the case where it is missing.
    QVERIFY(app.mkpath(QStringLiteral("language")));
    if (folderExists)
        QVERIFY(app.mkpath(QStringLiteral("language/main")));
    for (const QString &name : qmFiles) {
        QFile qm(app.filePath(QStringLiteral("language/main/") + name));
        QVERIFY(qm.open(QIODevice::WriteOnly));
    }
    // A null array means no file; QByteArray("") would create an empty file instead.
    if (!fileContent.isNull()) {
        QFile file(languageFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }

    // This sentinel shows whether installTranslator assigned the language at all.
    QString language = QStringLiteral("unchanged");
    QTranslator translator;
    installTranslator(&translator, qobject_cast<QApplication *>(QCoreApplication::instance()), &language, requested);
    // Removed before the local translator goes out of scope, since the call may have installed it
    // on the application.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(language, expectedLanguage);
    // In every row the file exists after the call and is compared byte for byte.
    QFile file(languageFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expectedFile);
}

void TestProgramStart::languageFileNotWritable()
{
    // No "language" folder: the file cannot be written, nothing is chosen.
    QString language = QStringLiteral("unchanged");
    QTranslator translator;
    installTranslator(&translator, qobject_cast<QApplication *>(QCoreApplication::instance()), &language,
                      QStringLiteral("French"));
    QCOMPARE(language, QStringLiteral("unchanged"));
    QVERIFY(!QFile::exists(languageFilePath()));

    // Without an application object nothing happens at all.
    QDir(m_dir->path()).mkpath(QStringLiteral("language/main"));
    // With a null application nothing is written, even though the folder now exists.
    installTranslator(&translator, nullptr, &language, QStringLiteral("French"));
    QVERIFY(!QFile::exists(languageFilePath()));
}

void TestProgramStart::glIntegrationSkipped_data()
{
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<QByteArray>("during");
    // The variable is skipped only when the user left it unset. In that case it reads "none" while
    // the windows are made, and it is unset again afterwards.
    QTest::newRow("not set: none for our windows, then unset") << false << QByteArray() << true << QByteArray("none");
    QTest::newRow("the user's choice stays") << true << QByteArray("xcb_egl") << false << QByteArray("xcb_egl");
    QTest::newRow("even an empty one") << true << QByteArray() << false << QByteArray();
}

// The program opts out of the X11 GL set-up for its own windows only: a user's choice
// stays, and the processes it starts later see the environment it was given.
void TestProgramStart::glIntegrationSkipped()
{
    QFETCH(bool, userSet);
    QFETCH(QByteArray, userValue);
    QFETCH(bool, skipped);
    QFETCH(QByteArray, during);
    const char *name = "QT_XCB_GL_INTEGRATION";
    // The outer environment is saved here and restored at the end, so later tests see it
    // unchanged.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    if (userSet)
        qputenv(name, userValue);
    else
        qunsetenv(name);

    // The result tells endGlIntegrationSkip whether this call set the variable itself and so must
    // unset it.
    const bool result = skipGlIntegration();
    QCOMPARE(result, skipped);
    QVERIFY(qEnvironmentVariableIsSet(name));
    QCOMPARE(qgetenv(name), during);
    endGlIntegrationSkip(result);
    // After the end call, both the set-state and the value match what the user gave, including a
    // set but empty value.
    QCOMPARE(qEnvironmentVariableIsSet(name), userSet);
    QCOMPARE(qgetenv(name), userValue);

    if (wasSet)
        qputenv(name, was);
    else
        qunsetenv(name);
}

void TestProgramStart::appIconTemp()
{
    // The folder is created as temp/appIconTemp under the application folder.
    prepareAppIconTemp();
    QVERIFY(QFileInfo(m_dir->path() + QStringLiteral("/temp/appIconTemp")).isDir());
    // Again: existing folders are fine.
    prepareAppIconTemp();
    QVERIFY(QFileInfo(m_dir->path() + QStringLiteral("/temp/appIconTemp")).isDir());
}

void TestProgramStart::singleInstance()
{
    const QString name = QStringLiteral("TekmaroVestoFreeforWin");
    auto first = std::make_unique<SingleInstanceGuard>();
    QVERIFY(first->Acquire(name));
    QVERIFY(QFile::exists(SingleInstanceGuard::lockFilePath(name)));
    QVERIFY(SingleInstanceGuard::lockFilePath(name).startsWith(m_dir->path()));

    SingleInstanceGuard second;
    // A second guard in the same process is refused while the first holds the lock.
    QVERIFY(!second.Acquire(name));
    // Release keeps the lock: the first instance still shuts down.
    QVERIFY(first->Release());
    SingleInstanceGuard third;
    QVERIFY(!third.Acquire(name));

    first.reset();
    SingleInstanceGuard fourth;
    QVERIFY(fourth.Acquire(name));
}

void TestProgramStart::staleLockRecovered()
{
    // The pid of a process that has ended.
    QProcess gone;
    // The process exits at once, so the pid taken here belongs to a process that has finished.
    gone.start(QStringLiteral("true"), QStringList());
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());

    const QString name = QStringLiteral("TekmaroVestoFreeforWin");
    QFile lock(SingleInstanceGuard::lockFilePath(name));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock is written as pid, application name and host name, one per line. Because that pid's
    // process has ended, Acquire below still succeeds.
    lock.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();

    SingleInstanceGuard guard;
    QVERIFY(guard.Acquire(name));
}

QTEST_MAIN(TestProgramStart)
#include "TestProgramStart.moc"
