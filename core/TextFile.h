#pragma once

#include <QByteArray>
#include <QString>

// Small whole files the program keeps beside itself (the language name, the
// security level, the settings files). Reads keep every byte: a NUL inside a
// file or a reply is part of the text, never its end, so "French\0junk" is not
// "French". Writes go to a temporary file that replaces the old one only once it
// is complete, so a full disk or a failed write keeps the old file.
// Stateless; any thread, one file to one thread.
class TextFile
{
public:
    // The bytes as UTF-8, all of them (Qt 5's QByteArray overloads stop at a NUL).
    static QString fromUtf8(const QByteArray &bytes);
    // The file's bytes as UTF-8; false, with text untouched, when it cannot be read.
    static bool readUtf8(const QString &path, QString *text);
    // Why a write failed: the disk (or the user's share of it) is full, or the file
    // or its folder cannot be written (read-only, missing, no right, a folder in the
    // file's place).
    enum class WriteFailure { None, NotWritable, DiskFull };
    // The cause as the log names it.
    static const char *failureName(WriteFailure failure);

    // Replaces the file's content in one step; false, with the old file unchanged,
    // when the new content cannot be written whole, and failure (when given) says why.
    static bool writeAtomically(const QString &path, const QByteArray &bytes, WriteFailure *failure = nullptr);

    // Test seam: writes meet this error (an errno value) where the disk takes their
    // bytes, as a disk that refuses them answers; 0 gives the answer back to the system.
    static void setWriteError(int error);
};
