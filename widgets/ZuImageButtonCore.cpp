/*
 * Holds a picture button's state and paints it. Each transition returns whether the picture
 * changed, so the owning widget repaints only then. While the state is NoImages, no transition
 * changes anything.
 */
#include "ZuImageButtonCore.h"

#include "ZuSkinPixmap.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

void ZuImageButtonCore::setImages(const QString &normal, const QString &hover, const QString &pressed,
                                  const QString &disabled)
{
    m_images[Normal] = normal;
    m_images[Hover] = hover;
    m_images[Pressed] = pressed;
    m_images[Disabled] = disabled;
    m_state = Normal;
    m_iconMode = false;
}

// The disabled picture is left as it was set before.
void ZuImageButtonCore::setIconImages(const QString &normal, const QString &hover, const QString &pressed)
{
    m_images[Normal] = normal;
    m_images[Hover] = hover;
    m_images[Pressed] = pressed;
    m_state = Normal;
    m_iconMode = true;
}

bool ZuImageButtonCore::enter()
{
    if (m_state == NoImages)
        return false;
    m_state = Hover;
    return true;
}

bool ZuImageButtonCore::leave()
{
    if (m_state == NoImages)
        return false;
    m_state = Normal;
    return true;
}

bool ZuImageButtonCore::press(bool enabled, bool leftButton)
{
    if (m_state == NoImages || !enabled || !leftButton)
        return false;
    m_state = Pressed;
    return true;
}

bool ZuImageButtonCore::release()
{
    if (m_state == NoImages)
        return false;
    m_state = Hover;
    return true;
}

void ZuImageButtonCore::paint(QPainter &painter, const QWidget *widget, const QString *text) const
{
    int shown = m_state;
    // The disabled picture replaces the current one only when a disabled picture is set; otherwise
    // a disabled button keeps its current state's picture.
    if (!widget->isEnabled() && !m_images[Disabled].isEmpty())
        shown = Disabled;
    const QPixmap pixmap = ZuSkinPixmap::load(m_images[shown]);

    QRect textRect = widget->rect();
    QRect imageRect = widget->rect();
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    if (m_iconMode) {
        // Example: a 16 px wide icon is drawn at (1, 1, 16, its height), and the caption starts at
        // x 21, left-aligned.
        textRect.setLeft(pixmap.width() + 5);
        imageRect = QRect(1, 1, pixmap.width(), pixmap.height());
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    if (!pixmap.isNull())
        painter.drawPixmap(m_imageRect.width() != 0 ? m_imageRect : imageRect, pixmap);

    if (!text)
        return;
    painter.setFont(widget->font());
    painter.setPen(widget->palette().color(QPalette::ButtonText));
    painter.drawText(textRect, int(alignment), *text);
}
