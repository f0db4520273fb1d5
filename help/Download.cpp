/*
 * Fetches one byte range of a file over HTTP and writes it at that range's offset in an output
 * file shared with other parts. StartDownload resets the per-request state and sends a GET with a
 * Range header. HttpReadyRead checks the status and Content-Range once, then writes each chunk at
 * m_start + m_written. FinishedSlot settles the outcome, flushes, releases the reply and emits
 * DownloadFinished. Every failure path goes through fail, which keeps only the first reason, so an
 * abort that follows a failure cannot replace its text.
 */
#include "Download.h"

#include "HttpGet.h"
#include "TimeScale.h"

#include <QFileDevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

// A part that goes quiet this long, or takes longer than this in all, fails.
const int kPartIdleLimitMs = 60000;
const int kPartTimeLimitMs = 30 * 60 * 1000;

} // namespace

Download::Download(int part, QObject *parent)
    : QObject(parent)
    , m_part(part)
{ }

void Download::StartDownload(const QUrl &url, QFileDevice *file, qint64 start, qint64 end, qint64 fileSize)
{
    if (!file)
        return;
    m_start = start;
    m_end = end;
    m_fileSize = fileSize;
    // The last byte is clamped to the file's end: start 900, end 1000, fileSize 1000 gives m_last
    // 999 and an expected length of 100.
    m_last = fileSize > 0 ? qMin(end, fileSize - 1) : end;
    m_written = 0;
    m_received = 0;
    m_file = file;
    m_rangeChecked = false;
    m_failed = false;
    m_errorText.clear();

    QNetworkRequest request(url);
    request.setRawHeader("Range", QByteArray("Bytes=") + QByteArray::number(start) + '-' + QByteArray::number(end));
    request.setSslConfiguration(HttpGet::sslConfiguration());
    // A redirect is not followed; its status is not 206, so replyFitsRange fails the part.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TimeScale::scaled(kPartIdleLimitMs));
    m_reply = m_manager.get(request);
    HttpGet::setTimeLimit(m_reply, kPartTimeLimitMs);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Download::slotDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &Download::FinishedSlot);
    connect(m_reply, &QNetworkReply::readyRead, this, &Download::HttpReadyRead);
    m_clock.start();
}

void Download::abortDownload(const QString &reason)
{
    // A reply that has finished or failed already ends through FinishedSlot on its own.
    if (!m_reply || m_reply->isFinished() || m_reply->error() != QNetworkReply::NoError)
        return;
    // The reason is recorded before the abort, because the abort's finished signal reaches
    // FinishedSlot, which then keeps this text instead of the network error.
    fail(reason);
    m_reply->abort();
}

bool Download::replyFitsRange()
{
    if (m_rangeChecked)
        return true;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 206) {
        fail(QStringLiteral("part %1: the server did not send the range (HTTP %2)").arg(m_part).arg(status));
        return false;
    }
    // "bytes first-last/total", naming exactly the bytes this part asked for.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*bytes\\s+(\\d{1,18})-(\\d{1,18})/(\\d{1,18}|\\*)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString header = QString::fromLatin1(m_reply->rawHeader("Content-Range"));
    const QRegularExpressionMatch m = pattern.match(header);
    // The total is compared as text, so with fileSize 1000 only "/1000" passes; "*" passes only
    // when the size is unknown (m_fileSize < 0).
    const bool totalFits = m.hasMatch() && (m_fileSize < 0 || m.captured(3) == QString::number(m_fileSize));
    // Both ends must match exactly: a part asking 900-1000 of a 1000-byte file needs "bytes
    // 900-999/1000".
    if (!m.hasMatch() || m.captured(1).toLongLong() != m_start || m.captured(2).toLongLong() != m_last || !totalFits) {
        fail(QStringLiteral("part %1: the server sent another range (%2)").arg(m_part).arg(header));
        return false;
    }
    m_rangeChecked = true;
    return true;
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
        m_reply->abort();
        return;
    }
    const QByteArray bytes = m_reply->readAll();
    // A chunk that would run past the range is refused whole, so no byte lands in a neighbouring
    // part's bytes.
    if (m_written + bytes.size() > expectedLength()) {
        fail(QStringLiteral("part %1: the server sent more than the range").arg(m_part));
        m_reply->abort();
        return;
    }
    // The seek comes before every write because other parts move the shared file's position
    // between chunks.
    if (!m_file->seek(m_start + m_written) || m_file->write(bytes) != bytes.size()) {
        fail(QStringLiteral("part %1: the file cannot be written").arg(m_part));
        m_reply->abort();
        return;
    }
    m_written += bytes.size();
}

void Download::slotDownloadProgress(qint64 received, qint64 total)
{
    // A total of -1 (unknown length) makes every positive count fail this test, so the progress
    // value stays where it was.
    if (received <= total)
        m_received = received;
}

void Download::FinishedSlot()
{
    // Checked in this order, a time-out is reported as such rather than as the abort's network
    // error. replyFitsRange runs here too, so a reply that never became readable still has its
    // range and length checked.
    if (m_reply && !m_failed) {
        if (HttpGet::timedOut(m_reply))
            fail(QStringLiteral("part %1: no answer in time").arg(m_part));
        else if (m_reply->error() != QNetworkReply::NoError)
            fail(QStringLiteral("part %1: %2").arg(m_part).arg(m_reply->errorString()));
        else if (replyFitsRange() && m_written != expectedLength())
            fail(QStringLiteral("part %1: %2 of %3 bytes received").arg(m_part).arg(m_written).arg(expectedLength()));
    }
    // The flush runs even after a failure, and a flush error fails the part only if nothing failed
    // before.
    if (m_file && !m_file->flush())
        fail(QStringLiteral("part %1: the file cannot be written").arg(m_part));
    if (m_reply) {
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file = nullptr;
    emit DownloadFinished(m_part);
}
