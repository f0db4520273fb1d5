#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <QDeadlineTimer>
#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QSslSocket;

// One file part of a mail: the name the message shows and the file to read.
struct SmtpAttachment
{
    QString name;
    QString path;
};

// The program's own SMTP client. One object sends one message: connect, EHLO,
// STARTTLS with a verified certificate (host name checked), AUTH LOGIN, the
// envelope, one multipart/mixed message (a base64 text part and base64 file
// parts, 76-column lines, dot-stuffed), QUIT. Every reply is read to its last
// line and its code checked against the command that asked: a line the client
// did not ask for is a protocol error, so the reply to the final dot alone
// decides whether the message went. Each reply, connection, handshake and
// write has the step time-out, and the whole conversation the exchange time-out.
//
// Send() blocks its caller: run it on a worker thread, never on the GUI thread.
// It waits in a local event loop of that thread. cancel() may be called from
// any thread; every other call belongs to the thread that runs Send(). The
// socket lives only inside Send(), on the calling thread.
//
// The conversation is traced to the debug log (writeDebugLog): the client's
// commands and the message text, but never the two credential lines nor the
// base64 data. Of the server's replies only the greeting's text is traced
// (nothing the client sent can be in it); every other reply shows its code
// only, so an echo of a command or a credential never reaches a log. The log
// file gets only the outcome.
class CSmtpMail
{
public:
    enum Result {
        Sent = 0,
        Failed = 1,          // no connection, no TLS, a refused or malformed step, a time-out, I/O
        LoginRefused550 = 2, // the password step answered 550
        LoginRefused535 = 3, // the password step answered 535
        AttachmentUnreadable = 4,
    };
    // Why a send failed, for the user; None after success.
    enum class Failure {
        None,
        NotConfigured,  // no server, account, password or recipient that can be used
        NoConnection,   // no such host, refused, or closed before the server's greeting
        ConnectionLost, // closed after the greeting: the mail may or may not have gone
        NoTls,          // no TLS offered or STARTTLS refused, or the handshake failed
        LoginRefused,
        Refused, // the sender, recipient or message was refused
        TimedOut,
        ProtocolError, // a reply that is malformed, unasked for or of the wrong kind
        AttachmentUnreadable,
        Cancelled,
    };

    static constexpr int kDefaultPort = 25;
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kDefaultExchangeTimeoutMs = 5 * 60 * 1000;
    // The boundary of every message; no base64 line can hold it.
    static const char kBoundary[];

    CSmtpMail();
    CSmtpMail(int port, const QString &host, const QString &user, const QString &password, const QString &recipient,
              const QString &subject, const QByteArray &body);
    ~CSmtpMail();

    CSmtpMail(const CSmtpMail &) = delete;
    CSmtpMail &operator=(const CSmtpMail &) = delete;

    void SetPort(int port) { m_port = port; }
    void SetHost(const QString &host) { m_host = host; }
    void SetUser(const QString &user) { m_user = user; }
    void SetPassword(const QString &password) { m_password = password; }
    void SetRecipient(const QString &recipient) { m_recipient = recipient; }
    void SetSubject(const QString &subject) { m_subject = subject; }
    // UTF-8 text; its line ends become CRLF on the wire.
    void SetBody(const QByteArray &body) { m_body = body; }

    // Without TLS offered by the server, AUTH goes out in the clear only when
    // this is false. A server that offers STARTTLS is always talked to over TLS.
    void setRequireTls(bool require) { m_requireTls = require; }
    // Trusted besides the system's certificate authorities.
    void setExtraCaCertificates(const QList<QSslCertificate> &certificates) { m_extraCa = certificates; }
    // Bounds each step: connecting, the TLS handshake, each whole reply, each write.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs; }
    // Bounds the whole conversation, from connecting to the reply to QUIT.
    void setExchangeTimeout(int milliseconds)
    {
        m_exchangeTimeoutMs = milliseconds > 0 ? milliseconds : kDefaultExchangeTimeoutMs;
    }

    // Name: the path's last component (after the last "/" or "\"), or the whole
    // path. The file is opened only when the message is sent.
    void AddAttachment(const QString &path);
    // Removes the first record with exactly this path.
    void RemoveAttachment(const QString &path);
    void ClearAttachments();
    const std::vector<SmtpAttachment> &attachments() const { return m_attachments; }

    // Runs the whole conversation; one of Result.
    int Send();
    // Any thread: ends a running Send() at its next wait (Failed, Failure::Cancelled),
    // or makes the next one end at once. Nothing more is sent to the server.
    void cancel();
    // Why the last Send() failed.
    Failure failure() const { return m_failure; }

    // RFC 4648 base64 (standard alphabet, "=" padding, no line breaks). Null
    // when data is null.
    static QByteArray Base64Encode(const char *data, int count);

private:
    int run();
    bool Connect();
    int Login();
    bool startTls();
    bool SendEnvelope();
    bool SendTextPart();
    int SendAttachments();
    bool SendEnd();
    QByteArray BuildHeader() const;

    // A command line; hidden lines are traced as a placeholder.
    bool SendText(const QByteArray &text, bool hidden = false);
    // Lines of the message, each ending in CRLF; dot-stuffed on the way out.
    bool sendData(const QByteArray &lines, bool traced);
    bool writeAll(const QByteArray &bytes);
    bool ReceiveReply();
    bool readLine(QByteArray *line, const QDeadlineTimer &deadline);
    bool expect(int code);
    // Reads in what the server has sent so far; false (a protocol error) when
    // anything is waiting that no command asked for.
    bool nothingUnasked();
    // Runs this thread's events until done() holds; false on a lost connection,
    // the step's or the exchange's time-out, or cancel().
    bool waitUntil(const std::function<bool()> &done, const QDeadlineTimer &step);
    void fail(Failure failure);
    // The socket is closed: lost once the server has greeted, else never reached.
    void failClosed();
    bool ehlo();
    bool settingsUsable() const;
    int sendFile(const SmtpAttachment &attachment);

    int m_port = kDefaultPort;
    QString m_host;
    QString m_user;
    QString m_password;
    QString m_recipient;
    QString m_subject;
    QByteArray m_body;
    std::vector<SmtpAttachment> m_attachments;

    bool m_requireTls = true;
    QList<QSslCertificate> m_extraCa;
    int m_timeoutMs = kDefaultTimeoutMs;
    int m_exchangeTimeoutMs = kDefaultExchangeTimeoutMs;
    QDeadlineTimer m_exchangeDeadline;

    QByteArray m_reply;
    int m_replyCode = 0;
    QByteArray m_extensions; // the last EHLO reply, upper case
    const char *m_step = "";
    bool m_replyTextShown = false; // the server's text of the next reply may be traced
    Failure m_failure = Failure::None;
    bool m_greeted = false; // the server's 220 came: a close from now on is a lost connection
    std::unique_ptr<QSslSocket> m_socket;

    std::atomic<bool> m_cancelled{false};
    QMutex m_waitMutex;               // guards m_waitLoop against cancel()
    QEventLoop *m_waitLoop = nullptr; // the wait in progress, if any
};
