#pragma once

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QFile;
class QNetworkReply;

// One byte range of a segmented download: a GET with a "Range" header through
// its own network manager, writing what arrives at its own offset of the shared
// output file. Lives on the controller's thread; the file is not owned.
class Download : public QObject
{
    Q_OBJECT
public:
    explicit Download(int part, QObject *parent = nullptr);

    // Does nothing when file is null. end is inclusive, as HTTP counts it.
    void StartDownload(const QUrl &url, QFile *file, qint64 start, qint64 end);
    qint64 GetReceivedBytes() const { return m_received; }
    // True when the server refused the range or the transfer broke off.
    bool failed() const { return m_failed; }
    QString errorText() const { return m_errorText; }

signals:
    void DownloadFinished(int part);

private slots:
    void slotDownloadProgress(qint64 received, qint64 total);
    void FinishedSlot();
    void HttpReadyRead();

private:
    // A reply may be written only when it answers the range asked for: 206, or a
    // whole-file 200 for a part that starts at 0. Anything else would land at the
    // wrong offset.
    bool replyFitsRange();
    void fail(const QString &text);

    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QFile *m_file = nullptr;
    int m_part;
    qint64 m_written = 0;
    qint64 m_start = 0;
    qint64 m_end = 0;
    QElapsedTimer m_clock;
    qint64 m_received = 0;
    bool m_failed = false;
    QString m_errorText;
};
