// The junk, progress and app pages of the one-key clean on their own, without a device:
// the junk rows and their totals, the progress page's counters and Stop, the app table's
// ticks and icons, the model's junk ends counted per run, and how the pages look in
// English and French.
#include "AppManagerSubWidget.h"
#include "AppManagerView.h"
#include "AppStyle.h"
#include "CacheCleanProcessView.h"
#include "Controller.h"
#include "DeviceSettingsFiles.h"
#include "FreedSpaceLedger.h"
#include "GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "LabelsFit.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyTasks.h"
#include "PageTestFolder.h"
#include "QuickScanFlag.h"
#include "RecordingShellServices.h"
#include "ReportedItem.h"
#include "SizeText.h"
#include "StopToken.h"
#include "StoppedJobWait.h"
#include "TaskCallback.h"
#include "TaskExecuteView.h"
#include "TaskWidget.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"
#include "ZuProgressBarGif.h"
#include "ZuStyleScanProcessView.h"
#include "ZuStyleTableWidget.h"
#include "ZuTableSubWidget.h"

#include <zudriver.h>

#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <mutex>

namespace {
// Device id that init() writes into the global store before every test; the saved clean-size
// record is later checked against it.
const QString kDevice = QStringLiteral("00008110-001A34E20C38801E");

// Builds a junk record whose size is the only field the pages add up; the name is fixed and plays
// no part in any total.
OneKeyItemRecord item(quint64 size)
{
    OneKeyItemRecord r;
    r.m_name = QStringLiteral("item");
    r.m_size = size;
    return r;
}

// Returns count records of the same size, so a kind's count and its total (count × each) are both
// known to the test.
QList<OneKeyItemRecord> items(int count, quint64 each)
{
    QList<OneKeyItemRecord> list;
    for (int i = 0; i < count; ++i)
        list.append(item(each));
    return list;
}

// Builds an app result with a fixed version of "1.0", which appTicksAndSelectAll reads back from
// the version column.
AppResultInfo app(const QString &id, const QString &name, quint64 size)
{
    AppResultInfo a;
    a.identifier = id;
    a.name = name;
    a.version = QStringLiteral("1.0");
    a.size = size;
    return a;
}

// Writes the apps into the shared store under its mutex; the app page reads its ticks from there
// and writes them back there.
void setStoreApps(const QList<AppResultInfo> &apps)
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    store->m_oneKeyResult.m_apps = apps;
}

// Returns a copy taken while the lock is held, so the test compares a snapshot rather than the
// live list.
QList<AppResultInfo> storeApps()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    return store->m_oneKeyResult.m_apps;
}

// Replaces the list that itemList() points to for the category; a page only picks the new list up
// on its next UpdateResult for that category.
void setJunkList(int category, const QList<OneKeyItemRecord> &list)
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    *store->m_oneKeyResult.itemList(category) = list;
}

// An item reported done by a job posted now.
OneKeyClearItem cleaned(quint64 size)
{
    OneKeyClearItem result;
    result.kind = OneKeyClearItem::Item;
    result.item.m_size = size;
    // Stamping the current stop generation makes the model treat the report as coming from the job
    // it is following. reportOf() overwrites this value to model the reports of older, stopped
    // jobs.
    result.generation = StopToken::generation();
    return result;
}

// Clicks six pixels in from the left edge at mid-height rather than at QTest's default centre
// point, so the click falls inside the box's left edge whatever width the box has.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}
} // namespace

// Each private slot runs as one test function. A slot with the same name plus "_data" feeds it
// rows, and init() resets the shared state before every one of them.
class TestOneKeyCleanPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before every other slot, to point the style's temp path at the test folder.
    void initTestCase();
    // Runs before each test function, so no test sees another's store contents, queued answers or
    // saved record.
    void init();

    void taskRowSize_data();
    void taskRowSize();
    void taskRowReportsChecks();

    void junkCrashLogFloor_data();
    void junkCrashLogFloor();
    void junkTotalCountsCheckedRowsOnly();
    void junkIgnoresOtherCategories_data();
    void junkIgnoresOtherCategories();
    void junkCleanAsksForTheCheckedRows();
    void junkCleanWithoutDeviceSwitchesNothing();
    void junkBack_data();
    void junkBack();

    void modelJunkEndsCountDown();
    void modelJunkStopCountsWhatWasFreed();
    void modelTempCleanWithoutDevice();
    void modelCompressionWithoutDevice();
    void modelJunkFailureNeverEndsOnSuccess();

    void lateReportsOfEachStoppedJob();
    void stoppedJobsEndWithThePhone();
    void stoppedJobEndIsItsOwnReport();
    void stoppedJobEndUnreadWaitsForACutOff();
    void reportedItemsFollowThePhone_data();
    void reportedItemsFollowThePhone();

    void progressCounters_data();
    void progressCounters();
    void progressStop_data();
    void progressStop();
    void progressViewData();

    void appIconPath_data();
    void appIconPath();
    void appTicksAndSelectAll();
    void appEmptyTable();
    void appRemoveWithoutDeviceChangesNothing();

    void looks_data();
    void looks();

private:
    // Folder the test owns for its run; initTestCase makes its "temp/" subfolder the style's temp
    // path, where app icons are looked up.
    PageTestFolder m_dir;
};

void TestOneKeyCleanPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The trailing slash matters: appIconPath builds the icon folder as tempPath() +
    // "appIconTemp/" with no separator of its own.
    AppStyle::instance().setTempPath(m_dir.path() + QStringLiteral("/temp/"));
    // The folder must exist before appIconPath saves its icons there, or the QVERIFY on icon.save
    // would fail.
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/temp/appIconTemp")));
}

void TestOneKeyCleanPages::init()
{
    // Removes the saved clean-size file so that a test reading readCleanSizeConfig finds only the
    // one record its own run wrote.
    QFile::remove(settingsFilePath(kCleanSizeConfigFileName));
    // junkBack and the page back buttons read this flag; a value left set by an earlier test would
    // change which path they take.
    QuickScanFlag::set(false);
    // Drops any answers still queued, so a leftover answer cannot close a box that a later test
    // expects to be answered differently.
    ZuMessageBox::clearNextAnswers();
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    // Starts each test from an empty scan result: no junk lists, apps or photos.
    store->m_oneKeyResult = OneKeyScanResult();
    store->m_deviceInfo.m_deviceId = kDevice;
    // Shifting by 30 multiplies by 1073741824, so the device reports 64 GiB of total space and, on
    // the next line, 16 GiB free.
    store->m_deviceInfo.m_totalSpace = qint64(64) << 30;
    store->m_deviceInfo.m_freeSpace = qint64(16) << 30;
}

// ---- Junk row ------------------------------------------------------------------------

void TestOneKeyCleanPages::taskRowSize_data()
{
    // Each row pairs a byte count with the text the row's size label must show: two decimals, and
    // the unit steps up only above 1024 of the lower unit.
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << quint64(0) << QStringLiteral("0.00Byte");
    // Exactly 1024 is not above the step, so it stays in bytes; 1025 / 1024 ≈ 1.001 then shows as
    // 1.00KB.
    QTest::newRow("1024 bytes stay bytes") << quint64(1024) << QStringLiteral("1024.00Byte");
    QTest::newRow("1025 bytes") << quint64(1025) << QStringLiteral("1.00KB");
    // 1073741824 bytes is exactly 1024 MiB, so for the same reason it shows as 1024.00MB rather
    // than 1.00GB; 1610612736 = 1.5 × 1073741824 gives 1.50GB.
    QTest::newRow("1 GiB") << quint64(1073741824) << QStringLiteral("1024.00MB");
    QTest::newRow("1.5 GiB") << quint64(1610612736) << QStringLiteral("1.50GB");
}

// Setting a row's size and count must change its label, badge and count without emitting either of
// the size signals that feed the page total.
void TestOneKeyCleanPages::taskRowSize()
{
    QFETCH(quint64, size);
    QFETCH(QString, text);
    TaskWidget row;
    // A new row holds no size and no count until SetSize is called.
    QCOMPARE(row.GetSize(), quint64(0));
    QCOMPARE(row.GetCount(), quint64(0));
    QSignalSpy added(&row, &TaskWidget::signalAddSize);
    QSignalSpy removed(&row, &TaskWidget::signalDelSize);
    row.SetSize(size, 7);
    QCOMPARE(row.sizeLabel()->text(), text);
    QCOMPARE(row.GetCount(), quint64(7));
    // The closing parenthesis makes the match end at the stylesheet's url(...). Without it,
    // "label_size.png" could not be told apart from a longer badge name. chopped(1) strips it
    // again to get the file name.
    const QString badge = size > 0 ? QStringLiteral("label_size.png)") : QStringLiteral("label_size_no_item.png)");
    QVERIFY(row.sizeLabel()->styleSheet().contains(badge));
    QVERIFY(QFile::exists(AppStyle::instance().skinPath() + badge.chopped(1)));
    QCOMPARE(added.count() + removed.count(), 0);
}

// Only a change of tick reports the row's size and count to the page. Disabling the box takes the
// row out of the selection silently, even though its tick stays.
void TestOneKeyCleanPages::taskRowReportsChecks()
{
    TaskWidget row;
    QVERIFY(row.checkBox()->isChecked()); // rows start checked, silently
    row.SetSize(5000, 3);
    QSignalSpy added(&row, &TaskWidget::signalAddSize);
    QSignalSpy removed(&row, &TaskWidget::signalDelSize);
    // The row is already ticked, so setting the tick again is no change and emits nothing.
    row.SetChecked(true);
    QCOMPARE(added.count() + removed.count(), 0);
    row.SetChecked(false);
    QCOMPARE(removed.count(), 1);
    // The removal carries the row's own figures, 5000 bytes and 3 items, so the page can subtract
    // them from its totals.
    QCOMPARE(removed.at(0), (QList<QVariant>{qulonglong(5000), qulonglong(3)}));
    row.SetChecked(true);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0), (QList<QVariant>{qulonglong(5000), qulonglong(3)}));
    QVERIFY(row.IsSelected());
    row.SetCheckEnabled(false);
    // Two signals still, so disabling emitted nothing. IsSelected must need both a tick and an
    // enabled box, because it is false while the box stays ticked.
    QCOMPARE(added.count() + removed.count(), 2);
    QVERIFY(row.checkBox()->isChecked());
    QVERIFY(!row.IsSelected());
}

// ---- Junk result page ----------------------------------------------------------------

void TestOneKeyCleanPages::junkCrashLogFloor_data()
{
    // Crash logs are offered only from 5 MiB (5242880 bytes) upward, and the floor is inclusive.
    // One byte less shows a zero badge and leaves the row unticked and disabled.
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("selected");
    QTest::newRow("one byte below 5 MiB") << quint64(5242879) << QStringLiteral("0.00Byte") << false;
    QTest::newRow("exactly 5 MiB") << quint64(5242880) << QStringLiteral("5.00MB") << true;
}

// Twelve crash-log records are spread so that they add up to exactly the row's total, next to two
// photo-cache records of 1000 bytes each that always count.
void TestOneKeyCleanPages::junkCrashLogFloor()
{
    QFETCH(quint64, total);
    QFETCH(QString, badge);
    QFETCH(bool, selected);
    // For 5242879, total / 12 is 436906; eleven of those make 4805966, and the twelfth takes the
    // remaining 436913, so the sum is exact whatever the remainder.
    QList<OneKeyItemRecord> logs = items(11, total / 12);
    logs.append(item(total - 11 * (total / 12)));
    setJunkList(OneKeyCrashLogs, logs);
    setJunkList(OneKeyPhotoCaches, items(2, 1000));
    JunkCleanScanResultView page(nullptr);
    page.UpdateResult(OneKeyCrashLogs);
    page.UpdateResult(OneKeyPhotoCaches);
    TaskWidget *row = page.row(JunkCleanScanResultView::CrashLogs);
    QCOMPARE(row->sizeLabel()->text(), badge);
    // The count stays 12 even below the floor: only the badge, the tick and the totals drop the
    // crash logs.
    QCOMPARE(row->GetCount(), quint64(12));
    QCOMPARE(row->IsSelected(), selected);
    QCOMPARE(row->checkBox()->isEnabled(), selected);
    // Only checked rows make the total.
    QCOMPARE(page.GetSelectedSize(), (selected ? total : 0) + 2000);
    // 12 crash logs plus 2 photo caches make 14 items when the row counts, and only the 2 photo
    // caches when it does not.
    QCOMPARE(page.GetSelectedCount(), quint64(selected ? 14 : 2));
}

void TestOneKeyCleanPages::junkTotalCountsCheckedRowsOnly()
{
    // Five junk kinds, each given two records holding half its size, so the page totals can be
    // checked row by row.
    const int categories[] = {OneKeyCrashLogs, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyStorageFiles,
                              OneKeyITunesCaches};
    // 6000000 is above the 5242880-byte crash-log floor, so all five rows start ticked and
    // enabled.
    quint64 sizes[] = {6000000, 100, 2000, 30000, 400000};
    for (int i = 0; i < 5; ++i)
        setJunkList(categories[i], items(2, sizes[i] / 2));
    JunkCleanScanResultView page(nullptr);
    auto *clean = page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_clean_junk"));
    auto *total = page.findChild<QLabel *>(QStringLiteral("label_clean_size"));
    // Before any result arrives the clean button is disabled, since nothing is selected.
    QCOMPARE(clean->state(), int(ZuCustomNOButton::Disabled));
    for (int category : categories)
        page.UpdateResult(category);
    // 6432100 bytes in 10 items, and the total label shows the same figure in the size format with
    // two decimals.
    const quint64 all = 6000000 + 100 + 2000 + 30000 + 400000;
    QCOMPARE(page.GetSelectedSize(), all);
    QCOMPARE(page.GetSelectedCount(), quint64(10));
    QCOMPARE(total->text(), formatSize(all, 2));
    QVERIFY(clean->isEnabled());

    // Unticking by mouse goes through the row's removal signal: 100 bytes and 2 items leave the
    // totals.
    clickBox(page.row(JunkCleanScanResultView::PhotoCaches)->checkBox());
    QCOMPARE(page.GetSelectedSize(), all - 100);
    QCOMPARE(page.GetSelectedCount(), quint64(8));
    // These raw row indices, together with the photo-cache row already unticked, cover every row,
    // since the total falls to zero afterwards.
    for (int row : {0, 2, 3, 4})
        page.row(row)->SetChecked(false);
    QCOMPARE(total->text(), QStringLiteral("0.00Byte"));
    QCOMPARE(page.GetSelectedCount(), quint64(0));
    // With no row ticked the clean button turns off again, and ticking one row turns it back on.
    QVERIFY(!clean->isEnabled());
    page.row(JunkCleanScanResultView::ITunesCaches)->SetChecked(true);
    QCOMPARE(page.GetSelectedSize(), quint64(400000));
    QVERIFY(clean->isEnabled());

    // An empty kind: unchecked, disabled, no part of the total.
    setJunkList(OneKeyITunesCaches, {});
    // An update to an empty list unticks and disables a row that was ticked, taking its 400000
    // bytes out of the total.
    page.UpdateResult(OneKeyITunesCaches);
    QVERIFY(!page.row(JunkCleanScanResultView::ITunesCaches)->IsSelected());
    QVERIFY(!page.row(JunkCleanScanResultView::ITunesCaches)->checkBox()->isEnabled());
    QCOMPARE(total->text(), QStringLiteral("0.00Byte"));
    QVERIFY(!clean->isEnabled());
}

void TestOneKeyCleanPages::junkIgnoresOtherCategories_data()
{
    // Categories the junk page has no row for: other scan kinds, zero, and a value with two junk
    // bits set at once.
    QTest::addColumn<int>("category");
    QTest::newRow("temporary files") << int(OneKeyTempFiles);
    QTest::newRow("photos") << int(OneKeyPhotoExport);
    QTest::newRow("nothing") << 0;
    QTest::newRow("two junk bits: no row, totals again") << int(OneKeyPhotoCaches | OneKeyStorageFiles);
}

// Runs one valid update, changes the store, then sends an update the page must ignore.
void TestOneKeyCleanPages::junkIgnoresOtherCategories()
{
    QFETCH(int, category);
    setJunkList(OneKeyStorageFiles, items(1, 3000));
    JunkCleanScanResultView page(nullptr);
    page.UpdateResult(OneKeyStorageFiles);
    setJunkList(OneKeyStorageFiles, items(1, 9000));
    setJunkList(OneKeyPhotoCaches, items(1, 500));
    // Had this update been taken, the storage row would show 9000 and the photo row 500; both
    // staying as they were proves nothing was reloaded.
    page.UpdateResult(category);
    QCOMPARE(page.row(JunkCleanScanResultView::StorageFiles)->GetSize(), quint64(3000));
    QCOMPARE(page.row(JunkCleanScanResultView::PhotoCaches)->GetSize(), quint64(0));
    QCOMPARE(page.GetSelectedSize(), quint64(3000));
}

void TestOneKeyCleanPages::junkCleanAsksForTheCheckedRows()
{
    // Three kinds are shown, and the middle one is unticked before the click.
    setJunkList(OneKeyDownloadedTemp, items(3, 1000));
    setJunkList(OneKeyStorageFiles, items(1, 3000));
    setJunkList(OneKeyITunesCaches, items(2, 500));
    JunkCleanScanResultView page(nullptr);
    for (int category : {OneKeyDownloadedTemp, OneKeyStorageFiles, OneKeyITunesCaches})
        page.UpdateResult(category);
    page.row(JunkCleanScanResultView::StorageFiles)->SetChecked(false);
    // QSignalSpy can only keep the signal's QList<int> argument once the type is known to the
    // meta-type system.
    qRegisterMetaType<QList<int>>();
    QSignalSpy asked(&page, &JunkCleanScanResultView::cleanRequested);
    QTest::mouseClick(page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_clean_junk")), Qt::LeftButton);
    // The page only asks, in display order; the run posts.
    QCOMPARE(asked.count(), 1);
    // The request lists the ticked categories in the order the rows are shown, skipping the
    // unticked storage row.
    QCOMPARE(asked.at(0).at(0).value<QList<int>>(), (QList<int>{OneKeyDownloadedTemp, OneKeyITunesCaches}));
}

void TestOneKeyCleanPages::junkCleanWithoutDeviceSwitchesNothing()
{
    // Records the calls the model makes to lock and unlock the shell's tabs; an empty list means
    // no lock was taken.
    RecordingShellServices shell;
    ZuOneKeyClearModel model;
    setJunkList(OneKeyDownloadedTemp, items(3, 1000));
    auto *junk = model.pageAs<JunkCleanScanResultView>(OneKeyPage::JunkResult);
    junk->UpdateResult(OneKeyDownloadedTemp);
    model.SwitchPage(OneKeyPage::JunkResult);
    // Queues the answer for the box the model shows when the clean cannot start; zero pending
    // answers afterwards proves a box was shown.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(junk->findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_clean_junk")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("could not start")));
    QCOMPARE(model.currentPage(), int(OneKeyPage::JunkResult));
    QVERIFY(shell.tabsCalls.isEmpty());
    // The model neither switched to the progress page, locked the tabs nor started following a
    // run.
    QVERIFY(!model.junkRun()->isRunning());
}

void TestOneKeyCleanPages::junkBack_data()
{
    // quickScan chooses whether back skips the question. answer is the reply queued for the box (0
    // stands for a closed box), and page is the index expected in the back signal, or -1 for none.
    QTest::addColumn<bool>("quickScan");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("page");
    // When the results came from a quick scan, back leaves at once to page 2 and no box is shown,
    // so no answer is queued.
    QTest::newRow("from the overall result: back at once") << true << 0 << 2;
    QTest::newRow("junk scan, Yes") << false << int(ZuMessageBox::Yes) << 0;
    QTest::newRow("junk scan, No") << false << int(ZuMessageBox::No) << -1;
    QTest::newRow("junk scan, box closed") << false << 0 << -1;
}

// Runs the same back behaviour on the junk page and on the app page, whose signals have different
// names.
void TestOneKeyCleanPages::junkBack()
{
    QFETCH(bool, quickScan);
    QFETCH(int, answer);
    QFETCH(int, page);
    QuickScanFlag::set(quickScan);
    JunkCleanScanResultView view(nullptr);
    AppManagerView apps(nullptr);
    for (QWidget *w : {static_cast<QWidget *>(&view), static_cast<QWidget *>(&apps)}) {
        // Set again for each page, because every click clears the flag, which the end of the loop
        // checks.
        QuickScanFlag::set(quickScan);
        // The string-based SIGNAL form lets one spy line serve both pages' differently named
        // signals.
        QSignalSpy back(w, w == &view ? SIGNAL(onBack(int)) : SIGNAL(onShowBackView(int)));
        if (!quickScan)
            ZuMessageBox::setNextAnswer(answer);
        QTest::mouseClick(w->findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_back")), Qt::LeftButton);
        QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
        QCOMPARE(back.count(), page < 0 ? 0 : 1);
        if (page >= 0)
            QCOMPARE(back.at(0).at(0).toInt(), page);
        QVERIFY(!QuickScanFlag::isSet());
    }
}

// ---- The model's junk ends -------------------------------------------------------------

void TestOneKeyCleanPages::modelJunkEndsCountDown()
{
    RecordingShellServices shell;
    ZuOneKeyClearModel model;
    QSignalSpy rows(&model, &ZuOneKeyClearModel::signalScanReturn);
    // Following a run switches to the progress page at once and locks the tabs (the false call).
    model.junkRun()->follow({OneKeyPhotoCaches, OneKeyStorageFiles, OneKeyITunesCaches});
    QCOMPARE(model.currentPage(), int(OneKeyPage::JunkCleaning));
    QCOMPARE(shell.tabsCalls, (QList<bool>{false}));
    CTaskCallback *hub = CTaskCallback::GetInstance();
    const int end = CCtrlOneKeyClearCallback::kEndNotify;
    hub->emitOneKeyClearRespond(OneKeyPhotoCaches, ZU_NOTIFY_ITEM_DONE, cleaned(1000));
    hub->emitOneKeyClearRespond(OneKeyPhotoCaches, ZU_NOTIFY_ITEM_DONE, cleaned(2000));
    hub->emitOneKeyClearRespond(OneKeyPhotoCaches, end, OneKeyClearItem());
    hub->emitOneKeyClearRespond(OneKeyStorageFiles, ZU_NOTIFY_ITEM_DONE, cleaned(30000));
    hub->emitOneKeyClearRespond(OneKeyStorageFiles, end, OneKeyClearItem());
    // The reports may be delivered through the event loop, so the check retries until both ends
    // have been taken.
    QTRY_COMPARE(model.junkRun()->pendingKinds(), 1);
    // The first ends only count down: the tabs stay locked, the progress page stays.
    QCOMPARE(model.currentPage(), int(OneKeyPage::JunkCleaning));
    QCOMPARE(shell.tabsCalls, (QList<bool>{false}));
    hub->emitOneKeyClearRespond(OneKeyITunesCaches, ZU_NOTIFY_ITEM_DONE, cleaned(400000));
    hub->emitOneKeyClearRespond(OneKeyITunesCaches, end, OneKeyClearItem());
    QTRY_COMPARE(model.currentPage(), int(OneKeyPage::JunkCleaned));
    // 433000 bytes: the sum of every item reported cleaned across all three kinds.
    const quint64 sum = 1000 + 2000 + 30000 + 400000;
    QCOMPARE(model.page(OneKeyPage::JunkCleaned)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
             formatSize(sum, 2));
    QCOMPARE(model.totalReleased(), sum);
    QCOMPARE(shell.tabsCalls, (QList<bool>{false, true}));
    QList<int> categories;
    for (const QList<QVariant> &row : qAsConst(rows))
        categories.append(row.at(0).toInt());
    // The model signals one scan return per kind, in the order the kinds ended.
    QCOMPARE(categories, (QList<int>{OneKeyPhotoCaches, OneKeyStorageFiles, OneKeyITunesCaches}));
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(records[0].m_deviceId, kDevice);
    // One record for the device: the freed sum as text, a set date, and "0" for the used-space
    // figure.
    QCOMPARE(records[0].m_allCleanSize, QString::number(sum));
    QVERIFY(records[0].m_lastAllCleanDate != QStringLiteral("0"));
    QCOMPARE(records[0].m_lastDevUsedSpaceSize, QStringLiteral("0"));
    // The overall result page shows the same freed figure as the cleaned page.
    QCOMPARE(model.page(OneKeyPage::OverallResult)->findChild<QLabel *>(QStringLiteral("labelFreeSize_2"))->text(),
             formatSize(sum, 2));
    QVERIFY(!model.junkRun()->isRunning());
    for (const JunkCleanRun::Kind &kind : model.junkRun()->kinds())
        QCOMPARE(kind.state, RunItemState::Done);
}

// Stop switches pages at once. The bytes still on their way are counted anyway, the ends that
// arrive after the Stop change neither page nor kind states, and the next run shows only its own
// bytes.
void TestOneKeyCleanPages::modelJunkStopCountsWhatWasFreed()
{
    RecordingShellServices shell;
    ZuOneKeyClearModel model;
    auto *progress = model.pageAs<TaskExecuteView>(OneKeyPage::JunkCleaning);
    CTaskCallback *hub = CTaskCallback::GetInstance();
    model.junkRun()->follow({OneKeyCrashLogs, OneKeyDownloadedTemp});
    hub->emitOneKeyClearRespond(OneKeyCrashLogs, ZU_NOTIFY_ITEM_DONE, cleaned(777));
    // Delivers the first report before Stop, so the first kind is seen running.
    QCoreApplication::processEvents();
    // Still on their way when Stop is pressed.
    hub->emitOneKeyClearRespond(OneKeyCrashLogs, ZU_NOTIFY_ITEM_DONE, cleaned(5000));
    hub->emitOneKeyClearRespond(OneKeyCrashLogs, CCtrlOneKeyClearCallback::kEndNotify, OneKeyClearItem());
    hub->emitOneKeyClearRespond(OneKeyDownloadedTemp, CCtrlOneKeyClearCallback::kEndNotify, OneKeyClearItem());
    // Pressed while the three reports above are still undelivered.
    QTest::mouseClick(progress->stopButton(), Qt::LeftButton);
    QCOMPARE(model.currentPage(), int(OneKeyPage::JunkStopped));
    // Stop unlocks the tabs straight away instead of waiting for the phone.
    QCOMPARE(shell.tabsCalls, (QList<bool>{false, true}));
    // Lets the late reports be delivered; the page must not move on to the cleaned page because of
    // them.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(model.currentPage(), int(OneKeyPage::JunkStopped));
    QVERIFY(!model.pageAs<ImageCompressionFinshed>(OneKeyPage::JunkStopped)->isSuccessPage());
    // What the device reported cleaned was freed, also what was still on its way: it is
    // shown and saved; the kinds' ends change nothing.
    QCOMPARE(model.totalReleased(), quint64(5777));
    QCOMPARE(model.page(OneKeyPage::JunkStopped)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
             formatSize(5777, 2));
    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(records[0].m_allCleanSize, QStringLiteral("5777"));
    // The record says what the phone was doing at the Stop: the first kind running, the
    // second never begun; what came after the Stop changes it no more.
    QCOMPARE(model.junkRun()->kinds().size(), 2);
    QCOMPARE(model.junkRun()->kinds().at(0).state, RunItemState::Running);
    QCOMPARE(model.junkRun()->kinds().at(1).state, RunItemState::NeverBegun);

    // The next run counts its own bytes only.
    model.junkRun()->follow({OneKeyStorageFiles});
    hub->emitOneKeyClearRespond(OneKeyStorageFiles, ZU_NOTIFY_ITEM_DONE, cleaned(42));
    hub->emitOneKeyClearRespond(OneKeyStorageFiles, CCtrlOneKeyClearCallback::kEndNotify, OneKeyClearItem());
    QTRY_COMPARE(model.currentPage(), int(OneKeyPage::JunkCleaned));
    QCOMPARE(model.page(OneKeyPage::JunkCleaned)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
             formatSize(42, 2));
    QCOMPARE(model.totalReleased(), quint64(5777 + 42));
}

void TestOneKeyCleanPages::modelTempCleanWithoutDevice()
{
    // No device: the clean is not posted; the box words it for the clean and the page's
    // minute count does not run on.
    RecordingShellServices shell;
    // A model with no connected device, asked for the temporary-file clean.
    ZuOneKeyClearModel model;
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    model.slotClearCache(OneKeyPage::TempCleaning);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("The device is not ready, so the clean could not start. "
                                                              "Please connect your device and try again."));
    QCOMPARE(model.currentPage(), int(OneKeyPage::Start));
    QVERIFY(!model.pageAs<CacheCleanProcessView>(OneKeyPage::TempCleaning)->isCounting());
    // The tabs are locked for the attempt and unlocked again once it fails to start.
    QCOMPARE(shell.tabsCalls, (QList<bool>{false, true}));
}

void TestOneKeyCleanPages::modelCompressionWithoutDevice()
{
    // The device left before the window heard of it: nothing is posted, so no progress
    // page may wait for a job that never runs.
    RecordingShellServices shell;
    // The compression is started from the photo result page, as a user would start it.
    ZuOneKeyClearModel model;
    model.SwitchPage(OneKeyPage::PhotoResult);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Invoked by name through the meta-object, so SLOT_CompressView must stay a slot or an
    // invokable method for this call to succeed.
    QVERIFY(QMetaObject::invokeMethod(model.page(OneKeyPage::PhotoResult), "SLOT_CompressView"));
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("The device is not ready, so the clean could not start. "
                                                              "Please connect your device and try again."));
    QCOMPARE(model.currentPage(), int(OneKeyPage::Start));
    QVERIFY(!shell.tabsCalls.isEmpty());
    QCOMPARE(shell.tabsCalls.last(), true);
    // No compression job is left marked current, so nothing waits on it.
    QVERIFY(!model.jobIsCurrent(OneKeyPhotoCompress));
}

void TestOneKeyCleanPages::modelJunkFailureNeverEndsOnSuccess()
{
    RecordingShellServices shell;
    // One kind ends normally, then the other fails; the run must end as stopped, never as cleaned.
    ZuOneKeyClearModel model;
    CTaskCallback *hub = CTaskCallback::GetInstance();
    model.junkRun()->follow({OneKeyPhotoCaches, OneKeyDownloadedTemp});
    // Queued for the failure box, whose text is checked below.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    hub->emitOneKeyClearRespond(OneKeyPhotoCaches, ZU_NOTIFY_ITEM_DONE, cleaned(1500));
    hub->emitOneKeyClearRespond(OneKeyPhotoCaches, CCtrlOneKeyClearCallback::kEndNotify, OneKeyClearItem());
    hub->emitOneKeyClearRespond(OneKeyDownloadedTemp, ZU_NOTIFY_JOB_FAILED, OneKeyClearItem());
    QTRY_COMPARE(model.currentPage(), int(OneKeyPage::JunkStopped));
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("Cleaning failed for some unknown errors. Please try it again."));
    // What the device did clean is counted and shown; the tabs are open again.
    QCOMPARE(model.totalReleased(), quint64(1500));
    QCOMPARE(model.page(OneKeyPage::JunkStopped)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(),
             formatSize(1500, 2));
    QCOMPARE(shell.tabsCalls.last(), true);
    QCOMPARE(model.junkRun()->kinds().at(0).state, RunItemState::Done);
    QCOMPARE(model.junkRun()->kinds().at(1).state, RunItemState::Failed);
}

// ---- The record of a job's photos and files -------------------------------------------

void TestOneKeyCleanPages::reportedItemsFollowThePhone_data()
{
    // The picks' indices the phone reports done in turn (-1: a report naming none of them);
    // from stoppedAfter on, the reports are late ones after a Stop.
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<int>("stoppedAfter");
    QTest::addColumn<QString>("record");
    const int files = OneKeyLargeFilesExportThenDelete;
    const int photos = OneKeyPhotoExportOnly;
    // Reports 0 and 1 finish the first two picks; each report starts the next pick, so the third
    // runs and the fourth has not begun.
    QTest::newRow("files in order") << files << QList<int>{0, 1} << 9 << QStringLiteral("DDRN");
    QTest::newRow("every file") << files << QList<int>{0, 1, 2, 3} << 9 << QStringLiteral("DDDD");
    // Report 2 passes over pick 1: the skipped pick stays never begun, pick 2 is done and pick 3
    // starts running.
    QTest::newRow("a file no longer on the phone is passed over")
        << files << QList<int>{0, 2} << 9 << QStringLiteral("DNDR");
    QTest::newRow("a photo no longer on the phone is passed over")
        << photos << QList<int>{1, 3} << 9 << QStringLiteral("NDND");
    // The -1 report names no pick; it finishes pick 1, which was running, and starts pick 2, as if
    // it had been named.
    QTest::newRow("a report naming none ends the running file")
        << files << QList<int>{0, -1} << 9 << QStringLiteral("DDRN");
    // The second report is late: it marks pick 1 done but starts no next pick.
    QTest::newRow("the file finished after a Stop, no next")
        << files << QList<int>{0, 1} << 1 << QStringLiteral("DDNN");
    QTest::newRow("the photo finished after a Stop, no next")
        << photos << QList<int>{0, 1} << 1 << QStringLiteral("DDNN");
}

// Builds five records that share a name, so a report can only be matched by id and key. The third
// is left unpicked, so only four picks enter the record.
void TestOneKeyCleanPages::reportedItemsFollowThePhone()
{
    QFETCH(int, code);
    QFETCH(QList<int>, reports);
    QFETCH(int, stoppedAfter);
    QFETCH(QString, record);
    // Five files or photos, all but the third picked, in the order the engine hands them
    // over; what the phone reports of each names it as the library does.
    QList<OneKeyItemRecord> files;
    QList<PhotoRecord> photos;
    QList<OneKeyItemRecord> reported;
    for (int i = 0; i < 5; ++i) {
        OneKeyItemRecord file;
        // The same number becomes the photo's id and the same key its device name, so file and
        // photo records describe one item.
        file.m_secondInt = 10 + i;
        file.m_key = QStringLiteral("/DCIM/%1").arg(i);
        file.m_name = QStringLiteral("same name.mov");
        file.m_size = quint64(1000 * (i + 1));
        file.m_checked = i != 2;
        files.append(file);
        PhotoRecord photo;
        photo.m_id = file.m_secondInt;
        photo.m_deviceName = file.m_key;
        photo.m_size = file.m_size;
        photo.m_checked = file.m_checked;
        photos.append(photo);
        if (i != 2)
            reported.append(file);
    }
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        store->m_oneKeyResult.m_largeFiles = files;
        store->m_oneKeyResult.m_photoExport = photos;
    }
    RunItemRecord<ReportedItem> items;
    // The record is filled from the picks of the job posted with code, and the unpicked third item
    // is left out.
    items.reset(ReportedItem::postedBy(code));
    QCOMPARE(items.size(), 4);
    // Starts the first pick running, as the engine does when it hands the job to the phone.
    items.beginNext();
    quint64 sum = 0;
    for (int i = 0; i < reports.size(); ++i) {
        OneKeyItemRecord done = reports.at(i) < 0 ? OneKeyItemRecord() : reported.at(reports.at(i));
        // A photo's report names it by its id and key alone.
        if (code == OneKeyPhotoExportOnly && reports.at(i) >= 0)
            done.m_name = QStringLiteral("IMG.JPG");
        // The last argument is true only for reports that arrive before the Stop.
        QVERIFY(ReportedItem::reportDone(&items, code, done, i < stoppedAfter) >= 0);
        sum += done.m_size;
    }
    QString letters;
    for (const ReportedItem &item : items.items())
        letters += QLatin1Char("NRDF"[int(item.state)]);
    QCOMPARE(letters, record);
    // The counts follow every change of state.
    for (RunItemState state :
         {RunItemState::NeverBegun, RunItemState::Running, RunItemState::Done, RunItemState::Failed})
        QCOMPARE(items.count(state), int(letters.count(QLatin1Char("NRDF"[int(state)]))));
    // The job's figure is what the phone reported done.
    QCOMPARE(ReportedItem::doneSize(items), sum);
}

// ---- Stopped jobs ----------------------------------------------------------------------

namespace {
// A report of a job posted in generation.
OneKeyClearItem reportOf(quint64 generation)
{
    // Keeps the one-byte item from cleaned() but moves it into another job's generation.
    OneKeyClearItem result = cleaned(1);
    result.generation = generation;
    return result;
}
} // namespace

// Each stopped job is found only through its own run and the generation it was posted in. A report
// from a later generation ends every job stopped before it.
void TestOneKeyCleanPages::lateReportsOfEachStoppedJob()
{
    // Two deletions stopped one after the other, then a junk clean: each late item belongs
    // to the job posted in its generation, and to no other run's.
    using Reporter = FreedSpaceLedger::Reporter;
    // exports and junk are two separate runs; each begin() posts a job in a new generation, which
    // stopGeneration() returns.
    FreedSpaceLedger ledger;
    RunGuard exports;
    RunGuard junk;
    exports.begin();
    const quint64 first = exports.stopGeneration();
    // The first stopped deletion had 100 bytes reported before its Stop; that figure is kept with
    // the job.
    ledger.stopped(Reporter::Exports, exports, OneKeyLargeFilesExportThenDelete, 100, FreedSpaceLedger::Mark());
    // Raises the stop on all jobs, so the next begin() posts in a later generation.
    StopToken::raiseAll();
    exports.begin();
    const quint64 second = exports.stopGeneration();
    ledger.stopped(Reporter::Exports, exports, OneKeyPhotoExportThenDelete, 0, FreedSpaceLedger::Mark());
    StopToken::raiseAll();
    junk.begin();
    ledger.stopped(Reporter::Junk, junk, 0, 0, FreedSpaceLedger::Mark());
    StopToken::raiseAll();

    FreedSpaceLedger::StoppedJob *job = ledger.lateReportOf(Reporter::Exports, reportOf(first));
    QVERIFY2(job, "the first stopped deletion no longer reports once a second one stopped");
    QCOMPARE(job->code, int(OneKeyLargeFilesExportThenDelete));
    QCOMPARE(job->reported, quint64(100));
    job = ledger.lateReportOf(Reporter::Exports, reportOf(second));
    QVERIFY(job);
    QCOMPARE(job->code, int(OneKeyPhotoExportThenDelete));
    // Not another run's generation, nor one in which no job of the run stopped.
    QCOMPARE(ledger.lateReportOf(Reporter::Exports, reportOf(junk.stopGeneration())), nullptr);
    QCOMPARE(ledger.lateReportOf(Reporter::Junk, reportOf(first)), nullptr);
    // The current generation is later than every stop, so no stopped job belongs to it.
    QCOMPARE(ledger.lateReportOf(Reporter::Exports, reportOf(StopToken::generation())), nullptr);
    // A job posted after the second stop reported: the jobs before it have ended.
    ledger.heard(junk.stopGeneration());
    QCOMPARE(ledger.lateReportOf(Reporter::Exports, reportOf(first)), nullptr);
    QCOMPARE(ledger.lateReportOf(Reporter::Exports, reportOf(second)), nullptr);
    QVERIFY(ledger.lateReportOf(Reporter::Junk, reportOf(junk.stopGeneration())));
}

void TestOneKeyCleanPages::stoppedJobsEndWithThePhone()
{
    // A job stopped on one phone reports nothing once another phone has connected, nor
    // once that phone has left.
    using Reporter = FreedSpaceLedger::Reporter;
    // Runs twice: once with the phone leaving before another connects, and once with another
    // simply connecting.
    for (bool leaves : {false, true}) {
        FreedSpaceLedger ledger;
        RunGuard exports;
        exports.begin();
        ledger.stopped(Reporter::Exports, exports, OneKeyLargeFilesExportThenDelete, 0, FreedSpaceLedger::Mark());
        StopToken::raiseAll();
        QVERIFY(ledger.lateReportOf(Reporter::Exports, reportOf(exports.stopGeneration())));
        if (leaves)
            ledger.deviceLeft(FreedSpaceLedger::Mark());
        ledger.deviceConnected(QStringLiteral("another phone"));
        QVERIFY2(!ledger.lateReportOf(Reporter::Exports, reportOf(exports.stopGeneration())),
                 leaves ? "kept once the phone left" : "kept when another phone connected");
        // Either way the ledger resets exactly once, so leaving and then connecting does not count
        // as two resets.
        QCOMPARE(ledger.resetCount(), 1);
    }
}

namespace {
// The report of the end task the stopped job last posted, as if posted in generation.
OneKeyClearItem endReportOf(const StoppedJobWait::Job &job, quint64 generation)
{
    OneKeyClearItem result = reportOf(generation);
    // m_firstNumber carries the end task's id, which the wait matches against the one it expects.
    result.item.m_firstNumber = job.endTask();
    return result;
}
} // namespace

// The wait matches an end report by task and generation: a report posted before the task, or of a
// task dropped by a later Stop, never settles it.
void TestOneKeyCleanPages::stoppedJobEndIsItsOwnReport()
{
    // A stopped clean waits for the end task it posted last: an end task posted before
    // (another stopped clean's, or its own that a later Stop dropped) is not its report.
    StoppedJobWait wait(OneKeyTempFiles);
    const quint64 before = StopToken::generation();
    // Moves to a new generation, so the first job is posted after the report made in before.
    StopToken::raiseAll();
    StoppedJobWait::Job *first = &wait.begin(FreedSpaceLedger::Mark(), 0);
    const quint64 posted = StopToken::generation();
    const OneKeyClearItem dropped = endReportOf(*first, posted);
    QVERIFY2(!wait.endReportOf(endReportOf(*first, before)), "an earlier end task taken for this wait's");
    // A later Stop drops the task: nothing counts until it is posted again.
    CController::GetInstance()->StopAll();
    QVERIFY(!wait.isCurrent());
    QVERIFY(!wait.endReportOf(dropped));
    QVERIFY(!wait.endReportOf(endReportOf(*first, StopToken::generation())));
    wait.postAgain();
    QVERIFY(wait.isCurrent());
    // The task posted again is new, so the report of the dropped one still does not match.
    QVERIFY2(!wait.endReportOf(dropped), "the dropped end task taken for the one posted again");

    // A second clean stops before the phone has ended the first one's job: it keeps its
    // own wait, the stopped page shows it, and each end task reports for its own job.
    StoppedJobWait::Job *second = &wait.begin(FreedSpaceLedger::Mark(), 0);
    QVERIFY(wait.isShown(second));
    QVERIFY(!wait.isShown(first));
    const quint64 now = StopToken::generation();
    // A report matches once; the same report heard again returns null.
    QCOMPARE(wait.endReportOf(endReportOf(*second, now)), second);
    QVERIFY2(!wait.endReportOf(endReportOf(*second, now)), "one end heard twice");
    QCOMPARE(wait.endReportOf(endReportOf(*first, now)), first);
    // With both ends heard, nothing is waiting for a report.
    QVERIFY(!wait.isCurrent());
    // The first one measured, the second one still waits for its minute.
    wait.finish(first);
    // Finishing the first job leaves the second at the front; it is also the one whose end came
    // alone.
    QCOMPARE(wait.first(), second);
    QCOMPARE(wait.endedAlone(), second);
    wait.endAll();
    QVERIFY(!wait.isActive());
}

// A stopped compression whose end task could not read the phone (it had left, the window
// not yet told): what it worked on and counted waits for the cut-off the phone's leaving
// makes, until the phone changes or the next job is posted (the phone had not left).
void TestOneKeyCleanPages::stoppedJobEndUnreadWaitsForACutOff()
{
    // The compression's end task reported, but it read the phone through an empty mark, so no
    // freed figure can be worked out.
    FreedSpaceLedger ledger;
    StoppedJobWait wait(OneKeyPhotoCompress);
    FreedSpaceLedger::Mark mark;
    mark.deviceId = QStringLiteral("phone");
    mark.freeBefore = 5000;
    // One photo the job worked on, at 400 bytes, kept until a cut-off decides it.
    const QList<FreedSpaceLedger::JobItem> photos = {{OneKeyPhotoExport, QStringLiteral("1/a.jpg"), 400, true}};
    // Runs twice: the wait is ended once by endAll() and once by the next job being posted.
    for (const bool nextJob : {false, true}) {
        StoppedJobWait::Job *job = &wait.begin(mark, 100, photos);
        QVERIFY(wait.endReportOf(endReportOf(*job, StopToken::generation())));
        const FreedSpaceLedger::Mark unread;
        std::optional<quint64> figure;
        // settle() returns false and leaves the figure empty because the mark it received is
        // unread, yet the job and its free-space mark of 5000 stay.
        QVERIFY(!wait.settle(job, &ledger, &unread, &figure));
        QVERIFY(!figure);
        QVERIFY(!wait.isCurrent());
        QVERIFY(!wait.endedAlone());
        QVERIFY(wait.first());
        QCOMPARE(wait.first()->mark.freeBefore, qint64(5000));
        const FreedSpaceLedger::Unreported kept = wait.unreported();
        QCOMPARE(kept.items.size(), 1);
        // The 100 bytes counted before the Stop are kept under the photo-export kind with the
        // item.
        QCOMPARE(kept.counted.value(OneKeyPhotoExport), quint64(100));
        if (nextJob)
            wait.jobPosted();
        else
            wait.endAll();
        QVERIFY(!wait.first());
        QVERIFY(wait.unreported().items.isEmpty());
    }
    // Nothing kept was ever settled, so the ledger never added a freed figure.
    QCOMPARE(ledger.total(), quint64(0));
}

// ---- Progress page ---------------------------------------------------------------------

void TestOneKeyCleanPages::progressCounters_data()
{
    // expression picks the compression page, which shows bytes saved, over the backup page, which
    // shows a count. count is the item being worked on, value the bytes saved, figure the expected
    // text and percent the bar.
    QTest::addColumn<bool>("expression");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("count");
    QTest::addColumn<qulonglong>("value");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("percent");
    QTest::newRow("first backup of 4") << false << 4 << 1 << qulonglong(0) << "0/4" << 25;
    // The backup text shows count − 1 of total, and the bar takes count × 100 / total truncated: 3
    // × 100 / 7 = 300 / 7 → 42.
    QTest::newRow("third backup of 7: truncated") << false << 7 << 3 << qulonglong(0) << "2/7" << 42;
    QTest::newRow("last backup of 10") << false << 10 << 10 << qulonglong(0) << "9/10" << 100;
    // With a total of 0 the bar stays at 0 instead of dividing by zero.
    QTest::newRow("backup with no total: no division") << false << 0 << 1 << qulonglong(0) << "0/0" << 0;
    // The text still says 4/2, but the bar stops at 100.
    QTest::newRow("more than the total: clamped") << false << 2 << 5 << qulonglong(0) << "4/2" << 100;
    // 1048576 bytes is exactly 1024 KiB and stays in KB; one byte more steps up to 1.00MB. The bar
    // is 2 × 100 / 4 = 50.
    QTest::newRow("saving 1 MiB, 2 of 4") << true << 4 << 2 << qulonglong(1048576) << "1024.00KB" << 50;
    QTest::newRow("saving one byte more") << true << 4 << 2 << qulonglong(1048577) << "1.00MB" << 50;
    QTest::newRow("saving nothing") << true << 4 << 1 << qulonglong(0) << "0.00Byte" << 25;
    QTest::newRow("saving with no total") << true << 0 << 3 << qulonglong(10) << "10.00Byte" << 0;
}

void TestOneKeyCleanPages::progressCounters()
{
    QFETCH(bool, expression);
    QFETCH(int, total);
    QFETCH(int, count);
    QFETCH(qulonglong, value);
    QFETCH(QString, figure);
    QFETCH(int, percent);
    TaskExecuteView view(nullptr, expression ? OneKeyPage::PhotoCompressing : OneKeyPage::PhotoBackingUp);
    view.SetMaxSize(total);
    // After the percent phase starts the bar already shows 1, before any data arrives.
    view.StartPercentPhase();
    QProgressBar *bar = view.progressPanel()->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(bar->value(), 1);
    if (expression)
        view.SetExpressionData(count, value);
    else
        view.SetExportData(count);
    const QString text = view.infoLabel()->text();
    const QString lead = expression ? QStringLiteral("You are saving ") : QStringLiteral("Exporting photos ");
    // The figure sits in its own orange span right after the lead text, so the check matches the
    // markup around it.
    QVERIFY2(text.contains(lead + QStringLiteral("</span><span style=\" font-weight:400; color:#f7961f;\"> ") + figure
                           + QStringLiteral("</span>")),
             qPrintable(text));
    QCOMPARE(bar->value(), percent);
}

void TestOneKeyCleanPages::progressStop_data()
{
    // Each progress page's Stop names the stopped page it leads to: the junk page goes to the junk
    // stop page, while both photo jobs go to the compression stop page.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("target");
    QTest::newRow("junk clean") << int(OneKeyPage::JunkCleaning) << int(OneKeyPage::JunkStopped);
    QTest::newRow("photo backup") << int(OneKeyPage::PhotoBackingUp) << int(OneKeyPage::CompressStopped);
    QTest::newRow("compression") << int(OneKeyPage::PhotoCompressing) << int(OneKeyPage::CompressStopped);
}

void TestOneKeyCleanPages::progressStop()
{
    QFETCH(int, page);
    QFETCH(int, target);
    TaskExecuteView view(nullptr, page);
    QVERIFY(!view.IsCancelled());
    const quint64 generation = StopToken::generation();
    quint64 generationAtSignal = 0;
    // Records the generation while the signal is being delivered; unchanged from before the click,
    // it shows the page raised no stop itself.
    connect(&view, &TaskExecuteView::onClickedCancel, this, [&] { generationAtSignal = StopToken::generation(); });
    QSignalSpy cancelled(&view, &TaskExecuteView::onClickedCancel);
    QTest::mouseClick(view.stopButton(), Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(cancelled.at(0).at(0).toInt(), target);
    // The page asks for the stop and stops nothing itself: the model's run stops its jobs.
    // No box was shown.
    QCOMPARE(generationAtSignal, generation);
    // The page sets no result code for a cancel; it stays -1.
    QCOMPARE(view.GetResultCode(), -1);
    QVERIFY(view.IsCancelled());
}

void TestOneKeyCleanPages::progressViewData()
{
    // The junk clean page starts with its plain wait text.
    TaskExecuteView view(nullptr, OneKeyPage::JunkCleaning);
    const QString before = view.infoLabel()->text();
    QCOMPARE(before, QStringLiteral("Clearing junk files. Please wait. "));
    view.SetViewData(1, 2048);
    QCOMPARE(view.doneCount(), quint64(1));
    QCOMPARE(view.accumulated(), quint64(2048));
    // The counts are kept, but with no maximum set the text is not touched.
    QCOMPARE(view.infoLabel()->text(), before); // no maximum: no text
    view.SetMaxValue(3);
    view.SetViewData(1, 1024);
    // The byte figure accumulates: 2048 from before plus 1024 now make 3072, which shows as
    // 3.00KB.
    QVERIFY(view.infoLabel()->text().contains(QStringLiteral("3.00KB")));
}

// ---- App manager -----------------------------------------------------------------------

void TestOneKeyCleanPages::appIconPath_data()
{
    QTest::addColumn<QString>("name");
    // own is true only when the app's own icon must be used; any other name falls back to the
    // default icon in the skin folder.
    QTest::addColumn<bool>("own");
    QTest::newRow("an icon of its own") << "Maps" << true;
    QTest::newRow("no icon file") << "Weather" << false;
    // Tries to point out of the icon folder to the default icon itself; it is refused as a name,
    // whatever file exists.
    QTest::newRow("a separator") << "../../skin/app_default" << false;
    QTest::newRow("a slash") << "a/b" << false;
    QTest::newRow("a backslash") << "a\\b" << false;
    QTest::newRow("two dots") << ".." << false;
    // An icon with this name is saved below, so this row is refused for its control character and
    // not for a missing file.
    QTest::newRow("a control character") << QStringLiteral("Ma\x01ps") << false;
    QTest::newRow("empty") << "" << false;
}

void TestOneKeyCleanPages::appIconPath()
{
    QFETCH(QString, name);
    QFETCH(bool, own);
    const QString folder = AppStyle::instance().tempPath() + QStringLiteral("appIconTemp/");
    // A 28 × 28 red image serves as the icon saved for the names that do exist.
    QImage icon(28, 28, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(folder + QStringLiteral("Maps.png")));
    QVERIFY(icon.save(folder + QStringLiteral("Ma\x01ps.png")));
    const QString path = AppManagerView::iconPathFor(name);
    QCOMPARE(path, own ? folder + name + QStringLiteral(".png")
                       : AppStyle::instance().skinPath() + QStringLiteral("app_default.png"));
    // Whichever path is returned, a file exists there.
    QVERIFY(QFile::exists(path));
}

void TestOneKeyCleanPages::appTicksAndSelectAll()
{
    const QList<AppResultInfo> apps = {app(QStringLiteral("com.a"), QStringLiteral("Alpha"), 1000),
                                       app(QStringLiteral("com.b"), QStringLiteral("Beta"), 2048),
                                       app(QStringLiteral("com.c"), QStringLiteral("Gamma"), 3000000)};
    setStoreApps(apps);
    AppManagerView page(nullptr);
    // The header box starts ticked; ClearSelectAll unticks it before the apps are loaded.
    QVERIFY(page.selectAllBox()->isChecked());
    page.ClearSelectAll();
    page.SetApps(apps);
    ZuStyleTableWidget *table = page.table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(1, AppManagerView::VersionColumn)->text(), QStringLiteral("1.0"));
    // 2048 bytes is 2 KiB, formatted with two decimals.
    QCOMPARE(table->item(1, AppManagerView::SizeColumn)->text(), QStringLiteral("2.00KB"));
    // The name column holds a cell widget whose label shows the app's name.
    QCOMPARE(qobject_cast<ZuTableSubWidget *>(table->cellWidget(2, AppManagerView::NameColumn))->nameLabel()->text(),
             QStringLiteral("Gamma"));
    QVERIFY(!page.removeButton()->isEnabled());
    QCOMPARE(page.selectAllBox()->checkState(), Qt::Unchecked);

    auto box = [&](int row) {
        return qobject_cast<AppManagerSubWidget *>(table->cellWidget(row, AppManagerView::CheckColumn))->checkBox();
    };
    // Ticking every row one by one also ticks the header box.
    for (int row = 0; row < 3; ++row)
        clickBox(box(row));
    QCOMPARE(page.selectAllBox()->checkState(), Qt::Checked);
    QVERIFY(page.removeButton()->isEnabled());
    clickBox(box(1));
    // One row unticked makes the header box partly checked, and the change is written through to
    // the store's copy of that app.
    QCOMPARE(page.selectAllBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(storeApps().at(1).checked, false);
    QCOMPARE(storeApps().at(2).checked, true);
    QCOMPARE(page.apps().at(2).checked, true);
    clickBox(box(0));
    clickBox(box(2));
    QCOMPARE(page.selectAllBox()->checkState(), Qt::Unchecked);
    QVERIFY(!page.removeButton()->isEnabled());

    // The header box ticks all, then unticks all, in the page and in the store.
    clickBox(page.selectAllBox());
    for (int row = 0; row < 3; ++row)
        QVERIFY(box(row)->isChecked());
    QVERIFY(page.removeButton()->isEnabled());
    clickBox(page.selectAllBox());
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!box(row)->isChecked());
        QVERIFY(!page.apps().at(row).checked);
        QVERIFY(!storeApps().at(row).checked);
    }
    QVERIFY(!page.removeButton()->isEnabled());
    // Clicking the header sorts nothing.
    QVERIFY(!table->horizontalHeader()->isEnabled());
    QVERIFY(!table->isSortingEnabled());
}

void TestOneKeyCleanPages::appEmptyTable()
{
    AppManagerView page(nullptr);
    page.ClearSelectAll();
    page.SetApps({});
    // With no rows there is nothing to tick, so the header box stays unticked and Remove stays
    // off.
    clickBox(page.selectAllBox());
    QCOMPARE(page.selectAllBox()->checkState(), Qt::Unchecked);
    QVERIFY(!page.removeButton()->isEnabled());
    // Nothing ticked: Remove asks nothing and requests nothing.
    QSignalSpy requested(&page, &AppManagerView::removeRequested);
    page.SLOT_UninstallCheckedApp();
    QCOMPARE(requested.count(), 0);
}

void TestOneKeyCleanPages::appRemoveWithoutDeviceChangesNothing()
{
    RecordingShellServices shell;
    const QList<AppResultInfo> apps = {app(QStringLiteral("com.a"), QStringLiteral("Alpha"), 1000)};
    setStoreApps(apps);
    AppManagerView page(nullptr);
    page.ClearSelectAll();
    page.SetApps(apps);
    // Ticks the single app through the header box, which turns Remove on.
    clickBox(page.selectAllBox());
    QVERIFY(page.removeButton()->isEnabled());
    QSignalSpy requested(&page, &AppManagerView::removeRequested);
    ZuMessageBox::setNextAnswer(ZuMessageBox::No);
    QTest::mouseClick(page.removeButton(), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Remove the selected apps?"));
    QCOMPARE(requested.count(), 0);
    // Confirmed, the page asks the model's run; it posts and locks nothing itself.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    QTest::mouseClick(page.removeButton(), Qt::LeftButton);
    // After a Yes the page only emits the request; the tab calls stay empty, so the page has
    // locked nothing.
    QCOMPARE(requested.count(), 1);
    QVERIFY(shell.tabsCalls.isEmpty());
    // The run found no device: the page says so and stays as it was.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Called as the run would call it when no device is there; the page shows a box and returns to
    // its idle state.
    page.tellNotStarted();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QStringLiteral("could not be removed")));
    QVERIFY(!page.isRemoving());
    // No row was marked as being removed, and the store still holds the app.
    QCOMPARE(page.markerOf(0), QString());
    QVERIFY(page.backButton()->isEnabled());
    QCOMPARE(storeApps().size(), 1);
}

// ---- Looks -------------------------------------------------------------------------------

void TestOneKeyCleanPages::looks_data()
{
    // Each row loads the named translation and checks that every page's labels fit their text.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("French") << QStringLiteral("French");
    QTest::newRow("German") << QStringLiteral("German");
}

void TestOneKeyCleanPages::looks()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Loads the compiled translation from the build's language folder; a missing file fails the
    // row here.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    for (int category :
         {OneKeyCrashLogs, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyStorageFiles, OneKeyITunesCaches})
        setJunkList(category, items(3, quint64(category) * 40000));
    {
        JunkCleanScanResultView junk(nullptr);
        for (int category :
             {OneKeyCrashLogs, OneKeyPhotoCaches, OneKeyDownloadedTemp, OneKeyStorageFiles, OneKeyITunesCaches})
            junk.UpdateResult(category);
        // Every page is shown at the same window size before its labels are checked.
        junk.resize(866, 610);
        junk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&junk));
        QVERIFY(!junk.findChild<QLabel *>(QStringLiteral("label_3"))->pixmap(Qt::ReturnByValue).isNull());
        checkLabelsFit(&junk);
        // The header keeps off the title bar.
        QVERIFY(junk.findChild<QLabel *>(QStringLiteral("label_3"))->y() >= 24);
    }
    {
        // The scanning page: the minute text sits in its panel, no empty box below it.
        ZuStyleScanProcessView scanning(AppStyle::instance().skinPath() + QStringLiteral("files_scanning.gif"), nullptr,
                                        OneKeyPage::QuickScanning);
        scanning.resize(866, 610);
        scanning.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scanning));
        // Starting the animation with its forecast makes the minute text appear, so its place can
        // be checked.
        scanning.startGifWithForecast();
        QApplication::processEvents();
        auto *panel = scanning.findChild<QWidget *>(QStringLiteral("widgetPro"));
        for (const char *name : {"label_gif", "label_time"}) {
            auto *label = panel->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label->isVisible(), name);
            // Maps each label's bottom edge into the panel; it must not fall below the panel's
            // height.
            QVERIFY2(label->mapTo(panel, QPoint(0, label->height())).y() <= panel->height(), name);
        }
        QCOMPARE(scanning.findChild<QFrame *>(QStringLiteral("frame"))->frameShape(), QFrame::NoFrame);
        checkLabelsFit(&scanning);
    }
    for (int page :
         {int(OneKeyPage::JunkCleaning), int(OneKeyPage::PhotoBackingUp), int(OneKeyPage::PhotoCompressing)}) {
        TaskExecuteView progress(nullptr, page);
        progress.resize(866, 610);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        QVERIFY(progress.movie() && progress.movie()->isValid());
        QVERIFY(!progress.findChild<QLabel *>(QStringLiteral("labelImageMini"))->pixmap(Qt::ReturnByValue).isNull());
        checkLabelsFit(&progress);
        // The junk page has no percent phase. The two photo pages are filled to 40 of 40, and one
        // with a large byte figure, so the longest texts are checked too.
        if (page != OneKeyPage::JunkCleaning) {
            progress.SetMaxSize(40);
            progress.StartPercentPhase();
            // 987654321 bytes gives a figure several digits wide in the MB range.
            page == OneKeyPage::PhotoBackingUp ? progress.SetExportData(40) : progress.SetExpressionData(40, 987654321);
            checkLabelsFit(&progress);
        }
    }
    {
        const QList<AppResultInfo> apps = {
            app(QStringLiteral("com.a"), QStringLiteral("Alpha"), 1000),
            app(QStringLiteral("com.b"), QStringLiteral("A name far too long to fit"), 2048)};
        setStoreApps(apps);
        AppManagerView page(nullptr);
        page.ClearSelectAll();
        page.SetApps(apps);
        page.resize(866, 610);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *cell = qobject_cast<ZuTableSubWidget *>(page.table()->cellWidget(0, AppManagerView::NameColumn));
        QVERIFY(!cell->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        checkLabelsFit(&page);
        // "App" sits on the line of the other headers.
        const int headerMiddle = QRect(0, 0, 1, page.table()->horizontalHeader()->height()).center().y();
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelApp"))->geometry().center().y(), headerMiddle);
    }
    {
        // Some picked apps stayed on the device.
        ImageCompressionFinshed page(nullptr, OneKeyPage::AppsRemoved);
        // With some apps left, the page is not the success page, and a released figure of over
        // four GB has to fit too.
        page.setSomeAppsStayed(true);
        page.SetReleasedSize(4402333333);
        page.resize(866, 610);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!page.isSuccessPage());
        checkLabelsFit(&page);
    }
    // Removed before the translator goes out of scope, so the English texts that other tests
    // compare against come back.
    QCoreApplication::removeTranslator(&translator);
}

// Creates the QApplication the widgets need, then runs each private slot in declaration order.
QTEST_MAIN(TestOneKeyCleanPages)
#include "TestOneKeyCleanPages.moc"
