/*
 * Drives the mail client's Send against a scripted local SMTP server and checks what the server
 * received, what the client reports, and what reaches the terminal and the log. initTestCase makes
 * the certificates once. Each test then starts its own SmtpTestServer in a named mode and builds a
 * CSmtpMail aimed at its port. It sets the TLS, time-out and trust options, calls Send, and
 * compares the returned code, failure() and the server's recorded events and messages.
 * OutputCapture swaps the process's stdout and stderr for files around a send, so the secrecy
 * tests can search what was printed.
 */
#include "CSmtpMail.h"
#include "HttpsTestServer.h"
#include "SmtpTestServer.h"

#include <QJsonArray>
#include <QThread>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

// The mail client against a real local SMTP server (aiosmtpd) with a
// throwaway CA made for this run.
class TestSmtpMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void base64Vectors_data();
    void base64Vectors();
    void attachmentList();
    void conversation_data();
    void conversation();
    void secretsNeverLogged();
    void echoedCredentialsNeverLogged();
    void unusableSettingsNeverConnect_data();
    void unusableSettingsNeverConnect();
    void subjectStaysOneHeaderLine_data();
    void subjectStaysOneHeaderLine();
    void misbehavingServers_data();
    void misbehavingServers();
    void cancelEndsAWaitingSend();

private:
    // Picks the server's certificate and key pair; certPath and keyPath map any value other than
    // Trusted or Untrusted to the wrong-name pair.
    enum Cert { Trusted, Untrusted, WrongName };
    // How conversation prepares the attachment: none added, a 6001-byte file, a zero-byte file, or
    // a path that is added but never written, so reading it fails.
    enum Attachment { NoFile, File6001, EmptyFile, MissingFile };

    QString certPath(int cert) const;
    QString keyPath(int cert) const;

    // Holds the run's CA and the three server certificate pairs made in initTestCase; its CA
    // certificate is the one each client is told to trust.
    TestCertificates m_certs;
    // Working directory for the whole run; it is removed together with the test object.
    QTemporaryDir m_work;
};

namespace {
// Account and password the server is always started with; rows that give the client another
// password expect the login to be refused.
const char kUser[] = "feedback@localhost";
const char kPassword[] = "s3cret-Pa55-W0rd";
const char kRecipient[] = "support@localhost";

// Redirects the process's stdout and stderr into files while it lives, with the debug
// lines asked for: what a user who asks for them would see in the terminal.
class OutputCapture
{
public:
    // Order matters. Pending stdio buffers are flushed first, so output written earlier still
    // reaches the terminal. Descriptors 1 and 2 are then saved with dup, and only after that are
    // the files put in their place with dup2. The files are truncated on open, so each capture
    // starts empty, and the debug variable is set before any send runs.
    OutputCapture()
    {
        qputenv("VESTO_DEBUG", "1");
        m_outPath = QFile::encodeName(m_dir.filePath(QStringLiteral("stdout")));
        m_errPath = QFile::encodeName(m_dir.filePath(QStringLiteral("stderr")));
        fflush(stdout);
        fflush(stderr);
        m_savedOut = dup(1);
        m_savedErr = dup(2);
        m_outFd = open(m_outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        m_errFd = open(m_errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(m_outFd, 1);
        dup2(m_errFd, 2);
    }
    ~OutputCapture() { stop(); }
    // Flushing before the restore makes everything still buffered land in the files. A second
    // call, such as the destructor's after an explicit stop, returns at once because the saved
    // descriptors were reset to -1.
    void stop()
    {
        if (m_savedOut < 0)
            return;
        fflush(stdout);
        fflush(stderr);
        dup2(m_savedOut, 1);
        dup2(m_savedErr, 2);
        close(m_savedOut);
        close(m_savedErr);
        close(m_outFd);
        close(m_errFd);
        m_savedOut = m_savedErr = -1;
        qunsetenv("VESTO_DEBUG");
    }
    // The files live in m_dir, so they can only be read while the capture object exists.
    QByteArray out() const { return SmtpTestServer::readFile(QString::fromLocal8Bit(m_outPath)); }
    QByteArray err() const { return SmtpTestServer::readFile(QString::fromLocal8Bit(m_errPath)); }

private:
    QTemporaryDir m_dir;
    QByteArray m_outPath;
    QByteArray m_errPath;
    int m_savedOut = -1;
    int m_savedErr = -1;
    int m_outFd = -1;
    int m_errFd = -1;
};

// Worked values: i = 1 gives 7, i = 255 gives 1785 & 0xff = 249, and i = 256 gives (1792 + 1) &
// 0xff = 1. The i / 256 term shifts each 256-byte block against the one before it.
QByteArray attachmentBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xff); // every byte value, no pattern of 3
    return bytes;
}
} // namespace

// Every conversation needs these certificates, and a failed QVERIFY here skips all the tests of
// the case.
void TestSmtpMail::initTestCase()
{
    QString error;
    QVERIFY2(m_certs.generate(&error), qPrintable(error));
    QVERIFY2(m_certs.generateWrongName(&error), qPrintable(error));
    QVERIFY(m_work.isValid());
    // kelo.log lands in the working folder.
    QVERIFY(QDir::setCurrent(m_work.path()));
}

QString TestSmtpMail::certPath(int cert) const
{
    return cert == Trusted     ? m_certs.trustedCertPath()
           : cert == Untrusted ? m_certs.untrustedCertPath()
                               : m_certs.wrongNameCertPath();
}

QString TestSmtpMail::keyPath(int cert) const
{
    return cert == Trusted     ? m_certs.trustedKeyPath()
           : cert == Untrusted ? m_certs.untrustedKeyPath()
                               : m_certs.wrongNameKeyPath();
}

// Known input and output pairs, plus three high bytes whose encoding uses both non-alphanumeric
// characters of the base64 alphabet.
void TestSmtpMail::base64Vectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("encoded");
    // RFC 4648, section 10.
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    QTest::newRow("high bytes") << QByteArray("\xfb\xff\xbf", 3) << QByteArray("+/+/");
}

void TestSmtpMail::base64Vectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, encoded);
    const QByteArray out = CSmtpMail::Base64Encode(input.constData(), input.size());
    QCOMPARE(out, encoded);
    // Padded length rule: each started group of three input bytes yields four characters. For
    // example, 4 input bytes give 4 * ((4 + 2) / 3) = 8, matching Zm9vYg==, and the empty row
    // gives 0.
    QCOMPARE(out.size(), 4 * ((input.size() + 2) / 3));
    // A null pointer yields a null QByteArray even when a non-zero length is given.
    QVERIFY(CSmtpMail::Base64Encode(nullptr, 3).isNull());
}

// name is the final path component, with either '/' or '\\' as the separator, while path keeps
// what was passed; an equal path added twice is kept as two entries.
void TestSmtpMail::attachmentList()
{
    CSmtpMail mail;
    mail.AddAttachment(QStringLiteral("plain.log"));
    mail.AddAttachment(QStringLiteral("/a/b/crashcore.dmp"));
    mail.AddAttachment(QStringLiteral("C:\\x\\zudriver.log"));
    mail.AddAttachment(QStringLiteral("/a/b/crashcore.dmp"));
    QCOMPARE(mail.attachments().size(), size_t(4));
    QCOMPARE(mail.attachments()[0].name, QStringLiteral("plain.log"));
    QCOMPARE(mail.attachments()[1].name, QStringLiteral("crashcore.dmp"));
    QCOMPARE(mail.attachments()[2].name, QStringLiteral("zudriver.log"));
    // Only the first of two equal paths goes.
    mail.RemoveAttachment(QStringLiteral("/a/b/crashcore.dmp"));
    // After the first match is removed, the Windows-style path moves to index 1 and the later
    // duplicate to index 2.
    QCOMPARE(mail.attachments().size(), size_t(3));
    QCOMPARE(mail.attachments()[1].path, QStringLiteral("C:\\x\\zudriver.log"));
    QCOMPARE(mail.attachments()[2].path, QStringLiteral("/a/b/crashcore.dmp"));
    // Removing a path that is not in the list leaves the list unchanged.
    mail.RemoveAttachment(QStringLiteral("nothing"));
    QCOMPARE(mail.attachments().size(), size_t(3));
    mail.ClearAttachments();
    QVERIFY(mail.attachments().empty());
}

// Each row names a server mode, the certificate it presents, the password the client sends,
// whether TLS is required, and the body and attachment. It also gives the expected Send code, the
// failure category and what the server saw. The rows use 0 for sent, 3 for a refused login, 4 for
// an unreadable attachment and 1 for every other failure.
void TestSmtpMail::conversation_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("cert");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("requireTls");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("attachment");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("authSent");  // the server saw AUTH
    QTest::addColumn<bool>("delivered"); // the server kept a message
    QTest::addColumn<int>("failure");    // what the client tells the user

    const QByteArray text = "user@example.org\n1.0.0.0\nThe scan found nothing.";
    // Puts a lone '.' line and lines starting with '.' into the data, then a 3000-byte line that
    // must reach the wire broken up to pass the 76-byte line check in conversation.
    const QByteArray dots = "first\n.\n.x\n..two\n" + QByteArray(3000, 'p') + "\nlast line ends here.";
    // 1. STARTTLS, a verified certificate and an attachment one byte past two base64 chunks.
    QTest::newRow("starttls with attachment") << "normal" << int(Trusted) << QByteArray(kPassword) << true << text
                                              << int(File6001) << 0 << true << true << int(CSmtpMail::Failure::None);
    // 2.
    QTest::newRow("bad password") << "normal" << int(Trusted) << QByteArray("wrong") << true << text << int(NoFile) << 3
                                  << true << false << int(CSmtpMail::Failure::LoginRefused);
    // 3. A certificate no trusted CA vouches for, or one for another name: no login.
    QTest::newRow("untrusted CA") << "normal" << int(Untrusted) << QByteArray(kPassword) << true << text << int(NoFile)
                                  << 1 << false << false << int(CSmtpMail::Failure::NoTls);
    QTest::newRow("wrong host name") << "normal" << int(WrongName) << QByteArray(kPassword) << true << text
                                     << int(NoFile) << 1 << false << false << int(CSmtpMail::Failure::NoTls);
    // 4. No TLS offered: the credentials never go out in the clear...
    QTest::newRow("no TLS offered") << "notls" << int(Trusted) << QByteArray(kPassword) << true << text << int(NoFile)
                                    << 1 << false << false << int(CSmtpMail::Failure::NoTls);
    // ...unless the settings say so.
    QTest::newRow("no TLS, plain allowed") << "notls" << int(Trusted) << QByteArray(kPassword) << false << text
                                           << int(NoFile) << 0 << true << true << int(CSmtpMail::Failure::None);
    // STARTTLS offered, then refused: no secure connection, whatever the settings allow.
    QTest::newRow("STARTTLS refused, 454") << "refuse-tls" << int(Trusted) << QByteArray(kPassword) << false << text
                                           << int(NoFile) << 1 << false << false << int(CSmtpMail::Failure::NoTls);
    QTest::newRow("STARTTLS refused, 5xx") << "refuse-tls-5xx" << int(Trusted) << QByteArray(kPassword) << true << text
                                           << int(NoFile) << 1 << false << false << int(CSmtpMail::Failure::NoTls);
    // 5. A refused envelope or message is a failure.
    QTest::newRow("sender refused") << "refuse-mail" << int(Trusted) << QByteArray(kPassword) << true << text
                                    << int(NoFile) << 1 << true << false << int(CSmtpMail::Failure::Refused);
    QTest::newRow("recipient refused") << "refuse-rcpt" << int(Trusted) << QByteArray(kPassword) << true << text
                                       << int(NoFile) << 1 << true << false << int(CSmtpMail::Failure::Refused);
    QTest::newRow("message refused") << "refuse-data" << int(Trusted) << QByteArray(kPassword) << true << text
                                     << int(NoFile) << 1 << true << false << int(CSmtpMail::Failure::Refused);
    // 6. Lines that would end the data or look like it, and a long paragraph.
    QTest::newRow("dots and long paragraph") << "normal" << int(Trusted) << QByteArray(kPassword) << true << dots
                                             << int(NoFile) << 0 << true << true << int(CSmtpMail::Failure::None);
    // Mixed line ends and a final bare CR: the expected payload in conversation turns both the CR
    // LF and the lone CR into CR LF.
    QTest::newRow("multi-byte text") << "normal" << int(Trusted) << QByteArray(kPassword) << true
                                     << QString::fromUtf8("Grüße\r\n日本語 --qwertyuiop--\r.").toUtf8() << int(NoFile)
                                     << 0 << true << true << int(CSmtpMail::Failure::None);
    // 7.
    QTest::newRow("missing attachment") << "normal" << int(Trusted) << QByteArray(kPassword) << true << text
                                        << int(MissingFile) << 4 << true << false
                                        << int(CSmtpMail::Failure::AttachmentUnreadable);
    QTest::newRow("empty attachment") << "normal" << int(Trusted) << QByteArray(kPassword) << true << text
                                      << int(EmptyFile) << 0 << true << true << int(CSmtpMail::Failure::None);
    // 8. A peer that accepts and says nothing.
    QTest::newRow("never greets") << "never-greet" << int(Trusted) << QByteArray(kPassword) << true << text
                                  << int(NoFile) << 1 << false << false << int(CSmtpMail::Failure::TimedOut);
    // 9. A connection closed before the greeting never opened; one closed later was lost,
    // and then the mail may have gone (the last peer took it whole).
    QTest::newRow("closed before the greeting")
        << "close-at-once" << int(Trusted) << QByteArray(kPassword) << false << text << int(NoFile) << 1 << false
        << false << int(CSmtpMail::Failure::NoConnection);
    QTest::newRow("lost in the message") << "drop-in-message" << int(Trusted) << QByteArray(kPassword) << false << text
                                         << int(File6001) << 1 << true << false
                                         << int(CSmtpMail::Failure::ConnectionLost);
    QTest::newRow("lost instead of the end's answer")
        << "drop-at-end" << int(Trusted) << QByteArray(kPassword) << false << text << int(NoFile) << 1 << true << false
        << int(CSmtpMail::Failure::ConnectionLost);
}

void TestSmtpMail::conversation()
{
    QFETCH(QString, mode);
    QFETCH(int, cert);
    QFETCH(QByteArray, password);
    QFETCH(bool, requireTls);
    QFETCH(QByteArray, body);
    QFETCH(int, attachment);
    QFETCH(int, expected);
    QFETCH(bool, authSent);
    QFETCH(bool, delivered);
    QFETCH(int, failure);

    SmtpTestServer server;
    QString error;
    QVERIFY2(server.start(mode, certPath(cert), keyPath(cert), QString::fromLatin1(kUser), kPassword, &error),
             qPrintable(error));

    QTemporaryDir files;
    QByteArray fileBytes;
    QString filePath = files.filePath(QStringLiteral("crashcore.dmp"));
    // For MissingFile the path is still added but nothing is written, so the client is handed a
    // file that does not exist.
    if (attachment == File6001 || attachment == EmptyFile) {
        fileBytes = attachmentBytes(attachment == File6001 ? 6001 : 0);
        QFile f(filePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fileBytes);
    }

    // Generous for a busy machine; short only where the time-out is the point.
    const int timeoutMs = mode == QLatin1String("never-greet") ? 1000 : 10000;
    // The port comes from the server, which chose it at start; the subject is checked again in the
    // received headers below.
    CSmtpMail mail(int(server.port()), QStringLiteral("localhost"), QString::fromLatin1(kUser),
                   QString::fromLatin1(password), QString::fromLatin1(kRecipient),
                   QStringLiteral("Tekmaro Vesto Pro for Win Feedback!"), body);
    // Adds the run's CA to those the client trusts; the untrusted-CA and wrong-host-name rows
    // still expect NoTls.
    mail.setExtraCaCertificates({m_certs.caCertificate()});
    mail.setRequireTls(requireTls);
    mail.setTimeout(timeoutMs);
    if (attachment != NoFile)
        mail.AddAttachment(filePath);

    // Send blocks until the conversation has ended, so failure() and the server's events can be
    // read right after it.
    QCOMPARE(mail.Send(), expected);
    QCOMPARE(int(mail.failure()), failure);

    QCOMPARE(server.events().contains(QStringLiteral("AUTH")), authSent);
    // An undelivered message is checked without waiting; the delivered case polls with
    // QTRY_COMPARE to give the server time to record it.
    if (!delivered) {
        QCOMPARE(server.messageCount(), 0);
        return;
    }
    QTRY_COMPARE(server.messageCount(), 1);
    // The server's parsed view of message 1: envelope, headers, any parser defects, and each MIME
    // part with its payload saved to a file whose path is given.
    const QJsonObject summary = server.summary(1);
    QCOMPARE(summary.value(QStringLiteral("defects")).toArray().size(), 0);
    QCOMPARE(summary.value(QStringLiteral("mail_from")).toString(), QString::fromLatin1(kUser));
    QCOMPARE(summary.value(QStringLiteral("rcpt_tos")).toArray().first().toString(), QString::fromLatin1(kRecipient));
    const QJsonObject headers = summary.value(QStringLiteral("headers")).toObject();
    QVERIFY(!headers.value(QStringLiteral("Date")).toString().isEmpty());
    QVERIFY(headers.value(QStringLiteral("Message-ID")).toString().startsWith(QLatin1Char('<')));
    QCOMPARE(headers.value(QStringLiteral("Subject")).toString(),
             QStringLiteral("Tekmaro Vesto Pro for Win Feedback!"));

    // The text part decodes to the body, its line ends made CRLF.
    const QJsonArray parts = summary.value(QStringLiteral("parts")).toArray();
    QCOMPARE(parts.size(), attachment == NoFile ? 1 : 2);
    const QJsonObject textPart = parts.at(0).toObject();
    QCOMPARE(textPart.value(QStringLiteral("content_type")).toString(), QStringLiteral("text/plain"));
    QCOMPARE(textPart.value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8"));
    // Expected text: first CR LF and any lone CR become LF, then every LF becomes CR LF. For
    // example, a\r\nb\rc\nd becomes a\r\nb\r\nc\r\nd.
    QByteArray crlfBody = body;
    crlfBody.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    QCOMPARE(SmtpTestServer::readFile(textPart.value(QStringLiteral("payload")).toString()), crlfBody);
    if (attachment != NoFile) {
        const QJsonObject filePart = parts.at(1).toObject();
        QCOMPARE(filePart.value(QStringLiteral("filename")).toString(), QStringLiteral("crashcore.dmp"));
        QCOMPARE(filePart.value(QStringLiteral("content_type")).toString(), QStringLiteral("application/octet-stream"));
        QCOMPARE(SmtpTestServer::readFile(filePart.value(QStringLiteral("payload")).toString()), fileBytes);
    }

    // On the wire: CRLF only, no line beyond 998 bytes, base64 lines of 76 at most.
    const QByteArray raw = server.rawMessage(1);
    QVERIFY(!raw.isEmpty());
    // Splitting on LF leaves each line's CR in place, so every line but the last must end with it,
    // and both size limits allow one byte more. The 76-byte limit is checked on every line,
    // including headers and the text part, not only on base64.
    const QList<QByteArray> lines = raw.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (i + 1 < lines.size())
            QVERIFY2(line.endsWith('\r'), line.constData());
        QVERIFY(line.size() <= 998 + 1);
        QVERIFY2(line.size() <= 76 + 1, line.left(80).constData());
    }
}

// The password, its base64 form and the base64 of the account reach no output
// and no log; the user's text reaches the debug log (stderr) only.
void TestSmtpMail::secretsNeverLogged()
{
    SmtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral("normal"), m_certs.trustedCertPath(), m_certs.trustedKeyPath(),
                          QString::fromLatin1(kUser), kPassword, &error),
             qPrintable(error));
    const QByteArray userText = "reporter-7731@example.org\nmy private words";

    // With the log removed first, anything found in it was written by these two sends.
    QFile::remove(QStringLiteral("kelo.log"));
    OutputCapture capture;
    // Two sends run under one capture: the right password, then a wrong one. That way both the
    // accepted and the refused login paths are searched for secrets.
    int results[2] = {-1, -1};
    const QByteArray passwords[2] = {kPassword, QByteArray(kPassword) + "-bad"};
    for (int i = 0; i < 2; ++i) {
        CSmtpMail mail(int(server.port()), QStringLiteral("localhost"), QString::fromLatin1(kUser),
                       QString::fromLatin1(passwords[i]), QString::fromLatin1(kRecipient), QStringLiteral("s"),
                       userText);
        mail.setExtraCaCertificates({m_certs.caCertificate()});
        mail.setTimeout(3000);
        results[i] = mail.Send();
    }
    capture.stop();
    QCOMPARE(results[0], 0);
    QCOMPARE(results[1], 3);

    const QByteArray out = capture.out();
    const QByteArray err = capture.err();
    const QByteArray log = SmtpTestServer::readFile(QStringLiteral("kelo.log"));
    QVERIFY(!log.isEmpty());
    // Proves the capture really held the trace, so the absence checks below do not pass merely on
    // empty output.
    QVERIFY(err.contains("CSmtpMail C: EHLO")); // the trace was captured
    for (const QByteArray &secret :
         {passwords[0], passwords[1], passwords[0].toBase64(), passwords[1].toBase64(), QByteArray(kUser).toBase64()}) {
        QVERIFY2(!out.contains(secret), secret.constData());
        QVERIFY2(!err.contains(secret), secret.constData());
        QVERIFY2(!log.contains(secret), secret.constData());
    }
    for (const QByteArray &mine : {QByteArray("reporter-7731@example.org"), QByteArray("my private words")}) {
        QVERIFY(!out.contains(mine));
        QVERIFY(!log.contains(mine));
        QVERIFY(err.contains(mine));
    }
    // The user's text shows in the trace only in readable form; its base64 form is absent even
    // from stderr.
    QVERIFY(!err.contains(QByteArray("reporter-7731@example.org").toBase64()));
}

// A server that echoes the login lines in its replies: the echo reaches no
// output and no log; the replies are traced by their codes, the greeting whole.
void TestSmtpMail::echoedCredentialsNeverLogged()
{
    SmtpTestServer server;
    QString error;
    // The echo-login mode is started without certificate paths, so the client has to be allowed a
    // plain login to get as far as AUTH.
    QVERIFY2(
        server.start(QStringLiteral("echo-login"), QString(), QString(), QString::fromLatin1(kUser), kPassword, &error),
        qPrintable(error));
    QFile::remove(QStringLiteral("kelo.log"));
    OutputCapture capture;
    CSmtpMail mail(int(server.port()), QStringLiteral("localhost"), QString::fromLatin1(kUser),
                   QString::fromLatin1(kPassword), QString::fromLatin1(kRecipient), QStringLiteral("s"), "text");
    mail.setRequireTls(false);
    mail.setTimeout(10000);
    const int result = mail.Send();
    capture.stop();
    // AUTH-FAIL confirms the server took the login attempt and refused it, so the echoing replies
    // were actually sent.
    QCOMPARE(result, int(CSmtpMail::LoginRefused535));
    QVERIFY(server.events().contains(QStringLiteral("AUTH-FAIL")));

    const QByteArray err = capture.err();
    // The three outputs are joined so each secret is searched in stdout, stderr and the log at
    // once.
    const QByteArray all = capture.out() + err + SmtpTestServer::readFile(QStringLiteral("kelo.log"));
    QVERIFY2(err.contains("CSmtpMail S: 220 localhost scripted"), err.constData());
    QVERIFY2(err.contains("CSmtpMail S: 535"), err.constData());
    for (const QByteArray &secret :
         {QByteArray(kPassword), QByteArray(kPassword).toBase64(), QByteArray(kUser).toBase64()})
        QVERIFY2(!all.contains(secret), secret.constData());
    // Nor any other text of a reply that follows the client's words.
    QVERIFY(!all.contains("is not the password"));
    QVERIFY(!all.contains("UGFzc3dvcmQ6"));
}

// Each row breaks one setting. Some leave the host, account or password empty. Others put
// characters in the host, recipient or account that would split an SMTP command line or end a
// bracketed address early.
void TestSmtpMail::unusableSettingsNeverConnect_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("recipient");
    const QString user = QString::fromLatin1(kUser);
    const QString pw = QString::fromLatin1(kPassword);
    const QString to = QString::fromLatin1(kRecipient);
    QTest::newRow("no host") << "" << user << pw << to;
    QTest::newRow("host with a line end") << "localhost\r\nRSET" << user << pw << to;
    QTest::newRow("no account") << "localhost"
                                << "" << pw << to;
    QTest::newRow("no password") << "localhost" << user << "" << to;
    QTest::newRow("recipient with a line end") << "localhost" << user << pw << "a@b>\r\nRCPT TO: <evil@x";
    // Nothing but the control characters to refuse: no blank, no bracket.
    QTest::newRow("recipient with a bare line end") << "localhost" << user << pw << "support@localhost\r\nDATA";
    QTest::newRow("recipient with a tab") << "localhost" << user << pw << "support@\tlocalhost";
    QTest::newRow("account with a bracket") << "localhost"
                                            << "me>@x" << pw << to;
}

// Settings that would break a command line or lack a credential fail before
// any connection.
void TestSmtpMail::unusableSettingsNeverConnect()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, recipient);
    SmtpTestServer server;
    QString error;
    // A plain server is running, so an empty event list below shows the client did not even
    // connect, rather than that it could not.
    QVERIFY2(server.start(QStringLiteral("notls"), QString(), QString(), QString::fromLatin1(kUser), kPassword, &error),
             qPrintable(error));
    // No time-out is set, because rejection is expected before any network wait.
    CSmtpMail mail(int(server.port()), host, user, password, recipient, QStringLiteral("s"), "text");
    mail.setRequireTls(false);
    QCOMPARE(mail.Send(), int(CSmtpMail::Failed));
    QVERIFY(server.events().isEmpty());
}

void TestSmtpMail::subjectStaysOneHeaderLine_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("line");
    // Each control character, CR and LF included, becomes one space: CR LF gives two spaces, a
    // lone LF one, and \x01 and \x7f one each.
    QTest::newRow("line end and a header")
        << "Feedback\r\nBcc: evil@localhost" << QByteArray("Subject: Feedback  Bcc: evil@localhost");
    QTest::newRow("bare line feed") << "Feedback\nX-Injected: 1" << QByteArray("Subject: Feedback X-Injected: 1");
    // The literal is split after \x01 because a hex escape keeps consuming hex digits, and b is
    // one; unsplit, it would read as \x01b.
    QTest::newRow("other control characters") << QStringLiteral("Feed\x01"
                                                                "back\x7f")
                                              << QByteArray("Subject: Feed back ");
}

// A subject with line ends or other control characters goes out as one header line:
// it adds no header of its own.
void TestSmtpMail::subjectStaysOneHeaderLine()
{
    QFETCH(QString, subject);
    QFETCH(QByteArray, line);
    SmtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral("notls"), QString(), QString(), QString::fromLatin1(kUser), kPassword, &error),
             qPrintable(error));
    CSmtpMail mail(int(server.port()), QStringLiteral("localhost"), QString::fromLatin1(kUser),
                   QString::fromLatin1(kPassword), QString::fromLatin1(kRecipient), subject, "text");
    mail.setRequireTls(false);
    mail.setTimeout(10000);
    QCOMPARE(mail.Send(), 0);
    QTRY_COMPARE(server.messageCount(), 1);
    const QByteArray raw = server.rawMessage(1);
    // The header block is everything before the first empty line, and each line's name is the text
    // before its first colon.
    const QList<QByteArray> header = raw.left(raw.indexOf("\r\n\r\n")).split('\n');
    QStringList names;
    for (const QByteArray &headerLine : header)
        names << QString::fromLatin1(headerLine.left(headerLine.indexOf(':')));
    // Exact names and order: a header added through the subject, or the subject spread over two
    // lines, would change this list.
    QCOMPARE(names, (QStringList{QStringLiteral("Date"), QStringLiteral("From"), QStringLiteral("To"),
                                 QStringLiteral("Subject"), QStringLiteral("Message-ID"),
                                 QStringLiteral("MIME-Version"), QStringLiteral("Content-Type")}));
    // split keeps the CR, so the expected line is compared with CR appended.
    QVERIFY2(header.contains(line + '\r'), raw.constData());
}

void TestSmtpMail::misbehavingServers_data()
{
    // stepMs goes to setTimeout, and exchangeMs, when above zero, to setExchangeTimeout. For the
    // dribble row, 30 lines at 0.2 s each take 6 s against a 1000 ms step, though each 200 ms gap
    // is within it. For slow-steps, each 0.4 s delay is within the 10000 ms step, but a few of
    // them pass the 1000 ms exchange limit.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("exchangeMs");
    QTest::addColumn<int>("failure");
    // An empty lastCommand requires that the server saw nothing at all; "*" skips the last-command
    // check.
    QTest::addColumn<QString>("lastCommand"); // the last command the server saw, "" none

    // An unasked 250 right after the 354, then 554 to the message: the early line
    // answers nothing, so it must not pass for the answer to the final dot.
    QTest::newRow("unasked 250 before a refusal")
        << "early-250" << 10000 << 0 << int(CSmtpMail::Failure::ProtocolError) << "DATA";
    // A greeting of 30 lines, one every 0.2 s: each line is in time, the reply is not.
    QTest::newRow("reply stretched line by line") << "dribble" << 1000 << 0 << int(CSmtpMail::Failure::TimedOut) << "";
    // Every reply 0.4 s late, each within its step: the whole exchange is bounded.
    QTest::newRow("every step slow") << "slow-steps" << 10000 << 1000 << int(CSmtpMail::Failure::TimedOut) << "*";
}

// Servers that answer out of turn or too slowly never make a message pass for sent.
void TestSmtpMail::misbehavingServers()
{
    QFETCH(QString, mode);
    QFETCH(int, stepMs);
    QFETCH(int, exchangeMs);
    QFETCH(int, failure);
    QFETCH(QString, lastCommand);
    SmtpTestServer server;
    QString error;
    QVERIFY2(server.start(mode, QString(), QString(), QString::fromLatin1(kUser), kPassword, &error),
             qPrintable(error));
    CSmtpMail mail(int(server.port()), QStringLiteral("localhost"), QString::fromLatin1(kUser),
                   QString::fromLatin1(kPassword), QString::fromLatin1(kRecipient), QStringLiteral("s"), "text");
    mail.setRequireTls(false);
    mail.setTimeout(stepMs);
    if (exchangeMs > 0)
        mail.setExchangeTimeout(exchangeMs);
    // Every row must fail, and no MESSAGE event may appear, so the server never took a message.
    QCOMPARE(mail.Send(), int(CSmtpMail::Failed));
    QCOMPARE(int(mail.failure()), failure);
    const QStringList events = server.events();
    QVERIFY(!events.contains(QStringLiteral("MESSAGE")));
    if (lastCommand.isEmpty())
        QVERIFY2(events.isEmpty(), qPrintable(events.join(' ')));
    else if (lastCommand != QLatin1String("*"))
        QCOMPARE(events.value(events.size() - 1), lastCommand);
}

// cancel() from another thread ends a send that waits for a silent server.
void TestSmtpMail::cancelEndsAWaitingSend()
{
    SmtpTestServer server;
    QString error;
    // never-greet keeps the client waiting for a greeting, which is the wait cancel() has to
    // interrupt.
    QVERIFY2(server.start(QStringLiteral("never-greet"), QString(), QString(), QString::fromLatin1(kUser), kPassword,
                          &error),
             qPrintable(error));
    CSmtpMail mail(int(server.port()), QStringLiteral("localhost"), QString::fromLatin1(kUser),
                   QString::fromLatin1(kPassword), QString::fromLatin1(kRecipient), QStringLiteral("s"), "text");
    mail.setRequireTls(false);
    // Far beyond the wait below: only the cancel can end the send in time.
    mail.setTimeout(300000);
    int result = -1;
    // mail and result are captured by reference; result is read only after wait() has returned
    // true, and the unique_ptr deletes the QThread at scope end.
    std::unique_ptr<QThread> sender(QThread::create([&mail, &result] { result = mail.Send(); }));
    sender->start();
    // Cancelling only after the server has seen the connection makes cancel() land while Send is
    // blocked, not before it has started.
    QTRY_VERIFY_WITH_TIMEOUT(server.events().contains(QStringLiteral("CONNECT")), 20000);
    mail.cancel();
    QVERIFY(sender->wait(60000));
    QCOMPARE(result, int(CSmtpMail::Failed));
    QCOMPARE(mail.failure(), CSmtpMail::Failure::Cancelled);
    // A cancelled object stays cancelled.
    QCOMPARE(mail.Send(), int(CSmtpMail::Failed));
    QCOMPARE(mail.failure(), CSmtpMail::Failure::Cancelled);
}

QTEST_MAIN(TestSmtpMail)
#include "TestSmtpMail.moc"
