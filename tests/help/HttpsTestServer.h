#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

class QSslSocket;

// A test CA and certificates made with openssl in a temporary folder, for one
// test run. Nothing is committed.
class TestCertificates
{
public:
    bool generate(QString *error);
    QString dir() const { return m_dir.path(); }
    QSslCertificate caCertificate() const;
    QString trustedCertPath() const { return m_dir.filePath(QStringLiteral("server.crt")); }
    QString trustedKeyPath() const { return m_dir.filePath(QStringLiteral("server.key")); }
    // Self-signed, so no CA the client knows vouches for it.
    QString untrustedCertPath() const { return m_dir.filePath(QStringLiteral("rogue.crt")); }
    QString untrustedKeyPath() const { return m_dir.filePath(QStringLiteral("rogue.key")); }
    // Signed by the test CA for another host name ("wrong.invalid"); made on request.
    bool generateWrongName(QString *error);
    QString wrongNameCertPath() const { return m_dir.filePath(QStringLiteral("other.crt")); }
    QString wrongNameKeyPath() const { return m_dir.filePath(QStringLiteral("other.key")); }
    QString caCertPath() const { return m_dir.filePath(QStringLiteral("ca.crt")); }

private:
    bool openssl(const QStringList &args, QString *error);
    QTemporaryDir m_dir;
};

// A small HTTPS server on 127.0.0.1: wraps each accepted socket in QSslSocket,
// records each request line's target and answers from a queue of scripted
// responses (the last one repeats). A response may stream its body many times
// over, writing more only as the client takes it in, and announce any length or
// none (chunked). Runs on the test's thread.
class HttpsTestServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr qint64 kWholeBody = -1; // Content-Length: body size times repeat
    static constexpr qint64 kChunked = -2;   // no Content-Length; chunked, one chunk per body
    struct Response
    {
        int status = 200; // 0: read the request and never answer
        QByteArray body;
        QByteArray extraHeaders; // complete lines, each ending in "\r\n"
        int repeat = 1;          // the body goes out this many times in a row
        qint64 contentLength = kWholeBody;
    };

    bool start(const QString &certPath, const QString &keyPath);
    void setResponses(const QList<Response> &responses) { m_responses = responses; }
    // Ends the connections of the requests held without an answer (status 0), as a
    // server that goes away does; the client sees its request fail.
    void dropHeld();

    // Serves one file instead of the scripted responses: HEAD gives its length,
    // GET its bytes, honouring "Range" unless told otherwise. The misbehaving
    // modes answer a range with a 206 whose body is one byte short or one byte
    // long; send the range one byte away from the one asked for; name another
    // total than HEAD gave; redirect the HEAD; give a length too large
    // to hold; or never answer the HEAD or the GET.
    enum FileMode {
        Ranges,
        IgnoreRanges,
        NoLength,
        FailGet,
        ShortParts,
        LongParts,
        MisplacedParts,
        OtherTotal,
        RedirectHead,
        HugeLength,
        SilentHead,
        SilentGet,
    };
    void setFile(const QByteArray &content, FileMode mode)
    {
        m_file = content;
        m_fileMode = mode;
        m_serveFile = true;
    }
    QStringList ranges() const { return m_ranges; }
    QStringList methods() const { return m_methods; }
    QString hostAndPort() const; // "localhost:<port>"
    QStringList targets() const { return m_targets; }
    int connections() const { return m_connections; }
    // Responses whose connection ended before all of them was written.
    int cutShort() const { return m_cutShort; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void answer(QIODevice *socket, const QByteArray &request);
    void stream(QSslSocket *socket, const Response &response, const QByteArray &head);
    QByteArray fileResponse(const QByteArray &method, const QByteArray &request);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QList<Response> m_responses;
    QList<QPointer<QSslSocket>> m_held;
    QStringList m_targets;
    QStringList m_ranges;
    QStringList m_methods;
    int m_connections = 0;
    int m_cutShort = 0;
    bool m_serveFile = false;
    QByteArray m_file;
    FileMode m_fileMode = Ranges;
};
