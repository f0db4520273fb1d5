#pragma once

#include <QColor>
#include "ZuFixedSizeButton.h"

#include <QPushButton>
#include <QRect>
#include <QString>

class QLineEdit;
class QMenu;

// The program's picture button: one picture per visual state, painted over
// the whole button, with the caption in the state's colour inside a text
// rectangle. Pictures are file names in the skin folder; a state without one
// paints as a plain QPushButton. Space, Return and Escape are swallowed, so a
// focused button neither clicks on them nor lets a dialog see them.
// GUI thread only; the context menu is not owned.
class ZuCustomNOButton : public ZuFixedSizeButton
{
    Q_OBJECT

public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    explicit ZuCustomNOButton(QWidget *parent = nullptr);

    void setStateImages(const QString &normal, const QString &hover, const QString &pressed, const QString &selected,
                        const QString &disabled);
    void setStateTextColors(const QColor &normal, const QColor &hover, const QColor &pressed, const QColor &selected,
                            const QColor &disabled);
    void setTextRect(const QRect &rect);
    void setTextAlignment(Qt::Alignment alignment);
    void setTextFont(const QFont &font);
    // Only the plain (picture-less) painting uses it.
    void setTextColor(const QColor &color);
    void setFixedButtonSize(int width, int height);

    // Shows the state and holds it (leaving returns to it); the state already
    // shown changes nothing.
    void setState(int state);
    // Enables in state 0 or disables in state 4.
    void setButtonEnabled(bool enabled);

    void setId(int id);
    // Any mouse button released inside clicks, not only the left one.
    void setRightClickEnabled(bool enabled);
    void setRenameEnabled(bool enabled);
    void setContextMenu(QMenu *menu);

    void startRename();
    void hideRenameEditor();
    void focusRenameEditor();

    int id() const { return m_id; }
    int state() const { return m_state; }
    int heldState() const { return m_heldState; }
    QRect textRect() const { return m_textRect; }
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    // How the caption is drawn inside textRect(): the button's font on one line when it
    // fits, else wrapped onto more lines, else the same family in smaller sizes.
    struct CaptionLayout
    {
        QFont font;
        int flags;
    };
    CaptionLayout captionLayout() const;
    QString stateImage(int state) const;
    QColor stateTextColor(int state) const;
    QLineEdit *renameEditor() const { return m_renameEditor; }

signals:
    void signalClickBtn(int id);
    void signalTextChange(const QString &text);
    void signalDoubleClicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void slotClickBtn();

private:
    static constexpr int kHoverFeedback = 0x02;
    static constexpr int kPressFeedback = 0x10;

    bool isValidState(int state) const { return state >= Normal && state <= Disabled; }

    QColor m_textColors[5];
    QString m_images[5];
    int m_id = -1;
    int m_features = 0x33;
    int m_state = Normal;
    int m_heldState = Normal;
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
    QRect m_textRect{0, 0, 100, 100};
    Qt::Alignment m_textAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QMenu *m_contextMenu = nullptr;
    bool m_anyButtonClick = false;
    bool m_renameEnabled = false;
    QLineEdit *m_renameEditor = nullptr;
};
