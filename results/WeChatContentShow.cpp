/*
 * Builds one 310-pixel-wide message row of the WeChat page. It fills the bubble with text, a
 * placeholder, a skin icon or a scaled picture, depending on which Show call the page makes. The
 * constructor lays out a time line over a bubble row, chooses the visible check boxes and side
 * placeholders from the message's direction and deleted flag, and seeds both boxes from the
 * message's checked flag. Each Show call restyles the time line, sets the send or receive tail,
 * and sizes the content label and the side spacer. Box changes, including toggles from clicking
 * the bubble, go through slotCheckBox, which writes the message's flag and asks the page, if it
 * still exists, to recount the contact.
 */
#include "WeChatContentShow.h"

#include "MyMessageControl.h"
#include "WeChatContentLabel.h"
#include "WeChatSelection.h"
#include "ZuWechatView.h"

#include <AppStyle.h>
#include <ChatRecords.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Time-line style for rows that show an icon or a picture instead of a text bubble.
const QString kIconRow = QStringLiteral("background-color: rgb(255, 255, 255); border-radius:10px;");

// Plain text so device strings are never read as rich text. The default QSize() is invalid, so the
// label is fixed only when a size is passed.
QLabel *plainLabel(QWidget *parent, const char *name, const QSize &size = QSize())
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    if (size.isValid())
        label->setFixedSize(size);
    return label;
}

QCheckBox *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(12, 12);
    return box;
}

} // namespace

WeChatContentShow::WeChatContentShow(WeChatSMSBase *message, ZuWechatView *page, const QString &contactKey,
                                     QWidget *parent)
    : QWidget(parent)
    , m_contactKey(contactKey)
    , m_message(message)
    , m_page(page)
{
    setObjectName(QStringLiteral("WeChatContentShow"));
    auto *top = new QHBoxLayout(this);
    top->setObjectName(QStringLiteral("horizontalLayout_3"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setSpacing(1);
    top->addLayout(column);
    // Takes the free width without asking for any: the row fits the message pane.
    top->addItem(new QSpacerItem(0, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The time line is kept in a member because every Show call restyles it through
    // MyMessageControl::setRowStyle.
    m_timeLine = new QWidget(this);
    m_timeLine->setObjectName(QStringLiteral("widget"));
    auto *timeRow = new QHBoxLayout(m_timeLine);
    timeRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    timeRow->setSpacing(0);
    timeRow->setContentsMargins(5, 0, 2, 0);
    m_checkboxLeftPlaceholder = plainLabel(m_timeLine, "label_checkbox_left", QSize(12, 12));
    m_checkboxRightPlaceholder = plainLabel(m_timeLine, "label_checkbox_right", QSize(12, 12));
    m_time = plainLabel(m_timeLine, "label_time");
    // 106 px as designed, wider when the date text needs it in this font.
    m_time->setMinimumWidth(106);
    m_time->setFixedHeight(20);
    QFont timeFont(QStringLiteral("Segoe UI"));
    timeFont.setPointSize(8);
    m_time->setFont(timeFont);
    m_time->setAlignment(Qt::AlignCenter);
    m_time->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\n"));
    // Placeholder text that SetTime replaces.
    m_time->setText(QStringLiteral("TextLabel"));
    timeRow->addWidget(m_checkboxLeftPlaceholder);
    timeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    timeRow->addWidget(m_time);
    timeRow->addItem(new QSpacerItem(50, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    timeRow->addWidget(m_checkboxRightPlaceholder);
    column->addWidget(m_timeLine);

    auto *bubbleLine = new QWidget(this);
    bubbleLine->setObjectName(QStringLiteral("widget_2"));
    auto *bubbleColumn = new QVBoxLayout(bubbleLine);
    bubbleColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    bubbleColumn->setSpacing(0);
    bubbleColumn->setContentsMargins(0, 0, 0, 0);
    auto *bubbleRow = new QHBoxLayout();
    bubbleRow->setObjectName(QStringLiteral("horizontalLayout"));
    bubbleRow->setSpacing(8);
    m_receive = plainLabel(bubbleLine, "label_receive", QSize(5, 10));
    m_send = plainLabel(bubbleLine, "label_send", QSize(5, 10));
    m_leftSide = plainLabel(bubbleLine, "label_left");
    m_rightSide = plainLabel(bubbleLine, "label_right");
    m_leftBox = makeBox(bubbleLine, "checkBox_2");
    m_rightBox = makeBox(bubbleLine, "checkBox");
    m_content = new WeChatContentLabel(bubbleLine);
    m_content->setObjectName(QStringLiteral("label_content"));
    m_content->setTextFormat(Qt::PlainText); // device text: never markup, never an <img>
    // Starting width only: text bubbles narrow it to 206, and pictures narrow it to 106.
    m_content->setFixedWidth(306);
    QFont contentFont(QStringLiteral("Segoe UI"));
    contentFont.setPointSize(9);
    m_content->setFont(MyMessageControl::withEmojiFallback(contentFont));
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\n\n"));
    // Placeholder text that the Show calls replace with text or a pixmap.
    m_content->setText(QStringLiteral("TextLabel"));
    auto *receiveColumn = new QVBoxLayout();
    receiveColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    receiveColumn->addWidget(m_receive);
    auto *sendColumn = new QVBoxLayout();
    sendColumn->setObjectName(QStringLiteral("verticalLayout"));
    sendColumn->addWidget(m_send);
    bubbleRow->addLayout(receiveColumn);
    bubbleRow->addWidget(m_leftSide);
    bubbleRow->addWidget(m_leftBox);
    bubbleRow->addWidget(m_content);
    bubbleRow->addWidget(m_rightBox);
    bubbleRow->addWidget(m_rightSide);
    bubbleRow->addLayout(sendColumn);
    bubbleColumn->addLayout(bubbleRow);
    column->addWidget(bubbleLine);

    InitView();
    connect(m_content, &WeChatContentLabel::labelClicked, this, &WeChatContentShow::slotLabelClicked);
    // Both boxes feed the same slot, which then works on the active box only.
    connect(m_rightBox, &QCheckBox::stateChanged, this, &WeChatContentShow::slotCheckBox);
    connect(m_leftBox, &QCheckBox::stateChanged, this, &WeChatContentShow::slotCheckBox);

    const int direction = m_message ? m_message->m_direction : -1;
    const bool deleted = m_message && m_message->m_deleted;
    // Sent (0), not deleted: left box and left placeholder shown, right ones hidden. Received (1):
    // the mirror of that. Deleted: both boxes hidden and both placeholders shown. Any other
    // direction, including a null message (-1), leaves everything as created.
    if (direction == 0 || direction == 1) {
        const bool sent = direction == 0;
        m_leftBox->setVisible(sent && !deleted);
        m_rightBox->setVisible(!sent && !deleted);
        m_checkboxLeftPlaceholder->setVisible(sent || deleted);
        m_checkboxRightPlaceholder->setVisible(!sent || deleted);
    }
    // These calls run after the connects above. For a checked message, the change from unchecked
    // emits stateChanged, so slotCheckBox writes the flag again and the page recounts during
    // construction. An unchecked message changes nothing and emits nothing.
    const Qt::CheckState initial = m_message && m_message->m_checked ? Qt::Checked : Qt::Unchecked;
    m_rightBox->setCheckState(initial);
    m_leftBox->setCheckState(initial);
}

void WeChatContentShow::InitView()
{
    // Equal minimum and maximum pin the row at 310 px.
    setMinimumWidth(310);
    setMaximumWidth(310);
    m_leftSide->hide();
    m_rightSide->hide();
    // The side labels serve only as spacers. They stay hidden and empty until a Show call sizes
    // and shows one.
    m_leftSide->clear();
    m_rightSide->clear();
    m_skinPath = AppStyle::instance().skinPath();
    // Six indicator images from the current skin, one for each check state with and without hover,
    // shared by both boxes.
    const QString sheet =
        QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}"
                       "QCheckBox::indicator:unchecked:hover {image: url(%2);}"
                       "QCheckBox::indicator:checked {image: url(%3);}"
                       "QCheckBox::indicator:checked:hover {image: url(%4);}"
                       "QCheckBox::indicator:indeterminate {image: url(%5);}"
                       "QCheckBox::indicator:indeterminate:hover {image: url(%6);}")
            .arg(m_skinPath + QStringLiteral("checkState1.png"), m_skinPath + QStringLiteral("checkState4.png"),
                 m_skinPath + QStringLiteral("checkState5.png"), m_skinPath + QStringLiteral("checkState2.png"),
                 m_skinPath + QStringLiteral("checkState3.png"), m_skinPath + QStringLiteral("checkState6.png"));
    m_leftBox->setStyleSheet(sheet);
    m_rightBox->setStyleSheet(sheet);
}

QString WeChatContentShow::mediaPath(const WeChatSMSBase *message)
{
    // Only WeChatSMSInfo messages carry a media path. Any other message, or null, gives an empty
    // string.
    const auto *info = dynamic_cast<const WeChatSMSInfo *>(message);
    return info ? info->m_mediaPath : QString();
}

QCheckBox *WeChatContentShow::activeBox() const
{
    // Direction 0 uses the left box. Any other direction, and a null message, uses the right box.
    return m_message && m_message->m_direction == 0 ? m_leftBox : m_rightBox;
}

bool WeChatContentShow::IsChecked() const
{
    return activeBox()->isChecked();
}

void WeChatContentShow::SetChecked(bool checked)
{
    activeBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void WeChatContentShow::SetTime(const QString &text)
{
    m_time->setText(text);
}

void WeChatContentShow::showTextBubble(const QString &text, bool sent, const QString &receivedStyle)
{
    // Text bubbles get a square white time line, unlike the rounded kIconRow of picture rows.
    MyMessageControl::setRowStyle(m_timeLine,
                                  QStringLiteral("background-color: rgb(255, 255, 255);border-radius:0px;"));
    m_content->setFixedWidth(206);
    m_content->setMargin(5);
    // A sent bubble shows a 100 px spacer on its left and the send tail. A received bubble mirrors
    // that with the receive tail. Only received bubbles take receivedStyle, and sent ones are
    // always blue.
    if (sent) {
        m_receive->clear();
        m_send->setPixmap(QPixmap(m_skinPath + QStringLiteral("wechatSend.png")));
        m_content->setStyleSheet(QStringLiteral("background-color: rgb(127,188,255);border-radius:2px;"));
        m_leftSide->setFixedWidth(100);
        m_leftSide->show();
    } else {
        m_send->clear();
        m_receive->setPixmap(QPixmap(m_skinPath + QStringLiteral("wechatReceive.png")));
        m_content->setStyleSheet(receivedStyle);
        m_rightSide->setFixedWidth(100);
        m_rightSide->show();
    }
    m_content->setWordWrap(true);
    m_content->setText(text);
}

void WeChatContentShow::ShowText(const QString &text, const QString &direction)
{
    // Direction text "0" means sent, and any other text means received.
    showTextBubble(text, direction == QLatin1String("0"),
                   QStringLiteral("background-color: rgb(230,230,230);border-radius:2px;"));
}

void WeChatContentShow::ShowEmoji(const QString &direction)
{
    showTextBubble(QStringLiteral("[emoji]"), direction == QLatin1String("0"),
                   QStringLiteral("background-color: rgb(224, 223, 228);border-radius:2px;"));
    // Set after showTextBubble so the placeholder is centred instead of left-aligned.
    m_content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void WeChatContentShow::showIcon(const char *sendPicture, const char *receivePicture, const QString &direction)
{
    // Both tails are cleared and no side spacer is shown, so the content label keeps the width it
    // already has.
    MyMessageControl::setRowStyle(m_timeLine, kIconRow);
    m_receive->clear();
    m_send->clear();
    // skinPath + the send picture for direction "0", otherwise skinPath + the receive picture.
    const QString file = m_skinPath + QLatin1String(direction == QLatin1String("0") ? sendPicture : receivePicture);
    showPicture(file, QPixmap(file));
}

void WeChatContentShow::ShowVoice(const QString &direction)
{
    showIcon("wechat_send_voice.png", "wechat_receive_voice.png", direction);
}

void WeChatContentShow::ShowVoiceCall(const QString &direction)
{
    showIcon("wechat_send_voice_calls.png", "wechat_receive_voice_calls.png", direction);
}

void WeChatContentShow::ShowRedPacket(const QString &direction)
{
    showIcon("wechat_send_redbag.png", "wechat_receive_redbag.png", direction);
}

void WeChatContentShow::ShowLocation(const QString &direction)
{
    showIcon("wechat_send_location.png", "wechat_receive_location.png", direction);
}

void WeChatContentShow::ShowBusinessCard(const QString &direction)
{
    showIcon("wechat_send_business_card.png", "wechat_receive_business_card.png", direction);
}

void WeChatContentShow::ShowImage(const WeChatSMSBase *message)
{
    m_receive->clear();
    m_send->clear();
    MyMessageControl::setRowStyle(m_timeLine, kIconRow);
    m_content->setFixedWidth(106);
    // Unlike the icon calls, the side is chosen from the message's own direction, not from a
    // direction string.
    QLabel *side = message && message->m_direction == 0 ? m_leftSide : m_rightSide;
    side->setFixedWidth(200);
    side->show();
    const QString path = mediaPath(message);
    // With no media path, the row keeps its layout but no picture is set.
    if (path.isEmpty())
        return;
    QPixmap picture(path);
    QString file = path;
    // Caps the picture at 90 x 120, keeping its aspect ratio: 200 x 100 becomes 90 x 45, and 60 x
    // 40 stays as it is. An unreadable file gives a null 0 x 0 pixmap, which switches to the
    // skin's failure picture scaled into 90 x 120.
    int w = qMin(picture.width(), 90);
    int h = qMin(picture.height(), 120);
    if (w == 0 && h == 0) {
        file = m_skinPath + QStringLiteral("openimg_failed.png");
        picture = QPixmap(file);
        w = 90;
        h = 120;
    }
    showPicture(file, picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void WeChatContentShow::ShowVideo(const WeChatSMSBase *message)
{
    MyMessageControl::setRowStyle(m_timeLine, kIconRow);
    m_receive->clear();
    m_send->clear();
    const bool sent = message && message->m_direction == 0;
    const QString icon =
        m_skinPath + (sent ? QStringLiteral("wechat_send_video.png") : QStringLiteral("wechat_receive_video_chat.png"));
    // An empty media path or an unreadable file shows the direction's video icon, and the bubble
    // width and side spacer are left unchanged.
    const QString path = mediaPath(message);
    if (path.isEmpty()) {
        showPicture(icon, QPixmap(icon));
        return;
    }
    const QPixmap picture(path);
    const int w = qMin(picture.width(), 90);
    const int h = qMin(picture.height(), 120);
    if (w == 0 && h == 0) {
        showPicture(icon, QPixmap(icon));
        return;
    }
    showPicture(path, picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Only a real video picture narrows the bubble and shows a cleared 200 px side spacer.
    m_content->setFixedWidth(106);
    QLabel *side = sent ? m_leftSide : m_rightSide;
    side->setFixedWidth(200);
    side->clear();
    side->show();
}

void WeChatContentShow::showPicture(const QString &file, const QPixmap &pixmap)
{
    // Records the file behind the pixmap so shownPicture() reports the fallback when one was used.
    m_shownPicture = file;
    m_content->setPixmap(pixmap);
}

void WeChatContentShow::slotCheckBox(int stateValue)
{
    // Any state other than Qt::Checked, including partially checked, is written as unchecked.
    const bool checked = stateValue == Qt::Checked;
    writeWeChatMessageChecked(m_message, checked);
    // Copies the state onto the active box. Setting the state it already has emits nothing, so
    // this does not loop.
    activeBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // The page is held by QPointer, so a page that has been deleted is skipped.
    if (m_page)
        m_page->UpdateSessionCheck(m_contactKey);
}

void WeChatContentShow::slotLabelClicked()
{
    // Deleted messages show no box, so clicks on their bubble are ignored.
    if (!m_message || m_message->m_deleted)
        return;
    QCheckBox *box = activeBox();
    // The toggle emits stateChanged, so slotCheckBox has already written the flag and asked the
    // page to recount before the call below repeats that recount.
    box->setCheckState(box->isChecked() ? Qt::Unchecked : Qt::Checked);
    if (m_page)
        m_page->UpdateSessionCheck(m_contactKey);
}
