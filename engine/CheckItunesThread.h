#pragma once

#include <QThread>

#include <condition_variable>
#include <mutex>

#include <QSet>
#include <QString>

// Watches for Apple's "iTunes.exe", which must not hold the device while we work on it:
// every pass (500 ms, scaled by TimeScale) it ends the first running process of that
// exact name and calls the notify function, at most once in 20 passes counted from the
// last notice. A process it ended is left alone until it is gone, however long the
// system takes to end it: one process, one kill, one notice. Created and started by the
// CController constructor; stopped and joined by Stop.
class CheckItunesThread : public QThread
{
    Q_OBJECT
public:
    using NotifyFunc = void (*)();

    // watchedName: the executable file name to end; empty means "iTunes.exe". Every
    // running instance of the program ends every process of that name on the machine,
    // so the watcher's tests watch a name of their own. In test-hook builds a
    // VESTO_ITUNES_WATCHER value other than "on" and "off" names it instead.
    explicit CheckItunesThread(NotifyFunc notify, QObject *parent = nullptr, const QString &watchedName = QString());
    ~CheckItunesThread() override; // stops and joins

    QString watchedName() const { return m_watchedName; }

    // One pass of the loop: count it toward the notice window, wait the pass interval,
    // look once. Runs on the watcher; a test may call it on an unstarted object.
    void runPass();

    // Ends the first process named exactly as watched (never this process, nor one it
    // already ended that is still going); true when one was ended. Signals through the
    // notify function unless a notice went out within the window.
    bool CheckAndKillITunes();
    // The steps of CheckAndKillITunes. FindITunes: the id of the first process of the
    // watched name that was not ended already, 0 when none runs. EndITunes: waits 2 s (scaled), then ends the process
    // only if it still runs under that name (an id whose program changed meanwhile is
    // left alone); false when it did not end it or Stop came first.
    quint32 findITunes() const;
    bool endITunes(quint32 processId);

    // The program's start holds the scans until its window has painted, so reading the
    // running processes stays off the start path; passes go on meanwhile, only the look
    // waits. Nothing is held unless asked. Any thread.
    static void holdScans(bool hold);
    static bool scansHeld();

    // Ends the loop and joins the thread; wakes a pass that is waiting. Idempotent.
    // With VESTO_ITUNES_WATCHER=off in the environment the loop only waits for Stop.
    void Stop();

protected:
    void run() override;
    // Test seam: a subclass stands in for a process that outlives its kill.
    virtual void KillProcess(quint32 processId);

private:
    void forgetEndedGone();
    bool pause(int milliseconds); // false when stopped meanwhile

    std::mutex m_mutex;             // guards m_running for the waits
    std::condition_variable m_wake; // Stop wakes a pause
    bool m_running = true;
    // Watcher thread only (or the test driving an unstarted watcher).
    int m_passesSinceNotice = -1; // -1: no notice yet
    QSet<quint32> m_ended;        // ended, and still running under the watched name
    NotifyFunc m_notify;
    const QString m_watchedName;
};
