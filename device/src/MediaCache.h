#pragma once

#include <mutex>
#include <QSet>
#include <QString>

// Writes the small images that stand for media on the simulated device
// (thumbnails, attachments, app icons) into the library's cache folder and
// copies items into the backup folder. Images are drawn once per name and
// reused. Thread-safe.
class MediaCache
{
public:
    static MediaCache &instance();

    // A picture of kind "photo", "video", "audio", "file"... for the seed; at
    // most a few dozen different files per kind are written. Returns its path,
    // or "" when it cannot be written.
    QString picture(const QString &kind, quint64 seed, int width = 160, int height = 120);
    // A short WAV file standing for a recording.
    QString audio(quint64 seed);
    // The picture kind for a MIME type or a file name ("photo", "video", "audio").
    static QString kindFor(const QString &mimeOrName);
    // The app's icon at <cache>/appIconTemp/<name>.png; "" for a name that is
    // not a plain file name.
    QString appIcon(const QString &name, quint64 seed);
    // Copies source (or, when it is empty, a picture for the seed) to
    // <backup>/<zuDeviceFolderName(deviceId)>/<sub>/<fileName>, never over an existing file
    // (a taken name becomes "<stem> (2).<suffix>", ...); returns the written path or "" (a
    // device without a folder has none). deviceId is the id as the device reports it.
    QString writeBackupFile(const QString &deviceId, const QString &sub, const QString &fileName, const QString &source,
                            quint64 seed);

    // A name from the fixture reduced to a safe single file name ("" when
    // nothing usable is left).
    static QString safeFileName(const QString &name);

private:
    MediaCache() = default;
    bool drawPicture(const QString &path, const QString &kind, quint64 seed, int width, int height);

    std::mutex m_mutex;
    QSet<QString> m_written; // files known to exist, so big loads skip the stat
};
