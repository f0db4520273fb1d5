// What the program's start leaves off its path to the first painted window: the
// simulated library's fixture is read on a thread of its own, and the watcher for the
// other program looks at the running processes only once the window has painted, and
// the device library's monitor starts after that paint.
// The fixture case must be this process's first use of the device library.
#include "CheckItunesThread.h"
#include "DeviceConnectModel.h"
#include "Controller.h"
#include "MainView.h"
#include "MainViewHubRelay.h"
#include "TaskCallback.h"
#include "ZuMessageBox.h"
#include "libAutoUpdate.h"

#include <zudriver_sim.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kWait = 10000;
// A connection state no window acts on.
const int kNoState = -1;

// Deletes the window the way the shell tests do: its device gone, the engine settled.
void closeWindow(MainView *window)
{
    const int handle = ZuSimDefaultHandle();
    ZuSimDetachDevice(handle, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CController::GetInstance()->connection()->deviceCount(), 0, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QCoreApplication::processEvents();
    delete window;
}

} // namespace

class TestStartPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowShowsBeforeFixtureIsRead();
    void processScanWaitsForFirstPaint();
    void deviceMonitorStartsAfterFirstPaint();
    void updateCheckWaitsForFirstPaint();
    void hubConnectionsEndWithTheWindow();
    void restartWaitEndsWithTheWindow();

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
};

void TestStartPath::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    libAutoUpdate::setServerHostOverride(QStringLiteral("127.0.0.1:1"));
}

void TestStartPath::cleanupTestCase()
{
    QDir::setCurrent(m_previousCurrent);
    libAutoUpdate::setServerHostOverride(QString());
}

void TestStartPath::windowShowsBeforeFixtureIsRead()
{
    // The fixture is a pipe: reading it waits until the test writes the shipped fixture
    // into it, which it does only once the window is up. Read on the window's thread,
    // the window would never come up; after a minute the test gives up and fails.
    const QString pipe = m_dir.filePath(QStringLiteral("fixture.json"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile shipped(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray content = shipped.readAll();
    qputenv("ZUDRIVER_FIXTURE", QFile::encodeName(pipe));

    std::mutex mutex;
    std::condition_variable shownChanged;
    bool shown = false;
    std::atomic<bool> writtenBeforeShown{false};
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY); // waits for the reader
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (!shownChanged.wait_for(lock, std::chrono::minutes(1), [&] { return shown; }))
                writtenBeforeShown = true;
        }
        if (fd >= 0) {
            qint64 done = 0;
            while (done < content.size()) {
                const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
                if (n <= 0)
                    break;
                done += n;
            }
            ::close(fd);
        }
    });

    ZuMessageBox::clearNextAnswers();
    auto *window = new MainView;
    QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, window,
                        &MainView::SlotCloseiTunesTip);
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window);
    // The library (and with it the fixture's reader) starts after the first paint.
    const bool started = QTest::qWaitFor([window] { return window->deviceMonitorStarted(); }, kWait);
    {
        std::lock_guard<std::mutex> lock(mutex);
        shown = true;
    }
    shownChanged.notify_all();
    if (!started) {
        // No reader would come: take the fixture so the writer can finish.
        QFile drain(pipe);
        if (drain.open(QIODevice::ReadOnly))
            drain.readAll();
    }
    writer.join();
    qunsetenv("ZUDRIVER_FIXTURE");
    QVERIFY(exposed);
    QVERIFY(started);
    QVERIFY(!writtenBeforeShown);

    // Once read, the fixture's device arrives by itself and connects.
    QTRY_VERIFY_WITH_TIMEOUT(window->connectedDevice() != 0, kWait);
    QCOMPARE(window->GetCurrentModelIndex(), 0);
    closeWindow(window);
    ZuSimReset();
}

void TestStartPath::processScanWaitsForFirstPaint()
{
    ZuSimReset();
    auto *window = new MainView;
    QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, window,
                        &MainView::SlotCloseiTunesTip);
    QVERIFY(CheckItunesThread::scansHeld());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(!CheckItunesThread::scansHeld(), kWait);
    closeWindow(window);

    // A window that goes before it ever painted holds nothing either.
    auto *unshown = new MainView;
    QVERIFY(CheckItunesThread::scansHeld());
    delete unshown;
    QVERIFY(!CheckItunesThread::scansHeld());
}

void TestStartPath::deviceMonitorStartsAfterFirstPaint()
{
    ZuSimReset();
    // The fixture's device arrives by itself once the monitor has started.
    ZuSimSetAutoArrival(true);
    auto *window = new MainView;
    QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, window,
                        &MainView::SlotCloseiTunesTip);
    QVERIFY(!window->deviceMonitorStarted());
    QCoreApplication::processEvents();
    QVERIFY(!window->deviceMonitorStarted());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceMonitorStarted(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(window->connectedDevice() != 0, kWait);
    QCOMPARE(window->GetCurrentModelIndex(), 0);
    closeWindow(window);
    ZuSimReset();

    // A window that is never painted starts it all the same, a moment later.
    auto *unshown = new MainView;
    QVERIFY(!unshown->deviceMonitorStarted());
    QTRY_VERIFY_WITH_TIMEOUT(unshown->deviceMonitorStarted(), kWait);
    delete unshown;
}

void TestStartPath::updateCheckWaitsForFirstPaint()
{
    ZuSimReset();
    auto *window = new MainView;
    QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, window,
                        &MainView::SlotCloseiTunesTip);
    auto *check = window->findChild<QTimer *>(QStringLiteral("updateCheckTimer"));
    QVERIFY(check);
    QVERIFY(!check->isActive());
    QCoreApplication::processEvents();
    QVERIFY(!check->isActive());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceMonitorStarted(), kWait);
    // Armed with the monitor, a second before it asks.
    QVERIFY(check->isActive() || window->findChild<libAutoUpdate *>());
    closeWindow(window);
    ZuSimReset();

    // A window that is never painted checks all the same, once its monitor started.
    auto *unshown = new MainView;
    auto *unshownCheck = unshown->findChild<QTimer *>(QStringLiteral("updateCheckTimer"));
    QVERIFY(unshownCheck);
    QTRY_VERIFY_WITH_TIMEOUT(unshown->deviceMonitorStarted(), kWait);
    QVERIFY(unshownCheck->isActive() || unshown->findChild<libAutoUpdate *>());
    delete unshown;
    ZuSimReset();
}

void TestStartPath::hubConnectionsEndWithTheWindow()
{
    // The device library's threads emit the hub's device signals at any moment, also while
    // a window is deleted. A window connected to the hub itself left a queued call's slot
    // object behind when the call crossed its deletion (LeakSanitizer's report at the end
    // of the program): its connections are its own and end with it.
    ZuSimReset();
    CTaskCallback *hub = CTaskCallback::GetInstance();
    std::atomic<bool> emitting{false};
    std::atomic<bool> over{false};
    std::thread library([&] {
        while (!over.load()) {
            if (emitting.load())
                hub->emitConnToDev(kNoState, 0);
            else
                std::this_thread::yield();
        }
    });
    struct Join
    {
        std::atomic<bool> &over;
        std::thread &thread;
        ~Join()
        {
            over = true;
            thread.join();
        }
    } join{over, library};

    for (int i = 0; i < 8; ++i) {
        auto *window = new MainView;
        emitting = true;
        delete window;
        emitting = false;
        QCoreApplication::processEvents();
    }

    // A state emitted on another thread still reaches the window, through no connection of
    // the hub's own.
    auto *window = new MainView;
    QVERIFY(!QObject::disconnect(hub, nullptr, window, nullptr));
    std::thread([hub] { hub->emitConnToDev(ConnConnecting, 0); }).join();
    QTRY_COMPARE_WITH_TIMEOUT(window->builtModel(int(FeatureModel::DeviceConnection))->currentPage(),
                              int(DeviceConnectModel::ConnectingPage), kWait);
    delete window;
    ZuSimReset();
}

void TestStartPath::restartWaitEndsWithTheWindow()
{
    // A flow that waits for the device's restart when its window goes: the next window
    // takes an arriving device for a new one, not for the restarted one coming back.
    ZuSimReset();
    auto *window = new MainView;
    window->setProgramState(true);
    QVERIFY(MainView::programState());
    delete window;
    QVERIFY(!MainView::programState());
    auto *next = new MainView;
    QVERIFY(!MainView::programState());
    delete next;
}

QTEST_MAIN(TestStartPath)
#include "TestStartPath.moc"
