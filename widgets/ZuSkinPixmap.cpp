#include "ZuSkinPixmap.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

QPixmap ZuSkinPixmap::load(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QPixmap();
    const QString key = QStringLiteral("ZuSkinPixmap:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QImageReader reader(path, suffix);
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
