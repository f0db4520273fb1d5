/*
 * Gives the image button white text and repaints it through signalUpdate, which refresh emits only
 * while the button is enabled.
 */
#include "ZuStyleButton.h"

ZuStyleButton::ZuStyleButton(QWidget *parent)
    : ZuImageButton<ZuFixedSizeButton>(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, QColor(255, 255, 255, 255));
    setPalette(pal);
    connect(this, &ZuStyleButton::signalUpdate, this, QOverload<>::of(&QWidget::update));
}

void ZuStyleButton::refresh()
{
    if (isEnabled())
        emit signalUpdate();
}
