#pragma once

#include "ZuFixedSizeButton.h"
#include "ZuImageButtonCore.h"

#include <QPushButton>

// Image push button: one picture per state (normal, pointer over, pressed,
// disabled) with its text drawn over it in the palette's button-text colour
// (white). Paths are full paths built by the caller from the skin folder.
// Without images it paints as a plain QPushButton. GUI thread only.
class ZuStyleButton : public ZuFixedSizeButton
{
    Q_OBJECT

public:
    explicit ZuStyleButton(QWidget *parent = nullptr);

    // An empty disabled path shows the current state's picture while disabled.
    void setImages(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled);
    // Icon mode: the picture keeps its size at the left and the text follows it.
    void setIconImages(const QString &normal, const QString &hover, const QString &pressed);
    // Where the picture is drawn; a rectangle of width 0 means the default place.
    void setImageRect(const QRect &rect);

    // Schedules a repaint while enabled.
    virtual void refresh();

    // 0 no images, 1 normal, 2 pointer over, 3 pressed.
    int state() const { return m_core.state(); }

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ZuImageButtonCore m_core;
};
