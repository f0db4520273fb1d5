#include "TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

QString TextFile::fromUtf8(const QByteArray &bytes)
{
    // Through the codec: QString's inline pointer-and-size form trips a GCC warning.
    static QTextCodec *const utf8 = QTextCodec::codecForMib(106);
    return utf8->toUnicode(bytes.constData(), bytes.size());
}

bool TextFile::readUtf8(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (text)
        *text = fromUtf8(bytes);
    return true;
}

bool TextFile::writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile::commit misses a failure of its final flush (a full disk): flush
    // first, so the old file is replaced only by content that reached the disk.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
