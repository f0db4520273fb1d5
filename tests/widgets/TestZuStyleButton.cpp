/*
 * Tests the skinned image button and its widget variant. The tests cover its state number and
 * painted picture after pointer and enable actions, its click and enter/leave signals, its text
 * colour, refresh, icon mode and picture placement. One temporary skin, made in initTestCase and
 * deleted in cleanupTestCase, holds a plain-colour picture for each state, so reading one pixel
 * tells which picture was drawn. play runs a space-separated script: pointer words are handed to
 * playPointerAction, and "disable" and "enable" are handled here.
 */
#include "TestSkin.h"
#include "ZuStyleButton.h"
#include "ZuStyleButtonWidget.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Each colour goes with the state picture of the same number (0, 1, 2 and 4), so a read pixel
// names the picture in use.
const QColor kNormal = TestSkin::stateColor(0);
const QColor kHover = TestSkin::stateColor(1);
const QColor kPressed = TestSkin::stateColor(2);
const QColor kDisabled = TestSkin::stateColor(4);

} // namespace

class TestZuStyleButton : public QObject
{
    Q_OBJECT

private:
    // Shared by every test; it must outlive them all, because the picture paths below point into
    // it.
    TestSkin *m_skin = nullptr;
    QString m_normal, m_hover, m_pressed, m_disabled;

    void play(QWidget *button, const QString &script)
    {
        // SkipEmptyParts makes the empty script of the "normal" row a no-op rather than an unknown
        // action.
        const QStringList actions = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &action : actions) {
            // A true result means the word was a pointer action and has already been played.
            if (playPointerAction(button, action))
                continue;
            if (action == QLatin1String("disable"))
                button->setEnabled(false);
            else if (action == QLatin1String("enable"))
                button->setEnabled(true);
            else
                QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }

private slots:
    void initTestCase()
    {
        m_skin = new TestSkin;
        QVERIFY(m_skin->isValid());
        // The four paths pair with kNormal, kHover, kPressed and kDisabled through the same state
        // numbers 0, 1, 2 and 4.
        m_skin->addStateImages(QStringLiteral("btn"));
        m_normal = m_skin->path() + TestSkin::stateImage(QStringLiteral("btn"), 0);
        m_hover = m_skin->path() + TestSkin::stateImage(QStringLiteral("btn"), 1);
        m_pressed = m_skin->path() + TestSkin::stateImage(QStringLiteral("btn"), 2);
        m_disabled = m_skin->path() + TestSkin::stateImage(QStringLiteral("btn"), 4);
    }

    void cleanupTestCase() { delete m_skin; }

    void states_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("withDisabledImage");
        // With pictures set, the expected state numbers are 1 for normal, 2 for hover and 3 for
        // pressed. The disabled rows keep the state reached before and only change the picture.
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("painted");
        QTest::addColumn<int>("clicks");

        QTest::newRow("normal") << "" << true << 1 << kNormal << 0;
        QTest::newRow("hover") << "enter" << true << 2 << kHover << 0;
        QTest::newRow("leave") << "enter leave" << true << 1 << kNormal << 0;
        QTest::newRow("pressed") << "enter press" << true << 3 << kPressed << 0;
        // A left press and release inside gives one click and goes back to hover (2), not to
        // normal.
        QTest::newRow("click") << "enter press release" << true << 2 << kHover << 1;
        // Releasing outside gives no click, yet the row still expects hover state 2 after the
        // release.
        QTest::newRow("release outside") << "enter press move-out release-out" << true << 2 << kHover << 0;
        // A right-button press and release neither presses the button nor clicks it.
        QTest::newRow("right click") << "enter press-right release-right" << true << 2 << kHover << 0;
        QTest::newRow("disabled image") << "disable" << true << 1 << kDisabled << 0;
        QTest::newRow("disabled keeps its state") << "enter disable" << true << 2 << kDisabled << 0;
        QTest::newRow("enabled again, pointer outside") << "disable enable" << true << 1 << kNormal << 0;
        // Without a disabled picture, a disabled button keeps drawing the picture of its state:
        // hover here.
        QTest::newRow("disabled, no disabled image") << "enter disable" << false << 2 << kHover << 0;
    }

    void states()
    {
        QFETCH(QString, script);
        QFETCH(bool, withDisabledImage);
        QFETCH(int, state);
        QFETCH(QColor, painted);
        QFETCH(int, clicks);

        ZuStyleButton button;
        button.resize(40, 20);
        // An empty string leaves the button with no disabled picture.
        button.setImages(m_normal, m_hover, m_pressed, withDisabledImage ? m_disabled : QString());
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy pressed(&button, &QAbstractButton::pressed);

        play(&button, script);
        QCOMPARE(button.state(), state);
        QCOMPARE(pixelAt(&button, QPoint(3, 3)), painted);
        QCOMPARE(clicked.count(), clicks);
        // Every click must report checked as false.
        for (const QList<QVariant> &args : qAsConst(clicked))
            QCOMPARE(args.at(0).toBool(), false);
        // The button never takes QAbstractButton's "down" state.
        QCOMPARE(pressed.count(), 0);
        // The button may show a pressed picture, but the tests require it never to enter
        // QAbstractButton's down state.
        QVERIFY(!button.isDown());
    }

    void enterAndLeaveSignals()
    {
        ZuStyleButton button;
        QSignalSpy enter(&button, &ZuStyleButton::mouseEnter);
        QSignalSpy leave(&button, &ZuStyleButton::mouseLeave);
        play(&button, QStringLiteral("enter leave enter"));
        // Each enter emits once, even the second one after a leave: two enters and one leave.
        QCOMPARE(enter.count(), 2);
        QCOMPARE(leave.count(), 1);
        // Without images the state stays 0.
        QCOMPARE(button.state(), 0);
    }

    void withoutImagesPaintsPlainAndStillClicks()
    {
        ZuStyleButton button;
        button.resize(40, 20);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        play(&button, QStringLiteral("enter press release"));
        QCOMPARE(button.state(), 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toBool(), false);
        const QImage image = grabImage(&button);
        // With no pictures set, not one pixel of the normal picture's colour may appear.
        QCOMPARE(countPixels(image, kNormal), 0);
    }

    void textIsDrawnInButtonTextColour()
    {
        ZuStyleButton button;
        button.resize(160, 50);
        button.setImages(m_normal, m_hover, m_pressed, m_disabled);
        QFont font = button.font();
        font.setPixelSize(30);
        font.setBold(true);
        button.setFont(font);
        button.setText(QStringLiteral("MMMM"));
        // The default text colour must be opaque white; 30-pixel bold "MMMM" covers well over 20
        // pixels.
        QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(255, 255, 255, 255));
        QVERIFY(countPixels(grabImage(&button), Qt::white) > 20);

        QPalette pal = button.palette();
        pal.setColor(QPalette::ButtonText, QColor(255, 255, 0));
        button.setPalette(pal);
        const QImage image = grabImage(&button);
        QVERIFY(countPixels(image, QColor(255, 255, 0)) > 20);
        // After the palette change no white pixel remains, so the text colour comes from the
        // palette and not from a fixed colour.
        QCOMPARE(countPixels(image, Qt::white), 0);
    }

    void refreshOnlyWhileEnabled()
    {
        ZuStyleButton button;
        QSignalSpy update(&button, &ZuStyleButton::signalUpdate);
        button.refresh();
        button.setEnabled(false);
        button.refresh();
        // Only the refresh made while enabled emits signalUpdate: one emission out of two calls.
        QCOMPARE(update.count(), 1);
    }

    void iconModeKeepsPictureSize()
    {
        // A 10 by 10 picture in a 60 by 20 button must cover (5, 5) but not (40, 15), so icon mode
        // must not stretch it to the button.
        const QString icon = m_skin->add(QStringLiteral("icon.png"), kPressed, 10, 10);
        ZuStyleButton button;
        button.resize(60, 20);
        button.setIconImages(icon, icon, icon);
        const QImage image = grabImage(&button);
        QCOMPARE(image.pixelColor(5, 5), kPressed);
        QVERIFY(image.pixelColor(40, 15) != kPressed);
    }

    void imageRectPlacesPicture()
    {
        ZuStyleButton button;
        button.resize(60, 20);
        button.setImages(m_normal, m_hover, m_pressed, m_disabled);
        // The picture must be drawn only in the right half, x 30 to 59: (45, 10) is inside it and
        // (10, 10) is outside.
        button.setImageRect(QRect(30, 0, 30, 20));
        const QImage image = grabImage(&button);
        QCOMPARE(image.pixelColor(45, 10), kNormal);
        QVERIFY(image.pixelColor(10, 10) != kNormal);
    }

    void styleButtonWidget()
    {
        ZuStyleButtonWidget widget;
        widget.resize(40, 20);
        widget.setImages(m_normal, m_hover, m_pressed, m_disabled);
        // The widget variant reports clicks through signalClicked; a release outside adds none,
        // and disabling it alone switches to the disabled picture.
        QSignalSpy clicked(&widget, &ZuStyleButtonWidget::signalClicked);
        play(&widget, QStringLiteral("enter press"));
        QCOMPARE(pixelAt(&widget, QPoint(3, 3)), kPressed);
        play(&widget, QStringLiteral("release"));
        QCOMPARE(pixelAt(&widget, QPoint(3, 3)), kHover);
        QCOMPARE(clicked.count(), 1);
        play(&widget, QStringLiteral("press release-out"));
        QCOMPARE(clicked.count(), 1);
        widget.setEnabled(false);
        QCOMPARE(pixelAt(&widget, QPoint(3, 3)), kDisabled);
    }
};

QTEST_MAIN(TestZuStyleButton)
#include "TestZuStyleButton.moc"
