#include "ShellTestEnv.h"

#include "Controller.h"
#include "EngineFixture.h"
#include "MainView.h"
#include "MainViewHubRelay.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "libAutoUpdate.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>

ShellTestEnv::ShellTestEnv()
{
    switchOffITunesWatcher();
    m_previousCurrent = QDir::currentPath();
    if (!m_dir.isValid())
        return;
    // The window checks for updates a second after it opens: never against the real server.
    libAutoUpdate::setServerHostOverride(QStringLiteral("127.0.0.1:1"));
    QDir::setCurrent(m_dir.path());
    QFile::copy(QStringLiteral(REPORTER_STUB_PATH), m_dir.filePath(QStringLiteral("Pondrex.exe")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("Pondrex.exe")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ZuSimReset();
    m_modalWatch.setInterval(500);
    QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { checkUnansweredModal(); });
    m_modalWatch.start();
}

namespace {
// Far above any box a test answers on purpose, even under the sanitizers.
constexpr qint64 kUnansweredModalMs = 60000;
} // namespace

void ShellTestEnv::checkUnansweredModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != m_watchedModal) {
        m_watchedModal = modal;
        m_watchedSince.start();
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog || m_watchedSince.elapsed() < kUnansweredModalMs)
        return;
    auto *box = qobject_cast<ZuMessageBox *>(dialog);
    qWarning("ShellTestEnv: closing a modal %s nobody answered in %lld ms: \"%s\"", dialog->metaObject()->className(),
             kUnansweredModalMs, box ? qPrintable(box->text()) : "");
    QTest::qFail("a modal box was left unanswered", __FILE__, __LINE__);
    m_watchedModal = nullptr;
    dialog->reject();
}

ShellTestEnv::~ShellTestEnv()
{
    QDir::setCurrent(m_previousCurrent);
    libAutoUpdate::setServerHostOverride(QString());
}

MainView *ShellTestEnv::createWindow(bool iTunesNotices)
{
    ZuMessageBox::clearNextAnswers();
    auto *window = new MainView;
    if (!iTunesNotices)
        QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, window,
                            &MainView::SlotCloseiTunesTip);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    // The window starts the device library after its first paint.
    if (!QTest::qWaitFor([window] { return window->deviceMonitorStarted(); }))
        qWarning("device monitor not started");
    return window;
}

void ShellTestEnv::attach(int handle)
{
    if (!m_handles.contains(handle))
        m_handles.append(handle);
    ZuSimAttachDevice(handle, 0);
}

void ShellTestEnv::destroyWindow(MainView *window)
{
    // The devices the test attached, and one that came back from its restart under a new
    // handle (the engine holds it): removed unless already on their way out.
    const auto detachAttached = [this] {
        QList<int> handles = m_handles;
        DeviceConnectionManager *connection = CController::GetInstance()->connection();
        for (int i = 0; i < connection->deviceCount(); ++i)
            handles.append(int(connection->GetDevice(i).first));
        bool detached = false;
        for (int handle : qAsConst(handles)) {
            if (ZuSimIsAttached(handle)) {
                ZuSimDetachDevice(handle, 0);
                detached = true;
            }
        }
        return detached;
    };
    // Every answer a late message box might want.
    for (int i = 0; i < 8; ++i)
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // The removal ends a held job and makes a running one fail at its next step.
    detachAttached();
    // What the phone still owes lands before the window goes: a job still ending (a
    // stopped one, or a restore whose end restarts the phone), then the removals and
    // arrivals it scheduled (a restart's return). A phone back from its restart after the
    // removal above is removed again, until nothing is attached, running or on its way.
    // Jobs first: one running now may still schedule a restart.
    const auto settled = [&detachAttached] {
        if (ZuSimRunningJobs() > 0 || ZuSimPendingEvents() > 0)
            return false;
        return !detachAttached() && CController::GetInstance()->connection()->deviceCount() == 0;
    };
    if (!QTest::qWaitFor(settled, 10000)) {
        const QString owed = QStringLiteral("the phone still owes: %1 running job(s), %2 pending arrival(s) or "
                                            "removal(s); the engine holds %3 device(s)")
                                 .arg(ZuSimRunningJobs())
                                 .arg(ZuSimPendingEvents())
                                 .arg(CController::GetInstance()->connection()->deviceCount());
        QTest::qFail(qPrintable(owed), __FILE__, __LINE__);
        return;
    }
    m_handles.clear();
    QCoreApplication::processEvents();
    // A job that reported the device's restart meanwhile began a restart wait: it must not
    // hold the next window (the state outlives this one).
    window->setProgramState(false);
    delete window;
    ZuMessageBox::clearNextAnswers();
    ZuSimClearFaults();
}

UrlCatcher::UrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "handle");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void UrlCatcher::handle(const QUrl &url)
{
    urls.append(url);
}

void onNextModal(std::function<void(QWidget *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start();
}

int currentPage(MainView *window, int model)
{
    auto *pageModel = qobject_cast<ZuModel *>(window->model(model));
    return pageModel ? pageModel->stackedWidget()->currentIndex() : -1;
}

void ShellTestEnv::installSiblingStub(const QString &name, const QString &marker) const
{
    QFile stub(filePath(name));
    if (!stub.open(QIODevice::WriteOnly))
        return;
    stub.write(QStringLiteral("#!/bin/sh\necho ran >> \"$(dirname \"$0\")/%1\"\n").arg(marker).toUtf8());
    stub.close();
    stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
}
