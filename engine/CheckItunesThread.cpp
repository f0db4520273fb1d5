#include "CheckItunesThread.h"

#include <ProcessConsole.h>
#include <TimeScale.h>

#include <QDir>
#include <QStringList>

#include <atomic>

#include <unistd.h>

namespace {
const char kITunes[] = "iTunes.exe";
const int kPassMs = 500;
const int kBeforeKillMs = 2000;
const int kWindowPasses = 20;
std::atomic<bool> s_scansHeld{false};
} // namespace

void CheckItunesThread::holdScans(bool hold)
{
    s_scansHeld = hold;
}

bool CheckItunesThread::scansHeld()
{
    return s_scansHeld.load();
}

namespace {
QString watchedNameFor(const QString &given)
{
    if (!given.isEmpty())
        return given;
#ifdef VESTO_TEST_HOOKS
    // Test seam: a test of the controller's own watcher names a process only it starts.
    const QString name = qEnvironmentVariable("VESTO_ITUNES_WATCHER");
    if (!name.isEmpty() && name != QLatin1String("on") && name != QLatin1String("off"))
        return name;
#endif
    return QString::fromLatin1(kITunes);
}
} // namespace

CheckItunesThread::CheckItunesThread(NotifyFunc notify, QObject *parent, const QString &watchedName)
    : QThread(parent)
    , m_notify(notify)
    , m_watchedName(watchedNameFor(watchedName))
{ }

CheckItunesThread::~CheckItunesThread()
{
    Stop();
}

void CheckItunesThread::Stop()
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
    wait();
    // Orders the watcher's last pass before whatever follows (see CCtrlThread::Shutdown).
    {
        std::lock_guard<std::mutex> joined(m_mutex);
    }
}

bool CheckItunesThread::pause(int milliseconds)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    m_wake.wait_for(locker, std::chrono::milliseconds(TimeScale::scaled(milliseconds)), [this] { return !m_running; });
    return m_running;
}

void CheckItunesThread::run()
{
    // Test seam (test-hook builds only): test programs run side by side, and every watcher
    // ends every dummy "iTunes.exe" of the machine; they switch the loop off unless they
    // test it.
#ifdef VESTO_TEST_HOOKS
    if (qEnvironmentVariable("VESTO_ITUNES_WATCHER") == QLatin1String("off")) {
        std::unique_lock<std::mutex> locker(m_mutex);
        m_wake.wait(locker, [this] { return !m_running; });
        return;
    }
#endif
    for (;;) {
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            if (!m_running)
                return;
        }
        runPass();
    }
}

void CheckItunesThread::runPass()
{
    if (m_passesSinceNotice >= 0 && m_passesSinceNotice < kWindowPasses)
        ++m_passesSinceNotice;
    if (!pause(kPassMs) || s_scansHeld.load())
        return;
    CheckAndKillITunes();
}

bool CheckItunesThread::CheckAndKillITunes()
{
    forgetEndedGone();
    const quint32 pid = findITunes();
    if (pid == 0 || !endITunes(pid))
        return false;
    // A busy system may take many passes to end it; it is not ended or reported again.
    m_ended.insert(pid);
    if (m_passesSinceNotice < 0 || m_passesSinceNotice >= kWindowPasses) {
        m_passesSinceNotice = 0;
        if (m_notify)
            m_notify();
    }
    return true; // one process per pass
}

void CheckItunesThread::forgetEndedGone()
{
    // Gone, or its id now belongs to another program: a later process under that id is new.
    for (auto it = m_ended.begin(); it != m_ended.end();) {
        if (CONSOLE::CProcessConsole::executableName(*it) == m_watchedName)
            ++it;
        else
            it = m_ended.erase(it);
    }
}

quint32 CheckItunesThread::findITunes() const
{
    const QString &wanted = m_watchedName;
    const quint32 self = static_cast<quint32>(::getpid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const quint32 pid = entry.toUInt(&isPid);
        if (!isPid || pid == 0 || pid == self || m_ended.contains(pid))
            continue;
        // Exact, case-sensitive executable file name.
        if (CONSOLE::CProcessConsole::executableName(pid) == wanted)
            return pid;
    }
    return 0;
}

bool CheckItunesThread::endITunes(quint32 processId)
{
    if (!pause(kBeforeKillMs))
        return false;
    // The process may have ended and its id gone to another program, or it may run
    // another program now: look again just before ending it.
    if (CONSOLE::CProcessConsole::executableName(processId) != m_watchedName)
        return false;
    KillProcess(processId);
    return true;
}

void CheckItunesThread::KillProcess(quint32 processId)
{
    CONSOLE::CProcessConsole console;
    console.TerminateProcessById(processId);
}
