#include "ZuFixedSizeButton.h"

// When the minimum and maximum sizes match, that size is the hint; otherwise QPushButton measures
// as usual.
QSize ZuFixedSizeButton::sizeHint() const
{
    if (minimumSize() == maximumSize())
        return minimumSize();
    return QPushButton::sizeHint();
}

QSize ZuFixedSizeButton::minimumSizeHint() const
{
    if (minimumSize() == maximumSize())
        return minimumSize();
    return QPushButton::minimumSizeHint();
}
