#include "ZuStyleButtonWidget.h"

#include <QMouseEvent>
#include <QPainter>

ZuStyleButtonWidget::ZuStyleButtonWidget(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &ZuStyleButtonWidget::signalUpdate, this, QOverload<>::of(&QWidget::update));
}

void ZuStyleButtonWidget::setImages(const QString &normal, const QString &hover, const QString &pressed,
                                    const QString &disabled)
{
    m_core.setImages(normal, hover, pressed, disabled);
}

void ZuStyleButtonWidget::setIconImages(const QString &normal, const QString &hover, const QString &pressed)
{
    m_core.setIconImages(normal, hover, pressed);
}

void ZuStyleButtonWidget::setImageRect(const QRect &rect)
{
    m_core.setImageRect(rect);
}

void ZuStyleButtonWidget::refresh()
{
    if (isEnabled())
        emit signalUpdate();
}

void ZuStyleButtonWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_core.press(isEnabled(), event->button() == Qt::LeftButton))
        refresh();
}

void ZuStyleButtonWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_core.release())
        refresh();
    if (rect().contains(event->pos()))
        emit signalClicked();
}

void ZuStyleButtonWidget::enterEvent(QEvent *)
{
    if (m_core.enter())
        refresh();
}

void ZuStyleButtonWidget::leaveEvent(QEvent *)
{
    if (m_core.leave())
        refresh();
}

void ZuStyleButtonWidget::paintEvent(QPaintEvent *event)
{
    if (!m_core.hasImages()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_core.paint(painter, this, nullptr);
}
