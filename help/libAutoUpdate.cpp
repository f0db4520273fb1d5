/*
 * Builds update-server request addresses, sends them through an owned HttpGet, and turns each
 * reply's address back into a request type number before re-emitting the body. File downloads go
 * through an owned DownloadControl, whose progress, end and failure are relayed as this object's
 * own signals. ResetDownload swaps in a fresh controller and rewires it with the same connections.
 * The server host is chosen on each call: a process-wide override first, then the settings file,
 * then the built-in default.
 */
#include "libAutoUpdate.h"

#include "AppStyle.h"
#include "DownloadControl.h"
#include "HttpGet.h"
#include "Log.h"

#include <QSettings>

namespace {

// Indexed by RequestType, so each name's position must match its enum value; requestAddress and
// slotGetInfo both read it.
const char *const UpdateTypeNames[libAutoUpdate::TypeCount] = {"ver", "info", "link", "exinfo"};

const char kDefaultServerHost[] = "www.tekmaro.com";

} // namespace

libAutoUpdate::libAutoUpdate(QObject *parent)
    : QObject(parent)
    , m_http(new HttpGet(this))
    , m_download(new DownloadControl(this))
{
    connect(m_http, &HttpGet::signalGetFinished, this, &libAutoUpdate::slotGetInfo);
    connectDownload();
    connect(m_http, &HttpGet::reportError, this, &libAutoUpdate::slotGetHttpReportError);
}

// Called from the constructor and again for each replacement controller; a controller left unwired
// would download without reporting anything.
void libAutoUpdate::connectDownload()
{
    connect(m_download, &DownloadControl::signalDownloadProgress, this, &libAutoUpdate::slotDownloadProgress);
    connect(m_download, &DownloadControl::FileDownloadFinished, this, &libAutoUpdate::slotDownloadFinished);
    // An incomplete file is reported, not passed off as a finished download.
    connect(m_download, &DownloadControl::signalDownloadFailed, this, &libAutoUpdate::slotGetHttpReportError);
}

int libAutoUpdate::Download(const QString &url, const QString &folder)
{
    return m_download->StartFileDownload(url, 1, folder);
}

int libAutoUpdate::ResetDownload()
{
    // Always returns 0. The old controller is disconnected at once, so signals it still has
    // pending no longer reach this object.
    if (m_download) {
        // Later, not now: this may run from one of the old controller's own signals.
        m_download->disconnect(this);
        m_download->deleteLater();
        m_download = new DownloadControl(this);
        connectDownload();
    }
    return 0;
}

QString libAutoUpdate::GetFilePath() const
{
    return m_download ? m_download->GetFilePath() : QString();
}

void libAutoUpdate::slotDownloadProgress(int percent)
{
    emit signalDownloadProgress(percent);
}

void libAutoUpdate::slotDownloadFinished()
{
    emit signalDownloadFinished();
}

namespace {
// A function-local static shared by every instance and created on first use, so setting it before
// the first request is enough.
QString &serverHostOverride()
{
    static QString host;
    return host;
}
} // namespace

void libAutoUpdate::setServerHostOverride(const QString &host)
{
    serverHostOverride() = host.trimmed();
}

QString libAutoUpdate::serverBaseAddress()
{
    QString host = serverHostOverride();
    if (host.isEmpty()) {
        QSettings settings(AppStyle::applicationFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        host = settings.value(QStringLiteral("Update/Host")).toString().trimmed();
    }
    if (host.isEmpty())
        host = QString::fromLatin1(kDefaultServerHost);
    // The scheme is fixed: the check never goes out in the clear.
    return QStringLiteral("https://") + host;
}

QString libAutoUpdate::requestAddress(const QString &pid, int type, const QString &lang)
{
    if (type < 0 || type >= TypeCount)
        return QString();
    // Example: pid "42", type 1 and lang "en" give the base address +
    // "/verinfo.php?pid=42&type=info&lang=en".
    QString url = serverBaseAddress() + QStringLiteral("/verinfo.php?") + QStringLiteral("pid=") + pid
                  + QStringLiteral("&type=") + QString::fromLatin1(UpdateTypeNames[type]);
    // The language is added only for TypeInfo and only when lang is not null. The two-argument
    // GetInfo passes a null string and gets no "&lang=", while an empty but non-null lang appends
    // "&lang=" with nothing after it.
    if (type == TypeInfo && !lang.isNull())
        url += QStringLiteral("&lang=") + lang;
    return url;
}

int libAutoUpdate::Get(const QString &url)
{
    return m_http->Get(url);
}

int libAutoUpdate::GetInfo(const QString &pid, const int &type)
{
    return GetInfo(pid, type, QString());
}

int libAutoUpdate::GetInfo(const QString &pid, const int &type, const QString &lang)
{
    const QString url = requestAddress(pid, type, lang);
    if (url.isEmpty()) {
        writeLog("libAutoUpdate::GetInfo: unknown request type %d", type);
        return -1;
    }
    return m_http->Get(url);
}

void libAutoUpdate::slotGetInfo(QString url, QString body)
{
    // The type is read back from the address rather than tracked per request. The value runs from
    // just after "type=" (5 characters, hence p + 5) to the next '&' or the end; e.g.
    // "...?pid=42&type=link" gives "link", so t is 2.
    const int p = url.indexOf(QStringLiteral("type="));
    int t = -1;
    if (p >= 0) {
        const int q = url.indexOf(QLatin1Char('&'), p);
        const QString value = q > p ? url.mid(p + 5, q - p - 5) : url.mid(p + 5);
        for (int i = 0; i < TypeCount; ++i) {
            if (value == QLatin1String(UpdateTypeNames[i])) {
                t = i;
                break;
            }
        }
    }
    // An address with no known type produces two signals, 100 and then -1; an empty address
    // produces only -1.
    if (t == -1 && !url.isEmpty())
        emit signalGetInfo(100, body);
    emit signalGetInfo(t, body);
}

void libAutoUpdate::slotGetHttpReportError(QString text)
{
    emit singalHttpReturnError(text);
}
