#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVector>

class Download;

// Downloads one file into a folder in several byte ranges at once: a HEAD asks
// for the size, then every part fetches its range and writes it at its offset
// of the one output file. Progress is polled every 500 ms. Lives on the thread
// that created it (the GUI thread); owns its parts and the output file.
class DownloadControl : public QObject
{
    Q_OBJECT
public:
    explicit DownloadControl(QObject *parent = nullptr);

    // 0 started, -1 part count not positive, -2 no usable size, -3 the output
    // file cannot be opened. Waits for the size in a local event loop.
    int StartFileDownload(const QString &url, const int &count, const QString &folder);
    qint64 GetFileSize(QUrl url);
    QString GetFilePath() const { return m_filePath; }

signals:
    void FileDownloadFinished();
    void signalDownloadProgress(int percent);
    // Before FileDownloadFinished, when a part failed: the file is incomplete.
    void signalDownloadFailed(QString text);

private slots:
    void SubPartFinished(int part);
    void slotComputeDownloadProgress();

private:
    QString m_filePath;
    int m_count = 0;
    int m_finished = 0;
    qint64 m_size = 0;
    QVector<Download *> m_parts;
    QUrl m_url;
    QFile m_file;
    QTimer m_timer;
};
