#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
struct NoteAttachmentRecord;
struct SmsMessageRecord;
struct WhatsAppMessageRecord;

// One message of a conversation pane (or one part of a note): an optional centred date
// line and, below it, one bubble holding a text or a picture, with a small deleted
// marker beside it. Three styles, chosen by the constructor: text message, chat app
// (WhatsApp, Viber, Kik) and note. After construction the page calls one bubble builder
// and gives the control's layout the fixed-size constraint.
//
// Only displays: keeps no reference to a record, emits nothing. Device texts are plain
// text. A picture that cannot be read is replaced by the builder's fallback picture.
// Owned by the pane that holds it. GUI thread only.
class MyMessageControl : public QWidget
{
    Q_OBJECT
public:
    // Where a builder put the bubble (what the spacers of the bubble row leave).
    enum Side { Left, Right, Centre, Full };

    MyMessageControl(const SmsMessageRecord &message, QWidget *parent = nullptr);
    MyMessageControl(const WhatsAppMessageRecord &message, QWidget *parent = nullptr);
    explicit MyMessageControl(QWidget *parent = nullptr);

    void setDateText(const QString &text);
    // Text-message builders: direction "1" is the sent side (right).
    void setMessageText(const QString &text, const QString &direction, bool hideDateRow, int kind);
    void setMessageImage(const QString &imagePath, const QString &direction, bool hideDateRow, int kind);
    void setMessageContent(const QString &content, const QString &direction, bool hideDateRow, int kind);
    void setBubbleText(const QString &text, const QString &direction, bool hideDateRow);
    // Chat-app text bubble: sent on the right.
    void setChatText(const QString &text, bool isSent, bool hideDateRow);
    void setNoteText(const QString &text, bool deleted);
    void setNotePart(const NoteAttachmentRecord *part, bool deleted);
    void setTextBackground(const QString &color);
    void setWideText(const QString &text);
    void setLightBlueText(const QString &text);
    void setLightGreyText(const QString &text);
    // Direction "0" is the sent side for these.
    void setChatImage(const QString &imagePath, const QString &direction, const QString &markerFlag);
    void setVideoBubble(const QString &direction, const QString &deleted);
    void setVoiceBubble(const QString &direction, const QString &deleted);
    void setVoiceCallBubble(const QString &direction, const QString &deleted);
    void setRedPacketBubble(const QString &direction, const QString &deleted);
    void setLocationBubble(const QString &direction, const QString &deleted);
    void setBusinessCardBubble(const QString &direction, const QString &deleted);

    // Gives a plain widget a new style sheet and re-polishes it: a plain QWidget keeps
    // painting the background of its first sheet otherwise.
    static void setRowStyle(QWidget *row, const QString &styleSheet);
    // The font with the colour emoji font behind its own families: message texts carry
    // emoji that the text fonts lack.
    static QFont withEmojiFallback(QFont font);

    // The pages fix the control to its size hint: the pane's layout need not ask it a
    // height for every width (with thousands of bubbles that dominates a batch).
    bool hasHeightForWidth() const override { return false; }

    // For the pages' tests and looks.
    QLabel *dateLabel() const { return m_date; }
    QLabel *contentLabel() const { return m_content; }
    QLabel *marker() const { return m_marker; }
    QWidget *dateRow() const { return m_dateRow; }
    QWidget *bubbleRow() const { return m_bubbleRow; }
    Side side() const;
    // The picture file a builder showed (the fallback when the file was unreadable).
    QString shownPicture() const { return m_shownPicture; }

private:
    void initControl();
    void collapseBubbleSpacers();
    void placeOn(bool right);
    void setSideText(const QString &text, bool sent, int width, const QString &sentStyle, const QString &receivedStyle,
                     int sentRightMargin);
    void setSpecialBubble(const char *base, const QString &direction, const QString &deleted);
    void showPicture(const QString &file, const QPixmap &pixmap);

    QString m_imageFolder; // fixed pictures of the marker and the special bubble kinds
    QString m_shownPicture;
    QWidget *m_dateRow = nullptr;
    QLabel *m_date = nullptr;
    QWidget *m_bubbleRow = nullptr;
    QGridLayout *m_bubbleGrid = nullptr;
    QHBoxLayout *m_bubbleLine = nullptr;
    QSpacerItem *m_leftSpacer = nullptr;
    QSpacerItem *m_rightSpacer = nullptr;
    QSpacerItem *m_dateLeftSpacer = nullptr;
    QSpacerItem *m_dateRightSpacer = nullptr;
    bool m_leftCollapsed = false;
    bool m_rightCollapsed = false;
    QLabel *m_content = nullptr;
    QLabel *m_marker = nullptr;
};
