/*
 * Sets up the frameless dialog base: the window has no system frame, a translucent background and
 * a soft drop shadow centred all around it.
 */
#include "ZuStyleDialog.h"

#include <QGraphicsDropShadowEffect>

ZuStyleDialog::ZuStyleDialog(QWidget *parent)
    : QDialog(parent)
{
    // The system menu and min/max hints are kept beside FramelessWindowHint, so those window
    // functions stay available without a drawn frame.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    // Zero offset with alpha 20 out of 255 gives a faint, even glow on all sides.
    shadow->setColor(QColor(62, 137, 255, 20));
    shadow->setBlurRadius(10);
    setGraphicsEffect(shadow);
}

ZuStyleDialog::~ZuStyleDialog() = default;
