/*
 * Exercises the storage panel DeviceInfoWidget together with its pie chart, legend dots and card.
 * Each test fills a DeviceSpaceInfo (name, free bytes, total bytes), hands it to SetDeviceInfo,
 * and then finds the panel's children by object name to check label text, chart span and painted
 * pixels. A TestSkin created before each test supplies the card's background picture, and
 * frameUnbroken overwrites that picture on disk. The pixel tests grab widgets to images and
 * compare single pixels against the legend colours.
 */
#include "DeviceInfoWidget.h"
#include "FanShapedWidget.h"
#include "ImageTextWidget.h"
#include "RoundWidget.h"
#include "TestSkin.h"
#include "ZuStyleWidget.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

// Sizes are built from powers of 1024, yet the labels print them as GB, so 16 * GiB shows as
// 16.00GB.
constexpr quint64 GiB = quint64(1) << 30;
// Expected colour of the used share in the chart and of the used legend dot; kFree is the same for
// the free share.
const QColor kUsed(41, 144, 255);
const QColor kFree(169, 211, 255);

// QColor(QRgb) drops alpha and makes the colour opaque, so grabbed pixels compare equal to the
// opaque expected colours.
QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

// QtTest runs init before each private slot and cleanup after it, so every test starts with a
// fresh skin.
class TestDeviceInfoWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void figures_data();
    void figures();
    void chartQuarterFree();
    void chartEmptyWhenUnknown();
    void card();
    void longNameWraps();
    void frameUnbroken_data();
    void frameUnbroken();
    void nameIsPlainText();

private:
    // Created in init and deleted in cleanup; frameUnbroken saves its own picture under this
    // skin's path.
    TestSkin *m_skin = nullptr;
};

void TestDeviceInfoWidget::init()
{
    m_skin = new TestSkin;
    // The placeholder card picture is 174x349 in a flat grey of 250, the size and colour that
    // card() expects to find.
    m_skin->addImage(QStringLiteral("device_space_default.png"), 174, 349, QColor(250, 250, 250));
}

void TestDeviceInfoWidget::cleanup()
{
    delete m_skin;
    m_skin = nullptr;
}

void TestDeviceInfoWidget::figures_data()
{
    QTest::addColumn<quint64>("freeBytes");
    QTest::addColumn<quint64>("totalBytes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("free");
    QTest::addColumn<QString>("used");
    // Span is in sixteenths of a degree, so a full circle is 5760 and a quarter is 1440; for
    // example 12.30 of 59.48 gives 0.2068 * 5760, which truncates to 1191.
    QTest::addColumn<int>("span"); // -1: no chart

    QTest::newRow("64 GB, 16 GB free") << 16 * GiB << 64 * GiB << "64.00GB Total"
                                       << "16.00GB Free"
                                       << "48.00GB Used" << 1440;
    QTest::newRow("all free") << 64 * GiB << 64 * GiB << "64.00GB Total"
                              << "64.00GB Free"
                              << "0.00GB Used" << 5760;
    QTest::newRow("nothing free") << quint64(0) << 32 * GiB << "32.00GB Total"
                                  << "0.00GB Free"
                                  << "32.00GB Used" << 0;
    QTest::newRow("total 0") << quint64(0) << quint64(0) << "0.00GB Total"
                             << "0.00GB Free"
                             << "0.00GB Used" << -1;
    // Used is the difference of the two rounded GB values, not its own conversion.
    QTest::newRow("partial kilobytes dropped") << quint64(1023) << 10 * GiB + 1023 << "10.00GB Total"
                                               << "0.00GB Free"
                                               << "10.00GB Used" << 0;
    QTest::newRow("59.48 of 12.30") << quint64(12.30 * GiB) << quint64(59.48 * GiB) << "59.48GB Total"
                                    << "12.30GB Free"
                                    << "47.18GB Used" << 1191;
    // A read without a device stores -1: unknown, never 16 EB free.
    QTest::newRow("no device (-1 free)") << quint64(-1) << 64 * GiB << "64.00GB Total"
                                         << "Free"
                                         << "Used" << -1;
    // Free above total is handled like an unknown read: the labels lose their figures and the
    // chart is cleared.
    QTest::newRow("free above total") << 100 * GiB << 64 * GiB << "64.00GB Total"
                                      << "Free"
                                      << "Used" << -1;
}

void TestDeviceInfoWidget::figures()
{
    QFETCH(quint64, freeBytes);
    QFETCH(quint64, totalBytes);
    QFETCH(QString, total);
    QFETCH(QString, free);
    QFETCH(QString, used);
    QFETCH(int, span);

    DeviceInfoWidget panel;
    DeviceSpaceInfo info;
    info.name = QStringLiteral("Test iPhone");
    info.free = freeBytes;
    info.total = totalBytes;
    // This test passes a pointer, while the other tests use the overload that takes the struct by
    // value.
    panel.SetDeviceInfo(&info);

    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelTotal"))->text(), total);
    QCOMPARE(panel.findChild<ImageTextWidget *>(QStringLiteral("widgetFree"))->text(), free);
    QCOMPARE(panel.findChild<ImageTextWidget *>(QStringLiteral("widgetUsed"))->text(), used);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelName"))->text(), QStringLiteral("Test iPhone"));
    auto *fan = panel.findChild<FanShapedWidget *>(QStringLiteral("widgetFan"));
    QVERIFY(fan);
    // When no chart is expected, the panel must hand the chart a zero total rather than the real
    // one.
    if (span < 0) {
        QCOMPARE(fan->fanInfo().total, quint64(0));
    } else {
        QCOMPARE(fan->fanInfo().total, totalBytes);
        QCOMPARE(fan->freeSpan(), span);
    }
    // The dots carry the legend colours.
    QCOMPARE(panel.findChild<ImageTextWidget *>(QStringLiteral("widgetFree"))->brush().color(), kFree);
    QCOMPARE(panel.findChild<ImageTextWidget *>(QStringLiteral("widgetUsed"))->brush().color(), kUsed);
}

void TestDeviceInfoWidget::chartQuarterFree()
{
    DeviceInfoWidget panel;
    // Brace order is name, free, total, so a quarter of the disk is free.
    DeviceSpaceInfo info{QStringLiteral("iPhone"), 16 * GiB, 64 * GiB};
    panel.SetDeviceInfo(info);
    auto *fan = panel.findChild<FanShapedWidget *>(QStringLiteral("widgetFan"));
    QCOMPARE(fan->size(), QSize(100, 100));
    const QImage image = fan->grab().toImage();
    // The ring runs between radius 40 and 50 around (50, 50); the free quarter
    // starts at 12 o'clock and runs counter-clockwise, into the upper left.
    QCOMPARE(pixel(image, 18, 18), kFree);             // upper left
    QCOMPARE(pixel(image, 81, 18), kUsed);             // upper right
    QCOMPARE(pixel(image, 18, 81), kUsed);             // lower left
    QCOMPARE(pixel(image, 81, 81), kUsed);             // lower right
    QCOMPARE(pixel(image, 50, 50), QColor(Qt::white)); // the hole
    QCOMPARE(pixel(image, 30, 50), QColor(Qt::white));
}

void TestDeviceInfoWidget::chartEmptyWhenUnknown()
{
    // A bare chart given 16 of 64 GiB draws the used share, which confirms that the later blank
    // grab comes from the panel clearing the chart and not from the chart itself.
    FanShapedWidget fan;
    fan.resize(100, 100);
    FanShapeInfo info;
    info.free = 16 * GiB;
    info.total = 64 * GiB;
    info.freeBrush = QBrush(kFree);
    info.usedBrush = QBrush(kUsed);
    fan.setFanInfo(info);
    QImage image = fan.grab().toImage();
    QCOMPARE(pixel(image, 81, 18), kUsed);

    // The panel clears the chart when the free space is unknown.
    DeviceInfoWidget panel;
    panel.SetDeviceInfo(DeviceSpaceInfo{QStringLiteral("iPhone"), 16 * GiB, 64 * GiB});
    panel.SetDeviceInfo(DeviceSpaceInfo{QStringLiteral("iPhone"), quint64(-1), 64 * GiB});
    auto *panelFan = panel.findChild<FanShapedWidget *>(QStringLiteral("widgetFan"));
    image = panelFan->grab().toImage();
    // A 3-pixel grid is enough to hit the 10-pixel-wide ring anywhere it might be drawn.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = pixel(image, x, y);
            QVERIFY2(c != kUsed && c != kFree, qPrintable(QStringLiteral("chart drawn at %1,%2").arg(x).arg(y)));
        }

    // A free count beyond the total covers the circle on a bare chart, without overflow.
    info.free = quint64(-1);
    // The maximum quint64 free count over 64 GiB must clamp to the full 5760 span rather than
    // overflow when it is scaled.
    fan.setFanInfo(info);
    QCOMPARE(fan.freeSpan(), 5760);
    image = fan.grab().toImage();
    QCOMPARE(pixel(image, 81, 18), kFree);
}

void TestDeviceInfoWidget::card()
{
    DeviceInfoWidget panel;
    panel.resize(600, 500);
    panel.SetDeviceInfo(DeviceSpaceInfo{QStringLiteral("iPhone"), 16 * GiB, 64 * GiB});
    // The panel is shown and exposed before geometry is read, because layouts only settle then.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *card = panel.findChild<ZuStyleWidget *>(QStringLiteral("widget"));
    QVERIFY(card);
    QCOMPARE(card->size(), QSize(174, 349));
    // Centred in whatever space the page gives.
    QVERIFY(qAbs(card->geometry().center().x() - panel.rect().center().x()) <= 1);
    QVERIFY(qAbs(card->geometry().center().y() - panel.rect().center().y()) <= 1);
    // The card's picture shows through the strips.
    const QImage image = panel.grab().toImage();
    // Three pixels inside the card corner should show the skin picture's grey, not a strip's
    // background.
    QCOMPARE(pixel(image, card->x() + 3, card->y() + 3), QColor(250, 250, 250));
    auto *dot = panel.findChild<ImageTextWidget *>(QStringLiteral("widgetUsed"))->findChild<RoundWidget *>();
    QVERIFY(dot);
    QCOMPARE(dot->size(), QSize(9, 9));
    // The point (4, 4) is the middle of the 9x9 dot, mapped into panel coordinates for the grabbed
    // image.
    QCOMPARE(pixel(image, dot->mapTo(&panel, QPoint(4, 4)).x(), dot->mapTo(&panel, QPoint(4, 4)).y()), kUsed);
}

void TestDeviceInfoWidget::longNameWraps()
{
    DeviceInfoWidget panel;
    panel.SetDeviceInfo(DeviceSpaceInfo{QStringLiteral("A device name far longer than the card is wide"), 0, GiB});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *name = panel.findChild<QLabel *>(QStringLiteral("labelName"));
    // The wrapped height must exceed two text lines at the card-bounded width, so the long name
    // really breaks across lines.
    QVERIFY(name->wordWrap());
    QVERIFY(name->width() <= 174);
    QVERIFY(name->heightForWidth(name->width()) > 2 * name->fontMetrics().height());
}

void TestDeviceInfoWidget::frameUnbroken_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << QStringLiteral("iPhone");
    QTest::newRow("two lines") << QStringLiteral("Emma's iPhone (iPhone 13 Pro)");
    QTest::newRow("many lines") << QStringLiteral(
        "A device name far longer than the card is wide, on many lines (iPad Pro)");
    QTest::newRow("one long word") << QStringLiteral("Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
}

// The card's picture draws its frame; on the start pages the window's style sheet gives
// every widget a white background, so no strip of the card may lie over that frame.
void TestDeviceInfoWidget::frameUnbroken()
{
    QFETCH(QString, name);
    // A frame colour that matches neither the white page nor the chart colours, so any covering
    // strip shows up.
    const QColor frame(200, 0, 0);
    QImage picture(174, 349, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setPen(frame);
        // With a one-pixel pen, drawRect to 173x348 paints the outermost row and column of the
        // 174x349 image.
        painter.drawRect(0, 0, 173, 348);
    }
    // The framed picture overwrites the skin's placeholder before any panel exists, so the card
    // built below can only show this version.
    QVERIFY(picture.save(m_skin->path() + QStringLiteral("device_space_default.png")));

    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    // The page is only slightly wider than the card, which forces long names to wrap inside it.
    page.resize(205, 450);
    auto *panel = new DeviceInfoWidget(&page);
    panel->setGeometry(page.rect());
    panel->SetDeviceInfo(DeviceSpaceInfo{name, 16 * GiB, 64 * GiB});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *card = panel->findChild<ZuStyleWidget *>(QStringLiteral("widget"));
    QCOMPARE(card->size(), QSize(174, 349));

    const QImage image = card->grab().toImage();
    // Both outer columns must keep the frame colour on every row, and the next loop checks the top
    // and bottom rows.
    for (int y = 0; y < image.height(); ++y) {
        for (int x : {0, image.width() - 1})
            QVERIFY2(pixel(image, x, y) == frame, qPrintable(QStringLiteral("side broken at %1,%2").arg(x).arg(y)));
    }
    for (int x = 0; x < image.width(); ++x) {
        for (int y : {0, image.height() - 1})
            QVERIFY2(pixel(image, x, y) == frame, qPrintable(QStringLiteral("edge broken at %1,%2").arg(x).arg(y)));
    }
}

// A device may be named like markup: the card shows the name as typed.
void TestDeviceInfoWidget::nameIsPlainText()
{
    // The name holds markup and an image reference; the label has to keep it literal.
    const QString name = QStringLiteral("<b>Bob</b><img src=\"/tmp/vesto-no-such-image.png\">");
    DeviceInfoWidget panel;
    panel.SetDeviceInfo(DeviceSpaceInfo{name, GiB, 2 * GiB});
    auto *label = panel.findChild<QLabel *>(QStringLiteral("labelName"));
    QCOMPARE(label->text(), name);
    // Besides the raw text, the format must be PlainText, or QLabel would render the tags.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// The moc include below is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDeviceInfoWidget)
#include "TestDeviceInfoWidget.moc"
