#pragma once

#include <QObject>
#include <QString>

class DownloadControl;
class HttpGet;

// The update client: asks the update server's "verinfo.php" for one piece of
// information about a product and hands the reply body to its owner with the
// number of the request type it answers; also owns a segmented file download
// and relays its progress and end. Created and used on the GUI thread; owns its
// HttpGet and DownloadControl (children).
class libAutoUpdate : public QObject
{
    Q_OBJECT
public:
    enum RequestType { TypeVersion = 0, TypeInfo = 1, TypeLink = 2, TypeExtraInfo = 3, TypeCount = 4 };

    explicit libAutoUpdate(QObject *parent = nullptr);

    // "https://" + the server host from the "Update" group of "config.ini" in the
    // application folder, "www.tekmaro.com" when the file or key is missing.
    static QString serverBaseAddress();
    // Test seam: a host (with optional port) used instead of the settings, so tests
    // never reach the real update server. Empty resets.
    static void setServerHostOverride(const QString &host);
    // The request address; empty for a type outside 0..3.
    static QString requestAddress(const QString &pid, int type, const QString &lang = QString());

public slots:
    virtual int Get(const QString &url);
    // 0 when sent, -2 without a network manager, -1 for a type outside 0..3.
    virtual int GetInfo(const QString &pid, const int &type);
    // As above; for type 1 the address also carries the language.
    virtual int GetInfo(const QString &pid, const int &type, const QString &lang);
    // DownloadControl::StartFileDownload with one part; its result unchanged.
    virtual int Download(const QString &url, const QString &folder);
    // Replaces the download controller with a fresh one; 0.
    virtual int ResetDownload();

public:
    QString GetFilePath() const;

signals:
    // The type number the reply answers (0 "ver", 1 "info", 2 "link", 3 "exinfo";
    // 100 then -1 for an address whose type is unknown) and the body unchanged.
    void signalGetInfo(int type, QString body);
    // A request that finally failed, or a download that failed (its partial file
    // is gone).
    void singalHttpReturnError(QString text);
    void signalDownloadProgress(int percent);
    // The whole file is in place; never sent for a failed download.
    void signalDownloadFinished();

private slots:
    void slotGetInfo(QString url, QString body);
    void slotGetHttpReportError(QString text);
    void slotDownloadProgress(int percent);
    void slotDownloadFinished();

private:
    void connectDownload();

    HttpGet *m_http = nullptr;
    DownloadControl *m_download = nullptr;
};
