#pragma once

#include "Fixture.h"

#include <mutex>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <map>

class SimDevice;
class SimDeviceManager;

// The process-wide state of the simulated library: the fixture, the known
// devices (kept until the process ends, so pointers handed out stay valid),
// the time scale, the output folders and the device manager. Created on first
// use and never destroyed. Thread-safe. The default fixture is parsed on a
// thread of its own, so creating the library (the program's start) does not
// wait for it; whatever reads the fixture waits until it is in.
class Simulator
{
public:
    static Simulator &instance();

    double timeScale() const { return m_timeScale.load(); }
    void setTimeScale(double scale);

    // Fixture in use; false when none could be loaded.
    bool hasFixture() const;
    // The default fixture's first load has ended (it never waits).
    bool firstLoadDone() const;
    Fixture fixture() const;
    bool loadFixture(const QString &path);
    QString fixturePath() const;
    QString lastError() const;

    // Known device of the handle; created from the fixture when create is set.
    SimDevice *device(int handle, bool create);
    std::map<int, SimDevice *> devices() const;
    SimDeviceManager *manager() { return m_manager; }

    QString cacheFolder() const;
    void setCacheFolder(const QString &path);
    QString backupFolder() const;
    void setBackupFolder(const QString &path);

    bool autoArrival() const { return m_autoArrival.load(); }
    void setAutoArrival(bool enabled) { m_autoArrival = enabled; }

    bool reset();

    // Load timing knobs for tests: an extra real (unscaled) delay of every load of a
    // kind, and a hold under which loads of a kind do not finish. An empty kind means
    // every kind. Cleared by reset() and clearLoadKnobs().
    void setLoadDelay(const QString &kind, int milliseconds);
    void setLoadHold(const QString &kind, bool hold);
    void clearLoadKnobs();
    // Run by a load job of the kind before it reports: sleeps the delay, then waits
    // while the kind is held and stillWanted() answers true.
    template<typename StillWanted> void loadGate(const QString &kind, StillWanted stillWanted);

    void jobStarted() { m_runningJobs.fetch_add(1); }
    void jobEnded() { m_runningJobs.fetch_sub(1); }
    int runningJobs() const { return m_runningJobs.load(); }
    // A job starts / stops waiting under a hold before its first notification.
    void jobHeld(bool held) { m_heldJobs.fetch_add(held ? 1 : -1); }
    int heldJobs() const { return m_heldJobs.load(); }

private:
    Simulator();
    static QString libraryFolder();
    static QString defaultFixturePath();
    static double scaleFromEnvironment();
    void setError(const QString &message);
    bool loadFixtureNow(const QString &path);
    void waitForFixture() const;

    mutable std::mutex m_mutex;
    Fixture m_fixture;
    // Files parsed so far, reused while unchanged: tests switch between a
    // fixture of their own and the shipped one many times.
    struct Parsed
    {
        Fixture fixture;
        QDateTime stamp;
        qint64 size = -1;
    };
    QHash<QString, Parsed> m_parsed;
    bool m_hasFixture = false;
    bool m_firstLoadDone = false; // the default fixture's first load has ended
    mutable std::condition_variable m_firstLoad;
    QString m_fixturePath;
    QString m_lastError;
    QString m_cacheFolder;
    QString m_backupFolder;
    std::map<int, SimDevice *> m_devices;
    SimDeviceManager *m_manager = nullptr;
    std::atomic<double> m_timeScale{1.0};
    std::atomic<bool> m_autoArrival{true};
    std::atomic<int> m_runningJobs{0};
    std::atomic<int> m_heldJobs{0};
    QHash<QString, int> m_loadDelays; // under m_mutex
    QHash<QString, bool> m_loadHolds; // under m_mutex
    int loadDelay(const QString &kind) const;
    bool loadHeld(const QString &kind) const;
};

template<typename StillWanted> void Simulator::loadGate(const QString &kind, StillWanted stillWanted)
{
    if (const int ms = loadDelay(kind))
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    while (loadHeld(kind) && stillWanted())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}
