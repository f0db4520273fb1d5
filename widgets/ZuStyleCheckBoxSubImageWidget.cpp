/*
 * Paints a tri-state box from two maps of state to picture, the pointer-over map while the pointer
 * is inside. A left press and release inside the widget forms a click. slotClicked then sets the
 * new state, which emits stateChanged, and emits both click signals. setState is also the owner's
 * way in, so stateChanged fires for clicks and for programmatic changes alike.
 */
#include "ZuStyleCheckBoxSubImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

ZuStyleCheckBoxSubImageWidget::ZuStyleCheckBoxSubImageWidget(QWidget *parent)
    : QWidget(parent)
{
    // Filling all three keys of both maps beforehand lets setStateImages load into existing
    // entries and lets paint find a key for each valid state.
    for (int s = 0; s <= 2; ++s) {
        m_normalImages.insert(s, QPixmap());
        m_hoverImages.insert(s, QPixmap());
    }
    setMouseTracking(true);
}

void ZuStyleCheckBoxSubImageWidget::setStateImages(const QString &normalNone, const QString &normalSome,
                                                   const QString &normalAll, const QString &hoverNone,
                                                   const QString &hoverSome, const QString &hoverAll)
{
    const QString normal[3] = {normalNone, normalSome, normalAll};
    const QString hover[3] = {hoverNone, hoverSome, hoverAll};
    // Each of the three states gets its normal and its pointer-over picture from the matching
    // argument.
    for (int s = 0; s <= 2; ++s) {
        m_normalImages[s].load(normal[s]);
        m_hoverImages[s].load(hover[s]);
    }
}

void ZuStyleCheckBoxSubImageWidget::setState(int state)
{
    m_state = state;
    emit stateChanged(state);
    // Only a box on screen is repainted, and not at once: in a long list every
    // repaint walks all the boxes of the view, so checking them all one by one
    // was quadratic. A box scrolled into view later is painted then anyway.
    if (isVisible() && !visibleRegion().isEmpty())
        update();
}

void ZuStyleCheckBoxSubImageWidget::setHover(bool hover)
{
    if (m_hovering != hover)
        m_hovering = hover;
    // repaint paints at once, so the picture changes as the pointer crosses the edge rather than
    // on the next event cycle.
    repaint();
}

void ZuStyleCheckBoxSubImageWidget::slotClicked()
{
    // States 0 and 1 both become 2 and emit clicked(true); state 2 becomes 0 and emits
    // clicked(false).
    const bool nowAll = m_state != 2;
    setState(nowAll ? 2 : 0);
    // stateChanged has already been emitted by setState, so listeners see the new state before
    // either click signal.
    emit clicked();
    emit clicked(nowAll);
}

void ZuStyleCheckBoxSubImageWidget::enterEvent(QEvent *)
{
    if (m_hoverEnabled)
        setHover(true);
}

void ZuStyleCheckBoxSubImageWidget::leaveEvent(QEvent *)
{
    if (m_hoverEnabled)
        setHover(false);
}

void ZuStyleCheckBoxSubImageWidget::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click, so a press with another button followed by a left release
    // does nothing.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ZuStyleCheckBoxSubImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // Releasing outside the widget disarms without clicking, which lets the user cancel by
    // dragging away.
    if (rect().contains(event->pos()))
        slotClicked();
}

void ZuStyleCheckBoxSubImageWidget::paintEvent(QPaintEvent *)
{
    const QMap<int, QPixmap> &images = m_hovering ? m_hoverImages : m_normalImages;
    const auto it = images.constFind(m_state);
    // A state without a key, such as 3, or with a null picture paints nothing, leaving the box
    // transparent.
    if (it == images.constEnd() || it->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *it);
}
