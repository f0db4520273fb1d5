/*
 * Paints one of two pictures by its checked flag and writes the button text over it, inset by the
 * text top and side margins. A click emits CheckChange with the id and leaves the flag alone, so
 * the owner must call setChecked.
 */
#include "ZuStyleCheckBoxButton.h"

#include <QPainter>

ZuStyleCheckBoxButton::ZuStyleCheckBoxButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    // Qt's own clicked carries the button's checked state; this slot replaces it with the id the
    // owner set.
    connect(this, &QPushButton::clicked, this, &ZuStyleCheckBoxButton::ClickEvent);
}

void ZuStyleCheckBoxButton::setImages(const QString &normalPath, const QString &checkedPath)
{
    m_normal.load(normalPath);
    m_checkedImage.load(checkedPath);
}

void ZuStyleCheckBoxButton::setChecked(bool checked)
{
    m_checked = checked;
    update();
}

void ZuStyleCheckBoxButton::ClickEvent()
{
    emit CheckChange(m_id);
}

void ZuStyleCheckBoxButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    // The picture is stretched over the whole widget rectangle, whatever its own size.
    painter.drawPixmap(r, m_checked ? m_checkedImage : m_normal);
    QRect textRect = r;
    textRect.setTop(r.top() + m_textTop);
    textRect.setLeft(r.left() + m_textMargin);
    textRect.setRight(r.right() - m_textMargin);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, text());
}
