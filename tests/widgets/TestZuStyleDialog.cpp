/*
 * Tests the frameless dialog, the window shadow, the title bar, the background widget and dragging
 * a dialog by its title bar. ShadowWidget is a bare translucent window whose painting is
 * paintWindowShadow alone. The shadow tests render it onto a transparent image and check alpha and
 * colour, pixel by pixel, against fixed values and against a reference drawn with painter paths.
 * initTestCase builds a skin of two plain-colour pictures, which the title bar and background
 * checks read back by colour. The drag tests send mouse events with global positions and check
 * where the dialog ends up, within limits taken from the primary screen.
 */
#include "AppStyle.h"
#include "TestSkin.h"
#include "ZuStyleButton.h"
#include "ZuStyleDialog.h"
#include "ZuStyleWidget.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Plain, distinct colours, so a pixel shows whether the title background picture was drawn.
const QColor kTitle(10, 20, 30);
const QColor kIcon(40, 50, 60);

// A translucent window that paints only the shadow, as the program's dialogs do.
class ShadowWidget : public QWidget
{
public:
    ShadowWidget()
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowFlags(Qt::FramelessWindowHint);
    }

protected:
    // No background and no children, so every pixel drawn comes from the shadow code.
    void paintEvent(QPaintEvent *) override { paintWindowShadow(this); }
};

QImage renderTransparent(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves unpainted pixels transparent, so alpha
    // values come only from painting.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestZuStyleDialog : public QObject
{
    Q_OBJECT

private:
    TestSkin *m_skin = nullptr;

private slots:
    void initTestCase()
    {
        m_skin = new TestSkin;
        QVERIFY(m_skin->isValid());
        m_skin->add(QStringLiteral("title_bg.png"), kTitle);
        m_skin->add(QStringLiteral("vestofree_icon_22.png"), kIcon);
    }

    void cleanupTestCase() { delete m_skin; }

    void dialogIsFramelessAndTranslucent()
    {
        ZuStyleDialog dialog;
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY((flags & Qt::WindowMinMaxButtonsHint) == Qt::WindowMinMaxButtonsHint);
        // The masked type must be exactly Dialog, not just one that shares some of its bits.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(dialog.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->offset(), QPointF(0, 0));
        // The effect uses the same blue as the shadow outlines, at alpha 20, with no offset, so it
        // spreads evenly on all sides.
        QCOMPARE(effect->color(), QColor(62, 137, 255, 20));
        QCOMPARE(effect->blurRadius(), 10.0);
    }

    void shadowBodyAndMargin()
    {
        ShadowWidget widget;
        widget.resize(400, 200);
        // A 400 by 200 window leaves a 5-pixel margin around the body.
        const QImage image = renderTransparent(&widget);

        // White body from (5, 5) to (395, 195); the outlines touch only its edge
        // pixels (and its corners, where they are rounded).
        for (const QPoint &p : {QPoint(200, 100), QPoint(6, 100), QPoint(393, 100), QPoint(200, 6), QPoint(200, 193),
                                QPoint(10, 10), QPoint(389, 189)})
            QCOMPARE(image.pixelColor(p), QColor(Qt::white));
        // The corners of the margin stay see-through.
        for (const QPoint &p : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 199), QPoint(399, 199)})
            QVERIFY2(image.pixelColor(p).alpha() < 8, qPrintable(QString::number(image.pixelColor(p).alpha())));
    }

    // Five 1-pixel outlines at insets 5..1 with alphas 111, 61, 41, 25, 11, drawn
    // antialiased on the pixel edges: each margin row holds half of two outlines.
    void shadowOutlines_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("alpha");
        // Row r gets half of the outlines at insets r and r + 1. Row 0 gets only half of alpha 11,
        // about 6. Row 4 stacks halves of 61 and 111 (30.5 and 55.5): 1 - (1 - 30.5/255)(1 -
        // 55.5/255) gives about 0.31, or 79.
        QTest::newRow("outermost") << 0 << 6;
        QTest::newRow("row 1") << 1 << 18;
        QTest::newRow("row 2") << 2 << 32;
        QTest::newRow("row 3") << 3 << 49;
        QTest::newRow("innermost") << 4 << 79;
    }

    void shadowOutlines()
    {
        QFETCH(int, row);
        QFETCH(int, alpha);
        ShadowWidget widget;
        widget.resize(400, 200);
        const QImage image = renderTransparent(&widget);
        // Allows for antialiasing differences of a few levels around the traced alphas.
        const int tolerance = 8;
        // The same on all four sides.
        const QList<QPoint> points{QPoint(200, row), QPoint(200, 199 - row), QPoint(row, 100), QPoint(399 - row, 100)};
        for (const QPoint &p : points) {
            const QColor c = image.pixelColor(p);
            QVERIFY2(qAbs(c.alpha() - alpha) <= tolerance,
                     qPrintable(QStringLiteral("alpha %1 at (%2, %3)").arg(c.alpha()).arg(p.x()).arg(p.y())));
            // Faint pixels carry their colour coarsely.
            const int slack = 12 + 300 / qMax(1, c.alpha());
            QVERIFY2(qAbs(c.red() - 62) <= slack && qAbs(c.green() - 137) <= slack && c.blue() >= 240,
                     qPrintable(QStringLiteral("colour %1 at (%2, %3)").arg(c.name()).arg(p.x()).arg(p.y())));
        }
    }

    // The shadow as a whole window of paths draws it, at any size: the corners and the
    // straight runs come out the same.
    void shadowSameAsPaths_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("main window") << QSize(1013, 673);
        QTest::newRow("dialog") << QSize(400, 200);
        // 25 by 25 is all corner; 26 wide is one pixel more; 20 by 16 leaves a body of only 10 by
        // 6, smaller than the corners.
        QTest::newRow("just the corners") << QSize(25, 25);
        QTest::newRow("narrow") << QSize(26, 300);
        QTest::newRow("smaller than the corners") << QSize(20, 16);
    }

    void shadowSameAsPaths()
    {
        QFETCH(QSize, size);
        // Both images use the premultiplied format, so the pixel values compare like for like.
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath body;
            // The body is a plain white rectangle from (5, 5), 10 pixels smaller than the window
            // each way, drawn under the outlines.
            body.addRect(5, 5, size.width() - 10, size.height() - 10);
            painter.fillPath(body, QBrush(Qt::white));
            const int alphas[5] = {111, 61, 41, 25, 11};
            for (int i = 0; i < 5; ++i) {
                const int inset = 5 - i;
                QPainterPath outline;
                // Outline i sits at inset 5 - i with corner radius 5, so alpha 111 is innermost
                // and 11 outermost.
                outline.addRoundedRect(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset, 5, 5);
                painter.setPen(QPen(QColor(62, 137, 255, alphas[i]), 1));
                painter.drawPath(outline);
            }
        }
        ShadowWidget widget;
        widget.resize(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The outlines drawn as paths themselves vary by a level or two of 255 with the
        // window's size (the antialiased line steps), so that much is the same look.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int most = qMax(qMax(qAbs(qAlpha(a) - qAlpha(b)), qAbs(qRed(a) - qRed(b))),
                                      qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
                // A difference of more than 2 levels in any channel, alpha included, fails at the
                // first such pixel.
                if (most > 2)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2): %3 instead of %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
            }
        }
    }

    void titleBar()
    {
        // The suffix is read when the title is built: clearing it right after must leave " 1.0" in
        // the label text.
        AppStyle::instance().setTitleSuffix(QStringLiteral(" 1.0"));
        ZuStyleWidgetTitle title;
        AppStyle::instance().setTitleSuffix(QString());
        QCOMPARE(title.titleLabel()->text(), QStringLiteral("Tekmaro Vesto Free 1.0"));
        QCOMPARE(title.titleLabel()->styleSheet(), QStringLiteral("color: #484848; "));
        QCOMPARE(title.titleLabel()->font().pixelSize(), AppStyle::instance().fontForStyle(8).pixelSize());
        // The icon label is hidden but already holds a picture, and it is fixed at 18 by 18.
        QVERIFY(title.iconLabel()->isHidden());
        QCOMPARE(title.iconLabel()->minimumSize(), QSize(18, 18));
        QCOMPARE(title.iconLabel()->maximumSize(), QSize(18, 18));
        QVERIFY(!title.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(title.closeButton()->minimumSize(), QSize(20, 20));
        QCOMPARE(title.closeButton()->maximumSize(), QSize(20, 20));
        QVERIFY(title.closeButton()->isFlat());
        auto *layout = qobject_cast<QHBoxLayout *>(title.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
        QCOMPARE(layout->contentsMargins(), QMargins(12, 0, 8, 0));
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->indexOf(title.iconLabel()), 0);
        QCOMPARE(layout->indexOf(title.titleLabel()), 1);
        QCOMPARE(layout->indexOf(title.closeButton()), 3);
        // A title without a move target can't be dragged and does not track the mouse.
        QVERIFY(!title.isDraggable());
        QVERIFY(!title.hasMouseTracking());

        title.setTitle(QStringLiteral("Other"));
        QCOMPARE(title.titleLabel()->text(), QStringLiteral("Other"));
        // Clearing must leave the label with no picture at all.
        title.clearIcon();
        QVERIFY(title.iconLabel()->pixmap(Qt::ReturnByValue).isNull());

        // The background picture fills the bar.
        title.resize(200, 32);
        // Pixel (100, 2) lies near the top edge; it must show the title background colour, so the
        // picture covers the whole bar.
        QCOMPARE(pixelAt(&title, QPoint(100, 2)), kTitle);
    }

    void missingBackgroundPaintsNothing()
    {
        ZuStyleWidget widget;
        widget.resize(50, 20);
        widget.setBackgroundImage(m_skin->path() + QStringLiteral("no_such.png"));
        QImage image(widget.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Empty flags draw neither the window background nor children, so only the widget's own
        // painting shows.
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(image.pixelColor(25, 10).alpha(), 0);

        // A pixmap set directly must be drawn even after a path that failed to load.
        widget.setBackgroundPixmap(QPixmap(m_skin->path() + QStringLiteral("title_bg.png")));
        image.fill(Qt::transparent);
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(image.pixelColor(25, 10), kTitle);
    }

    void closeButtonClosesTheMoveTarget()
    {
        QWidget window;
        auto *title = new ZuStyleWidgetTitle(&window);
        window.show();
        QVERIFY(window.isVisible());

        // Without a move target the close button closes nothing.
        title->closeButton()->click();
        QVERIFY(window.isVisible());

        // Setting a move target turns on mouse tracking and gives the close button a window to
        // close.
        title->setMoveTarget(&window, 5, 5, true);
        QVERIFY(title->hasMouseTracking());
        title->closeButton()->click();
        QVERIFY(!window.isVisible());
    }

    // Press the title strip at (10, 10) of a bar placed at (5, 5) in its window,
    // then move the cursor so that the window's top-left corner would be `to`.
    void dragging_data()
    {
        // The limits depend on the screen: per the rows, the top-left corner may go from x = -819
        // to maxX and from y = -9 to maxY.
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        const int maxX = desk.width() - 150;
        const int maxY = desk.height() - 50;

        QTest::addColumn<bool>("draggable");
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QPoint>("expected");

        const QPoint start(100, 100);
        QTest::newRow("drag") << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(300, 200)} << QPoint(300, 200);
        // A position just outside the limits leaves the window where it was; it is not moved part
        // of the way.
        QTest::newRow("x = -820 stays") << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(-820, 100)} << start;
        QTest::newRow("x = -819 moves") << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(-819, 100)}
                                        << QPoint(-819, 100);
        QTest::newRow("y = -10 stays") << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(100, -10)} << start;
        QTest::newRow("y = -9 moves") << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(100, -9)}
                                      << QPoint(100, -9);
        QTest::newRow("right limit moves")
            << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(maxX, 100)} << QPoint(maxX, 100);
        QTest::newRow("past the right limit stays")
            << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(maxX + 1, 100)} << start;
        QTest::newRow("bottom limit moves")
            << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(100, maxY)} << QPoint(100, maxY);
        QTest::newRow("past the bottom limit stays")
            << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(100, maxY + 1)} << start;
        // A move outside the limits does not end the drag: the next move back inside still moves
        // the window.
        QTest::newRow("out, then back inside moves again")
            << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(200, 150), QPoint(100, maxY + 30), QPoint(120, 130)}
            << QPoint(120, 130);
        // The window stays at the last position inside the limits, (200, 150), rather than being
        // clamped to the edge.
        QTest::newRow("out of bounds is not clamped")
            << true << int(Qt::LeftButton) << QList<QPoint>{QPoint(200, 150), QPoint(-900, 150)} << QPoint(200, 150);
        QTest::newRow("right press does not drag")
            << true << int(Qt::RightButton) << QList<QPoint>{QPoint(300, 200)} << start;
        QTest::newRow("middle press does not drag")
            << true << int(Qt::MiddleButton) << QList<QPoint>{QPoint(300, 200)} << start;
        QTest::newRow("not draggable") << false << int(Qt::LeftButton) << QList<QPoint>{QPoint(300, 200)} << start;
    }

    void dragging()
    {
        QFETCH(bool, draggable);
        QFETCH(int, button);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QPoint, expected);

        ZuStyleDialog dialog;
        dialog.resize(400, 200);
        auto *title = new ZuStyleWidgetTitle(&dialog);
        title->setGeometry(5, 5, 390, 32);
        if (draggable)
            title->setMoveTarget(&dialog, 5, 5, true);
        dialog.move(100, 100);
        QCOMPARE(dialog.pos(), QPoint(100, 100));
        QCOMPARE(title->hasMouseTracking(), draggable);

        const QPoint grip(10, 10);
        const auto b = Qt::MouseButton(button);
        // Dialog at (100, 100) plus the title at (5, 5) plus the grip at (10, 10) puts the cursor
        // at global (115, 115).
        sendMouseGlobal(title, QEvent::MouseButtonPress, grip, QPoint(115, 115), b, b);
        for (const QPoint &to : moves)
            sendMouseGlobal(title, QEvent::MouseMove, grip, to + QPoint(5, 5) + grip, Qt::NoButton, b);
        QCOMPARE(dialog.pos(), expected);

        // After the release, moves (with or without a button) drag nothing.
        sendMouseGlobal(title, QEvent::MouseButtonRelease, grip, QPoint(115, 115), b, Qt::NoButton);
        // The left button is reported held, yet with no press since the release the move must not
        // drag.
        sendMouseGlobal(title, QEvent::MouseMove, grip, QPoint(400, 300), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dialog.pos(), expected);
    }

    void moveWithoutButtonHeldDoesNotDrag()
    {
        ZuStyleDialog dialog;
        auto *title = new ZuStyleWidgetTitle(&dialog);
        // The QPoint form of setMoveTarget takes the same offset as the x, y form.
        title->setMoveTarget(&dialog, QPoint(5, 5), true);
        dialog.move(100, 100);
        sendMouseGlobal(title, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(115, 115), Qt::LeftButton,
                        Qt::LeftButton);
        // A move whose held buttons are empty must not drag, even right after a left press.
        sendMouseGlobal(title, QEvent::MouseMove, QPoint(10, 10), QPoint(315, 215), Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(100, 100));
        // The same cursor position with the left button held moves the window to (300, 200).
        sendMouseGlobal(title, QEvent::MouseMove, QPoint(10, 10), QPoint(315, 215), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dialog.pos(), QPoint(300, 200));
    }
};

QTEST_MAIN(TestZuStyleDialog)
#include "TestZuStyleDialog.moc"
