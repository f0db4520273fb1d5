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
#include <QtDebug>

#include <climits>

namespace {

const int kProgressIntervalMs = 500;
// The probes must not hold the program in their local loop for long.
const int kProbeTimeLimitMs = 30000;
// What the GET probe keeps of a body to show; the rest is read and dropped.
const int kProbeBodyShown = 4096;

// The last path component, never anything that leaves the folder.
QString outputFileName(const QUrl &url)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        return QStringLiteral("index.html");
    return name;
}

enum class Probe { Head, Get };

// Sends one probe and waits in a local loop until it has finished or its time
// limit has cut it off. The caller owns the finished reply; onReply may connect
// to it before the wait.
template<typename OnReply>
QNetworkReply *runProbe(QNetworkAccessManager *manager, const QUrl &url, Probe probe, OnReply onReply)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(HttpGet::sslConfiguration());
    // A redirect answers with the redirect page's length, not the file's.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = probe == Probe::Head ? manager->head(request) : manager->get(request);
    HttpGet::setTimeLimit(reply, kProbeTimeLimitMs);
    onReply(reply);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    return reply;
}

} // namespace

DownloadControl::DownloadControl(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kProgressIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadControl::slotComputeDownloadProgress);
}

DownloadControl::~DownloadControl()
{
    // The parts go first: they write into the file, which then drops what they wrote.
    qDeleteAll(m_parts);
    m_parts.clear();
    discard();
}

qint64 DownloadControl::GetFileSize(QUrl url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = runProbe(&manager, url, Probe::Head, [](QNetworkReply *) {});
    qint64 size = 0;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        // At most 18 digits: a longer number is no size this program can hold.
        const QByteArray length = reply->rawHeader("Content-Length").trimmed();
        bool ok = false;
        if (length.size() <= 18)
            size = length.toLongLong(&ok);
        if (!ok || size < 0)
            size = 0;
    }
    delete reply;
    return size;
}

void DownloadControl::getFileSizeByGet(QUrl url)
{
    QNetworkAccessManager manager;
    QByteArray shown;
    QNetworkReply *reply = runProbe(&manager, url, Probe::Get, [&shown](QNetworkReply *r) {
        // Keep the start of the body only, however much the server sends.
        QObject::connect(r, &QNetworkReply::readyRead, r, [r, &shown] {
            const QByteArray bytes = r->readAll();
            shown += bytes.left(kProbeBodyShown - shown.size());
        });
    });
    if (reply->error() == QNetworkReply::NoError)
        qDebug() << "Get file size reply------------:" << shown;
    delete reply;
}

int DownloadControl::StartFileDownload(const QString &url, const int &count, const QString &folder)
{
    if (m_running)
        return -4; // its parts still write into the output file
    m_count = count;
    if (count <= 0)
        return -1;
    m_finished = 0;
    m_url = QUrl(url, QUrl::TolerantMode);
    m_size = GetFileSize(m_url);
    // The ranges are counted in 32 bits: size x count must fit.
    if (m_size <= 0 || m_size > INT_MAX / count) {
        if (m_size > 0)
            writeLog("download size %lld is more than the download can hold", static_cast<long long>(m_size));
        m_size = 0;
        return -2;
    }

    m_filePath = folder + QLatin1Char('/') + outputFileName(m_url);
    // The final name is untouched until the file is whole (finish).
    m_file.setFileName(m_filePath);
    if (!m_file.open(QIODevice::WriteOnly)) {
        writeLog("download file cannot be written: %s", m_filePath.toUtf8().constData());
        return -3;
    }

    // A file with fewer bytes than parts would give parts without a byte (one
    // would ask for "Bytes=-1-..."): it goes as one part.
    if (m_size < count)
        m_count = 1;
    m_parts.clear();
    m_failure.clear();
    m_running = true;
    for (int i = 0; i < m_count; ++i) {
        qint64 start = m_size * i / m_count;
        const qint64 end = m_size * (i + 1) / m_count;
        if (i > 0)
            --start;
        auto *part = new Download(i + 1, this);
        m_parts.append(part);
        connect(part, &Download::DownloadFinished, this, &DownloadControl::SubPartFinished);
        part->StartDownload(m_url, &m_file, start, end, m_size);
    }
    m_timer.start();
    return 0;
}

void DownloadControl::SubPartFinished(int part)
{
    ++m_finished;
    // One failed part fails the file: the others need not go on. Aborting a part
    // ends it at once, so this slot runs again from inside the loop.
    Download *done = m_parts.value(part - 1);
    if (done && done->failed() && m_failure.isEmpty()) {
        m_failure = done->errorText();
        for (Download *other : qAsConst(m_parts)) {
            if (other != done)
                other->abortDownload(QStringLiteral("stopped: another part failed"));
        }
    }
    if (m_running && m_finished == m_count)
        finish();
}

void DownloadControl::finish()
{
    m_timer.stop();
    m_running = false;
    QString failure = m_failure;
    const qint64 written = m_file.size();
    if (failure.isEmpty() && written != m_size)
        failure = QStringLiteral("the file has %1 of %2 bytes").arg(written).arg(m_size);
    // Only a whole file takes the name, replacing an earlier one.
    if (failure.isEmpty() && !m_file.commit())
        failure = QStringLiteral("the file cannot be put in place: %1").arg(m_file.errorString());
    if (failure.isEmpty()) {
        emit FileDownloadFinished();
        return;
    }
    writeLog("download failed: %s", failure.toUtf8().constData());
    // Nothing half-written stays behind to be taken for the file.
    discard();
    emit signalDownloadFailed(failure);
}

void DownloadControl::discard()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    m_file.commit(); // refused after the cancel: the temporary is removed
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
