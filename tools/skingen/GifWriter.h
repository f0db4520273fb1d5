#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// Writes frames as one looping animated GIF with giflib. Pixels with alpha
// below 128 become transparent; colours are exact when all frames use at most
// 255 of them, else mapped to a 6x6x6 cube.
class GifWriter
{
public:
    // delayCs: hundredths of a second per frame. False (and a message) on failure.
    static bool write(const QString &path, const QVector<QImage> &frames, int delayCs, QString *error);
};
