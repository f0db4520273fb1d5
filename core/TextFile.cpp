#include "TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

#include <atomic>
#include <cerrno>

namespace {

// The error writes meet instead of the system's answer (test seam); 0: none.
std::atomic<int> handedInWriteError{0};

// Read right after the failing call: QSaveFile reports no cause of its own, but its
// calls leave the system's errno as they failed (Qt itself reads it so).
TextFile::WriteFailure failureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may not grow: the same to the user as a full disk
        return TextFile::WriteFailure::DiskFull;
    default: return TextFile::WriteFailure::NotWritable;
    }
}

// Writes the bytes through to the disk; false with errno as the failing call left it.
bool writeThrough(QSaveFile &file, const QByteArray &bytes)
{
    if (const int error = handedInWriteError.load()) {
        errno = error;
        return false;
    }
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

void TextFile::setWriteError(int error)
{
    handedInWriteError = error;
}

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

const char *TextFile::failureName(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None: return "no failure";
    case WriteFailure::DiskFull: return "disk full";
    case WriteFailure::NotWritable: break;
    }
    return "not writable";
}

bool TextFile::writeAtomically(const QString &path, const QByteArray &bytes, WriteFailure *failure)
{
    WriteFailure ignored = WriteFailure::None;
    WriteFailure &why = failure ? *failure : ignored;
    why = WriteFailure::None;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        why = failureOf(errno);
        return false;
    }
    // QSaveFile::commit misses a failure of its final flush (a full disk): flush
    // first, so the old file is replaced only by content that reached the disk.
    errno = 0;
    if (!writeThrough(file, bytes)) {
        why = failureOf(errno);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        why = failureOf(errno);
        return false;
    }
    return true;
}
