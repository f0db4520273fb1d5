#include "ZuStyleButton.h"

#include <QMouseEvent>
#include <QPainter>

ZuStyleButton::ZuStyleButton(QWidget *parent)
    : ZuFixedSizeButton(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, QColor(255, 255, 255, 255));
    setPalette(pal);
    connect(this, &ZuStyleButton::signalUpdate, this, QOverload<>::of(&QWidget::update));
}

void ZuStyleButton::setImages(const QString &normal, const QString &hover, const QString &pressed,
                              const QString &disabled)
{
    m_core.setImages(normal, hover, pressed, disabled);
}

void ZuStyleButton::setIconImages(const QString &normal, const QString &hover, const QString &pressed)
{
    m_core.setIconImages(normal, hover, pressed);
}

void ZuStyleButton::setImageRect(const QRect &rect)
{
    m_core.setImageRect(rect);
}

void ZuStyleButton::refresh()
{
    if (isEnabled())
        emit signalUpdate();
}

// None of the handlers calls QPushButton's: the button never takes the
// "down" state and reports clicks itself, also while it has no images.
void ZuStyleButton::mousePressEvent(QMouseEvent *event)
{
    if (m_core.press(isEnabled(), event->button() == Qt::LeftButton))
        refresh();
}

void ZuStyleButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_core.release())
        refresh();
    if (rect().contains(event->pos()))
        emit clicked(false);
}

void ZuStyleButton::enterEvent(QEvent *)
{
    emit mouseEnter();
    if (m_core.enter())
        refresh();
}

void ZuStyleButton::leaveEvent(QEvent *)
{
    emit mouseLeave();
    if (m_core.leave())
        refresh();
}

void ZuStyleButton::paintEvent(QPaintEvent *event)
{
    if (!m_core.hasImages()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QString caption = text();
    m_core.paint(painter, this, &caption);
}
