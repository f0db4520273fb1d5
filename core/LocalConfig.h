#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The older layout of "config.ini": the last one-key clean ("history": its date
// and the space it freed), the last fragment erase ("fragmentsEraseHistory": its
// date) and the apps' data sizes measured then ("AppSpaceSize": one key per app).
// Dates default to "None", sizes to "0". Nothing in the program makes one: the
// per-device files took its place. Kept so the old layout has one reader and one
// writer. GUI thread; reads and writes the file only when asked.
class LocalConfig : public QObject
{
    Q_OBJECT
public:
    // On "config.ini" in the application folder.
    explicit LocalConfig(QObject *parent = nullptr);
    LocalConfig(const QString &filePath, QObject *parent);

    static const char *const kNoDate; // "None"

    // Replaces the fields with the file's values; a missing file, group or key
    // gives the default. False (fields at their defaults) when the file exists but
    // cannot be read or parsed.
    bool readConfig();
    // Writes the three groups and keeps every other group and key of the file (the
    // update host and link settings live there too). False, with the old file
    // kept, when the file is malformed or cannot be written whole.
    bool writeConfig() const;

    QString filePath() const { return m_filePath; }
    QString lastCleanDate() const { return m_lastCleanDate; }
    void setLastCleanDate(const QString &date) { m_lastCleanDate = date; }
    QString lastCleanSize() const { return m_lastCleanSize; }
    void setLastCleanSize(const QString &size) { m_lastCleanSize = size; }
    QString lastFragmentsEraseDate() const { return m_lastFragmentsEraseDate; }
    void setLastFragmentsEraseDate(const QString &date) { m_lastFragmentsEraseDate = date; }
    // App key (for example "WhatsAppSpaceSize") to its size text.
    QMap<QString, QString> appSpaceSizes() const { return m_appSpaceSizes; }
    void setAppSpaceSize(const QString &appKey, const QString &size);

private:
    void resetToDefaults();

    QString m_filePath;
    QString m_lastCleanDate;
    QString m_lastCleanSize;
    QString m_lastFragmentsEraseDate;
    QMap<QString, QString> m_appSpaceSizes;
};
