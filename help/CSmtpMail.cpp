/*
 * Sends one mail, with optional file attachments, over SMTP and blocks the caller while a nested
 * event loop drives a QSslSocket. Send resets the per-send state and calls run, which goes through
 * connect, greeting, EHLO, STARTTLS when offered, AUTH LOGIN, the envelope, then a multipart/mixed
 * message of a base64 text part and one base64 part per attachment, and finally the closing dot.
 * Every write and read waits in waitUntil, which is bounded by the step's time-out and the whole
 * exchange's deadline and stops early on cancel or a closed socket. fail keeps only the first
 * Failure of a send, and Send reconciles it with the integer result; m_step names the current
 * stage for the log. Before each command, nothingUnasked rejects any bytes the server sent without
 * being asked.
 */
#include "CSmtpMail.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <climits>

namespace {

// readLine wakes once more than this many bytes wait without a line end, and then rejects the line
// as a protocol error.
constexpr int kMaxReplyLine = 4096; // RFC 5321 allows 512; be lenient, but bounded
// A reply with more lines than this fails in ReceiveReply as overlong.
constexpr int kMaxReplyLines = 100;
// 57 bytes encode to exactly 76 base64 characters with no padding, so only the last line of a part
// can carry '='.
constexpr int kBase64LineBytes = 57; // 76 characters of base64
// 5700 bytes, a whole number of base64 lines, so no chunk except the last leaves a partial line.
constexpr int kReadChunk = kBase64LineBytes * 100;
constexpr int kMaxAddress = 254;

QByteArray crlf()
{
    return QByteArrayLiteral("\r\n");
}

// Bytes as base64 lines of at most 76 characters, each ending in CRLF.
QByteArray base64Lines(const QByteArray &bytes)
{
    QByteArray out;
    // Four characters per three bytes rounded up, plus a CRLF per line. For 100 bytes: (102/3)*4 =
    // 136, plus 2 lines * 2 = 140, which matches 76+2 and 60+2. Empty input yields an empty array.
    out.reserve((bytes.size() + 2) / 3 * 4 + (bytes.size() / kBase64LineBytes + 1) * 2);
    for (int i = 0; i < bytes.size(); i += kBase64LineBytes)
        out += bytes.mid(i, kBase64LineBytes).toBase64() + crlf();
    return out;
}

// Every line end (CRLF, CR or LF) as CRLF: the canonical form of text parts.
QByteArray withCrlf(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // A CR followed by LF counts as one line end, so "a\r\nb" gets one CRLF, while "a\n\rb"
        // gets two.
        if (c == '\r') {
            out += crlf();
            if (i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += crlf();
        } else {
            out += c;
        }
    }
    return out;
}

// A line of the message that begins with "." gets another one, so no content
// can end the data early. lines starts at a line start.
QByteArray dotStuffed(const QByteArray &lines)
{
    // Nothing starts a line with '.', so the input comes back as it is; the first byte counts as a
    // line start.
    if (!lines.startsWith('.') && !lines.contains("\n."))
        return lines;
    QByteArray out;
    out.reserve(lines.size() + 16);
    bool lineStart = true;
    for (const char c : lines) {
        if (lineStart && c == '.')
            out += '.';
        out += c;
        // Only LF opens a new line, so ".a\r\n.b" becomes "..a\r\n..b"; every caller passes text
        // already in CRLF form.
        lineStart = c == '\n';
    }
    return out;
}

// An address for the envelope and the headers (or a host name): one printable
// word, no brackets.
bool usableAddress(const QString &address)
{
    // The length bound counts UTF-16 units, not bytes.
    if (address.isEmpty() || address.size() > kMaxAddress)
        return false;
    for (const QChar c : address) {
        // Blanks, control characters and DEL could split or end a command line, and '<' or '>'
        // would close the MAIL FROM or RCPT TO path early; characters beyond ASCII still pass.
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return false;
    }
    return true;
}

// A header value on one line: control characters become blanks; text beyond
// ASCII goes as RFC 2047 encoded words on folded lines.
QByteArray headerText(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean) {
        // A CR or LF in the subject would otherwise start a new header line.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    bool ascii = true;
    for (const QChar c : clean)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return clean.left(900).toLatin1();
    // Whole characters per word, at most 45 bytes (60 base64 characters) each.
    QByteArray out;
    QByteArray word;
    // The cut to 900 characters is made before encoding. Each word holds at most 45 bytes, which
    // is 60 base64 characters, so a word is 72 characters with its "=?UTF-8?B?" and "?=" wrapper.
    const QByteArray utf8 = clean.left(900).toUtf8();
    auto flush = [&] {
        if (word.isEmpty())
            return;
        // Each word after the first goes on a folded line (CRLF, then a space), which continues
        // the same Subject header.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
        word.clear();
    };
    for (int i = 0; i < utf8.size();) {
        int len = 1;
        const auto lead = static_cast<unsigned char>(utf8.at(i));
        // The lead byte gives the UTF-8 sequence length, and the loop steps by whole sequences, so
        // no character is split across two words.
        if (lead >= 0xf0)
            len = 4;
        else if (lead >= 0xe0)
            len = 3;
        else if (lead >= 0xc0)
            len = 2;
        // For example, with 44 bytes in the word and a two-byte "é" next, 46 > 45 flushes the word
        // first, and the "é" starts the next one.
        if (word.size() + len > 45)
            flush();
        word += utf8.mid(i, len);
        i += len;
    }
    flush();
    return out;
}

// A file name for a quoted MIME parameter: printable ASCII without quotes or
// backslashes.
QByteArray parameterText(const QString &name)
{
    QByteArray out;
    // At most 200 characters, and anything outside printable ASCII, a quote or a backslash becomes
    // '_': "Résumé.pdf" gives "R_sum_.pdf". An empty result falls back to "attachment".
    for (const QChar c : name.left(200)) {
        const ushort u = c.unicode();
        out += (u < 0x20 || u >= 0x7f || u == '"' || u == '\\') ? '_' : char(u);
    }
    return out.isEmpty() ? QByteArrayLiteral("attachment") : out;
}

QByteArray rfc2822Date()
{
    // English names whatever the user's locale.
    const QDateTime now = QDateTime::currentDateTime();
    // The offset is in minutes: UTC−5:30 gives −330, which is written as "-0530" (330/60 = 5,
    // 330%60 = 30).
    const int offset = now.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    return QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + zone.toLatin1();
}

QByteArray messageIdDomain(const QString &user)
{
    // The part of the user's address after its last '@'; with no '@', or nothing after it, a fixed
    // .invalid domain is used instead.
    const int at = user.lastIndexOf(QLatin1Char('@'));
    const QString domain = at >= 0 ? user.mid(at + 1) : QString();
    return domain.isEmpty() ? QByteArrayLiteral("vestofree.invalid") : domain.toLatin1();
}

} // namespace

// One fixed boundary separates every part, and SendEnd closes the message with it followed by
// "--".
const char CSmtpMail::kBoundary[] = "qwertyuiop";

CSmtpMail::CSmtpMail() = default;

CSmtpMail::CSmtpMail(int port, const QString &host, const QString &user, const QString &password,
                     const QString &recipient, const QString &subject, const QByteArray &body)
    : m_port(port)
    , m_host(host)
    , m_user(user)
    , m_password(password)
    , m_recipient(recipient)
    , m_subject(subject)
    , m_body(body)
{ }

CSmtpMail::~CSmtpMail()
{
    ClearAttachments();
}

void CSmtpMail::AddAttachment(const QString &path)
{
    // The name is whatever follows the last '/' or '\\', so "C:\\logs\\a.txt" gives "a.txt". The
    // same path added twice is kept and sent twice.
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    m_attachments.push_back({cut >= 0 ? path.mid(cut + 1) : path, path});
}

void CSmtpMail::RemoveAttachment(const QString &path)
{
    // Removes only the first entry with this path; an unknown path changes nothing.
    for (auto it = m_attachments.begin(); it != m_attachments.end(); ++it) {
        if (it->path == path) {
            m_attachments.erase(it);
            return;
        }
    }
}

void CSmtpMail::ClearAttachments()
{
    m_attachments.clear();
}

QByteArray CSmtpMail::Base64Encode(const char *data, int count)
{
    // Null data or a negative count yields an empty array. fromRawData wraps the bytes, and
    // toBase64 builds the result from them.
    if (!data || count < 0)
        return QByteArray();
    return QByteArray::fromRawData(data, count).toBase64();
}

int CSmtpMail::Send()
{
    // Per-send state is reset here, but m_cancelled is not, so once cancel has been called, every
    // later Send fails as Cancelled. The exchange deadline starts now and bounds the whole
    // conversation.
    m_reply.clear();
    m_replyCode = 0;
    m_failure = Failure::None;
    m_greeted = false;
    m_step = "settings";
    m_exchangeDeadline = QDeadlineTimer(m_exchangeTimeoutMs);
    int result = Failed;
    if (m_cancelled)
        fail(Failure::Cancelled);
    else
        result = run();
    // abort drops any unsent bytes at once; the next Connect builds a new socket.
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
    // Makes the Failure agree with the integer result. The two login refusal codes and an
    // unreadable attachment override whatever fail recorded, success clears it, and any other
    // failure without a recorded reason becomes ProtocolError.
    if (result == LoginRefused550 || result == LoginRefused535)
        m_failure = Failure::LoginRefused;
    else if (result == AttachmentUnreadable)
        m_failure = Failure::AttachmentUnreadable;
    else if (result == Sent)
        m_failure = Failure::None;
    else if (m_failure == Failure::None)
        m_failure = Failure::ProtocolError;
    if (result == Sent)
        writeLog("CSmtpMail::Send: message accepted");
    else
        writeLog("CSmtpMail::Send: failed with %d at %s (server reply code %d)", result, m_step, m_replyCode);
    return result;
}

void CSmtpMail::cancel()
{
    // The flag makes waitUntil and writeAll stop. The queued quit wakes a loop that is waiting for
    // no signal, and the mutex keeps waitUntil from clearing m_waitLoop between the check and the
    // invoke.
    m_cancelled = true;
    QMutexLocker lock(&m_waitMutex);
    if (m_waitLoop)
        QMetaObject::invokeMethod(m_waitLoop, "quit", Qt::QueuedConnection);
}

void CSmtpMail::fail(Failure failure)
{
    // The first failure wins, so a later, more general one (a closed socket after a refusal, say)
    // cannot hide the real cause.
    if (m_failure == Failure::None)
        m_failure = failure;
}

void CSmtpMail::failClosed()
{
    // Before the 220 greeting has been read, a closed socket means the connection never came up;
    // after it, the connection was lost.
    fail(m_greeted ? Failure::ConnectionLost : Failure::NoConnection);
}

bool CSmtpMail::settingsUsable() const
{
    // The host also goes into the EHLO line: one word, nothing that could end it.
    if (!usableAddress(m_host.trimmed()) || m_port <= 0 || m_port > 65535) {
        writeLog("CSmtpMail: no mail server configured");
        return false;
    }
    if (!usableAddress(m_user) || !usableAddress(m_recipient) || m_password.isEmpty()) {
        writeLog("CSmtpMail: the mail account, its password or the recipient is missing or unusable");
        return false;
    }
    return true;
}

int CSmtpMail::run()
{
    if (!settingsUsable()) {
        fail(Failure::NotConfigured);
        return Failed;
    }
    if (!Connect())
        return Failed;
    // Login returns Sent on success; any other result (Failed or a refusal code) goes straight
    // back to Send, which maps it.
    const int login = Login();
    if (login != Sent)
        return login;
    if (!SendEnvelope() || !SendTextPart())
        return Failed;
    const int files = SendAttachments();
    if (files != Sent)
        return files;
    return SendEnd() ? Sent : Failed;
}

bool CSmtpMail::waitUntil(const std::function<bool()> &done, const QDeadlineTimer &step)
{
    // When the condition already holds, no loop or connections are set up.
    if (done())
        return true;
    QSslSocket *socket = m_socket.get();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Anything that can change done() ends this round of the loop.
    QObject::connect(socket, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QIODevice::bytesWritten, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QAbstractSocket::stateChanged, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    {
        QMutexLocker lock(&m_waitMutex);
        m_waitLoop = &loop;
    }
    // Each round re-checks cancel, the socket state and both deadlines. The timer wakes the loop
    // at the nearer deadline even if no signal comes.
    bool ok = true;
    while (!done()) {
        if (m_cancelled) {
            fail(Failure::Cancelled);
            ok = false;
            break;
        }
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            failClosed();
            ok = false;
            break;
        }
        // The nearer of the two deadlines: with 30 s left for the step but 5 s for the exchange,
        // the round waits at most 5 s.
        const qint64 left = qMin(step.remainingTime(), m_exchangeDeadline.remainingTime());
        if (left <= 0) {
            fail(Failure::TimedOut);
            ok = false;
            break;
        }
        // QTimer takes an int, so a longer wait is clamped to INT_MAX milliseconds.
        timer.start(int(qMin<qint64>(left, INT_MAX)));
        // User input is held back, so clicks cannot reach the interface while the send blocks in
        // this loop.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QMutexLocker lock(&m_waitMutex);
    // Cleared under the mutex, so cancel never queues a quit to a loop that has already returned.
    m_waitLoop = nullptr;
    return ok;
}

bool CSmtpMail::Connect()
{
    m_step = "connect";
    // Each send makes a new socket, bypasses any proxy, verifies the peer with TLS 1.2 or later
    // and adds m_extraCa to the default trusted CAs.
    m_socket = std::make_unique<QSslSocket>();
    m_socket->setProxy(QNetworkProxy::NoProxy);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    if (!m_extraCa.isEmpty())
        ssl.setCaCertificates(ssl.caCertificates() + m_extraCa);
    m_socket->setSslConfiguration(ssl);
    // A plain connection; encryption starts only through STARTTLS in Login.
    m_socket->connectToHost(m_host.trimmed(), quint16(m_port));
    QSslSocket *socket = m_socket.get();
    if (!waitUntil([socket] { return socket->state() == QAbstractSocket::ConnectedState; },
                   QDeadlineTimer(m_timeoutMs))) {
        writeDebugLog("CSmtpMail: cannot connect to %s:%d: %s", qPrintable(m_host), m_port,
                      qPrintable(m_socket->errorString()));
        return false;
    }
    m_step = "greeting";
    // Sent before the client said anything: the one reply whose text is traced.
    m_replyTextShown = true;
    m_greeted = expect(220);
    m_replyTextShown = false;
    return m_greeted;
}

bool CSmtpMail::ehlo()
{
    m_step = "EHLO";
    if (!SendText("EHLO " + m_host.trimmed().toUtf8() + crlf()) || !expect(250))
        return false;
    // An uppercased copy of all the EHLO reply lines, one per line, for the STARTTLS search in
    // Login.
    m_extensions = m_reply.toUpper();
    return true;
}

bool CSmtpMail::startTls()
{
    m_step = "STARTTLS";
    if (!SendText(QByteArrayLiteral("STARTTLS\r\n")) || !expect(220)) {
        // A refusal means no secure connection: the login is never sent.
        if (m_failure == Failure::Refused) {
            writeLog("CSmtpMail: the server refused STARTTLS (reply code %d); the login is not sent", m_replyCode);
            m_failure = Failure::NoTls;
        }
        return false;
    }
    // Bytes sent before the handshake would be read as if they came over TLS.
    if (m_socket->bytesAvailable() > 0) {
        writeLog("CSmtpMail: the server sent data before the TLS handshake");
        fail(Failure::ProtocolError);
        return false;
    }
    m_step = "TLS handshake";
    m_socket->startClientEncryption();
    QSslSocket *socket = m_socket.get();
    if (!waitUntil([socket] { return socket->isEncrypted(); }, QDeadlineTimer(m_timeoutMs))) {
        QStringList errors;
        for (const QSslError &e : m_socket->sslHandshakeErrors())
            errors << e.errorString();
        writeLog("CSmtpMail: TLS handshake failed: %s",
                 qPrintable(errors.isEmpty() ? m_socket->errorString() : errors.join(QStringLiteral("; "))));
        // A socket dropped during the handshake is reported as NoTls rather than as a lost
        // connection.
        if (m_failure == Failure::ConnectionLost)
            m_failure = Failure::NoTls;
        return false;
    }
    // EHLO is sent again over TLS, and m_extensions is refreshed from that reply.
    return ehlo();
}

int CSmtpMail::Login()
{
    if (!ehlo())
        return Failed;
    // An offered STARTTLS is always taken; without it the credentials go out in
    // the clear only when the settings say so.
    bool tlsOffered = false;
    // Each line is "CODE-keyword" or "CODE keyword"; mid(4) drops the code and separator, so
    // "250-STARTTLS" matches.
    for (const QByteArray &line : m_extensions.split('\n'))
        tlsOffered = tlsOffered || line.mid(4).trimmed() == "STARTTLS";
    if (tlsOffered) {
        if (!startTls())
            return Failed;
    } else if (m_requireTls) {
        m_step = "STARTTLS";
        writeLog("CSmtpMail: the server offers no TLS; the login is not sent");
        fail(Failure::NoTls);
        return Failed;
    }

    m_step = "AUTH";
    // A 4xx or 5xx reply during AUTH turns the Refused set by expect into LoginRefused.
    const auto refused = [this] {
        if (m_failure == Failure::Refused)
            m_failure = Failure::LoginRefused;
        return Failed;
    };
    if (!SendText(QByteArrayLiteral("AUTH LOGIN\r\n")) || !expect(334))
        return refused();
    if (!SendText(Base64Encode(m_user.toUtf8().constData(), m_user.toUtf8().size()) + crlf(), true) || !expect(334))
        return refused();
    // Both buffers made here are zeroed after the attempt, whether or not it worked.
    QByteArray password = m_password.toUtf8();
    QByteArray line = Base64Encode(password.constData(), password.size()) + crlf();
    const bool sent = SendText(line, true) && ReceiveReply();
    line.fill('\0');
    password.fill('\0');
    if (!sent)
        return Failed;
    // 235 is success. 550 and 535 get their own results so the caller can tell them apart. Any
    // other code of 400 or above is a refusal, and a lower one, such as 250, is a protocol error.
    if (m_replyCode == 235)
        return Sent;
    if (m_replyCode == 550)
        return LoginRefused550;
    if (m_replyCode == 535)
        return LoginRefused535;
    fail(m_replyCode >= 400 ? Failure::LoginRefused : Failure::ProtocolError);
    return Failed;
}

bool CSmtpMail::SendEnvelope()
{
    m_step = "MAIL FROM";
    // Both addresses passed usableAddress, so no bracket or line end can break these commands.
    if (!SendText("MAIL FROM: <" + m_user.toUtf8() + ">\r\n") || !expect(250))
        return false;
    m_step = "RCPT TO";
    if (!SendText("RCPT TO: <" + m_recipient.toUtf8() + ">\r\n") || !ReceiveReply())
        return false;
    // 251 is accepted as well as 250.
    if (m_replyCode != 250 && m_replyCode != 251) {
        fail(m_replyCode >= 400 ? Failure::Refused : Failure::ProtocolError);
        return false;
    }
    m_step = "DATA";
    // Nothing may follow the go-ahead: the message's answer must be the only one left.
    if (!SendText(QByteArrayLiteral("DATA\r\n")) || !expect(354) || !nothingUnasked())
        return false;
    m_step = "message";
    // The header goes through sendData, so dot-stuffing applies to it as well.
    return sendData(BuildHeader(), true);
}

QByteArray CSmtpMail::BuildHeader() const
{
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + messageIdDomain(m_user);
    // The boundary goes unquoted. Every part opens with "--" and the boundary, and the blank line
    // ends the header block.
    return "Date: " + rfc2822Date() + crlf() + "From: " + m_user.toUtf8() + crlf() + "To: " + m_recipient.toUtf8()
           + crlf() + "Subject: " + headerText(m_subject) + crlf() + "Message-ID: <" + id + '>' + crlf()
           + "MIME-Version: 1.0" + crlf() + "Content-Type: multipart/mixed;boundary=" + kBoundary + crlf() + crlf();
}

bool CSmtpMail::SendTextPart()
{
    const QByteArray head = QByteArray("--") + kBoundary + crlf() + "Content-Type: text/plain;charset=\"utf-8\""
                            + crlf() + "Content-Transfer-Encoding: base64" + crlf() + crlf();
    if (!sendData(head, true))
        return false;
    // The body is normalised to CRLF before encoding, so the decoded text has CRLF line ends. The
    // raw body is written to the debug log.
    const QByteArray text = withCrlf(m_body);
    writeDebugLog("CSmtpMail C: (text part) %s", m_body.constData());
    return sendData(base64Lines(text), false);
}

int CSmtpMail::SendAttachments()
{
    for (const SmtpAttachment &attachment : m_attachments) {
        const int result = sendFile(attachment);
        if (result != Sent)
            return result;
    }
    return Sent;
}

int CSmtpMail::sendFile(const SmtpAttachment &attachment)
{
    m_step = "attachment";
    // The same sanitised name goes into both the name and the filename parameters.
    const QByteArray name = parameterText(attachment.name);
    const QByteArray head = QByteArray("--") + kBoundary + crlf() + "Content-Type: application/octet-stream;" + crlf()
                            + " name=\"" + name + '"' + crlf() + "Content-Transfer-Encoding: base64" + crlf()
                            + "Content-Disposition: attachment;" + crlf() + " filename=\"" + name + '"' + crlf()
                            + crlf();
    if (!sendData(head, true))
        return Failed;
    QFile file(attachment.path);
    if (!file.open(QIODevice::ReadOnly)) {
        writeLog("CSmtpMail: cannot open the attachment %s", qPrintable(attachment.name));
        return AttachmentUnreadable;
    }
    // Streamed: one chunk in memory at a time, whatever the file's size. A
    // chunk is whole base64 lines; a short read carries its rest over.
    const qint64 length = file.size();
    qint64 total = 0;
    QByteArray carry;
    // The loop stops on reaching the size the file had when it was opened, or on an empty read.
    while (total < length) {
        const QByteArray chunk = file.read(kReadChunk);
        if (chunk.isEmpty())
            break; // the file shrank or failed; the count tells
        total += chunk.size();
        carry += chunk;
        // Only whole 57-byte lines go out now. A 5000-byte read sends 87 lines (4959 bytes) and
        // carries 41 bytes over to the next read.
        const int whole = carry.size() - carry.size() % kBase64LineBytes;
        if (!sendData(base64Lines(carry.left(whole)), false))
            return Failed;
        carry.remove(0, whole);
    }
    // The partial last line goes out here, with padding where needed.
    if (!carry.isEmpty() && !sendData(base64Lines(carry), false))
        return Failed;
    // Any byte count other than the size at open, whether smaller or larger, fails as unreadable.
    if (total != length) {
        writeLog("CSmtpMail: read %lld of %lld bytes of the attachment %s", static_cast<long long>(total),
                 static_cast<long long>(length), qPrintable(attachment.name));
        fail(Failure::AttachmentUnreadable);
        return Failed;
    }
    return Sent;
}

bool CSmtpMail::SendEnd()
{
    m_step = "end of data";
    // The closing boundary goes first, then the lone dot that ends the data; dot-stuffing has
    // doubled any dot that starts a line inside the message.
    if (!sendData(QByteArray("--") + kBoundary + "--" + crlf(), true) || !SendText(QByteArrayLiteral(".\r\n"))
        || !expect(250))
        return false;
    // Only the reply to the final dot decides; a line after it puts that in doubt.
    if (!nothingUnasked())
        return false;
    // The message is the server's now; the goodbye is a courtesy.
    m_step = "QUIT";
    // The reply to QUIT is read but does not change the result.
    if (SendText(QByteArrayLiteral("QUIT\r\n")))
        ReceiveReply();
    m_step = "done";
    return true;
}

bool CSmtpMail::SendText(const QByteArray &text, bool hidden)
{
    // A reply must answer the command just sent, not one sent before.
    if (!nothingUnasked())
        return false;
    // Credentials are logged only as a placeholder.
    writeDebugLog("CSmtpMail C: %s", hidden ? "(credentials hidden)" : text.trimmed().constData());
    return writeAll(text);
}

bool CSmtpMail::sendData(const QByteArray &lines, bool traced)
{
    if (traced)
        writeDebugLog("CSmtpMail C: %s", QByteArray(lines).replace("\r\n", "\n").trimmed().constData());
    // Every block passed here ends in CRLF, so the next block starts at a line start, as
    // dotStuffed requires.
    return writeAll(dotStuffed(lines));
}

bool CSmtpMail::writeAll(const QByteArray &bytes)
{
    if (m_cancelled) {
        fail(Failure::Cancelled);
        return false;
    }
    // A partial write is treated like a closed socket.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState || m_socket->write(bytes) != bytes.size()) {
        failClosed();
        return false;
    }
    QSslSocket *socket = m_socket.get();
    // Waits until both the plain and the encrypted write buffers have drained.
    if (!waitUntil([socket] { return socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0; },
                   QDeadlineTimer(m_timeoutMs))) {
        writeDebugLog("CSmtpMail: write failed at %s: %s", m_step, qPrintable(m_socket->errorString()));
        return false;
    }
    return true;
}

bool CSmtpMail::nothingUnasked()
{
    // Without a socket, there is nothing unasked to find.
    if (!m_socket)
        return true;
    // Lets what has arrived be read in before looking.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_socket->bytesAvailable() == 0)
        return true;
    writeLog("CSmtpMail: the server sent lines nobody asked for at %s", m_step);
    fail(Failure::ProtocolError);
    return false;
}

bool CSmtpMail::readLine(QByteArray *line, const QDeadlineTimer &deadline)
{
    QSslSocket *socket = m_socket.get();
    // The deadline comes from ReceiveReply and covers the whole reply, not just this line.
    if (!waitUntil([socket] { return socket->canReadLine() || socket->bytesAvailable() > kMaxReplyLine; }, deadline)) {
        writeDebugLog("CSmtpMail: no reply at %s: %s", m_step, qPrintable(m_socket->errorString()));
        return false;
    }
    *line = m_socket->readLine(kMaxReplyLine + 2);
    // A line that does not end in LF within the read fails.
    if (!line->endsWith('\n')) {
        fail(Failure::ProtocolError);
        return false;
    }
    // Both CRLF and a bare LF end a line.
    line->chop(line->endsWith("\r\n") ? 2 : 1);
    return true;
}

// A reply is "NNN-text" lines ending with one "NNN text" (or bare "NNN") line,
// all with the same code. The step's time-out bounds the whole reply, so a
// server cannot stretch it line by line.
bool CSmtpMail::ReceiveReply()
{
    m_reply.clear();
    m_replyCode = 0;
    const QDeadlineTimer deadline(m_timeoutMs);
    for (int n = 0; n < kMaxReplyLines; ++n) {
        QByteArray line;
        if (!readLine(&line, deadline))
            return false;
        bool ok = false;
        // "250-SIZE" gives code 250 and '-'; a bare "250" counts as a last line. "25x", a code
        // outside 200–599, or a 220 line inside a 250 reply all fail.
        const int code = line.left(3).toInt(&ok);
        const char sep = line.size() > 3 ? line.at(3) : ' ';
        if (!ok || code < 200 || code > 599 || line.size() < 3 || (sep != ' ' && sep != '-')
            || (n > 0 && code != m_replyCode)) {
            writeLog("CSmtpMail: malformed reply at %s", m_step);
            m_replyCode = 0;
            fail(Failure::ProtocolError);
            return false;
        }
        // The server's text may echo what the client sent (a credential, the
        // user's text): only the greeting's is traced, every other reply by its code.
        if (m_replyTextShown)
            writeDebugLog("CSmtpMail S: %s", line.constData());
        // The reply lines are joined with '\n', and the reply ends at the first line whose
        // separator is a space.
        m_replyCode = code;
        if (!m_reply.isEmpty())
            m_reply += '\n';
        m_reply += line;
        if (sep == ' ') {
            if (!m_replyTextShown)
                writeDebugLog("CSmtpMail S: %d (%d line(s))", code, n + 1);
            return true;
        }
    }
    writeLog("CSmtpMail: overlong reply at %s", m_step);
    fail(Failure::ProtocolError);
    return false;
}

bool CSmtpMail::expect(int code)
{
    if (!ReceiveReply())
        return false;
    // Any other code counts as a refusal from 400 upwards, and as a protocol error below that.
    if (m_replyCode == code)
        return true;
    fail(m_replyCode >= 400 ? Failure::Refused : Failure::ProtocolError);
    return false;
}
