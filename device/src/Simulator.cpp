/*
 * Holds the process-wide simulator state. The constructor parses the default fixture on a
 * background thread; every accessor that reads the fixture, its path or error, or creates a device
 * first waits until that thread marks the first load done. A load reuses a parsed copy while the
 * file's modification time and size are unchanged, publishes it under m_mutex, then resets each
 * known device from it outside the lock. reset drops pending device events, detaches devices,
 * clears faults and load knobs, restores the folders and time scale, and reloads the default
 * fixture.
 */
#include "Simulator.h"

#include "SimDevice.h"
#include "SimDeviceManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <mutex>
#include <QtGlobal>

#include <dlfcn.h>

namespace {

// The thread of the default fixture's first load. Joined when the application
// object goes (a post routine), before any static the parse uses is destroyed;
// the library's own unloading joins it when there was no application.
std::mutex s_firstLoadMutex;
std::thread s_firstLoadThread;

// The joinable check makes a second call (post routine, then static destructor) do nothing.
void joinFirstLoad()
{
    std::lock_guard<std::mutex> lock(s_firstLoadMutex);
    if (s_firstLoadThread.joinable())
        s_firstLoadThread.join();
}

struct FirstLoadJoin
{
    // Runs when the library's statics are destroyed, covering the case without a post routine.
    ~FirstLoadJoin() { joinFirstLoad(); }
} s_firstLoadJoin;

} // namespace

Simulator &Simulator::instance()
{
    // Never destroyed: device objects and jobs may still be in use while the
    // process ends.
    static Simulator *s = new Simulator();
    return *s;
}

Simulator::Simulator()
{
    m_timeScale = scaleFromEnvironment();
    const QString folder = libraryFolder();
    m_cacheFolder = folder + QStringLiteral("/temp/");
    m_backupFolder = folder + QStringLiteral("/backup/");
    m_manager = new SimDeviceManager();
    // Holding the lock while the handle is assigned means joinFirstLoad sees either no thread or
    // the started one.
    std::lock_guard<std::mutex> lock(s_firstLoadMutex);
    // The path is computed here and captured by value; capturing this is sound since the instance
    // is never destroyed.
    s_firstLoadThread = std::thread([this, path = defaultFixturePath()] {
        // Calls loadFixtureNow, not loadFixture: loadFixture waits for m_firstLoadDone, which only
        // this thread sets, so it would never return.
        loadFixtureNow(path);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set even when the load failed, so waiters go on and find m_hasFixture false.
            m_firstLoadDone = true;
        }
        m_firstLoad.notify_all();
    });
    qAddPostRoutine(joinFirstLoad);
}

bool Simulator::firstLoadDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstLoadDone;
}

void Simulator::waitForFixture() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers a load that ended before the wait began and spurious wakes.
    m_firstLoad.wait(lock, [this] { return m_firstLoadDone; });
}

QString Simulator::libraryFolder()
{
    Dl_info info;
    // dladdr on a function of this library yields the shared object's own path; if it fails, the
    // current directory is used.
    if (dladdr(reinterpret_cast<void *>(&Simulator::libraryFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QDir::currentPath();
}

QString Simulator::defaultFixturePath()
{
    const QString named = qEnvironmentVariable("ZUDRIVER_FIXTURE");
    if (!named.isEmpty())
        return named;
    return libraryFolder() + QStringLiteral("/zudriver_fixture.json");
}

double Simulator::scaleFromEnvironment()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("ZUDRIVER_TIME_SCALE").toDouble(&ok);
    // An empty, unparsable or negative value gives 1.0; 0 is accepted and makes every pause a
    // no-op.
    return ok && scale >= 0 ? scale : 1.0;
}

void Simulator::setTimeScale(double scale)
{
    // A negative scale becomes 0 here, unlike the environment value, which falls back to 1.0.
    m_timeScale = scale >= 0 ? scale : 0.0;
}

void Simulator::setError(const QString &message)
{
    m_lastError = message;
    qWarning("zudriver: %s", qPrintable(message));
}

bool Simulator::hasFixture() const
{
    waitForFixture();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasFixture;
}

Fixture Simulator::fixture() const
{
    waitForFixture();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fixture;
}

bool Simulator::loadFixture(const QString &path)
{
    // Waiting first keeps the first load, ending later, from overwriting the fixture loaded here.
    waitForFixture();
    return loadFixtureNow(path);
}

bool Simulator::loadFixtureNow(const QString &path)
{
    Fixture loaded;
    QString error;
    const QFileInfo info(path);
    bool reuse = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_parsed.constFind(path);
        // Reused only while the file exists with the same modification time and size; otherwise it
        // is parsed again.
        if (it != m_parsed.cend() && info.exists() && it->stamp == info.lastModified() && it->size == info.size()) {
            loaded = it->fixture;
            reuse = true;
        }
    }
    if (!reuse && Fixture::load(path, &loaded, &error)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // When more than 8 files are cached the cache is emptied before the insert, so it never
        // holds more than 9.
        if (m_parsed.size() > 8)
            m_parsed.clear();
        m_parsed.insert(path, Parsed{loaded, info.lastModified(), info.size()});
        reuse = true;
    }
    if (!reuse) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // setError takes no lock itself, so it is called under m_mutex, which guards m_lastError.
        setError(error);
        return false;
    }
    std::map<int, SimDevice *> devices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fixture = loaded;
        m_hasFixture = true;
        m_fixturePath = path;
        m_lastError.clear();
        // A copy of the map lets resetFrom run without m_mutex held; the pointers stay valid
        // because devices are never deleted.
        devices = m_devices;
    }
    for (auto &entry : devices)
        entry.second->resetFrom(loaded);
    return true;
}

QString Simulator::fixturePath() const
{
    waitForFixture();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasFixture ? m_fixturePath : QString();
}

QString Simulator::lastError() const
{
    waitForFixture();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

SimDevice *Simulator::device(int handle, bool create)
{
    if (create)
        waitForFixture();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(handle);
    if (it != m_devices.end())
        return it->second;
    // Without create, or without a fixture, an unknown handle gives nullptr and no device is made.
    if (!create || !m_hasFixture)
        return nullptr;
    // Built from the current fixture, kept in the map and never deleted.
    SimDevice *device = new SimDevice(handle, m_fixture);
    m_devices[handle] = device;
    return device;
}

std::map<int, SimDevice *> Simulator::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

QString Simulator::cacheFolder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cacheFolder;
}

void Simulator::setCacheFolder(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The trailing slash is ensured so file names can be appended directly.
    m_cacheFolder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString Simulator::backupFolder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backupFolder;
}

void Simulator::setBackupFolder(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backupFolder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool Simulator::reset()
{
    waitForFixture();
    // Pending events are dropped first, so no scheduled arrival reattaches a device after the loop
    // below detaches it.
    m_manager->reset();
    m_autoArrival = false;
    m_timeScale = scaleFromEnvironment();
    clearLoadKnobs();
    for (auto &entry : devices()) {
        entry.second->setAttached(false);
        entry.second->clearFaults();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const QString folder = libraryFolder();
        m_cacheFolder = folder + QStringLiteral("/temp/");
        m_backupFolder = folder + QStringLiteral("/backup/");
        // Cleared so that, if the default reload fails, hasFixture reports none instead of the
        // previous fixture.
        m_hasFixture = false;
    }
    return loadFixture(defaultFixturePath());
}

void Simulator::setLoadDelay(const QString &kind, int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loadDelays.insert(kind, qMax(0, milliseconds));
}

void Simulator::setLoadHold(const QString &kind, bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loadHolds.insert(kind, hold);
}

void Simulator::clearLoadKnobs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loadDelays.clear();
    m_loadHolds.clear();
}

int Simulator::loadDelay(const QString &kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The kind's delay plus the every-kind delay, missing entries counting 0: for example 300 +
    // 100 gives 400 ms.
    return m_loadDelays.value(kind) + m_loadDelays.value(QString());
}

bool Simulator::loadHeld(const QString &kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Held when either the kind's own hold or the every-kind hold is set.
    return m_loadHolds.value(kind) || m_loadHolds.value(QString());
}
