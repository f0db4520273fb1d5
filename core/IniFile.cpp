#include "IniFile.h"

#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

IniFile::IniFile(const QString &path, Mode mode)
    : m_path(path)
    , m_mode(mode)
{
    QByteArray bytes;
    m_exists = QFileInfo::exists(path);
    if (m_exists) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            // Unreadable (a folder, no permission): an empty view that is never written.
            m_sourceSettings = parse(QByteArray(), &m_source, &m_usable);
            m_usable = false;
            m_damaged = true;
            m_settings = m_sourceSettings.get();
            return;
        }
    }
    m_sourceSettings = parse(bytes, &m_source, &m_usable, &m_damaged);
    m_settings = m_sourceSettings.get();
    if (mode == ReadOnly || !m_usable)
        return;

    bool stagedOk = false;
    m_stagedSettings = parse(QByteArray(), &m_staged, &stagedOk);
    if (!stagedOk) {
        m_usable = false;
        return;
    }
    const QStringList keys = m_sourceSettings->allKeys();
    for (const QString &key : keys) {
        if (isSoundKey(key))
            m_stagedSettings->setValue(key, m_sourceSettings->value(key));
    }
    m_settings = m_stagedSettings.get();
}

IniFile::~IniFile()
{
    // QSettings may still write on destruction: drop both before their copies go.
    m_settings = nullptr;
    m_stagedSettings.reset();
    m_sourceSettings.reset();
}

std::unique_ptr<QSettings> IniFile::parse(const QByteArray &bytes, QTemporaryFile *copy, bool *ok, bool *malformed)
{
    const bool copied = copy->open() && copy->write(bytes) == bytes.size() && copy->flush();
    copy->close();
    auto settings = std::make_unique<QSettings>(copy->fileName(), QSettings::IniFormat);
    settings->allKeys(); // sections are parsed on first access; status only then
    const bool parsed = settings->status() == QSettings::NoError;
    *ok = copied && parsed;
    if (malformed)
        *malformed = copied && !parsed;
    return settings;
}

bool IniFile::isSoundKey(const QString &key)
{
    if (key.isEmpty() || key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/')))
        return false;
    return !key.contains(QLatin1String("//"));
}

bool IniFile::commit()
{
    if (m_mode != ReadWrite || !m_usable || !m_stagedSettings)
        return false;
    m_stagedSettings->sync();
    if (m_stagedSettings->status() != QSettings::NoError)
        return false;
    QFile staged(m_staged.fileName());
    if (!staged.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = staged.readAll();
    if (staged.error() != QFileDevice::NoError)
        return false;
    // What goes to disk must read back whole, or the next reader sees nothing. Qt's
    // own write of the staged copy can fail unnoticed (a full disk), so its result
    // is compared with what the settings hold.
    QTemporaryFile check;
    bool parses = false;
    const std::unique_ptr<QSettings> reread = parse(bytes, &check, &parses);
    if (!parses)
        return false;
    const QStringList keys = m_stagedSettings->allKeys();
    if (reread->allKeys() != keys)
        return false;
    for (const QString &key : keys) {
        if (reread->value(key) != m_stagedSettings->value(key))
            return false;
    }
    return TextFile::writeAtomically(m_path, bytes);
}
