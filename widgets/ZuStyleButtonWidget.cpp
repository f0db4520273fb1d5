/*
 * The text-free image button: it shows a pointing-hand cursor and repaints through signalUpdate,
 * which refresh emits only while enabled.
 */
#include "ZuStyleButtonWidget.h"

ZuStyleButtonWidget::ZuStyleButtonWidget(QWidget *parent)
    : ZuImageButton<QWidget>(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &ZuStyleButtonWidget::signalUpdate, this, QOverload<>::of(&QWidget::update));
}

void ZuStyleButtonWidget::refresh()
{
    if (isEnabled())
        emit signalUpdate();
}
