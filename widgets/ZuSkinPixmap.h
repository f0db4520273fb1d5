#pragma once

#include <QPixmap>
#include <QString>

// Pictures of the skin, read by their file's suffix alone. Qt asks every image plug-in
// whether it reads a file before its own PNG reader does, which loads them all (SVG and
// JPEG with their libraries) with the first picture of the start page; the skin's
// pictures never need them. Cached like QPixmap(path). GUI thread only.
class ZuSkinPixmap
{
public:
    // The picture at path, or a null pixmap when it cannot be read.
    static QPixmap load(const QString &path);
};
