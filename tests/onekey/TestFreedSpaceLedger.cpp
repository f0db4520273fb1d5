// The ledger of what the one-key runs freed, on its own: what the phone's leaving does to
// the stopped jobs it knew of. The flows through the window are in test_onekey_run_sweep.
#include "Controller.h"
#include "EngineFixture.h"
#include "FreedSpaceLedger.h"
#include "GlobalData.h"
#include "OneKeyTasks.h"
#include "PageTestFolder.h"
#include "RecordingShellServices.h"
#include "RunGuard.h"
#include "ShellServices.h"
#include "ReportedItem.h"

#include <zudriver_sim.h>

#include <QSignalSpy>

#include <QTest>

namespace {
// A phone connected (its free space unread here) and a one-key run begun on it, whose job
// started at mark.
struct PhoneRun
{
    PhoneRun()
    {
        shell.device = 1;
        run.begin();
        mark.deviceId = QStringLiteral("phone");
        mark.freeBefore = 5000;
    }
    // The store's large-file list holds a file of 300 bytes the job removed and one of 50
    // it kept; items receives them as the job names them.
    static void twoFiles(QList<FreedSpaceLedger::JobItem> *items, OneKeyItemRecord *kept)
    {
        kept->m_name = QStringLiteral("kept.mov");
        kept->m_size = 50;
        kept->m_checked = true;
        OneKeyItemRecord removed = *kept;
        removed.m_name = QStringLiteral("removed.mov");
        removed.m_size = 300;
        CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles = {removed, *kept};
        const QList<ReportedItem> posted = ReportedItem::postedBy(OneKeyLargeFilesExportThenDelete);
        for (const OneKeyItemRecord &file : {removed, *kept}) {
            items->append({OneKeyLargeFiles, posted.at(items->size()).key, file.m_size});
            QCOMPARE(posted.at(items->size() - 1).listed, file.m_size);
        }
    }
    RecordingShellServices shell;
    FreedSpaceLedger ledger;
    RunGuard run{int(FeatureModel::OneKeyClean)};
    FreedSpaceLedger::Mark mark;
};

// The same on the simulated phone, attached while one lives: start is where the run
// began, its free space read.
struct AttachedPhoneRun : PhoneRun
{
    AttachedPhoneRun()
    {
        attached = attachAndWaitForEngine(kHandle);
        start = ledger.mark();
    }
    ~AttachedPhoneRun()
    {
        ZuSimDetachDevice(kHandle, 0);
        if (!QTest::qWaitFor([] { return CController::GetInstance()->connection()->deviceCount() == 0; }))
            qWarning("The simulated phone did not leave.");
    }
    bool isReady() const { return attached && !start.deviceId.isEmpty() && start.freeBefore > 0; }

    static inline const int kHandle = ZuSimDefaultHandle();
    bool attached = false;
    FreedSpaceLedger::Mark start;
};
} // namespace

class TestFreedSpaceLedger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(startEngine(this));
    }
    void stoppedJobReportingAllIsNoCertainCutOff();
    void phoneLeavingEndsTheLateReports();
    void stoppedJobRunsUntilItsEndIsHeard();
    void cutOffCountsItsItemsGone_data();
    void cutOffCountsItsItemsGone();
    void measuredCleanAndNamedItemsThroughTwoLeaves();
    void filesNoListNamesCountUpToTheirSize_data();
    void filesNoListNamesCountUpToTheirSize();
    void jobAfterAnUnreadableListIsCountedOnce_data();
    void jobAfterAnUnreadableListIsCountedOnce();

private:
    PageTestFolder m_dir;
};

// A stopped job that had reported all it freed when the phone left: back, the phone starts
// from 0 as any other (a cut-off is measured only where a clean ran or a rise shows).
void TestFreedSpaceLedger::stoppedJobReportingAllIsNoCertainCutOff()
{
    PhoneRun phone;
    phone.ledger.count(1000);
    phone.ledger.stopped(FreedSpaceLedger::Reporter::Junk, phone.run, 0, 1000, phone.mark);
    phone.ledger.deviceLeft(FreedSpaceLedger::Mark());
    // The phone is back, its free space unread: nothing shows that the stop cut it off.
    phone.ledger.deviceConnected(QStringLiteral("phone"));
    QCOMPARE(phone.ledger.total(), quint64(0));
}

// What a stopped job reports after the phone left is in the rise measured on its return:
// the ledger takes no report of it as a late one any more.
void TestFreedSpaceLedger::phoneLeavingEndsTheLateReports()
{
    PhoneRun phone;
    phone.ledger.stopped(FreedSpaceLedger::Reporter::Exports, phone.run, OneKeyLargeFilesExportThenDelete, 0,
                         phone.mark);
    OneKeyClearItem late;
    late.generation = phone.run.stopGeneration();
    QVERIFY(phone.ledger.lateReportOf(FreedSpaceLedger::Reporter::Exports, late));
    phone.ledger.deviceLeft(FreedSpaceLedger::Mark());
    QVERIFY(!phone.ledger.lateReportOf(FreedSpaceLedger::Reporter::Exports, late));
}

// A stopped job that frees space is the phone's while the task that hears its end is to
// come: a later StopAll that drops that task leaves nothing to wait for until it is posted
// again, and the program's end takes no late report of it any more.
void TestFreedSpaceLedger::stoppedJobRunsUntilItsEndIsHeard()
{
    PhoneRun phone;
    FreedSpaceLedger &ledger = phone.ledger;
    ledger.stopped(FreedSpaceLedger::Reporter::Junk, phone.run, 0, 0, phone.mark);
    CController::GetInstance()->StopAll();
    ledger.awaitStoppedEnds();
    QVERIFY(ledger.stoppedJobRunning());
    CController::GetInstance()->StopAll();
    QVERIFY(!ledger.stoppedJobRunning());
    ledger.awaitStoppedEnds();
    QVERIFY(ledger.stoppedJobRunning());

    ledger.programEnding(FreedSpaceLedger::Mark());
    QVERIFY(!ledger.stoppedJobRunning());
    OneKeyClearItem late;
    late.generation = phone.run.stopGeneration();
    QVERIFY(!ledger.lateReportOf(FreedSpaceLedger::Reporter::Junk, late));
}

void TestFreedSpaceLedger::cutOffCountsItsItemsGone_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("leavesAgain");
    QTest::addColumn<bool>("stopAll");
    QTest::addColumn<quint64>("countedAtStop");
    // Two files of 300 and 50 bytes were not reported removed; the phone holds the second.
    QTest::newRow("list read") << true << false << false << quint64(0);
    QTest::newRow("list unreadable, then read") << false << false << false << quint64(0);
    QTest::newRow("the phone leaves again before the list") << true << true << false << quint64(0);
    QTest::newRow("a StopAll drops the list's task") << true << false << true << quint64(0);
    // A job that measures the free space counted 100 of them at its Stop (in the 1000).
    QTest::newRow("a measured job counted part at its Stop") << true << false << false << quint64(100);
}

// A deletion cut off by the phone's leaving: back, the phone's list is read again and the
// files it no longer holds count, whatever its free space did. A list that cannot be read
// counts none and keeps the cut-off open: asked for again before a job may change the
// phone, and settled by the first read of it that succeeds. Left again before the list
// came, the files still wait for it.
void TestFreedSpaceLedger::cutOffCountsItsItemsGone()
{
    QFETCH(bool, read);
    QFETCH(bool, leavesAgain);
    QFETCH(bool, stopAll);
    QFETCH(quint64, countedAtStop);
    PhoneRun phone;
    CGlobalData *store = CGlobalData::GetInstance();
    store->m_deviceInfo.m_deviceId = phone.mark.deviceId;
    FreedSpaceLedger::Unreported unreported;
    OneKeyItemRecord kept;
    PhoneRun::twoFiles(&unreported.items, &kept);
    if (QTest::currentTestFailed())
        return;
    if (countedAtStop > 0)
        unreported.counted.insert(OneKeyLargeFiles, countedAtStop);
    const quint64 freed = 1300 - countedAtStop;
    phone.ledger.count(1000);
    QSignalSpy wanted(&phone.ledger, &FreedSpaceLedger::listWanted);
    phone.ledger.deviceLeft(phone.mark, unreported);
    phone.ledger.deviceConnected(phone.mark.deviceId);
    QCOMPARE(wanted.size(), 1);
    QCOMPARE(wanted.at(0).at(0).toInt(), int(OneKeyLargeFiles));
    // Until the list comes, the phone's total goes on.
    QCOMPARE(phone.ledger.total(), quint64(1000));
    if (leavesAgain) {
        phone.ledger.deviceLeft(FreedSpaceLedger::Mark());
        phone.ledger.deviceConnected(phone.mark.deviceId);
        QCOMPARE(wanted.size(), 2);
        QCOMPARE(phone.ledger.total(), quint64(1000));
    }
    // Asked again only once a StopAll may have dropped the task that reads it.
    phone.ledger.readListsAgain();
    QCOMPARE(wanted.size(), leavesAgain ? 2 : 1);
    if (stopAll) {
        CController::GetInstance()->StopAll();
        phone.ledger.readListsAgain();
        QCOMPARE(wanted.size(), 2);
        QCOMPARE(wanted.at(1).at(0).toInt(), int(OneKeyLargeFiles));
    }
    store->m_oneKeyResult.m_largeFiles = {kept};
    phone.ledger.listRead(OneKeyPhotoExport, true); // no list it waits for
    QCOMPARE(phone.ledger.total(), quint64(1000));
    const int asked = wanted.size();
    phone.ledger.listRead(OneKeyLargeFiles, read);
    QCOMPARE(phone.ledger.total(), read ? freed : quint64(1000));
    if (!read) {
        // Open still: before the next job, the list is asked for again; a page's read of
        // it settles the cut-off.
        phone.ledger.readListsAgain();
        QCOMPARE(wanted.size(), asked + 1);
        phone.ledger.listRead(OneKeyLargeFiles, true);
        QCOMPARE(phone.ledger.total(), freed);
    }
    // Once only.
    phone.ledger.listRead(OneKeyLargeFiles, true);
    QCOMPARE(phone.ledger.total(), freed);
    phone.ledger.readListsAgain();
    QCOMPARE(wanted.size(), read ? asked : asked + 1);
    store->m_oneKeyResult.m_largeFiles.clear();
}

// A clean whose files no list names (a temporary-file clean never read), measured by the
// phone's rise, and a deletion whose files the list names, cut off together; the phone
// leaves again before the list comes. Back, the files gone count, and so does the clean's
// share of the rise since it began (up to what it could have freed): its start is the
// first leave's, not lost to the second.
void TestFreedSpaceLedger::measuredCleanAndNamedItemsThroughTwoLeaves()
{
    AttachedPhoneRun phone;
    QVERIFY(phone.isReady());
    const int handle = AttachedPhoneRun::kHandle;
    FreedSpaceLedger &ledger = phone.ledger;
    const FreedSpaceLedger::Mark start = phone.start;
    FreedSpaceLedger::Unreported unreported;
    OneKeyItemRecord kept;
    PhoneRun::twoFiles(&unreported.items, &kept);
    if (QTest::currentTestFailed())
        return;
    unreported.items.append({FreedSpaceLedger::kNoList, QString(), 5000});
    // The deletion removed its first file, the clean 4,000 bytes.
    ZuSimFreeSpaceOutsideJobs(handle, 300 + 4000);
    QSignalSpy wanted(&ledger, &FreedSpaceLedger::listWanted);
    ledger.deviceLeft(start, unreported);
    ledger.deviceConnected(start.deviceId);
    QCOMPARE(wanted.size(), 1);
    ledger.deviceLeft(FreedSpaceLedger::Mark());
    ledger.deviceConnected(start.deviceId);
    QCOMPARE(wanted.size(), 2);
    QCOMPARE(ledger.total(), quint64(0));
    CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles = {kept};
    ledger.listRead(OneKeyLargeFiles, true);
    QCOMPARE(ledger.total(), quint64(300 + 4000));
    CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles.clear();
}

void TestFreedSpaceLedger::filesNoListNamesCountUpToTheirSize_data()
{
    QTest::addColumn<qint64>("rise");
    QTest::newRow("the phone rose by less") << qint64(2000);
    QTest::newRow("the phone rose by more (the user freed space too)") << qint64(5000);
}

// A clean whose files no list names, cut off: back, the phone's rise since it began counts,
// no more than those files could have freed.
void TestFreedSpaceLedger::filesNoListNamesCountUpToTheirSize()
{
    QFETCH(qint64, rise);
    AttachedPhoneRun phone;
    QVERIFY(phone.isReady());
    const int handle = AttachedPhoneRun::kHandle;
    FreedSpaceLedger &ledger = phone.ledger;
    const FreedSpaceLedger::Mark start = phone.start;
    FreedSpaceLedger::Unreported unreported;
    unreported.items.append({FreedSpaceLedger::kNoList, QString(), 3000});
    ZuSimFreeSpaceOutsideJobs(handle, rise);
    QSignalSpy wanted(&ledger, &FreedSpaceLedger::listWanted);
    ledger.deviceLeft(start, unreported);
    ledger.deviceConnected(start.deviceId);
    QCOMPARE(wanted.size(), 0);
    QCOMPARE(ledger.total(), quint64(qMin<qint64>(rise, 3000)));
}

void TestFreedSpaceLedger::jobAfterAnUnreadableListIsCountedOnce_data()
{
    QTest::addColumn<bool>("readBeforeJob");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("the read asked before the job fails") << false << false;
    QTest::newRow("the read asked before the job comes") << true << false;
    QTest::newRow("the phone leaves before that read comes") << false << true;
}

// A deletion cut off after removing its first file (300 bytes); back, its list cannot be
// read. The next job is posted: the list is asked for once more before it, and only that
// read may tell what the cut-off freed. When it fails (or the phone leaves after the job,
// before it comes), the rise up to the job counts, up to the files' sizes. The job removes
// the second file and counts it; a later read of the list, which no longer holds either,
// counts nothing more.
void TestFreedSpaceLedger::jobAfterAnUnreadableListIsCountedOnce()
{
    QFETCH(bool, readBeforeJob);
    QFETCH(bool, leaves);
    AttachedPhoneRun phone;
    QVERIFY(phone.isReady());
    const int handle = AttachedPhoneRun::kHandle;
    FreedSpaceLedger &ledger = phone.ledger;
    CGlobalData *store = CGlobalData::GetInstance();
    const FreedSpaceLedger::Mark start = phone.start;
    FreedSpaceLedger::Unreported unreported;
    OneKeyItemRecord kept;
    PhoneRun::twoFiles(&unreported.items, &kept);
    if (QTest::currentTestFailed())
        return;
    ZuSimFreeSpaceOutsideJobs(handle, 300);
    QSignalSpy wanted(&ledger, &FreedSpaceLedger::listWanted);
    ledger.deviceLeft(start, unreported);
    ledger.deviceConnected(start.deviceId);
    ledger.listRead(OneKeyLargeFiles, false);
    QCOMPARE(ledger.total(), quint64(0));

    // Before the job: asked once more.
    ledger.readListsAgain();
    ledger.jobPosting();
    QCOMPARE(wanted.size(), 2);
    if (readBeforeJob) {
        store->m_oneKeyResult.m_largeFiles = {kept};
        ledger.listRead(OneKeyLargeFiles, true);
        QCOMPARE(ledger.total(), quint64(300));
    } else if (!leaves) {
        ledger.listRead(OneKeyLargeFiles, false);
        QCOMPARE(ledger.total(), quint64(300));
    }

    // The job removes the second file and counts it.
    ZuSimFreeSpaceOutsideJobs(handle, 50);
    ledger.count(50);
    store->m_oneKeyResult.m_largeFiles.clear();
    if (leaves) {
        // Ended, the phone leaves: no read asked before the job can come any more.
        ledger.deviceLeft(FreedSpaceLedger::Mark());
        QCOMPARE(ledger.total(), quint64(350));
        // Back, no cut-off waits: the phone starts from 0, and no list is asked for.
        ledger.deviceConnected(start.deviceId);
        QCOMPARE(wanted.size(), 2);
        QCOMPARE(ledger.total(), quint64(0));
        return;
    }
    ledger.readListsAgain();
    ledger.jobPosting();
    ledger.listRead(OneKeyLargeFiles, true);
    QCOMPARE(ledger.total(), quint64(350));
    QCOMPARE(wanted.size(), 2);
}

QTEST_MAIN(TestFreedSpaceLedger)
#include "TestFreedSpaceLedger.moc"
