/*
 * Test helper for HTTPS clients. TestCertificates runs the openssl command-line tool in its
 * temporary folder to build a short-lived CA, a localhost certificate signed by it, a self-signed
 * "rogue" localhost certificate and, on request, one signed for another name; generate() must run
 * before generateWrongName(), which reuses ca.crt and ca.key. HttpsTestServer loads one of those
 * certificates in start(), wraps each accepted connection in a QSslSocket and buffers until the
 * header block ends. It then answers either from a queue of scripted responses or by serving
 * m_file with a chosen faulty behaviour. It records targets, methods, ranges, connection counts
 * and cut-short streams for the tests to inspect.
 */
#include "HttpsTestServer.h"

#include <memory>

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>

// Runs one openssl command in the temporary folder and waits up to 60 seconds. A timeout, crash or
// nonzero exit returns false and fills error with the command line and openssl's stderr, so error
// must not be null.
bool TestCertificates::openssl(const QStringList &args, QString *error)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("openssl %1: %2")
                     .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool TestCertificates::generate(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // Shared arguments for a new P-256 key; -nodes leaves the key unencrypted, so start() can load
    // it without a passphrase.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const QString san = QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1");
    // Extension file applied when the CA signs the server request: a leaf for server use whose
    // names cover both localhost and 127.0.0.1.
    QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.write(san.toLatin1() + "\n");
    ext.close();
    // Four steps joined by &&, so the first failure stops the chain with its message in error.
    // They are a self-signed CA valid for two days, a localhost key and request, that request
    // signed by the CA (-CAcreateserial makes the serial file), and a self-signed rogue
    // certificate. The rogue one carries the same names but chains to nothing the CA vouches for.
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                       + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                     QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=Vesto Test CA"),
                                     QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                     QStringLiteral("-addext"),
                                     QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                   error)
           && openssl(QStringList{QStringLiteral("req")} + ec
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                        QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=localhost")},
                      error)
           && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                       QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                       QStringLiteral("-out"), QStringLiteral("server.crt"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                      error)
           && openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("rogue.key"), QStringLiteral("-out"),
                                        QStringLiteral("rogue.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                        QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                        QStringLiteral("-addext"), san},
                      error);
}

// Makes a certificate the test CA signs correctly but only for wrong.invalid, so the chain checks
// out while the host name does not match.
bool TestCertificates::generateWrongName(QString *error)
{
    QFile ext(m_dir.filePath(QStringLiteral("other.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=DNS:wrong.invalid\n");
    ext.close();
    return openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                    QStringLiteral("other.key"), QStringLiteral("-out"), QStringLiteral("other.csr"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=wrong.invalid")},
                   error)
           && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       QStringLiteral("other.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                       QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                       QStringLiteral("-out"), QStringLiteral("other.crt"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("other.ext")},
                      error);
}

// Takes the first certificate in ca.crt; a missing or unreadable file gives a null
// QSslCertificate.
QSslCertificate TestCertificates::caCertificate() const
{
    const QList<QSslCertificate> list = QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("ca.crt")));
    return list.isEmpty() ? QSslCertificate() : list.first();
}

// Loads the first certificate in certPath and the key as an EC private key. A missing certificate,
// an unopenable key file or a key that does not parse as EC returns false before listening. Port 0
// lets the system pick a free loopback port.
bool HttpsTestServer::start(const QString &certPath, const QString &keyPath)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(certPath);
    QFile keyFile(keyPath);
    if (certs.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
        return false;
    m_certificate = certs.first();
    m_key = QSslKey(&keyFile, QSsl::Ec);
    if (m_key.isNull())
        return false;
    return listen(QHostAddress::LocalHost, 0);
}

QString HttpsTestServer::hostAndPort() const
{
    // Uses the name localhost, which the generated certificates list, with whatever port listen()
    // picked.
    return QStringLiteral("localhost:%1").arg(serverPort());
}

// Aborts connections parked by a status-0 response; the QPointer skips sockets already deleted.
void HttpsTestServer::dropHeld()
{
    for (const QPointer<QSslSocket> &socket : qAsConst(m_held)) {
        if (socket)
            socket->abort();
    }
    m_held.clear();
}

void HttpsTestServer::incomingConnection(qintptr descriptor)
{
    // Counts every accepted descriptor, including ones that fail setup below.
    ++m_connections;
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    // The server asks for no client certificate.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Owned by the connection: freed with it, whichever of socket and server goes first.
    auto buffer = std::make_shared<QByteArray>();
    // The buffer lives as long as this lambda's connection, so partial headers survive across
    // reads. Anything after the blank line is not parsed as a body; the buffer is emptied once
    // answered.
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (buffer->contains("\r\n\r\n")) {
            answer(socket, *buffer);
            buffer->clear();
        }
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // A client that rejects our certificate drops the handshake; close our side too.
    connect(socket, &QAbstractSocket::errorOccurred, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void HttpsTestServer::answer(QIODevice *socket, const QByteArray &request)
{
    // For "GET /a HTTP/1.1" this records method GET and target /a; a request line without a space
    // records an empty target.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    m_targets << (requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString());
    m_methods << QString::fromLatin1(requestLine.value(0));
    if (m_serveFile) {
        const QByteArray out = fileResponse(requestLine.value(0), request);
        if (out.isEmpty())
            return; // silent: the client's time limit has to end it
        socket->write(out);
        static_cast<QSslSocket *>(socket)->disconnectFromHost();
        return;
    }
    // Each request takes the front response while more than one remains; the last stays and serves
    // every later request. With [500, 200], the first request gets 500 and all later ones 200.
    Response r;
    if (!m_responses.isEmpty())
        r = m_responses.size() > 1 ? m_responses.takeFirst() : m_responses.first();
    // Status 0 sends nothing and keeps the connection until dropHeld() or the client gives up.
    if (r.status == 0) {
        m_held << static_cast<QSslSocket *>(socket);
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " Scripted\r\n";
    out += "Content-Type: text/html\r\nConnection: close\r\n";
    // kWholeBody gives the true length. For example, a 1000-byte body repeated 5 times gives 5000.
    // Any other value is sent as is, even when it disagrees with the body.
    if (r.contentLength == kChunked)
        out += "Transfer-Encoding: chunked\r\n";
    else
        out += "Content-Length: "
               + QByteArray::number(r.contentLength == kWholeBody ? r.body.size() * qint64(r.repeat) : r.contentLength)
               + "\r\n";
    out += r.extraHeaders;
    out += "\r\n";
    if (r.repeat > 1 || r.contentLength == kChunked) {
        stream(static_cast<QSslSocket *>(socket), r, out);
        return;
    }
    out += r.body;
    socket->write(out);
    // disconnectFromHost() closes only after the queued bytes are written.
    static_cast<QSslSocket *>(socket)->disconnectFromHost();
}

void HttpsTestServer::stream(QSslSocket *socket, const Response &response, const QByteArray &head)
{
    const bool chunked = response.contentLength == kChunked;
    // For chunked output each repetition is framed, e.g. a 300-byte body becomes "12c\r\n" + body
    // + "\r\n".
    const QByteArray piece =
        chunked ? QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n" : response.body;
    // Counters shared by the lambdas below, which outlive this call through their connections.
    auto left = std::make_shared<int>(response.repeat);
    auto ended = std::make_shared<bool>(false);
    // A few pieces in flight at a time: the client's reading sets the pace.
    const auto more = [socket, piece, chunked, left, ended] {
        // Keeps fewer than four pieces queued, counting both plaintext and encrypted bytes. Each
        // encryptedBytesWritten signal tops the queue up again.
        while (*left > 0 && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 4 * piece.size()) {
            socket->write(piece);
            --*left;
        }
        // After the last piece it sends the chunked terminator and closes gracefully, once.
        // Setting ended first stops the disconnect that follows from counting as cut short.
        if (*left == 0 && !*ended) {
            *ended = true;
            if (chunked)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
        }
    };
    // Counts a stream cut short once, when the connection drops or errors before the last piece
    // went out.
    const auto cut = [this, ended] {
        if (!*ended) {
            *ended = true;
            ++m_cutShort;
        }
    };
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
    connect(socket, &QAbstractSocket::disconnected, this, cut);
    connect(socket, &QAbstractSocket::errorOccurred, this, cut);
    // The header goes out first, then the first batch of pieces.
    socket->write(head);
    more();
}

QByteArray HttpsTestServer::fileResponse(const QByteArray &method, const QByteArray &request)
{
    QByteArray range;
    // The Range header is matched case-insensitively; if several appear, the last wins. An empty
    // string is recorded when there is none.
    for (const QByteArray &line : request.split('\n')) {
        if (line.toLower().startsWith("range:"))
            range = line.mid(6).trimmed();
    }
    m_ranges << QString::fromLatin1(range);
    const QByteArray head = "Connection: close\r\nContent-Type: application/octet-stream\r\n";
    if (method == "HEAD") {
        // HEAD replies per mode: no length, no reply at all, the largest qint64 as length, a
        // redirect, or the real file size.
        switch (m_fileMode) {
        case NoLength: return "HTTP/1.1 200 OK\r\n" + head + "\r\n";
        case SilentHead: return QByteArray();
        case HugeLength: return "HTTP/1.1 200 OK\r\n" + head + "Content-Length: 9223372036854775807\r\n\r\n";
        case RedirectHead:
            return "HTTP/1.1 302 Found\r\n" + head + "Location: https://localhost/elsewhere\r\nContent-Length: "
                   + QByteArray::number(m_file.size()) + "\r\n\r\n";
        default:
            return "HTTP/1.1 200 OK\r\n" + head + "Content-Length: " + QByteArray::number(m_file.size()) + "\r\n\r\n";
        }
    }
    if (m_fileMode == FailGet)
        return "HTTP/1.1 404 Not Found\r\n" + head + "Content-Length: 0\r\n\r\n";
    if (m_fileMode == SilentGet)
        return QByteArray();
    // "bytes=100-199" splits into 100 and 199. Any other unit, or a value with more than one dash
    // such as "bytes=0-1,5-6", falls back to the whole file with 200.
    const QList<QByteArray> bounds = range.mid(range.indexOf('=') + 1).split('-');
    if (m_fileMode == IgnoreRanges || !range.toLower().startsWith("bytes=") || bounds.size() != 2)
        return "HTTP/1.1 200 OK\r\n" + head + "Content-Length: " + QByteArray::number(m_file.size()) + "\r\n\r\n"
               + m_file;
    qint64 first = bounds.at(0).toLongLong();
    // The end is clamped to the file: for a 500-byte file, bytes=400-999 yields 400-499.
    qint64 last = qMin<qint64>(bounds.at(1).toLongLong(), m_file.size() - 1);
    qint64 total = m_file.size();
    if (m_fileMode == MisplacedParts) {
        // A consistent answer for a range one byte away from the one asked for.
        const qint64 shift = first > 0 ? -1 : 1;
        first += shift;
        last = qMin<qint64>(last + shift, m_file.size() - 1);
    }
    QByteArray body = m_file.mid(int(first), int(last - first + 1));
    // ShortParts and LongParts make the body one byte off from Content-Range while Content-Length
    // still matches the body. OtherTotal reports a total one byte larger than the file.
    if (m_fileMode == ShortParts)
        body.chop(1);
    else if (m_fileMode == LongParts)
        body += 'x';
    else if (m_fileMode == OtherTotal)
        total += 1;
    return "HTTP/1.1 206 Partial Content\r\n" + head + "Content-Range: bytes " + QByteArray::number(first) + '-'
           + QByteArray::number(last) + '/' + QByteArray::number(total)
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
