/*
 * Runs a two-step update check as a self-deleting child of the window: first a version request,
 * then, once a newer version is known, a request for its download link. A reply, a server error or
 * the single-shot timeout ends the check through report, which shows a modal box, or through
 * onFailed, which ends silently for an unasked start-up check. m_done makes the first ending the
 * only one, because late replies, errors and the timer can all still arrive afterwards.
 */
#include "UpdateCheckReport.h"

#include "Log.h"
#include "TimeScale.h"
#include "UpdateDecision.h"
#include "VersionHelper.h"
#include "WebAddress.h"
#include "WebLinks.h"
#include "ZuMessageBox.h"
#include "libAutoUpdate.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// The fallback findingText uses when no download address came back.
const char kDownloadPage[] = "https://www.tekmaro.com/vesto-free/download/";
// Each request of the check gets this long; a server that does not answer in time
// counts as one that cannot be reached.
const int kTimeoutMs = 20000;

} // namespace

void UpdateCheckReport::start(QWidget *window, const QString &newerVersion)
{
    // Only direct children are found, so each window has its own check. A menu start turns the
    // running check into an asked one; a second start with a version is dropped.
    if (auto *running = window->findChild<UpdateCheckReport *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (newerVersion.isEmpty())
            running->m_asked = true;
        return;
    }
    // The window owns the object as its parent, and the check deletes itself once it has ended.
    new UpdateCheckReport(window, newerVersion);
}

UpdateCheckReport::UpdateCheckReport(QWidget *window, const QString &newerVersion)
    : QObject(window)
    , m_window(window)
    , m_version(newerVersion.trimmed())
    , m_asked(newerVersion.isEmpty())
{
    m_client = new libAutoUpdate(this);
    connect(m_client, &libAutoUpdate::signalGetInfo, this, &UpdateCheckReport::onInfo);
    connect(m_client, &libAutoUpdate::singalHttpReturnError, this, &UpdateCheckReport::onFailed);
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    // A timeout is handled exactly like a server error.
    connect(m_timeout, &QTimer::timeout, this, &UpdateCheckReport::onFailed);
    if (!m_version.isEmpty()) {
        askForLink();
        return;
    }
    m_timeout->start(TimeScale::scaledTimeout(kTimeoutMs));
    // A non-zero return means the request never went out. The failure is posted rather than
    // called, so the box and deleteLater do not run inside the constructor.
    if (m_client->GetInfo(QLatin1String(kProductCode), libAutoUpdate::TypeVersion) != 0)
        QTimer::singleShot(0, this, &UpdateCheckReport::onFailed);
}

void UpdateCheckReport::askForLink()
{
    // Where to get it: the server's download link, else the product's download page.
    m_timeout->start(TimeScale::scaledTimeout(kTimeoutMs));
    if (m_client->GetInfo(QLatin1String(kProductCode), libAutoUpdate::TypeLink) != 0)
        QTimer::singleShot(0, this, &UpdateCheckReport::onFailed);
}

void UpdateCheckReport::onInfo(int type, const QString &body)
{
    const QString own = VersionHelper().readFileVersion(QCoreApplication::applicationFilePath());
    // A version reply counts only while no version is known; a start-up check with a given version
    // ignores it.
    if (type == libAutoUpdate::TypeVersion && m_version.isEmpty()) {
        if (!UpdateDecision::isVersionString(body)) {
            report(findingText(own, {}, {}));
            return;
        }
        // When the reply is not newer, it is still passed on so that findingText reports "latest
        // version".
        if (!UpdateDecision::offersNewerVersion(own, body)) {
            report(findingText(own, body.trimmed(), {}));
            return;
        }
        m_version = body.trimmed();
        askForLink();
        return;
    }
    // A link reply is ignored until a version is known. If the address comes out empty,
    // findingText uses the download page.
    if (type == libAutoUpdate::TypeLink && !m_version.isEmpty())
        report(findingText(own, m_version, WebAddress::fromText(body.trimmed()).toString()));
}

void UpdateCheckReport::onFailed()
{
    if (m_done)
        return;
    // An unasked check has a version but no link; it ends here and sets m_done so that later
    // replies are dropped.
    if (!m_asked) {
        // Nobody asked: a server that cannot be reached is no news to the user.
        m_done = true;
        m_timeout->stop();
        writeLog("UpdateCheckReport: no download address for version %s; nothing shown at start-up",
                 m_version.toUtf8().constData());
        deleteLater();
        return;
    }
    // The version found, if any, is still the finding; only its address is missing.
    report(findingText(VersionHelper().readFileVersion(QCoreApplication::applicationFilePath()), m_version, {}));
}

QString UpdateCheckReport::findingText(const QString &ownVersion, const QString &reply, const QString &downloadAddress)
{
    // Checked in order: failure, then current version, then newer version.
    if (!UpdateDecision::isVersionString(reply))
        return tr("The check for updates failed. Please check your Internet connection and try again later.");
    if (!UpdateDecision::offersNewerVersion(ownVersion, reply))
        return tr("You are using the latest version (%1).").arg(ownVersion);
    const QString address =
        downloadAddress.isEmpty() ? webLink(QStringLiteral("Download"), QLatin1String(kDownloadPage)) : downloadAddress;
    return tr("A new version (%1) is available. You can download it from %2").arg(reply.trimmed(), address);
}

void UpdateCheckReport::report(const QString &text)
{
    if (m_done)
        return;
    m_done = true;
    m_timeout->stop();
    // m_done and the stopped timer keep replies that arrive during the box's nested event loop
    // from ending the check a second time.
    ZuMessageBox box(text, QString(), ZuMessageBox::Ok, m_window);
    box.exec();
    emit reported(text);
    // Deletion is deferred so that receivers of reported still see a live object.
    deleteLater();
}
