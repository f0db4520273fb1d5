/*
 * Qt Test suite for ZuCustomNOButton, an image button with five shown states (0 normal, 1 hover, 2
 * pressed, 3 selected, 4 disabled) and a held state it returns to. One TestSkin for the whole case
 * holds the five solid-colour images "s_<state>.png", so the pixel at (3, 3) shows which state
 * picture was painted. State tests write interactions as space-separated scripts: play hands each
 * word to playPointerAction and handles the button's own words (select, deselect, disable, enable,
 * any-button) itself. Other tests cover caption fitting and colours, swallowed keys, the context
 * menu, and the rename editor opened by a double click.
 */
#include "AppStyle.h"
#include "TestSkin.h"
#include "ZuCustomNOButton.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The colours of s_normal.png and s_disabled.png.
const QColor kNormal = TestSkin::stateColor(0);
const QColor kDisabled = TestSkin::stateColor(4);

} // namespace

class TestZuCustomNOButton : public QObject
{
    Q_OBJECT

private:
    TestSkin *m_skin = nullptr;

    static void setImages(ZuCustomNOButton &button)
    {
        // Bare file names, not paths; the pixel checks rely on the button finding them in the skin
        // folder that initTestCase set.
        const QString s = QStringLiteral("s");
        button.setStateImages(TestSkin::stateImage(s, 0), TestSkin::stateImage(s, 1), TestSkin::stateImage(s, 2),
                              TestSkin::stateImage(s, 3), TestSkin::stateImage(s, 4));
    }

    void play(ZuCustomNOButton &button, const QString &script)
    {
        // SkipEmptyParts makes the empty script of the "normal" row play nothing.
        const QStringList actions = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &action : actions) {
            // Shared pointer words are tried first; only words playPointerAction rejects fall
            // through to the button's own.
            if (playPointerAction(&button, action))
                continue;
            if (action == QLatin1String("select"))
                button.setState(ZuCustomNOButton::Selected);
            else if (action == QLatin1String("deselect"))
                button.setState(ZuCustomNOButton::Normal);
            else if (action == QLatin1String("disable"))
                button.setButtonEnabled(false);
            else if (action == QLatin1String("enable"))
                button.setButtonEnabled(true);
            else if (action == QLatin1String("any-button"))
                button.setRightClickEnabled(true);
            else
                QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }

private slots:
    void initTestCase()
    {
        // Made once for the whole case since no test adds images; cleanupTestCase deletes it,
        // which restores the skin path.
        m_skin = new TestSkin;
        QVERIFY(m_skin->isValid());
        m_skin->addStateImages(QStringLiteral("s"));
    }

    void cleanupTestCase() { delete m_skin; }

    void defaults()
    {
        ZuCustomNOButton button;
        // Defaults: id -1, normal shown and held state, a 100 x 100 text rect at the origin, and
        // the font of style 6.
        QCOMPARE(button.id(), -1);
        QCOMPARE(button.state(), 0);
        QCOMPARE(button.heldState(), 0);
        QCOMPARE(button.textRect(), QRect(0, 0, 100, 100));
        QCOMPARE(int(button.textAlignment()), 0x84);
        QCOMPARE(button.font().pixelSize(), AppStyle::instance().fontForStyle(6).pixelSize());
        QCOMPARE(button.font().weight(), AppStyle::instance().fontForStyle(6).weight());
    }

    void states_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("clicks");

        // Columns after the script: the expected shown state, held state and number of clicks.
        QTest::newRow("normal") << "" << 0 << 0 << 0;
        QTest::newRow("hover") << "enter" << 1 << 0 << 0;
        QTest::newRow("leave") << "enter leave" << 0 << 0 << 0;
        QTest::newRow("pressed") << "enter press" << 2 << 0 << 0;
        // A click leaves the button showing pressed until the pointer leaves, which returns it to
        // normal.
        QTest::newRow("click stays pressed") << "enter press release" << 2 << 0 << 1;
        QTest::newRow("click, then leave") << "enter press release leave" << 0 << 0 << 1;
        // Releasing outside after moving out gives no click, and the pressed picture stays.
        QTest::newRow("release outside") << "enter press move-out release-out" << 2 << 0 << 0;
        QTest::newRow("selected") << "select" << 3 << 3 << 0;
        // Selecting sets the held state to 3; hover does not change the picture, and press and
        // leave come back to 3.
        QTest::newRow("selected shows no hover") << "select enter" << 3 << 3 << 0;
        QTest::newRow("selected, pressed, left") << "select enter press release leave" << 3 << 3 << 1;
        QTest::newRow("deselected") << "select deselect enter" << 1 << 0 << 0;
        QTest::newRow("disabled") << "disable" << 4 << 4 << 0;
        QTest::newRow("disabled keeps state 4 on leave") << "disable enter leave" << 4 << 4 << 0;
        QTest::newRow("enabled again") << "disable enable" << 0 << 0 << 0;
        // A right-button press and release clicks only after any-button turns on
        // setRightClickEnabled.
        QTest::newRow("right release does not click") << "press-right release-right" << 0 << 0 << 0;
        QTest::newRow("right release clicks with any-button") << "any-button press-right release-right" << 0 << 0 << 1;
    }

    void states()
    {
        QFETCH(QString, script);
        QFETCH(int, state);
        QFETCH(int, held);
        QFETCH(int, clicks);

        ZuCustomNOButton button;
        button.resize(40, 20);
        setImages(button);
        button.setId(7);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy idClicked(&button, &ZuCustomNOButton::signalClickBtn);

        play(button, script);
        QCOMPARE(button.state(), state);
        QCOMPARE(button.heldState(), held);
        // Painting follows state(): the pixel matches the image of the expected state.
        QCOMPARE(pixelAt(&button, QPoint(3, 3)), TestSkin::stateColor(state));
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(idClicked.count(), clicks);
        for (int i = 0; i < clicks; ++i) {
            // clicked carries checked false; signalClickBtn carries the id 7 set above.
            QCOMPARE(clicked.at(i).at(0).toBool(), false);
            QCOMPARE(idClicked.at(i).at(0).toInt(), 7);
        }
        // After our own click the press's "down" flag does not linger.
        if (clicks > 0)
            QVERIFY(!button.isDown());
    }

    void setStateWithShownStateKeepsHeld()
    {
        // setState(3) also sets held 3; setState(2) while the press shows 2 keeps held at 3, so
        // leaving returns to selected.
        ZuCustomNOButton button;
        setImages(button);
        button.setState(3);
        play(button, QStringLiteral("press"));
        QCOMPARE(button.state(), 2);
        button.setState(2);
        QCOMPARE(button.heldState(), 3);
        play(button, QStringLiteral("leave"));
        QCOMPARE(button.state(), 3);
    }

    void disabledButtonEmitsNoClick()
    {
        QWidget window;
        auto *button = new ZuCustomNOButton(&window);
        setImages(*button);
        // The window is shown so QTest::mouseClick goes through the event path of a visible
        // widget.
        button->setGeometry(0, 0, 40, 20);
        window.show();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        button->setButtonEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(pixelAt(button, QPoint(3, 3)), kDisabled);
    }

    void disabledWithoutOwnPictureFades()
    {
        // A tab passes its normal picture for the disabled state: the button fades it.
        ZuCustomNOButton button;
        button.resize(40, 20);
        const QString s = QStringLiteral("s");
        button.setStateImages(TestSkin::stateImage(s, 0), TestSkin::stateImage(s, 1), TestSkin::stateImage(s, 2),
                              TestSkin::stateImage(s, 3), TestSkin::stateImage(s, 0));
        // The enabled pixel reads kNormal; the disabled one is only required to differ from it.
        const QColor enabled = pixelAt(&button, QPoint(3, 3));
        button.setButtonEnabled(false);
        const QColor disabled = pixelAt(&button, QPoint(3, 3));
        QCOMPARE(enabled, kNormal);
        QVERIFY(disabled != enabled);
    }

    void captionFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<bool>("smaller");
        // A short caption stays on one line; several words wrap; one long word wraps and also gets
        // a smaller font of the same family.
        QTest::newRow("short: one line") << QStringLiteral("Erase") << false << false;
        QTest::newRow("long: two lines") << QStringLiteral("Erase Private Fragments") << true << false;
        QTest::newRow("one long word: smaller") << QStringLiteral("Effacerlesfragmentsprivés") << true << true;
    }

    void captionFits()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrapped);
        QFETCH(bool, smaller);
        ZuCustomNOButton button;
        // A 134 x 100 button whose caption area is its lower half, 134 x 50, with font style 8.
        button.setFixedButtonSize(134, 100);
        button.setTextFont(AppStyle::instance().fontForStyle(8));
        button.setTextRect(QRect(0, 50, 134, 50));
        button.setText(text);
        const ZuCustomNOButton::CaptionLayout caption = button.captionLayout();
        QCOMPARE(bool(caption.flags & Qt::TextWordWrap), wrapped);
        QCOMPARE(caption.font.pixelSize() < button.font().pixelSize(), smaller);
        QCOMPARE(caption.font.family(), button.font().family());
        // Whatever layout captionLayout picks must fit the 134 x 50 rect when measured with its
        // own font and flags; a failure prints the needed width.
        const QRect needed = QFontMetrics(caption.font).boundingRect(button.textRect(), caption.flags, text);
        QVERIFY2(needed.width() <= 134 && needed.height() <= 50, qPrintable(QString::number(needed.width())));
    }

    void textIsDrawnInStateColour()
    {
        ZuCustomNOButton button;
        button.resize(200, 60);
        setImages(button);
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        // Normal text white, hover text black; no state image colour is pure white or black, so
        // those counts measure only the caption.
        button.setStateTextColors(white, black, white, white, white);
        button.setTextRect(QRect(0, 0, 200, 60));
        QFont font = button.font();
        font.setPixelSize(30);
        font.setBold(true);
        button.setTextFont(font);

        QCOMPARE(countPixels(grabImage(&button), white), 0); // no caption yet
        button.setText(QStringLiteral("MMMM"));
        // A 30 px bold "MMMM" gives well over 20 white pixels in the normal state.
        QVERIFY(countPixels(grabImage(&button), white) > 20);
        // Hover switches the caption to black, leaving no white.
        play(button, QStringLiteral("enter"));
        const QImage hovered = grabImage(&button);
        QCOMPARE(countPixels(hovered, white), 0);
        QVERIFY(countPixels(hovered, black) > 20);
    }

    void textRectLimitsCaption()
    {
        ZuCustomNOButton button;
        button.resize(200, 60);
        setImages(button);
        button.setStateTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
        // The text rect is the right half and text is left-aligned, so the left half must have no
        // white pixel at all.
        button.setTextRect(QRect(100, 0, 100, 60));
        button.setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont font = button.font();
        font.setPixelSize(30);
        font.setBold(true);
        button.setTextFont(font);
        button.setText(QStringLiteral("MM"));
        const QImage image = grabImage(&button);
        QCOMPARE(countPixels(image.copy(0, 0, 100, 60), Qt::white), 0);
        QVERIFY(countPixels(image.copy(100, 0, 100, 60), Qt::white) > 20);
    }

    void emptyImagesPaintPlain()
    {
        ZuCustomNOButton button;
        button.resize(40, 20);
        // Only the normal image is given; the other four are empty strings.
        button.setStateImages(QStringLiteral("s_normal.png"), QString(), QString(), QString(), QString());
        QCOMPARE(pixelAt(&button, QPoint(3, 3)), kNormal);
        // With no hover picture the hovered button is painted without any state image: none of the
        // five colours appears, not even the normal one.
        play(button, QStringLiteral("enter"));
        const QImage plain = grabImage(&button);
        for (int state = 0; state < 5; ++state)
            QCOMPARE(countPixels(plain, TestSkin::stateColor(state)), 0);
    }

    void fixedButtonSize()
    {
        ZuCustomNOButton button;
        // A fixed size sets both minimum and maximum to 90 x 30.
        button.setFixedButtonSize(90, 30);
        QCOMPARE(button.minimumSize(), QSize(90, 30));
        QCOMPARE(button.maximumSize(), QSize(90, 30));
    }

    void setTextColorSetsButtonText()
    {
        ZuCustomNOButton button;
        // setTextColor writes QPalette::ButtonText.
        button.setTextColor(QColor(1, 2, 3));
        QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(1, 2, 3));
    }

    // Space, Return and Escape do nothing on a focused button and never reach
    // the dialog; the keypad's Enter still clicks.
    void swallowedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("afterMouseClick");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("dialogOpen");

        // Columns: the key, whether a mouse click comes first, the total clicks expected and
        // whether the dialog stays visible.
        QTest::newRow("space") << int(Qt::Key_Space) << false << 0 << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false << 0 << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << 0 << true;
        // The mouse click gives 1; the following Space adds nothing.
        QTest::newRow("space after a mouse click") << int(Qt::Key_Space) << true << 1 << true;
        QTest::newRow("keypad enter clicks") << int(Qt::Key_Enter) << false << 1 << true;
    }

    void swallowedKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, afterMouseClick);
        QFETCH(int, clicks);
        QFETCH(bool, dialogOpen);

        // Inside a QDialog, Escape would reject and Return accept if they reached it; the dialog
        // staying visible with no rejected signal shows the button kept them.
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *button = new ZuCustomNOButton(&dialog);
        setImages(*button);
        button->setFixedButtonSize(40, 20);
        layout->addWidget(button);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The check confirms the exposed dialog gave the button focus before keys are sent.
        button->setFocus();
        QVERIFY(button->hasFocus());
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QSignalSpy rejected(&dialog, &QDialog::rejected);

        if (afterMouseClick) {
            play(*button, QStringLiteral("press release"));
            QCOMPARE(clicked.count(), 1);
        }
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(dialog.isVisible(), dialogOpen);
        QCOMPARE(rejected.count(), 0);
    }

    void contextMenu_data()
    {
        QTest::addColumn<bool>("withMenu");
        QTest::newRow("menu set") << true;
        QTest::newRow("no menu") << false;
    }

    void contextMenu()
    {
        QFETCH(bool, withMenu);
        QWidget window;
        auto *button = new ZuCustomNOButton(&window);
        button->setGeometry(0, 0, 60, 30);
        QMenu menu;
        menu.addAction(QStringLiteral("Rename"));
        if (withMenu)
            button->setContextMenu(&menu);
        window.show();

        QWidget *shown = nullptr;
        // The zero-delay timer records and closes the active popup so the test cannot stay stuck
        // in an open menu; it runs when events are next processed.
        QTimer::singleShot(0, &menu, [&shown] {
            shown = QApplication::activePopupWidget();
            if (shown)
                shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        // With a menu, shown is already set when sendEvent returns, so the timer fired while the
        // menu ran its own event loop; without one, processEvents lets it fire and find no popup.
        QApplication::sendEvent(button, &event);
        if (!withMenu)
            QCoreApplication::processEvents();
        QCOMPARE(shown, withMenu ? static_cast<QWidget *>(&menu) : nullptr);
    }

    void doubleClickClicksTwiceAndRenames()
    {
        QWidget window;
        auto *button = new ZuCustomNOButton(&window);
        setImages(*button);
        button->setGeometry(0, 0, 120, 30);
        button->setText(QStringLiteral("Tab"));
        window.show();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QSignalSpy renamed(button, &ZuCustomNOButton::signalTextChange);

        QTest::mouseDClick(button, Qt::LeftButton);
        // mouseDClick sends only the double-click event: play the real sequence.
        clicked.clear();
        const QPoint c = button->rect().center();
        // Press, release, double click, release is how a real double click arrives; each release
        // clicks, giving 2, and with renaming off no editor appears.
        sendMouse(button, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        sendMouse(button, QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!button->renameEditor());

        // After setRenameEnabled a double click opens a QLineEdit from x 30 to the right edge of
        // the 120 x 30 button, prefilled with the caption and all of it selected.
        button->setRenameEnabled(true);
        sendMouse(button, QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
        QLineEdit *editor = button->renameEditor();
        QVERIFY(editor);
        QCOMPARE(editor->geometry(), QRect(30, 0, 90, 30));
        QCOMPARE(editor->text(), QStringLiteral("Tab"));
        QCOMPARE(editor->selectedText(), QStringLiteral("Tab"));

        // A typed name becomes the caption when the editor loses the focus.
        editor->setText(QString());
        QTest::keyClicks(editor, QStringLiteral("Mine"));
        // The typed text marks the editor modified; the FocusOut sent next commits it, so the
        // caption becomes "Mine" and signalTextChange fires once with it.
        QVERIFY(editor->isModified());
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(editor, &out);
        QCOMPARE(button->text(), QStringLiteral("Mine"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0).at(0).toString(), QStringLiteral("Mine"));
    }
};

QTEST_MAIN(TestZuCustomNOButton)
#include "TestZuCustomNOButton.moc"
