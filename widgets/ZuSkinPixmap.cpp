#include "ZuSkinPixmap.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

QPixmap ZuSkinPixmap::load(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    const QFileInfo info(path);
    if (!info.exists())
        return QPixmap();
    // Keyed by the file's time too, as QPixmap(path) is: a picture written again is read again.
    const QString key = QStringLiteral("ZuSkinPixmap:") + path + QLatin1Char(':')
                        + QString::number(info.lastModified().toMSecsSinceEpoch());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path, info.suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        // Not what its suffix says: let Qt find its reader.
        pixmap = QPixmap(path);
    } else {
        pixmap = QPixmap::fromImage(std::move(image));
    }
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}
