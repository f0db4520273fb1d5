#pragma once

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QFileDevice;
class QNetworkReply;

// One byte range of a segmented download: a GET with a "Range" header through
// its own network manager, writing what arrives at its own offset of the shared
// output file. Lives on the controller's thread; the file is not owned.
//
// A part succeeds only when the server sends exactly the range asked for: a 206
// whose Content-Range names the range (and the whole file's size, when known)
// and a body of exactly that many bytes. A whole-file 200, a misplaced range,
// a short or a long body, a network error or the time limit fail the part; no
// byte is written outside the part's range.
class Download : public QObject
{
    Q_OBJECT
public:
    explicit Download(int part, QObject *parent = nullptr);

    // Does nothing when file is null. end is inclusive, as HTTP counts it, and may
    // run past the end of a file of fileSize bytes (the server stops at its last
    // byte); fileSize < 0 when unknown.
    void StartDownload(const QUrl &url, QFileDevice *file, qint64 start, qint64 end, qint64 fileSize = -1);
    qint64 GetReceivedBytes() const { return m_received; }
    bool failed() const { return m_failed; }
    QString errorText() const { return m_errorText; }
    // Ends a running request as a failure (DownloadFinished follows).
    void abortDownload(const QString &reason);

signals:
    void DownloadFinished(int part);

private slots:
    void slotDownloadProgress(qint64 received, qint64 total);
    void FinishedSlot();
    void HttpReadyRead();

private:
    // Checks the status and Content-Range once, before the first byte is written.
    bool replyFitsRange();
    qint64 expectedLength() const { return m_last - m_start + 1; }
    void fail(const QString &text);

    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QFileDevice *m_file = nullptr;
    int m_part;
    qint64 m_written = 0;
    qint64 m_start = 0;
    qint64 m_end = 0;
    qint64 m_last = 0;      // the last byte the server must send
    qint64 m_fileSize = -1; // the total the Content-Range must name; -1 unchecked
    QElapsedTimer m_clock;
    qint64 m_received = 0;
    bool m_rangeChecked = false;
    bool m_failed = false;
    QString m_errorText;
};
