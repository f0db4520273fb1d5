#pragma once

class QFont;
class ZuCustomNOButton;

// The two button looks the erase pages share. GUI thread only.

// Home / back buttons: white body with a blue caption, white caption on hover and press;
// the caption fills a 110 x 30 rectangle.
void styleEraseBackButton(ZuCustomNOButton *button, const QFont &font);

// Blue action buttons ("Stop", "Erase Now") with a white caption in every state; the
// caption rectangle is width x 30. The images default to the common button set.
void styleEraseActionButton(ZuCustomNOButton *button, const QFont &font, int width, const char *normal = nullptr,
                            const char *hover = nullptr, const char *pressed = nullptr);
