// The one-key pages on their own, without a device: the page model's result pages, the
// releasable-space estimate, the device folder name, the finished page's modes, the start
// page's last-clean rows and the overall result's category rows.
#include "AppStyle.h"
#include "CacheCleanProcessView.h"
#include "LabelsFit.h"
#include "DeviceFolderName.h"
#include "DeviceSettingsFiles.h"
#include "GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "LargeFilesProcessView.h"
#include "ModalAnswerer.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeyPage.h"
#include "OneScanResultSubWidget.h"
#include "PageTestFolder.h"
#include "QuickScanFlag.h"
#include "ReleasableSpace.h"
#include "RunGuard.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuOneKeyClearModel.h"
#include "RecordingShellServices.h"
#include "ZuStyleButton.h"
#include "ZuStyleScanProcessView.h"

#include <zudriver_sim.h>

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QSettings>
#include <QTimer>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>

#include <functional>
#include <memory>
#include <mutex>

namespace {
// A progress page with a Stop box, and what the box does while it is up.
enum class StopPage { Scan, TempClean, LargeExport };
// The Stop box is modal, so each value names an event inside its loop before the box is answered:
// the guarded run ends, a new run begins, or the window is minimised.
enum class WhileAsking { Nothing, RunEnded, NewRunBegan, Minimised };
} // namespace

// QTest::addColumn and QFETCH only accept types known to the meta-type system, so both enums are
// registered before the data tables use them.
Q_DECLARE_METATYPE(StopPage)
Q_DECLARE_METATYPE(WhileAsking)

namespace {
// One gibibyte, 2^30 bytes. Every device size in the tables is built from it, so a 64 GiB total
// with 16 GiB free means 48 GiB used, 75 % full.
const qint64 GiB = qint64(1) << 30;
// init() puts this device id into the global store. The tables use it as the record key and as the
// expected folder name, and in lower case as a letter-case variant.
const QString kDevice = QStringLiteral("00008110-001A34E20C38801E");

// Builds a clean-size record for one device id. Date and size default to "0", and the estimate
// rows show that a used-space value of "0" counts the same as having no record.
CleanSizeRecord record(const QString &id, const QString &used, const QString &date = QStringLiteral("0"),
                       const QString &size = QStringLiteral("0"))
{
    CleanSizeRecord r(id);
    r.m_lastAllCleanDate = date;
    r.m_allCleanSize = size;
    r.m_lastDevUsedSpaceSize = used;
    return r;
}

// Builds one scan-result entry with a name and a byte size, the form the global one-key result
// lists hold.
OneKeyItemRecord item(const QString &name, quint64 size)
{
    OneKeyItemRecord r;
    r.m_name = name;
    r.m_size = size;
    return r;
}

// Writes the device the pages read straight into the global store. A test can therefore change
// total and free space between two calls on the same page, and free space -1 is the no-device case
// in the tables.
void setDevice(const QString &id, qint64 total, qint64 free, const QString &name = QStringLiteral("Emma's iPhone"),
               const QString &type = QStringLiteral("iPhone"))
{
    DeviceInfoRecord &info = CGlobalData::GetInstance()->m_deviceInfo;
    info.m_deviceId = id;
    info.m_totalSpace = total;
    info.m_freeSpace = free;
    info.m_deviceName = name;
    info.m_deviceType = type;
}
} // namespace

// Catches what the pages hand to QDesktopServices.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Takes over the three schemes the pages open, so a click records its URL here instead of
    // starting a browser or file manager.
    UrlSink()
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "handle");
    }
    // Gives the schemes back so that a later test does not route URLs to a destroyed sink.
    ~UrlSink() override
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Every URL handed over, in the order the clicks opened them.
    QList<QUrl> urls;
public slots:
    // This has to be a slot, because setUrlHandler calls it by the name given in the constructor.
    void handle(const QUrl &url) { urls.append(url); }
};

// Qt Test class. Each private slot is a test, and a slot ending in _data fills the rows for the
// test of the same name.
class TestOneKeyPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test function and before each of its data rows.
    void init();

    void resultPageShown_data();
    void resultPageShown();
    void deviceConnectedResetsTotalAndShowsStart();
    void scanWithoutDeviceTellsAndUnlocks_data();
    void scanWithoutDeviceTellsAndUnlocks();

    void estimate_data();
    void estimate();
    void estimateReadsStoreAndFile();

    void deviceFolderName_data();
    void deviceFolderName();
    void outputFolderIsCheckedName();

    void finishedModes_data();
    void finishedModes();
    void finishedDoneFollowsQuickScanFlag();
    void finishedShareLinksAreSettings();
    void finishedOpensFolderMadeWithMkpath();
    void finishedCompressedSum();
    void finishedSuccessAnimationReplays();

    void startPageLastClean_data();
    void startPageLastClean();
    void startPageTempWithNothingToCleanOnlyTells();
    void startPageQuickScanOnce();

    void junkRowCrashLogRule_data();
    void junkRowCrashLogRule();
    void cacheRowRemark();
    void releasedTotal();
    void backAsksFirst_data();
    void backAsksFirst();

    void tempProgressEstimate_data();
    void tempProgressEstimate();
    void tempProgressLooks_data();
    void tempProgressLooks();
    void stopAnswersOnlyItsRun_data();
    void stopAnswersOnlyItsRun();

private:
    void writeRecords(std::vector<CleanSizeRecord> records);
    // Kept for the whole run; initTestCase stops all tests if it is not valid.
    PageTestFolder m_dir;
};

void TestOneKeyPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestOneKeyPages::init()
{
    // Removing both files starts each row with no clean records and no link overrides, so writes
    // from an earlier row cannot leak in.
    QFile::remove(settingsFilePath(kCleanSizeConfigFileName));
    QFile::remove(settingsFilePath(kConfigIniFileName));
    QuickScanFlag::set(false);
    ZuMessageBox::clearNextAnswers();
    CGlobalData *store = CGlobalData::GetInstance();
    // The shared scan result is guarded by the store's own mutex, which is held only while the
    // result is replaced.
    std::lock_guard<std::mutex> locker(store->mutex());
    store->m_oneKeyResult = OneKeyScanResult();
    // The default device is 64 GiB with 16 GiB free. Several expectations below, such as
    // 1234803097, assume exactly this state.
    setDevice(kDevice, 64 * GiB, 16 * GiB);
}

void TestOneKeyPages::writeRecords(std::vector<CleanSizeRecord> records)
{
    // Hands the records to writeCleanSizeConfig. That writes the clean-size file which the
    // no-argument estimate and the start page read back.
    writeCleanSizeConfig(&records);
}

// ---- Page model ----------------------------------------------------------------------

void TestOneKeyPages::resultPageShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("shown");
    for (int page = 0; page < OneKeyPage::Count; ++page) {
        // Only these six indices are result pages; every other index must report false.
        const bool shown = page == 2 || page == 4 || page == 12 || page == 17 || page == 24 || page == 30;
        QTest::addRow("page %d", page) << page << shown;
    }
}

void TestOneKeyPages::resultPageShown()
{
    // A fresh model builds one stacked page per index and starts on Start with no result page
    // shown. After SwitchPage it reports the chosen page and whether that page is a result page.
    QFETCH(int, page);
    QFETCH(bool, shown);
    ZuOneKeyClearModel model(nullptr);
    QCOMPARE(model.stackedWidget()->count(), int(OneKeyPage::Count));
    QCOMPARE(model.currentPage(), int(OneKeyPage::Start));
    QVERIFY(!model.IsResultPageShown());
    model.SwitchPage(page);
    QCOMPARE(model.currentPage(), page);
    QCOMPARE(model.IsResultPageShown(), shown);
}

void TestOneKeyPages::deviceConnectedResetsTotalAndShowsStart()
{
    // A device connection must undo a run in progress. It clears the quick-scan flag, returns to
    // Start, zeroes the released total and resets the pages exactly once, as counted by
    // resetCount.
    ZuOneKeyClearModel model(nullptr);
    model.show();
    model.SwitchPage(OneKeyPage::LargeFiles);
    const int resets = model.resetCount();
    QuickScanFlag::set(true);
    model.onDeviceConnected();
    QVERIFY(!QuickScanFlag::isSet());
    QCOMPARE(model.currentPage(), int(OneKeyPage::Start));
    QCOMPARE(model.totalReleased(), quint64(0));
    QCOMPARE(model.resetCount(), resets + 1);
    // A start page that hid itself for a scan comes back with it.
    model.page(OneKeyPage::Start)->hide();
    model.resetPages();
    QVERIFY(model.page(OneKeyPage::Start)->isVisible());
}

void TestOneKeyPages::scanWithoutDeviceTellsAndUnlocks_data()
{
    QTest::addColumn<QString>("slot");
    QTest::newRow("quick scan") << "SlotOneKeyScanAll";
    QTest::newRow("junk") << "SlotOneKeyScanJunk";
    QTest::newRow("photos") << "SlotOneKeyScanImage";
    QTest::newRow("large files") << "SlotOneKeyScanLargeFile";
    QTest::newRow("apps") << "SlotOneKeyScanApp";
}

void TestOneKeyPages::scanWithoutDeviceTellsAndUnlocks()
{
    // With the simulated driver reset, no device is attached. Each scan slot must then show one
    // box, answered by the queued Ok, and leave Start visible with no scan running.
    QFETCH(QString, slot);
    ZuSimReset(); // no device attached
    RecordingShellServices services;
    ZuOneKeyClearModel model(nullptr);
    model.show();
    // Quick Scan hides the start page before the model posts.
    model.page(OneKeyPage::Start)->hide();
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Slots are called by name through the meta-object so the rows can list them as strings.
    // invokeMethod returns false for an unknown name, which fails the check.
    QVERIFY(QMetaObject::invokeMethod(&model, slot.toLatin1().constData()));
    // Zero pending answers proves that the box was shown and used up the queued Ok.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().contains(QLatin1String("scan could not start")));
    QCOMPARE(model.currentPage(), int(OneKeyPage::Start));
    QVERIFY(model.page(OneKeyPage::Start)->isVisible());
    QVERIFY(!model.isScanRunning());
    // The shell must have recorded exactly two tab calls, false and then true, so whatever was
    // locked for the attempt is unlocked after the failure.
    QCOMPARE(services.tabsCalls, (QList<bool>{false, true}));
}

// ---- Estimate ----------------------------------------------------------------------

void TestOneKeyPages::estimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<QString>("recorded"); // "LastDevUsedSpaceSize"; recordId empty: no record
    QTest::addColumn<quint64>("expected");

    // Without a record the estimate depends on the fill level alone. With 48 of 64 GiB used it is
    // 1234803097.
    QTest::newRow("no record, 75 % full") << 64 * GiB << 16 * GiB << QString() << QString() << quint64(1234803097);
    QTest::newRow("value 0 is no record") << 64 * GiB << 16 * GiB << kDevice << "0" << quint64(1234803097);
    // With a matching record the rows equal the used-space change divided by 40, rounded down. For
    // example, 48 GiB now against 40 GiB recorded is 8 GiB, and 8 GiB / 40 = 214748364. A fall of
    // 8 GiB gives the same value.
    QTest::newRow("used grew 8 GiB") << 64 * GiB << 16 * GiB << kDevice << QString::number(40 * GiB)
                                     << quint64(214748364);
    QTest::newRow("used fell 8 GiB") << 64 * GiB << 16 * GiB << kDevice << QString::number(56 * GiB)
                                     << quint64(214748364);
    // The 1 GiB threshold is inclusive: 48 - 47 GiB is exactly 2^30 bytes, and 2^30 / 40 =
    // 26843545. One byte less, or anything within 1 GiB, gives 0.
    QTest::newRow("change exactly 1 GiB")
        << 64 * GiB << 16 * GiB << kDevice << QString::number(47 * GiB) << quint64(26843545);
    QTest::newRow("change 1 GiB - 1") << 64 * GiB << 16 * GiB << kDevice << QString::number(47 * GiB + 1) << quint64(0);
    QTest::newRow("within 1 GiB") << 64 * GiB << 16 * GiB << kDevice << QString::number(48 * GiB - 1000) << quint64(0);
    // Low fill gives 0, and 4 of 64 GiB is 6.25 %. At exactly 20 % with 4 GiB used the estimate is
    // 53687091. At 20 % with only 2 GiB used it is 0, so used bytes count as well as the ratio.
    QTest::newRow("6.25 % full") << 64 * GiB << 60 * GiB << QString() << QString() << quint64(0);
    QTest::newRow("exactly 20 %") << 20 * GiB << 16 * GiB << QString() << QString() << quint64(53687091);
    QTest::newRow("20 % but only 2 GiB used") << 10 * GiB << 8 * GiB << QString() << QString() << quint64(0);
    // Records match the device id regardless of letter case. A record for any other id is ignored,
    // and the no-record value applies.
    QTest::newRow("record of other letter case")
        << 64 * GiB << 16 * GiB << kDevice.toLower() << QString::number(40 * GiB) << quint64(214748364);
    QTest::newRow("record of another device")
        << 64 * GiB << 16 * GiB << "other" << QString::number(40 * GiB) << quint64(1234803097);
    // Text that is not a number, does not fit in 64 bits, or is empty falls back to 48 GiB / 40.
    // That is neither the no-record value nor 0.
    QTest::newRow("hand-edited text") << 64 * GiB << 16 * GiB << kDevice << "lots" << quint64(48 * GiB / 40);
    QTest::newRow("value out of range") << 64 * GiB << 16 * GiB << kDevice << "18446744073709551615"
                                        << quint64(48 * GiB / 40);
    QTest::newRow("empty value") << 64 * GiB << 16 * GiB << kDevice << "" << quint64(48 * GiB / 40);
    // Sizes that cannot describe a device give 0, even when a record exists: a zero or negative
    // total, free space -1, or free above total.
    QTest::newRow("total 0") << qint64(0) << qint64(0) << QString() << QString() << quint64(0);
    QTest::newRow("total negative") << qint64(-5) << qint64(-10) << QString() << QString() << quint64(0);
    QTest::newRow("free -1 (no device)") << 64 * GiB << qint64(-1) << QString() << QString() << quint64(0);
    QTest::newRow("free -1 with a record") << 64 * GiB << qint64(-1) << kDevice << "1000" << quint64(0);
    QTest::newRow("free above total") << 64 * GiB << 65 * GiB << QString() << QString() << quint64(0);
}

void TestOneKeyPages::estimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, free);
    QFETCH(QString, recordId);
    QFETCH(QString, recorded);
    QFETCH(quint64, expected);
    std::vector<CleanSizeRecord> records;
    if (!recordId.isEmpty())
        records.push_back(record(recordId, recorded));
    // The four-argument overload takes the records explicitly, so these rows need neither the
    // settings file nor the global store.
    QCOMPARE(estimateReleasableSize(total, free, kDevice, records), expected);
}

void TestOneKeyPages::estimateReadsStoreAndFile()
{
    // The no-argument overload reads the device from the global store and the records from the
    // clean-size file, and must agree with the matching explicit rows.
    QCOMPARE(estimateReleasableSize(), quint64(1234803097)); // no file
    // The record for id x comes first and must be skipped in favour of the device's own record.
    writeRecords({record(QStringLiteral("x"), QStringLiteral("5")), record(kDevice, QString::number(40 * GiB))});
    QCOMPARE(estimateReleasableSize(), quint64(214748364));
    // Free space -1 outweighs the stored record and yields 0.
    setDevice(kDevice, 64 * GiB, -1);
    QCOMPARE(estimateReleasableSize(), quint64(0));
}

// ---- Device folder -------------------------------------------------------------------

void TestOneKeyPages::deviceFolderName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("folder");
    QTest::newRow("real id") << kDevice << kDevice;
    QTest::newRow("empty") << QString() << QString();
    // Characters that could split or climb a path become %XX of their UTF-8 bytes, and so do the
    // escape character itself, colons and control characters. The C1 row shows one character
    // turning into two escaped bytes.
    QTest::newRow("slash") << "a/b"
                           << "a%2Fb";
    QTest::newRow("backslash") << "a\\b"
                               << "a%5Cb";
    // Names made only of dots are escaped completely, while dots inside a longer name stay as they
    // are.
    QTest::newRow("dot dot") << ".."
                             << "%2E%2E";
    QTest::newRow("dot") << "."
                         << "%2E";
    QTest::newRow("dots inside stay") << "a..b"
                                      << "a..b";
    QTest::newRow("climbing") << "../../etc"
                              << "..%2F..%2Fetc";
    QTest::newRow("newline") << "a\nb"
                             << "a%0Ab";
    QTest::newRow("percent") << "100%"
                             << "100%25";
    QTest::newRow("colon") << "c:x"
                           << "c%3Ax";
    QTest::newRow("C1 control") << QStringLiteral("a\u0085b") << "a%C2%85b";
    // The 255-byte limit applies to the escaped result. 255 characters pass and 256 give an empty
    // name. 100 slashes become 300 characters once escaped, so they give an empty name too.
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('x')) << QString(255, QLatin1Char('x'));
    QTest::newRow("over 255 bytes") << QString(256, QLatin1Char('x')) << QString();
    QTest::newRow("over 255 bytes once escaped") << QString(100, QLatin1Char('/')) << QString();
}

void TestOneKeyPages::deviceFolderName()
{
    QFETCH(QString, id);
    QFETCH(QString, folder);
    const QString name = ::deviceFolderName(id);
    QCOMPARE(name, folder);
    // Apart from the exact table value, every result is checked for what a folder name needs: no
    // slash, and never . or ..
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(name != QLatin1String("..") && name != QLatin1String("."));
}

void TestOneKeyPages::outputFolderIsCheckedName()
{
    // The output folder is the checked device folder name followed by the given subpath. An id
    // that needs escaping is used escaped, and an empty id yields an empty folder rather than a
    // bare subpath.
    ZuOneKeyClearModel model(nullptr);
    model.SetOutputFolder(QStringLiteral("/Compress"));
    QCOMPARE(model.outputFolder(), kDevice + QStringLiteral("/Compress"));
    setDevice(QStringLiteral("../x"), 64 * GiB, 16 * GiB);
    model.SetOutputFolder(QStringLiteral("/Large"));
    QCOMPARE(model.outputFolder(), QStringLiteral("..%2Fx/Large"));
    setDevice(QString(), 64 * GiB, 16 * GiB);
    model.SetOutputFolder(QStringLiteral("/Export"));
    QCOMPARE(model.outputFolder(), QString());
}

// ---- Finished page -------------------------------------------------------------------

void TestOneKeyPages::finishedModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<bool>("sizeShown");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<bool>("shareShown");
    QTest::addColumn<bool>("continueShown");
    // The text the folder link must contain. An empty value means the link label must have no text
    // at all.
    QTest::addColumn<QString>("link");
    // A success page also carries an animation; the other pages show a still picture instead.
    QTest::addColumn<bool>("success");

    const QString completed = QStringLiteral("Congratulations! Cleanup completed.");
    const QString released = QStringLiteral("has been released!");
    const QString exported = QStringLiteral("Congratulations! Exported successfully.");
    const QString deleted = QStringLiteral("Congratulations! Deleted successfully.");
    const QString backup = QStringLiteral("Open Backup Folder");
    const QString exportFolder = QStringLiteral("Open Export Folder");
    // The text a zero size shows. In the rows that expect it the size label prints zero, while an
    // empty value means the label must stay blank.
    const QString zero = formatSize(0, 2);
    // Each row name begins with the mode passed to the page constructor.
    QTest::newRow("6 junk cleaned") << 6 << completed << released << true << "" << true << false << "" << true;
    QTest::newRow("7 junk stopped") << 7 << "Cleanup stopped!" << released << true << zero << false << false << ""
                                    << false;
    QTest::newRow("9 temp cleaned") << 9 << completed << released << true << "" << true << false << "" << true;
    QTest::newRow("10 temp stopped") << 10 << "Cleanup stopped!" << released << true << zero << false << false << ""
                                     << false;
    QTest::newRow("15 compressed") << 15 << completed << released << true << zero << true << false << backup << true;
    QTest::newRow("16 compress stopped") << 16 << "Compress stopped!" << released << true << zero << false << false
                                         << exportFolder << false;
    QTest::newRow("20 photos deleted") << 20 << deleted << released << true << "" << true << false << exportFolder
                                       << true;
    QTest::newRow("21 photos exported") << 21 << exported << released << false << "" << true << false << exportFolder
                                        << true;
    // Mode 23 is not a success page, but its headline is a plain message rather than a stopped
    // title.
    QTest::newRow("23 no large file") << 23 << "There is no large file to be deleted on your device."
                                      << "has been released." << false << "" << true << false << "" << false;
    QTest::newRow("27 large exported") << 27 << exported << "" << false << "" << true << false << exportFolder << true;
    QTest::newRow("28 large deleted") << 28 << deleted << "has been released." << true << "" << true << false << backup
                                      << true;
    // Only the app-removal mode shows Continue.
    QTest::newRow("31 apps removed") << 31 << "All selected apps have been removed." << released << true << "" << true
                                     << true << "" << true;
}

void TestOneKeyPages::finishedModes()
{
    QFETCH(int, mode);
    QFETCH(QString, headline);
    QFETCH(QString, resultText);
    QFETCH(bool, sizeShown);
    QFETCH(QString, sizeText);
    QFETCH(bool, shareShown);
    QFETCH(bool, continueShown);
    QFETCH(QString, link);
    QFETCH(bool, success);

    // Every label and button below is found by object name. Renaming a widget in the form
    // therefore breaks these lookups.
    ImageCompressionFinshed page(nullptr, mode);
    page.show();
    auto label = [&page](const char *name) {
        return page.findChild<QLabel *>(QLatin1String(name));
    };
    QCOMPARE(label("label_row1")->text(), headline);
    QCOMPARE(label("label_result_text")->text(), resultText);
    QCOMPARE(label("label_result_text")->isVisible(), sizeShown);
    QCOMPARE(label("label_compression_size")->isVisible(), sizeShown);
    QCOMPARE(label("label_compression_size")->text(), sizeText);
    // The share caption label_2 and the three share buttons are shown or hidden together.
    QCOMPARE(label("label_2")->isVisible(), shareShown);
    for (const char *share : {"m_facebookBtn", "m_twitterBtn", "m_googleBtn"})
        QCOMPARE(page.findChild<ZuStyleButton *>(QLatin1String(share))->isVisible(), shareShown);
    QCOMPARE(page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_continue"))->isVisible(), continueShown);
    // Done is visible in every mode.
    QVERIFY(page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_done"))->isVisible());
    QLabel *folder = label("label_open_backup_folder");
    if (link.isEmpty()) {
        QVERIFY(folder->text().isEmpty());
    } else {
        QVERIFY2(folder->text().contains(link), qPrintable(folder->text()));
        // A non-empty link must be an HTML anchor, because the folder opens through linkActivated.
        QVERIFY(folder->text().contains(QLatin1String("<a ")));
    }
    QCOMPARE(page.isSuccessPage(), success);
    QCOMPARE(page.movie() != nullptr, success);
    // Stopped modes and the no-large-file mode must show a still picture in label.
    if (!success && (mode == 7 || mode == 10 || mode == 16 || mode == 23))
        QVERIFY(!label("label")->pixmap(Qt::ReturnByValue).isNull()); // the stopped picture

    QSignalSpy next(&page, &ImageCompressionFinshed::onShowNextView);
    // Where Continue is shown, it emits onShowNextView with page 30.
    if (continueShown) {
        QTest::mouseClick(page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_continue")), Qt::LeftButton);
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.at(0).at(0).toInt(), 30);
    }
}

void TestOneKeyPages::finishedDoneFollowsQuickScanFlag()
{
    // While the quick-scan flag is set, Done asks for page 2 and clears the flag. A second click
    // on the same page therefore asks for page 0.
    ImageCompressionFinshed page(nullptr, OneKeyPage::JunkCleaned);
    page.show();
    QSignalSpy end(&page, &ImageCompressionFinshed::onShowEndView);
    auto *done = page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_done"));
    QuickScanFlag::set(true);
    QTest::mouseClick(done, Qt::LeftButton);
    QTest::mouseClick(done, Qt::LeftButton);
    QCOMPARE(end.size(), 2);
    QCOMPARE(end.at(0).at(0).toInt(), 2);
    QCOMPARE(end.at(1).at(0).toInt(), 0);
    QVERIFY(!QuickScanFlag::isSet());
}

void TestOneKeyPages::finishedShareLinksAreSettings()
{
    // The sink catches each share button's built-in address. Only the host is compared, so the
    // rest of each address can change freely.
    UrlSink sink;
    ImageCompressionFinshed page(nullptr, OneKeyPage::JunkCleaned);
    page.show();
    for (const char *share : {"m_facebookBtn", "m_twitterBtn", "m_googleBtn"})
        QTest::mouseClick(page.findChild<ZuStyleButton *>(QLatin1String(share)), Qt::LeftButton);
    QCOMPARE(sink.urls.size(), 3);
    QCOMPARE(sink.urls.at(0).host(), QStringLiteral("www.facebook.com"));
    QCOMPARE(sink.urls.at(1).host(), QStringLiteral("twitter.com"));
    QCOMPARE(sink.urls.at(2).host(), QStringLiteral("plus.google.com"));

    // An address in the settings replaces the built-in one.
    QSettings settings(settingsFilePath(kConfigIniFileName), QSettings::IniFormat);
    // The page reads the address at click time, so a value written after construction still
    // applies to the next click. sync() writes it to the file before that click.
    settings.setValue(QStringLiteral("Links/ShareTwitter"), QStringLiteral("https://example.org/share"));
    settings.sync();
    QTest::mouseClick(page.findChild<ZuStyleButton *>(QStringLiteral("m_twitterBtn")), Qt::LeftButton);
    QCOMPARE(sink.urls.size(), 4);
    QCOMPARE(sink.urls.at(3), QUrl(QStringLiteral("https://example.org/share")));
}

void TestOneKeyPages::finishedOpensFolderMadeWithMkpath()
{
    // The folder link opens nothing until a folder path is set. Once a path is set, the page
    // creates every missing level below the backup folder and opens it as a local file URL.
    UrlSink sink;
    ImageCompressionFinshed page(nullptr, OneKeyPage::PhotosCompressed);
    page.show();
    QLabel *link = page.findChild<QLabel *>(QStringLiteral("label_open_backup_folder"));

    // No device folder: nothing is made and nothing opens.
    emit link->linkActivated(QStringLiteral("folder"));
    QVERIFY(sink.urls.isEmpty());

    // Both missing levels are made, and the folder opens as a local file URL.
    const QString sub = ::deviceFolderName(QStringLiteral("id #1")) + QStringLiteral("/Compress");
    page.SetFolderPath(sub);
    emit link->linkActivated(QStringLiteral("folder"));
    // cleanPath folds doubled separators, so the comparison holds whatever form backupPath()
    // returns.
    const QString expected = QDir::cleanPath(AppStyle::instance().backupPath() + QLatin1Char('/') + sub);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(sink.urls.size(), 1);
    QCOMPARE(sink.urls.at(0), QUrl::fromLocalFile(expected));
}

void TestOneKeyPages::finishedCompressedSum()
{
    ImageCompressionFinshed page(nullptr, OneKeyPage::PhotosCompressed);
    page.AddCompressedSize(1000);
    page.AddCompressedSize(3);
    page.ShowCompressedTotal();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(), formatSize(752, 2));
    page.AddCompressedSize(4); // a new sum
    page.ShowCompressedTotal();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_compression_size"))->text(), formatSize(3, 2));
}

void TestOneKeyPages::finishedSuccessAnimationReplays()
{
    // Hiding and then showing the page must leave a valid movie running again, so a page shown a
    // second time replays its success animation.
    ImageCompressionFinshed page(nullptr, OneKeyPage::JunkCleaned);
    page.show();
    QMovie *first = page.movie();
    QVERIFY(first && first->isValid());
    page.hide();
    page.show();
    QVERIFY(page.movie() && page.movie()->isValid());
    QCOMPARE(page.movie()->state(), QMovie::Running);
}

// ---- Start page ----------------------------------------------------------------------

void TestOneKeyPages::startPageLastClean_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("groupId");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("expectedDate");
    QTest::addColumn<QString>("expectedSize");
    const QString date = QStringLiteral("12-01-2026 10:15:00 Tue");
    // Without a file the date reads None and the size zero.
    QTest::newRow("no file") << false << QString() << QString() << "None" << formatSize(0, 2);
    QTest::newRow("record") << true << kDevice << "5000000" << date << formatSize(5000000, 2);
    QTest::newRow("other device only") << true << "another"
                                       << "5000000"
                                       << "None" << formatSize(0, 2);
    // Unlike the estimate, the start page matches the record id with exact letter case, so a
    // lowered id counts as no record.
    QTest::newRow("other letter case") << true << kDevice.toLower() << "5000000"
                                       << "None" << formatSize(0, 2);
    // A size that is not a number still shows the date with a zero size. Only an out-of-range size
    // drops the whole record.
    QTest::newRow("size not a number") << true << kDevice << "much" << date << formatSize(0, 2);
    // No clean can have saved it: the file is set aside and a new one started.
    QTest::newRow("size out of range") << true << kDevice << "18446744073709551615"
                                       << "None" << formatSize(0, 2);
}

void TestOneKeyPages::startPageLastClean()
{
    QFETCH(bool, withFile);
    QFETCH(QString, groupId);
    QFETCH(QString, size);
    QFETCH(QString, expectedDate);
    QFETCH(QString, expectedSize);
    if (withFile)
        writeRecords({record(groupId, QStringLiteral("0"), QStringLiteral("12-01-2026 10:15:00 Tue"), size)});
    OneKeyCleanView page;
    page.show();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelDate2"))->text(), expectedDate);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelSize2"))->text(), expectedSize);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelTitle"))->text(), QStringLiteral("Refresh Your Mobile!"));
    // The storage panel shows the name and the type.
    bool named = false;
    // The device line may sit in any label, so all children are searched for the name followed by
    // the type in brackets.
    for (QLabel *label : page.findChildren<QLabel *>())
        named = named || label->text() == QStringLiteral("Emma's iPhone (iPhone)");
    QVERIFY(named);
}

void TestOneKeyPages::startPageTempWithNothingToCleanOnlyTells()
{
    setDevice(kDevice, 64 * GiB, 60 * GiB); // 6.25 % full: nothing to clean
    OneKeyCleanView page;
    page.show();
    // With an estimate of 0, the temporary-file button only shows a message, answered by the
    // queued Ok. It neither emits onScanCache nor clears the quick-scan flag.
    QSignalSpy cache(&page, &OneKeyCleanView::onScanCache);
    QuickScanFlag::set(true);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(page.findChild<ZuStyleButton *>(QStringLiteral("pushButton_Temporary")), Qt::LeftButton);
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Scan completed! No need for further cleaning."));
    QCOMPARE(cache.size(), 0);
    QVERIFY(QuickScanFlag::isSet());
}

void TestOneKeyPages::startPageQuickScanOnce()
{
    // Clicking Quick Scan and then calling ClickedNextButton directly must still give a single
    // ShowNextView, for page 1, and leave the page hidden.
    OneKeyCleanView page;
    page.show();
    QSignalSpy next(&page, &OneKeyCleanView::ShowNextView);
    auto *quick = page.findChild<ZuStyleButton *>(QStringLiteral("pushButton"));
    QTest::mouseClick(quick, Qt::LeftButton);
    QMetaObject::invokeMethod(&page, "ClickedNextButton");
    QCOMPARE(next.size(), 1);
    QCOMPARE(next.at(0).at(0).toInt(), 1);
    QVERIFY(page.isHidden());
}

// ---- Overall result ------------------------------------------------------------------

void TestOneKeyPages::junkRowCrashLogRule_data()
{
    QTest::addColumn<quint64>("crashLogs");
    QTest::addColumn<quint64>("others");
    QTest::addColumn<quint64>("row");
    // 5 MiB is 5 * 1024 * 1024 = 5242880 bytes. Crash logs below it are left out of the junk row,
    // while at or above it they count in full. Other junk counts either way: 4442038 + 1000 gives
    // 1000, and 6000000 + 1000 gives 6001000.
    QTest::newRow("below 5 MiB alone") << quint64(5242879) << quint64(0) << quint64(0);
    QTest::newRow("exactly 5 MiB") << quint64(5242880) << quint64(0) << quint64(5242880);
    QTest::newRow("below 5 MiB with others") << quint64(4442038) << quint64(1000) << quint64(1000);
    QTest::newRow("above with others") << quint64(6000000) << quint64(1000) << quint64(6001000);
}

void TestOneKeyPages::junkRowCrashLogRule()
{
    QFETCH(quint64, crashLogs);
    QFETCH(quint64, others);
    QFETCH(quint64, row);
    {
        OneKeyScanResult &lists = CGlobalData::GetInstance()->m_oneKeyResult;
        // The logs are split over two files so the rule must apply to their sum. For example,
        // 5242880 gives two files of 2621440, each below 5 MiB, yet the row must show 5242880.
        lists.m_crashLogs = {item(QStringLiteral("a.ips"), crashLogs / 2),
                             item(QStringLiteral("b.ips"), crashLogs - crashLogs / 2)};
        if (others)
            lists.m_iTunesCaches = {item(QStringLiteral("c"), others)};
    }
    OneKeyCleanResultView page;
    page.show();
    page.UpdateResultInfo(OneKeyCrashLogs);
    OneScanResultSubWidget *junk = page.junkRow();
    QCOMPARE(junk->GetSize(), row);
    QCOMPARE(junk->valueLabel()->text(), formatSize(row, 2));
    // A row with bytes offers Clean, and an empty row shows a disabled Done.
    QCOMPARE(junk->button()->text(), row ? QStringLiteral("Clean") : QStringLiteral("Done"));
    QCOMPARE(junk->button()->isEnabled(), row != 0);
    // The page total in label follows the junk row, because it is the only row filled here.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label"))->text(), formatSize(row, 2));

    // A category without a row changes nothing.
    page.UpdateResultInfo(OneKeyPhotoCompress);
    QCOMPARE(junk->GetSize(), row);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label"))->text(), formatSize(row, 2));
}

void TestOneKeyPages::cacheRowRemark()
{
    OneKeyCleanResultView page;
    page.show();
    // The temporary-file row shows the releasable-space estimate, not a scanned list. At 6.25 %
    // full it is 0 and a remark replaces the value. At 75 % full with no record it is 1234803097.
    setDevice(kDevice, 64 * GiB, 60 * GiB); // estimate 0
    page.UpdateResultInfo(OneKeyTempFiles);
    OneScanResultSubWidget *cache = page.cacheRow();
    QCOMPARE(cache->valueLabel()->text(), QStringLiteral("Too few temporary files on your iPhone to clean."));
    QVERIFY(cache->prefixLabel()->isHidden());
    QCOMPARE(cache->GetSize(), quint64(0));
    setDevice(kDevice, 64 * GiB, 16 * GiB);
    page.UpdateResultInfo(OneKeyTempFiles);
    QVERIFY(!cache->prefixLabel()->isHidden());
    QCOMPARE(cache->GetSize(), quint64(1234803097));
    QCOMPARE(cache->valueLabel()->text(), formatSize(1234803097, 2));
    QVERIFY(cache->button()->isEnabled());
}

void TestOneKeyPages::releasedTotal()
{
    OneKeyCleanResultView page;
    QLabel *released = page.findChild<QLabel *>(QStringLiteral("labelFreeSize_2"));
    // The second argument picks the mode: 1 adds to the shown total and 0 replaces it. So 1000 +
    // 1000 shows 2000, and a later 5 with 0 shows 5.
    page.UpdateClearSize(0, 0);
    page.UpdateClearSize(1000, 1);
    page.UpdateClearSize(1000, 1);
    QCOMPARE(released->text(), formatSize(2000, 2));
    page.UpdateClearSize(5, 0);
    QCOMPARE(released->text(), formatSize(5, 2));
}

void TestOneKeyPages::backAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("yes") << int(ZuMessageBox::Yes) << 1;
    QTest::newRow("no") << int(ZuMessageBox::No) << 0;
    // 0 is neither Yes nor No and matches a closed box, which must not go home either.
    QTest::newRow("closed") << 0 << 0;
}

void TestOneKeyPages::backAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    OneKeyCleanResultView page;
    page.show();
    QSignalSpy home(&page, &OneKeyCleanResultView::onBackHome);
    ZuMessageBox::setNextAnswer(answer);
    // slotBackHome always asks first with the same text, and only Yes emits onBackHome.
    page.slotBackHome();
    QCOMPARE(home.size(), emitted);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
}

// ---- Temporary-file clean progress ----------------------------------------------------

void TestOneKeyPages::tempProgressEstimate_data()
{
    QTest::addColumn<qint64>("freeSpace");
    QTest::addColumn<qint64>("minutes");
    // The rows fit five minutes plus one per whole GiB free. 10 GiB gives 15 and 8 GiB gives 13,
    // while less than 1 GiB or the unknown -1 gives 5.
    QTest::newRow("10 GiB free") << qint64(10737418240LL) << qint64(15);
    QTest::newRow("one byte under 1 GiB") << qint64(1073741823LL) << qint64(5);
    QTest::newRow("no device: free space unknown") << qint64(-1) << qint64(5);
    QTest::newRow("8 GiB free") << qint64(8) * GiB << qint64(13);
}

void TestOneKeyPages::tempProgressEstimate()
{
    QFETCH(qint64, freeSpace);
    QFETCH(qint64, minutes);
    setDevice(kDevice, 64 * GiB, freeSpace);
    // The minutes are already set once the page is built, from the free space in the store, which
    // is why setDevice runs first.
    CacheCleanProcessView page(nullptr);
    auto *time = page.findChild<QLabel *>(QStringLiteral("lbTime"));
    QCOMPARE(page.remainingMinutes(), minutes);
    QVERIFY(!page.isCounting());
    // Counting starts only with StartTimeEstimate, which also writes the first text.
    page.StartTimeEstimate();
    QVERIFY(page.isCounting());
    QCOMPARE(time->text(), QStringLiteral("About %1 Minute(s)").arg(minutes));
    if (minutes > 6) {
        // Above the last five minutes the count only falls, a minute at a time.
        page.SlotTimerOut();
        QCOMPARE(time->text(), QStringLiteral("About %1 Minute(s)").arg(minutes - 1));
    }
    page.StopTimeEstimate();
    QVERIFY(!page.isCounting());

    // Stop answered with No: the clean and the countdown go on, nothing is asked for.
    page.StartTimeEstimate();
    QSignalSpy cancelled(&page, &CacheCleanProcessView::onClickedCancel);
    ZuMessageBox::setNextAnswer(ZuMessageBox::No);
    page.ClickedCancel();
    QVERIFY(cancelled.isEmpty());
    QVERIFY(page.isCounting());
}

void TestOneKeyPages::tempProgressLooks_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("French") << QStringLiteral("French");
}

void TestOneKeyPages::tempProgressLooks()
{
    QFETCH(QString, language);
    QTranslator translator;
    // VESTO_BIN_DIR comes from the build. load() returns false when the .qm file is missing, which
    // fails the row.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    {
        // The page lives in its own block, so it is destroyed before the translator is removed and
        // later tests see untranslated text.
        CacheCleanProcessView page(nullptr);
        // A fixed size lets checkLabelsFit measure every label against one known layout.
        page.resize(872, 595);
        page.show();
        // Labels only have their final geometry once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char *name : {"lbClear", "lbProcess"}) {
            QMovie *movie = page.findChild<QLabel *>(QLatin1String(name))->movie();
            // Both animations must be loaded and running, not merely assigned.
            QVERIFY2(movie && movie->isValid() && movie->state() == QMovie::Running, name);
        }
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("lbIcon"))->pixmap(Qt::ReturnByValue).isNull());
        checkLabelsFit(&page);
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestOneKeyPages::stopAnswersOnlyItsRun_data()
{
    QTest::addColumn<StopPage>("kind");
    QTest::addColumn<WhileAsking>("meanwhile");
    QTest::addColumn<bool>("stops");
    // Pairs each page kind with its row-name prefix, giving four rows per kind.
    const struct
    {
        const char *name;
        StopPage kind;
    } pages[] = {
        {"scan", StopPage::Scan}, {"temp clean", StopPage::TempClean}, {"large export", StopPage::LargeExport}};
    for (const auto &page : pages) {
        QTest::addRow("%s: yes", page.name) << page.kind << WhileAsking::Nothing << true;
        // The page stays shown (a temporary-file clean waits its minute on it): only the
        // run can tell that the answer is late.
        QTest::addRow("%s: run ended", page.name) << page.kind << WhileAsking::RunEnded << false;
        QTest::addRow("%s: new run", page.name) << page.kind << WhileAsking::NewRunBegan << false;
        // Minimising while the box is up does not make the answer late, so Yes still stops.
        QTest::addRow("%s: minimised", page.name) << page.kind << WhileAsking::Minimised << true;
    }
}

void TestOneKeyPages::stopAnswersOnlyItsRun()
{
    QFETCH(StopPage, kind);
    QFETCH(WhileAsking, meanwhile);
    QFETCH(bool, stops);
    RecordingShellServices shell;
    // The guard starts a run before the box opens. Ending it, or beginning another, inside the box
    // makes the later Yes belong to a run that is no longer current.
    RunGuard run{int(FeatureModel::OneKeyClean)};
    run.begin();
    QWidget window;
    QWidget *page = nullptr;
    // Created per branch, because each page reports a stop with a different signal.
    std::unique_ptr<QSignalSpy> stopped;
    // Opens the page's modal Stop box and returns only after the box is answered.
    std::function<void()> ask;
    switch (kind) {
    case StopPage::Scan: {
        // Each page is a child of window, which deletes it when the test returns.
        auto *scan = new ZuStyleScanProcessView(AppStyle::instance().skinPath() + "files_scanning.gif", &window,
                                                OneKeyPage::JunkScanning);
        scan->setRunGuard(&run);
        stopped.reset(new QSignalSpy(scan, &ZuStyleScanProcessView::ShowNextView));
        ask = [scan] {
            scan->StopScan();
        };
        page = scan;
        break;
    }
    case StopPage::TempClean: {
        auto *temp = new CacheCleanProcessView(&window);
        temp->setRunGuard(&run);
        stopped.reset(new QSignalSpy(temp, &CacheCleanProcessView::onClickedCancel));
        ask = [temp] {
            temp->ClickedCancel();
        };
        page = temp;
        break;
    }
    case StopPage::LargeExport: {
        auto *large = new LargeFilesProcessView(&window, OneKeyPage::LargeExporting);
        large->setRunGuard(&run);
        stopped.reset(new QSignalSpy(large, &LargeFilesProcessView::onClickedCancel));
        ask = [large] {
            large->clickedStop();
        };
        page = large;
        break;
    }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The zero-delay timer cannot fire until ask() enters the box's event loop, so the meanwhile
    // action and the Yes both happen while the box is up.
    QTimer::singleShot(0, page, [&] {
        switch (meanwhile) {
        case WhileAsking::Nothing: break;
        case WhileAsking::RunEnded: run.end(); break;
        case WhileAsking::NewRunBegan: run.begin(); break;
        case WhileAsking::Minimised: window.showMinimized(); break;
        }
        // Clicks the box's yes button, found by object name.
        ModalAnswerer::answerNext(QStringLiteral("pushButton_yes"));
    });
    ask();
    // Stop never hides the page, whatever the answer leads to.
    QVERIFY(page->isVisible());
    // Only a Yes that still belongs to the run that asked may emit the stop signal.
    QCOMPARE(stopped->count(), stops ? 1 : 0);
}

// Creates the application the widget tests need and runs every private slot with its data rows.
// The .moc include compiles the Q_OBJECT classes declared in this file.
QTEST_MAIN(TestOneKeyPages)
#include "TestOneKeyPages.moc"
