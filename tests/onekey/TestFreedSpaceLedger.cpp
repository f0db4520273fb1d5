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

QTEST_MAIN(TestFreedSpaceLedger)
#include "TestFreedSpaceLedger.moc"
