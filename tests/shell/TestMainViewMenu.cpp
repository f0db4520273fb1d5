// The tools menu of the main window: entries shown by "Version.ini", link addresses,
// the security level hand-over, About, the update check against a local HTTPS server
// and the exit confirmation.
#include "ShellTestEnv.h"
#include "libAutoUpdate.h"

#include "../core/ReadOnlyFolder.h"
#include "../help/HttpsTestServer.h"
#include "../help/SmtpTestServer.h"
#include "EraseAllDataView.h"
#include "EraseSafeConfirm.h"
#include "HttpGet.h"
#include "Log.h"
#include "MainView.h"
#include "ProgramStart.h"
#include "SecurityLevel.h"
#include "TimeScale.h"
#include "VersionHelper.h"
#include "ZuAbout.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuMessageBox.h"

#include <QAction>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>

namespace {

// The time-out factor for a request answered too late: its limit of seconds ends at once.
const double kLateScale = 0.00001;

// Writes "Version.ini" in profile syntax: lines as given.
void writeVersionIni(const QString &path, const QStringList &lines)
{
    // The file is truncated on open, so each row starts from only its own lines; if it cannot be
    // opened nothing is written, and the menu is then built as if no file existed.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each row gets a fresh ShellTestEnv and a window built lazily from it. The
// HTTPS server and its certificates live for the whole run.
class TestMainViewMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first row and cleanupTestCase once after the
    // last; init and cleanup wrap every single row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entriesFollowVersionIni_data();
    void entriesFollowVersionIni();
    void links_data();
    void links();
    void levelGoesToShownPage_data();
    void levelGoesToShownPage();
    void levelNotSavedIsTold();
    void aboutShowsVersion();
    void feedbackButtonOpensFeedback();
    void feedbackReachesMailServer();
    void updateCheck_data();
    void updateCheck();
    void checkForUpdatesEntryStartsUpdater();
    void checkWithoutUpdaterReports_data();
    void checkWithoutUpdaterReports();
    void startUpCheckWithoutUpdater_data();
    void startUpCheckWithoutUpdater();
    void menuCheckDuringStartUpCheckReports();
    void exitCancelKeepsWindow();
    void exitOkRunsCleanUpAndEndsLoop();

private:
    // Builds the window once the test has laid out its files.
    MainView *window();
    // Lists the tools menu as the user sees it, top to bottom, so a row can compare the whole
    // layout at once, including where the separators sit.
    QStringList menuLayout();
    // Path in the test folder where a stub program leaves its marker file when it runs, so a test
    // can tell that the program was started.
    QString marker(const QString &name) const { return m_env->filePath(name); }

    // Generated once per run; the server uses its trusted pair and HttpGet trusts its CA.
    TestCertificates m_certs;
    // Shared by every row, so the list of targets it received only grows; tests count from a size
    // taken earlier.
    HttpsTestServer m_server;
    ShellTestEnv *m_env = nullptr;
    // Null until window() first builds it; cleanup destroys it through the env.
    MainView *m_window = nullptr;
};

void TestMainViewMenu::initTestCase()
{
    QString error;
    // On failure the generator's message is printed with the failed check.
    QVERIFY2(m_certs.generate(&error), qPrintable(error));
    QVERIFY(m_server.start(m_certs.trustedCertPath(), m_certs.trustedKeyPath()));
    // Lets HttpGet accept the local server's certificate; cleanupTestCase clears this again.
    HttpGet::setExtraCaCertificates({m_certs.caCertificate()});
}

void TestMainViewMenu::init()
{
    // Every row gets its own folder and files, so nothing written by one row leaks into the next.
    m_env = new ShellTestEnv;
    QVERIFY(m_env->isValid());
    // The window's own check a second after start asks the local server, never the internet;
    // the address comes from the settings here, as in the program.
    libAutoUpdate::setServerHostOverride(QString());
    QSettings config(m_env->filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    config.setValue(QStringLiteral("Update/Host"), m_server.hostAndPort());
    // Written to disk before the window exists, because the window reads the settings when it is
    // built.
    config.sync();
    // Default reply for the window's own check. The update rows rely on it not starting the
    // updater.
    m_server.setResponses({{200, "0.0.1", {}}});
    // Both stubs only leave a marker file when run, which is how tests see that the updater or the
    // clean-up program was started.
    m_env->installSiblingStub(QStringLiteral("appAutoUpdate.exe"), QStringLiteral("updater.ran"));
    m_env->installSiblingStub(QStringLiteral("ZuRemoveBack.exe"), QStringLiteral("cleanup.ran"));
}

void TestMainViewMenu::cleanup()
{
    // The window is destroyed before its env, since the window was built from the env's folder and
    // files.
    if (m_window)
        m_env->destroyWindow(m_window);
    m_window = nullptr;
    delete m_env;
    m_env = nullptr;
    // Links rows change this global; it is reset so the next row starts in English.
    currentLanguage = QStringLiteral("English");
}

void TestMainViewMenu::cleanupTestCase()
{
    HttpGet::setExtraCaCertificates({});
}

MainView *TestMainViewMenu::window()
{
    // Built on first use, so a test can lay out Version.ini or settings first; later calls in the
    // same row reuse the same window.
    if (!m_window)
        m_window = m_env->createWindow();
    return m_window;
}

QStringList TestMainViewMenu::menuLayout()
{
    QStringList names;
    // The actions are kept in insertion order, so this is the menu's order on screen.
    const QList<QAction *> actions = window()->toolsMenu()->actions();
    for (QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName().mid(6)); // drop "action"
    return names;
}

void TestMainViewMenu::entriesFollowVersionIni_data()
{
    QTest::addColumn<QStringList>("ini");
    QTest::addColumn<QStringList>("layout");

    // Full layout, used when nothing hides an entry: seven keyed entries, the level and language
    // entries, then update, About and Exit, with separators between the groups.
    const QStringList all = {"Tutorial", "Faq", "Review",        "ContactUs", "|", "Facebook",
                             "Twitter",  "|",   "SecurityLevel", "Language",  "|", "CheckForUpdates",
                             "About",    "Exit"};
    QTest::newRow("no file") << QStringList{"<none>"} << all;
    QTest::newRow("empty sections") << QStringList{"[VERSION]", "[STATE]"} << all;
    QTest::newRow("tutorial hidden") << QStringList{"[STATE]", "TEKMARO_MENU_TUTORIAL=0"}
                                     << QStringList{
                                            "Faq", "Review",        "ContactUs", "|", "Facebook",        "Twitter",
                                            "|",   "SecurityLevel", "Language",  "|", "CheckForUpdates", "About",
                                            "Exit"};
    // Lower-case section and key names are still read, and both the value 2 and a text value hide
    // their entry. Only the two group entries go, and their separators remain.
    QTest::newRow("2 and text hide, key case ignored")
        << QStringList{"[state]", "tekmaro_menu_view_facebook_fan_page=2", "TEKMARO_MENU_FOLLOW_US_ON_TWITTER=yes"}
        << QStringList{"Tutorial",      "Faq",      "Review", "ContactUs",       "|",     "|",
                       "SecurityLevel", "Language", "|",      "CheckForUpdates", "About", "Exit"};
    // Only the update key hides its entry: the keys for Language, About and Exit set to 0 leave
    // those entries in place.
    QTest::newRow("update entry hidden") << QStringList{
        "[STATE]", "TEKMARO_MENU_CHECK_FOR_UPDATES=0", "TEKMARO_MENU_LANGUAGE=0", "TEKMARO_MENU_ABOUT=0",
        "TEKMARO_MENU_EXIT=0"} << QStringList{"Tutorial", "Faq",     "Review", "ContactUs",     "|",
                                              "Facebook", "Twitter", "|",      "SecurityLevel", "Language",
                                              "|",        "About",   "Exit"};
    // With all seven keyed entries gone, the separators stay, so the menu starts with two of them.
    QTest::newRow("every keyed entry hidden")
        << QStringList{"[STATE]",
                       "TEKMARO_MENU_TUTORIAL=0",
                       "TEKMARO_MENU_FREQUENTLY_ASKED_QUESTIONS=0",
                       "TEKMARO_MENU_WRITE_A_PRODUCT_REVIEW=0",
                       "TEKMARO_MENU_CONTACT_US=0",
                       "TEKMARO_MENU_VIEW_FACEBOOK_FAN_PAGE=0",
                       "TEKMARO_MENU_FOLLOW_US_ON_TWITTER=0",
                       "TEKMARO_MENU_CHECK_FOR_UPDATES=0"}
        << QStringList{"|", "|", "SecurityLevel", "Language", "|", "About", "Exit"};
}

void TestMainViewMenu::entriesFollowVersionIni()
{
    QFETCH(QStringList, ini);
    QFETCH(QStringList, layout);
    // Compares against the marker value rather than testing for empty, because an empty list is
    // not a row here.
    if (ini != QStringList{QStringLiteral("<none>")})
        writeVersionIni(m_env->filePath(QStringLiteral("Version.ini")), ini);
    QCOMPARE(menuLayout(), layout);
}

void TestMainViewMenu::links_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("ini");
    QTest::addColumn<QString>("linksSetting"); // "key=value" in config.ini [Links]
    QTest::addColumn<QString>("url");

    // An empty list means no Version.ini is written for that row.
    const QStringList none;
    QTest::newRow("tutorial") << "Tutorial"
                              << "English" << none << QString() << "https://www.tekmaro.com/vesto-free/guide/";
    // The French rows expect the French site's page, chosen by currentLanguage at the time the
    // entry is triggered.
    QTest::newRow("tutorial French") << "Tutorial"
                                     << "French" << none << QString() << "https://www.tekmaro.fr/vesto-free/guide/";
    QTest::newRow("faq") << "Faq"
                         << "German" << none << QString() << "https://www.tekmaro.com/support/technical-faq/";
    QTest::newRow("faq French") << "Faq"
                                << "French" << none << QString() << "https://www.tekmaro.fr/support/technical-faq/";
    QTest::newRow("review French") << "Review"
                                   << "French" << none << QString() << "https://www.tekmaro.fr/vesto-free/reviews/";
    QTest::newRow("contact") << "ContactUs"
                             << "English" << none << QString() << "https://www.tekmaro.com/support/contact/";
    // For French, the contact entry leads to the general support page rather than the contact
    // page.
    QTest::newRow("contact French is the support page")
        << "ContactUs"
        << "French" << none << QString() << "https://www.tekmaro.fr/support/";
    // This entry keeps its one page whatever the language.
    QTest::newRow("facebook has no French page") << "Facebook"
                                                 << "French" << none << QString() << "https://www.facebook.com/tekmaro";
    QTest::newRow("twitter") << "Twitter"
                             << "English" << none << QString() << "https://twitter.com/tekmaro";
    // A [VERSION] key replaces the built-in address, with the query string passed on whole, "&"
    // included.
    QTest::newRow("address from Version.ini")
        << "Review"
        << "French"
        << QStringList{"[VERSION]", "TEKMARO_MENU_WRITE_A_PRODUCT_REVIEW=https://example.org/review?a=1&b=2"}
        << QString() << "https://example.org/review?a=1&b=2";
    // The [STATE] key hides the entry, yet triggering the action still uses the [VERSION] address.
    QTest::newRow("hidden entry keeps its address")
        << "Twitter"
        << "English"
        << QStringList{"[VERSION]", "TEKMARO_MENU_FOLLOW_US_ON_TWITTER=https://example.org/t", "[STATE]",
                       "TEKMARO_MENU_FOLLOW_US_ON_TWITTER=0"}
        << QString() << "https://example.org/t";
    // With no Version.ini, a key under [Links] in config.ini replaces the built-in address.
    QTest::newRow("default is a setting") << "Facebook"
                                          << "English" << none << "Facebook=https://example.org/fb"
                                          << "https://example.org/fb";
    // Only web pages open: any other address falls back to the built-in page.
    QTest::newRow("file address in Version.ini")
        << "Tutorial"
        << "English" << QStringList{"[VERSION]", "TEKMARO_MENU_TUTORIAL=file:///etc/passwd"} << QString()
        << "https://www.tekmaro.com/vesto-free/guide/";
    // A plain program path is not a web address either, so the built-in page is used.
    QTest::newRow("program in Version.ini")
        << "Review"
        << "English" << QStringList{"[VERSION]", "TEKMARO_MENU_WRITE_A_PRODUCT_REVIEW=/usr/bin/xterm"} << QString()
        << "https://www.tekmaro.com/vesto-free/reviews/";
    // Rejected schemes from config.ini fall back in the same way as those from Version.ini.
    QTest::newRow("javascript setting") << "Facebook"
                                        << "English" << none << "Facebook=javascript:alert(1)"
                                        << "https://www.facebook.com/tekmaro";
    // The French setting is read under the entry name with "French" appended.
    QTest::newRow("file setting, French") << "ContactUs"
                                          << "French" << none << "ContactUsFrench=file:///home"
                                          << "https://www.tekmaro.fr/support/";
    // When both sources give an address, Version.ini's is the one used.
    QTest::newRow("Version.ini wins over the setting")
        << "Facebook"
        << "English" << QStringList{"[VERSION]", "TEKMARO_MENU_VIEW_FACEBOOK_FAN_PAGE=https://example.org/ini"}
        << "Facebook=https://example.org/fb"
        << "https://example.org/ini";
}

void TestMainViewMenu::links()
{
    QFETCH(QString, entry);
    QFETCH(QString, language);
    QFETCH(QStringList, ini);
    QFETCH(QString, linksSetting);
    QFETCH(QString, url);
    // An empty list writes no Version.ini, so only built-in pages and settings apply.
    if (!ini.isEmpty())
        writeVersionIni(m_env->filePath(QStringLiteral("Version.ini")), ini);
    // The setting is written inside its own block, and the QSettings object is synced when it goes
    // out of scope, before window() reads config.ini.
    if (!linksSetting.isEmpty()) {
        QSettings config(m_env->filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        // The key is the text before the first "=", and the value is everything after it, so a
        // value that itself holds "=" survives whole.
        config.setValue(QStringLiteral("Links/") + linksSetting.section(QLatin1Char('='), 0, 0),
                        linksSetting.section(QLatin1Char('='), 1));
    }
    // Set before window() and before the trigger, since the address is chosen from the language at
    // that time.
    currentLanguage = language;
    // Collects the addresses the triggered entry tries to open; the row expects exactly one.
    UrlCatcher catcher;
    const QString name = QStringLiteral("action") + entry;
    // Looks the action up by object name under the menu, so a hidden entry can still be triggered.
    auto *action = window()->toolsMenu()->findChild<QAction *>(name);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), url);
}

void TestMainViewMenu::levelGoesToShownPage_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("level");
    // Models 0 and 5 are not erase pages, so none of the four pages may change for them. Odd
    // models ask for level 2, even ones for 0; e.g. model 3 gives level 2.
    for (int model = 0; model <= 5; ++model)
        QTest::addRow("model %d", model) << model << (model % 2 == 0 ? 0 : 2);
}

void TestMainViewMenu::levelGoesToShownPage()
{
    QFETCH(int, model);
    QFETCH(int, level);
    // The global level starts at 1 before the window is built; the erase pages' levels are then
    // read on both sides of the switch.
    securityLevel = 1;
    MainView *w = window();
    // Turned on before the switch; the next compare confirms that the window really shows the
    // row's model.
    w->SetOtherTabsEnabled(true);
    // Every erase page built, shown or not.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(w->model(i));
    w->SwitchModel(model);
    QCOMPARE(w->GetCurrentModelIndex(), model);
    const int before[] = {qobject_cast<ZuEraseAllDataModel *>(w->model(1))->levelPage()->level(),
                          qobject_cast<ZuEraseDeletedFilesModel *>(w->model(2))->confirmPage()->level(),
                          qobject_cast<ZuErasePrivateDataModel *>(w->model(3))->confirmPage()->level(),
                          qobject_cast<ZuEraseFragmentDataModel *>(w->model(4))->confirmPage()->level()};
    // Called directly, as the level dialog would after a confirmed choice.
    w->slotMenuLevel(level);
    QCOMPARE(securityLevel, level);
    const int after[] = {qobject_cast<ZuEraseAllDataModel *>(w->model(1))->levelPage()->level(),
                         qobject_cast<ZuEraseDeletedFilesModel *>(w->model(2))->confirmPage()->level(),
                         qobject_cast<ZuErasePrivateDataModel *>(w->model(3))->confirmPage()->level(),
                         qobject_cast<ZuEraseFragmentDataModel *>(w->model(4))->confirmPage()->level()};
    // Only the page of the shown erase feature learns the new level.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(after[i], i + 1 == model ? level : before[i]);
    // Reset here because securityLevel is a global that outlives the window, and the next row must
    // start from 1 again.
    securityLevel = 1;
}

void TestMainViewMenu::levelNotSavedIsTold()
{
    securityLevel = 1;
    MainView *w = window();
    QFile level(m_env->filePath(QStringLiteral("Level")));
    const QByteArray before = level.open(QIODevice::ReadOnly) ? level.readAll() : QByteArray("<none>");
    level.close();
    bool readOnlyActive = false;
    QString told;
    bool stillOpen = false;
    // The callback runs once the level dialog opens; the trigger below does not return until the
    // dialog is closed.
    onNextModal([&](QWidget *modal) {
        modal->findChild<QRadioButton *>(QStringLiteral("radioButton_0"))->setChecked(true);
        // Queued before the click, so the box that reports the failure is answered without waiting
        // on a user.
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
        {
            // The folder is read-only only inside this block, so the save during the click fails,
            // and the folder is writable again before the cancel.
            ReadOnlyFolder readOnly(m_env->path());
            // Checked later, so a run where the folder could not be made read-only fails instead
            // of passing without a failed save.
            readOnlyActive = readOnly.isActive();
            modal->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
        }
        told = ZuMessageBox::lastAnsweredText();
        // Read while the dialog should still be up: a failed save must not close it.
        stillOpen = modal->isVisible();
        modal->findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();
    });
    w->toolsMenu()->findChild<QAction *>(QStringLiteral("actionSecurityLevel"))->trigger();
    QVERIFY(readOnlyActive);
    // Zero pending means the queued Ok was used, so a message box really appeared.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(told, QStringLiteral("The security level could not be saved. Please make sure the program folder is "
                                  "writable, then try again."));
    QVERIFY(stillOpen);
    // The level in force and the one on disk are the last confirmed ones.
    QCOMPARE(securityLevel, 1);
    // Read again after the dialog has closed, and compared with the bytes taken before it opened.
    const QByteArray after = level.open(QIODevice::ReadOnly) ? level.readAll() : QByteArray("<none>");
    QCOMPARE(after, before);
}

void TestMainViewMenu::aboutShowsVersion()
{
    MainView *w = window();
    QString shownVersion;
    QString dialogClass;
    onNextModal([&](QWidget *modal) {
        // The class name proves which dialog opened, and not just that some modal did.
        dialogClass = QLatin1String(modal->metaObject()->className());
        // If the label is missing, the version stays empty and the checks below fail.
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("label_ver")))
            shownVersion = label->text();
        modal->close();
    });
    w->toolsMenu()->findChild<QAction *>(QStringLiteral("actionAbout"))->trigger();
    QCOMPARE(dialogClass, QStringLiteral("ZuAbout"));
    // The dialog must show the version stored in the running program's own file.
    QCOMPARE(shownVersion, VersionHelper().readFileVersion(QCoreApplication::applicationFilePath()));
    // Guards against both sides being empty, which would make the compare above pass.
    QVERIFY(!shownVersion.isEmpty());
}

void TestMainViewMenu::feedbackButtonOpensFeedback()
{
    MainView *w = window();
    QString dialogClass;
    QWidget *dialogParent = nullptr;
    onNextModal([&](QWidget *modal) {
        dialogClass = QLatin1String(modal->metaObject()->className());
        // The dialog must be parented to the main window, which the compare below checks.
        dialogParent = modal->parentWidget();
        modal->close();
    });
    auto *button = w->findChild<QPushButton *>(QStringLiteral("btnFeedback"));
    QVERIFY(button);
    button->click();
    QCOMPARE(dialogClass, QStringLiteral("ZuFeedback"));
    QCOMPARE(dialogParent, static_cast<QWidget *>(w));
}

// The menu's Feedback entry, filled in and submitted, hands the mail to a real
// local SMTP server over STARTTLS and tells the user it went.
void TestMainViewMenu::feedbackReachesMailServer()
{
    SmtpTestServer mailServer;
    QString error;
    // Starts the mail server with a trusted certificate and one account; on failure its message is
    // printed.
    QVERIFY2(mailServer.start(QStringLiteral("normal"), m_certs.trustedCertPath(), m_certs.trustedKeyPath(),
                              QStringLiteral("feedback@localhost"), "menu-Pa55", &error),
             qPrintable(error));
    // Written before the window is built, with the CA path so the mail client trusts the server's
    // certificate.
    mailServer.writeMailSettings(m_env->filePath(QStringLiteral("config.ini")), m_certs.caCertPath(), 5);
    // The password reaches the program through this variable; it is removed right after the click,
    // because the dialog runs to its end inside that click.
    qputenv("VESTO_MAIL_PASSWORD", "menu-Pa55");
    MainView *w = window();
    // A known line in the program's log, which must show up in the mailed attachment.
    writeLog("menu feedback test");
    // Drops any answers left queued, so the Ok queued in the callback is the one used.
    ZuMessageBox::clearNextAnswers();
    onNextModal([](QWidget *modal) {
        modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_email"))->setText(QStringLiteral("me@example.org"));
        modal->findChild<QPlainTextEdit *>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("Menu feedback."));
        // Queued before the send button is clicked, to answer the box that reports the outcome.
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
        modal->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    });
    w->findChild<QPushButton *>(QStringLiteral("btnFeedback"))->click();
    qunsetenv("VESTO_MAIL_PASSWORD");
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    // The attach box is checked: the program's log goes with the mail, and the user is told.
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Submitted successfully.<br>Attached: kelo.log"));
    // QTRY polls, since delivery to the server can finish after the click returns.
    QTRY_COMPARE(mailServer.messageCount(), 1);
    const QJsonArray parts = mailServer.summary(1).value(QStringLiteral("parts")).toArray();
    // The first part is the text the user typed, the second the attached log.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(1).toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("kelo.log"));
    QVERIFY(SmtpTestServer::readFile(parts.at(1).toObject().value(QStringLiteral("payload")).toString())
                .contains("menu feedback test"));
    const QByteArray text =
        SmtpTestServer::readFile(parts.at(0).toObject().value(QStringLiteral("payload")).toString());
    // The text starts with the address the user gave and ends with the message, with CRLF line
    // ends between them.
    QVERIFY(text.startsWith("me@example.org\r\n"));
    QVERIFY(text.endsWith("\r\nMenu feedback."));
}

void TestMainViewMenu::updateCheck_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("starts");
    // The test program carries the build's own version.
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VESTO_VERSION_STRING));
    // Only the major number is raised, so it is newer whatever the minor parts; e.g. own 2.3.1
    // gives "3".
    const QVersionNumber newer(own.majorVersion() + 1);
    QTest::newRow("newer") << newer.toString().toLatin1() << true;
    QTest::newRow("same") << QByteArray(VESTO_VERSION_STRING) << false;
    QTest::newRow("older") << QByteArray("0.9") << false;
    // A newer version wrapped in page markup is not taken as a version.
    QTest::newRow("page") << QByteArray("<html>") + newer.toString().toLatin1() + "</html>" << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The length 5 keeps the NUL byte in the array. Bytes after an otherwise newer version make
    // the whole reply be rejected.
    QTest::newRow("NUL after a newer version") << newer.toString().toLatin1() + QByteArray("\0evil", 5) << false;
}

void TestMainViewMenu::updateCheck()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, starts);
    // The request's time limit at full length: a busy machine is not a dead server.
    TimeScale::setFactor(1.0);
    // Puts the factor back to 0 even when a QTRY check returns early on failure.
    auto restore = qScopeGuard([] { TimeScale::setFactor(0); });
    MainView *w = window();
    m_server.setResponses({{200, reply, {}}});
    // Taken before the check, so the index of this check's request is known even after earlier
    // rows and the start-up check.
    const int before = m_server.targets().size();
    w->SlotCheckVersion();
    QTRY_VERIFY_WITH_TIMEOUT(m_server.targets().size() > before, 20000);
    // The request target must name this product and ask for the version.
    QCOMPARE(m_server.targets().at(before), QStringLiteral("/verinfo.php?pid=w48&type=ver"));
    if (starts) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker(QStringLiteral("updater.ran"))), 20000);
    } else {
        // The reply has been handled once the next request goes out on the same client.
        m_server.setResponses({{200, "0.0.1", {}}});
        // A second check on the same client, made only to know that the first reply has been
        // handled before looking for the marker.
        w->SlotCheckVersion();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.targets().size() > before + 1, 20000);
        // Lets any start of the updater queued by the first reply run before the marker is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(marker(QStringLiteral("updater.ran"))));
    }
}

void TestMainViewMenu::checkForUpdatesEntryStartsUpdater()
{
    MainView *w = window();
    const int before = m_server.targets().size();
    // Triggering the menu entry while the updater is present.
    w->toolsMenu()->findChild<QAction *>(QStringLiteral("actionCheckForUpdates"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker(QStringLiteral("updater.ran"))), 20000);
    // The entry starts the updater itself, so the server's count of requests stays as it was.
    QCOMPARE(m_server.targets().size(), before); // the entry does not ask the server
}

void TestMainViewMenu::checkWithoutUpdaterReports_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("linkStatus"); // 0: the address request is never answered
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("expected");
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VESTO_VERSION_STRING));
    const QByteArray newer = QVersionNumber(own.majorVersion() + 1).toString().toLatin1();
    // Expected text when the version is newer but no usable download address came back: the
    // built-in download page is named instead.
    const QString onDownloadPage = QStringLiteral("A new version (%1) is available. You can download it from "
                                                  "https://www.tekmaro.com/vesto-free/download/")
                                       .arg(QString::fromLatin1(newer));
    QTest::newRow("newer, link from the server")
        << 200 << newer << 200 << QByteArray("https://example.test/get")
        << QStringLiteral("A new version (%1) is available. You can download it from https://example.test/get")
               .arg(QString::fromLatin1(newer));
    // A reply of page markup is not a usable address, so the built-in page is named.
    QTest::newRow("newer, no usable link") << 200 << newer << 200 << QByteArray("<html>") << onDownloadPage;
    // The version is known: a failed or late request for its address still names it.
    QTest::newRow("newer, address request not found") << 200 << newer << 404 << QByteArray() << onDownloadPage;
    QTest::newRow("newer, address request answered too late") << 200 << newer << 0 << QByteArray() << onDownloadPage;
    // Only the version request is answered; the address entry is queued but not needed.
    QTest::newRow("current")
        << 200 << QByteArray(VESTO_VERSION_STRING) << 200 << QByteArray()
        << QStringLiteral("You are using the latest version (%1).").arg(QStringLiteral(VESTO_VERSION_STRING));
    const QString failed =
        QStringLiteral("The check for updates failed. Please check your Internet connection and try again later.");
    // A version wrapped in markup counts as a failed check, not as a version.
    QTest::newRow("page instead of a version")
        << 200 << QByteArray("<html>1.0</html>") << 200 << QByteArray() << failed;
    // A 500 status counts as a failed check, whatever the body says.
    QTest::newRow("server error") << 500 << QByteArray("oops") << 200 << QByteArray() << failed;
}

void TestMainViewMenu::checkWithoutUpdaterReports()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(int, linkStatus);
    QFETCH(QByteArray, link);
    QFETCH(QString, expected);
    // Without the updater, the window reports the result itself in a message box; the QVERIFY
    // makes sure the stub was there to remove.
    QVERIFY(QFile::remove(m_env->filePath(QStringLiteral("appAutoUpdate.exe"))));
    // Real time for the request's own time limit: a handshake may take longer than its scaled form.
    TimeScale::setFactor(1.0);
    // Resets both factors even on early failure, because the late row changes the time-out factor
    // as well.
    auto restore = qScopeGuard([] {
        TimeScale::setFactor(0);
        TimeScale::setTimeoutFactor(0);
    });
    // The server outlives the rows: count this window's own requests from here.
    const int before = m_server.targets().size();
    MainView *w = window();
    // The window's own check a second after start goes first, so it takes none of these replies.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.targets().size() > before, 20000);
    // Replies are given in order: first to the version request, then to the address request.
    m_server.setResponses({{status, reply, {}}, {linkStatus, link, {}}});
    // Queued so the report box is answered; the compare below reads its text.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    w->toolsMenu()->findChild<QAction *>(QStringLiteral("actionCheckForUpdates"))->trigger();
    // The version request has its limit at full length; the address request, sent once
    // the version is in, gets the short one.
    if (linkStatus == 0)
        TimeScale::setTimeoutFactor(kLateScale);
    // Zero pending means the queued Ok was used, so the report box has appeared.
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, 20000);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), expected);
    // Without the updater, nothing may leave its marker.
    QVERIFY(!QFile::exists(marker(QStringLiteral("updater.ran"))));
}

void TestMainViewMenu::startUpCheckWithoutUpdater_data()
{
    QTest::addColumn<int>("linkStatus");   // 0: the address request is never answered
    // Empty means the check must end without showing any box.
    QTest::addColumn<QString>("expected"); // empty: no box
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VESTO_VERSION_STRING));
    const QString newer = QVersionNumber(own.majorVersion() + 1).toString();
    QTest::newRow("address from the server")
        << 200
        << QStringLiteral("A new version (%1) is available. You can download it from https://example.test/get")
               .arg(newer);
    // Nobody asked: a request that fails shows nothing.
    QTest::newRow("address request not found") << 404 << QString();
    QTest::newRow("address request answered too late") << 0 << QString();
}

// The check a second after start finds a newer version and, with no updater, asks where
// to get it and reports it itself.
void TestMainViewMenu::startUpCheckWithoutUpdater()
{
    QFETCH(int, linkStatus);
    QFETCH(QString, expected);
    // Without the updater, the start-up check has to fetch the address and report by itself.
    QVERIFY(QFile::remove(m_env->filePath(QStringLiteral("appAutoUpdate.exe"))));
    TimeScale::setFactor(1.0);
    // The start-up check knows the version already: its one request, for the address,
    // gets the short limit, while the version request keeps its full one.
    if (linkStatus == 0)
        TimeScale::setTimeoutFactor(kLateScale);
    // Also clears the Ok answer that a quiet row leaves unused, so it cannot answer a box in the
    // next row.
    auto restore = qScopeGuard([] {
        TimeScale::setFactor(0);
        TimeScale::setTimeoutFactor(0);
        ZuMessageBox::clearNextAnswers();
    });
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VESTO_VERSION_STRING));
    const QByteArray newer = QVersionNumber(own.majorVersion() + 1).toString().toLatin1();
    // The first reply gives a newer version, the second answers the address request with the row's
    // status, or holds it when the status is 0.
    m_server.setResponses({{200, newer, {}}, {linkStatus, "https://example.test/get", {}}});
    // The log line the program writes when the start-up check ends without showing anything.
    const QString quietLine =
        QStringLiteral("no download address for version %1; nothing shown at start-up").arg(QString::fromLatin1(newer));
    // Reads the log afresh on each call, so the polling below sees lines as they are written.
    const auto logHasQuietEnd = [this, &quietLine] {
        QFile log(m_env->filePath(QStringLiteral("kelo.log")));
        return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(quietLine);
    };
    window();
    // Answers a box if one comes (the check goes out a second after the window is up); a
    // quiet end leaves it unused.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Ends on whichever comes first: the box being answered, or the log saying the check ended
    // quietly.
    QTRY_VERIFY_WITH_TIMEOUT(ZuMessageBox::pendingAnswers() == 0 || logHasQuietEnd(), 20000);
    if (expected.isEmpty()) {
        // The Ok is still pending, so no box appeared.
        QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    } else {
        QCOMPARE(ZuMessageBox::lastAnsweredText(), expected);
        // A box was shown, so the quiet line must not have been logged as well.
        QVERIFY(!logHasQuietEnd());
    }
}

// "Check for updates" clicked while the start-up check waits for the download address:
// that check now reports as the menu's would, so its failed request still shows the box.
void TestMainViewMenu::menuCheckDuringStartUpCheckReports()
{
    QVERIFY(QFile::remove(m_env->filePath(QStringLiteral("appAutoUpdate.exe"))));
    TimeScale::setFactor(1.0);
    // No time limit of the check ends the held request before the server drops it.
    TimeScale::setTimeoutFactor(100);
    auto restore = qScopeGuard([this] {
        TimeScale::setFactor(0);
        TimeScale::setTimeoutFactor(0);
        ZuMessageBox::clearNextAnswers();
        // Frees any request still held, so it does not hang over into the next row.
        m_server.dropHeld();
    });
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VESTO_VERSION_STRING));
    const QString newer = QVersionNumber(own.majorVersion() + 1).toString();
    // The address request, and any repeat of it, is held open.
    m_server.setResponses({{200, newer.toLatin1(), {}}, {0, {}, {}}});
    const int before = m_server.targets().size();
    const QString versionTarget = QStringLiteral("/verinfo.php?pid=w48&type=ver");
    const QString linkTarget = QStringLiteral("/verinfo.php?pid=w48&type=link");
    // Looked up before waiting, so the trigger can follow right after the address request arrives.
    QAction *check = window()->toolsMenu()->findChild<QAction *>(QStringLiteral("actionCheckForUpdates"));
    // The start-up check found the newer version and waits for its address.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.targets().mid(before).contains(linkTarget), 20000);
    // The first two requests from here are the version request and then the address request.
    QCOMPARE(m_server.targets().mid(before, 2), (QStringList{versionTarget, linkTarget}));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Clicked while the address request is still held open.
    check->trigger();
    // The server goes away: the request and its repeats fail.
    m_server.setResponses({{404, {}, {}}});
    // Releasing the held request makes it fail now that the server answers 404.
    m_server.dropHeld();
    const QString quietLine =
        QStringLiteral("no download address for version %1; nothing shown at start-up").arg(newer);
    const auto logHasQuietEnd = [this, &quietLine] {
        QFile log(m_env->filePath(QStringLiteral("kelo.log")));
        return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(quietLine);
    };
    QTRY_VERIFY_WITH_TIMEOUT(ZuMessageBox::pendingAnswers() == 0 || logHasQuietEnd(), 20000);
    // The quiet line would mean the check still ended as a start-up check, even though the menu
    // asked.
    QVERIFY2(!logHasQuietEnd(), "the start-up check ended quietly after the menu asked");
    // The failed address request leads to the built-in download page, naming the newer version.
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("A new version (%1) is available. You can download it from "
                            "https://www.tekmaro.com/vesto-free/download/")
                 .arg(newer));
    // The click joined the running check: no second version request went out.
    QCOMPARE(m_server.targets().mid(before).count(versionTarget), 1);
    QVERIFY(!QFile::exists(marker(QStringLiteral("updater.ran"))));
}

void TestMainViewMenu::exitCancelKeepsWindow()
{
    MainView *w = window();
    // A Cancel answer must make close() return false and keep the window up.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Are you sure you want to exit the program?"));
    QVERIFY(w->isVisible());
    // An answer of 0 counts like Cancel: the window stays open.
    ZuMessageBox::setNextAnswer(0); // closed without a button
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    // Lets any queued start of the clean-up program run before the marker is checked.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(marker(QStringLiteral("cleanup.ran"))));
}

void TestMainViewMenu::exitOkRunsCleanUpAndEndsLoop()
{
    MainView *w = window();
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Queued so the close happens inside the event loop started below.
    QTimer::singleShot(0, w, &QWidget::close);
    // Only a safety net against a hang: the loop must end through the close.
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(99); });
    // The loop must end with code 0, which comes from the confirmed close.
    QCOMPARE(qApp->exec(), 0);
    QVERIFY(!w->isVisible());
    // The clean-up stub may run after the loop has ended, so its marker is polled.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker(QStringLiteral("cleanup.ran"))), 20000);
}

// Creates the application object and runs every test slot in order.
QTEST_MAIN(TestMainViewMenu)
#include "TestMainViewMenu.moc"
