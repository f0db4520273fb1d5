#pragma once

#include <QSaveFile>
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
//
// The parts write into a temporary file in the target folder (QSaveFile: one
// without a name where the file system allows, else a new unique name, never an
// existing file's), which takes the final name only once the download is
// complete, replacing an earlier file of that name. Every download ends with
// exactly one of FileDownloadFinished (every part got exactly its range and
// the file has the probed size) or signalDownloadFailed (the temporary is
// dropped; an earlier file of the name stays as it was); a controller deleted
// mid-download drops it too. The probes and every part have time limits, read
// through the time scale.
class DownloadControl : public QObject
{
    Q_OBJECT
public:
    explicit DownloadControl(QObject *parent = nullptr);
    ~DownloadControl() override;

    // 0 started, -1 part count not positive, -2 no usable size (no 200 answer, no
    // or a bad Content-Length, 0, or more than the ranges can count: the size times
    // the part count must stay within 2147483647), -3 no file can be written in
    // the folder, -4 a download of this controller is still running. Waits for the
    // size in a local event loop, at most the probe's time limit. A file with fewer
    // bytes than count goes as one part, so no part is empty.
    int StartFileDownload(const QString &url, const int &count, const QString &folder);
    // The HEAD probe: the Content-Length of a 200 answer; 0 when there is none, it
    // is not a number, the answer is anything else (a redirect is no size) or
    // does not come in time.
    qint64 GetFileSize(QUrl url);
    // The same question asked by GET, for looking at what a server sends: writes
    // the start of the body to the debug output. Waits the same way.
    void getFileSizeByGet(QUrl url);
    QString GetFilePath() const { return m_filePath; }

signals:
    // Success only: the whole file is in place.
    void FileDownloadFinished();
    void signalDownloadProgress(int percent);
    // The download failed; what it wrote is gone, an earlier file of the name stays.
    void signalDownloadFailed(QString text);

private slots:
    void SubPartFinished(int part);
    void slotComputeDownloadProgress();

private:
    void finish();
    // Drops the temporary file, if one is open.
    void discard();

    QString m_filePath;
    int m_count = 0;
    int m_finished = 0;
    qint64 m_size = 0;
    QVector<Download *> m_parts;
    QUrl m_url;
    QSaveFile m_file;
    QTimer m_timer;
    bool m_running = false;
    QString m_failure; // the first part's failure, empty while none failed
};
