/*
 * Builds checkable thumbnails. Each load decodes a picture at tile size, or falls back to the
 * skin's default photo or video. makePixmaps then keeps a normal pixmap and a faded copy along
 * with the owner's item id and size. A left press emits clicked, which is tied to
 * slotLabelClicked. That slot flips the checked flag, emits changeLabelSignal and shows the faded
 * picture when the check mode is non-zero and the flag is set. slotCheckBox lets an outside box
 * set the flag without emitting anything.
 */
#include "ZuStyleLabel.h"

#include "AppStyle.h"

#include <QImage>
#include <QImageReader>
#include <QMouseEvent>

namespace {

// Type 0 gives the default photo and type 1 the default video; any other type gives a null image.
QImage defaultPicture(int type)
{
    QImage image;
    if (type == 0)
        image.load(AppStyle::instance().skinPath() + QStringLiteral("default_photo.png"));
    else if (type == 1)
        image.load(AppStyle::instance().skinPath() + QStringLiteral("default_video.png"));
    return image;
}

// Decodes straight to the thumbnail size (a JPEG decodes at a fraction of its pixels), so
// a tile never holds the full picture.
QImage loadOrDefault(const QString &path, int type, const QSize &size)
{
    QImage image;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        // canRead fails early for a missing file or an unknown format, and the image then falls
        // back to the default.
        if (reader.canRead()) {
            // The size is passed without keeping the aspect ratio, so a 4000 x 3000 photo is
            // decoded straight to 120 x 110.
            reader.setScaledSize(size);
            image = reader.read();
        }
    }
    if (image.isNull())
        image = defaultPicture(type);
    return image;
}

} // namespace

ZuStyleLabel::ZuStyleLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &ZuStyleLabel::clicked, this, &ZuStyleLabel::slotLabelClicked);
}

void ZuStyleLabel::loadThumbnail(const QString &path, int itemId, qint64 itemSize, int type)
{
    makePixmaps(loadOrDefault(path, type, QSize(120, 110)), 120, 110, itemId, itemSize);
}

void ZuStyleLabel::showThumbnail(const QString &path, int itemId, qint64 itemSize, int width, int height,
                                 bool useDefault, int type, int checkMode)
{
    QImage image;
    if (useDefault) {
        image.load(AppStyle::instance().skinPath() + QStringLiteral("default_photo.png"));
        // The stored path is only a second try if the default photo itself does not load; the path
        // argument is ignored here.
        if (image.isNull() && !m_path.isEmpty())
            image.load(m_path);
    } else {
        image = loadOrDefault(path, type, QSize(width, height));
    }
    makePixmaps(image, width, height, itemId, itemSize);
    // A non-zero check mode shows the faded picture at once, so a freshly loaded tile starts out
    // looking checked.
    setPixmap(checkMode != 0 ? m_faded : m_normal);
}

void ZuStyleLabel::makePixmaps(QImage image, int width, int height, int itemId, qint64 itemSize)
{
    // A null image clears both pixmaps but still records the id and size.
    if (image.isNull()) {
        m_normal = QPixmap();
        m_faded = QPixmap();
    } else {
        // Fast scaling, ignoring the aspect ratio, fills the tile exactly even when the decoder
        // returned another size.
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_normal = QPixmap::fromImage(image);
        // Non-premultiplied ARGB32 lets the alpha be overwritten without touching the colours.
        QImage faded = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < faded.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(faded.scanLine(y));
            for (int x = 0; x < faded.width(); ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 56);
        }
        m_faded = QPixmap::fromImage(faded);
    }
    m_itemId = itemId;
    m_itemSize = itemSize;
}

void ZuStyleLabel::refreshPixmap(bool checked)
{
    // The default check mode of -1 is non-zero and so counts as on: until setCheckMode(0), checked
    // shows the faded picture.
    setPixmap(m_checkMode != 0 && checked ? m_faded : m_normal);
}

void ZuStyleLabel::slotLabelClicked()
{
    // The flag is flipped before the signal, so listeners receive the new value; it starts as
    // true, so the first click unchecks.
    m_checked = !m_checked;
    emit changeLabelSignal(m_checked);
    refreshPixmap(m_checked);
}

void ZuStyleLabel::slotCheckBox(bool check)
{
    m_checked = check;
    refreshPixmap(check);
}

void ZuStyleLabel::mousePressEvent(QMouseEvent *event)
{
    // The click fires on press, not on release, and only for the left button.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ZuStyleLabel::mouseReleaseEvent(QMouseEvent *)
{
    update();
}

void ZuStyleLabel::enterEvent(QEvent *)
{
    emit cursorEnterSignal();
}

void ZuStyleLabel::leaveEvent(QEvent *)
{
    emit cursorLeaveSignal();
}
