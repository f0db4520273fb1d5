#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// One GET at a time per address, repeated on failure. Remembers the last two
// addresses it was asked for; a request that keeps failing goes out four times
// in all and only the last failure is reported. Each request has a time limit:
// a server that does not answer in time fails like a network error. A reply is cut off as soon
// as it holds, or announces, more than kMaxReplyBytes, and fails the same way. The server's
// certificate is always verified: TLS errors fail the request, they are never ignored.
// Lives on the thread that created it (the GUI thread); replies arrive through
// that thread's event loop. Owns its network manager (a child).
class HttpGet : public QObject
{
    Q_OBJECT
public:
    explicit HttpGet(QObject *parent = nullptr);

    // The most a reply may hold; the answers asked for are a few hundred bytes.
    static constexpr int kMaxReplyBytes = 64 * 1024;

    // 0 when sent, -2 when no network manager can be made.
    int Get(const QString &url);

    // Test seam: certificate authorities trusted in addition to the system's,
    // for every request sent afterwards by any instance.
    static void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    // What every request of the help subsystem uses: the peer is always verified.
    static QSslConfiguration sslConfiguration();
    // Aborts the reply when it has not finished within milliseconds (read through
    // the time scale); timedOut then tells the abort from other errors.
    static void setTimeLimit(QNetworkReply *reply, int milliseconds);
    static bool timedOut(const QNetworkReply *reply);

signals:
    // A reply that arrived without error and with a 2xx status: its address and body (UTF-8).
    void signalGetFinished(QString url, QString body);
    void reportError(QString text);

private slots:
    void slotGetFinished(QNetworkReply *reply);

private:
    void send(const QString &url);

    QNetworkAccessManager *m_manager = nullptr;
    QString m_currentUrl;
    QString m_previousUrl;
    qint16 m_repeatCount = 0;
};
