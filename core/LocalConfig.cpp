/*
 * Maps LocalConfig's fields to fixed "group/name" INI keys and moves them between memory and the
 * file through IniFile. Every read starts again from the defaults, so a failed or partial read
 * never mixes in older values. A write opens the file ReadWrite, so every group it does not set is
 * carried over, and the file changes only when IniFile's commit accepts the new content.
 */
#include "LocalConfig.h"

#include "DeviceSettingsFiles.h"
#include "IniFile.h"
#include "Log.h"

#include <QFileInfo>

namespace {

const char kHistoryGroup[] = "history";
const char kFragmentsGroup[] = "fragmentsEraseHistory";
const char kAppSpaceGroup[] = "AppSpaceSize";
const char kLastCleanDateKey[] = "LastCleanDate";
const char kLastCleanSizeKey[] = "LastCleanSize";
const char kLastEraseDateKey[] = "LastEraseDate";
const char kNoSize[] = "0";

// Builds a full key such as "history/LastCleanDate", which QSettings splits into a group and a
// name.
QString key(const char *group, const char *name)
{
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

const char *const LocalConfig::kNoDate = "None";

LocalConfig::LocalConfig(QObject *parent)
    : LocalConfig(settingsFilePath(kConfigIniFileName), parent)
{ }

LocalConfig::LocalConfig(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    resetToDefaults();
}

void LocalConfig::resetToDefaults()
{
    m_lastCleanDate = QLatin1String(kNoDate);
    m_lastCleanSize = QLatin1String(kNoSize);
    m_lastFragmentsEraseDate = QLatin1String(kNoDate);
    m_appSpaceSizes.clear();
}

// A repeated app key replaces its earlier size, and a rejected key is dropped without any report.
void LocalConfig::setAppSpaceSize(const QString &appKey, const QString &size)
{
    // An app key becomes one INI key: nothing that would open a subgroup.
    if (!appKey.isEmpty() && !appKey.contains(QLatin1Char('/')) && !appKey.contains(QLatin1Char('\\')))
        m_appSpaceSizes.insert(appKey, size);
}

bool LocalConfig::readConfig()
{
    resetToDefaults();
    // A missing file is not an error: the defaults stand as its values.
    if (!QFileInfo::exists(m_filePath))
        return true;
    IniFile file(m_filePath, IniFile::ReadOnly);
    // The fields were reset first, so after a bad file the getters return the defaults, as they
    // would for an empty file.
    if (!file.isUsable()) {
        writeLog("config file is unreadable or malformed: %s", m_filePath.toUtf8().constData());
        return false;
    }
    QSettings &settings = file.settings();
    m_lastCleanDate = settings.value(key(kHistoryGroup, kLastCleanDateKey), m_lastCleanDate).toString();
    m_lastCleanSize = settings.value(key(kHistoryGroup, kLastCleanSizeKey), m_lastCleanSize).toString();
    m_lastFragmentsEraseDate =
        settings.value(key(kFragmentsGroup, kLastEraseDateKey), m_lastFragmentsEraseDate).toString();
    // childKeys lists only the group's direct keys, so subgroups are ignored, and each name passes
    // setAppSpaceSize's filter again.
    settings.beginGroup(QLatin1String(kAppSpaceGroup));
    const QStringList apps = settings.childKeys();
    for (const QString &app : apps)
        setAppSpaceSize(app, settings.value(app).toString());
    settings.endGroup();
    return true;
}

bool LocalConfig::writeConfig() const
{
    IniFile file(m_filePath, IniFile::ReadWrite);
    QSettings &settings = file.settings();
    settings.setValue(key(kHistoryGroup, kLastCleanDateKey), m_lastCleanDate);
    settings.setValue(key(kHistoryGroup, kLastCleanSizeKey), m_lastCleanSize);
    settings.setValue(key(kFragmentsGroup, kLastEraseDateKey), m_lastFragmentsEraseDate);
    settings.beginGroup(QLatin1String(kAppSpaceGroup));
    for (auto it = m_appSpaceSizes.cbegin(); it != m_appSpaceSizes.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    // commit refuses a malformed or unreadable file, so the values set above are lost and the file
    // stays as it was.
    if (file.commit())
        return true;
    writeLog("config file could not be written; the old file is kept: %s", m_filePath.toUtf8().constData());
    return false;
}
