#pragma once

#include <QString>

// Windows-style profile (INI) files as the version file uses them: sections and
// keys match case-insensitively, the first match wins, values are trimmed and one
// pair of enclosing quotes is dropped, lines starting with ';' are comments. The
// file is UTF-8 (a byte-order mark is skipped) or UTF-16LE with its mark.
// Stateless; any thread, but callers keep one file to one thread.
class ProfileFile
{
public:
    // The value of key in section, or fallback when the file, the section or the
    // key is missing; at most maxChars characters.
    static QString readString(const QString &path, const QString &section, const QString &key, const QString &fallback,
                              int maxChars = 255);

    // Sets key in section (both created when missing), keeping every other line.
    // False when the file cannot be read or written, or when a name or the value
    // holds a line break or a character that would end the name early.
    static bool writeString(const QString &path, const QString &section, const QString &key, const QString &value);

    // The leading integer of text: spaces, an optional sign, digits; 0 when there
    // are none ("1x" is 1, "x" is 0). Clamped to the int range.
    static int leadingInt(const QString &text);
};
