#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryFile>

#include <memory>

// One of the program's INI settings files, read and edited in QSettings' INI
// layout through a private copy. Qt keeps parsed INI files in a process-wide
// cache and reports a format error only on the first parse of a path, so the
// real path cannot tell a later caller that it is bad; and Qt writes back keys it
// parsed from odd lines ("[/]", "=") in a form it cannot read again, which would
// hide every device group from the next reader.
//
// Editing starts from the file's sound keys only and replaces the file in one
// step once the new content parses again, so a malformed file, a full disk or a
// failed write keeps the old file. Make one per call and drop it; one thread.
class IniFile
{
public:
    enum Mode { ReadOnly, ReadWrite };

    IniFile(const QString &path, Mode mode);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // The file is missing (it reads as empty) or was read and parsed whole. A file
    // that is not usable must not be written over: the write would drop what Qt
    // failed to parse.
    bool isUsable() const { return m_usable; }
    bool exists() const { return m_exists; }
    // The file itself is at fault: it cannot be read, or it was read whole and does not
    // parse. A file that is unusable only because the private copy could not be made (a
    // full disk) is not damaged.
    bool isDamaged() const { return m_damaged; }

    // The settings to read (and, in ReadWrite mode, to change). Valid while this
    // object lives.
    QSettings &settings() { return *m_settings; }

    // ReadWrite only: replaces the file with the changed settings. False, with the
    // old file unchanged, when the file was not usable or the new content cannot be
    // made or written whole.
    bool commit();

    // A key that Qt's INI writer can write back and read again: no empty name
    // and no empty group ("", "dev/", "//x" come from lines such as "=" and "[/]").
    static bool isSoundKey(const QString &key);

private:
    // malformed: the copy was made whole and Qt could not parse it.
    static std::unique_ptr<QSettings> parse(const QByteArray &bytes, QTemporaryFile *copy, bool *ok,
                                            bool *malformed = nullptr);

    QString m_path;
    Mode m_mode;
    bool m_exists = false;
    bool m_usable = false;
    bool m_damaged = false;
    QTemporaryFile m_source;
    QTemporaryFile m_staged;
    std::unique_ptr<QSettings> m_sourceSettings; // dropped before its copy is removed
    std::unique_ptr<QSettings> m_stagedSettings;
    QSettings *m_settings = nullptr;
};
