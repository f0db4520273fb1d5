/*
 * Applies the two shared erase button looks to a ZuCustomNOButton: its font, five state images
 * with the last two empty, a centred caption, the caption rectangle and five state text colours.
 */
#include "EraseButtonLooks.h"

#include "ZuCustomNOButton.h"

#include <QColor>
#include <QFont>
#include <QRect>

void styleEraseBackButton(ZuCustomNOButton *button, const QFont &font)
{
    const QColor white(255, 255, 255);
    button->setTextFont(font);
    button->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                           QStringLiteral("back_button_pressing.png"), QString(), QString());
    button->setTextAlignment(Qt::AlignCenter);
    button->setTextRect(QRect(0, 0, 110, 30));
    // Only the first, normal colour is blue and the other four are white, so the caption turns
    // white in every other state.
    button->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
}

void styleEraseActionButton(ZuCustomNOButton *button, const QFont &font, int width, const char *normal,
                            const char *hover, const char *pressed)
{
    const QColor white(255, 255, 255);
    button->setTextFont(font);
    // A null image name falls back to the matching common button picture, so callers pass only the
    // images they change.
    button->setStateImages(QLatin1String(normal ? normal : "common_button_normal.png"),
                           QLatin1String(hover ? hover : "common_button_hover.png"),
                           QLatin1String(pressed ? pressed : "common_button_pressing.png"), QString(), QString());
    button->setTextAlignment(Qt::AlignCenter);
    button->setTextRect(QRect(0, 0, width, 30));
    button->setStateTextColors(white, white, white, white, white);
}
