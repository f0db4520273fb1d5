#pragma once

#include "ZuImageButtonCore.h"

#include <QMouseEvent>
#include <QPainter>

#include <optional>

// The picture button on any widget class: one picture per state (normal, pointer over,
// pressed, disabled; ZuImageButtonCore), switched by the pointer. The button classes
// (ZuStyleButton on a push button, ZuStyleButtonWidget on a plain widget) give it their
// signals through the hooks: refresh() schedules their repaint, clickedInside() reports a
// left click released inside, caption() is the text drawn over the picture. Without
// images the base class paints. None of the handlers calls the base class's, so a push
// button never takes the "down" state and its click comes from here. GUI thread only.
template<class Base> class ZuImageButton : public Base
{
public:
    using Base::Base;

    // An empty disabled path shows the current state's picture while disabled.
    void setImages(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled)
    {
        m_core.setImages(normal, hover, pressed, disabled);
    }
    // Icon mode: the picture keeps its size at the left and the text follows it.
    void setIconImages(const QString &normal, const QString &hover, const QString &pressed)
    {
        m_core.setIconImages(normal, hover, pressed);
    }
    // Where the picture is drawn; a rectangle of width 0 means the default place.
    void setImageRect(const QRect &rect) { m_core.setImageRect(rect); }

    // Schedules a repaint while enabled.
    virtual void refresh() = 0;

    // 0 no images, 1 normal, 2 pointer over, 3 pressed.
    int state() const { return m_core.state(); }

protected:
    virtual void clickedInside() = 0;
    virtual void pointerEntered() { }
    virtual void pointerLeft() { }
    virtual std::optional<QString> caption() const { return std::nullopt; }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (m_core.press(this->isEnabled(), event->button() == Qt::LeftButton))
            refresh();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (m_core.release())
            refresh();
        if (this->rect().contains(event->pos()))
            clickedInside();
    }

    void enterEvent(QEvent *) override
    {
        pointerEntered();
        if (m_core.enter())
            refresh();
    }

    void leaveEvent(QEvent *) override
    {
        pointerLeft();
        if (m_core.leave())
            refresh();
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!m_core.hasImages()) {
            Base::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const std::optional<QString> text = caption();
        m_core.paint(painter, this, text ? &*text : nullptr);
    }

private:
    ZuImageButtonCore m_core;
};
