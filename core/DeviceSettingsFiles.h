#pragma once

#include "AppSizeRecord.h"
#include "CleanSizeRecord.h"

#include <QString>

#include <vector>

// The per-device settings files in the application folder, in QSettings' INI
// layout with one group per device id. Every call opens and drops its own
// QSettings: no state, no cache. GUI thread only. Nothing reports failure; a
// missing, unreadable or corrupt file reads as one without groups and is never
// written over (the new figures are lost and a log line says so).
//
// "CleanSizeConfig.ini" alone, since the released total would otherwise stop for good:
// when its reader or writer finds it unreadable, malformed or holding a byte count out
// of range (CleanSizeRecord::isOutOfRange), the file is kept whole beside it as
// "CleanSizeConfig.damaged.ini" ("CleanSizeConfig.damaged-2.ini" and on, never over an
// earlier copy), a new empty one is started and a log line says so. Where it cannot be
// moved (a read-only folder), it stays as it is under the rule above.

extern const char *const kCleanIniFileName;        // "clean.ini"
extern const char *const kCleanSizeConfigFileName; // "CleanSizeConfig.ini"
extern const char *const kConfigIniFileName;       // "config.ini", only ever created

// The application folder + "/" + fileName.
QString settingsFilePath(const char *fileName);

// Creates the file, empty, when it does not exist; an existing file is unchanged.
void ensureFileExists(const QString &filePath);

// Append one record per group of the file; the list is not cleared first. A key
// missing from a group reads as an empty text.
void readCleanIni(std::vector<AppSizeRecord> *records);
void readCleanSizeConfig(std::vector<CleanSizeRecord> *records);

// Write every record as one group (updateCleanIni from the last record to the
// first). Groups not in the list and unknown keys stay as they were.
void updateCleanIni(std::vector<AppSizeRecord> *records);
void writeCleanSizeConfig(std::vector<CleanSizeRecord> *records);

// The record of deviceId in the list (compared case-sensitively); a new record
// with the defaults is appended when there is none. The reference lives until
// the list changes.
AppSizeRecord &appSizeRecordFor(std::vector<AppSizeRecord> *records, const QString &deviceId);
CleanSizeRecord &cleanSizeRecordFor(std::vector<CleanSizeRecord> *records, const QString &deviceId);

// The group name of a device id and back. Ids QSettings would split into
// subgroups ("/", "\") or that hold the escape "%" are escaped as %XX; other ids,
// every id seen in practice among them, are the group name unchanged. The empty
// id is "%" so that it never lands in the file's top-level section.
QString settingsGroupForDevice(const QString &deviceId);
QString deviceIdForSettingsGroup(const QString &group);
