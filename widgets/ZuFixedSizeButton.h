#pragma once

#include <QPushButton>

// A push button whose fixed size is its size hint: no measure of a caption (or of the
// "XXXX" an empty button measures), which loads the caption's font before the first
// paint. A button without a fixed size measures as any push button. GUI thread only.
class ZuFixedSizeButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
