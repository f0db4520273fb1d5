#pragma once

#include "SkinManifest.h"

#include <QImage>
#include <QVector>

// Paints the images of manifest entries in the program's one flat style: white
// body, blue #3396ff accents, grey #787878 text. GUI thread (needs the font
// database of a QGuiApplication).
class SkinPainter
{
public:
    // The frames of an entry: one for a still image, several for a .gif.
    // *known is false when the kind is not one the painter knows (painted plain).
    static QVector<QImage> paint(const SkinEntry &entry, bool *known);

    // Frame count of a strip: a leading number in the label, else width / height.
    static int stripFrames(const SkinEntry &entry);
};
