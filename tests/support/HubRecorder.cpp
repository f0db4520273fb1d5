/*
 * Records every signal of the hub by connecting each signal its class declares to one of five
 * slots, chosen by parameter list and queued, so each arrives through the recorder's thread's
 * event loop. Every slot turns its arguments into text and hands them to add, which prefixes the
 * signal's name. drainWorker posts a sentinel task to the controller's worker and polls until it
 * has run, then pumps events so what earlier tasks queued gets delivered. engineSettled alternates
 * waiting on the simulated library with such drains.
 */
#include "HubRecorder.h"

#include "TaskCallback.h"

#include <QMetaMethod>
#include <QThread>

HubRecorder::HubRecorder()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    const QMetaObject *meta = hub->metaObject();
    const QMetaObject *mine = metaObject();
    // Starting at methodOffset leaves out the methods the hub inherits from its base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        const QByteArray params = signal.parameterTypes().join(',');
        // A parameter list none of the four cases matches falls back to onVoid, which records
        // empty parentheses: a signal carrying a single int, say, is logged as "name()".
        const char *slot = "onVoid()";
        if (params == "qulonglong")
            slot = "onHandle(qulonglong)";
        else if (params == "int,DeviceHandle")
            slot = "onIntHandle(int,DeviceHandle)";
        else if (params == "int,int")
            slot = "onIntInt(int,int)";
        else if (params == "int,int,OneKeyClearItem")
            slot = "onIntIntItem(int,int,OneKeyClearItem)";
        // Queued, so a signal emitted on the worker reaches the slot only once this thread
        // processes events; add uses that thread to set wrongThread.
        connect(hub, signal, this, mine->method(mine->indexOfSlot(slot)), Qt::QueuedConnection);
    }
}

int HubRecorder::count(const QString &prefix) const
{
    int n = 0;
    for (const QString &line : lines)
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

void HubRecorder::add(const QString &args)
{
    if (QThread::currentThread() != thread())
        wrongThread = true;
    // senderSignalIndex names the signal that invoked the slot, so one add serves all five slots
    // and the recorded line takes the signal's own name.
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    if (!recordITunes && signal.name() == "signalsiTunesClose")
        return;
    lines << QString::fromLatin1(signal.name()) + QLatin1Char('(') + args + QLatin1Char(')');
}

void HubRecorder::onVoid()
{
    add(QString());
}

void HubRecorder::onHandle(qulonglong handle)
{
    add(QString::number(handle));
}

void HubRecorder::onIntHandle(int a, DeviceHandle b)
{
    add(QStringLiteral("%1, %2").arg(a).arg(b));
}

void HubRecorder::onIntInt(int a, int b)
{
    add(QStringLiteral("%1, %2").arg(a).arg(b));
}

void HubRecorder::onIntIntItem(int a, int b, const OneKeyClearItem &c)
{
    // c.kind picks the word: 0 gives "null", 1 "item", 2 "app".
    static const char *const kinds[] = {"null", "item", "app"};
    add(QStringLiteral("%1, %2, %3").arg(a).arg(b).arg(QLatin1String(kinds[c.kind])));
}

#include "Controller.h"
#include "StopToken.h"
#include "Task.h"

#include <QCoreApplication>
#include "TestSemaphore.h"
#include <QSharedPointer>
#include <QTest>

#include "zudriver_sim.h"

namespace {
class ReleaseProcess : public CProcessTask
{
public:
    explicit ReleaseProcess(QSharedPointer<TestSemaphore> done)
        : m_done(done)
    { }
    void Process() override { m_done->release(); }

private:
    // Shared, so the semaphore lives as long as any sentinel still waits in the queue, even after
    // drainWorker has returned or posted another one.
    QSharedPointer<TestSemaphore> m_done;
};

class SentinelTask : public CTask
{
public:
    explicit SentinelTask(QSharedPointer<TestSemaphore> done) { setProcess(new ReleaseProcess(done)); }
};
} // namespace

bool drainWorker(int timeoutMs)
{
    // A StopAll while the sentinel waits in the queue (a late device removal the events
    // processed here deliver, say) skips it as it skips every task built before it: then
    // another is posted, so the wait ends once the worker gets there, however late.
    auto done = QSharedPointer<TestSemaphore>::create();
    quint64 postedIn = 0;
    // postedIn holds the StopToken generation at the moment of posting; a different generation
    // later means a StopAll came after the post and may have skipped this sentinel.
    const auto post = [&postedIn, &done] {
        postedIn = StopToken::generation();
        CController::GetInstance()->PostTask(new SentinelTask(done));
    };
    post();
    const auto passed = [&] {
        // A zero timeout keeps the check from blocking, so qWaitFor goes on processing events
        // between polls.
        if (done->tryAcquire(1, 0))
            return true;
        if (StopToken::generation() != postedIn)
            post();
        return false;
    };
    if (!QTest::qWaitFor(passed, timeoutMs))
        return false;
    // The sentinel ran after every task posted before it, so the hub signals those tasks queued
    // are already waiting here.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

bool engineSettled(int timeoutMs)
{
    for (int round = 0; round < 2; ++round) {
        // The simulated library is waited on first, because its jobs and events can still post
        // tasks that the drain after it must cover.
        if (!QTest::qWaitFor([] { return ZuSimRunningJobs() == 0 && ZuSimPendingEvents() == 0; }, timeoutMs))
            return false;
        if (!drainWorker(timeoutMs))
            return false;
    }
    // Checked once more without waiting: a job or event started by the second round's signals
    // makes the result false.
    return ZuSimRunningJobs() == 0 && ZuSimPendingEvents() == 0;
}
