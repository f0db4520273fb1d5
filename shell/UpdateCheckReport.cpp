#include "UpdateCheckReport.h"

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

const char kDownloadPage[] = "https://www.tekmaro.com/vesto-free/download/";
// A server that does not answer counts as a failed check.
const int kTimeoutMs = 20000;

} // namespace

void UpdateCheckReport::start(QWidget *window)
{
    if (window->findChild<UpdateCheckReport *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new UpdateCheckReport(window);
}

UpdateCheckReport::UpdateCheckReport(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_client = new libAutoUpdate(this);
    connect(m_client, &libAutoUpdate::signalGetInfo, this, &UpdateCheckReport::onInfo);
    connect(m_client, &libAutoUpdate::singalHttpReturnError, this, [this] { report(findingText({}, {}, {})); });
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] { report(findingText({}, {}, {})); });
    m_timeout->start(kTimeoutMs);
    if (m_client->GetInfo(QLatin1String(kProductCode), libAutoUpdate::TypeVersion) != 0)
        QTimer::singleShot(0, this, [this] { report(findingText({}, {}, {})); });
}

void UpdateCheckReport::onInfo(int type, const QString &body)
{
    const QString own = VersionHelper().readFileVersion(QCoreApplication::applicationFilePath());
    if (type == libAutoUpdate::TypeVersion) {
        if (!UpdateDecision::isVersionString(body)) {
            report(findingText(own, {}, {}));
            return;
        }
        m_version = body.trimmed();
        if (!UpdateDecision::offersNewerVersion(own, m_version)) {
            report(findingText(own, m_version, {}));
            return;
        }
        // Where to get it: the server's download link, else the product's download page.
        if (m_client->GetInfo(QLatin1String(kProductCode), libAutoUpdate::TypeLink) != 0)
            report(findingText(own, m_version, {}));
        return;
    }
    if (type == libAutoUpdate::TypeLink)
        report(findingText(own, m_version, WebAddress::fromText(body.trimmed()).toString()));
}

QString UpdateCheckReport::findingText(const QString &ownVersion, const QString &reply, const QString &downloadAddress)
{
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
    ZuMessageBox box(text, QString(), ZuMessageBox::Ok, m_window);
    box.exec();
    emit reported(text);
    deleteLater();
}
