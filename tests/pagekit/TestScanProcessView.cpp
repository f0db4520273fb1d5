/*
 * Tests the scan progress view. Confirming a stop through its message box raises the global stop
 * generation, records one tab call on the shared window and emits ShowNextView with the model's
 * stop target or the first page. A declined box, or a view hidden while the box is open, changes
 * none of these. One static RecordingShellServices lives from initTestCase to cleanupTestCase and
 * records the tab calls. Each test function gets a fresh TestSkin, and queued box answers are
 * cleared before and after it. Other tests check the minute forecast built from device space in
 * CGlobalData, the stop button and label layout, and the older panel's size text.
 */
#include "GlobalData.h"
#include "ModalAnswerer.h"
#include "RecordingShellServices.h"
#include "StopToken.h"
#include "TestSkin.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuProgressBarGif.h"
#include "ZuStyleScanProcessView.h"
#include "ScanProcessWidget.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QtTest>

#include <mutex>

namespace {

// One gibibyte (2^30 bytes), so the forecast rows can give device sizes in GiB.
constexpr qint64 GiB = qint64(1) << 30;

// The window the stop button unlocks the tabs of.
RecordingShellServices *&window()
{
    // A function-local static holds one pointer for every test. It is returned by reference so
    // initTestCase can assign it and cleanupTestCase can delete and reset it.
    static RecordingShellServices *services = nullptr;
    return services;
}

QList<bool> &tabsCalls()
{
    // Precondition: initTestCase has set the pointer, because the pointer is dereferenced here
    // without a check.
    return window()->tabsCalls;
}

// Both fields change under one hold of the store's mutex, so code that takes the same lock never
// sees a new free size with an old total.
void setDeviceSpace(qint64 freeBytes, qint64 totalBytes)
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->mutex());
    store->m_deviceInfo.m_freeSpace = freeBytes;
    store->m_deviceInfo.m_totalSpace = totalBytes;
}

// The exact question the stop box must show; confirmedStop compares the text of the last answered
// box with it.
const QString kStopText =
    QStringLiteral("If you stop scanning, some data won't be detected. Are you sure you want to stop?");

} // namespace

// QtTest calls initTestCase once, then init and cleanup around each test function and each data
// row, then cleanupTestCase.
class TestScanProcessView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void confirmedStop_data();
    void confirmedStop();
    void declinedStop_data();
    void declinedStop();
    void scanEndedWhileAsking();
    void stopButtonAsks();
    void forecasts_data();
    void forecasts();
    void olderPanelSizeText_data();
    void olderPanelSizeText();
    void form();

private:
    // Created by init and deleted by cleanup, so each test gets its own image folder; its path()
    // is the prefix of every gif name the view loads.
    TestSkin *m_skin = nullptr;
};

void TestScanProcessView::initTestCase()
{
    window() = new RecordingShellServices;
}

void TestScanProcessView::cleanupTestCase()
{
    delete window();
    window() = nullptr;
}

void TestScanProcessView::init()
{
    m_skin = new TestSkin;
    // The mini device image is 24x48, the size form() expects of labelImageMini.
    m_skin->addImage(QStringLiteral("device_mini.png"), 24, 48, Qt::gray);
    tabsCalls().clear();
    ZuMessageBox::clearNextAnswers();
}

void TestScanProcessView::cleanup()
{
    // Cleared again here so that an answer a test queued but never used is not taken by the next
    // test's box.
    ZuMessageBox::clearNextAnswers();
    delete m_skin;
    m_skin = nullptr;
}

void TestScanProcessView::confirmedStop_data()
{
    // Each row pairs the view's own page index with the stop target the model set, and gives the
    // page ShowNextView must name.
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("stoppedTarget");
    QTest::addColumn<int>("nextPage");
    // The target the model set decides, not the page's own index.
    QTest::newRow("stopped target") << 1 << 2 << 2;
    QTest::newRow("other stopped target") << 3 << 7 << 7;
    // With kNone the view falls back to ZuModel::kFirstPage whatever its own index is, whether 1
    // or 22.
    QTest::newRow("no target -> first page") << 1 << int(PageTargets::kNone) << int(ZuModel::kFirstPage);
    QTest::newRow("no target, other page -> first page") << 22 << int(PageTargets::kNone) << int(ZuModel::kFirstPage);
}

void TestScanProcessView::confirmedStop()
{
    QFETCH(int, pageIndex);
    QFETCH(int, stoppedTarget);
    QFETCH(int, nextPage);
    ZuStyleScanProcessView view(m_skin->path() + "scan.gif", nullptr, pageIndex);
    view.setTargets(PageTargets().withStopped(stoppedTarget));
    view.show();
    QSignalSpy next(&view, &ZuStyleScanProcessView::ShowNextView);
    // Read before the stop, because a confirmed stop must raise the generation by exactly one.
    const quint64 generation = StopToken::generation();
    // A token built now holds the current generation; it must report stopped afterwards, which
    // shows the raise reaches jobs built before the stop.
    const StopToken runningJob; // a job built before the stop

    // Queues Yes so the box that StopScan opens returns without user input.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Yes);
    view.StopScan();

    QCOMPARE(ZuMessageBox::lastAnsweredText(), kStopText);
    QCOMPARE(tabsCalls(), QList<bool>{true});
    QCOMPARE(StopToken::generation(), generation + 1);
    QVERIFY(runningJob.isStopped());
    QCOMPARE(next.count(), 1);
    // The first argument of the first emission is the page to show next.
    QCOMPARE(next.at(0).at(0).toInt(), nextPage);
}

void TestScanProcessView::declinedStop_data()
{
    QTest::addColumn<int>("answer");
    // The value 0 stands for a box closed without either button.
    QTest::newRow("no") << int(ZuMessageBox::No);
    QTest::newRow("closed otherwise") << 0;
}

void TestScanProcessView::declinedStop()
{
    QFETCH(int, answer);
    ZuStyleScanProcessView view(m_skin->path() + "scan.gif", nullptr, 1);
    view.show();
    QSignalSpy next(&view, &ZuStyleScanProcessView::ShowNextView);
    const quint64 generation = StopToken::generation();
    ZuMessageBox::setNextAnswer(answer);
    view.StopScan();
    // No answer is left in the queue, so the box was really shown; the checks after it show a
    // declined box leaves generation, signal, tabs and visibility as they were.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(StopToken::generation(), generation);
    QCOMPARE(next.count(), 0);
    QCOMPARE(tabsCalls(), QList<bool>());
    QVERIFY(view.isVisible());
}

void TestScanProcessView::scanEndedWhileAsking()
{
    // The model switches away (hides the view) while the box is open; then "Yes".
    QWidget page;
    // The page owns the view and deletes it when the page goes out of scope.
    auto *view = new ZuStyleScanProcessView(m_skin->path() + "scan.gif", &page, 1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy next(view, &ZuStyleScanProcessView::ShowNextView);
    const quint64 generation = StopToken::generation();
    // A zero timer fires only once events are processed, which happens while StopScan's box is
    // open. It hides the view first and then presses the yes button by its object name.
    QTimer::singleShot(0, view, [view] {
        view->hide();
        ModalAnswerer::answerNext(QStringLiteral("pushButton_yes"));
    });
    view->StopScan();
    // A yes that comes after the view was hidden counts as no stop.
    QCOMPARE(StopToken::generation(), generation);
    QCOMPARE(next.count(), 0);
    QCOMPARE(tabsCalls(), QList<bool>());
}

void TestScanProcessView::stopButtonAsks()
{
    // Page 22 with no stop target, so the next page must be the first page.
    ZuStyleScanProcessView view(m_skin->path() + "scan.gif", nullptr, 22);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy next(&view, &ZuStyleScanProcessView::ShowNextView);
    auto *stop = view.findChild<ZuCustomNOButton *>(QStringLiteral("btnStop"));
    QVERIFY(stop);
    // The real click path is used: the btnStop button opens the box and ModalAnswerer presses yes,
    // instead of the test calling StopScan.
    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("pushButton_yes"));
    QTest::mouseClick(stop, Qt::LeftButton);
    // QTRY_COMPARE keeps processing events until the signal arrives or the timeout passes.
    QTRY_COMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).toInt(), int(ZuModel::kFirstPage));
    QCOMPARE(answerer.clicked(), QStringList{QStringLiteral("pushButton_yes")});
}

void TestScanProcessView::forecasts_data()
{
    // fromSpace false uses startGif, which gives a fixed 5 minutes whatever the device space is.
    QTest::addColumn<bool>("fromSpace");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<int>("minutes");
    QTest::newRow("fixed") << false << qint64(0) << 128 * GiB << 5;
    // Used space is total minus free: 64 GiB used gives 23 minutes, 2 gives 2, 3 gives 3, and a
    // free size of -1 (unknown) gives 2.
    QTest::newRow("64 GiB used") << true << 64 * GiB << 128 * GiB << 23;
    QTest::newRow("2 GiB used") << true << 0 * GiB << 2 * GiB << 2;
    QTest::newRow("3 GiB used") << true << 1 * GiB << 4 * GiB << 3;
    QTest::newRow("unknown free space") << true << qint64(-1) << 128 * GiB << 2;
}

void TestScanProcessView::forecasts()
{
    QFETCH(bool, fromSpace);
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, totalBytes);
    QFETCH(int, minutes);
    // Written to the store before the view is built and the forecast started.
    setDeviceSpace(freeBytes, totalBytes);
    ZuStyleScanProcessView view(m_skin->path() + "scan.gif", nullptr, 1);
    auto *panel = view.findChild<ZuProgressBarGif *>(QStringLiteral("widgetPro"));
    QVERIFY(panel);
    // Before any start call the minute timer must be idle.
    QVERIFY(!panel->minuteTimer()->isActive()); // idle until a scan starts
    if (fromSpace)
        view.startGifWithForecast();
    else
        view.startGif();
    // The forecast value, the label text and a running timer must all agree after the start.
    QCOMPARE(panel->forecastMinutes(), minutes);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("label_time"))->text(),
             QStringLiteral("About %1 Minute(s)").arg(minutes));
    QVERIFY(panel->minuteTimer()->isActive());
    QCOMPARE(panel->movie()->fileName(), m_skin->path() + "/cache_clean_processBar.gif");
}

// Checks the fixed layout: a 60x24 stop button with normal, hover and pressed images but no
// disabled image, the mini image at the skin's size, the hidden "label" and the scan gif.
void TestScanProcessView::form()
{
    ZuStyleScanProcessView view(m_skin->path() + "scan.gif", nullptr, 1);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *stop = view.findChild<ZuCustomNOButton *>(QStringLiteral("btnStop"));
    QCOMPARE(stop->size(), QSize(60, 24));
    QCOMPARE(stop->text(), QStringLiteral("Stop"));
    QCOMPARE(stop->stateImage(ZuCustomNOButton::Normal), QStringLiteral("stop_button_normal.png"));
    QCOMPARE(stop->stateImage(ZuCustomNOButton::Hover), QStringLiteral("stop_button_hover.png"));
    QCOMPARE(stop->stateImage(ZuCustomNOButton::Pressed), QStringLiteral("stop_button_pressing.png"));
    QCOMPARE(stop->stateImage(ZuCustomNOButton::Disabled), QString());
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("labelImageMini"))->size(), QSize(24, 48));
    QVERIFY(!view.findChild<QLabel *>(QStringLiteral("labelImageMini"))->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!view.findChild<QLabel *>(QStringLiteral("label"))->isVisible());
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("labelInfo"))->text(),
             QStringLiteral("Scanning your device. Please do not use the device to avoid any problems."));
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("labelImage"))->movie()->fileName(), m_skin->path() + "scan.gif");
}

// The size text divides by 1024 only while the value is above 1024, at most three times, with two
// decimals: 1536 / 1024 gives 1.50KB, and 5 TiB divided three times gives 5120.00GB.
void TestScanProcessView::olderPanelSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("exactly 1024 stays bytes") << qint64(1024) << QStringLiteral("1024.00Byte");
    QTest::newRow("kilobytes") << qint64(1536) << QStringLiteral("1.50KB");
    QTest::newRow("gigabytes") << (qint64(3) << 30) << QStringLiteral("3.00GB");
    // Three divisions at most: terabytes stay in GB.
    QTest::newRow("terabytes") << (qint64(5) << 40) << QStringLiteral("5120.00GB");
}

void TestScanProcessView::olderPanelSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    ScanProcessWidget panel;
    panel.setSizeText(bytes);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelInfo"))->text(), text);
}

QTEST_MAIN(TestScanProcessView)
#include "TestScanProcessView.moc"
