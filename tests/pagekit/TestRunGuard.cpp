#include "RecordingShellServices.h"
#include "RunGuard.h"
#include "StopToken.h"

#include <zudriver.h>

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int kTab = 2;

// What happens between the moment a run's box opens (or its job is posted) and the
// moment its answer (or notification) arrives.
enum class Meanwhile {
    Nothing,
    RunEnded,
    NewRunBegan,
    StopAll,
    DeviceLeft,
    Minimised,
    PageLeft,
    OtherTab,
};

} // namespace

Q_DECLARE_METATYPE(Meanwhile)

class TestRunGuard : public QObject
{
    Q_OBJECT

private slots:
    void stillMyRun_data();
    void stillMyRun();
    void pageWithoutRun();
};

void TestRunGuard::stillMyRun_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("notifies");
    QTest::addColumn<bool>("answers");
    // postedNow: a job posted after it carries the stop generation of the run (a barrier
    // posted after a stop belongs to no run begun before the stop).
    QTest::addColumn<bool>("postedNow");
    // boxOpen: a box handed to closeOnEnd is still open.
    QTest::addColumn<bool>("boxOpen");
    QTest::newRow("nothing") << Meanwhile::Nothing << true << true << true << true;
    QTest::newRow("late answer: the run ended") << Meanwhile::RunEnded << false << false << true << false;
    QTest::newRow("a new run began") << Meanwhile::NewRunBegan << false << false << true << false;
    // A StopAll stops the run's jobs; the flow ends its run when it hears of it.
    QTest::newRow("stop all") << Meanwhile::StopAll << false << true << false << true;
    QTest::newRow("device left") << Meanwhile::DeviceLeft << false << false << true << false;
    // A minimise is no page change: the run and its box go on.
    QTest::newRow("minimised") << Meanwhile::Minimised << true << true << true << true;
    // The asker's page or tab left: the box stays, its answer is ignored.
    QTest::newRow("page left") << Meanwhile::PageLeft << true << false << true << true;
    QTest::newRow("other tab") << Meanwhile::OtherTab << true << false << true << true;
}

void TestRunGuard::stillMyRun()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, notifies);
    QFETCH(bool, answers);
    QFETCH(bool, postedNow);
    QFETCH(bool, boxOpen);

    RecordingShellServices shell;
    shell.modelIndex = kTab;
    QWidget window;
    auto *page = new QWidget(&window);
    auto *stop = new QPushButton(QStringLiteral("Stop"), page);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    RunGuard run(kTab);
    QVERIFY(!run.isActive());
    run.begin();
    QVERIFY(run.isCurrent());
    const quint64 ticket = run.ticket();
    QCOMPARE(run.stopGeneration(), StopToken::generation());
    const quint64 postedAtBegin = StopToken::generation();
    QDialog box(&window);
    box.show();
    run.closeOnEnd(&box);
    {
        // One that went first is no trouble.
        QDialog gone;
        run.closeOnEnd(&gone);
    }

    switch (meanwhile) {
    case Meanwhile::Nothing: break;
    case Meanwhile::RunEnded: run.end(); break;
    case Meanwhile::NewRunBegan:
        run.end();
        run.begin();
        break;
    case Meanwhile::StopAll: StopToken::raiseAll(); break;
    case Meanwhile::DeviceLeft:
        QVERIFY(RunGuard::deviceLeft(ZU_ERROR_DEVICE_GONE));
        QVERIFY(run.endAsDeviceLeft());
        QVERIFY(!run.endAsDeviceLeft()); // the user is told once
        break;
    case Meanwhile::Minimised:
        window.showMinimized();
        QCoreApplication::processEvents();
        break;
    case Meanwhile::PageLeft: page->hide(); break;
    case Meanwhile::OtherTab: shell.modelIndex = kTab + 1; break;
    }

    QCOMPARE(run.isCurrent(ticket), notifies);
    QCOMPARE(run.answerCounts(ticket, stop), answers);
    // A job posted at the begin stays of the run (a late item of a stopped run still
    // counts there); only whether the run is current decides for the running one.
    QVERIFY(run.postedInRun(postedAtBegin));
    QCOMPARE(run.postedInRun(StopToken::generation()), postedNow);
    QCOMPARE(RunGuard::answerCounts(&run, ticket, stop, kTab), answers);
    QCOMPARE(box.isVisible(), boxOpen);
    // A notification of a new run is current, whatever became of the old one.
    if (meanwhile == Meanwhile::NewRunBegan)
        QVERIFY(run.isCurrent(run.ticket()));
    if (meanwhile == Meanwhile::StopAll)
        QVERIFY(run.stopPassed() && run.isActive());
}

void TestRunGuard::pageWithoutRun()
{
    // A page used on its own checks the tab and its asker only; an asker is required.
    RecordingShellServices shell;
    shell.modelIndex = kTab;
    QPushButton stop(QStringLiteral("Stop"));
    stop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stop));
    QVERIFY(RunGuard::answerCounts(nullptr, 7, &stop, kTab));
    QVERIFY(RunGuard::answerCounts(nullptr, 7, &stop, RunGuard::kAnyTab));
    QVERIFY(!RunGuard::answerCounts(nullptr, 7, nullptr, kTab));
    QVERIFY(!RunGuard::answerCounts(nullptr, 7, &stop, kTab + 1));
    stop.hide();
    QVERIFY(!RunGuard::answerCounts(nullptr, 7, &stop, kTab));

    // A guard without a tab answers on any tab; an end without a run takes no ticket.
    RunGuard free;
    free.end();
    QCOMPARE(free.ticket(), quint64(0));
    QVERIFY(free.answerCounts(0));
    shell.modelIndex = kTab + 1;
    QVERIFY(free.tabShown());
}

QTEST_MAIN(TestRunGuard)
#include "TestRunGuard.moc"
