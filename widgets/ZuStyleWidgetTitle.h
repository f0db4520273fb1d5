#pragma once

#include "ZuStyleWidget.h"

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class ZuStyleButton;

// The dialogs' title bar: icon (hidden at first), title text and a close
// button on the title background. The window holding it must call
// setMoveTarget on it, or neither dragging nor the close button does anything.
// Child widgets are owned by the bar. GUI thread only.
class ZuStyleWidgetTitle : public ZuStyleWidget
{
    Q_OBJECT

public:
    explicit ZuStyleWidgetTitle(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void clearIcon();

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ZuStyleButton *closeButton() const { return m_closeButton; }

private:
    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    ZuStyleButton *m_closeButton;
    QHBoxLayout *m_layout;
    QSpacerItem *m_spacer;
};
