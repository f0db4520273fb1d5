/*
 * Paints a stretched background pixmap and drags a separate target window by press, move and
 * release on this widget. setMoveTarget stores the target, the offset of this widget inside it and
 * the drag flag. mousePressEvent records where the press landed, mouseMoveEvent turns each later
 * cursor position into a new target position, and mouseReleaseEvent ends the drag.
 */
#include "ZuStyleWidget.h"

#include "ZuSkinPixmap.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

ZuStyleWidget::ZuStyleWidget(QWidget *parent)
    : QWidget(parent)
{
    // With no primary screen both bounds stay 0, so no y can pass the check in mouseMoveEvent and
    // the target never moves.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        m_desktopWidth = available.width();
        m_desktopHeight = available.height();
    }
}

void ZuStyleWidget::setMoveTarget(QWidget *target, int offsetX, int offsetY, bool draggable)
{
    m_moveTarget = target;
    m_targetOffset = QPoint(offsetX, offsetY);
    setMouseTracking(draggable);
    m_draggable = draggable;
}

void ZuStyleWidget::setMoveTarget(QWidget *target, const QPoint &offset, bool draggable)
{
    setMoveTarget(target, offset.x(), offset.y(), draggable);
}

void ZuStyleWidget::setBackgroundImage(const QString &path)
{
    m_backgroundPath = path;
    m_background = ZuSkinPixmap::load(path);
}

void ZuStyleWidget::setBackgroundPixmap(const QPixmap &pixmap)
{
    m_background = pixmap;
}

void ZuStyleWidget::slotClosePWidget()
{
    if (m_moveTarget)
        m_moveTarget->close();
}

void ZuStyleWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_draggable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = event->pos();
        event->accept();
    }
}

void ZuStyleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || event->buttons() == Qt::NoButton)
        return;
    // Subtracting the press point and the offset keeps the cursor over the same spot of the
    // widget. For example, with the widget at (5, 5) in the target, a press at (100, 10) and the
    // cursor at (600, 400), the target goes to (495, 385).
    const QPoint p = event->globalPos() - m_targetOffset - m_pressPos;
    // Out of bounds: stay put; the next move is tried afresh, not clamped.
    const bool inside = p.x() > -820 && p.x() <= m_desktopWidth - 150 && p.y() > -10 && p.y() <= m_desktopHeight - 50;
    if (inside && m_moveTarget)
        m_moveTarget->move(p);
    event->accept();
}

void ZuStyleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

void ZuStyleWidget::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}
