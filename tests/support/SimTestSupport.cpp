/*
 * Test helpers for the simulated device library. RecordingCallback stores each state notification,
 * with its calling thread, under a mutex and lets a test inspect or answer it. DeviceEvents
 * collects device callbacks and lets a test block until a count is reached. The free functions
 * reset the library to given folders, attach its default device through a started manager and run
 * a backup to its end.
 */
#include "SimTestSupport.h"

#include <chrono>
#include <QDir>
#include <QFile>
#include <QTest>

int RecordingCallback::OnStateChange(int type, int64_t value1, int64_t value2, void *data)
{
    Note note;
    note.type = type;
    note.value1 = value1;
    note.value2 = value2;
    note.data = data;
    note.thread = std::this_thread::get_id();
    // A note that arrives after runJob has set runReturned is counted here: one stray note after
    // Run leaves late at 1.
    if (runReturned)
        late += 1;
    // inspect runs outside the mutex and before the note is stored, so it may call notes() without
    // deadlock, but will not see this note there.
    if (inspect)
        inspect(note);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notes.append(note);
    }
    // Without an answer function the callback returns 0.
    return answer ? answer(note) : 0;
}

QVector<Note> RecordingCallback::notes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notes;
}

QVector<int> RecordingCallback::types() const
{
    QVector<int> out;
    // notes() returns a copy taken under the lock, so this loop works on a snapshot.
    for (const Note &n : notes())
        out.append(n.type);
    return out;
}

int DeviceEvents::AppleDevCallback(int connectType, int handle, void *userValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.append(DeviceEvent{connectType, handle, userValue, std::this_thread::get_id()});
    // Wakes waitForCount, which rechecks the count under the mutex.
    m_changed.notify_all();
    return 0;
}

bool DeviceEvents::waitForCount(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked before any wait, so a count already reached returns true at once;
    // false only when it is still short after timeoutMs.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_events.size() >= count; });
}

QVector<DeviceEvent> DeviceEvents::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

int runJob(IDeviceJob *job, RecordingCallback &callback)
{
    const int result = job->Run();
    callback.runReturned = true;
    return result;
}

bool takeBackup(IBaseDevice *device)
{
    IDeviceBackup *backup = nullptr;
    if (device->GetBackup(&backup) != 0)
        return false;
    RecordingCallback callback;
    IDeviceJob *job = backup->Backup(&callback);
    // The backup counts only when Run returns 0 and the last note is the done notice;
    // QVector::value gives a default instead of reading out of range when there are no notes.
    return job && runJob(job, callback) == 0
           && callback.types().value(callback.types().size() - 1) == ZU_NOTIFY_BACKUP_DONE;
}

void resetLibrary(const QString &dir)
{
    ZuSimReset();
    // The UTF-8 temporary lives to the end of the full expression, so constData stays valid during
    // the call.
    ZuSimSetCacheFolder(QDir(dir).filePath(QStringLiteral("cache")).toUtf8().constData());
    ZuSimSetBackupFolder(QDir(dir).filePath(QStringLiteral("backup")).toUtf8().constData());
}

IBaseDevice *attachDefaultDevice(DeviceEvents &events)
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->Start(&events, &events);
    // Taken after Start, so events Start itself delivers do not count toward the wait for the
    // arrival.
    const int before = events.events().size();
    ZuSimAttachDevice(ZuSimDefaultHandle(), 0);
    // The receiver has the arrival before the library has finished handing it over;
    // a test that then counts events in flight must not see this one.
    if (!events.waitForCount(before + 1) || !QTest::qWaitFor([] { return ZuSimPendingEvents() == 0; }))
        return nullptr;
    IBaseDevice *device = nullptr;
    GetiOSPrivacyCleanDevice(&device, ZuSimDefaultHandle());
    return device;
}

QString writeFile(const QString &dir, const QString &name, const QByteArray &text)
{
    const QString path = QDir(dir).filePath(name);
    // The path is returned whether or not the file opened; Truncate replaces an existing file's
    // contents.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    return path;
}

// QtTest's watchdog thread signals a QWaitCondition that the main thread then
// destroys; Qt itself is not built for ThreadSanitizer, so it cannot see the
// join in between. Only these two Qt frames are silenced.
extern "C" const char *__tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\n"
           "race:QTest::qRun\n";
}
