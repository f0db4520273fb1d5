#include "Download.h"

#include "HttpGet.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

Download::Download(int part, QObject *parent)
    : QObject(parent)
    , m_part(part)
{ }

void Download::StartDownload(const QUrl &url, QFile *file, qint64 start, qint64 end)
{
    if (!file)
        return;
    m_start = start;
    m_end = end;
    m_written = 0;
    m_file = file;
    m_failed = false;
    m_errorText.clear();

    QNetworkRequest request(url);
    request.setRawHeader("Range", QByteArray("Bytes=") + QByteArray::number(start) + '-' + QByteArray::number(end));
    request.setSslConfiguration(HttpGet::sslConfiguration());
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Download::slotDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &Download::FinishedSlot);
    connect(m_reply, &QNetworkReply::readyRead, this, &Download::HttpReadyRead);
    m_clock.start();
}

bool Download::replyFitsRange()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 206 || (status == 200 && m_start == 0);
}

void Download::fail(const QString &text)
{
    if (!m_failed) {
        m_failed = true;
        m_errorText = text;
    }
}

void Download::HttpReadyRead()
{
    if (!m_file || !m_reply || m_failed)
        return;
    if (!replyFitsRange()) {
        fail(QStringLiteral("part %1: the server did not send the range (HTTP %2)")
                 .arg(m_part)
                 .arg(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
        m_reply->abort();
        return;
    }
    const QByteArray bytes = m_reply->readAll();
    if (!m_file->seek(m_start + m_written) || m_file->write(bytes) != bytes.size()) {
        fail(QStringLiteral("part %1: the file cannot be written").arg(m_part));
        m_reply->abort();
        return;
    }
    m_written += bytes.size();
}

void Download::slotDownloadProgress(qint64 received, qint64 total)
{
    if (received <= total)
        m_received = received;
}

void Download::FinishedSlot()
{
    if (m_reply && m_reply->error() != QNetworkReply::NoError)
        fail(QStringLiteral("part %1: %2").arg(m_part).arg(m_reply->errorString()));
    else if (m_reply && !replyFitsRange())
        fail(QStringLiteral("part %1: the server did not send the range").arg(m_part));
    if (m_file)
        m_file->flush();
    if (m_reply) {
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file = nullptr;
    emit DownloadFinished(m_part);
}
