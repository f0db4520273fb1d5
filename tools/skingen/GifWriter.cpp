/*
 * Encodes a list of frames as one endlessly looping GIF through giflib. Every frame is first
 * converted to non-premultiplied ARGB32 and stretched to the first frame's size. One global
 * 256-entry palette is then built: the frames' distinct opaque colours in first-seen order when at
 * most 255 occur, otherwise a fixed 216-colour cube. Index 255 is kept for transparency, both as
 * the screen background and as each frame's transparent colour. The header, the loop extension and
 * then, per frame, a control block, an image descriptor and rows of palette indices are written in
 * that order, and the first failing giflib call stops the rest.
 */
#include "GifWriter.h"

#include <QFile>
#include <QHash>

#include <gif_lib.h>

namespace {

// Palette index kept for clear pixels; exact colours take indices 0 to 254, so at most 255 of them
// fit.
constexpr int kTransparent = 255;

bool isClear(QRgb p)
{
    // GIF has one fully transparent index and no partial alpha, so every pixel is either dropped
    // or later written fully opaque.
    return qAlpha(p) < 128;
}

// Premultiplied pixels are turned back into plain colours first.
QImage plain(const QImage &frame, const QSize &size)
{
    QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    // Frames of another size are stretched to the first frame's size without keeping the aspect
    // ratio, so every frame fills the same screen.
    if (img.size() != size)
        img = img.scaled(size);
    return img;
}

int cubeIndex(QRgb p)
{
    auto level = [](int c) {
        // Rounds a 0..255 channel to the nearest of six levels 0, 51, ..., 255: 140 gives (140 +
        // 25) / 51 = 3, level 153.
        return (c + 25) / 51;
    };
    // Red is the most significant base-6 digit, matching the palette built below: levels (3, 0, 5)
    // give 3*36 + 5 = 113, whose entry is (153, 0, 255).
    return level(qRed(p)) * 36 + level(qGreen(p)) * 6 + level(qBlue(p));
}

} // namespace

bool GifWriter::write(const QString &path, const QVector<QImage> &frames, int delayCs, QString *error)
{
    // The first frame sets the size of the whole GIF, so it must exist and be non-null.
    if (frames.isEmpty() || frames.first().isNull()) {
        *error = QStringLiteral("no frames");
        return false;
    }
    const QSize size = frames.first().size();
    QVector<QImage> images;
    for (const QImage &f : frames)
        images << plain(f, size);

    // Palette: exact colours when they fit, else the colour cube.
    QHash<QRgb, int> exact;
    bool fits = true;
    for (const QImage &img : images) {
        // After a new colour is refused, the break leaves the row and the fits test ends the row
        // loop of this and every later image, so the scan stops early.
        for (int y = 0; y < img.height() && fits; ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (isClear(row[x]))
                    continue;
                // Alpha is forced to 255 so a colour seen at alpha 128 and at 255 shares one
                // entry; pixels are looked up with the same forcing when written.
                const QRgb c = row[x] | 0xff000000u;
                if (!exact.contains(c)) {
                    // 255 colours already hold indices 0 to 254, so a new one would need index
                    // 255, the transparent slot, and the cube is used instead.
                    if (exact.size() == kTransparent) {
                        fits = false;
                        break;
                    }
                    const int index = exact.size();
                    exact.insert(c, index);
                }
            }
        }
    }
    // Unused entries stay black; with the cube, entries 216 to 255 are never filled, yet index 255
    // still marks transparency.
    GifColorType colors[256] = {};
    if (fits) {
        for (auto it = exact.cbegin(); it != exact.cend(); ++it)
            colors[it.value()] = {GifByteType(qRed(it.key())), GifByteType(qGreen(it.key())),
                                  GifByteType(qBlue(it.key()))};
    } else {
        // Entry i holds levels i/36, i/6%6 and i%6, each times 51, the inverse of cubeIndex.
        for (int i = 0; i < 216; ++i)
            colors[i] = {GifByteType(i / 36 * 51), GifByteType(i / 6 % 6 * 51), GifByteType(i % 6 * 51)};
    }

    int err = 0;
    // The false argument lets an existing file be overwritten instead of failing.
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &err);
    if (!gif) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromUtf8(GifErrorString(err)));
        return false;
    }
    ColorMapObject *map = GifMakeMapObject(256, colors);
    // GIF89a is required for the transparency and looping extensions written below.
    EGifSetGifVersion(gif, true);
    // Colour resolution 8 bits, and the screen background is the transparent index.
    bool ok = map && EGifPutScreenDesc(gif, size.width(), size.height(), 8, kTransparent, map) == GIF_OK;

    // Loop for ever (the application extension browsers and Qt understand).
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block id 1 followed by a little-endian loop count of 0.
    static const GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
         && EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK
         && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

    QVector<GifPixelType> line(size.width());
    for (const QImage &img : images) {
        if (!ok)
            break;
        GraphicsControlBlock gcb{};
        // Each frame's area is cleared to the background before the next is shown, so transparent
        // pixels never reveal the previous frame.
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = kTransparent;
        GifByteType ext[4];
        const size_t extLen = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extLen), ext) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < size.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = row[x];
                if (isClear(p))
                    line[x] = kTransparent;
                else
                    line[x] = GifPixelType(fits ? exact.value(p | 0xff000000u) : cubeIndex(p));
            }
            ok = EGifPutLine(gif, line.data(), size.width()) == GIF_OK;
        }
    }
    // After the file is open, giflib keeps the code of its last failure in gif->Error.
    if (!ok)
        *error = QStringLiteral("writing %1 failed: %2").arg(path, QString::fromUtf8(GifErrorString(gif->Error)));
    GifFreeMapObject(map);
    // Closing flushes and frees the handle even after a write failure; a close error only sets the
    // message when writing had succeeded, so the first failure's message is kept.
    if (EGifCloseFile(gif, &err) != GIF_OK && ok) {
        ok = false;
        *error = QStringLiteral("closing %1 failed: %2").arg(path, QString::fromUtf8(GifErrorString(err)));
    }
    return ok;
}
