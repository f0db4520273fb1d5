#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class WeChatContentLabel;
class ZuWechatView;
struct WeChatSMSBase;
struct WeChatSMSInfo;

// One message of the WeChat page: a time line and, below it, the bubble with a check
// box beside it. Sent messages sit on the right with their box on the left (checkBox_2),
// received ones on the left with their box on the right (checkBox); a deleted message
// shows no box. The active box writes the message's checked flag and the library's
// selection of the message, then lets the page recount the contact.
//
// The message belongs to the store, the page to the results window; neither is owned.
// The page deletes its rows when it shows another contact. GUI thread only.
class WeChatContentShow : public QWidget
{
    Q_OBJECT
public:
    WeChatContentShow(WeChatSMSBase *message, ZuWechatView *page, const QString &contactKey, QWidget *parent = nullptr);

    void SetTime(const QString &text);
    // Direction text "0": sent by the account owner; any other text: received.
    void ShowText(const QString &text, const QString &direction);
    void ShowEmoji(const QString &direction);
    void ShowImage(const WeChatSMSBase *message);
    void ShowVideo(const WeChatSMSBase *message);
    void ShowVoice(const QString &direction);
    void ShowVoiceCall(const QString &direction);
    void ShowRedPacket(const QString &direction);
    void ShowLocation(const QString &direction);
    void ShowBusinessCard(const QString &direction);

    // Fixed to its size hint by the page (see MyMessageControl).
    bool hasHeightForWidth() const override { return false; }

    bool IsChecked() const;
    void SetChecked(bool checked);
    QCheckBox *activeBox() const;

    QLabel *timeLabel() const { return m_time; }
    WeChatContentLabel *contentLabel() const { return m_content; }
    QCheckBox *leftBox() const { return m_leftBox; }
    QCheckBox *rightBox() const { return m_rightBox; }
    QLabel *receiveTail() const { return m_receive; }
    QLabel *sendTail() const { return m_send; }
    QLabel *leftSide() const { return m_leftSide; }
    QLabel *rightSide() const { return m_rightSide; }
    // The picture file the bubble shows (a fallback when the media was unreadable).
    QString shownPicture() const { return m_shownPicture; }

public slots:
    void slotCheckBox(int stateValue);
    void slotLabelClicked();

private:
    void InitView();
    void showTextBubble(const QString &text, bool sent, const QString &receivedStyle);
    void showIcon(const char *sendPicture, const char *receivePicture, const QString &direction);
    void showPicture(const QString &file, const QPixmap &pixmap);
    static QString mediaPath(const WeChatSMSBase *message);

    QString m_skinPath;
    QString m_contactKey;
    WeChatSMSBase *m_message;
    QPointer<ZuWechatView> m_page;
    QString m_shownPicture;

    QWidget *m_timeLine = nullptr;
    QLabel *m_checkboxLeftPlaceholder = nullptr;
    QLabel *m_checkboxRightPlaceholder = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_receive = nullptr;
    QLabel *m_send = nullptr;
    QLabel *m_leftSide = nullptr;
    QLabel *m_rightSide = nullptr;
    QCheckBox *m_leftBox = nullptr;
    QCheckBox *m_rightBox = nullptr;
    WeChatContentLabel *m_content = nullptr;
};
