// Every one-key run cut off every way it can be, end to end through the real main window
// and the simulated device, each row ending in the same check: the figure shown, the
// saved "AllCleanSize" and the released total are what the phone's free space rose by;
// the start page shows the phone as it is; the overall junk row offers what is left; and
// no question stays up once the run has ended; an export or a deletion says whether it was
// stopped or failed (its backup folder filled, say). The same check follows a stopped run whose
// last item the phone finishes after the next job was posted, and a clean cut off by the
// phone leaving while another phone comes and goes. Where the user frees space on the phone
// meanwhile, a deletion or an app removal counts only its items gone.
#include "AppManagerSubWidget.h"
#include "AppManagerView.h"
#include "CleanSizeRecord.h"
#include "DeviceSettingsFiles.h"
#include "FlowDriver.h"
#include "HubRecorder.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "JunkRowKinds.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesModel.h"
#include "LateBoxAnswer.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeySnapshot.h"
#include "OneScanResultSubWidget.h"
#include "QuickScanFlag.h"
#include "RecordSums.h"
#include "ReleasableSpace.h"
#include "SizeText.h"
#include "TaskCallback.h"
#include "TaskWidget.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"
#include "ZuStyleTableWidget.h"

#include "../core/FullDisk.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace {
const int kHandle = 1;
const int kWait = 20000;
// A wait that spans whole jobs (a scan, a compression or export of every photo, with the
// window's copies and thumbnails): under ASan on a third of a busy core one takes longer
// than kWait while it still moves. The bound only turns a flow that stopped into a failure.
const int kJobWait = 120000;
const auto kOneKey = FeatureModel::OneKeyClean;
namespace P = OneKeyPage;

enum class Run { QuickScan, Junk, TempFiles, Apps, Compression, PhotoExport, PhotoDelete, LargeExport, LargeDelete };
enum class Cut {
    StopAtOnce,
    StopPartWay,
    StopAfterEnd,
    DeviceLeavesAndReturns,
    JobFails,
    // The phone removes the second picked app and still reports a failure; the third fails.
    FailsAfterWork,
    // The same, and the phone leaves as the app list is read again.
    FailsAfterWorkThenLeaves,
    // The backup folder fills once the first item is copied: the phone fails the second.
    BackupFolderFills
};
// Where a run's item record is read: a Stop while the phone holds the run at the start of
// its second item, or at that item's change (the phone then finishes it), the phone
// leaving during the run, the phone failing it.
enum class RecordCut { StopAtItemStart, StopAtItemChange, PhoneLeaves, JobFails };

// What follows a stopped run while the phone still finishes its last item.
enum class Then {
    PhotoExport,
    TempFiles,
    JunkClean,
    Compression,
    QuickScan,
    Deletion,
    DeletionFails,
    DeletionPhoneLeaves,
    // No next job: the phone removes the stopped run's last item and leaves before it
    // reports it, then comes back.
    PhoneLeaves,
    // No next job: the phone ends the stopped run, which the window hears; it is unplugged,
    // gains free space no run freed (the user deleted a video) and comes back.
    PhoneAwayGainsSpace,
    // Stopped at once, before the phone has ended the first stopped job.
    JunkCleanStopped,
    TempFilesStopped,
    CompressionStopped,
    DeletionStopped,
    QuickScanStopped
};
// When the phone ends the stopped job: after the next job was posted; before, while a
// stopped clean waits for its minute; or after, with the window hearing of that end only
// once the next job has changed the phone.
enum class Ends { AfterNextPosted, BeforeNextPosted, HeardAfterNextChanged };
// What the user does with a language change during the job before the program ends: none,
// a restart put off (then the exit), or the restart, which ends the program.
enum class Language { Unchanged, PutOff, Restart };

// A run whose end the phone did not report in full, while the user frees space on the
// phone: the deletion cut off by the phone's leaving; a deletion stopped and unplugged
// before the phone reported its last file; an app removal cut off; an app removal whose
// phone reports two failures after removing the apps; a deletion the phone fails after
// removing a file; a junk clean, a temporary-file clean (its files read by a quick scan)
// and a compression cut off; the deletion cut off after removing its second file
// unreported, whose list, read again on the phone's return, fails once before the Large
// Files page reads it; the start page's temporary-file clean (no scan before it) cut off,
// and left to finish and unplugged in the minute before its measurement; a compression
// stopped on a photo the phone then shrinks, leaving before it reports it.
enum class UserFrees {
    DeletionCutOff,
    StoppedDeletionUnplugged,
    AppRemovalCutOff,
    AppRemovalFailsAfterWork,
    DeletionFails,
    JunkCleanCutOff,
    TempCleanCutOff,
    CompressionCutOff,
    DeletionListUnreadableOnce,
    StartPageTempCleanCutOff,
    StartPageTempCleanInItsMinute,
    StoppedCompressionUnplugged
};

// The start page's temporary-file clean, which reads its files before it begins: unplugged
// during that read; stopped during it (nothing left to wait for), then unplugged; its
// read failing with the phone there, then cut off part-way; a read that a cut-off clean
// asked for failing just before the clean's own, which the unplug cuts off.
enum class ReadCut { UnpluggedDuringRead, StoppedDuringRead, ReadFailsThenCutOff, EarlierReadFailsThenUnplugged };

struct RunTraits
{
    const char *name;
    int progressPage;
    bool hasStop;
    bool asksBeforeStop;
    int jobKind; // ZuSimJob of its device jobs
    int leaveAt; // the device leaves before this notification of the first job
    int failAt;  // the jobs fail in place of this notification (0: a failing app)
    bool freesSpace;
};

RunTraits traitsOf(Run run)
{
    switch (run) {
    case Run::QuickScan: return {"quick scan", P::QuickScanning, true, true, ZU_SIM_JOB_SCAN, 2, 2, false};
    case Run::Junk: return {"junk clean", P::JunkCleaning, true, false, ZU_SIM_JOB_CLEAN, 3, 2, true};
    case Run::TempFiles: return {"temporary-file clean", P::TempCleaning, true, true, ZU_SIM_JOB_CLEAN, 2, 2, true};
    case Run::Apps: return {"app removal", P::AppManager, false, false, ZU_SIM_JOB_CLEAN, 1, 0, true};
    case Run::Compression: return {"compression", P::PhotoBackingUp, true, false, ZU_SIM_JOB_CLEAN, 4, 4, true};
    case Run::PhotoExport: return {"photo export", P::PhotoExporting, true, true, ZU_SIM_JOB_CLEAN, 2, 2, false};
    case Run::LargeExport: return {"large-file export", P::LargeExporting, true, true, ZU_SIM_JOB_CLEAN, 2, 2, false};
    case Run::PhotoDelete:
        return {"photo back-up-and-delete", P::PhotoExportDeleting, true, true, ZU_SIM_JOB_CLEAN, 2, 2, true};
    case Run::LargeDelete:
        return {"large-file back-up-and-delete", P::LargeDeleting, true, true, ZU_SIM_JOB_CLEAN, 2, 2, true};
    }
    return {};
}

bool applies(Run run, Cut cut)
{
    const RunTraits traits = traitsOf(run);
    switch (cut) {
    case Cut::StopAtOnce:
    case Cut::StopPartWay: return traits.hasStop;
    case Cut::StopAfterEnd: return traits.asksBeforeStop;
    case Cut::DeviceLeavesAndReturns: return true;
    case Cut::JobFails: return traits.failAt >= 0;
    case Cut::FailsAfterWork:
    case Cut::FailsAfterWorkThenLeaves: return run == Run::Apps;
    case Cut::BackupFolderFills:
        return run == Run::PhotoExport || run == Run::PhotoDelete || run == Run::LargeExport || run == Run::LargeDelete;
    }
    return false;
}

const char *cutName(Cut cut)
{
    switch (cut) {
    case Cut::StopAtOnce: return "Stop answered at once";
    case Cut::StopPartWay: return "Stop part-way";
    case Cut::StopAfterEnd: return "Stop answered after the end";
    case Cut::DeviceLeavesAndReturns: return "the phone leaves and comes back";
    case Cut::JobFails: return "the phone fails a job";
    case Cut::FailsAfterWork: return "the phone reports a failure after its work";
    case Cut::FailsAfterWorkThenLeaves: return "the phone reports a failure after its work, then leaves";
    case Cut::BackupFolderFills: return "the backup folder fills";
    }
    return "";
}

// Waits for done without handling any event, so the window hears of what the phone did
// meanwhile only afterwards.
bool waitUnheard(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(kWait);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// Calls call from the event loop ahead of every event already posted.
class FirstInLoop : public QObject
{
public:
    explicit FirstInLoop(std::function<void()> call)
        : m_call(std::move(call))
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_call();
        return true;
    }

private:
    std::function<void()> m_call;
};

bool isProgressPage(int page)
{
    return page == P::QuickScanning || page == P::JunkCleaning || page == P::TempCleaning || page == P::PhotoBackingUp
           || page == P::PhotoCompressing || page == P::PhotoExporting || page == P::PhotoExportDeleting
           || page == P::LargeExporting || page == P::LargeDeleting;
}
} // namespace

Q_DECLARE_METATYPE(Run)
Q_DECLARE_METATYPE(Cut)
Q_DECLARE_METATYPE(RecordCut)
Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(Ends)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(UserFrees)
Q_DECLARE_METATYPE(ReadCut)

class TestOneKeyRunSweep : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    // Every run cut off every way: one function per run, each run by CTest as a test of its
    // own (cmake/VestoTest.cmake), so none comes near QtTest's limit for a function.
    void quickScan_data() { addCutRows(Run::QuickScan); }
    void quickScan() { everyRunCutOffEveryWay(); }
    void junkClean_data() { addCutRows(Run::Junk); }
    void junkClean() { everyRunCutOffEveryWay(); }
    void tempFiles_data() { addCutRows(Run::TempFiles); }
    void tempFiles() { everyRunCutOffEveryWay(); }
    void appRemoval_data() { addCutRows(Run::Apps); }
    void appRemoval() { everyRunCutOffEveryWay(); }
    void compression_data() { addCutRows(Run::Compression); }
    void compression() { everyRunCutOffEveryWay(); }
    void photoExport_data() { addCutRows(Run::PhotoExport); }
    void photoExport() { everyRunCutOffEveryWay(); }
    void photoDelete_data() { addCutRows(Run::PhotoDelete); }
    void photoDelete() { everyRunCutOffEveryWay(); }
    void largeExport_data() { addCutRows(Run::LargeExport); }
    void largeExport() { everyRunCutOffEveryWay(); }
    void largeDelete_data() { addCutRows(Run::LargeDelete); }
    void largeDelete() { everyRunCutOffEveryWay(); }
    // A stopped run's last item, ended after the next job was posted: one function per kind
    // of stopped run, each a CTest test of its own.
    void lastItemOfStoppedDeletionOrJunk_data() { addStoppedRows({Run::LargeDelete, Run::Junk}); }
    void lastItemOfStoppedDeletionOrJunk() { stoppedRunsLastItemAfterTheNextJob(); }
    void lastItemOfStoppedTempClean_data() { addStoppedRows({Run::TempFiles}); }
    void lastItemOfStoppedTempClean() { stoppedRunsLastItemAfterTheNextJob(); }
    void lastItemOfStoppedCompression_data() { addStoppedRows({Run::Compression}); }
    void lastItemOfStoppedCompression() { stoppedRunsLastItemAfterTheNextJob(); }
    void cutOffCleanWithAnotherPhoneBetween();
    // What a run freed is what its items freed, never what the user freed.
    void userFreedSpaceIsNotTheRuns_data();
    void userFreedSpaceIsNotTheRuns();
    // The program ends while a cut-off waits for its list.
    void tempCleanCutOffAroundItsRead_data();
    void tempCleanCutOffAroundItsRead();
    void endWhileACutOffAwaitsItsList_data();
    void endWhileACutOffAwaitsItsList();
    void unreadableListThenTheNextJob_data();
    void unreadableListThenTheNextJob();
    void listReadLateIsNotTheNextCleans();
    void tempCleanStoppedInItsRead_data();
    void tempCleanStoppedInItsRead();
    void tempCleanStoppedBeforeItsReadIsHeard();
    void tempCleanOwnReadFailsThenCutOff_data();
    void tempCleanOwnReadFailsThenCutOff();
    // What each run's record says of its items once it was cut off.
    void itemRecordOfAStop_data();
    void itemRecordOfAStop() { itemRecordAtTheCut(); }
    void itemRecordOfALeaveOrFailure_data();
    void itemRecordOfALeaveOrFailure() { itemRecordAtTheCut(); }
    // The window closed while each kind of job changes the phone.
    void closeDuringAJob_data();
    void closeDuringAJob();

private:
    // The run's rows: every way it can be cut off that applies to it.
    static void addCutRows(Run run);
    void everyRunCutOffEveryWay();
    void stopPartWay(Run run, qint64 freeBefore, bool atChange, bool firstHeard);
    void leaveDuring(Run run);
    void failDuring(Run run);
    void fillBackupFolderDuring(Run run);
    // The rows whose stopped run is one of these.
    static void addStoppedRows(const QList<Run> &stopped);
    void itemRecordAtTheCut();
    // The run's item record, one letter an item: N never begun, R running, D done, F failed.
    QString recordOf(Run run) const;
    void stoppedRunsLastItemAfterTheNextJob();
    // A stopped job held on an item: released, the phone does that item and leaves before
    // the notification leaveAt, which would report it.
    void heldItemDoneUnreported(int leaveAt);
    // The start page's temporary-file clean, its files (read by the clean) received.
    void startPageTempClean(QHash<QString, quint64> *files);
    void cutOffTempCleanListUnreadable();
    // The start page's temporary-file clean stopped while its reads are held (still held).
    void stopTempCleanInItsRead();
    ZuOneKeyClearModel *model() const { return qobject_cast<ZuOneKeyClearModel *>(m_flow->model(kOneKey)); }
    void connectDevice();
    // The window started, its backups in its folder, the phone connected.
    void startWindow();
    // From the start page to the page whose button starts the run.
    void prepare(Run run);
    // As prepare, but the temporary-file clean's files are read first: a quick scan, whose
    // overall page offers the clean.
    void prepareScanned(Run run);
    // Starts the run; true when it is underway.
    void launch(Run run);
    void clickStop(Run run);
    // From the overall page's row to the run's page, the run started (no Stop question)
    // and stopped.
    void startAndStop(const char *row, int runPage, Run run, int stoppedPage);
    quint64 savedTotal() const;
    // The saved "AllCleanSize" of the device with this id (0 without a group).
    static quint64 savedTotalOf(const QString &deviceId);
    // The device's group of "CleanSizeConfig.ini" (a new record without one).
    static CleanSizeRecord savedRecordOf(const QString &deviceId);
    // Clicks the button of a row of the overall result page ("widgetLargeFiles", ...).
    void openOverallRow(const char *row);
    void pickLargeFiles();
    // The junk page's rows and the overall junk row offer what the store's lists hold,
    // which is what the phone holds.
    void checkJunkRows();
    // The large-file list, the store's list and the overall row hold what the phone holds.
    void checkLargeFileLists();
    // What the one-key tab says was released, saved and counted, against freed; the
    // overall page counts from its last scan (shownSinceScan).
    void checkReleased(quint64 freed, quint64 shownSinceScan);
    // Files the library has written into the backup folder.
    int copiesWritten() const;
    // Then::PhoneLeaves, from the stopped run's held item to the phone's return.
    void phoneLeavesBeforeLastReport(qint64 freeBefore, qint64 freeAtStop);
    // Then::PhoneAwayGainsSpace, from the stopped run's held item to the phone's return.
    void phoneAwayGainsSpaceAfterStoppedEnd(qint64 freeBefore, qint64 freeAtStop);
    // The items of the store's lists a run of cut works on, by what names them there, with
    // their sizes (of apps and large files, only the picked ones when pickedOnly).
    static QHash<QString, quint64> itemsListed(UserFrees cut, bool pickedOnly);

    std::unique_ptr<FlowDriver> m_flow;
};

void TestOneKeyRunSweep::cleanup()
{
    m_flow.reset();
    ZuSimClearFaults();
    QuickScanFlag::set(false);
}

void TestOneKeyRunSweep::connectDevice()
{
    m_flow->attachDevice(kHandle);
    QVERIFY(m_flow->waitForConnected());
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
}

void TestOneKeyRunSweep::startWindow()
{
    m_flow = std::make_unique<FlowDriver>();
    QVERIFY(m_flow->start());
    ZuSimSetBackupFolder(QFile::encodeName(m_flow->filePath(QStringLiteral("backup"))).constData());
    connectDevice();
}

void TestOneKeyRunSweep::prepare(Run run)
{
    switch (run) {
    case Run::QuickScan:
    case Run::TempFiles: break;
    case Run::Junk:
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Junk")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::JunkResult, kJobWait));
        break;
    case Run::Apps: {
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Apps")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::AppManager, kWait));
        auto *page = model()->pageAs<AppManagerView>(P::AppManager);
        QVERIFY(page->apps().size() >= 3);
        for (int row : {0, 1, 2}) {
            auto *cell =
                qobject_cast<AppManagerSubWidget *>(page->table()->cellWidget(row, AppManagerView::CheckColumn));
            QTest::mouseClick(cell->checkBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        }
        break;
    }
    case Run::Compression:
    case Run::PhotoExport:
    case Run::PhotoDelete:
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Photos")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoResult, kJobWait));
        if (run != Run::Compression) {
            QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_export")));
            // Every photo is picked when the browser shows.
            QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoExportBrowser));
        }
        break;
    case Run::LargeExport:
    case Run::LargeDelete: {
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Large")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::LargeFiles, kWait));
        auto *list = model()->pageAs<LargeFilesCleanView>(P::LargeFiles);
        for (int row : {0, 1, 2, 3})
            QTest::mouseClick(list->table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->rowCheckBoxRect(row).center());
        break;
    }
    }
}

void TestOneKeyRunSweep::prepareScanned(Run run)
{
    if (run != Run::TempFiles) {
        prepare(run);
        return;
    }
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton")));
    QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult, kJobWait));
}

void TestOneKeyRunSweep::launch(Run run)
{
    switch (run) {
    case Run::QuickScan: QVERIFY(m_flow->clickButton(QStringLiteral("pushButton"))); break;
    case Run::TempFiles: QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Temporary"))); break;
    case Run::Junk: QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_clean_junk"))); break;
    case Run::Apps:
        m_flow->answerNextBox(ZuMessageBox::Yes);
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_uninstall")));
        break;
    case Run::Compression: QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_compress"))); break;
    case Run::PhotoExport:
    case Run::LargeExport: QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_exportOnly"))); break;
    case Run::PhotoDelete: QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_start"))); break;
    case Run::LargeDelete: QVERIFY(m_flow->clickButton(QStringLiteral("PushButtonNext"))); break;
    }
}

void TestOneKeyRunSweep::clickStop(Run run)
{
    // The junk and compression pages name their Stop "pushButton", the others "btnStop".
    const bool task = run == Run::Junk || run == Run::Compression;
    QWidget *page = model()->page(model()->currentPage());
    auto *stop = page->findChild<ZuCustomNOButton *>(task ? QStringLiteral("pushButton") : QStringLiteral("btnStop"));
    QVERIFY2(stop && stop->isVisible() && stop->isEnabled(), qPrintable(m_flow->where()));
    QTest::mouseClick(stop, Qt::LeftButton, Qt::NoModifier, stop->rect().center());
}

void TestOneKeyRunSweep::startAndStop(const char *row, int runPage, Run run, int stoppedPage)
{
    openOverallRow(row);
    QVERIFY(m_flow->waitForPage(kOneKey, runPage));
    launch(run);
    QVERIFY(m_flow->waitForPage(kOneKey, traitsOf(run).progressPage));
    clickStop(run);
    QVERIFY(m_flow->waitForPage(kOneKey, stoppedPage));
}

quint64 TestOneKeyRunSweep::savedTotal() const
{
    return savedTotalOf(deviceInfoSnapshot().m_deviceId);
}

quint64 TestOneKeyRunSweep::savedTotalOf(const QString &deviceId)
{
    return savedRecordOf(deviceId).m_allCleanSize.toULongLong();
}

CleanSizeRecord TestOneKeyRunSweep::savedRecordOf(const QString &deviceId)
{
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    for (const CleanSizeRecord &record : records) {
        if (record.m_deviceId == deviceId)
            return record;
    }
    return CleanSizeRecord(deviceId);
}

void TestOneKeyRunSweep::openOverallRow(const char *row)
{
    QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult));
    auto *widget = model()->page(P::OverallResult)->findChild<QWidget *>(QLatin1String(row));
    QVERIFY(widget);
    auto *button = widget->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void TestOneKeyRunSweep::pickLargeFiles()
{
    QVERIFY(m_flow->waitForPage(kOneKey, P::LargeFiles));
    auto *list = model()->pageAs<LargeFilesCleanView>(P::LargeFiles);
    for (int row : {0, 1, 2})
        QTest::mouseClick(list->table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->rowCheckBoxRect(row).center());
}

void TestOneKeyRunSweep::checkJunkRows()
{
    const OneKeyScanResult lists = oneKeySnapshot();
    auto *junk = model()->pageAs<JunkCleanScanResultView>(P::JunkResult);
    quint64 junkLeft = 0;
    for (int row = 0; row < JunkCleanScanResultView::RowCount; ++row) {
        OneKeyScanResult copy = lists;
        const int category = JunkCleanScanResultView::categoryOf(row);
        quint64 left = quint64(sumJunkItemSizes(*copy.itemList(category)));
        if (category == OneKeyCrashLogs && left < 0x500000)
            left = 0;
        QCOMPARE(junk->row(row)->GetSize(), left);
        QCOMPARE(int(copy.itemList(category)->size()), ZuSimRecordCount(kHandle, fixtureKindOfJunkRow(row), true));
        junkLeft += left;
    }
    QCOMPARE(model()->pageAs<OneKeyCleanResultView>(P::OverallResult)->junkRow()->GetSize(), junkLeft);
}

void TestOneKeyRunSweep::checkLargeFileLists()
{
    const QList<OneKeyItemRecord> files = oneKeySnapshot().m_largeFiles;
    QCOMPARE(files.size(), ZuSimRecordCount(kHandle, "largeFiles", false));
    QCOMPARE(model()->pageAs<OneKeyCleanResultView>(P::OverallResult)->largeFilesRow()->GetSize(),
             quint64(sumJunkItemSizes(files)));
    QCOMPARE(model()->pageAs<LargeFilesCleanView>(P::LargeFiles)->model()->recordCount(), files.size());
}

void TestOneKeyRunSweep::checkReleased(quint64 freed, quint64 shownSinceScan)
{
    QCOMPARE(model()->totalReleased(), freed);
    QCOMPARE(savedTotal(), freed);
    QCOMPARE(model()->pageAs<OneKeyCleanResultView>(P::OverallResult)->releasedSize(), shownSinceScan);
}

int TestOneKeyRunSweep::copiesWritten() const
{
    int files = 0;
    QDirIterator it(m_flow->filePath(QStringLiteral("backup")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    return files;
}

void TestOneKeyRunSweep::addCutRows(Run run)
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<Cut>("cut");
    for (Cut cut : {Cut::StopAtOnce, Cut::StopPartWay, Cut::StopAfterEnd, Cut::DeviceLeavesAndReturns, Cut::JobFails,
                    Cut::FailsAfterWork, Cut::FailsAfterWorkThenLeaves, Cut::BackupFolderFills}) {
        if (applies(run, cut))
            QTest::addRow("%s, %s", traitsOf(run).name, cutName(cut)) << run << cut;
    }
}

// The phone holds the run at its second item's start (atChange: at its change, after its
// copy), the first one done, until the Stop is in: slowed down instead, a busy machine let
// the run end before the click. The quick scan has no items to hold: it runs slowed down
// and is stopped after two answers. firstHeard: the Stop waits until the window has heard
// that the first item is done.
void TestOneKeyRunSweep::stopPartWay(Run run, qint64 freeBefore, bool atChange, bool firstHeard)
{
    const RunTraits traits = traitsOf(run);
    if (run == Run::QuickScan)
        ZuSimSetTimeScale(0.2);
    else if (atChange)
        ZuSimHoldItemChange(kHandle, traits.jobKind, 2);
    else
        ZuSimHoldItem(kHandle, traits.jobKind, 2);
    launch(run);
    if (run == Run::QuickScan)
        QTRY_VERIFY_WITH_TIMEOUT(model()->receivedCount() >= 2, kWait);
    else
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    if (run != Run::QuickScan && !traits.freesSpace)
        QTRY_VERIFY_WITH_TIMEOUT(copiesWritten() > 0, kWait);
    else if (run != Run::QuickScan)
        QTRY_VERIFY_WITH_TIMEOUT(ZuSimFreeSpace(kHandle) > freeBefore, kWait);
    if (firstHeard && run != Run::QuickScan && run != Run::TempFiles)
        QTRY_VERIFY_WITH_TIMEOUT(recordOf(run).startsWith(QLatin1Char('D')), kWait);
    QVERIFY2(isProgressPage(model()->currentPage()), qPrintable(m_flow->where()));
    if (traits.asksBeforeStop)
        m_flow->answerNextBox(ZuMessageBox::Yes);
    clickStop(run);
    ZuSimHoldItem(kHandle, traits.jobKind, 0);
    ZuSimHoldItemChange(kHandle, traits.jobKind, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimSetTimeScale(0.001);
}

// The phone leaves during the run's first job; its jobs end.
void TestOneKeyRunSweep::leaveDuring(Run run)
{
    ZuSimLeaveDuringJob(kHandle, traitsOf(run).jobKind, traitsOf(run).leaveAt);
    launch(run);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
}

// The phone fails the run (the app removal: its second app).
void TestOneKeyRunSweep::failDuring(Run run)
{
    const RunTraits traits = traitsOf(run);
    if (traits.failAt == 0)
        ZuSimSetFailingApp(
            kHandle, model()->pageAs<AppManagerView>(P::AppManager)->apps().at(1).identifier.toUtf8().constData());
    else
        ZuSimFailAtNotification(kHandle, traits.jobKind, traits.failAt, ZU_ERROR_FAILED);
    launch(run);
    // The failure is told once the run hears of it, after the click.
    m_flow->answerNextBox(ZuMessageBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
}

// The phone holds the run at its second item, the first one copied (and removed); no file
// can grow from then on, so its copy fails. The window hears of the failure only once files
// can be written again, as its saved total must be.
void TestOneKeyRunSweep::fillBackupFolderDuring(Run run)
{
    const int kind = traitsOf(run).jobKind;
    ZuSimHoldItem(kHandle, kind, 2);
    launch(run);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(recordOf(run).startsWith(QLatin1Char('D')), kWait);
    {
        FullDisk full;
        QVERIFY(full.isActive());
        ZuSimHoldItem(kHandle, kind, 0);
        QVERIFY(waitUnheard([] { return ZuSimRunningJobs() == 0; }));
    }
    m_flow->answerNextBox(ZuMessageBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    // The box names the cause.
    QVERIFY2(ZuMessageBox::lastAnsweredText().contains(QLatin1String("could not be written")),
             qPrintable(ZuMessageBox::lastAnsweredText()));
}

void TestOneKeyRunSweep::everyRunCutOffEveryWay()
{
    QFETCH(Run, run);
    QFETCH(Cut, cut);
    const RunTraits traits = traitsOf(run);
    startWindow();
    prepare(run);
    if (QTest::currentTestFailed())
        return;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    bool boxOverEnd = false;
    // The large files picked, by what names them on the phone.
    auto largeFileName = [](const OneKeyItemRecord &file) {
        return file.m_key + QLatin1Char('/') + file.m_name;
    };
    QSet<QString> picked;
    for (const OneKeyItemRecord &file : oneKeySnapshot().m_largeFiles) {
        if (file.m_checked)
            picked.insert(largeFileName(file));
    }

    switch (cut) {
    case Cut::StopAtOnce:
        ZuSimHoldJobs(kHandle, traits.jobKind, true);
        launch(run);
        QVERIFY(m_flow->waitForPage(kOneKey, traits.progressPage, kWait));
        if (traits.asksBeforeStop)
            m_flow->answerNextBox(ZuMessageBox::Yes);
        clickStop(run);
        ZuSimHoldJobs(kHandle, traits.jobKind, false);
        break;
    case Cut::StopPartWay: stopPartWay(run, freeBefore, false, false); break;
    case Cut::StopAfterEnd: {
        // The question is up while the run goes on to its end; a late Yes would come after.
        ZuSimHoldJobs(kHandle, traits.jobKind, true);
        launch(run);
        QVERIFY(m_flow->waitForPage(kOneKey, traits.progressPage, kWait));
        const int kind = traits.jobKind;
        LateBoxAnswer late(
            QStringLiteral("pushButton_yes"),
            [this, &boxOverEnd] {
                boxOverEnd = !isProgressPage(model()->currentPage()) && !model()->isMeasurePending();
                return boxOverEnd;
            },
            [kind] { ZuSimHoldJobs(kHandle, kind, false); });
        clickStop(run);
        QVERIFY(late.opened());
        ZuSimHoldJobs(kHandle, kind, false);
        QVERIFY2(!boxOverEnd, "the Stop question stayed up over the finished page");
        break;
    }
    case Cut::DeviceLeavesAndReturns:
        leaveDuring(run);
        if (QTest::currentTestFailed())
            return;
        ZuSimClearFaults();
        connectDevice();
        break;
    case Cut::JobFails: failDuring(run); break;
    case Cut::BackupFolderFills: fillBackupFolderDuring(run); break;
    case Cut::FailsAfterWork: {
        const QList<AppResultInfo> apps = model()->pageAs<AppManagerView>(P::AppManager)->apps();
        ZuSimFailAfterRemovingApp(kHandle, apps.at(1).identifier.toUtf8().constData());
        ZuSimSetFailingApp(kHandle, apps.at(2).identifier.toUtf8().constData());
        launch(run);
        m_flow->answerNextBox(ZuMessageBox::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
        QCOMPARE(ZuSimRecordCount(kHandle, "apps", false), apps.size() - 2);
        // One app is still there: the page never says that all of them went, and the box
        // names that one alone.
        QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("1 app(s) could not be removed")));
        QVERIFY2(model()->currentPage() == P::AppsRemoved, qPrintable(m_flow->where()));
        auto *removed = model()->pageAs<ImageCompressionFinshed>(P::AppsRemoved);
        QVERIFY(!removed->isSuccessPage());
        QVERIFY(removed->findChild<QLabel *>(QStringLiteral("label_row1"))->text()
                != QLatin1String("All selected apps have been removed."));
        break;
    }
    case Cut::FailsAfterWorkThenLeaves: {
        const QList<AppResultInfo> apps = model()->pageAs<AppManagerView>(P::AppManager)->apps();
        ZuSimFailAfterRemovingApp(kHandle, apps.at(1).identifier.toUtf8().constData());
        ZuSimSetFailingApp(kHandle, apps.at(2).identifier.toUtf8().constData());
        // The list read again after the failures fails as the phone leaves.
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_SCAN, 1);
        launch(run);
        // Armed so that a wrong box cannot hang the row: no box may take it.
        m_flow->answerNextBox(ZuMessageBox::Ok);
        QVERIFY(m_flow->waitForDisconnected(kWait));
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
        QVERIFY(engineSettled(kJobWait));
        QVERIFY2(ZuMessageBox::pendingAnswers() == 1,
                 qPrintable(QStringLiteral("a box over a phone that left: ") + ZuMessageBox::lastAnsweredText()));
        ZuMessageBox::clearNextAnswers();
        ZuSimClearFaults();
        connectDevice();
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));

    // No question is left up, and the run has ended where it can be left.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY2(!isProgressPage(model()->currentPage()), qPrintable(m_flow->where()));
    QVERIFY(m_flow->allTabs(true));

    // Shown = saved = counted = what the phone freed.
    const qint64 freedSigned = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freedSigned >= 0);
    const quint64 freed = quint64(freedSigned);
    if (!traits.freesSpace)
        QCOMPARE(freed, quint64(0));
    QCOMPARE(model()->totalReleased(), freed);
    QCOMPARE(savedTotal(), freed);
    if (auto *finished = qobject_cast<ImageCompressionFinshed *>(model()->page(model()->currentPage()))) {
        // A stopped or failed job never ends on a success page.
        if (run != Run::Apps && cut != Cut::StopAfterEnd)
            QVERIFY(!finished->isSuccessPage());
        // An export's page shows what it copied; it frees nothing.
        if (traits.freesSpace)
            QCOMPARE(finished->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
                     formatSize(freed, 2));
        // An export's or deletion's headline says whether the user stopped it or it failed.
        const bool deletion = run == Run::PhotoDelete || run == Run::LargeDelete;
        const QString headline = finished->findChild<QLabel *>(QStringLiteral("label_row1"))->text();
        if (deletion || run == Run::PhotoExport || run == Run::LargeExport) {
            if (cut == Cut::StopAtOnce || cut == Cut::StopPartWay)
                QCOMPARE(headline, deletion ? QStringLiteral("Deletion stopped!") : QStringLiteral("Export stopped!"));
            else if (cut == Cut::JobFails || cut == Cut::BackupFolderFills)
                QCOMPARE(headline, deletion ? QStringLiteral("Deletion failed!") : QStringLiteral("Export failed!"));
        }
    }
    // The junk page and the overall junk row offer what the phone still holds (a new
    // connection starts them over).
    if (run == Run::Junk && cut != Cut::DeviceLeavesAndReturns) {
        checkJunkRows();
        if (QTest::currentTestFailed())
            return;
    }
    // The large-file and photo lists and their overall rows offer what the phone holds.
    auto *overall = model()->pageAs<OneKeyCleanResultView>(P::OverallResult);
    // Only a completed temporary-file clean records the used space that the estimate of
    // what a clean frees starts from; after any other end the rows offer what is left.
    if (run == Run::TempFiles) {
        const QString used = savedRecordOf(deviceInfoSnapshot().m_deviceId).m_lastDevUsedSpaceSize;
        QCOMPARE(used != QLatin1String("0"), cut == Cut::StopAfterEnd);
        if (cut != Cut::StopAfterEnd)
            QVERIFY2(estimateReleasableSize() > 0, "nothing more offered while the phone still holds temporary files");
        if (cut == Cut::StopAtOnce || cut == Cut::StopPartWay)
            QCOMPARE(overall->cacheRow()->GetSize(), estimateReleasableSize());
    }
    if (run == Run::LargeDelete && cut != Cut::DeviceLeavesAndReturns) {
        checkLargeFileLists();
        if (QTest::currentTestFailed())
            return;
        // The list read again after a failure keeps the picks still on the phone, and
        // only those.
        int stillPicked = 0;
        for (const OneKeyItemRecord &file : oneKeySnapshot().m_largeFiles) {
            QCOMPARE(file.m_checked, picked.contains(largeFileName(file)));
            stillPicked += file.m_checked ? 1 : 0;
        }
        if (cut == Cut::JobFails)
            QVERIFY(stillPicked > 0 && stillPicked < oneKeySnapshot().m_largeFiles.size());
    }
    if (run == Run::PhotoDelete && cut != Cut::DeviceLeavesAndReturns) {
        const QList<PhotoRecord> photos = oneKeySnapshot().m_photoExport;
        QCOMPARE(photos.size(), ZuSimRecordCount(kHandle, "photos", false));
        QCOMPARE(overall->imageRow()->GetSize(), quint64(sumPhotoItemSizes(photos)));
    }
    if (run == Run::Apps && cut != Cut::DeviceLeavesAndReturns && cut != Cut::FailsAfterWorkThenLeaves) {
        const QList<AppResultInfo> apps = oneKeySnapshot().m_apps;
        QCOMPARE(apps.size(), ZuSimRecordCount(kHandle, "apps", false));
        QCOMPARE(model()->pageAs<AppManagerView>(P::AppManager)->apps().size(), apps.size());
    }
    // The overall page counts the same release; the start page shows the phone as it is.
    QCOMPARE(model()->pageAs<OneKeyCleanResultView>(P::OverallResult)->releasedSize(), freed);
    model()->showStartPage();
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(freed, 2));
    QCOMPARE(start->shownSpace().free, quint64(ZuSimFreeSpace(kHandle)));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestOneKeyRunSweep::addStoppedRows(const QList<Run> &stopped)
{
    QTest::addColumn<Run>("stopped");
    QTest::addColumn<Then>("then");
    QTest::addColumn<Ends>("ends");
    const auto row = [&stopped](const char *name, Run run, Then then, Ends ends) {
        if (stopped.contains(run))
            QTest::newRow(name) << run << then << ends;
    };
    row("large-file deletion stopped, then a photo export", Run::LargeDelete, Then::PhotoExport, Ends::AfterNextPosted);
    row("large-file deletion stopped, then a temporary-file clean", Run::LargeDelete, Then::TempFiles,
        Ends::AfterNextPosted);
    row("junk clean stopped, then a temporary-file clean", Run::Junk, Then::TempFiles, Ends::AfterNextPosted);
    row("junk clean stopped, then a junk clean", Run::Junk, Then::JunkClean, Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a quick scan", Run::TempFiles, Then::QuickScan, Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a junk clean", Run::TempFiles, Then::JunkClean, Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a large-file deletion", Run::TempFiles, Then::Deletion,
        Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a photo export", Run::TempFiles, Then::PhotoExport, Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a temporary-file clean", Run::TempFiles, Then::TempFiles,
        Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a junk clean stopped too", Run::TempFiles, Then::JunkCleanStopped,
        Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a quick scan stopped too", Run::TempFiles, Then::QuickScanStopped,
        Ends::AfterNextPosted);
    row("compression stopped, then a junk clean stopped too", Run::Compression, Then::JunkCleanStopped,
        Ends::AfterNextPosted);
    row("compression stopped, then a temporary-file clean stopped too", Run::Compression, Then::TempFilesStopped,
        Ends::AfterNextPosted);
    row("compression stopped, then a large-file deletion stopped too", Run::Compression, Then::DeletionStopped,
        Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a compression", Run::TempFiles, Then::Compression, Ends::AfterNextPosted);
    row("temporary-file clean stopped and ended, then a junk clean in its minute", Run::TempFiles, Then::JunkClean,
        Ends::BeforeNextPosted);
    row("compression stopped, then a temporary-file clean", Run::Compression, Then::TempFiles, Ends::AfterNextPosted);
    row("compression stopped, then a junk clean", Run::Compression, Then::JunkClean, Ends::AfterNextPosted);
    row("compression stopped, then a large-file deletion", Run::Compression, Then::Deletion, Ends::AfterNextPosted);
    row("compression stopped, then a deletion whose first file goes before that end is heard", Run::Compression,
        Then::Deletion, Ends::HeardAfterNextChanged);
    row("compression stopped, then a compression", Run::Compression, Then::Compression, Ends::AfterNextPosted);
    row("junk clean stopped, then a deletion that fails", Run::Junk, Then::DeletionFails, Ends::AfterNextPosted);
    row("junk clean stopped, then a deletion the phone leaves", Run::Junk, Then::DeletionPhoneLeaves,
        Ends::AfterNextPosted);
    row("large-file deletion stopped, then a large-file deletion stopped too", Run::LargeDelete, Then::DeletionStopped,
        Ends::AfterNextPosted);
    row("temporary-file clean stopped, then a temporary-file clean stopped too", Run::TempFiles, Then::TempFilesStopped,
        Ends::AfterNextPosted);
    row("compression stopped, then a compression stopped too", Run::Compression, Then::CompressionStopped,
        Ends::AfterNextPosted);
    row("large-file deletion stopped, then the phone leaves before its last file is reported", Run::LargeDelete,
        Then::PhoneLeaves, Ends::AfterNextPosted);
    row("large-file deletion stopped and its end heard, then the phone away gains space", Run::LargeDelete,
        Then::PhoneAwayGainsSpace, Ends::AfterNextPosted);
    row("junk clean stopped and its end heard, then the phone away gains space", Run::Junk, Then::PhoneAwayGainsSpace,
        Ends::AfterNextPosted);
    row("temporary-file clean stopped and its end heard, then the phone away gains space", Run::TempFiles,
        Then::PhoneAwayGainsSpace, Ends::AfterNextPosted);
    row("compression stopped and its end heard, then the phone away gains space", Run::Compression,
        Then::PhoneAwayGainsSpace, Ends::AfterNextPosted);
}

// Stop part-way, Done, and at once the next job from the overall page, while the phone
// still works on the stopped run's last item (held there), or has ended it while the
// stopped clean waits for its minute: that item counts for the stopped run, the next job
// counts only what it freed itself, and the sum is the phone's.
void TestOneKeyRunSweep::stoppedRunsLastItemAfterTheNextJob()
{
    QFETCH(Run, stopped);
    QFETCH(Then, then);
    QFETCH(Ends, ends);
    const RunTraits traits = traitsOf(stopped);
    startWindow();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton")));
    QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult, kJobWait));
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);

    // The stopped run: its first item done, its second held before the phone starts it (a
    // compression's once copied, before the phone compresses it).
    if (stopped == Run::Compression)
        ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 2);
    else
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
    if (stopped == Run::TempFiles) {
        openOverallRow("widgetCacheClean");
    } else if (stopped == Run::Compression) {
        openOverallRow("widgetImage");
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoResult));
        launch(stopped);
    } else {
        openOverallRow(stopped == Run::Junk ? "widgetJunkClean" : "widgetLargeFiles");
        if (stopped == Run::Junk)
            QVERIFY(m_flow->waitForPage(kOneKey, P::JunkResult));
        else
            pickLargeFiles();
        launch(stopped);
    }
    QVERIFY(m_flow->waitForPage(kOneKey, traits.progressPage, kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    QCoreApplication::sendPostedEvents();
    if (traits.asksBeforeStop)
        m_flow->answerNextBox(ZuMessageBox::Yes);
    clickStop(stopped);
    if (QTest::currentTestFailed())
        return;
    const int stoppedPage = stopped == Run::Junk          ? int(P::JunkStopped)
                            : stopped == Run::TempFiles   ? int(P::TempStopped)
                            : stopped == Run::Compression ? int(P::CompressStopped)
                                                          : int(P::LargeDeleted);
    QVERIFY(m_flow->waitForPage(kOneKey, stoppedPage));
    // What the phone cleaned before the stop has left every row at once.
    if (stopped == Run::Junk)
        checkJunkRows();
    if (QTest::currentTestFailed())
        return;
    const qint64 freeAtStop = ZuSimFreeSpace(kHandle);
    if (ends == Ends::BeforeNextPosted) {
        // The stopped clean's minute, a real one here, is still to pass when the next job
        // is posted; that job waits before its first item.
        TimeScale::setFactor(1);
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 1);
        QVERIFY(engineSettled(kJobWait));
        QVERIFY(model()->isMeasurePending());
    }
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_done")));

    // The next job is posted while the phone still works on the stopped run; it waits
    // before its first item.
    if (then == Then::QuickScan)
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, true);
    switch (then) {
    case Then::PhotoExport:
        openOverallRow("widgetImage");
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoResult));
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_export")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoExportBrowser));
        launch(Run::PhotoExport);
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoExporting));
        break;
    case Then::TempFiles:
        openOverallRow("widgetCacheClean");
        QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaning));
        break;
    case Then::JunkClean:
        openOverallRow("widgetJunkClean");
        QVERIFY(m_flow->waitForPage(kOneKey, P::JunkResult));
        launch(Run::Junk);
        QVERIFY(m_flow->waitForPage(kOneKey, P::JunkCleaning));
        break;
    case Then::QuickScan:
        QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult));
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_2")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::QuickScanning));
        break;
    case Then::JunkCleanStopped: startAndStop("widgetJunkClean", P::JunkResult, Run::Junk, P::JunkStopped); break;
    case Then::TempFilesStopped:
        openOverallRow("widgetCacheClean");
        QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaning));
        m_flow->answerNextBox(ZuMessageBox::Yes);
        clickStop(Run::TempFiles);
        QVERIFY(m_flow->waitForPage(kOneKey, P::TempStopped));
        break;
    case Then::CompressionStopped:
        startAndStop("widgetImage", P::PhotoResult, Run::Compression, P::CompressStopped);
        break;
    case Then::DeletionStopped:
        openOverallRow("widgetLargeFiles");
        pickLargeFiles();
        launch(Run::LargeDelete);
        QVERIFY(m_flow->waitForPage(kOneKey, P::LargeDeleting));
        m_flow->answerNextBox(ZuMessageBox::Yes);
        clickStop(Run::LargeDelete);
        QVERIFY(m_flow->waitForPage(kOneKey, P::LargeDeleted));
        break;
    case Then::QuickScanStopped:
        QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult));
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_2")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::QuickScanning));
        m_flow->answerNextBox(ZuMessageBox::Yes);
        clickStop(Run::QuickScan);
        QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult));
        break;
    case Then::Compression:
        openOverallRow("widgetImage");
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoResult));
        launch(Run::Compression);
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoBackingUp));
        break;
    case Then::Deletion:
    case Then::DeletionFails:
    case Then::DeletionPhoneLeaves:
        openOverallRow("widgetLargeFiles");
        pickLargeFiles();
        launch(Run::LargeDelete);
        QVERIFY(m_flow->waitForPage(kOneKey, P::LargeDeleting));
        break;
    case Then::PhoneLeaves:
    case Then::PhoneAwayGainsSpace: break;
    }
    if (QTest::currentTestFailed())
        return;
    if (then == Then::PhoneLeaves) {
        phoneLeavesBeforeLastReport(freeBefore, freeAtStop);
        return;
    }
    if (then == Then::PhoneAwayGainsSpace) {
        phoneAwayGainsSpaceAfterStoppedEnd(freeBefore, freeAtStop);
        return;
    }
    // The phone finishes the stopped run's item; the next job waits before its first.
    const bool nextStopped = then == Then::JunkCleanStopped || then == Then::TempFilesStopped
                             || then == Then::CompressionStopped || then == Then::DeletionStopped
                             || then == Then::QuickScanStopped;
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, then == Then::QuickScan || nextStopped ? 0 : 1);
    ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 0);
    auto stoppedJobDone = [freeAtStop, nextStopped] {
        return ZuSimFreeSpace(kHandle) > freeAtStop && (nextStopped ? ZuSimRunningJobs() == 0 : ZuSimHeldJobs() == 1);
    };
    if (ends == Ends::HeardAfterNextChanged) {
        // No event is handled until the next job has deleted its first file.
        QVERIFY(waitUnheard(stoppedJobDone));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(stoppedJobDone(), kWait);
    }
    const quint64 stoppedFreed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    if (ends == Ends::HeardAfterNextChanged) {
        const int files = ZuSimRecordCount(kHandle, "largeFiles", false);
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
        QVERIFY(waitUnheard(
            [files] { return ZuSimRecordCount(kHandle, "largeFiles", false) < files && ZuSimHeldJobs() == 1; }));
    }
    if (then == Then::DeletionFails)
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 2, ZU_ERROR_FAILED);
    if (then == Then::DeletionPhoneLeaves)
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, 2);
    if (then == Then::DeletionFails)
        m_flow->answerNextBox(ZuMessageBox::Ok);
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, false);
    if (then == Then::DeletionPhoneLeaves) {
        QVERIFY(m_flow->waitForDisconnected(kWait));
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
        ZuSimClearFaults();
        connectDevice();
    }
    if (then == Then::DeletionFails)
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    ZuSimClearFaults();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY2(!isProgressPage(model()->currentPage()), qPrintable(m_flow->where()));
    QVERIFY(m_flow->allTabs(true));

    // Each run's page shows what it freed itself; the sum is the phone's.
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QVERIFY(freed >= stoppedFreed);
    auto shownOn = [this](int page) {
        return model()->page(page)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text();
    };
    // A second stopped run of the same kind shows its own figures on the page the first
    // one used.
    const bool sameKindStopped = (stopped == Run::LargeDelete && then == Then::DeletionStopped)
                                 || (stopped == Run::TempFiles && then == Then::TempFilesStopped)
                                 || (stopped == Run::Compression && then == Then::CompressionStopped);
    if (!sameKindStopped)
        QCOMPARE(shownOn(stoppedPage), formatSize(stoppedFreed, 2));
    if (then == Then::TempFiles)
        QCOMPARE(shownOn(P::TempCleaned), formatSize(freed - stoppedFreed, 2));
    if (then == Then::JunkClean)
        QCOMPARE(shownOn(P::JunkCleaned), formatSize(freed - stoppedFreed, 2));
    if (then == Then::Compression)
        QCOMPARE(shownOn(P::PhotosCompressed), formatSize(freed - stoppedFreed, 2));
    if (then == Then::Deletion || then == Then::DeletionFails)
        QCOMPARE(shownOn(P::LargeDeleted), formatSize(freed - stoppedFreed, 2));
    if (then == Then::JunkCleanStopped)
        QCOMPARE(shownOn(P::JunkStopped), formatSize(0, 2));
    if (then == Then::TempFilesStopped)
        QCOMPARE(shownOn(P::TempStopped), formatSize(0, 2));
    if (then == Then::CompressionStopped)
        QCOMPARE(shownOn(P::CompressStopped), formatSize(0, 2));
    if (then == Then::DeletionStopped)
        QCOMPARE(shownOn(P::LargeDeleted), formatSize(0, 2));
    if (then == Then::PhotoExport || then == Then::QuickScan || nextStopped)
        QCOMPARE(freed, stoppedFreed);
    // The rescan ends after the phone finished the stopped run.
    checkReleased(freed, then == Then::QuickScan ? 0 : freed);
    // The lists offer what the phone holds (a new connection starts them over).
    if (then != Then::DeletionPhoneLeaves) {
        checkJunkRows();
        checkLargeFileLists();
    }
    model()->showStartPage();
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(freed, 2));
}

// The stopped run's held item: the phone removes it and leaves before it reports it. When
// the phone is back, what it freed counts in all, as for a clean its leaving cut off.
void TestOneKeyRunSweep::phoneLeavesBeforeLastReport(qint64 freeBefore, qint64 freeAtStop)
{
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, 2);
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    QVERIFY(ZuSimFreeSpace(kHandle) > freeAtStop);
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_flow->allTabs(true));
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QCOMPARE(model()->totalReleased(), freed);
    QCOMPARE(savedTotal(), freed);
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(freed, 2));
}

// The stopped run's held item: the phone finishes it and ends the job, and the window hears
// that end. Unplugged, the phone gains space the program never freed: back, its total is
// what the runs freed, and the stopped job is not measured again.
void TestOneKeyRunSweep::phoneAwayGainsSpaceAfterStoppedEnd(qint64 freeBefore, qint64 freeAtStop)
{
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(ZuSimFreeSpace(kHandle) > freeAtStop);
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QCOMPARE(model()->totalReleased(), freed);
    m_flow->detachDevice(kHandle);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    ZuSimFreeSpaceOutsideJobs(kHandle, 500000000);
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_flow->allTabs(true));
    // Back as any phone whose runs all ended: the saved figure stands, nothing is added.
    QCOMPARE(model()->totalReleased(), quint64(0));
    QCOMPARE(savedTotal(), freed);
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(freed, 2));
}

// A back-up-and-delete cut off by the phone leaving; another phone comes and goes; the
// first one back: what the clean freed counts for it in all, and nothing of it for the
// other phone.
void TestOneKeyRunSweep::cutOffCleanWithAnotherPhoneBetween()
{
    const int kOther = 2;
    startWindow();
    if (QTest::currentTestFailed())
        return;
    const QString firstId = QString::fromUtf8(ZuSimDeviceId(kHandle));
    prepare(Run::LargeDelete);
    if (QTest::currentTestFailed())
        return;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, 3);
    launch(Run::LargeDelete);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    QVERIFY(freeBefore < ZuSimFreeSpace(kHandle));

    // The other phone: nothing of the first one's clean is its own.
    m_flow->attachDevice(kOther);
    QVERIFY(m_flow->waitForConnected());
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    QCOMPARE(deviceInfoSnapshot().m_deviceId, QString::fromUtf8(ZuSimDeviceId(kOther)));
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(model()->totalReleased(), quint64(0));
    QCOMPARE(savedTotalOf(QString::fromUtf8(ZuSimDeviceId(kOther))), quint64(0));
    m_flow->detachDevice(kOther);
    QVERIFY(m_flow->waitForDisconnected(kWait));

    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(deviceInfoSnapshot().m_deviceId, firstId);
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QCOMPARE(model()->totalReleased(), freed);
    QCOMPARE(savedTotalOf(firstId), freed);
    QCOMPARE(savedTotalOf(QString::fromUtf8(ZuSimDeviceId(kOther))), quint64(0));
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(freed, 2));
}

void TestOneKeyRunSweep::userFreedSpaceIsNotTheRuns_data()
{
    QTest::addColumn<UserFrees>("cut");
    QTest::newRow("large-file deletion cut off by the unplug") << UserFrees::DeletionCutOff;
    QTest::newRow("stopped deletion unplugged before its end") << UserFrees::StoppedDeletionUnplugged;
    QTest::newRow("app removal cut off by the unplug") << UserFrees::AppRemovalCutOff;
    QTest::newRow("app removal failing after its work") << UserFrees::AppRemovalFailsAfterWork;
    QTest::newRow("large-file deletion failing") << UserFrees::DeletionFails;
    QTest::newRow("junk clean cut off by the unplug") << UserFrees::JunkCleanCutOff;
    QTest::newRow("temporary-file clean cut off by the unplug") << UserFrees::TempCleanCutOff;
    QTest::newRow("compression cut off by the unplug") << UserFrees::CompressionCutOff;
    QTest::newRow("large-file deletion cut off, its list unreadable once") << UserFrees::DeletionListUnreadableOnce;
    QTest::newRow("start page's temporary-file clean cut off") << UserFrees::StartPageTempCleanCutOff;
    QTest::newRow("start page's temporary-file clean unplugged in its minute")
        << UserFrees::StartPageTempCleanInItsMinute;
    QTest::newRow("stopped compression unplugged before its end") << UserFrees::StoppedCompressionUnplugged;
}

QHash<QString, quint64> TestOneKeyRunSweep::itemsListed(UserFrees cut, bool pickedOnly)
{
    const OneKeyScanResult lists = oneKeySnapshot();
    QHash<QString, quint64> items;
    const auto fileKey = [](const OneKeyItemRecord &file) {
        return QString::number(file.m_secondInt) + QLatin1Char('/') + file.m_name;
    };
    switch (cut) {
    case UserFrees::AppRemovalCutOff:
    case UserFrees::AppRemovalFailsAfterWork:
        for (const AppResultInfo &app : lists.m_apps) {
            if (app.checked || !pickedOnly)
                items.insert(app.identifier, app.size);
        }
        break;
    case UserFrees::JunkCleanCutOff:
        for (int row = 0; row < JunkCleanScanResultView::RowCount; ++row) {
            const int category = JunkCleanScanResultView::categoryOf(row);
            OneKeyScanResult copy = lists;
            for (const OneKeyItemRecord &item : *copy.itemList(category))
                items.insert(QString::number(category) + QLatin1Char('/') + fileKey(item), item.m_size);
        }
        break;
    case UserFrees::TempCleanCutOff:
    case UserFrees::StartPageTempCleanCutOff:
    case UserFrees::StartPageTempCleanInItsMinute:
        for (const OneKeyItemRecord &file : lists.m_tempFiles)
            items.insert(fileKey(file), file.m_size);
        break;
    case UserFrees::CompressionCutOff:
    case UserFrees::StoppedCompressionUnplugged:
        for (const PhotoRecord &photo : lists.m_photoExport)
            items.insert(QString::number(photo.m_id) + QLatin1Char('/') + photo.m_deviceName, photo.m_size);
        break;
    default:
        for (const OneKeyItemRecord &file : lists.m_largeFiles) {
            if (file.m_checked || !pickedOnly)
                items.insert(fileKey(file), file.m_size);
        }
        break;
    }
    return items;
}

// The user frees space on the phone while the run's end is unknown: released, saved and
// shown is what the run's items freed as the lists read again show them (their sizes in
// the lists: those gone, or what a compressed photo lost), which is what the phone's free
// space rose by less the user's share.
void TestOneKeyRunSweep::userFreedSpaceIsNotTheRuns()
{
    QFETCH(UserFrees, cut);
    const qint64 kUserFreed = 500000000;
    const bool apps = cut == UserFrees::AppRemovalCutOff || cut == UserFrees::AppRemovalFailsAfterWork;
    // The start page's clean has no scan before it: it reads its files itself.
    const bool fromStart =
        cut == UserFrees::StartPageTempCleanCutOff || cut == UserFrees::StartPageTempCleanInItsMinute;
    const Run run = apps                                             ? Run::Apps
                    : cut == UserFrees::JunkCleanCutOff              ? Run::Junk
                    : cut == UserFrees::TempCleanCutOff || fromStart ? Run::TempFiles
                    : cut == UserFrees::CompressionCutOff || cut == UserFrees::StoppedCompressionUnplugged
                        ? Run::Compression
                        : Run::LargeDelete;
    startWindow();
    if (!fromStart)
        prepareScanned(run);
    if (QTest::currentTestFailed())
        return;
    // The items the run works on, by what names them in the lists, and their sizes.
    QHash<QString, quint64> picked = itemsListed(cut, true);
    if (!fromStart)
        QVERIFY(picked.size() >= 3);
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    const int tempFilesBefore = ZuSimRecordCount(kHandle, "tempFiles", false);
    const int shownPage = cut == UserFrees::AppRemovalFailsAfterWork     ? int(P::AppsRemoved)
                          : cut == UserFrees::DeletionFails              ? int(P::LargeDeleted)
                          : cut == UserFrees::DeletionListUnreadableOnce ? int(P::LargeFiles)
                                                                         : int(P::Start);

    switch (cut) {
    case UserFrees::DeletionCutOff:
    case UserFrees::AppRemovalCutOff:
    case UserFrees::JunkCleanCutOff:
    case UserFrees::CompressionCutOff:
    case UserFrees::DeletionListUnreadableOnce:
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN,
                            cut == UserFrees::DeletionCutOff               ? 3
                            : cut == UserFrees::DeletionListUnreadableOnce ? 2
                                                                           : traitsOf(run).leaveAt);
        launch(run);
        QVERIFY(m_flow->waitForDisconnected(kWait));
        break;
    case UserFrees::TempCleanCutOff:
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(run).leaveAt);
        openOverallRow("widgetCacheClean");
        QVERIFY(m_flow->waitForDisconnected(kWait));
        break;
    case UserFrees::StartPageTempCleanCutOff:
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(run).leaveAt);
        startPageTempClean(&picked);
        QVERIFY(m_flow->waitForDisconnected(kWait));
        break;
    case UserFrees::StartPageTempCleanInItsMinute: {
        // A minute long enough for the unplug to land in it.
        const double factor = TimeScale::factor();
        TimeScale::setFactor(1);
        startPageTempClean(&picked);
        QTRY_VERIFY_WITH_TIMEOUT(model()->isMeasurePending() && ZuSimRunningJobs() == 0, kJobWait);
        QCOMPARE(ZuSimRecordCount(kHandle, "tempFiles", true), 0);
        m_flow->detachDevice(kHandle);
        QVERIFY(m_flow->waitForDisconnected(kWait));
        TimeScale::setFactor(factor);
        break;
    }
    case UserFrees::StoppedCompressionUnplugged: {
        // The phone holds the compression once its second photo's copy is written.
        ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 2);
        launch(run);
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
        clickStop(run);
        QVERIFY(m_flow->waitForPage(kOneKey, P::CompressStopped));
        // The Stop counted the first photo's shrink.
        QVERIFY(model()->totalReleased() > 0);
        // The phone shrinks the photo it was on and leaves before it reports it.
        heldItemDoneUnreported(4);
        break;
    }
    case UserFrees::StoppedDeletionUnplugged: {
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
        launch(run);
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
        m_flow->answerNextBox(ZuMessageBox::Yes);
        clickStop(run);
        QVERIFY(m_flow->waitForPage(kOneKey, P::LargeDeleted));
        // The phone removes the file it was on and leaves before it reports it.
        heldItemDoneUnreported(2);
        break;
    }
    case UserFrees::AppRemovalFailsAfterWork: {
        const QList<AppResultInfo> shown = model()->pageAs<AppManagerView>(P::AppManager)->apps();
        ZuSimFailAfterRemovingApp(kHandle, shown.at(1).identifier.toUtf8().constData());
        ZuSimFailAfterRemovingApp(kHandle, shown.at(2).identifier.toUtf8().constData());
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_CLEAN, true);
        launch(run);
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
        ZuSimFreeSpaceOutsideJobs(kHandle, kUserFreed);
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_CLEAN, false);
        QVERIFY(m_flow->waitForPage(kOneKey, P::AppsRemoved, kWait));
        break;
    }
    case UserFrees::DeletionFails:
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
        launch(run);
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
        ZuSimFreeSpaceOutsideJobs(kHandle, kUserFreed);
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_CLEAN, 2, ZU_ERROR_FAILED);
        m_flow->answerNextBox(ZuMessageBox::Ok);
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    if (fromStart)
        QCOMPARE(picked.size(), tempFilesBefore);
    if (cut != UserFrees::AppRemovalFailsAfterWork && cut != UserFrees::DeletionFails) {
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
        ZuSimClearFaults();
        // Away, the user deletes a video.
        ZuSimFreeSpaceOutsideJobs(kHandle, kUserFreed);
        // Back, the list read again fails once.
        if (cut == UserFrees::DeletionListUnreadableOnce)
            ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_SCAN, 1, ZU_ERROR_FAILED);
        connectDevice();
    }
    if (cut == UserFrees::DeletionListUnreadableOnce) {
        QVERIFY(engineSettled(kJobWait));
        ZuSimClearFaults();
        // Only the file reported removed counts while the list is unread.
        QVERIFY(savedTotal() > 0);
        QVERIFY(qint64(savedTotal()) < ZuSimFreeSpace(kHandle) - freeBefore - kUserFreed);
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Large")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::LargeFiles, kWait));
    }
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(model()->currentPage(), shownPage);
    QVERIFY(m_flow->allTabs(true));

    // The store holds the phone's lists, read again: what the items they no longer hold
    // weighed, or what a photo lost, is what the run freed.
    const OneKeyScanResult lists = oneKeySnapshot();
    if (apps) {
        QCOMPARE(lists.m_apps.size(), ZuSimRecordCount(kHandle, "apps", false));
    } else if (run == Run::Junk) {
        for (int row = 0; row < JunkCleanScanResultView::RowCount; ++row) {
            OneKeyScanResult copy = lists;
            QCOMPARE(copy.itemList(JunkCleanScanResultView::categoryOf(row))->size(),
                     ZuSimRecordCount(kHandle, fixtureKindOfJunkRow(row), false));
        }
    } else if (run == Run::TempFiles) {
        QCOMPARE(lists.m_tempFiles.size(), ZuSimRecordCount(kHandle, "tempFiles", false));
    } else if (run == Run::Compression) {
        QCOMPARE(lists.m_photoExport.size(), ZuSimRecordCount(kHandle, "photos", false));
    } else {
        QCOMPARE(lists.m_largeFiles.size(), ZuSimRecordCount(kHandle, "largeFiles", false));
    }
    const QHash<QString, quint64> left = itemsListed(cut, false);
    quint64 gone = 0;
    for (auto it = picked.cbegin(); it != picked.cend(); ++it) {
        const auto now = left.constFind(it.key());
        gone += now == left.cend() ? it.value() : it.value() > *now ? it.value() - *now : 0;
    }
    QVERIFY(gone > 0);
    QCOMPARE(qint64(gone), ZuSimFreeSpace(kHandle) - freeBefore - kUserFreed);
    QCOMPARE(savedTotal(), gone);
    QCOMPARE(model()->totalReleased(), gone);
    QCOMPARE(model()->pageAs<OneKeyCleanResultView>(P::OverallResult)->releasedSize(), gone);
    if (shownPage != P::Start) {
        if (auto *removed = model()->pageAs<ImageCompressionFinshed>(shownPage))
            QCOMPARE(removed->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
                     formatSize(gone, 2));
        model()->showStartPage();
        QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    }
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(gone, 2));
}

void TestOneKeyRunSweep::heldItemDoneUnreported(int leaveAt)
{
    const qint64 freeAtStop = ZuSimFreeSpace(kHandle);
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, leaveAt);
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QVERIFY(ZuSimFreeSpace(kHandle) > freeAtStop);
}

void TestOneKeyRunSweep::startPageTempClean(QHash<QString, quint64> *files)
{
    // Held at its first file, the clean has read the phone's files into the store.
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 1);
    launch(Run::TempFiles);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    *files = itemsListed(UserFrees::StartPageTempCleanCutOff, true);
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
}

// The overall page's temporary-file clean cut off by the unplug; back, every read of a list
// fails (until the faults are cleared): the cut-off waits for its list.
void TestOneKeyRunSweep::cutOffTempCleanListUnreadable()
{
    prepareScanned(Run::TempFiles);
    if (QTest::currentTestFailed())
        return;
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(Run::TempFiles).leaveAt);
    openOverallRow("widgetCacheClean");
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_SCAN, 1, ZU_ERROR_FAILED);
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
}

void TestOneKeyRunSweep::stopTempCleanInItsRead()
{
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, true);
    launch(Run::TempFiles);
    QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaning));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    m_flow->answerNextBox(ZuMessageBox::Yes);
    clickStop(Run::TempFiles);
    QVERIFY(m_flow->waitForPage(kOneKey, P::TempStopped));
}

void TestOneKeyRunSweep::tempCleanCutOffAroundItsRead_data()
{
    QTest::addColumn<ReadCut>("cut");
    QTest::newRow("unplugged during its read") << ReadCut::UnpluggedDuringRead;
    QTest::newRow("stopped during its read, then unplugged") << ReadCut::StoppedDuringRead;
    QTest::newRow("its read failed, cut off part-way") << ReadCut::ReadFailsThenCutOff;
    QTest::newRow("a cut-off's read failing ahead of its own, unplugged during its own")
        << ReadCut::EarlierReadFailsThenUnplugged;
}

// The start page's temporary-file clean has not begun on the phone until its own read of
// the files has answered: cut off or stopped before, it counts nothing, however much the
// user frees while the phone is away, and every file is still there. Where that read
// failed with the phone there, the clean runs and, cut off, counts the phone's rise.
// Released, saved and shown is what the cleans freed.
void TestOneKeyRunSweep::tempCleanCutOffAroundItsRead()
{
    QFETCH(ReadCut, cut);
    startWindow();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    struct Hook
    {
        QMetaObject::Connection connection;
        std::atomic<bool> hit{false};
    };
    const auto hook = std::make_shared<Hook>();
    const auto unhook = qScopeGuard([hook] { QObject::disconnect(hook->connection); });
    if (cut == ReadCut::EarlierReadFailsThenUnplugged) {
        cutOffTempCleanListUnreadable();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(savedTotal(), quint64(0));
        // The start page's clean asks for that list again, then for its own: the first
        // fails, and the phone leaves as the second begins (armed on the job's thread
        // before the second runs).
        hook->connection = connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanFailed, [hook] {
            if (hook->hit.exchange(true))
                return;
            ZuSimClearFaults();
            ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_SCAN, 1);
        });
    }
    const int filesAtStart = ZuSimRecordCount(kHandle, "tempFiles", false);
    QVERIFY(filesAtStart > 0);
    const double factor = TimeScale::factor();
    switch (cut) {
    case ReadCut::UnpluggedDuringRead:
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, true);
        launch(Run::TempFiles);
        QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaning));
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
        m_flow->detachDevice(kHandle);
        break;
    case ReadCut::StoppedDuringRead:
        // A minute, were one waited for, long enough for the unplug to land in it.
        TimeScale::setFactor(1);
        stopTempCleanInItsRead();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(model()->totalReleased(), quint64(0));
        // The Stop dropped the read and the clean; the phone has passed where the clean
        // would have ended, and nothing is measured.
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, false);
        QVERIFY(engineSettled(kJobWait));
        QVERIFY(!model()->isMeasurePending());
        m_flow->detachDevice(kHandle);
        break;
    case ReadCut::ReadFailsThenCutOff:
        ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_SCAN, 1, ZU_ERROR_FAILED);
        ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(Run::TempFiles).leaveAt);
        launch(Run::TempFiles);
        break;
    case ReadCut::EarlierReadFailsThenUnplugged:
        // The reads wait until the clean is posted: left earlier, the phone would not be
        // there to post it to.
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, true);
        launch(Run::TempFiles);
        QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaning));
        QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, false);
        break;
    }
    QVERIFY(m_flow->waitForDisconnected(kWait));
    TimeScale::setFactor(factor);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    QCOMPARE(hook->hit.load(), cut == ReadCut::EarlierReadFailsThenUnplugged);
    const bool cleanRan = cut == ReadCut::ReadFailsThenCutOff;
    QCOMPARE(ZuSimRecordCount(kHandle, "tempFiles", false) < filesAtStart, cleanRan);
    QVERIFY(cleanRan || ZuSimRecordCount(kHandle, "tempFiles", false) == filesAtStart);
    // What the cleans freed; away, the user deletes a video.
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QCOMPARE(freed > 0, cut == ReadCut::ReadFailsThenCutOff || cut == ReadCut::EarlierReadFailsThenUnplugged);
    if (!cleanRan)
        ZuSimFreeSpaceOutsideJobs(kHandle, 500000000);
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_flow->allTabs(true));
    QCOMPARE(savedTotal(), quint64(freed));
    QCOMPARE(model()->totalReleased(), quint64(freed));
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(quint64(freed), 2));
}

void TestOneKeyRunSweep::endWhileACutOffAwaitsItsList_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<qint64>("userFreed");
    QTest::newRow("app removal cut off") << Run::Apps << qint64(0);
    QTest::newRow("large-file deletion cut off, the user freeing more than its files")
        << Run::LargeDelete << qint64(5000000000);
}

// A deletion or an app removal cut off by the phone's leaving: back, the phone is read
// again, and the window closes before the list comes. No list can tell any more: what the
// phone's free space rose by since the run began counts, no more than its items weigh.
void TestOneKeyRunSweep::endWhileACutOffAwaitsItsList()
{
    QFETCH(Run, run);
    QFETCH(qint64, userFreed);
    startWindow();
    prepare(run);
    if (QTest::currentTestFailed())
        return;
    const QHash<QString, quint64> picked =
        itemsListed(run == Run::Apps ? UserFrees::AppRemovalCutOff : UserFrees::DeletionCutOff, true);
    quint64 weigh = 0;
    for (quint64 size : picked)
        weigh += size;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    // The phone removes an item and leaves before it reports it.
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, run == Run::Apps ? traitsOf(run).leaveAt : 2);
    launch(run);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    if (userFreed > 0)
        ZuSimFreeSpaceOutsideJobs(kHandle, userFreed);
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, true);
    connectDevice();
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    const qint64 rose = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(rose > userFreed);
    // Some of it reported, the rest not yet.
    QVERIFY(savedTotal() > 0 || run == Run::Apps);
    QVERIFY(qint64(savedTotal()) < rose - userFreed);

    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QVERIFY(m_flow->window()->close());
    const quint64 counted = qMin(quint64(rose), weigh);
    QCOMPARE(savedTotal(), counted);
    if (userFreed == 0)
        QCOMPARE(counted, quint64(rose));
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, false);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(savedTotal(), counted);
}

void TestOneKeyRunSweep::unreadableListThenTheNextJob_data()
{
    QTest::addColumn<Run>("run");
    QTest::newRow("temporary-file clean, then the start page's") << Run::TempFiles;
    QTest::newRow("compression, then another") << Run::Compression;
}

// A clean cut off by the phone's leaving: back, its list cannot be read, nor before the
// next clean of the same items, which removes the rest and counts them. A read that works
// at last (a quick scan) counts none of them again: released and saved is what the phone's
// free space rose by.
void TestOneKeyRunSweep::unreadableListThenTheNextJob()
{
    QFETCH(Run, run);
    startWindow();
    prepareScanned(run);
    if (QTest::currentTestFailed())
        return;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(run).leaveAt);
    if (run == Run::TempFiles)
        openOverallRow("widgetCacheClean");
    else
        launch(run);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    const qint64 freedByCutOff = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freedByCutOff > 0);

    // Every read of a list fails from here on.
    ZuSimFailAtNotification(kHandle, ZU_SIM_JOB_SCAN, 1, ZU_ERROR_FAILED);
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(savedTotal(), quint64(0));
    if (run == Run::TempFiles) {
        launch(run);
        QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaned, kJobWait));
    } else {
        // The photo page shows the photos of the last scan that worked.
        m_flow->answerNextBox(ZuMessageBox::Ok);
        QVERIFY(m_flow->clickButton(QStringLiteral("pushButton_Photos")));
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotoResult, kJobWait));
        QTRY_COMPARE_WITH_TIMEOUT(ZuMessageBox::pendingAnswers(), 0, kWait);
        launch(run);
        QVERIFY(m_flow->waitForPage(kOneKey, P::PhotosCompressed, kJobWait));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freed > freedByCutOff);
    QCOMPARE(savedTotal(), quint64(freed));

    // The lists are read at last.
    ZuSimClearFaults();
    model()->showStartPage();
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    QVERIFY(m_flow->clickButton(QStringLiteral("pushButton")));
    QVERIFY(m_flow->waitForPage(kOneKey, P::OverallResult, kJobWait));
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(ZuSimFreeSpace(kHandle) - freeBefore, freed);
    QCOMPARE(savedTotal(), quint64(freed));
    QCOMPARE(model()->totalReleased(), quint64(freed));
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    model()->showStartPage();
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(quint64(freed), 2));
}

// A temporary-file clean cut off; back, its list fails once, so it is read again before
// the start page's clean, which reads its files too: both reads come while that clean
// runs. Stopped part-way, that clean leaves files; the next clean is cut off in turn.
// Its files are read again for it (the two reads were the stopped clean's, not the
// phone's list after it): released and saved is what the phone's free space rose by.
void TestOneKeyRunSweep::listReadLateIsNotTheNextCleans()
{
    startWindow();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    cutOffTempCleanListUnreadable();
    if (QTest::currentTestFailed())
        return;
    ZuSimClearFaults();

    // The start page's clean, stopped at its third file.
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 3);
    launch(Run::TempFiles);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    m_flow->answerNextBox(ZuMessageBox::Yes);
    clickStop(Run::TempFiles);
    QVERIFY(m_flow->waitForPage(kOneKey, P::TempStopped));
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(savedTotal(), quint64(ZuSimFreeSpace(kHandle) - freeBefore));

    // The next clean, cut off.
    model()->showStartPage();
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(Run::TempFiles).leaveAt);
    launch(Run::TempFiles);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(savedTotal(), quint64(ZuSimFreeSpace(kHandle) - freeBefore));
    QCOMPARE(model()->totalReleased(), savedTotal());
}

void TestOneKeyRunSweep::tempCleanStoppedInItsRead_data()
{
    QTest::addColumn<bool>("cleanAgain");
    QTest::newRow("the user frees space after the Stop") << false;
    QTest::newRow("the user frees space, then the start page's clean again, to its end") << true;
}

// The start page's temporary-file clean stopped during its own read of the files, the phone
// staying attached: the clean never began on the phone, so the tabs are free at once, no
// minute is waited for, and what the user frees next (a video deleted on the phone) counts
// for nothing: the stopped page keeps 0 and every file is still there. The clean started
// again counts only what it removed.
void TestOneKeyRunSweep::tempCleanStoppedInItsRead()
{
    QFETCH(bool, cleanAgain);
    startWindow();
    const int filesAtStart = ZuSimRecordCount(kHandle, "tempFiles", false);
    QVERIFY(filesAtStart > 0);
    // A minute, were one waited for, long enough for the user's freeing to land in it.
    const double factor = TimeScale::factor();
    const auto restore = qScopeGuard([factor] { TimeScale::setFactor(factor); });
    TimeScale::setFactor(1);
    stopTempCleanInItsRead();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(!model()->isMeasurePending());
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, false);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(ZuSimRecordCount(kHandle, "tempFiles", false), filesAtStart);
    ZuSimFreeSpaceOutsideJobs(kHandle, 500000000);
    auto *stopped = model()->pageAs<ImageCompressionFinshed>(P::TempStopped);
    auto *stoppedFigure = stopped->findChild<QLabel *>(QStringLiteral("label_compression_size"));
    if (!cleanAgain) {
        // A regression's minute would pass within this wait and count the user's freeing.
        QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kJobWait);
        QVERIFY(engineSettled(kJobWait));
        QCOMPARE(model()->currentPage(), int(P::TempStopped));
        QCOMPARE(stoppedFigure->text(), formatSize(0, 2));
        QCOMPARE(ZuSimRecordCount(kHandle, "tempFiles", false), filesAtStart);
        checkReleased(0, 0);
        return;
    }
    TimeScale::setFactor(factor);
    model()->showStartPage();
    QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    launch(Run::TempFiles);
    QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaned, kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QVERIFY(ZuSimRecordCount(kHandle, "tempFiles", false) < filesAtStart);
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freed > 0);
    QCOMPARE(savedTotal(), quint64(freed));
    QCOMPARE(model()->totalReleased(), quint64(freed));
    QCOMPARE(stoppedFigure->text(), formatSize(0, 2));
}

// The start page's temporary-file clean stopped once the phone has removed its first file,
// the window not having heard yet that its read of the files answered (a busy machine): the
// clean has begun, and the stopped page, the saved and the released total count what the
// phone freed.
void TestOneKeyRunSweep::tempCleanStoppedBeforeItsReadIsHeard()
{
    startWindow();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    const int filesAtStart = ZuSimRecordCount(kHandle, "tempFiles", false);
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
    launch(Run::TempFiles);
    // No event is handled until the Stop: the read's answer waits in the queue.
    QVERIFY(waitUnheard([] { return ZuSimHeldJobs() == 1; }));
    QCOMPARE(model()->currentPage(), int(P::TempCleaning));
    QVERIFY(ZuSimFreeSpace(kHandle) > freeBefore);
    m_flow->answerNextBox(ZuMessageBox::Yes);
    clickStop(Run::TempFiles);
    QCOMPARE(model()->currentPage(), int(P::TempStopped));
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QVERIFY(m_flow->allTabs(true));
    QVERIFY(ZuSimRecordCount(kHandle, "tempFiles", false) < filesAtStart);
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QCOMPARE(recordOf(Run::TempFiles), QStringLiteral("D"));
    QCOMPARE(model()->currentPage(), int(P::TempStopped));
    QCOMPARE(model()->page(P::TempStopped)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
             formatSize(quint64(freed), 2));
    QCOMPARE(savedTotal(), quint64(freed));
    QCOMPARE(model()->totalReleased(), quint64(freed));
}

void TestOneKeyRunSweep::tempCleanOwnReadFailsThenCutOff_data()
{
    QTest::addColumn<bool>("stoppedFirst");
    QTest::newRow("a cut-off's read failing ahead of its own") << false;
    QTest::newRow("after a clean stopped while its reads were held") << true;
}

// A temporary-file clean cut off; back, its list cannot be read. The start page's clean
// asks for that list again, then for its own: both fail with the phone there, so the clean
// runs on the phone's rise, and is cut off part-way in turn. Back with the list readable,
// each clean counts what it removed: the first's count, settled after the second began, is
// not taken off the second's rise. Or a clean stopped while its reads were held comes
// between, and the next clean is posted before they answer: the reads that Stop dropped
// are not ahead of the next clean's own.
void TestOneKeyRunSweep::tempCleanOwnReadFailsThenCutOff()
{
    QFETCH(bool, stoppedFirst);
    startWindow();
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    cutOffTempCleanListUnreadable();
    if (QTest::currentTestFailed())
        return;
    const qint64 freedByCutOff = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freedByCutOff > 0);
    QCOMPARE(savedTotal(), quint64(0));
    const int filesLeft = ZuSimRecordCount(kHandle, "tempFiles", false);
    if (stoppedFirst) {
        stopTempCleanInItsRead();
        if (QTest::currentTestFailed())
            return;
        model()->showStartPage();
        QVERIFY(m_flow->waitForPage(kOneKey, P::Start));
        // The stopped clean's reads have not answered when the next clean is posted.
        QCOMPARE(ZuSimHeldJobs(), 1);
    }
    ZuSimLeaveDuringJob(kHandle, ZU_SIM_JOB_CLEAN, traitsOf(Run::TempFiles).leaveAt);
    launch(Run::TempFiles);
    QVERIFY(m_flow->waitForPage(kOneKey, P::TempCleaning));
    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_SCAN, false);
    QVERIFY(m_flow->waitForDisconnected(kWait));
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    ZuSimClearFaults();
    QVERIFY(ZuSimRecordCount(kHandle, "tempFiles", false) < filesLeft);
    const qint64 freed = ZuSimFreeSpace(kHandle) - freeBefore;
    QVERIFY(freed > freedByCutOff);
    connectDevice();
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(savedTotal(), quint64(freed));
    QCOMPARE(model()->totalReleased(), quint64(freed));
    auto *start = model()->pageAs<OneKeyCleanView>(P::Start);
    QCOMPARE(start->findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), formatSize(quint64(freed), 2));
}

namespace {
void addRecordRows(const QList<QPair<Run, RecordCut>> &rows)
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<RecordCut>("cut");
    const char *names[] = {"Stop at its second item's start", "Stop at its second item's change", "the phone leaves",
                           "the phone fails it"};
    for (const auto &row : rows)
        QTest::addRow("%s, %s", traitsOf(row.first).name, names[int(row.second)]) << row.first << row.second;
}
} // namespace

void TestOneKeyRunSweep::itemRecordOfAStop_data()
{
    // An export's or deletion's phone finishes the item it holds at its start; only the
    // compression has a change to hold after its copy (the temporary-file clean reports
    // no item: its one item is the clean; a scan is stopped between its answers).
    const RecordCut start = RecordCut::StopAtItemStart;
    addRecordRows({{Run::QuickScan, start},
                   {Run::TempFiles, start},
                   {Run::Compression, start},
                   {Run::Compression, RecordCut::StopAtItemChange},
                   {Run::PhotoExport, start},
                   {Run::PhotoDelete, start},
                   {Run::LargeExport, start},
                   {Run::LargeDelete, start}});
}

void TestOneKeyRunSweep::itemRecordOfALeaveOrFailure_data()
{
    const RecordCut leaves = RecordCut::PhoneLeaves;
    const RecordCut fails = RecordCut::JobFails;
    addRecordRows({{Run::QuickScan, leaves},
                   {Run::TempFiles, leaves},
                   {Run::TempFiles, fails},
                   {Run::Compression, leaves},
                   {Run::Compression, fails},
                   {Run::PhotoExport, fails},
                   {Run::PhotoDelete, leaves},
                   {Run::LargeExport, leaves},
                   {Run::LargeDelete, fails}});
}

QString TestOneKeyRunSweep::recordOf(Run run) const
{
    QString letters;
    auto add = [&letters](const auto &items) {
        for (const auto &item : items)
            letters += QLatin1Char("NRDF"[int(item.state)]);
    };
    switch (run) {
    case Run::QuickScan: add(model()->scanRun()->categories()); break;
    case Run::TempFiles: add(model()->tempCleanRun()->items()); break;
    case Run::Compression: add(model()->compressionRun()->items()); break;
    default: add(model()->exportRun()->items()); break;
    }
    return letters;
}

// A run cut off: its record names what the phone did. The items before the cut are
// done, the one the phone was on is running (done when it finished it after a Stop,
// failed when it failed), the rest never begun; the done ones are the copies written
// and, for a deletion, what the phone freed.
void TestOneKeyRunSweep::itemRecordAtTheCut()
{
    QFETCH(Run, run);
    QFETCH(RecordCut, cut);
    startWindow();
    prepare(run);
    if (QTest::currentTestFailed())
        return;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    switch (cut) {
    case RecordCut::StopAtItemStart: stopPartWay(run, freeBefore, false, true); break;
    case RecordCut::StopAtItemChange: stopPartWay(run, freeBefore, true, true); break;
    case RecordCut::PhoneLeaves: leaveDuring(run); break;
    case RecordCut::JobFails: failDuring(run); break;
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY(engineSettled(kJobWait));
    QTRY_VERIFY_WITH_TIMEOUT(!model()->isMeasurePending(), kWait);
    QVERIFY(engineSettled(kJobWait));

    const QString record = recordOf(run);
    QVERIFY2(!record.isEmpty(), "no record of the run's items");
    const int done = record.count(QLatin1Char('D'));
    QString wanted;
    if (run == Run::TempFiles) {
        // A stopped clean's job has ended once its end is heard; the phone's leaving
        // leaves it running.
        wanted = cut == RecordCut::PhoneLeaves ? QStringLiteral("R")
                 : cut == RecordCut::JobFails  ? QStringLiteral("F")
                                               : QStringLiteral("D");
    } else if (run == Run::QuickScan) {
        // Answered in order: the answered ones, the one the scan was on, the rest.
        QCOMPARE(record.count(QLatin1Char('D')) + record.count(QLatin1Char('F')), model()->receivedCount());
        wanted = record.left(model()->receivedCount()) + QLatin1Char('R');
        wanted += QString(record.size() - wanted.size(), QLatin1Char('N'));
    } else {
        // After a Stop the phone finishes the file it was on and reports it late; a
        // compression stopped before its photo's change never compresses that photo.
        const bool stopped = cut == RecordCut::StopAtItemStart || cut == RecordCut::StopAtItemChange;
        const bool finishes = stopped && (run != Run::Compression || cut == RecordCut::StopAtItemChange);
        const int before = cut == RecordCut::PhoneLeaves ? done : 1;
        const QChar at = finishes ? QLatin1Char('D') : cut == RecordCut::JobFails ? QLatin1Char('F') : QLatin1Char('R');
        wanted = QString(before, QLatin1Char('D')) + at;
        wanted += QString(record.size() - wanted.size(), QLatin1Char('N'));
        // Each file done is a copy the phone wrote (a compression copies before it
        // compresses).
        if (stopped && run != Run::Compression)
            QCOMPARE(done, copiesWritten());
    }
    // Where they differ, from the first letter that does.
    int from = 0;
    while (from < record.size() && from < wanted.size() && record.at(from) == wanted.at(from))
        ++from;
    QCOMPARE(record.mid(from, 40), wanted.mid(from, 40));
    QCOMPARE(record, wanted);
    // A stopped deletion freed what its files done freed, and no more (a failed file may
    // be gone unreported: the ledger measures that rest).
    if ((run == Run::PhotoDelete || run == Run::LargeDelete) && cut == RecordCut::StopAtItemStart) {
        quint64 reported = 0;
        for (const ReportedItem &item : model()->exportRun()->items())
            reported += item.state == RunItemState::Done ? item.reported : 0;
        QCOMPARE(reported, quint64(ZuSimFreeSpace(kHandle) - freeBefore));
    }
}

void TestOneKeyRunSweep::closeDuringAJob_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("stopFirst");
    // Held at an item this many from the end of its list (0: at its second).
    QTest::addColumn<int>("fromEnd");
    for (Run run : {Run::Junk, Run::TempFiles, Run::Apps, Run::Compression, Run::PhotoDelete, Run::LargeDelete})
        QTest::newRow(traitsOf(run).name) << run << Language::Unchanged << false << 0;
    QTest::newRow("junk clean, a language change put off first") << Run::Junk << Language::PutOff << false << 0;
    for (Run run : {Run::Junk, Run::TempFiles, Run::Compression, Run::LargeDelete})
        QTest::addRow("%s, stopped on an item the phone finishes unheard", traitsOf(run).name)
            << run << Language::Unchanged << true << 0;
    for (Run run : {Run::Junk, Run::TempFiles})
        QTest::addRow("%s, the language restart ends the program", traitsOf(run).name)
            << run << Language::Restart << false << 0;
    // The start page's clean has freed more than the releasable estimate by then.
    QTest::newRow("temporary-file clean, near its last file") << Run::TempFiles << Language::Unchanged << false << 10;
}

// The phone holds the job at an item (an app removal once it removed the first app, before
// it reports it): the exit question says the phone may finish it, and what the phone freed
// so far is counted and saved before the window goes; nothing the job reports later counts.
// Stopped there first, the job is still the phone's until it ends: the phone finishes the
// item and ends, unheard, before the Close. The language change's restart ends the program
// as the exit does, and counts the same.
void TestOneKeyRunSweep::closeDuringAJob()
{
    QFETCH(Run, run);
    QFETCH(Language, language);
    QFETCH(bool, stopFirst);
    QFETCH(int, fromEnd);
    startWindow();
    prepare(run);
    if (QTest::currentTestFailed())
        return;
    const qint64 freeBefore = ZuSimFreeSpace(kHandle);
    const quint64 estimate = estimateReleasableSize();
    if (run == Run::Apps)
        ZuSimHoldJobs(kHandle, ZU_SIM_JOB_CLEAN, true);
    else if (run == Run::Compression)
        ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 2);
    else if (fromEnd > 0)
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, ZuSimRecordCount(kHandle, "tempFiles", false) - fromEnd);
    else
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 2);
    launch(run);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimHeldJobs(), 1, kWait);
    QCoreApplication::sendPostedEvents();
    QVERIFY(ZuSimFreeSpace(kHandle) > freeBefore);
    if (fromEnd > 0)
        QVERIFY(quint64(ZuSimFreeSpace(kHandle) - freeBefore) > estimate);
    MainView *window = m_flow->window();
    if (stopFirst) {
        if (traitsOf(run).asksBeforeStop)
            m_flow->answerNextBox(ZuMessageBox::Yes);
        clickStop(run);
        QTRY_VERIFY_WITH_TIMEOUT(!isProgressPage(model()->currentPage()), kWait);
        QCOMPARE(window->unfinishedDeviceWork(), ZuModel::DeviceWork(ZuModel::CleaningOnDevice));
        const qint64 freeAtStop = ZuSimFreeSpace(kHandle);
        ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
        ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 0);
        QVERIFY(waitUnheard([freeAtStop] { return ZuSimFreeSpace(kHandle) > freeAtStop && ZuSimRunningJobs() == 0; }));
    }
    QCOMPARE(window->unfinishedDeviceWork(), ZuModel::DeviceWork(ZuModel::CleaningOnDevice));
    if (language != Language::Unchanged)
        m_flow->env().installSiblingStub(QStringLiteral("RestartApp.exe"), QStringLiteral("restart.ran"));
    if (language == Language::PutOff) {
        // The language change's restart asks the same; put off, the job goes on.
        ZuMessageBox::setNextAnswer(ZuMessageBox::Cancel);
        QVERIFY(QMetaObject::invokeMethod(window, "SlotLanguageChange"));
        QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::languageRestartQuestion(ZuModel::CleaningOnDevice));
        QVERIFY(
            m_flow->logText().contains(QStringLiteral("language restart put off: a one-key job runs on the device.")));
        QVERIFY(window->isVisible());
        QCOMPARE(ZuSimHeldJobs(), 1);
        QCOMPARE(window->unfinishedDeviceWork(), ZuModel::DeviceWork(ZuModel::CleaningOnDevice));
    }

    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    if (language == Language::Restart) {
        // The restart leaves through the event loop, so the loop runs as the program's own;
        // the choice comes first in it, before the window hears what the phone did meanwhile.
        const FirstInLoop choice([window] { QMetaObject::invokeMethod(window, "SlotLanguageChange"); });
        QTimer hung;
        hung.setSingleShot(true);
        connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        hung.start(kWait);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::languageRestartQuestion(ZuModel::CleaningOnDevice));
        QVERIFY(m_flow->logText().contains(
            QStringLiteral("language restart during a one-key job: the device may finish the item it has begun.")));
    } else {
        QVERIFY(window->close());
        QCOMPARE(ZuMessageBox::lastAnsweredText(), MainView::exitQuestion(ZuModel::CleaningOnDevice));
        QVERIFY(m_flow->logText().contains(
            QStringLiteral("exit during a one-key job: the device may finish the item it has begun.")));
    }
    const quint64 freed = quint64(ZuSimFreeSpace(kHandle) - freeBefore);
    QCOMPARE(savedTotal(), freed);

    ZuSimHoldJobs(kHandle, ZU_SIM_JOB_CLEAN, false);
    ZuSimHoldItem(kHandle, ZU_SIM_JOB_CLEAN, 0);
    ZuSimHoldItemChange(kHandle, ZU_SIM_JOB_CLEAN, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    QVERIFY(engineSettled(kJobWait));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(savedTotal(), freed);
    if (language == Language::Restart) {
        // The restarter runs detached.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_flow->filePath(QStringLiteral("restart.ran"))), kWait);
    } else {
        QVERIFY(!window->isVisible());
        QVERIFY(!QFile::exists(m_flow->filePath(QStringLiteral("restart.ran"))));
    }
}

QTEST_MAIN(TestOneKeyRunSweep)
#include "TestOneKeyRunSweep.moc"
