#include "HttpGet.h"

#include <algorithm>

#include "Log.h"
#include "TextFile.h"
#include "TimeScale.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

namespace {

constexpr int kMaxRepeats = 3;
// The answer is a few bytes; a server that has not sent them by then never will.
constexpr int kRequestTimeLimitMs = 30000;
const char kTimedOutProperty[] = "vestoTimedOut";
const char kTooLargeProperty[] = "vestoTooLarge";

QList<QSslCertificate> &extraCaCertificates()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

bool isSuccessStatus(const QVariant &status)
{
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

// A Content-Length past the cap, or too long to be read as a number at all.
bool announcesTooMuch(const QNetworkReply *reply)
{
    const QByteArray length = reply->rawHeader("Content-Length").trimmed();
    if (length.isEmpty())
        return false;
    for (const char c : length) {
        if (c < '0' || c > '9')
            return false; // not a length; Qt itself rejects it
    }
    return length.size() > 18 || length.toLongLong() > HttpGet::kMaxReplyBytes;
}

// Ends a reply that holds, or says it will hold, more than the cap, before more
// of it arrives. tooLarge then tells that abort from other errors.
void limitSize(QNetworkReply *reply)
{
    // The read buffer stops Qt from taking in more while the checks below run.
    reply->setReadBufferSize(HttpGet::kMaxReplyBytes + 1);
    const auto cut = [reply] {
        reply->setProperty(kTooLargeProperty, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cut] {
        if (!reply->isFinished() && announcesTooMuch(reply))
            cut();
    });
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, cut] {
        if (!reply->isFinished() && reply->bytesAvailable() > HttpGet::kMaxReplyBytes)
            cut();
    });
}

bool tooLarge(const QNetworkReply *reply)
{
    return reply->property(kTooLargeProperty).toBool();
}

} // namespace

HttpGet::HttpGet(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpGet::slotGetFinished);
}

void HttpGet::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    extraCaCertificates() = certificates;
}

int HttpGet::Get(const QString &url)
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &HttpGet::slotGetFinished);
    }
    m_previousUrl = m_currentUrl;
    m_currentUrl = url;
    send(url);
    return 0;
}

void HttpGet::send(const QString &url)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Redirects are not followed: only the page asked for answers the question.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setSslConfiguration(sslConfiguration());
    // No compressed replies: a few KiB of gzip can unpack to far more than the cap.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = m_manager->get(request);
    limitSize(reply);
    setTimeLimit(reply, kRequestTimeLimitMs);
}

namespace {
const int kTimeLimitFloorMs = 2000;
}

void HttpGet::setTimeLimit(QNetworkReply *reply, int milliseconds)
{
    if (!reply || reply->isFinished())
        return;
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    // Scaled like every long wait, but never so short that a loaded machine (or a
    // sanitizer run) trips it before a local peer could answer.
    timer->start(std::max(TimeScale::scaled(milliseconds), std::min(milliseconds, kTimeLimitFloorMs)));
}

bool HttpGet::timedOut(const QNetworkReply *reply)
{
    return reply && reply->property(kTimedOutProperty).toBool();
}

QSslConfiguration HttpGet::sslConfiguration()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaCertificates().isEmpty())
        ssl.setCaCertificates(ssl.caCertificates() + extraCaCertificates());
    return ssl;
}

void HttpGet::slotGetFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const QString url = reply->url().toString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    if (reply->error() == QNetworkReply::NoError && isSuccessStatus(status) && !tooLarge(reply)) {
        m_repeatCount = 0;
        const QString body = TextFile::fromUtf8(reply->readAll());
        qDebug() << "URL----------HttpGet::slotGetFinished-----70--------------" << url;
        emit signalGetFinished(url, body);
        qDebug() << "reply real content-----------HttpGet::slotGetFinished-----72---------------------" << body;
        return;
    }

    // A 3xx/4xx/5xx page is not the answer either; it fails like a network error.
    const QString errorText = tooLarge(reply) ? QStringLiteral("the reply holds more than %1 bytes").arg(kMaxReplyBytes)
                              : timedOut(reply) ? QStringLiteral("no answer in time")
                              : reply->error() != QNetworkReply::NoError
                                  ? reply->errorString()
                                  : QStringLiteral("HTTP status %1").arg(status.toInt());

    if (m_previousUrl != m_currentUrl) {
        m_previousUrl = m_currentUrl;
        ++m_repeatCount;
        send(m_currentUrl);
        return;
    }
    ++m_repeatCount;
    if (m_repeatCount <= kMaxRepeats) {
        send(m_currentUrl);
        return;
    }
    m_repeatCount = 0;
    const QString text = QStringLiteral("network error: %1,please check it!").arg(errorText);
    writeLog("%s", text.toUtf8().constData());
    emit reportError(text);
}
