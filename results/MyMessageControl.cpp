/*
 * Builds one chat bubble for the results pages: a centred date line above a bubble row, where a
 * content label holds text or a picture and a deletion marker sits beside it. initControl lays out
 * the widgets, and each constructor colours the row for its message type. A setter then fills the
 * content and places the bubble by shrinking one or both of the expanding spacers around it:
 * shrinking the right spacer lets the left one push the bubble right. setRowStyle repolishes the
 * row so a new sheet shows at once, and showPicture records which file is on display.
 */
#include "MyMessageControl.h"

#include <AppStyle.h>
#include <ChatRecords.h>
#include <ScanRecords.h>

#include <QGridLayout>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Style sheets shared by the setters. The white rows blank out the colour the constructor gave the
// row, so only the content label, with its own sheet, is drawn as a bubble.
const QString kWhiteRow = QStringLiteral("background-color: rgb(255, 255, 255);border-radius:0px;");
const QString kWhiteRoundRow = QStringLiteral("background-color: rgb(255, 255, 255); border-radius:10px;");
const QString kBlueSent =
    QStringLiteral("background-color: rgb(0, 183, 238);color: rgb(255, 255, 255);border-radius:10px;");
const QString kLightBlueSent =
    QStringLiteral("background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:10px;");
const QString kGreyReceived = QStringLiteral("background-color: rgb(224, 223, 228);border-radius:10px;");
const QString kGreyRow = QStringLiteral("background-color: rgb(224, 223, 228); border-radius:10px;");

// A spacer with no size and no stretch gives all free width to the spacer on the other side of the
// bubble.
void collapse(QSpacerItem *spacer)
{
    spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

} // namespace

MyMessageControl::MyMessageControl(const SmsMessageRecord &message, QWidget *parent)
    : QWidget(parent)
{
    initControl();
    if (message.m_outgoing) {
        // Sent SMS rows are blue with white text. Received rows are grey and keep the grey text
        // set in initControl.
        setRowStyle(m_bubbleRow, QStringLiteral("background-color: rgb(0, 183, 238); border-radius:10px;"));
        m_content->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    } else {
        setRowStyle(m_bubbleRow, kGreyRow);
    }
    // The marker shows only for messages flagged deleted.
    m_marker->setVisible(message.m_deleted);
}

MyMessageControl::MyMessageControl(const WhatsAppMessageRecord &message, QWidget *parent)
    : QWidget(parent)
{
    initControl();
    // Sent WhatsApp rows are green, received rows grey. The text keeps its grey either way.
    setRowStyle(m_bubbleRow, message.m_outgoing
                                 ? QStringLiteral("background-color: rgb(160, 231, 89); border-radius:10px;")
                                 : kGreyRow);
    m_marker->setVisible(message.m_deleted);
}

MyMessageControl::MyMessageControl(QWidget *parent)
    : QWidget(parent)
{
    initControl();
    setRowStyle(m_bubbleRow, kGreyRow);
    // This control has no date: the date label is hidden and its spacers shrink to zero, so the
    // date line asks for no space.
    m_content->setMargin(5);
    m_marker->hide();
    m_date->hide();
    m_dateLeftSpacer->changeSize(0, 0);
    m_dateRightSpacer->changeSize(0, 0);
}

void MyMessageControl::initControl()
{
    setObjectName(QStringLiteral("MyMessageControl"));
    setWindowTitle(QStringLiteral("MyMessageControl"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    grid->addLayout(column, 0, 0);

    // The date line is its own widget, so the setters can hide it with one call when hideDateRow
    // is set.
    m_dateRow = new QWidget(this);
    m_dateRow->setObjectName(QStringLiteral("widget_2"));
    auto *dateGrid = new QGridLayout(m_dateRow);
    dateGrid->setObjectName(QStringLiteral("gridLayout_3"));
    dateGrid->setContentsMargins(0, 0, 0, 0);
    auto *dateLine = new QHBoxLayout();
    dateLine->setObjectName(QStringLiteral("horizontalLayout_2"));
    dateLine->setSpacing(0);
    dateLine->setContentsMargins(9, 0, 9, 0);
    // The spacers take the free width but ask for none, so the control stays as narrow
    // as its content (the pages fix its size to its size hint).
    m_dateLeftSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_dateRightSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_date = new QLabel(m_dateRow);
    m_date->setObjectName(QStringLiteral("label_2"));
    // The date box is always 240 x 20, whatever the text, and longer text is cut off.
    m_date->setFixedSize(240, 20);
    m_date->setAlignment(Qt::AlignCenter);
    m_date->setTextFormat(Qt::PlainText);
    m_date->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    // This placeholder shows until setDateText replaces it. An empty text leaves the line blank
    // but still 20 px high.
    m_date->setText(QStringLiteral("TextLabel"));
    dateLine->addItem(m_dateLeftSpacer);
    dateLine->addWidget(m_date);
    dateLine->addItem(m_dateRightSpacer);
    dateGrid->addLayout(dateLine, 0, 0);
    column->addWidget(m_dateRow);

    m_bubbleRow = new QWidget(this);
    m_bubbleRow->setObjectName(QStringLiteral("widget"));
    m_bubbleGrid = new QGridLayout(m_bubbleRow);
    m_bubbleGrid->setObjectName(QStringLiteral("gridLayout"));
    m_bubbleGrid->setContentsMargins(0, 0, 0, 0);
    m_bubbleGrid->setHorizontalSpacing(5);
    m_bubbleGrid->setVerticalSpacing(0);
    m_bubbleLine = new QHBoxLayout();
    m_bubbleLine->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_bubbleLine->setSpacing(0);
    // Both bubble spacers expand, which centres the bubble until placeOn or collapseBubbleSpacers
    // shrinks one or both of them.
    m_leftSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_rightSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *bubble = new QHBoxLayout();
    bubble->setObjectName(QStringLiteral("horizontalLayout"));
    bubble->setSpacing(0);
    auto *contentColumn = new QVBoxLayout();
    contentColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    contentColumn->setSpacing(0);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    m_content = new QLabel(m_bubbleRow);
    m_content->setObjectName(QStringLiteral("label"));
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setTextFormat(Qt::PlainText); // device text: never markup, never an <img>
    m_content->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_content->setText(QStringLiteral("TextLabel"));
    contentColumn->addWidget(m_content);
    auto *markerColumn = new QVBoxLayout();
    markerColumn->setObjectName(QStringLiteral("verticalLayout"));
    markerColumn->setSpacing(0);
    // The stretching spacer above pushes the marker down to the bubble's bottom edge.
    markerColumn->addItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_marker = new QLabel(m_bubbleRow);
    m_marker->setObjectName(QStringLiteral("label_3"));
    m_marker->setFixedSize(14, 14);
    markerColumn->addWidget(m_marker);
    // Stretch 1 gives the content all of the bubble's spare width, while the marker column keeps
    // its 14 px.
    bubble->addLayout(contentColumn, 1);
    bubble->addLayout(markerColumn);
    m_bubbleLine->addItem(m_leftSpacer);
    m_bubbleLine->addLayout(bubble);
    m_bubbleLine->addItem(m_rightSpacer);
    m_bubbleGrid->addLayout(m_bubbleLine, 0, 0);
    column->addWidget(m_bubbleRow);

    // The control is fixed at 310 px wide. The bubble's place inside it comes only from the
    // spacers and the bubble grid's margins.
    setMinimumWidth(310);
    setMaximumWidth(310);
    // Our skin folder is flat: the marker and the fixed bubble pictures sit beside the
    // other images.
    m_imageFolder = AppStyle::instance().skinPath();
    m_marker->setPixmap(QPixmap(m_imageFolder + QStringLiteral("delete.png")));
    // Only the content font gets the emoji fallback, so emoji in device text draw. The date font
    // is left as it is.
    m_content->setFont(withEmojiFallback(AppStyle::instance().fontForStyle(6)));
    m_date->setFont(AppStyle::instance().fontForStyle(4));
}

QFont MyMessageControl::withEmojiFallback(QFont font)
{
    // A family list takes the first family installed for every character it has: the
    // family the font resolves to (through stand-ins or the system's choice) comes first,
    // the emoji font (which has spaces and digits too) only after it.
    const QStringList families{font.family(), QFontInfo(font).family(), QStringLiteral("Noto Color Emoji")};
    // For example, a requested family that is not installed stays first but is skipped. The family
    // Qt actually picked then serves, and the emoji font covers only the characters neither of
    // them has.
    font.setFamilies(families);
    return font;
}

void MyMessageControl::setRowStyle(QWidget *row, const QString &styleSheet)
{
    row->setStyleSheet(styleSheet);
    // The row and each of its child widgets is unpolished, polished and repainted, so the new
    // sheet shows now rather than at the next restyle.
    QList<QWidget *> widgets = row->findChildren<QWidget *>();
    widgets.prepend(row);
    for (QWidget *widget : qAsConst(widgets)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

MyMessageControl::Side MyMessageControl::side() const
{
    // Both flags set means Full width, only the right flag Right, only the left flag Left, and
    // neither Centre. This file only ever sets the flags, so a bubble that has been placed does
    // not go back to the centre here.
    const bool left = m_leftCollapsed;
    const bool right = m_rightCollapsed;
    if (left && right)
        return Full;
    if (right)
        return Right;
    if (left)
        return Left;
    return Centre;
}

void MyMessageControl::collapseBubbleSpacers()
{
    collapse(m_leftSpacer);
    collapse(m_rightSpacer);
    m_leftCollapsed = m_rightCollapsed = true;
    // invalidate makes the line recompute its geometry with the shrunken spacers.
    m_bubbleLine->invalidate();
}

void MyMessageControl::placeOn(bool right)
{
    // placeOn(true) shrinks the right spacer, so the left spacer pushes the bubble to the right.
    // placeOn(false) does the opposite.
    collapse(right ? m_rightSpacer : m_leftSpacer);
    (right ? m_rightCollapsed : m_leftCollapsed) = true;
    m_bubbleLine->invalidate();
}

void MyMessageControl::setDateText(const QString &text)
{
    m_date->setText(text);
}

void MyMessageControl::setSideText(const QString &text, bool sent, int width, const QString &sentStyle,
                                   const QString &receivedStyle, int sentRightMargin)
{
    setRowStyle(m_bubbleRow, kWhiteRow);
    // A width of 0 or less leaves the label's width free, as the plain text of setMessageContent
    // kind 0 needs.
    if (width > 0)
        m_content->setFixedWidth(width);
    m_content->setMargin(5);
    placeOn(sent);
    if (sent) {
        // Sent bubbles start 75 px from the left and keep sentRightMargin on the right. Received
        // bubbles leave the grid margins as they are.
        m_bubbleGrid->setContentsMargins(75, 0, sentRightMargin, 0);
        // An empty style keeps the label's current sheet: the grey text from initControl, or the
        // white text of a sent SMS.
        if (!sentStyle.isEmpty())
            m_content->setStyleSheet(sentStyle);
    } else if (!receivedStyle.isEmpty()) {
        m_content->setStyleSheet(receivedStyle);
    }
    // With a fixed width, word wrap makes long text grow downward instead of widening the bubble.
    m_content->setWordWrap(true);
    m_content->setText(text);
}

void MyMessageControl::setMessageText(const QString &text, const QString &direction, bool hideDateRow, int)
{
    if (hideDateRow)
        m_dateRow->hide();
    // For example, direction "1" gives a right-hand bubble with 210 px text in light blue and a 15
    // px right margin. Any other value gives a left-hand bubble in light grey.
    setSideText(text, direction == QLatin1String("1"), 210, kLightBlueSent,
                QStringLiteral("background-color: rgb(230,230,230);border-radius:10px;"), 15);
}

void MyMessageControl::setChatText(const QString &text, bool isSent, bool hideDateRow)
{
    if (hideDateRow)
        m_dateRow->hide();
    // Here the direction is a bool, and sent bubbles get no right margin.
    setSideText(text, isSent, 210, kLightBlueSent, kGreyReceived, 0);
}

void MyMessageControl::setBubbleText(const QString &text, const QString &direction, bool hideDateRow)
{
    if (hideDateRow)
        m_dateRow->hide();
    // Sent text uses the stronger blue of kBlueSent.
    setSideText(text, direction == QLatin1String("1"), 210, kBlueSent, kGreyReceived, 0);
}

void MyMessageControl::setMessageContent(const QString &content, const QString &direction, bool hideDateRow, int kind)
{
    if (hideDateRow)
        m_dateRow->hide();
    const bool sent = direction == QLatin1String("1");
    // Kind 0 is text with free width and unchanged colours, and kind 1 is a picture path. For any
    // other kind only the date row may change.
    if (kind == 0) {
        setSideText(content, sent, 0, QString(), QString(), 0);
        return;
    }
    if (kind != 1)
        return;
    setRowStyle(m_bubbleRow, kWhiteRow);
    m_content->setMargin(5);
    placeOn(sent);
    if (sent)
        m_bubbleGrid->setContentsMargins(75, 0, 0, 0);
    QPixmap picture(content);
    QString file = content;
    // A path that does not load falls back to the skin's default photo, and m_shownPicture then
    // names that file.
    if (picture.isNull()) {
        file = AppStyle::instance().skinPath() + QStringLiteral("default_photo.png");
        picture = QPixmap(file);
    }
    // Each side is capped at 150 px. For example, a 300 x 100 picture gives a 150 x 100 target and
    // keeps its ratio, scaling to 150 x 50.
    QSize target(qMin(picture.width(), 150), qMin(picture.height(), 150));
    // Only a 0 x 0 result, for example when even the fallback fails to load, takes 150 x 150. A
    // null pixmap scales to null, so the label stays empty at that size.
    if (target.width() == 0 && target.height() == 0)
        target = QSize(150, 150);
    showPicture(file, picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Setting the minimum and maximum to the target fixes the label to the picture's box.
    m_content->setMinimumSize(target);
    m_content->setMaximumSize(target);
}

void MyMessageControl::setMessageImage(const QString &imagePath, const QString &direction, bool, int)
{
    m_content->setFixedWidth(150);
    m_content->setMaximumHeight(180);
    setRowStyle(m_bubbleRow, kWhiteRow);
    const bool sent = direction == QLatin1String("1");
    placeOn(sent);
    if (sent) {
        // Sent pictures get a 75 px left and a 15 px right margin, the same as sent SMS text.
        m_bubbleGrid->setContentsMargins(75, 0, 15, 0);
        m_content->setStyleSheet(kBlueSent);
    } else {
        m_content->setStyleSheet(kGreyReceived);
    }
    QPixmap picture(imagePath);
    QString file = imagePath;
    // A failed load shows the skin's failure image on a transparent background instead of the
    // bubble colour.
    if (picture.isNull()) {
        file = AppStyle::instance().skinPath() + QStringLiteral("openimg_failed.png");
        picture = QPixmap(file);
        m_content->setStyleSheet(QStringLiteral("background-color: transparent"));
    }
    // The picture is scaled to exactly 150 x 200 whatever its shape.
    showPicture(file, picture.scaled(150, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MyMessageControl::setNoteText(const QString &text, bool deleted)
{
    // Notes span the full width: both spacers collapse and the text takes the control's 310 px.
    collapseBubbleSpacers();
    m_marker->setVisible(deleted);
    m_content->setFixedWidth(310);
    m_content->setWordWrap(true);
    m_content->setText(text);
}

void MyMessageControl::setNotePart(const NoteAttachmentRecord *part, bool deleted)
{
    if (!part)
        return;
    // Kind 0 parts are text. Any other kind is drawn as a picture whose path is in m_text.
    if (part->m_kind == 0) {
        setNoteText(part->m_text, deleted);
        return;
    }
    // The marker stays as it is for a deleted part and is hidden otherwise.
    if (!deleted)
        m_marker->hide();
    setRowStyle(m_bubbleRow, kWhiteRoundRow);
    QPixmap picture(part->m_text);
    QString file = part->m_text;
    // Caps the picture at 90 x 120. For example, a 200 x 60 picture gives 90 x 60 and scales to 90
    // x 27. A path that does not load gives 0 x 0 and switches to the default photo at 90 x 120.
    QSize target(qMin(picture.width(), 90), qMin(picture.height(), 120));
    if (target.width() == 0 && target.height() == 0) {
        file = AppStyle::instance().skinPath() + QStringLiteral("default_photo.png");
        picture = QPixmap(file);
        target = QSize(90, 120);
    }
    showPicture(file, picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MyMessageControl::setTextBackground(const QString &color)
{
    // color goes in as given, so it must be a style sheet colour value.
    m_content->setStyleSheet(QStringLiteral("background-color:%1").arg(color));
    collapseBubbleSpacers();
}

void MyMessageControl::setWideText(const QString &text)
{
    // Unlike setNoteText, this leaves the spacers and the marker as they are.
    m_content->setFixedWidth(310);
    m_content->setWordWrap(true);
    m_content->setText(text);
}

void MyMessageControl::setLightBlueText(const QString &text)
{
    // clear() drops any picture set earlier, so only the new text shows.
    m_content->clear();
    // Light blue with 20 px corners, rounder than the 10 px message bubbles.
    setRowStyle(m_bubbleRow, QStringLiteral("background-color: rgb(231, 245, 254); border-radius:20px;"));
    m_content->setWordWrap(true);
    m_content->setText(text);
}

void MyMessageControl::setLightGreyText(const QString &text)
{
    m_content->clear();
    // The same as setLightBlueText, but with a light grey row.
    setRowStyle(m_bubbleRow, QStringLiteral("background-color: rgb(242, 242, 242); border-radius:20px;"));
    m_content->setWordWrap(true);
    m_content->setText(text);
}

void MyMessageControl::setChatImage(const QString &imagePath, const QString &direction, const QString &markerFlag)
{
    // With both spacers collapsed, only the grid margin set below places the picture. For
    // direction "0" the margin is 340 minus the picture's width, at least 0, so a 100 px wide
    // picture gets 240 px.
    collapseBubbleSpacers();
    // A markerFlag of "1" hides the marker. Any other value leaves it as the constructor set it.
    if (markerFlag == QLatin1String("1"))
        m_marker->hide();
    setRowStyle(m_bubbleRow, kWhiteRoundRow);
    const QPixmap picture(imagePath);
    // A file that does not load leaves m_shownPicture empty and the label showing a null pixmap.
    showPicture(picture.isNull() ? QString() : imagePath, picture);
    // The layout has not placed the picture yet: its own width decides the push.
    if (direction == QLatin1String("0"))
        m_bubbleGrid->setContentsMargins(qMax(0, 340 - picture.width()), 0, 0, 0);
}

void MyMessageControl::setSpecialBubble(const char *base, const QString &direction, const QString &deleted)
{
    collapseBubbleSpacers();
    m_marker->hide();
    setRowStyle(m_bubbleRow, kWhiteRoundRow);
    // Names the skin file from the direction, the base and an optional suffix. For example,
    // direction "0", base "Voice" and deleted "1" give a name ending in SendVoiceDelete.png. Any
    // other direction gives Receive, and any other deleted value adds no suffix.
    const QString name =
        QStringLiteral("WeChat%1%2%3.png")
            .arg(direction == QLatin1String("0") ? QStringLiteral("Send") : QStringLiteral("Receive"),
                 QLatin1String(base), deleted == QLatin1String("1") ? QStringLiteral("Delete") : QString());
    const QString file = m_imageFolder + name;
    const QPixmap picture(file);
    // A missing skin image leaves m_shownPicture empty and the label showing a null pixmap.
    showPicture(picture.isNull() ? QString() : file, picture);
}

void MyMessageControl::setVideoBubble(const QString &direction, const QString &deleted)
{
    setSpecialBubble("Video", direction, deleted);
}

void MyMessageControl::setVoiceBubble(const QString &direction, const QString &deleted)
{
    setSpecialBubble("Voice", direction, deleted);
}

void MyMessageControl::setVoiceCallBubble(const QString &direction, const QString &deleted)
{
    setSpecialBubble("VoiceCalls", direction, deleted);
    // Voice-call bubbles with direction "0" also get a 90 px left margin.
    if (direction == QLatin1String("0"))
        m_bubbleGrid->setContentsMargins(90, 0, 0, 0);
}

void MyMessageControl::setRedPacketBubble(const QString &direction, const QString &deleted)
{
    setSpecialBubble("RedBag", direction, deleted);
}

void MyMessageControl::setLocationBubble(const QString &direction, const QString &deleted)
{
    setSpecialBubble("Location", direction, deleted);
}

void MyMessageControl::setBusinessCardBubble(const QString &direction, const QString &deleted)
{
    setSpecialBubble("BusinessCard", direction, deleted);
}

void MyMessageControl::showPicture(const QString &file, const QPixmap &pixmap)
{
    // Records the file the label shows: the fallback file when the given path did not load, or
    // empty when nothing loaded.
    m_shownPicture = file;
    // setPixmap replaces any text the label held.
    m_content->setPixmap(pixmap);
}
