// The record widgets of the conversation pages on their own: the conversation row, the
// chat bubble in its three styles, the WeChat message row.
#include "MyMessageControl.h"
#include "WeChatContentLabel.h"
#include "WeChatContentShow.h"
#include "ZuMessageListShowWidget.h"

#include <AppStyle.h>
#include <ChatRecords.h>
#include <ScanRecords.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Skin folder built from the build's binary directory; initTestCase hands the same path to
// AppStyle, and every shownPicture() comparison below prefixes it, so both uses must stay in step.
const QString kSkin = QStringLiteral(VESTO_BIN_DIR "/skin/");

// Font the tests measure text with; the elision thresholds checked below (160, 180 and 210 px)
// hold only while this family and 12 px size match what the list row draws with.
QFont listFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(12);
    return font;
}

// A text of at least `width` px in the row font (the first that reaches it).
QString textOfWidth(int width)
{
    const QFontMetrics metrics(listFont());
    QString text;
    // Appends letters a to z in turn until the measured advance reaches the width, so the result
    // can overshoot by up to one glyph; a width of 0 or less returns an empty string.
    while (metrics.horizontalAdvance(text) < width)
        text += QLatin1Char('a' + text.size() % 26);
    return text;
}

QSize pixmapSize(const QLabel *label)
{
    // Copies the label's current pixmap; a label without one yields a null pixmap and so an empty
    // size, which makes any size comparison against a real picture fail.
    return label->pixmap(Qt::ReturnByValue).size();
}

} // namespace

// Builds each chat widget alone, feeds it a record or texts, and checks its labels, style sheets,
// sizes, sides and pictures; QTest runs the private slots as separate cases.
class TestChatWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void listRowElides_data();
    void listRowElides();
    void listRowDateAndNote();

    void bubbleStyles_data();
    void bubbleStyles();
    void textBuildersSideAndColour_data();
    void textBuildersSideAndColour();
    void pictureBubblesAndFallbacks();
    void noteParts();
    void specialKinds_data();
    void specialKinds();
    void dateRow();
    void deviceTextIsPlain();
    void emojiShowInColour();

    void weChatRowSides_data();
    void weChatRowSides();
    void weChatPictureSizes_data();
    void weChatPictureSizes();
    void weChatVideoFallbacks();
    void weChatDeletedRowHasNoBox();
    void weChatClickWritesFlag();

private:
    QString image(int width, int height);
    // Holds the generated pictures and the paths of missing files; everything in it is removed
    // when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestChatWidgets::initTestCase()
{
    // The style is set up first and then pointed at kSkin, so widgets built in later cases load
    // their pictures from the folder the comparisons expect.
    initAppStyle();
    AppStyle::instance().setSkinPath(kSkin);
    QVERIFY(m_dir.isValid());
}

QString TestChatWidgets::image(int width, int height)
{
    // Named after its size, so asking twice for the same size rewrites and reuses one file; the
    // save result is not checked, and the path is returned either way.
    const QString path = m_dir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path);
    return path;
}

void TestChatWidgets::listRowElides_data()
{
    QTest::addColumn<int>("nameWidth");
    QTest::addColumn<bool>("nameElided");
    QTest::addColumn<int>("contentWidth");
    QTest::addColumn<bool>("contentElided");
    // Name texts of 160 px or more must be elided and content of 210 px or more; "content at 210"
    // uses a 159 px name to show the name's limit lies just above it.
    QTest::newRow("short") << 100 << false << 150 << false;
    QTest::newRow("name at 160") << 160 << true << 200 << false;
    QTest::newRow("content at 210") << 159 << false << 210 << true;
}

void TestChatWidgets::listRowElides()
{
    QFETCH(int, nameWidth);
    QFETCH(bool, nameElided);
    QFETCH(int, contentWidth);
    QFETCH(bool, contentElided);
    // The first text that reaches a width may overshoot it by a letter: step back to
    // exactly below the threshold for the rows that must stay whole.
    QString name = textOfWidth(nameWidth);
    QString content = textOfWidth(contentWidth);
    const QFontMetrics metrics(listFont());
    // Rows that must stay whole trim the name below 160 px and the content below 210 px, e.g. a
    // 100 px name is already below and keeps every letter.
    if (!nameElided)
        while (metrics.horizontalAdvance(name) >= 160)
            name.chop(1);
    if (!contentElided)
        while (metrics.horizontalAdvance(content) >= 210)
            content.chop(1);
    ZuMessageListShowWidget row;
    row.setTexts(name, QStringLiteral("01/02/2026 10:00:00"), content);
    // A changed label text is taken as elision, so a row that must stay whole fails if the widget
    // alters the text in any other way.
    QCOMPARE(row.nameLabel()->text() != name, nameElided);
    QCOMPARE(row.contentLabel()->text() != content, contentElided);
    if (nameElided) {
        // Elided names must end in the ellipsis character and fit 160 px, while elided content
        // must fit 180 px, narrower than the 210 px that starts elision.
        QVERIFY(row.nameLabel()->text().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(row.nameLabel()->text()) <= 160);
    }
    if (contentElided)
        QVERIFY(metrics.horizontalAdvance(row.contentLabel()->text()) <= 180);
    // The name colour is checked against the exact style sheet string, spacing included.
    QCOMPARE(row.nameLabel()->styleSheet(), QStringLiteral("color: rgb(97, 108, 114);"));
}

void TestChatWidgets::listRowDateAndNote()
{
    ZuMessageListShowWidget row;
    row.setTexts(QStringLiteral("Ann"), QStringLiteral("12/31/2025 23:59:59"), QStringLiteral("hi"));
    // Only the part before the space is kept, so "12/31/2025 23:59:59" shows "12/31/2025", and an
    // empty date stays empty rather than failing.
    QCOMPARE(row.dateLabel()->text(), QStringLiteral("12/31/2025"));
    row.setTexts(QStringLiteral("Ann"), QString(), QStringLiteral("hi"));
    QCOMPARE(row.dateLabel()->text(), QString());

    ZuMessageListShowWidget note;
    note.setNoteTexts(QStringLiteral("Title"), QStringLiteral("01/02/2026"), QString());
    // With an empty body the content reads date, space, title; the date label is hidden because
    // the date has moved into the content.
    QCOMPARE(note.contentLabel()->text(), QStringLiteral("01/02/2026 Title"));
    QVERIFY(note.dateLabel()->isHidden());
    note.setNoteTexts(QStringLiteral("Title"), QStringLiteral("01/02/2026"), QStringLiteral("one\ntwo"));
    // A body replaces the title and loses its line break, so "one\ntwo" becomes "onetwo" after the
    // date.
    QCOMPARE(note.contentLabel()->text(), QStringLiteral("01/02/2026 onetwo"));
}

void TestChatWidgets::bubbleStyles_data()
{
    QTest::addColumn<int>("style"); // 0 text message, 1 chat app, 2 note
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("rowStyle");
    QTest::addColumn<bool>("dateShown");
    // Received bubbles get this grey whatever their deleted flag; only sent ones change colour,
    // blue for text messages and green for the chat app.
    const QString grey = QStringLiteral("background-color: rgb(224, 223, 228); border-radius:10px;");
    QTest::newRow("sms sent") << 0 << true << false
                              << QStringLiteral("background-color: rgb(0, 183, 238); border-radius:10px;") << true;
    QTest::newRow("sms received deleted") << 0 << false << true << grey << true;
    QTest::newRow("chat sent deleted") << 1 << true << true
                                       << QStringLiteral("background-color: rgb(160, 231, 89); border-radius:10px;")
                                       << true;
    QTest::newRow("chat received") << 1 << false << false << grey << true;
    QTest::newRow("note") << 2 << false << false << grey << false;
}

// Style 2 uses the default constructor, which stands for a note: grey, with no date shown.
void TestChatWidgets::bubbleStyles()
{
    QFETCH(int, style);
    QFETCH(bool, sent);
    QFETCH(bool, deleted);
    QFETCH(QString, rowStyle);
    QFETCH(bool, dateShown);
    std::unique_ptr<MyMessageControl> bubble;
    if (style == 0) {
        SmsMessageRecord message;
        message.m_outgoing = sent;
        message.m_deleted = deleted;
        bubble = std::make_unique<MyMessageControl>(message);
    } else if (style == 1) {
        WhatsAppMessageRecord message;
        message.m_outgoing = sent;
        message.m_deleted = deleted;
        bubble = std::make_unique<MyMessageControl>(message);
    } else {
        bubble = std::make_unique<MyMessageControl>();
    }
    // Each bubble is fixed at 310 px wide, and the deleted marker is shown only for deleted
    // records yet always carries its 14x14 picture.
    QCOMPARE(bubble->bubbleRow()->styleSheet(), rowStyle);
    QCOMPARE(bubble->marker()->isHidden(), !deleted);
    QCOMPARE(bubble->dateLabel()->isHidden(), !dateShown);
    QCOMPARE(bubble->minimumWidth(), 310);
    QCOMPARE(bubble->maximumWidth(), 310);
    QCOMPARE(pixmapSize(bubble->marker()), QSize(14, 14)); // the delete picture is there
    // White text appears only on a sent text message bubble; received ones and both chat app
    // styles leave the content label's colour alone.
    QCOMPARE(bubble->contentLabel()->styleSheet().contains(QLatin1String("255, 255, 255")), style == 0 && sent);
}

void TestChatWidgets::textBuildersSideAndColour_data()
{
    // Direction is passed as a string; "1" goes right, and both "0" and an empty string go left,
    // so any value other than "1" counts as received here.
    QTest::addColumn<int>("builder"); // 0 setMessageText, 1 setChatText, 2 setBubbleText
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("labelStyle");
    const QString lightBlue =
        QStringLiteral("background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:10px;");
    const QString grey = QStringLiteral("background-color: rgb(224, 223, 228);border-radius:10px;");
    QTest::newRow("sms sent") << 0 << "1" << int(MyMessageControl::Right) << lightBlue;
    QTest::newRow("sms 0") << 0 << "0" << int(MyMessageControl::Left)
                           << QStringLiteral("background-color: rgb(230,230,230);border-radius:10px;");
    QTest::newRow("sms empty") << 0 << "" << int(MyMessageControl::Left)
                               << QStringLiteral("background-color: rgb(230,230,230);border-radius:10px;");
    QTest::newRow("chat sent") << 1 << "1" << int(MyMessageControl::Right) << lightBlue;
    QTest::newRow("chat received") << 1 << "0" << int(MyMessageControl::Left) << grey;
    QTest::newRow("bubble sent")
        << 2 << "1" << int(MyMessageControl::Right)
        << QStringLiteral("background-color: rgb(0, 183, 238);color: rgb(255, 255, 255);border-radius:10px;");
    QTest::newRow("bubble received") << 2 << "0" << int(MyMessageControl::Left) << grey;
}

void TestChatWidgets::textBuildersSideAndColour()
{
    QFETCH(int, builder);
    QFETCH(QString, direction);
    QFETCH(int, side);
    QFETCH(QString, labelStyle);
    SmsMessageRecord message;
    MyMessageControl bubble(message);
    // The text is long enough to wrap inside the 210 px label, which checks word wrap together
    // with the fixed width.
    const QString text = QStringLiteral("a longer message that wraps over more than one line of the bubble");
    if (builder == 0)
        bubble.setMessageText(text, direction, false, 0);
    else if (builder == 1)
        bubble.setChatText(text, direction == QLatin1String("1"), false);
    else
        bubble.setBubbleText(text, direction, false);
    // After any of the three builders the content label carries the colour and the outer row is
    // reset to white with square corners, whichever colour the record gave it.
    QCOMPARE(int(bubble.side()), side);
    QCOMPARE(bubble.contentLabel()->styleSheet(), labelStyle);
    QCOMPARE(bubble.contentLabel()->width(), 210);
    QCOMPARE(bubble.contentLabel()->minimumWidth(), 210);
    QVERIFY(bubble.contentLabel()->wordWrap());
    QCOMPARE(bubble.contentLabel()->text(), text);
    QCOMPARE(bubble.bubbleRow()->styleSheet(),
             QStringLiteral("background-color: rgb(255, 255, 255);border-radius:0px;"));
}

void TestChatWidgets::pictureBubblesAndFallbacks()
{
    SmsMessageRecord message;
    // A missing file: the failure picture stretched to 150x200 on a transparent label.
    MyMessageControl missing(message);
    // A missing file shows the failure picture stretched to 150x200 but capped at 180 px high, and
    // direction "1" still puts the bubble on the right.
    missing.setMessageImage(m_dir.filePath(QStringLiteral("gone.png")), QStringLiteral("1"), false, 1);
    QCOMPARE(missing.shownPicture(), kSkin + QStringLiteral("openimg_failed.png"));
    QCOMPARE(pixmapSize(missing.contentLabel()), QSize(150, 200));
    QCOMPARE(missing.contentLabel()->maximumHeight(), 180);
    QCOMPARE(missing.contentLabel()->styleSheet(), QStringLiteral("background-color: transparent"));
    QCOMPARE(missing.side(), MyMessageControl::Right);

    MyMessageControl shown(message);
    shown.setMessageImage(image(40, 30), QStringLiteral("0"), false, 1);
    // The image path stretches whatever it loads to 150x200, so a 40x30 file is distorted rather
    // than kept in proportion.
    QCOMPARE(pixmapSize(shown.contentLabel()), QSize(150, 200)); // aspect ignored
    QCOMPARE(shown.side(), MyMessageControl::Left);

    MyMessageControl wide(message);
    wide.setMessageContent(image(400, 300), QStringLiteral("1"), false, 1);
    // The content path keeps the aspect within a width of 150: 400x300 scales by 150/400 to
    // 150x112.5, truncated to 112, inside a fixed 150x150 label.
    QCOMPARE(pixmapSize(wide.contentLabel()), QSize(150, 112));
    QCOMPARE(wide.contentLabel()->minimumSize(), QSize(150, 150));
    QCOMPARE(wide.contentLabel()->maximumSize(), QSize(150, 150));
    MyMessageControl small(message);
    small.setMessageContent(image(100, 80), QStringLiteral("0"), false, 1);
    // Pictures already under the limit are not enlarged, so 100x80 stays 100x80.
    QCOMPARE(pixmapSize(small.contentLabel()), QSize(100, 80));
    MyMessageControl fallback(message);
    fallback.setMessageContent(m_dir.filePath(QStringLiteral("gone.png")), QStringLiteral("0"), false, 1);
    // Unlike setMessageImage, a missing file here falls back to the default photo, not the failure
    // picture.
    QCOMPARE(fallback.shownPicture(), kSkin + QStringLiteral("default_photo.png"));
    QVERIFY(!fallback.contentLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void TestChatWidgets::noteParts()
{
    NoteAttachmentRecord picture;
    // Kind 1 marks a picture part whose text is the file path.
    picture.m_kind = 1;
    picture.m_text = m_dir.filePath(QStringLiteral("gone.png"));
    MyMessageControl missing;
    missing.setNotePart(&picture, false);
    QCOMPARE(missing.shownPicture(), kSkin + QStringLiteral("default_photo.png"));
    const QSize fitted = pixmapSize(missing.contentLabel());
    // The fallback photo is scaled to fit 90x120 keeping its aspect, so one side reaches its
    // limit; its own size is not fixed by the test.
    QVERIFY(fitted.width() <= 90 && fitted.height() <= 120 && (fitted.width() == 90 || fitted.height() == 120));

    picture.m_text = image(60, 200);
    MyMessageControl tall;
    tall.setNotePart(&picture, true);
    // 60x200 is limited by height: 120/200 = 0.6, giving 36x120.
    QCOMPARE(pixmapSize(tall.contentLabel()), QSize(36, 120));

    NoteAttachmentRecord text;
    text.m_text = QStringLiteral("a note");
    MyMessageControl plain;
    plain.setNotePart(&text, false);
    // A text part spans the whole width at 310 px with no deleted marker, and setTextBackground
    // replaces the label's style sheet outright.
    QCOMPARE(plain.side(), MyMessageControl::Full);
    QCOMPARE(plain.contentLabel()->minimumWidth(), 310);
    QVERIFY(plain.marker()->isHidden());
    plain.setTextBackground(QStringLiteral("rgb(230,242,255)"));
    QCOMPARE(plain.contentLabel()->styleSheet(), QStringLiteral("background-color:rgb(230,242,255)"));
}

void TestChatWidgets::specialKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("picture");
    // Direction "0" picks the Send picture and "1" or "2" the Receive one; a deleted string of "1"
    // adds the Delete suffix.
    QTest::newRow("video sent deleted") << 0 << "0"
                                        << "1"
                                        << "WeChatSendVideoDelete.png";
    QTest::newRow("video received") << 0 << "1"
                                    << "0"
                                    << "WeChatReceiveVideo.png";
    QTest::newRow("voice received deleted") << 1 << "1"
                                            << "1"
                                            << "WeChatReceiveVoiceDelete.png";
    QTest::newRow("call sent") << 2 << "0"
                               << "0"
                               << "WeChatSendVoiceCalls.png";
    QTest::newRow("red packet sent") << 3 << "0"
                                     << "0"
                                     << "WeChatSendRedBag.png";
    QTest::newRow("location received") << 4 << "2"
                                       << "0"
                                       << "WeChatReceiveLocation.png";
    QTest::newRow("card sent deleted") << 5 << "0"
                                       << "1"
                                       << "WeChatSendBusinessCardDelete.png";
}

void TestChatWidgets::specialKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, direction);
    QFETCH(QString, deleted);
    QFETCH(QString, picture);
    WhatsAppMessageRecord message;
    // The record is marked deleted, yet the marker stays hidden and the side is Full for each
    // kind, so only the string arguments choose the picture.
    message.m_deleted = true;
    MyMessageControl bubble(message);
    switch (kind) {
    case 0: bubble.setVideoBubble(direction, deleted); break;
    case 1: bubble.setVoiceBubble(direction, deleted); break;
    case 2: bubble.setVoiceCallBubble(direction, deleted); break;
    case 3: bubble.setRedPacketBubble(direction, deleted); break;
    case 4: bubble.setLocationBubble(direction, deleted); break;
    case 5: bubble.setBusinessCardBubble(direction, deleted); break;
    default: QFAIL("no such bubble kind");
    }
    QCOMPARE(bubble.shownPicture(), kSkin + picture);
    QVERIFY(!bubble.contentLabel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(bubble.marker()->isHidden());
    QCOMPARE(bubble.side(), MyMessageControl::Full);
}

void TestChatWidgets::dateRow()
{
    SmsMessageRecord message;
    MyMessageControl bubble(message);
    // An empty date text still leaves the date row shown; only the third builder argument hides
    // it.
    bubble.setDateText(QString());
    bubble.setMessageText(QStringLiteral("x"), QStringLiteral("1"), false, 0);
    QVERIFY(!bubble.dateRow()->isHidden());
    QCOMPARE(bubble.dateLabel()->text(), QString());
    MyMessageControl hidden(message);
    hidden.setMessageText(QStringLiteral("x"), QStringLiteral("1"), true, 0);
    QVERIFY(hidden.dateRow()->isHidden());
}

// "Thanks so much" with a folded-hands emoji showed an empty box: the message texts fall
// back to the colour emoji font the setup installs.
void TestChatWidgets::emojiShowInColour()
{
    // Substitutions must be installed before the bubble is built so its font lists the emoji
    // family; the check fails with a hint when the font is missing.
    installFontSubstitutions();
    QVERIFY2(QFontDatabase().families().contains(QStringLiteral("Noto Color Emoji")), "run scripts/setup.sh");
    SmsMessageRecord message;
    MyMessageControl bubble(message);
    bubble.setMessageText(QString::fromUtf8("Thanks so much \xF0\x9F\x99\x8F"), QStringLiteral("0"), false, 0);
    bubble.show();
    // Grabbing before the window is exposed could give an unpainted label, so the test waits
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    const QImage shown = bubble.contentLabel()->grab().toImage();
    int coloured = 0; // the grey bubble and its grey text have no colour of their own
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            coloured += shown.pixelColor(x, y).hsvSaturation() > 120 ? 1 : 0;
    QVERIFY2(coloured > 20, qPrintable(QString::number(coloured)));
    QVERIFY(bubble.contentLabel()->font().families().contains(QStringLiteral("Noto Color Emoji")));
}

void TestChatWidgets::deviceTextIsPlain()
{
    // Bold tags and an image tag pointing at a real file would render differently as rich text, so
    // plain text is proved by the text format and by the text coming back unchanged.
    const QString markup = QStringLiteral("<b>bold</b><img src=\"%1\">").arg(image(10, 10));
    SmsMessageRecord message;
    MyMessageControl bubble(message);
    bubble.setMessageText(markup, QStringLiteral("0"), false, 0);
    QCOMPARE(bubble.contentLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(bubble.contentLabel()->text(), markup);

    ZuMessageListShowWidget row;
    row.setTexts(markup, QString(), markup);
    // Name, content and date labels of the list row must all refuse markup, not only the bubble.
    for (QLabel *label : {row.nameLabel(), row.contentLabel(), row.dateLabel()})
        QCOMPARE(label->textFormat(), Qt::PlainText);

    WeChatSMSInfo info;
    // The WeChat row shows plain text in its content and time labels too.
    WeChatContentShow wechat(&info, nullptr, QStringLiteral("k"));
    wechat.ShowText(markup, QStringLiteral("1"));
    QCOMPARE(wechat.contentLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(wechat.timeLabel()->textFormat(), Qt::PlainText);
}

void TestChatWidgets::weChatRowSides_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("colour");
    QTest::newRow("sent") << 0 << "wechatSend.png"
                          << "background-color: rgb(127,188,255);border-radius:2px;";
    QTest::newRow("received") << 1 << "wechatReceive.png"
                              << "background-color: rgb(230,230,230);border-radius:2px;";
}

void TestChatWidgets::weChatRowSides()
{
    QFETCH(int, direction);
    QFETCH(QString, tail);
    QFETCH(QString, colour);
    WeChatSMSInfo info;
    // Direction 0 is sent and 1 received, both on the record and as the string passed to ShowText.
    info.m_direction = direction;
    WeChatContentShow row(&info, nullptr, QStringLiteral("k"));
    row.ShowText(QStringLiteral("hello"), QString::number(direction));
    const bool sent = direction == 0;
    QCOMPARE(row.contentLabel()->styleSheet(), colour);
    // Text bubbles have a minimum width of 206 px, and the visible side spacer is at least 100 px.
    QCOMPARE(row.contentLabel()->minimumWidth(), 206);
    // The tail sits on the bubble's outer side, the active box on its inner side.
    QCOMPARE(!row.sendTail()->pixmap(Qt::ReturnByValue).isNull(), sent);
    QCOMPARE(!row.receiveTail()->pixmap(Qt::ReturnByValue).isNull(), !sent);
    // A sent row uses the left box and a received row the right, and only that box is visible.
    QCOMPARE(row.activeBox(), sent ? row.leftBox() : row.rightBox());
    QCOMPARE(row.leftBox()->isHidden(), !sent);
    QCOMPARE(row.rightBox()->isHidden(), sent);
    QCOMPARE((sent ? row.leftSide() : row.rightSide())->isHidden(), false);
    QCOMPARE((sent ? row.leftSide() : row.rightSide())->minimumWidth(), 100);
    Q_UNUSED(tail)
    // IsChecked follows the active box only.
    QVERIFY(row.IsChecked());
    (sent ? row.rightBox() : row.leftBox())->blockSignals(true);
    (sent ? row.rightBox() : row.leftBox())->setChecked(false);
    QVERIFY(row.IsChecked());
}

void TestChatWidgets::weChatPictureSizes_data()
{
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("shown");
    // Pictures fit within 90x120 keeping aspect and are never enlarged: 1000x500 is width-limited
    // to 90x45, 60x200 height-limited to 36x120, and 50x50 stays.
    QTest::newRow("wide") << QSize(1000, 500) << QSize(90, 45);
    QTest::newRow("tall") << QSize(60, 200) << QSize(36, 120);
    QTest::newRow("small") << QSize(50, 50) << QSize(50, 50);
}

void TestChatWidgets::weChatPictureSizes()
{
    QFETCH(QSize, file);
    QFETCH(QSize, shown);
    WeChatSMSInfo info;
    // Type 3 marks a picture message; the label then needs at least 106 px and the left side 200
    // px.
    info.m_type = 3;
    info.m_mediaPath = image(file.width(), file.height());
    WeChatContentShow row(&info, nullptr, QStringLiteral("k"));
    row.ShowImage(&info);
    QCOMPARE(pixmapSize(row.contentLabel()), shown);
    QCOMPARE(row.contentLabel()->minimumWidth(), 106);
    QCOMPARE(row.leftSide()->minimumWidth(), 200);

    info.m_mediaPath = m_dir.filePath(QStringLiteral("gone.jpg"));
    WeChatContentShow broken(&info, nullptr, QStringLiteral("k"));
    broken.ShowImage(&info);
    // An unreadable file shows the failure picture, fitted within the same 90x120 limits.
    QCOMPARE(broken.shownPicture(), kSkin + QStringLiteral("openimg_failed.png"));
    const QSize fitted = pixmapSize(broken.contentLabel());
    QVERIFY(fitted.width() == 90 || fitted.height() == 120);
}

void TestChatWidgets::weChatVideoFallbacks()
{
    WeChatSMSInfo info;
    // Type 43 marks a video; with no media path a received row shows the receive video picture and
    // hides its right side.
    info.m_type = 43;
    info.m_direction = 1;
    WeChatContentShow none(&info, nullptr, QStringLiteral("k"));
    none.ShowVideo(&info);
    QCOMPARE(none.shownPicture(), kSkin + QStringLiteral("wechat_receive_video_chat.png"));
    QVERIFY(none.rightSide()->isHidden());

    info.m_direction = 0;
    info.m_mediaPath = m_dir.filePath(QStringLiteral("gone.jpg"));
    WeChatContentShow unreadable(&info, nullptr, QStringLiteral("k"));
    unreadable.ShowVideo(&info);
    // A sent video with an unreadable file falls back to the send video picture, not the failure
    // picture.
    QCOMPARE(unreadable.shownPicture(), kSkin + QStringLiteral("wechat_send_video.png"));

    info.m_mediaPath = image(1000, 500);
    WeChatContentShow thumb(&info, nullptr, QStringLiteral("k"));
    thumb.ShowVideo(&info);
    // A readable file becomes the thumbnail, fitted like a picture: 1000x500 gives 90x45.
    QCOMPARE(pixmapSize(thumb.contentLabel()), QSize(90, 45));
    QVERIFY(!thumb.leftSide()->isHidden());

    WeChatContentShow voice(&info, nullptr, QStringLiteral("k"));
    // Calling another Show method on the same row replaces the picture: "0" gives the send voice
    // picture, then "1" the receive business card.
    voice.ShowVoice(QStringLiteral("0"));
    QCOMPARE(voice.shownPicture(), kSkin + QStringLiteral("wechat_send_voice.png"));
    voice.ShowBusinessCard(QStringLiteral("1"));
    QCOMPARE(voice.shownPicture(), kSkin + QStringLiteral("wechat_receive_business_card.png"));
    QVERIFY(!voice.contentLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void TestChatWidgets::weChatDeletedRowHasNoBox()
{
    WeChatSMSInfo info;
    info.m_deleted = true;
    info.m_checked = true;
    WeChatContentShow row(&info, nullptr, QStringLiteral("k"));
    row.ShowText(QStringLiteral("gone"), QStringLiteral("1"));
    // A deleted row hides both boxes even when the record is checked, and a click leaves the
    // record's flag and IsChecked unchanged.
    QVERIFY(row.leftBox()->isHidden());
    QVERIFY(row.rightBox()->isHidden());
    emit row.contentLabel()->labelClicked();
    QVERIFY(info.m_checked);
    QVERIFY(row.IsChecked());
}

void TestChatWidgets::weChatClickWritesFlag()
{
    WeChatSMSInfo info; // id 0: the library is never asked
    info.m_direction = 0;
    info.m_checked = true;
    WeChatContentShow row(&info, nullptr, QStringLiteral("k"));
    row.ShowText(QStringLiteral("mine"), QStringLiteral("0"));
    QVERIFY(row.leftBox()->isChecked());
    // A real mouse click on the content toggles the record's flag and the active box together;
    // emitting labelClicked toggles the flag back.
    QTest::mouseClick(row.contentLabel(), Qt::LeftButton);
    QVERIFY(!info.m_checked);
    QVERIFY(!row.leftBox()->isChecked());
    emit row.contentLabel()->labelClicked();
    QVERIFY(info.m_checked);

    // A clear flag builds unchecked boxes.
    WeChatSMSInfo clear;
    // Boxes take their state from the flag at construction, before any Show method is called.
    clear.m_checked = false;
    WeChatContentShow unchecked(&clear, nullptr, QStringLiteral("k"));
    QVERIFY(!unchecked.leftBox()->isChecked());
    QVERIFY(!unchecked.rightBox()->isChecked());
}

// Creates the application the widgets need and runs the slots; the moc include is required because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestChatWidgets)
#include "TestChatWidgets.moc"
