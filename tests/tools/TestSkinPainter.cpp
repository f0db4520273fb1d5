/*
 * Tests the skin drawing and the GIF writer: SkinPainter::paint turns an entry (file name, pixel
 * size, kind and label words) into one or more frames and reports through a flag whether it knew
 * the kind, and GifWriter::write stores frames as an animated GIF that QImageReader must read
 * back. Entries come from the entry helper, and paintOne keeps only the first frame for pixel
 * comparisons. The checks cover states of one widget group that must look different, frames of a
 * strip, frame counts and sizes per kind, animations ending on their still icon, how a strip's
 * frame count is found, and how the GIF writer behaves on good and bad input.
 */
#include "GifWriter.h"
#include "SkinPainter.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only name, size, kind and label are set, so every other SkinEntry field keeps its default.
SkinEntry entry(const QString &name, QSize size, const QString &kind, const QStringList &label = {})
{
    SkinEntry e;
    e.name = name;
    e.size = size;
    e.kind = kind;
    e.label = label;
    return e;
}

// Converting to one format lets operator== compare pixels across kinds; an entry that paints no
// frames gives a null image, and two of those compare equal, so the test fails and does not pass
// silently. The known flag is ignored here.
QImage paintOne(const SkinEntry &e)
{
    bool known = false;
    const QVector<QImage> frames = SkinPainter::paint(e, &known);
    return frames.isEmpty() ? QImage() : frames.first().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestSkinPainter : public QObject
{
    Q_OBJECT
private slots:
    void statesDiffer_data();
    void statesDiffer();
    void stripFramesDiffer();
    void frames_data();
    void frames();
    void animatedIconEndsOnTheIcon_data();
    void animatedIconEndsOnTheIcon();
    void stripFrameCount_data();
    void stripFrameCount();
    void gifRoundTrip_data();
    void gifRoundTrip();
    void gifFailures();
};

// Each kind of a group must be told apart from the others at a glance.
void TestSkinPainter::statesDiffer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("kinds");
    // Every pair of kinds in a row must differ, so a row of n kinds makes n(n-1)/2 comparisons:
    // the six check-box kinds give 15, the two bar kinds give 1.
    QTest::newRow("buttons") << QSize(
        90, 30) << QStringList{"button-normal", "button-hover", "button-pressed", "button-disabled", "button-selected"};
    QTest::newRow("check boxes") << QSize(12, 12)
                                 << QStringList{"check-off",       "check-partial",       "check-on",
                                                "check-off-hover", "check-partial-hover", "check-on-hover"};
    QTest::newRow("bars") << QSize(200, 8) << QStringList{"bar-track", "bar-fill"};
    QTest::newRow("tabs") << QSize(134, 115) << QStringList{"tab-normal", "tab-selected"};
    QTest::newRow("radio buttons") << QSize(16, 16)
                                   << QStringList{"radio-off", "radio-on", "radio-off-hover", "radio-on-hover"};
    QTest::newRow("title buttons") << QSize(24, 24) << QStringList{"title-normal", "title-hover", "title-pressed"};
}

// All kinds are painted with the same name, size and label "OK", so only the kind can make two
// images differ.
void TestSkinPainter::statesDiffer()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, kinds);
    QVector<QImage> images;
    for (const QString &kind : kinds)
        images << paintOne(entry(QStringLiteral("x.png"), size, kind, {QStringLiteral("OK")}));
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images.at(i) != images.at(j), qPrintable(kinds.at(i) + " looks like " + kinds.at(j)));
}

void TestSkinPainter::stripFramesDiffer()
{
    // The label's "4" asks for four frames laid side by side in a 120x30 strip, and each frame is
    // 30 pixels wide.
    const QImage strip = paintOne(entry(QStringLiteral("s.png"), QSize(120, 30), QStringLiteral("strip"),
                                        {QStringLiteral("4"), QStringLiteral("close")}));
    QVector<QImage> frames;
    // Frame i covers x from i*30 to i*30+29, so frame 2 spans x 60 to 89.
    for (int i = 0; i < 4; ++i)
        frames << strip.copy(i * 30, 0, 30, 30);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            QVERIFY2(frames.at(i) != frames.at(j),
                     qPrintable(QStringLiteral("frames %1 and %2 look alike").arg(i).arg(j)));
}

void TestSkinPainter::frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("animated");
    // The known column says whether the painter recognises the kind, and the animated column says
    // whether it gives more than one frame. In these rows only .gif names give animations, and
    // unknown kinds, including unknown states of known groups, must still give frames of the
    // entry's size.
    QTest::newRow("plain") << "a.png" << QSize(40, 20) << "plain" << true << false;
    QTest::newRow("background") << "a.png" << QSize(300, 200) << "bg" << true << false;
    QTest::newRow("icon from file name") << "close_hover.png" << QSize(16, 16) << "icon" << true << false;
    QTest::newRow("one pixel") << "a.png" << QSize(1, 1) << "button-normal" << true << false;
    QTest::newRow("spinner gif") << "a.gif" << QSize(40, 40) << "spinner" << true << true;
    QTest::newRow("bar gif") << "a.gif" << QSize(300, 6) << "bar-fill" << true << true;
    QTest::newRow("icon gif") << "a.gif" << QSize(60, 60) << "icon" << true << true;
    QTest::newRow("unknown kind") << "a.png" << QSize(30, 10) << "wobble" << false << false;
    QTest::newRow("unknown check kind") << "a.png" << QSize(12, 12) << "check-maybe" << false << false;
    QTest::newRow("unknown button state") << "a.png" << QSize(30, 10) << "button-wobble" << false << false;
}

void TestSkinPainter::frames()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, kind);
    QFETCH(bool, known);
    QFETCH(bool, animated);
    // The flag starts as the opposite of the expected value, so the test fails if paint never
    // writes it.
    bool wasKnown = !known;
    const QVector<QImage> frames = SkinPainter::paint(entry(name, size, kind), &wasKnown);
    QCOMPARE(wasKnown, known);
    // Zero or one frame counts as still, and two or more as animated.
    QCOMPARE(frames.size() > 1, animated);
    // Every frame, not only the first, must have the entry's size; an empty frame list passes this
    // loop without a check.
    for (const QImage &f : frames)
        QCOMPARE(f.size(), size);
    if (animated)
        QVERIFY2(frames.first() != frames.at(frames.size() / 2), "an animation must move");
}

void TestSkinPainter::animatedIconEndsOnTheIcon_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QSize>("size");
    // Each stem is painted twice, as .gif and as .png, with the same size and kind "icon", and
    // only the extension tells the painter to animate.
    QTest::newRow("success tick (played once)") << "succeed_icon" << QSize(100, 100);
    QTest::newRow("scanning picture (looped)") << "files_scanning" << QSize(300, 220);
}

void TestSkinPainter::animatedIconEndsOnTheIcon()
{
    // A once-played animation stays on its last frame: that frame is the still icon, with
    // nothing beside or below it.
    QFETCH(QString, stem);
    QFETCH(QSize, size);
    bool known = false;
    const QVector<QImage> frames = SkinPainter::paint(entry(stem + QStringLiteral(".gif"), size, "icon"), &known);
    QVERIFY(known);
    QVERIFY(frames.size() > 1);
    const QImage still = paintOne(entry(stem + QStringLiteral(".png"), size, "icon"));
    // The last frame is converted because paintOne returns ARGB32, and the two images must then
    // match exactly.
    QCOMPARE(frames.last().convertToFormat(QImage::Format_ARGB32), still);
}

void TestSkinPainter::stripFrameCount_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("label");
    QTest::addColumn<int>("frames");
    // A number in the first label word gives the count. Without a usable number the rows expect
    // width divided by height: 120/30 gives 4, and 60/30 gives 2 when the label is "0". A count of
    // 500 in 10 pixels gives 1, and a strip taller than wide still gets 1 frame.
    QTest::newRow("from the label") << QSize(90, 40) << QStringList{"3", "close"} << 3;
    QTest::newRow("from width and height") << QSize(120, 30) << QStringList{} << 4;
    QTest::newRow("label without a number") << QSize(120, 30) << QStringList{"close"} << 4;
    QTest::newRow("zero in the label") << QSize(60, 30) << QStringList{"0"} << 2;
    QTest::newRow("more frames than pixels") << QSize(10, 10) << QStringList{"500"} << 1;
    QTest::newRow("taller than wide") << QSize(10, 40) << QStringList{} << 1;
}

void TestSkinPainter::stripFrameCount()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, label);
    QFETCH(int, frames);
    QCOMPARE(SkinPainter::stripFrames(entry(QStringLiteral("s.png"), size, QStringLiteral("strip"), label)), frames);
}

void TestSkinPainter::gifRoundTrip_data()
{
    QTest::addColumn<bool>("manyColours");
    QTest::newRow("few colours stay exact") << false;
    QTest::newRow("many colours stay close") << true;
}

// Three 32x20 frames are written with a delay argument of 8 and read back, checking size, frame
// count, delay, alpha and colour of every pixel.
void TestSkinPainter::gifRoundTrip()
{
    QFETCH(bool, manyColours);
    const QSize size(32, 20);
    QVector<QImage> frames;
    for (int f = 0; f < 3; ++f) {
        QImage img(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // With many colours, red is x*8 and green is y*12, so the 31x20 opaque pixels of a
                // frame hold 620 distinct colours, more than one 256-entry GIF palette, and must
                // be approximated. With few colours, two colours alternate by (x+f)%3, so the
                // pattern shifts from frame to frame.
                QRgb c = manyColours ? qRgb(x * 8, y * 12, (f * 80 + x + y) % 256)
                                     : ((x + f) % 3 == 0 ? qRgb(0x33, 0x96, 0xff) : qRgb(0x78, 0x78, 0x78));
                // Column 0 is fully transparent in every frame, to check that transparency
                // survives.
                if (x == 0)
                    c = qRgba(0, 0, 0, 0);
                img.setPixel(x, y, c);
            }
        frames << img;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.gif"));
    QString error;
    QVERIFY2(GifWriter::write(path, frames, 8, &error), qPrintable(error));

    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.imageCount(), 3);
    for (int f = 0; f < 3; ++f) {
        const QImage got = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!got.isNull(), qPrintable(reader.errorString()));
        // The delay argument of 8 must come back as 80 ms, so it is counted in hundredths of a
        // second.
        QCOMPARE(reader.nextImageDelay(), 80);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb want = frames.at(f).pixel(x, y);
                const QRgb have = got.pixel(x, y);
                // A transparent pixel only has to stay transparent, and its colour is not
                // compared.
                if (qAlpha(want) == 0) {
                    QCOMPARE(qAlpha(have), 0);
                    continue;
                }
                // Every other pixel must come back fully opaque, since the test uses no partial
                // alpha.
                QCOMPARE(qAlpha(have), 255);
                const int tolerance = manyColours ? 26 : 0;
                // worst is the largest per-channel difference: want (80,120,40) against have
                // (96,118,40) gives 16, within the tolerance of 26 but not within 0.
                const int worst = qMax(qAbs(qRed(want) - qRed(have)),
                                       qMax(qAbs(qGreen(want) - qGreen(have)), qAbs(qBlue(want) - qBlue(have))));
                QVERIFY2(worst <= tolerance, qPrintable(QStringLiteral("frame %1 pixel %2,%3").arg(f).arg(x).arg(y)));
            }
    }
    QCOMPARE(reader.loopCount(), -1); // for ever
}

void TestSkinPainter::gifFailures()
{
    QString error;
    // A path in a folder that does not exist must fail and leave a message.
    QVERIFY(!GifWriter::write(QStringLiteral("/nonexistent/folder/a.gif"), {QImage(4, 4, QImage::Format_ARGB32)}, 8,
                              &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QTemporaryDir dir;
    // The error is cleared first, so the message checked here must come from the empty frame list,
    // which also fails.
    QVERIFY(!GifWriter::write(dir.filePath(QStringLiteral("b.gif")), {}, 8, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestSkinPainter)
#include "TestSkinPainter.moc"
