/*
 * Produces placeholder media files on disk for the simulator: PNG pictures drawn with QPainter,
 * short WAV tones, app icons, and copies placed in a device's backup folder. Files land under the
 * simulator's cache or backup folder and are written through QSaveFile. One process-wide instance
 * serialises file creation with m_mutex. picture also records the paths it has produced in
 * m_written, so later calls skip the disk check.
 */
#include "MediaCache.h"

#include "Simulator.h"
#include "zudriver.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <mutex>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cmath>

namespace {
// Pictures of one kind and size repeat after this many seeds, which bounds the number of files in
// the cache.
const quint64 kVariants = 24;
} // namespace

MediaCache &MediaCache::instance()
{
    static MediaCache *cache = new MediaCache(); // used by job threads until exit
    return *cache;
}

QString MediaCache::safeFileName(const QString &name)
{
    // Keeps only the text after the last slash or backslash, so "a/b\c.png " becomes "c.png". A
    // NUL is removed, and an empty, "." or ".." name gives an empty result, which callers treat as
    // a refusal.
    QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    base.remove(QChar(0));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}

bool MediaCache::drawPicture(const QString &path, const QString &kind, quint64 seed, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Seed 3 gives hue 141 here and 181 for the bottom colour.
    const int hue = static_cast<int>((seed * 47) % 360);
    QColor top = QColor::fromHsv(hue, 90, 235);
    QColor bottom = QColor::fromHsv((hue + 40) % 360, 160, 150);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    if (kind == QLatin1String("icon")) {
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRoundedRect(QRectF(width * 0.25, height * 0.25, width * 0.5, height * 0.5), width * 0.1,
                                height * 0.1);
    } else if (kind == QLatin1String("video")) {
        QPainterPath play;
        play.moveTo(width * 0.4, height * 0.3);
        play.lineTo(width * 0.4, height * 0.7);
        play.lineTo(width * 0.68, height * 0.5);
        play.closeSubpath();
        painter.setBrush(QColor(255, 255, 255, 210));
        painter.drawPath(play);
    } else if (kind == QLatin1String("audio")) {
        painter.setBrush(QColor(255, 255, 255, 200));
        for (int i = 0; i < 9; ++i) {
            // Each bar's height comes from two bits of the seed: a level k from 1 to 4 gives
            // height*(0.15 + 0.125*k). k = 4 fills 65% of the height, and every bar is centred
            // vertically.
            const double h = height * (0.15 + 0.5 * (((seed >> i) & 3) + 1) / 4.0);
            painter.drawRect(QRectF(width * (0.1 + i * 0.09), (height - h) / 2, width * 0.05, h));
        }
    } else {
        // A sun over two hills: reads as a photo at any size.
        painter.setBrush(QColor(255, 240, 180));
        painter.drawEllipse(QPointF(width * 0.72, height * 0.3), width * 0.09, width * 0.09);
        painter.setBrush(bottom.darker(130));
        painter.drawEllipse(QPointF(width * 0.25, height * 1.05), width * 0.45, height * 0.5);
        painter.setBrush(bottom.darker(160));
        painter.drawEllipse(QPointF(width * 0.8, height * 1.1), width * 0.5, height * 0.45);
    }
    painter.end();
    // The folder may be missing in a fresh cache; mkpath also succeeds when it already exists.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Other processes share the cache (every test of a build): a file appears whole or not at
    // all, so none reads one half written.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

QString MediaCache::picture(const QString &kind, quint64 seed, int width, int height)
{
    // Seeds 5 and 29 both map to variant 5, and so to the same file, for example
    // zudriver/photo_640x480_5.png.
    const quint64 variant = seed % kVariants;
    const QString path = Simulator::instance().cacheFolder()
                         + QStringLiteral("zudriver/%1_%2x%3_%4.png").arg(kind).arg(width).arg(height).arg(variant);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_written.contains(path))
        return path;
    // A file found on disk is reused without redrawing. The variant, not the seed, drives the
    // drawing, so the content always matches the file name.
    if (QFileInfo::exists(path) || drawPicture(path, kind, variant, width, height)) {
        m_written.insert(path);
        return path;
    }
    return QString();
}

QString MediaCache::kindFor(const QString &mimeOrName)
{
    // Matching is case-insensitive: "video/mp4" and "CLIP.MOV" give video, "note.m4a" gives audio.
    // Anything unmatched, including images, gives photo.
    const QString text = mimeOrName.toLower();
    if (text.startsWith(QLatin1String("video")) || text.endsWith(QLatin1String(".mov"))
        || text.endsWith(QLatin1String(".mp4")))
        return QStringLiteral("video");
    if (text.startsWith(QLatin1String("audio")) || text.endsWith(QLatin1String(".opus"))
        || text.endsWith(QLatin1String(".m4a")) || text.endsWith(QLatin1String(".wav")))
        return QStringLiteral("audio");
    return QStringLiteral("photo");
}

QString MediaCache::audio(quint64 seed)
{
    // Only four recordings exist; variant 3 plays at 220 + 330 = 550 Hz.
    const quint64 variant = seed % 4;
    const QString path = Simulator::instance().cacheFolder() + QStringLiteral("zudriver/recording_%1.wav").arg(variant);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Unlike picture, this keeps no memo and checks the disk on every call, under the lock.
    if (QFileInfo::exists(path))
        return path;
    // One second of a soft tone, 8 kHz mono, 16-bit PCM.
    const int rate = 8000;
    QByteArray samples;
    samples.reserve(rate * 2);
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        // An amplitude of 6000 stays well inside the 16-bit range. Each sample is stored
        // little-endian, low byte first.
        const qint16 value = static_cast<qint16>(6000 * std::sin(2 * M_PI * (220 + 110 * variant) * t));
        samples.append(static_cast<char>(value & 0xff));
        samples.append(static_cast<char>((value >> 8) & 0xff));
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>((v >> (8 * i)) & 0xff);
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        b[0] = static_cast<char>(v & 0xff);
        b[1] = static_cast<char>(v >> 8);
        return b;
    };
    // A 44-byte WAV header. The RIFF size is 36 plus the data bytes, and the fmt chunk gives PCM
    // format 1, one channel, 8000 samples and 16000 bytes a second, and 2-byte frames of 16 bits.
    QByteArray wav = "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate)
                     + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit())
        return QString();
    return path;
}

QString MediaCache::appIcon(const QString &name, quint64 seed)
{
    const QString file = safeFileName(name);
    // A name that sanitising would change, such as one with a path part or outer spaces, is
    // refused rather than altered.
    if (file.isEmpty() || file != name)
        return QString();
    const QString path =
        Simulator::instance().cacheFolder() + QStringLiteral("appIconTemp/") + file + QStringLiteral(".png");
    std::lock_guard<std::mutex> lock(m_mutex);
    // Icons are 60x60 and keyed by name only, so the seed used the first time a name is drawn is
    // the one that sticks.
    if (QFileInfo::exists(path) || drawPicture(path, QStringLiteral("icon"), seed, 60, 60))
        return path;
    return QString();
}

QString MediaCache::writeBackupFile(const QString &deviceId, const QString &sub, const QString &fileName,
                                    const QString &source, quint64 seed)
{
    // The program opens the folder by the same rule.
    const QString device = QString::fromStdString(zuDeviceFolderName(deviceId.toStdString()));
    const QString file = safeFileName(fileName);
    // An empty device folder name or an unusable file name refuses the copy.
    if (device.isEmpty() || file.isEmpty())
        return QString();
    const QString folder = Simulator::instance().backupFolder() + device + QLatin1Char('/') + sub;
    // The placeholder is made before the lock is taken. picture locks the same std::mutex, which
    // is not recursive, so calling it while holding the lock would deadlock.
    const QString from = source.isEmpty() ? picture(QStringLiteral("photo"), seed, 640, 480) : source;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!QDir().mkpath(folder))
        return QString();
    // A copy never replaces a file: a name already taken (an earlier export, another
    // folder's file of the same name) gets " (2)", " (3)", ... before its suffix.
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    // A dot at index 0 does not start a suffix, so ".profile" becomes ".profile (2)", while
    // "a.jpg" becomes "a (2).jpg".
    const QString stem = dot > 0 ? file.left(dot) : file;
    const QString suffix = dot > 0 ? file.mid(dot + 1) : QString();
    QString name = file;
    for (int n = 2; QFileInfo::exists(folder + QLatin1Char('/') + name); ++n) {
        // Gives up with an empty result once the plain name and every name from " (2)" to "
        // (9999)" are taken.
        if (n > 9999)
            return QString();
        name = QStringLiteral("%1 (%2)").arg(stem).arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    }
    const QString unique = folder + QLatin1Char('/') + name;
    // The target name was just found free; a failed copy gives an empty path.
    return QFile::copy(from, unique) ? unique : QString();
}
