#include "CtrlCallback.h"
#include "CtrlThread.h"
#include "Task.h"

#include "TestSemaphore.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>
#include <mutex>

namespace {

// What the worker did, in order, from whichever thread it ran on.
struct Journal
{
    std::mutex mutex;
    QStringList lines;
    QSet<QThread *> threads;
    void add(const QString &line)
    {
        std::lock_guard<std::mutex> locker(mutex);
        lines << line;
        threads.insert(QThread::currentThread());
    }
    QStringList snapshot()
    {
        std::lock_guard<std::mutex> locker(mutex);
        return lines;
    }
};

class RecordingProcess : public CProcessTask
{
public:
    RecordingProcess(Journal *journal, int id, TestSemaphore *gate, std::atomic<int> *destroyed)
        : m_journal(journal)
        , m_id(id)
        , m_gate(gate)
        , m_destroyed(destroyed)
    { }
    ~RecordingProcess() override
    {
        if (m_destroyed)
            ++*m_destroyed;
        m_journal->add(QStringLiteral("delete process %1").arg(m_id));
    }
    void Process() override
    {
        m_journal->add(QStringLiteral("start %1").arg(m_id));
        if (m_gate)
            m_gate->acquire();
        m_journal->add(QStringLiteral("end %1").arg(m_id));
    }

private:
    Journal *m_journal;
    int m_id;
    TestSemaphore *m_gate;
    std::atomic<int> *m_destroyed;
};

class RecordingCallback : public CCtrlCallback
{
public:
    RecordingCallback(Journal *journal, int id)
        : m_journal(journal)
        , m_id(id)
    { }
    ~RecordingCallback() override { m_journal->add(QStringLiteral("delete callback %1").arg(m_id)); }

private:
    Journal *m_journal;
    int m_id;
};

class RecordingTask : public CTask
{
public:
    RecordingTask(Journal *journal, int id, TestSemaphore *gate = nullptr, std::atomic<int> *destroyed = nullptr,
                  bool withCallback = false)
    {
        setProcess(new RecordingProcess(journal, id, gate, destroyed));
        if (withCallback)
            adoptCallback(new RecordingCallback(journal, id));
    }
};

// Built as a task whose constructor found nothing to do (no device, no job).
class EmptyTask : public CTask
{
public:
    explicit EmptyTask(std::atomic<int> *deleted)
        : m_deleted(deleted)
    { }
    ~EmptyTask() override { ++*m_deleted; }

private:
    std::atomic<int> *m_deleted;
};

class SignalTask : public CTask
{
public:
    explicit SignalTask(TestSemaphore *done)
    {
        class Release : public CProcessTask
        {
        public:
            explicit Release(TestSemaphore *s)
                : m_s(s)
            { }
            void Process() override { m_s->release(); }
            TestSemaphore *m_s;
        };
        setProcess(new Release(done));
    }
};

// A new worker running task 1, which waits at the gate; tasks queued after it wait too.
// The test deletes the worker.
struct BusyWorker
{
    Journal journal;
    std::atomic<int> destroyed{0};
    TestSemaphore gate;
    CCtrlThread *worker = new CCtrlThread;

    bool start()
    {
        worker->PostTask(new RecordingTask(&journal, 1, &gate, &destroyed));
        return QTest::qWaitFor([this] { return journal.snapshot().contains(QStringLiteral("start 1")); });
    }
    void queue(int id) { worker->PostTask(new RecordingTask(&journal, id, nullptr, &destroyed)); }
};

} // namespace

// The worker runs tasks one by one in posting order, on one thread, and ends cleanly.
class TestEngineWorker : public QObject
{
    Q_OBJECT
private slots:
    void hundredTasksRunInOrderOnOneThread();
    void taskWaitsWhileAJobRuns();
    void emptyTaskRunsWithoutEffect();
    void taskDeletesProcessBeforeCallback();
    void spuriousWakeLeavesWorkerWaiting();
    void shutdownWhenIdle();
    void shutdownWithJobRunningDropsQueue();
    void shutdownGivesUpOnAJobThatDoesNotEnd();
};

void TestEngineWorker::hundredTasksRunInOrderOnOneThread()
{
    Journal journal;
    CCtrlThread worker;
    TestSemaphore done;
    for (int i = 0; i < 100; ++i)
        worker.PostTask(new RecordingTask(&journal, i));
    worker.PostTask(new SignalTask(&done));
    QVERIFY(done.tryAcquire(1, 30000));

    QStringList expected;
    for (int i = 0; i < 100; ++i)
        expected << QStringLiteral("start %1").arg(i) << QStringLiteral("end %1").arg(i)
                 << QStringLiteral("delete process %1").arg(i);
    QCOMPARE(journal.snapshot(), expected);
    QCOMPARE(journal.threads.size(), 1);
    QVERIFY(!journal.threads.contains(QThread::currentThread()));
}

void TestEngineWorker::taskWaitsWhileAJobRuns()
{
    Journal journal;
    CCtrlThread worker;
    TestSemaphore gate;
    TestSemaphore done;
    worker.PostTask(new RecordingTask(&journal, 1, &gate));
    QTRY_VERIFY(journal.snapshot().contains(QStringLiteral("start 1")));
    worker.PostTask(new RecordingTask(&journal, 2));
    worker.PostTask(new SignalTask(&done));
    // The second task is queued behind the running one and has not started.
    QVERIFY(!done.tryAcquire(1, 50));
    QCOMPARE(journal.snapshot(), QStringList({"start 1"}));
    gate.release();
    QVERIFY(done.tryAcquire(1, 30000));
    QCOMPARE(journal.snapshot(),
             QStringList({"start 1", "end 1", "delete process 1", "start 2", "end 2", "delete process 2"}));
}

void TestEngineWorker::emptyTaskRunsWithoutEffect()
{
    std::atomic<int> deleted{0};
    CCtrlThread worker;
    TestSemaphore done;
    auto *task = new EmptyTask(&deleted);
    QVERIFY(!task->hasWork());
    worker.PostTask(task);
    worker.PostTask(new SignalTask(&done));
    QVERIFY(done.tryAcquire(1, 30000));
    QTRY_COMPARE(deleted.load(), 1);
}

void TestEngineWorker::taskDeletesProcessBeforeCallback()
{
    Journal journal;
    CCtrlThread worker;
    TestSemaphore done;
    worker.PostTask(new RecordingTask(&journal, 7, nullptr, nullptr, true));
    worker.PostTask(new SignalTask(&done));
    QVERIFY(done.tryAcquire(1, 30000));
    QCOMPARE(journal.snapshot(), QStringList({"start 7", "end 7", "delete process 7", "delete callback 7"}));
}

void TestEngineWorker::spuriousWakeLeavesWorkerWaiting()
{
    // A null task is refused; the worker keeps waiting and still serves the next one.
    CCtrlThread worker;
    worker.PostTask(nullptr);
    TestSemaphore done;
    worker.PostTask(new SignalTask(&done));
    QVERIFY(done.tryAcquire(1, 30000));
    QVERIFY(worker.isRunning());
}

void TestEngineWorker::shutdownWhenIdle()
{
    auto *worker = new CCtrlThread;
    QVERIFY(worker->isRunning());
    worker->shutdown();
    QVERIFY(worker->isFinished());
    // Posting after shutdown deletes the task unrun.
    std::atomic<int> deleted{0};
    worker->PostTask(new EmptyTask(&deleted));
    QCOMPARE(deleted.load(), 1);
    delete worker;
}

void TestEngineWorker::shutdownWithJobRunningDropsQueue()
{
    BusyWorker busy;
    QVERIFY(busy.start());
    Journal &journal = busy.journal;
    std::atomic<int> &destroyed = busy.destroyed;
    TestSemaphore &gate = busy.gate;
    CCtrlThread *worker = busy.worker;
    for (int i = 2; i < 6; ++i)
        busy.queue(i);
    // The running job is let go only once the shutdown has taken the queue: from then on a
    // posted task is deleted at once, unrun, which the releaser probes for.
    std::atomic<int> probesDeleted{0};
    std::thread releaser([&gate, &probesDeleted, worker] {
        for (;;) {
            const int before = probesDeleted.load();
            worker->PostTask(new EmptyTask(&probesDeleted));
            if (probesDeleted.load() > before)
                break;
            std::this_thread::yield();
        }
        gate.release();
    });
    delete worker; // joins: the running job finishes, the queued ones never start
    releaser.join();
    QCOMPARE(destroyed.load(), 5);
    const QStringList lines = journal.snapshot();
    QVERIFY(lines.contains(QStringLiteral("end 1")));
    for (int i = 2; i < 6; ++i)
        QVERIFY(!lines.contains(QStringLiteral("start %1").arg(i)));
}

void TestEngineWorker::shutdownGivesUpOnAJobThatDoesNotEnd()
{
    // A job the device cannot take back holds the worker until the device ends it: the
    // program's end gives up on it after its grace instead of waiting unseen. The queue is
    // dropped all the same, and once the job ends the worker ends and a later shutdown joins it.
    BusyWorker busy;
    QVERIFY(busy.start());
    busy.queue(2);
    QVERIFY(!busy.worker->shutdown(10));
    QCOMPARE(busy.destroyed.load(), 1); // the queued one, unrun
    QVERIFY(busy.worker->isRunning());
    busy.gate.release();
    QVERIFY(busy.worker->shutdown());
    QVERIFY(busy.worker->isFinished());
    delete busy.worker;
    QCOMPARE(busy.destroyed.load(), 2);
    const QStringList lines = busy.journal.snapshot();
    QVERIFY(lines.contains(QStringLiteral("end 1")));
    QVERIFY(!lines.contains(QStringLiteral("start 2")));
}

QTEST_GUILESS_MAIN(TestEngineWorker)
#include "TestEngineWorker.moc"
