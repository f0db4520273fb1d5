// The ledger of what the one-key runs freed, on its own: what the phone's leaving does to
// the stopped jobs it knew of. The flows through the window are in test_onekey_run_sweep.
#include "Controller.h"
#include "FreedSpaceLedger.h"
#include "GlobalData.h"
#include "OneKeyTasks.h"
#include "PageTestFolder.h"
#include "RecordingShellServices.h"
#include "RunGuard.h"
#include "ShellServices.h"
#include "ReportedItem.h"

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
    RecordingShellServices shell;
    FreedSpaceLedger ledger;
    RunGuard run{int(FeatureModel::OneKeyClean)};
    FreedSpaceLedger::Mark mark;
};
} // namespace

class TestFreedSpaceLedger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void stoppedJobReportingAllIsNoCertainCutOff();
    void phoneLeavingEndsTheLateReports();
    void stoppedJobRunsUntilItsEndIsHeard();
    void cutOffCountsItsItemsGone_data();
    void cutOffCountsItsItemsGone();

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
    QTest::addColumn<quint64>("counted");
    // Two files of 300 and 50 bytes were not reported removed; the phone holds the second.
    QTest::newRow("list read") << true << false << false << quint64(300);
    QTest::newRow("list unreadable") << false << false << false << quint64(0);
    QTest::newRow("the phone leaves again before the list") << true << true << false << quint64(300);
    QTest::newRow("a StopAll drops the list's task") << true << false << true << quint64(300);
}

// A deletion cut off by the phone's leaving: back, the phone's list is read again and the
// files it no longer holds count, whatever its free space did; a list that cannot be read
// counts none. Left again before the list came, the files still wait for it.
void TestFreedSpaceLedger::cutOffCountsItsItemsGone()
{
    QFETCH(bool, read);
    QFETCH(bool, leavesAgain);
    QFETCH(bool, stopAll);
    QFETCH(quint64, counted);
    PhoneRun phone;
    CGlobalData *store = CGlobalData::GetInstance();
    store->m_deviceInfo.m_deviceId = phone.mark.deviceId;
    OneKeyItemRecord kept;
    kept.m_name = QStringLiteral("kept.mov");
    kept.m_size = 50;
    kept.m_checked = true;
    OneKeyItemRecord removed = kept;
    removed.m_name = QStringLiteral("removed.mov");
    removed.m_size = 300;
    store->m_oneKeyResult.m_largeFiles = {removed, kept};
    const QList<ReportedItem> posted = ReportedItem::postedBy(OneKeyLargeFilesExportThenDelete);
    QList<FreedSpaceLedger::JobItem> unreported;
    for (const OneKeyItemRecord &file : {removed, kept}) {
        unreported.append({OneKeyLargeFiles, posted.at(unreported.size()).key, file.m_size});
        QCOMPARE(posted.at(unreported.size() - 1).listed, file.m_size);
    }
    phone.ledger.count(1000);
    QSignalSpy wanted(&phone.ledger, &FreedSpaceLedger::listWanted);
    phone.ledger.deviceLeft(phone.mark, &unreported);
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
    phone.ledger.listRead(OneKeyLargeFiles, read);
    QCOMPARE(phone.ledger.total(), 1000 + counted);
    // Once only.
    phone.ledger.listRead(OneKeyLargeFiles, true);
    QCOMPARE(phone.ledger.total(), 1000 + counted);
    store->m_oneKeyResult.m_largeFiles.clear();
}

QTEST_MAIN(TestFreedSpaceLedger)
#include "TestFreedSpaceLedger.moc"
