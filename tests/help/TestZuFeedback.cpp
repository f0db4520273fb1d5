/*
 * Qt Test suite for the feedback dialog and its mail settings, run inside temporary application
 * and configuration folders. initTestCase makes the application folder both the style root and the
 * working folder, redirects XDG_CONFIG_HOME so the password file path lands in a second temporary
 * folder, and generates certificates for the local SMTP servers. init resets queued message-box
 * answers and the language before each test; cleanup deletes config.ini, the dump, the library
 * log, the password file and the environment password so no row leaks into the next. Outcomes are
 * read back from ZuMessageBox: the answers still queued and the last text it showed.
 */
#include "AppStyle.h"
#include "CSmtpMail.h"
#include "FeedbackMailSettings.h"
#include "HttpsTestServer.h"
#include "Log.h"
#include "SmtpTestServer.h"
#include "VersionHelper.h"
#include "ZuCustomNOButton.h"
#include "ZuFeedback.h"
#include "ZuMessageBox.h"
#include "ShellServices.h"
#include "ZuStyleWidgetTitle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <utility>

// The feedback dialog: its form, validation, body, attachment choice, placement,
// settings, and a submission that reaches a real local SMTP server.
class TestZuFeedback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void fonts_data();
    void fonts();
    void validation_data();
    void validation();
    void body_data();
    void body();
    void attachmentChoice_data();
    void attachmentChoice();
    void crashDumpOfTheWorkingFolder_data();
    void crashDumpOfTheWorkingFolder();
    void placement_data();
    void placement();
    void settings();
    void passwordSources_data();
    void passwordSources();
    void submit_data();
    void submit();
    void failedSendKeepsTheReport();
    void closingCancelsTheSend_data();
    void closingCancelsTheSend();

private:
    // Resolves a name inside the temporary application folder, where config.ini, the dump and the
    // logs are written.
    QString appFile(const QString &name) const { return m_appDir.filePath(name); }

    QTemporaryDir m_appDir;
    QTemporaryDir m_configHome;
    TestCertificates m_certs;
};

namespace {
// Account and password the local SMTP server is started with; the dialog gets the same password
// through VESTO_MAIL_PASSWORD.
const char kUser[] = "feedback@localhost";
const char kPassword[] = "dialog-Pa55word";

// The result is null when no child has that name and type, which is why failedSendKeepsTheReport
// checks its status and copy widgets before using them.
template<typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}
} // namespace

void TestZuFeedback::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    QVERIFY(m_configHome.isValid());
    QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("skin")));
    QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("log")));
    AppStyle::setApplicationFolder(m_appDir.path());
    initAppStyle();
    // Sends the per-user configuration lookup into m_configHome, so passwordFilePath resolves
    // there; passwordSources checks that prefix before writing.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    // Clears an inherited password so the settings defaults start empty.
    qunsetenv("VESTO_MAIL_PASSWORD");
    // The working folder is the application folder, so the program's log and a working-folder dump
    // land beside the other files; crashDumpOfTheWorkingFolder moves it and puts it back.
    QVERIFY(QDir::setCurrent(m_appDir.path()));
    QString error;
    // Generated once for the whole run; servers get the trusted pair and the dialog's settings get
    // the CA path.
    QVERIFY2(m_certs.generate(&error), qPrintable(error));
}

void TestZuFeedback::init()
{
    // Answers left over by a failed test would otherwise be taken by the next one's message box.
    ZuMessageBox::clearNextAnswers();
    // fonts() changes this global, so it goes back to English before every test.
    currentLanguage = QStringLiteral("English");
}

void TestZuFeedback::cleanup()
{
    qunsetenv("VESTO_MAIL_PASSWORD");
    QFile::remove(appFile(QStringLiteral("config.ini")));
    QFile::remove(appFile(QStringLiteral("crashcore.dmp")));
    // attachmentChoice can create crashcore.dmp as a folder, which QFile::remove does not delete.
    QDir(appFile(QStringLiteral("crashcore.dmp"))).removeRecursively();
    QFile::remove(appFile(QStringLiteral("log/zudriver.log")));
    // The password file under the redirected config home, written by passwordSources.
    QFile::remove(FeedbackMailSettings::passwordFilePath());
}

void TestZuFeedback::form()
{
    ZuFeedback dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ZuFeedback"));
    // Width may be 552 or 553 while the height is fixed at 358; placement uses 553 by 358.
    QCOMPARE(dialog.minimumSize(), QSize(552, 358));
    QCOMPARE(dialog.maximumSize(), QSize(553, 358));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    auto *title = child<ZuStyleWidgetTitle>(&dialog, "widget");
    QCOMPARE(title->titleLabel()->text(), QStringLiteral("Feedback"));
    QCOMPARE(title->moveTarget(), static_cast<QWidget *>(&dialog));
    QCOMPARE(child<QLabel>(&dialog, "label_3")->text(),
             QStringLiteral("Send us your comments or technical problems about Tekmaro Vesto Free."));
    QVERIFY(child<QLabel>(&dialog, "label_3")->wordWrap());
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), QStringLiteral("E-mail:"));
    QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("Content:"));
    auto *email = child<QLineEdit>(&dialog, "lineEdit_email");
    QCOMPARE(email->placeholderText(), QStringLiteral("Enter your email address"));
    QCOMPARE(email->width(), 270);
    auto *text = child<QPlainTextEdit>(&dialog, "textEdit");
    QCOMPARE(text->placeholderText(),
             QStringLiteral("If you have any comments or suggestions, please write directly to us."));
    QVERIFY(!text->isUndoRedoEnabled());
    auto *box = child<QCheckBox>(&dialog, "checkBox");
    QCOMPARE(box->text(), QStringLiteral("Attach the log file (check the box to send automatically)."));
    QVERIFY(box->isChecked());
    auto *submit = child<ZuCustomNOButton>(&dialog, "pushButton");
    QCOMPARE(submit->text(), QStringLiteral("Submit"));
    QCOMPARE(submit->size(), QSize(90, 30));
    QCOMPARE(submit->stateImage(ZuCustomNOButton::Normal), QStringLiteral("big_button160_normal.png"));
    QVERIFY(submit->stateImage(ZuCustomNOButton::Disabled).isEmpty());
}

void TestZuFeedback::fonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("labelPx");
    QTest::addColumn<int>("checkBoxPx");
    QTest::addColumn<int>("fieldPx");
    // Columns are label, check box and field pixel sizes; the last row shows the language match is
    // exact, since lowercase german gets the English sizes.
    QTest::newRow("English") << "English" << 14 << 14 << 12;
    QTest::newRow("German") << "German" << 14 << 14 << 13;
    QTest::newRow("French") << "French" << 14 << 13 << 11;
    QTest::newRow("german is case-sensitive") << "german" << 14 << 14 << 12;
}

void TestZuFeedback::fonts()
{
    QFETCH(QString, language);
    QFETCH(int, labelPx);
    QFETCH(int, checkBoxPx);
    QFETCH(int, fieldPx);
    // Set before the dialog is built, because the sizes are checked straight after construction.
    currentLanguage = language;
    ZuFeedback dialog;
    QCOMPARE(child<QLabel>(&dialog, "label_3")->font().pixelSize(), labelPx);
    QCOMPARE(child<QLabel>(&dialog, "label_2")->font().pixelSize(), labelPx);
    QCOMPARE(child<QCheckBox>(&dialog, "checkBox")->font().pixelSize(), checkBoxPx);
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_email")->font().pixelSize(), fieldPx);
    QCOMPARE(child<QPlainTextEdit>(&dialog, "textEdit")->font().pixelSize(), fieldPx);
}

void TestZuFeedback::validation_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // Only truly empty input gets the enter-your-address message; blank-only input counts as
    // invalid, like an address without an at sign.
    QTest::newRow("empty") << ""
                           << "Please enter your email address.";
    QTest::newRow("blanks") << "   "
                            << "Please enter a valid email address.";
    QTest::newRow("no at") << "user.example.org"
                           << "Please enter a valid email address.";
}

void TestZuFeedback::validation()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    ZuFeedback dialog;
    dialog.show();
    child<QLineEdit>(&dialog, "lineEdit_email")->setText(address);
    child<QPlainTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("kept"));
    // One Ok is queued for the warning; pendingAnswers of zero afterwards shows a box was shown
    // and took it.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    child<ZuCustomNOButton>(&dialog, "pushButton")->click();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), message);
    // The dialog stays open, usable, with what was typed.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isEnabled());
    QVERIFY(!dialog.isSending());
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_email")->text(), address);
    QCOMPARE(child<QPlainTextEdit>(&dialog, "textEdit")->toPlainText(), QStringLiteral("kept"));
}

void TestZuFeedback::body_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    // Address, version and text are joined with newlines and UTF-8 encoded, so ü and ß take two
    // bytes each. The literal is split after the last escape so the following e is not read as
    // another hex digit.
    QTest::newRow("text") << "a@b"
                          << "1.2.3.4" << QString::fromUtf8("Hallo Grüße\nzwei")
                          << QByteArray("a@b\n1.2.3.4\nHallo Gr\xc3\xbc\xc3\x9f"
                                        "e\nzwei");
    // Empty text is replaced by a fixed feedback line; the address is only joined, not checked, so
    // a lone at sign passes through.
    QTest::newRow("empty text") << "@"
                                << "1.0"
                                << "" << QByteArray("@\n1.0\nTekmaro Vesto Free Feedback.");
    // An empty version still leaves its line, giving a@b, a blank line, then x.
    QTest::newRow("no version") << "a@b"
                                << ""
                                << "x" << QByteArray("a@b\n\nx");
}

void TestZuFeedback::body()
{
    QFETCH(QString, address);
    QFETCH(QString, version);
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    // composeBody is static, so no dialog is built.
    QCOMPARE(ZuFeedback::composeBody(address, version, text), body);
}

void TestZuFeedback::attachmentChoice_data()
{
    QTest::addColumn<bool>("dump");
    QTest::addColumn<bool>("dumpIsFolder");
    QTest::addColumn<bool>("programLog");
    QTest::addColumn<bool>("libraryLog");
    QTest::addColumn<QStringList>("expected");
    // Expected order is dump, program log, library log, each relative to the application folder.
    const QString dump = QStringLiteral("crashcore.dmp");
    const QString program = QStringLiteral("kelo.log");
    const QString library = QStringLiteral("log/zudriver.log");
    QTest::newRow("all three") << true << false << true << true << QStringList{dump, program, library};
    QTest::newRow("the program's log") << false << false << true << false << QStringList{program};
    QTest::newRow("both logs") << false << false << true << true << QStringList{program, library};
    // A folder named crashcore.dmp is skipped and this row has no library log, so only the program
    // log remains.
    QTest::newRow("dump a folder") << true << true << true << false << QStringList{program};
    QTest::newRow("none") << false << false << false << false << QStringList{};
}

void TestZuFeedback::attachmentChoice()
{
    QFETCH(bool, dump);
    QFETCH(bool, dumpIsFolder);
    QFETCH(bool, programLog);
    QFETCH(bool, libraryLog);
    QFETCH(QStringList, expected);
    // The dump is created as a folder or as an empty file, per row.
    if (dump && dumpIsFolder) {
        QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("crashcore.dmp")));
    } else if (dump) {
        QFile f(appFile(QStringLiteral("crashcore.dmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The program's log is in the working folder, here the application folder.
    QFile::remove(appFile(QStringLiteral("kelo.log")));
    if (programLog)
        writeLog("attachment choice");
    if (libraryLog) {
        QFile f(appFile(QStringLiteral("log/zudriver.log")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList paths;
    // Expected names become absolute paths in the same order, since the comparison is
    // order-sensitive.
    for (const QString &name : expected)
        paths << appFile(name);
    QCOMPARE(ZuFeedback::attachmentPaths(), paths);
}

void TestZuFeedback::crashDumpOfTheWorkingFolder_data()
{
    QTest::addColumn<bool>("inWorkingFolder");
    QTest::addColumn<bool>("inAppFolder");
    QTest::addColumn<QString>("expected"); // "work", "app" or empty
    QTest::newRow("where the crash filter writes it") << true << false << QStringLiteral("work");
    QTest::newRow("beside the program") << false << true << QStringLiteral("app");
    QTest::newRow("both: the one the crash filter wrote") << true << true << QStringLiteral("work");
    QTest::newRow("neither") << false << false << QString();
}

// The crash filter writes its dump in the working folder, which need not be the
// application folder (a start from a shortcut or a terminal elsewhere).
void TestZuFeedback::crashDumpOfTheWorkingFolder()
{
    QFETCH(bool, inWorkingFolder);
    QFETCH(bool, inAppFolder);
    QFETCH(QString, expected);
    // A working folder apart from the application folder, so the two dump locations can be told
    // apart.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(work.path()));
    // Restores the working folder on every exit, including an early return from a failed QVERIFY,
    // so later tests keep writing the program log into the application folder.
    const auto back = qScopeGuard([this] { QDir::setCurrent(m_appDir.path()); });
    const QString workDump = QDir(work.path()).filePath(QStringLiteral("crashcore.dmp"));
    const QString appDump = appFile(QStringLiteral("crashcore.dmp"));
    // Writes an empty dump into each folder the row asks for.
    for (const auto &[wanted, path] : {std::pair{inWorkingFolder, workDump}, std::pair{inAppFolder, appDump}}) {
        if (!wanted)
            continue;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // When both dumps exist only the working-folder one is expected, so each row attaches at most
    // one dump.
    QStringList paths;
    if (expected == QLatin1String("work"))
        paths << workDump;
    else if (expected == QLatin1String("app"))
        paths << appDump;
    QCOMPARE(ZuFeedback::attachmentPaths(), paths);
}

void TestZuFeedback::placement_data()
{
    QTest::addColumn<QPoint>("centred");
    QTest::addColumn<QPoint>("expected");
    // A position already inside the screen margins is kept as is.
    QTest::newRow("inside") << QPoint(300, 200) << QPoint(300, 200);
    // Left and top are clamped up to a 10 pixel margin.
    QTest::newRow("left and above") << QPoint(-40, -3) << QPoint(10, 10);
    // The right edge keeps 10 pixels free: 1920 - 553 - 10 gives x 1357.
    QTest::newRow("right edge") << QPoint(1800, 200) << QPoint(1920 - 553 - 10, 200);
    // The bottom keeps 40 pixels free: 1080 - 358 - 40 gives y 682.
    QTest::newRow("bottom edge") << QPoint(300, 900) << QPoint(300, 1080 - 358 - 40);
}

void TestZuFeedback::placement()
{
    QFETCH(QPoint, centred);
    QFETCH(QPoint, expected);
    // placement is a pure static function of the centred point, dialog size and screen size.
    QCOMPARE(ZuFeedback::placement(centred, QSize(553, 358), QSize(1920, 1080)), expected);

    // Shown over a parent, the dialog sits centred on it.
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    parent.show();
    ZuFeedback dialog(&parent);
    dialog.show();
    // With a 553-wide dialog, (800 - 553) / 2 is 123 by integer division and (600 - 358) / 2 is
    // 121, mapped to global coordinates through the parent.
    const QPoint centre = parent.mapToGlobal(QPoint((800 - dialog.width()) / 2, (600 - dialog.height()) / 2));
    QCOMPARE(dialog.pos(), centre);
}

void TestZuFeedback::settings()
{
    // Nothing configured: no server, no account, TLS required, the usual port.
    FeedbackMailSettings defaults = FeedbackMailSettings::load();
    // With no config.ini, host, account, recipient and password are all empty.
    QVERIFY(defaults.host.isEmpty());
    QVERIFY(defaults.account.isEmpty());
    QVERIFY(defaults.recipient.isEmpty());
    QVERIFY(defaults.password.isEmpty());
    QCOMPARE(defaults.port, 25);
    QVERIFY(defaults.requireTls);
    QCOMPARE(defaults.timeoutMs, 30000);

    {
        // The inner scope destroys QSettings, which writes config.ini before load reads it.
        QSettings config(appFile(QStringLiteral("config.ini")), QSettings::IniFormat);
        // Values are stored as text, with spaces around the host, so load must trim the host,
        // parse port and flag from strings, and fall back to 30 seconds for a timeout that is not
        // a number.
        config.setValue(QStringLiteral("Mail/Host"), QStringLiteral(" mail.example.org "));
        config.setValue(QStringLiteral("Mail/Port"), QStringLiteral("587"));
        config.setValue(QStringLiteral("Mail/RequireTls"), QStringLiteral("false"));
        config.setValue(QStringLiteral("Mail/TimeoutSeconds"), QStringLiteral("junk"));
        config.setValue(QStringLiteral("Mail/Password"), QStringLiteral("ignored"));
    }
    const FeedbackMailSettings set = FeedbackMailSettings::load();
    QCOMPARE(set.host, QStringLiteral("mail.example.org"));
    QCOMPARE(set.port, 587);
    QVERIFY(!set.requireTls);
    QCOMPARE(set.timeoutMs, 30000);
    // A password beside the program is never read.
    QVERIFY(set.password.isEmpty());

    // An unfilled configuration fails at once, without a connection, and says so.
    ZuFeedback dialog;
    // Only an address is filled in; config.ini was left with no account or recipient.
    dialog.show();
    child<QLineEdit>(&dialog, "lineEdit_email")->setText(QStringLiteral("a@b"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    child<ZuCustomNOButton>(&dialog, "pushButton")->click();
    // The failure is reported asynchronously, so the event loop must spin before the box text is
    // read.
    QTRY_VERIFY(!dialog.isSending());
    // Failure texts are the word Failed, an HTML line break, then the reason.
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Failed<br>No mail server is set up for feedback."));
    QVERIFY(dialog.isVisible());
}

void TestZuFeedback::passwordSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // Only a file readable and writable by its owner alone is read, and only its first line; group
    // or world read bits or a symlink make it ignored.
    QTest::newRow("own file") << "0600"
                              << "from-file";
    QTest::newRow("readable by group") << "0640"
                                       << "";
    QTest::newRow("readable by all") << "0644"
                                     << "";
    QTest::newRow("symlink") << "link"
                             << "";
    // The file is still written for this row, so the environment variable wins over a valid file.
    QTest::newRow("environment wins") << "env"
                                      << "from-env";
    QTest::newRow("none") << "none"
                          << "";
}

void TestZuFeedback::passwordSources()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QString path = FeedbackMailSettings::passwordFilePath();
    // Confirms the redirect took effect, so the test does not write into the real user's
    // configuration.
    QVERIFY(path.startsWith(m_configHome.path()));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind != QLatin1String("none")) {
        // For the symlink row the content goes to a .real file, and the password path later
        // becomes a link to it.
        const QString target = kind == QLatin1String("link") ? path + QStringLiteral(".real") : path;
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("from-file\nsecond line\n");
        f.close();
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
        if (kind == QLatin1String("0640"))
            perms |= QFile::ReadGroup;
        if (kind == QLatin1String("0644"))
            perms |= QFile::ReadGroup | QFile::ReadOther;
        // Permissions go on the real file; in the link row the link is then created beside it.
        QVERIFY(f.setPermissions(perms));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, path));
    }
    if (kind == QLatin1String("env"))
        qputenv("VESTO_MAIL_PASSWORD", "from-env");
    QCOMPARE(FeedbackMailSettings::load().password, expected);
    // Removes the link target; cleanup removes the password path itself.
    QFile::remove(path + QStringLiteral(".real"));

    // The same file in the application folder is refused even when well kept.
    const QString beside = appFile(QStringLiteral("mail-password"));
    QFile f(beside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("beside");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    // A file restricted to its owner is still refused here, so its location alone decides.
    QVERIFY(FeedbackMailSettings::readPasswordFile(beside).isEmpty());
    QFile::remove(beside);
}

void TestZuFeedback::submit_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("attach");
    // Modes pick a scripted server behaviour; on success the box lists the attached file names
    // after a line break.
    QTest::newRow("accepted") << "normal"
                              << "Submitted successfully.<br>Attached: crashcore.dmp, kelo.log, zudriver.log" << true;
    // Files lie beside the program, but the user unticked the box: no file part.
    QTest::newRow("accepted, box unticked") << "normal"
                                            << "Submitted successfully." << false;
    // Every failure row leaves the attachment box ticked, so the result does not depend on
    // attachments.
    QTest::newRow("recipient refused") << "refuse-rcpt"
                                       << "Failed<br>The mail server refused the mail." << true;
    QTest::newRow("silent server") << "never-greet"
                                   << "Failed<br>The mail server did not answer in time." << true;
    QTest::newRow("STARTTLS refused") << "refuse-tls"
                                      << "Failed<br>No secure connection to the mail server could be made." << true;
    // The peer took the whole mail and closed instead of answering: it may have arrived.
    QTest::newRow("connection lost at the end")
        << "drop-at-end"
        << "Failed<br>The connection to the mail server was lost; the mail may not have been sent." << true;
}

void TestZuFeedback::submit()
{
    QFETCH(QString, mode);
    QFETCH(QString, shown);
    QFETCH(bool, attach);
    SmtpTestServer server;
    QString error;
    // Starts the server in the row's mode; the settings written next use a timeout of 1 for
    // never-greet, so that row gives up quickly, and 10 otherwise, with false as the last argument
    // only for the drop modes.
    QVERIFY2(server.start(mode, m_certs.trustedCertPath(), m_certs.trustedKeyPath(), QString::fromLatin1(kUser),
                          kPassword, &error),
             qPrintable(error));
    // The scripted peers offer no TLS.
    server.writeMailSettings(appFile(QStringLiteral("config.ini")), m_certs.caCertPath(),
                             mode == QLatin1String("never-greet") ? 1 : 10, !mode.startsWith(QLatin1String("drop")));
    // The password comes from the environment, which passwordSources shows wins over the file.
    qputenv("VESTO_MAIL_PASSWORD", kPassword);
    {
        // The scope closes both files so their bytes are on disk before the dialog attaches them.
        QFile dump(appFile(QStringLiteral("crashcore.dmp")));
        QVERIFY(dump.open(QIODevice::WriteOnly));
        dump.write("dump bytes\n");
        QFile library(appFile(QStringLiteral("log/zudriver.log")));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.write("library line\n");
    }
    // A known line in the program's log lets the attached copy be checked for it.
    writeLog("feedback test: before the submission");

    ZuFeedback dialog;
    dialog.show();
    child<QLineEdit>(&dialog, "lineEdit_email")->setText(QStringLiteral("reporter@example.org"));
    // A line holding only a dot exercises SMTP dot-stuffing; the received body must still show the
    // lone dot.
    child<QPlainTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("Line one\n.\nLine three"));
    child<QCheckBox>(&dialog, "checkBox")->setChecked(attach);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    auto *submit = child<ZuCustomNOButton>(&dialog, "pushButton");
    submit->click();
    // Busy until the worker ends: the form is disabled and says so.
    QVERIFY(dialog.isSending());
    QVERIFY(!child<QWidget>(&dialog, "widget_2")->isEnabled());
    QCOMPARE(submit->text(), QStringLiteral("Sending..."));

    // Waits up to 30 seconds for the worker and its result box.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isSending(), 30000);
    // The queued Ok was taken by the result box.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), shown);
    if (mode != QLatin1String("normal")) {
        // A failure keeps the dialog and the report for another try.
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QPlainTextEdit>(&dialog, "textEdit")->toPlainText(), QStringLiteral("Line one\n.\nLine three"));
        QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_email")->text(), QStringLiteral("reporter@example.org"));
        // Failure rows deliver nothing, including drop-at-end, where the peer closed before
        // acknowledging.
        QCOMPARE(server.messageCount(), 0);
        return;
    }
    QVERIFY(!dialog.isVisible());
    // QTRY because the server may record the message after the dialog has already reported
    // success.
    QTRY_COMPARE(server.messageCount(), 1);
    const QJsonObject summary = server.summary(1);
    QCOMPARE(summary.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Subject")).toString(),
             QStringLiteral("Tekmaro Vesto Pro for Win Feedback!"));
    const QJsonArray parts = summary.value(QStringLiteral("parts")).toArray();
    // One text part, plus three files when the box is ticked.
    QCOMPARE(parts.size(), attach ? 4 : 1);
    const auto payload = [&parts](int i) {
        return SmtpTestServer::readFile(parts.at(i).toObject().value(QStringLiteral("payload")).toString());
    };
    const auto filename = [&parts](int i) {
        return parts.at(i).toObject().value(QStringLiteral("filename")).toString();
    };
    const QByteArray version = VersionHelper().readFileVersion(QCoreApplication::applicationFilePath()).toUtf8();
    // The body arrives with CRLF line endings: address, version, then text; the expected version
    // is the test binary's file version.
    QCOMPARE(payload(0), "reporter@example.org\r\n" + version + "\r\nLine one\r\n.\r\nLine three");
    if (!attach) {
        QVERIFY(filename(0).isEmpty());
        return;
    }
    QCOMPARE(filename(1), QStringLiteral("crashcore.dmp"));
    QCOMPARE(payload(1), QByteArray("dump bytes\n"));
    // The program's own log, as it was when the user submitted.
    QCOMPARE(filename(2), QStringLiteral("kelo.log"));
    QVERIFY(payload(2).contains("feedback test: before the submission"));
    // The attachment is a snapshot taken at submission: its first 200 bytes must match the start
    // of the current log, which may have grown since.
    QVERIFY(SmtpTestServer::readFile(appFile(QStringLiteral("kelo.log"))).startsWith(payload(2).left(200)));
    QCOMPARE(filename(3), QStringLiteral("zudriver.log"));
    QCOMPARE(payload(3), QByteArray("library line\n"));
}

// With the server down the report stays: the dialog tells why, keeps the address,
// the text and the attachment choice, copies the text, and a second try goes.
void TestZuFeedback::failedSendKeepsTheReport()
{
    // A free local port is taken and released when the scope ends, leaving a port that refuses
    // connections.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    {
        QSettings config(appFile(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("Mail/Host"), QStringLiteral("127.0.0.1"));
        config.setValue(QStringLiteral("Mail/Port"), closedPort);
        config.setValue(QStringLiteral("Mail/Account"), QString::fromLatin1(kUser));
        config.setValue(QStringLiteral("Mail/Recipient"), QStringLiteral("support@localhost"));
        // A 10 second timeout keeps the failed attempt well within the 20 second wait below.
        config.setValue(QStringLiteral("Mail/TimeoutSeconds"), 10);
    }
    // The account and recipient are set, so the failure comes from the connection rather than from
    // missing settings.
    qputenv("VESTO_MAIL_PASSWORD", kPassword);

    ZuFeedback dialog;
    dialog.show();
    const QString address = QStringLiteral("reporter@example.org");
    const QString text = QStringLiteral("The scan stopped.\nTwice.");
    child<QLineEdit>(&dialog, "lineEdit_email")->setText(address);
    child<QPlainTextEdit>(&dialog, "textEdit")->setPlainText(text);
    // Unticked so the test can check the choice survives a failure.
    child<QCheckBox>(&dialog, "checkBox")->setChecked(false);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    child<ZuCustomNOButton>(&dialog, "pushButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isSending(), 20000);
    // A refused connection has its own reason text, apart from a timeout or a refused mail.
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Failed<br>The mail server could not be reached."));

    QVERIFY(dialog.isVisible());
    QVERIFY(child<QWidget>(&dialog, "widget_2")->isEnabled());
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_email")->text(), address);
    QCOMPARE(child<QPlainTextEdit>(&dialog, "textEdit")->toPlainText(), text);
    QVERIFY(!child<QCheckBox>(&dialog, "checkBox")->isChecked());
    auto *status = child<QLabel>(&dialog, "labelStatus");
    QVERIFY(status);
    QVERIFY(status->isVisible());
    // The status label gives the same reason after Not sent, without the HTML break.
    QCOMPARE(status->text(), QStringLiteral("Not sent: The mail server could not be reached."));
    auto *copy = child<ZuCustomNOButton>(&dialog, "pushButtonCopy");
    QVERIFY(copy);
    QVERIFY(copy->isVisible());
    copy->click();
    // Copy puts the address, a newline and the text on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), address + QLatin1Char('\n') + text);

    // The server is back: the same report goes.
    SmtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral("normal"), m_certs.trustedCertPath(), m_certs.trustedKeyPath(),
                          QString::fromLatin1(kUser), kPassword, &error),
             qPrintable(error));
    // The same dialog sends again, so the new port must be read at submit time rather than when
    // the dialog was built.
    server.writeMailSettings(appFile(QStringLiteral("config.ini")), m_certs.caCertPath(), 10);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    child<ZuCustomNOButton>(&dialog, "pushButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isSending(), 30000);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Submitted successfully."));
    QVERIFY(!dialog.isVisible());
    QTRY_COMPARE(server.messageCount(), 1);
    const QJsonArray parts = server.summary(1).value(QStringLiteral("parts")).toArray();
    // The box stayed unticked from the first try, so only the text part goes.
    QCOMPARE(parts.size(), 1);
    QVERIFY(SmtpTestServer::readFile(parts.at(0).toObject().value(QStringLiteral("payload")).toString())
                .endsWith("The scan stopped.\r\nTwice."));
}

void TestZuFeedback::closingCancelsTheSend_data()
{
    QTest::addColumn<bool>("deleteAtOnce");
    QTest::newRow("title bar close button") << false;
    QTest::newRow("dialog deleted after the close") << true;
}

// Closing the dialog while the server keeps it waiting ends the send: the dialog
// is gone as soon as the click is handled, no result box follows, and the worker
// ends long before the server's time-out.
void TestZuFeedback::closingCancelsTheSend()
{
    QFETCH(bool, deleteAtOnce);
    SmtpTestServer server;
    QString error;
    // No certificate or key is given; in never-greet mode the server accepts the connection but
    // does not answer.
    QVERIFY2(server.start(QStringLiteral("never-greet"), QString(), QString(), QString::fromLatin1(kUser), kPassword,
                          &error),
             qPrintable(error));
    // A 600 timeout keeps the client waiting far past the test's waits, so only cancellation can
    // end the send in time.
    server.writeMailSettings(appFile(QStringLiteral("config.ini")), QString(), 600);
    qputenv("VESTO_MAIL_PASSWORD", kPassword);

    // Held in a unique_ptr so one row can destroy the dialog while its send is still running.
    auto dialog = std::make_unique<ZuFeedback>();
    dialog->show();
    child<QLineEdit>(dialog.get(), "lineEdit_email")->setText(QStringLiteral("reporter@example.org"));
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok); // must stay unused
    child<ZuCustomNOButton>(dialog.get(), "pushButton")->click();
    QVERIFY(dialog->isSending());
    // Waits until the worker has connected, so the close lands while it waits for a greeting.
    QTRY_VERIFY_WITH_TIMEOUT(server.events().contains(QStringLiteral("CONNECT")), 20000);

    child<QAbstractButton>(dialog.get(), "pushButton_close")->click();
    // One event-loop pass handles the click; the dialog must already be hidden afterwards.
    QCoreApplication::processEvents();
    QVERIFY(!dialog->isVisible());
    // Destroying the dialog mid-send must return promptly and show no result box.
    if (deleteAtOnce)
        dialog.reset(); // as a caller that ran exec() on the stack does
    else
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isSending(), 60000);
    // The Ok queued before the click is still pending, so no result box appeared.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    ZuMessageBox::clearNextAnswers();
    // The client got no further than connecting: no EHLO reached the server.
    QVERIFY(!server.events().contains(QStringLiteral("EHLO")));
}

QTEST_MAIN(TestZuFeedback)
#include "TestZuFeedback.moc"
