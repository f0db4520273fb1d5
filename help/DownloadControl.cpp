#include "DownloadControl.h"

#include "Download.h"
#include "HttpGet.h"
#include "Log.h"
#include "TimeScale.h"

#include <algorithm>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const int kProgressIntervalMs = 500;
// The size probe must not hold the program in its local loop forever.
const int kProbeTimeoutMs = 30000;
const int kProbeTimeoutFloorMs = 2000;

// The last path component, never anything that leaves the folder.
QString outputFileName(const QUrl &url)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        return QStringLiteral("index.html");
    return name;
}

} // namespace

DownloadControl::DownloadControl(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kProgressIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadControl::slotComputeDownloadProgress);
}

qint64 DownloadControl::GetFileSize(QUrl url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setSslConfiguration(HttpGet::sslConfiguration());
    // Scaled like every long wait, but never so short that a loaded machine trips it.
    request.setTransferTimeout(std::max(TimeScale::scaled(kProbeTimeoutMs), kProbeTimeoutFloorMs));
    QNetworkReply *reply = manager.head(request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    qint64 size = 0;
    if (reply->error() == QNetworkReply::NoError) {
        bool ok = false;
        size = reply->rawHeader("Content-Length").toLongLong(&ok);
        if (!ok || size < 0)
            size = 0;
    }
    delete reply;
    return size;
}

int DownloadControl::StartFileDownload(const QString &url, const int &count, const QString &folder)
{
    m_count = count;
    if (count <= 0)
        return -1;
    m_finished = 0;
    m_url = QUrl(url, QUrl::TolerantMode);
    m_size = GetFileSize(m_url);
    if (m_size == 0)
        return -2;

    m_filePath = folder + QLatin1Char('/') + outputFileName(m_url);
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(m_filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        writeLog("download file cannot be opened: %s", m_filePath.toUtf8().constData());
        return -3;
    }

    m_parts.clear();
    for (int i = 0; i < count; ++i) {
        qint64 start = m_size * i / count;
        const qint64 end = m_size * (i + 1) / count;
        if (i > 0)
            --start;
        auto *part = new Download(i + 1, this);
        m_parts.append(part);
        connect(part, &Download::DownloadFinished, this, &DownloadControl::SubPartFinished);
        part->StartDownload(m_url, &m_file, start, end);
    }
    m_timer.start();
    return 0;
}

void DownloadControl::SubPartFinished(int)
{
    ++m_finished;
    if (m_finished != m_count)
        return;
    m_file.close();
    m_timer.stop();
    for (Download *part : qAsConst(m_parts)) {
        if (part->failed()) {
            writeLog("download incomplete: %s", part->errorText().toUtf8().constData());
            emit signalDownloadFailed(part->errorText());
            break;
        }
    }
    emit FileDownloadFinished();
}

void DownloadControl::slotComputeDownloadProgress()
{
    if (m_size == 0)
        return;
    qint64 sum = 0;
    for (Download *part : qAsConst(m_parts))
        sum += part->GetReceivedBytes();
    emit signalDownloadProgress(int(sum * 100 / m_size));
}
