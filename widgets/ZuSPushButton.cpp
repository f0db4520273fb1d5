/*
 * A flat push button whose three state pictures are border images in its own style sheet; each
 * setImages call replaces the whole sheet, and the paths go into url() unquoted.
 */
#include "ZuSPushButton.h"

ZuSPushButton::ZuSPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
}

void ZuSPushButton::setImages(const QString &normal, const QString &hover, const QString &pressed)
{
    setStyleSheet(QStringLiteral("QPushButton{border-image: url(") + normal + QStringLiteral(");}")
                  + QStringLiteral("QPushButton:hover{border-image: url(") + hover + QStringLiteral(");}")
                  + QStringLiteral("QPushButton:pressed{border-image: url(") + pressed + QStringLiteral(");}"));
}
