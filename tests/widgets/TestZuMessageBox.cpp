/*
 * Tests ZuMessageBox, a modal box whose mask of bits picks its buttons (yes 1, no 2, ok 4, cancel
 * 8). It also covers the box's layout, look, texts, placement on its parent and growth for long
 * text, plus ModalAnswerer, which clicks named buttons in modal dialogs while exec() is running.
 * initTestCase builds a TestSkin whose images are filled with the marker colours below, so a
 * painted pixel shows which image a button or icon used. cleanup empties the static queue of next
 * answers after each test, so answers queued by a failing test cannot answer a later box.
 */
#include "AppStyle.h"
#include "ModalAnswerer.h"
#include "TestSkin.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuStyleWidgetTitle.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// Each skin image is a plain fill of one of these colours, so comparing a pixel against them names
// the image that was drawn.
const QColor kNormal(200, 0, 0);
const QColor kNormal2(250, 250, 250);
const QColor kHover(0, 200, 0);
const QColor kPressed(0, 0, 200);
const QColor kMark(1, 2, 3);
const QColor kWarning(4, 5, 6);

// Listed in the same order as the mask bits, yes, ok, no, cancel, which is not the order on
// screen; shownButtons sorts by x for that.
const char *const kButtonNames[] = {"pushButton_yes", "pushButton_ok", "pushButton_no", "pushButton_cancel"};

ZuCustomNOButton *button(QWidget *box, const QString &name)
{
    // Yields null when no child has that object name; shownButtons checks for that, while the
    // tests that expect a button use the result directly.
    return box->findChild<ZuCustomNOButton *>(name);
}

// Object names of the shown buttons, left to right.
QStringList shownButtons(QWidget *box)
{
    QList<ZuCustomNOButton *> shown;
    for (const char *name : kButtonNames) {
        ZuCustomNOButton *b = button(box, QLatin1String(name));
        if (b && b->isVisible())
            shown << b;
    }
    // Sorting by x turns the fixed name order into the left-to-right order a user sees, which is
    // what the data rows list.
    std::sort(shown.begin(), shown.end(), [](ZuCustomNOButton *a, ZuCustomNOButton *b) { return a->x() < b->x(); });
    QStringList names;
    for (ZuCustomNOButton *b : shown)
        names << b->objectName();
    return names;
}

// Marks every text with its translation context.
class ContextTranslator : public QTranslator
{
public:
    // Reports itself non-empty, since it loads no translation file and the base class would
    // otherwise count it as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Prefixing the context lets a test tell both that a text was translated and which class
        // asked for it.
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Registered with QDesktopServices by the method name "open", so this slot's signature has to
    // stay a single QUrl argument.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestZuMessageBox : public QObject
{
    Q_OBJECT

private:
    TestSkin *m_skin = nullptr;

private slots:
    void initTestCase()
    {
        // Owned raw and deleted in cleanupTestCase, so every test in the run shares the same skin
        // folder.
        m_skin = new TestSkin;
        QVERIFY(m_skin->isValid());
        m_skin->add(QStringLiteral("common_button_normal.png"), kNormal);
        m_skin->add(QStringLiteral("common2_button_normal.png"), kNormal2);
        m_skin->add(QStringLiteral("common_button_hover.png"), kHover);
        m_skin->add(QStringLiteral("common_button_pressing.png"), kPressed);
        m_skin->add(QStringLiteral("tip_mark.png"), kMark);
        m_skin->add(QStringLiteral("tip_warning.png"), kWarning);
    }

    void cleanupTestCase() { delete m_skin; }

    void cleanup() { ZuMessageBox::clearNextAnswers(); }

    void buttonsByMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("none") << 0 << QStringList{};
        QTest::newRow("yes") << 1 << QStringList{"pushButton_yes"};
        QTest::newRow("ok") << 4 << QStringList{"pushButton_ok"};
        QTest::newRow("yes no") << 3 << QStringList{"pushButton_yes", "pushButton_no"};
        QTest::newRow("ok cancel") << 12 << QStringList{"pushButton_ok", "pushButton_cancel"};
        QTest::newRow("all") << 15
                             << QStringList{"pushButton_yes", "pushButton_ok", "pushButton_no", "pushButton_cancel"};
        // 16|32|64|2 is 114; only bit 2 falls within the four button bits, so only No is shown.
        QTest::newRow("higher bits ignored") << (16 | 32 | 64 | 2) << QStringList{"pushButton_no"};
        // -1 has every bit set, which turns on all four buttons and nothing else.
        QTest::newRow("every bit") << -1
                                   << QStringList{"pushButton_yes", "pushButton_ok", "pushButton_no",
                                                  "pushButton_cancel"};
    }

    void buttonsByMask()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, shown);

        ZuMessageBox box(QStringLiteral("Text"), QString(), mask, nullptr);
        box.show();
        QCOMPARE(shownButtons(&box), shown);
        if (!shown.isEmpty()) {
            // The buttons sit at the right end of the row: 10 + 30 pixels inside the body.
            QWidget *body = box.findChild<QWidget *>(QStringLiteral("widget_2"));
            ZuCustomNOButton *last = button(&box, shown.last());
            // The right edge of the last button, mapped into the body, lands 40 pixels short of
            // the body's right edge.
            QCOMPARE(last->mapTo(body, QPoint(last->width(), 0)).x(), body->width() - 40);
            // Neighbouring buttons start 100 pixels apart; with the 90-pixel width checked in
            // formLook, that leaves a 10-pixel gap.
            for (int i = 1; i < shown.size(); ++i)
                QCOMPARE(button(&box, shown.at(i))->x() - button(&box, shown.at(i - 1))->x(), 100);
        }
        box.close();
    }

    void results_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("result");

        QTest::newRow("yes") << 3 << "pushButton_yes" << 1;
        QTest::newRow("no") << 3 << "pushButton_no" << 2;
        QTest::newRow("ok") << 12 << "pushButton_ok" << 4;
        QTest::newRow("cancel") << 12 << "pushButton_cancel" << 8;
        QTest::newRow("ok alone") << 4 << "pushButton_ok" << 4;
        // Closing from the title bar leaves the result at 0, the same value getResult reports
        // before exec.
        QTest::newRow("title bar close") << 12 << "pushButton_close" << 0;
        QTest::newRow("no buttons, title bar close") << 0 << "pushButton_close" << 0;
    }

    void results()
    {
        QFETCH(int, mask);
        QFETCH(QString, click);
        QFETCH(int, result);

        ZuMessageBox box(QStringLiteral("Question?"), QString(), mask, nullptr);
        // Reads 0 before any answer, which is why a box closed without a button still reports 0.
        QCOMPARE(box.getResult(), 0);
        // The answerer has to be armed before exec(), because exec() blocks until the box closes.
        ModalAnswerer answerer;
        answerer.answer(click);
        box.exec();
        QCOMPARE(answerer.clicked(), QStringList{click});
        QVERIFY(!box.isVisible());
        QCOMPARE(box.getResult(), result);
    }

    void escapeKey()
    {
        ZuMessageBox box(QStringLiteral("Question?"), QString(), 12, nullptr);
        // A zero-delay timer fires only once exec() has entered its event loop, so the keys reach
        // a box that is already showing.
        QTimer::singleShot(0, &box, [&box] {
            // A focused button swallows Escape; the box itself closes on it.
            QTest::keyClick(button(&box, QStringLiteral("pushButton_ok")), Qt::Key_Escape);
            QVERIFY(box.isVisible());
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        box.exec();
        QVERIFY(!box.isVisible());
        QCOMPARE(box.getResult(), 0);
    }

    void texts()
    {
        ZuMessageBox box(QStringLiteral("Message"), QString(), 15, nullptr);
        QCOMPARE(box.windowTitle(), QStringLiteral("ZuMessageBox"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_yes"))->text(), QStringLiteral("Yes"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_no"))->text(), QStringLiteral("NO"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_ok"))->text(), QStringLiteral("OK"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_cancel"))->text(), QStringLiteral("Cancel"));
        QLabel *label = box.findChild<QLabel *>(QStringLiteral("label"));
        QCOMPARE(label->text(), QStringLiteral("Message"));
        box.setText(QStringLiteral("Other"));
        QCOMPARE(label->text(), QStringLiteral("Other"));

        // Argument order yes, no, ok, cancel, whatever the button order on screen.
        box.setButtonTexts(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_yes"))->text(), QStringLiteral("a"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_no"))->text(), QStringLiteral("b"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_ok"))->text(), QStringLiteral("c"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_cancel"))->text(), QStringLiteral("d"));
    }

    // A device's name holding markup is shown as written, in a plain message and inside a
    // rich one; the rich message's own markup still works.
    void deviceTextStaysText_data()
    {
        QTest::addColumn<bool>("wholeMessage");
        QTest::newRow("plain message") << true;
        QTest::newRow("inside a rich message") << false;
    }

    void deviceTextStaysText()
    {
        QFETCH(bool, wholeMessage);
        // The name mixes tags, a link, an image, a quote and an ampersand, so any markup that got
        // interpreted would change the text read back.
        const QString name = QStringLiteral("<b>Bob's</b> <a href=\"http://x\">iPhone</a> & <img src=\"y\">");
        ZuMessageBox box(QStringLiteral("first"), QString(), ZuMessageBox::Ok);
        if (wholeMessage)
            box.setPlainText(name);
        else
            box.setText(QStringLiteral("Device:<br>%1").arg(ZuMessageBox::plain(name + QStringLiteral("\nsecond"))));
        auto *label = box.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QString shown = label->text();
        if (label->textFormat() != Qt::PlainText) {
            QTextDocument doc;
            doc.setHtml(label->text());
            // QTextDocument writes a <br> as U+2028 in plain text, so it is turned back into a
            // newline before comparing with the source string.
            shown = doc.toPlainText().replace(QChar(0x2028), QLatin1Char('\n'));
            // The escaped name, and the newline given to plain(), both have to come back exactly
            // as written, between the rich message's own line breaks.
            QCOMPARE(shown, QStringLiteral("Device:\n") + name + QStringLiteral("\nsecond"));
        } else {
            QCOMPARE(shown, name);
        }
        // A later rich message is rich again.
        box.setText(QStringLiteral("a<br>b"));
        QCOMPARE(label->textFormat(), Qt::RichText);
    }

    void textsGoThroughTheTranslator()
    {
        ContextTranslator translator;
        // The translator is installed only while the box and the bare title bar are built and is
        // removed before the checks, so the texts must already have been translated during
        // construction.
        QCoreApplication::installTranslator(&translator);
        ZuMessageBox box(QStringLiteral("x"), QString(), 15, nullptr);
        ZuStyleWidgetTitle standalone;
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(box.windowTitle(), QStringLiteral("[ZuMessageBox]ZuMessageBox"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_yes"))->text(), QStringLiteral("[ZuMessageBox]Yes"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_no"))->text(), QStringLiteral("[ZuMessageBox]NO"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_ok"))->text(), QStringLiteral("[ZuMessageBox]OK"));
        QCOMPARE(button(&box, QStringLiteral("pushButton_cancel"))->text(), QStringLiteral("[ZuMessageBox]Cancel"));
        auto *bar = box.findChild<ZuStyleWidgetTitle *>(QStringLiteral("widget"));
        // Inside the box, the title bar's text is translated in the ZuMessageBox context; the bare
        // title bar below uses its own class as context.
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("[ZuMessageBox]Tekmaro Vesto Free"));
        QCOMPARE(standalone.titleLabel()->text(), QStringLiteral("[ZuStyleWidgetTitle]Tekmaro Vesto Free"));
    }

    void title_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // A null title falls back to the product title; a given title is shown unchanged.
        QTest::newRow("empty gives the product title") << QString() << "Tekmaro Vesto Free";
        QTest::newRow("given title unchanged") << "Warning"
                                               << "Warning";
    }

    void title()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        ZuMessageBox box(QStringLiteral("x"), title, 4, nullptr);
        auto *bar = box.findChild<ZuStyleWidgetTitle *>(QStringLiteral("widget"));
        QVERIFY(bar);
        QCOMPARE(bar->titleLabel()->text(), shown);
        // The title bar drags the box itself, not only the bar.
        QCOMPARE(bar->moveTarget(), &box);
        QVERIFY(bar->isDraggable());
        QCOMPARE(bar->minimumHeight(), 32);
        QCOMPARE(bar->maximumHeight(), 32);
    }

    void formLook()
    {
        ZuMessageBox box(QStringLiteral("x"), QString(), 15, nullptr);
        QLabel *label = box.findChild<QLabel *>(QStringLiteral("label"));
        QCOMPARE(label->textFormat(), Qt::RichText);
        QVERIFY(label->wordWrap());
        QVERIFY(label->openExternalLinks());
        QCOMPARE(label->font().pixelSize(), AppStyle::instance().fontForStyle(8).pixelSize());
        for (const char *name : kButtonNames) {
            ZuCustomNOButton *b = button(&box, QLatin1String(name));
            // Every button is fixed at 90 by 30, and its text rectangle covers the whole button.
            QCOMPARE(b->minimumSize(), QSize(90, 30));
            QCOMPARE(b->maximumSize(), QSize(90, 30));
            QVERIFY(b->isFlat());
            QCOMPARE(b->textRect(), QRect(0, 0, 90, 30));
            QCOMPARE(b->palette().color(QPalette::ButtonText), AppStyle::instance().colorForIndex(0));
            QCOMPARE(b->font().pixelSize(), AppStyle::instance().fontForStyle(8).pixelSize());
            QCOMPARE(b->stateImage(3), QString());
            QCOMPARE(b->stateImage(4), QString());
            QCOMPARE(b->stateTextColor(1), QColor(255, 255, 255));
        }
        // Yes has white text in state 0, while No and Cancel use the blue; state 1 is white for
        // all four, as checked in the loop.
        QCOMPARE(button(&box, QStringLiteral("pushButton_yes"))->stateTextColor(0), QColor(255, 255, 255));
        QCOMPARE(button(&box, QStringLiteral("pushButton_no"))->stateTextColor(0), QColor(41, 144, 255));
        QCOMPARE(button(&box, QStringLiteral("pushButton_cancel"))->stateTextColor(0), QColor(41, 144, 255));
    }

    // Each button's picture per state, read from the painted button.
    void buttonPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QColor>("painted");

        QTest::newRow("yes normal") << "pushButton_yes"
                                    << "" << kNormal;
        QTest::newRow("ok normal") << "pushButton_ok"
                                   << "" << kNormal;
        // No and Cancel paint the second normal image, Yes and Ok the first; hover and press use
        // the shared images whatever the button.
        QTest::newRow("no normal") << "pushButton_no"
                                   << "" << kNormal2;
        QTest::newRow("cancel normal") << "pushButton_cancel"
                                       << "" << kNormal2;
        QTest::newRow("no hover") << "pushButton_no"
                                  << "enter" << kHover;
        QTest::newRow("cancel pressed") << "pushButton_cancel"
                                        << "enter press" << kPressed;
        QTest::newRow("yes hover") << "pushButton_yes"
                                   << "enter" << kHover;
    }

    void buttonPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, script);
        QFETCH(QColor, painted);
        ZuMessageBox box(QStringLiteral("x"), QString(), 15, nullptr);
        ZuCustomNOButton *b = button(&box, name);
        // The script's words are played in order, so "enter press" hovers before pressing; an
        // empty script leaves the button in its normal state.
        for (const QString &action : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY(playPointerAction(b, action));
        // Pixel (2,2) lies inside the painted picture, away from the edges.
        QCOMPARE(pixelAt(b, QPoint(2, 2)), painted);
    }

    void icon()
    {
        ZuMessageBox box(QStringLiteral("x"), QString(), 4, nullptr);
        QLabel *img = box.findChild<QLabel *>(QStringLiteral("label_img"));
        QCOMPARE(img->minimumSize(), QSize(38, 38));
        QCOMPARE(img->maximumSize(), QSize(38, 38));
        QVERIFY(img->hasScaledContents());
        // With no image set, the icon shows the mark image from the skin.
        QCOMPARE(img->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), kMark);
        // Both spellings resolve: the skin folder ends with a separator.
        box.setIconImage(QStringLiteral("/tip_warning.png"));
        QCOMPARE(img->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), kWarning);
        box.setIconImage(QStringLiteral("tip_mark.png"));
        QCOMPARE(img->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), kMark);
    }

    void transparentMarginAndWhiteBody()
    {
        ZuMessageBox box(QStringLiteral("x"), QString(), 4, nullptr);
        box.show();
        const QImage image = grabImage(&box);
        // The window image is the whole box, 471 by 206, including its transparent margin.
        QCOMPARE(image.size(), QSize(471, 206));
        // Both opposite corners are almost fully transparent, so the outer margin is see-through.
        QVERIFY(image.pixelColor(0, 0).alpha() < 30);
        QVERIFY(image.pixelColor(470, 205).alpha() < 30);
        // The margin holds the faint blue outline, the body is opaque white.
        const QColor margin = image.pixelColor(3, 100);
        QVERIFY(margin.alpha() > 0 && margin.alpha() < 255);
        QVERIFY(margin.blue() > margin.red());
        // (20,190) lies inside the body near its bottom-left and must be opaque white.
        QCOMPARE(image.pixelColor(20, 190), QColor(Qt::white));
        box.close();
    }

    void linkOpensInBrowser()
    {
        UrlCatcher catcher;
        // Routes https links to the catcher instead of a real browser, which shows whether the
        // label opened the link itself.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        ZuMessageBox box(QStringLiteral("<a href=\"https://example.com/help\">HELPHELPHELP</a>"), QString(), 4,
                         nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLabel *label = box.findChild<QLabel *>(QStringLiteral("label"));
        // The link is the whole message, so a point 10 pixels in from the left at mid-height falls
        // on its text.
        const QPoint onLink(10, label->height() / 2);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, onLink);
        // Removed before the comparison, so a failing QCOMPARE cannot leave the handler installed
        // for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.com/help"))});
        box.close();
    }

    // A parent of the given geometry; the box (471 x 206) centres on it and
    // is pulled inside the desktop.
    void placement_data()
    {
        const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QPoint>("expected");

        // Centred: x = 100 + (600 - 471) / 2 = 164 and y = 100 + (400 - 206) / 2 = 197.
        QTest::newRow("centred") << QRect(100, 100, 600, 400) << QPoint(164, 197);
        QTest::newRow("near the right edge")
            << QRect(desk.width() - 200, 100, 400, 300) << QPoint(desk.width() - 471 - 10, 147);
        QTest::newRow("near the bottom") << QRect(100, desk.height() - 100, 400, 300)
                                         << QPoint(100 - 35, desk.height() - 206 - 40);
        // A parent sticking out above and to the left puts the box at (10, 10), 10 pixels inside
        // the desktop's corner.
        QTest::newRow("above and left of the desktop") << QRect(-300, -200, 400, 300) << QPoint(10, 10);
        QTest::newRow("small parent at the origin") << QRect(0, 0, 100, 100) << QPoint(10, 10);
    }

    void placement()
    {
        QFETCH(QRect, parent);
        QFETCH(QPoint, expected);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(parent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moving again after the window is exposed overrides any placement the window system made
        // on show; the next check confirms the parent really sits at the given spot.
        window.move(parent.topLeft());
        QCOMPARE(window.mapToGlobal(QPoint(0, 0)), parent.topLeft());

        ZuMessageBox box(QStringLiteral("x"), QString(), 4, &window);
        QCOMPARE(box.size(), QSize(471, 206));
        box.show();
        QCOMPARE(box.pos(), expected);
        box.close();
    }

    // A message longer than the usual size has room for grows the box, up to the screen;
    // beyond that it scrolls. Every line is either shown or reachable by the scroll bar.
    void longTextGrowsThenScrolls_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a list") << 12 << false;
        QTest::newRow("more than the screen holds") << 400 << true;
    }

    void longTextGrowsThenScrolls()
    {
        QFETCH(int, lines);
        QFETCH(bool, scrolls);
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("Line %1 of a long list of names").arg(i);
        ZuMessageBox box(text.join(QStringLiteral("<br>")), QString(), ZuMessageBox::Ok, nullptr);
        box.show();
        // Even 12 lines make the box taller than its usual 206 pixels, and it never gets narrower
        // than 471.
        QVERIFY(box.width() >= 471 && box.height() > 206);
        const QRect room = box.screen()->availableGeometry();
        QVERIFY(room.contains(box.frameGeometry()));
        auto *label = box.findChild<QLabel *>(QStringLiteral("label"));
        auto *scroll = box.findChild<QScrollArea *>();
        QVERIFY(label && scroll);
        // Lets the layout settle after show, so the sizes read below are final.
        QCoreApplication::processEvents();
        // The label holds its whole text, across the room the scroll area gives it.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->width() <= scroll->viewport()->width());
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        // The label outgrows the viewport exactly when the text has to scroll, which ties a
        // visible scroll bar to text that really overflows.
        QCOMPARE(label->height() > scroll->viewport()->height(), scrolls);
        box.close();
    }

    void nextAnswerSeam()
    {
        // Queued answers are taken first in, first out: the first box gets No (2), the second Ok
        // (4), each without showing.
        ZuMessageBox::setNextAnswer(ZuMessageBox::No);
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
        QCOMPARE(ZuMessageBox::pendingAnswers(), 2);

        ZuMessageBox first(QStringLiteral("First?"), QString(), 3, nullptr);
        first.exec();
        QCOMPARE(first.getResult(), 2);
        // Records the message of the box that took a queued answer, so a caller can check which
        // question was answered.
        QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("First?"));

        ZuMessageBox second(QStringLiteral("Second?"), QString(), 12, nullptr);
        second.exec();
        QCOMPARE(second.getResult(), 4);
        QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Second?"));
        QCOMPARE(ZuMessageBox::pendingAnswers(), 0);

        // With no answer queued the box runs for real.
        ZuMessageBox third(QStringLiteral("Third?"), QString(), 3, nullptr);
        ModalAnswerer answerer;
        answerer.answer(QStringLiteral("pushButton_yes"));
        third.exec();
        QCOMPARE(third.getResult(), 1);
    }

    void answererClicksNestedDialogsInOrder()
    {
        ZuMessageBox outer(QStringLiteral("Outer"), QString(), 3, nullptr);
        outer.setObjectName(QStringLiteral("outer"));
        int innerResult = -1;
        // The inner box runs its own exec() inside the outer box's Yes handler, so the answerer
        // has to find the second dialog while the first is still open.
        connect(button(&outer, QStringLiteral("pushButton_yes")), &QPushButton::clicked, &outer, [&innerResult] {
            ZuMessageBox inner(QStringLiteral("Inner"), QString(), 12, nullptr);
            inner.setObjectName(QStringLiteral("inner"));
            inner.exec();
            innerResult = inner.getResult();
        });
        ModalAnswerer answerer;
        answerer.answer(QStringList{QStringLiteral("pushButton_yes"), QStringLiteral("pushButton_cancel")});
        outer.exec();
        QCOMPARE(answerer.clicked(), (QStringList{"pushButton_yes", "pushButton_cancel"}));
        // Dialogs are reported by object name, in the order the answerer clicked them.
        QCOMPARE(answerer.dialogs(), (QStringList{"outer", "inner"}));
        QCOMPARE(innerResult, 8);
        // The outer box still returns Yes (1) after the nested box has closed with Cancel (8).
        QCOMPARE(outer.getResult(), 1);
        QVERIFY(answerer.isDone());
    }

    void answererGivesUp()
    {
        ModalAnswerer answerer;
        QSignalSpy gaveUp(&answerer, &ModalAnswerer::gaveUp);
        // No dialog is ever shown, so after the limit given as the second argument the answerer
        // emits gaveUp, clicks nothing and counts as done.
        answerer.answer(QStringLiteral("pushButton_yes"), 5);
        // QTRY_COMPARE keeps the event loop running while it waits, which lets the answerer's
        // timing run out.
        QTRY_COMPARE(gaveUp.count(), 1);
        QVERIFY(answerer.isDone());
        QVERIFY(answerer.clicked().isEmpty());
    }
};

// Supplies main(), with the application object the widget tests need.
QTEST_MAIN(TestZuMessageBox)
#include "TestZuMessageBox.moc"
