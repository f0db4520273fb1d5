// The erase run's record of what the phone did, against the engine's real worker: jobs
// stand in as tasks held at a gate, so a test decides which one the worker runs when the
// user stops or the phone leaves.
#include "EraseRun.h"

#include "Controller.h"
#include "EngineFixture.h"
#include "GatedTask.h"
#include "HubRecorder.h"
#include "StopToken.h"
#include "Task.h"
#include "TestSemaphore.h"
#include "zudriver.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using State = EraseRun::ItemState;
using Outcome = EraseRun::Outcome;

} // namespace

class TestEraseRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemsFollowTheWorker();
    void stopTellsRunningFromNeverStarted_data();
    void stopTellsRunningFromNeverStarted();
    void secondStopChangesNothing_data();
    void secondStopChangesNothing();
    void stopNowEndsAtOnce();
    void earlierRunsBarrierEndsNothing();
    void phoneLeavingEndsOnce();
    void failureAndLateReports();
    void markerOfAnEarlierRunChangesNothing();
    void doneItemStaysDone_data();
    void doneItemStaysDone();
    void itemOfSeveralJobs_data();
    void itemOfSeveralJobs();
    void fillPassesAreTheRuns();

private:
    // A job that holds the worker until gate opens.
    std::function<void()> gatedJob(TestSemaphore &gate)
    {
        return [&gate, this] {
            CController::GetInstance()->PostTask(new GatedTask(&gate, &m_running));
        };
    }
    // Posts a gated job for the item.
    void postGated(EraseRun &run, const QString &key, TestSemaphore &gate) { run.postItem(key, gatedJob(gate)); }
    bool workerInJob()
    {
        return QTest::qWaitFor([this] { return m_running.load() == 1; }, 20000);
    }
    std::atomic<int> m_running{0};
    std::unique_ptr<TestSemaphore> m_gates[2];
    TestSemaphore &first() { return *m_gates[0]; }
    TestSemaphore &second() { return *m_gates[1]; }
};

void TestEraseRun::initTestCase()
{
    QVERIFY(startEngine(this));
}

void TestEraseRun::init()
{
    for (auto &gate : m_gates)
        gate = std::make_unique<TestSemaphore>();
}

void TestEraseRun::cleanup()
{
    // No gate left shut: the worker must be free for the next test.
    for (auto &gate : m_gates)
        gate->release(8);
    QVERIFY(drainWorker());
}

void TestEraseRun::itemsFollowTheWorker()
{
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    postGated(run, QStringLiteral("Message"), first());
    run.postItem(QStringLiteral("Note")); // no job of its own: erased once reached
    postGated(run, QStringLiteral("Photo"), second());
    QVERIFY(workerInJob());
    QTRY_COMPARE(run.state(QStringLiteral("Message")), State::Running);
    QCOMPARE(run.state(QStringLiteral("Note")), State::NotStarted);
    QCOMPARE(run.state(QStringLiteral("Photo")), State::NotStarted);
    run.itemDone(QStringLiteral("Message"));
    first().release();
    QTRY_COMPARE(run.state(QStringLiteral("Photo")), State::Running);
    QCOMPARE(run.state(QStringLiteral("Note")), State::Done);
    run.itemDone(QStringLiteral("Photo"));
    second().release();
    QVERIFY(drainWorker());
    QVERIFY(run.allErased());
    QCOMPARE(run.erased(), QStringList({"Message", "Note", "Photo"}));
    run.finish();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(run.outcome(), Outcome::Finished);
    QVERIFY(!run.guard().isActive());
}

void TestEraseRun::stopTellsRunningFromNeverStarted_data()
{
    QTest::addColumn<int>("report"); // what the running job reports before its end
    QTest::addColumn<QStringList>("erased");
    QTest::addColumn<QStringList>("mayBe");
    QTest::addColumn<QStringList>("notErased");
    QTest::addColumn<int>("outcome");
    const QStringList first{QStringLiteral("Message")};
    const QStringList rest{QStringLiteral("Note"), QStringLiteral("Photo")};
    QTest::newRow("erased") << 1 << first << QStringList() << rest << int(Outcome::Stopped);
    QTest::newRow("failed") << 2 << QStringList() << QStringList() << (first + rest) << int(Outcome::Stopped);
    // The phone left while the stop awaited it: it may have erased before.
    QTest::newRow("cut off by the phone") << 3 << QStringList() << first << rest << int(Outcome::DeviceLeft);
}

void TestEraseRun::stopTellsRunningFromNeverStarted()
{
    QFETCH(int, report);
    QFETCH(QStringList, erased);
    QFETCH(QStringList, mayBe);
    QFETCH(QStringList, notErased);
    QFETCH(int, outcome);
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    postGated(run, QStringLiteral("Message"), first());
    postGated(run, QStringLiteral("Note"), second());
    postGated(run, QStringLiteral("Photo"), second());
    QVERIFY(workerInJob());
    QTRY_COMPARE(run.state(QStringLiteral("Message")), State::Running);
    run.stopAll();
    QVERIFY(run.isStopping());
    if (report == 1)
        run.itemDone(QStringLiteral("Message"));
    else if (report == 2)
        run.itemFailed(QStringLiteral("Message"), -1);
    else
        run.itemFailed(QStringLiteral("Message"), ZU_ERROR_DEVICE_GONE);
    // Nothing is told before the job the phone runs has ended.
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 0);
    first().release();
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(int(run.outcome()), outcome);
    QCOMPARE(run.leftDuringStop(), outcome == int(Outcome::DeviceLeft));
    QVERIFY(!run.isStopping());
    QVERIFY(run.wasStopped());
    QCOMPARE(run.erased(), erased);
    QCOMPARE(run.mayBeErased(), mayBe);
    QCOMPARE(run.notErased(), notErased);
    // The kinds the stop dropped never ran.
    QCOMPARE(m_running.load(), 0);
}

void TestEraseRun::secondStopChangesNothing_data()
{
    QTest::addColumn<bool>("stopAll"); // or stopAfterJob (an erase-all step)
    QTest::newRow("stop all") << true;
    QTest::newRow("stop after the job") << false;
}

void TestEraseRun::secondStopChangesNothing()
{
    QFETCH(bool, stopAll);
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    postGated(run, QStringLiteral("Message"), first());
    QVERIFY(workerInJob());
    QTRY_COMPARE(run.state(QStringLiteral("Message")), State::Running);
    const quint64 before = StopToken::generation();
    if (stopAll)
        run.stopAll();
    else
        run.stopAfterJob();
    // stopAfterJob asks the phone nothing: the job's own end is still reported.
    QCOMPARE(StopToken::generation() != before, stopAll);
    // No second StopAll: it would drop the barrier the wait ends at.
    const quint64 generation = StopToken::generation();
    run.stopAll();
    run.stopTask(CController::StopRestoreTask);
    run.stopAfterJob();
    QVERIFY(run.isStopping());
    QCOMPARE(StopToken::generation(), generation);
    run.itemDone(QStringLiteral("Message"));
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 0);
    first().release();
    QTRY_COMPARE(ended.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(run.outcome(), Outcome::Stopped);
    QVERIFY(run.wasStopped());
    QCOMPARE(run.erased(), QStringList({"Message"}));
}

void TestEraseRun::stopNowEndsAtOnce()
{
    // The wait for the restarting phone: no job to await.
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    run.addItem(QStringLiteral("restart"), State::Running);
    run.stopNow();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(run.outcome(), Outcome::Stopped);
    QVERIFY(run.wasStopped());
    QVERIFY(!run.isStopping());
    QVERIFY(!run.isActive());
    run.stopNow(); // over: nothing more
    run.stopAfterJob();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!run.isStopping());
}

void TestEraseRun::earlierRunsBarrierEndsNothing()
{
    // A stop whose job still runs, then a new run that is stopped as well: the first
    // barrier's call must not end the second wait while the second run's job runs.
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    postGated(run, QStringLiteral("Message"), first());
    QVERIFY(workerInJob());
    run.stopAll();
    run.begin();
    postGated(run, QStringLiteral("Note"), second());
    run.stopTask(CController::StopRestoreTask); // no StopAll: the new job is not dropped
    QVERIFY(run.isStopping());
    first().release();
    QTRY_COMPARE(run.state(QStringLiteral("Note")), State::Running);
    QVERIFY(workerInJob());
    QCoreApplication::processEvents();
    QVERIFY2(run.isStopping(), "the earlier run's barrier ended the wait of the later one");
    QCOMPARE(ended.size(), 0);
    second().release();
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(run.outcome(), Outcome::Stopped);
    QCOMPARE(run.mayBeErased(), QStringList({"Note"}));
}

void TestEraseRun::phoneLeavingEndsOnce()
{
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    postGated(run, QStringLiteral("Message"), first());
    postGated(run, QStringLiteral("Note"), second());
    QVERIFY(workerInJob());
    QTRY_COMPARE(run.state(QStringLiteral("Message")), State::Running);
    // The job's failure and the removal both come; the first ends the run.
    run.itemFailed(QStringLiteral("Message"), ZU_ERROR_DEVICE_GONE);
    QVERIFY(run.endAsDeviceLeft());
    QVERIFY(!run.endAsDeviceLeft());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(run.outcome(), Outcome::DeviceLeft);
    QVERIFY(!run.leftDuringStop());
    QCOMPARE(run.mayBeErased(), QStringList({"Message"}));
    QCOMPARE(run.notErased(), QStringList({"Note"}));
    // A job never begun that the phone's leaving fails stays never started.
    run.itemFailed(QStringLiteral("Note"), ZU_ERROR_DEVICE_GONE);
    QCOMPARE(run.state(QStringLiteral("Note")), State::NotStarted);
}

void TestEraseRun::failureAndLateReports()
{
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    QSignalSpy changed(&run, &EraseRun::itemsChanged);
    run.begin();
    run.addItem(QStringLiteral("Message"), State::Running);
    run.addItem(QStringLiteral("Note"));
    run.fail(-5);
    run.fail(-6);
    run.finish();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(run.outcome(), Outcome::Failed);
    QCOMPARE(run.failure(), -5);
    // A report after the end still counts for what the pages say.
    run.itemDone(QStringLiteral("Message"));
    QCOMPARE(run.erased(), QStringList({"Message"}));
    QVERIFY(!changed.isEmpty());
    // A new run forgets the old one's items.
    run.begin();
    QVERIFY(run.items().isEmpty());
    QCOMPARE(run.outcome(), Outcome::None);
    QVERIFY(run.allErased());
    QVERIFY(!run.anyStarted());
}

void TestEraseRun::markerOfAnEarlierRunChangesNothing()
{
    // A run's marker still queued when a new run names an item the same: the new run's
    // item has not begun.
    EraseRun run;
    run.begin();
    postGated(run, QStringLiteral("Message"), first());
    run.postItem(QStringLiteral("Note"));
    QVERIFY(workerInJob());
    run.begin();
    run.addItem(QStringLiteral("Note"));
    first().release();
    QVERIFY(drainWorker());
    QCoreApplication::processEvents();
    QCOMPARE(run.state(QStringLiteral("Note")), State::NotStarted);
    QVERIFY(!run.anyStarted());
}

void TestEraseRun::doneItemStaysDone_data()
{
    QTest::addColumn<bool>("failureFirst"); // the job's failure reaches the window before the removal
    QTest::addColumn<int>("error");
    QTest::newRow("failure, then removal") << true << int(ZU_ERROR_DEVICE_GONE);
    QTest::newRow("removal, then failure") << false << int(ZU_ERROR_DEVICE_GONE);
    QTest::newRow("another failure") << true << -1;
}

void TestEraseRun::doneItemStaysDone()
{
    // A fill pass that reported 100 %, then the phone went: what it did stands.
    QFETCH(bool, failureFirst);
    QFETCH(int, error);
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    run.addItem(QStringLiteral("fill 1"), State::Running);
    run.itemDone(QStringLiteral("fill 1"));
    if (failureFirst)
        run.itemFailed(QStringLiteral("fill 1"), error);
    QVERIFY(run.endAsDeviceLeft());
    if (!failureFirst)
        run.itemFailed(QStringLiteral("fill 1"), error);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(run.state(QStringLiteral("fill 1")), State::Done);
    QCOMPARE(run.erased(), QStringList({"fill 1"}));
    QVERIFY(run.mayBeErased().isEmpty());
    QVERIFY(run.notErased().isEmpty());
}

void TestEraseRun::itemOfSeveralJobs_data()
{
    QTest::addColumn<bool>("leaves"); // the phone leaves in the second job, else a stop in the first
    QTest::newRow("stopped in its first job") << false;
    QTest::newRow("phone leaves in its second job") << true;
}

void TestEraseRun::itemOfSeveralJobs()
{
    // WeChat with two accounts: one item, a job per account. Part of it erased, it is never
    // "not erased".
    QFETCH(bool, leaves);
    EraseRun run;
    QSignalSpy ended(&run, &EraseRun::ended);
    run.begin();
    const QString key = QStringLiteral("WeChat");
    run.postItem(key, std::vector<std::function<void()>>{gatedJob(first()), gatedJob(second())});
    postGated(run, QStringLiteral("Note"), second());
    QVERIFY(workerInJob());
    QTRY_COMPARE(run.state(key), State::Running);
    if (!leaves) {
        run.stopAll();
        run.itemDone(key); // the first account's erase ends as the phone finished it
        first().release();
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(run.outcome(), Outcome::Stopped);
        // The second account's job was dropped: the kind is part-erased.
        QCOMPARE(run.state(key), State::Running);
        QCOMPARE(run.mayBeErased(), QStringList({key}));
        QCOMPARE(run.notErased(), QStringList({"Note"}));
        QVERIFY(run.erased().isEmpty());
        return;
    }
    run.itemDone(key);
    QCOMPARE(run.state(key), State::Running); // one job of two
    first().release();
    QVERIFY(workerInJob());
    run.itemFailed(key, ZU_ERROR_DEVICE_GONE);
    QVERIFY(run.endAsDeviceLeft());
    QCOMPARE(run.mayBeErased(), QStringList({key}));
    QCOMPARE(run.notErased(), QStringList({"Note"}));
    // A job that fails outright after another of the item erased leaves it part-erased.
    run.begin();
    run.postItem(key, std::vector<std::function<void()>>{[] {},
                                                         [] {
                                                         }});
    run.itemDone(key);
    run.itemFailed(key, -1);
    QCOMPARE(run.mayBeErased(), QStringList({key}));
}

void TestEraseRun::fillPassesAreTheRuns()
{
    EraseRun run;
    run.begin();
    run.setFillPasses(2);
    QCOMPARE(run.fillPassesLeft(), 2);
    // A pass's 100 % and its end count it once.
    run.fillPassDone();
    run.fillPassDone();
    QCOMPARE(run.fillPassesLeft(), 1);
    run.postFill();
    run.fillPassDone();
    QCOMPARE(run.fillPassesLeft(), 0);
    run.fillPassDone();
    QCOMPARE(run.fillPassesLeft(), 0);
    // What ending the program leaves undone follows the run's step and passes.
    run.setFillPasses(1);
    run.setStep(EraseRun::Step::Fill);
    QCOMPARE(run.deviceWork(), ZuModel::DeviceWork(ZuModel::OverwriteDue));
    run.setStep(EraseRun::Step::Restore);
    QCOMPARE(run.deviceWork(), ZuModel::ErasingOnDevice | ZuModel::OverwriteDue);
    run.begin();
    QCOMPARE(run.fillPassesLeft(), 0);
    QCOMPARE(run.deviceWork(), ZuModel::DeviceWork(ZuModel::NoDeviceWork));
}

QTEST_MAIN(TestEraseRun)
#include "TestEraseRun.moc"
