#include "DeviceSettingsFiles.h"

#include "AppStyle.h"
#include "Log.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

const char *const kCleanIniFileName = "clean.ini";
const char *const kCleanSizeConfigFileName = "CleanSizeConfig.ini";
const char *const kConfigIniFileName = "config.ini";

namespace {

template<typename Record> struct KeyField
{
    const char *key;
    QString Record::*field;
};

// Fields 4 and 5 are Spotify then Kik: every key is paired with its own field.
const KeyField<AppSizeRecord> kAppSizeKeys[] = {
    {"WhatsAppSpaceSize", &AppSizeRecord::m_whatsAppSize},
    {"WeChatSpaceSize", &AppSizeRecord::m_weChatSize},
    {"SnapchatSpaceSize", &AppSizeRecord::m_snapchatSize},
    {"SpotifySpaceSize", &AppSizeRecord::m_spotifySize},
    {"KikSpaceSize", &AppSizeRecord::m_kikSize},
    {"InstagramSpaceSize", &AppSizeRecord::m_instagramSize},
    {"FacebookSpaceSize", &AppSizeRecord::m_facebookSize},
    {"TwitterSpaceSize", &AppSizeRecord::m_twitterSize},
    {"YoutubeSpaceSize", &AppSizeRecord::m_youtubeSize},
    {"TelegramSpaceSize", &AppSizeRecord::m_telegramSize},
    {"ViberSpaceSize", &AppSizeRecord::m_viberSize},
    {"SkypeSpaceSize", &AppSizeRecord::m_skypeSize},
    {"ChromeSpaceSize", &AppSizeRecord::m_chromeSize},
    {"LineSpaceSize", &AppSizeRecord::m_lineSize},
    {"FirefoxSpaceSize", &AppSizeRecord::m_firefoxSize},
    {"LastDevUsedSpaceSize", &AppSizeRecord::m_lastDevUsedSpaceSize},
};

const KeyField<CleanSizeRecord> kCleanSizeKeys[] = {
    {"LastAllCleanDate", &CleanSizeRecord::m_lastAllCleanDate},
    {"AllCleanSize", &CleanSizeRecord::m_allCleanSize},
    {"LastDevUsedSpaceSize", &CleanSizeRecord::m_lastDevUsedSpaceSize},
};

// A file that did not parse whole is neither trusted nor written back, since a
// write would drop what QSettings failed to parse.
void logUnusable(const char *fileName, const char *action)
{
    writeLog("settings file %s is unreadable or malformed, not %s", fileName, action);
}

template<typename Record, size_t N>
void readGroups(const char *fileName, const KeyField<Record> (&keys)[N], std::vector<Record> *records)
{
    if (!records)
        return;
    const QString path = settingsFilePath(fileName);
    if (!QFile::exists(path))
        return;
    IniFile file(path, IniFile::ReadOnly);
    if (!file.isUsable()) {
        logUnusable(fileName, "read");
        return;
    }
    QSettings &settings = file.settings();
    // One working record reused for every group: each group sets all fields.
    Record working(QStringLiteral("0"));
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        // A "[/]" line gives a group without a name: no device wrote it.
        if (group.isEmpty())
            continue;
        working.m_deviceId = deviceIdForSettingsGroup(group);
        settings.beginGroup(group);
        for (const KeyField<Record> &k : keys)
            working.*k.field = settings.value(QLatin1String(k.key), QVariant()).toString();
        settings.endGroup();
        records->push_back(working);
    }
}

template<typename Record, size_t N, typename Iter>
void writeGroups(const char *fileName, const KeyField<Record> (&keys)[N], Iter first, Iter last)
{
    IniFile file(settingsFilePath(fileName), IniFile::ReadWrite);
    if (!file.isUsable()) {
        logUnusable(fileName, "written");
        return;
    }
    QSettings &settings = file.settings();
    for (Iter it = first; it != last; ++it) {
        settings.beginGroup(settingsGroupForDevice(it->m_deviceId));
        for (const KeyField<Record> &k : keys)
            settings.setValue(QLatin1String(k.key), (*it).*k.field);
        settings.endGroup();
    }
    if (!file.commit())
        writeLog("settings file %s could not be written; the old file is kept", fileName);
}

// Moves the file to target unless something is there already: never replaces it.
bool renameWithoutReplacing(const QString &path, const QString &target)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot promise it: a second name, which fails where one exists.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Keeps the file under a name of its own beside it, "CleanSizeConfig.damaged.ini", else
// "CleanSizeConfig.damaged-2.ini" and on; the new name, or "" when it cannot be moved.
QString setAside(const QString &path)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged"));
    const QString suffix = QLatin1Char('.') + info.suffix();
    for (int n = 1; n <= 1000; ++n) {
        const QString target = n == 1 ? stem + suffix : stem + QLatin1Char('-') + QString::number(n) + suffix;
        if (renameWithoutReplacing(path, target))
            return target;
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

bool holdsValueOutOfRange(QSettings &settings)
{
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        settings.beginGroup(group);
        CleanSizeRecord record(group);
        record.m_allCleanSize = settings.value(QStringLiteral("AllCleanSize")).toString();
        record.m_lastDevUsedSpaceSize = settings.value(QStringLiteral("LastDevUsedSpaceSize")).toString();
        settings.endGroup();
        if (record.holdsValueOutOfRange())
            return true;
    }
    return false;
}

// A released-space file that cannot be read, or holds a total no clean can have saved,
// would keep the start page at nothing and stop every later clean from being saved: it
// is kept aside, whole, and a new file is started.
void setAsideDamagedCleanSizeConfig()
{
    const QString path = settingsFilePath(kCleanSizeConfigFileName);
    if (!QFileInfo::exists(path))
        return;
    const char *damage = nullptr;
    {
        IniFile file(path, IniFile::ReadOnly);
        if (file.isDamaged())
            damage = "is unreadable or malformed";
        else if (file.isUsable() && holdsValueOutOfRange(file.settings()))
            damage = "holds a value out of range";
    }
    if (!damage)
        return;
    const QString aside = setAside(path);
    if (aside.isEmpty()) {
        writeLog("settings file %s %s and cannot be set aside", kCleanSizeConfigFileName, damage);
        return;
    }
    writeLog("settings file %s %s: kept as %s, a new one is started", kCleanSizeConfigFileName, damage,
             QFileInfo(aside).fileName().toUtf8().constData());
    ensureFileExists(path);
}

template<typename Record> Record &recordFor(std::vector<Record> *records, const QString &deviceId)
{
    for (Record &r : *records) {
        if (r.m_deviceId == deviceId)
            return r;
    }
    records->emplace_back(deviceId);
    return records->back();
}

bool isEscaped(QChar c)
{
    return c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

QString settingsFilePath(const char *fileName)
{
    return AppStyle::applicationFolder() + QLatin1Char('/') + QLatin1String(fileName);
}

void ensureFileExists(const QString &filePath)
{
    // Append mode never truncates: an existing file keeps its content.
    std::FILE *f = std::fopen(QFile::encodeName(filePath).constData(), "a");
    if (f)
        std::fclose(f);
}

void readCleanIni(std::vector<AppSizeRecord> *records)
{
    readGroups(kCleanIniFileName, kAppSizeKeys, records);
}

void readCleanSizeConfig(std::vector<CleanSizeRecord> *records)
{
    if (!records)
        return;
    setAsideDamagedCleanSizeConfig();
    readGroups(kCleanSizeConfigFileName, kCleanSizeKeys, records);
}

void updateCleanIni(std::vector<AppSizeRecord> *records)
{
    if (records)
        writeGroups(kCleanIniFileName, kAppSizeKeys, records->rbegin(), records->rend());
}

void writeCleanSizeConfig(std::vector<CleanSizeRecord> *records)
{
    if (!records)
        return;
    setAsideDamagedCleanSizeConfig();
    writeGroups(kCleanSizeConfigFileName, kCleanSizeKeys, records->begin(), records->end());
}

AppSizeRecord &appSizeRecordFor(std::vector<AppSizeRecord> *records, const QString &deviceId)
{
    return recordFor(records, deviceId);
}

CleanSizeRecord &cleanSizeRecordFor(std::vector<CleanSizeRecord> *records, const QString &deviceId)
{
    return recordFor(records, deviceId);
}

QString settingsGroupForDevice(const QString &deviceId)
{
    if (deviceId.isEmpty())
        return QStringLiteral("%");
    QString group;
    group.reserve(deviceId.size());
    for (const QChar c : deviceId) {
        if (isEscaped(c))
            group += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            group += c;
    }
    return group;
}

QString deviceIdForSettingsGroup(const QString &group)
{
    if (group == QLatin1String("%"))
        return QString();
    QString id;
    id.reserve(group.size());
    for (int i = 0; i < group.size(); ++i) {
        const QChar c = group.at(i);
        const QString hex = group.mid(i + 1, 2);
        bool ok = false;
        const ushort code = c == QLatin1Char('%') && hex.size() == 2 ? hex.toUShort(&ok, 16) : 0;
        // Only the escapes written above are undone; anything else stays literal.
        if (ok && isEscaped(QChar(code))) {
            id += QChar(code);
            i += 2;
        } else {
            id += c;
        }
    }
    return id;
}
