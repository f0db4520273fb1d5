#pragma once

#include "DeviceContent.h"

#include <QString>

// What the fixture says about the device itself.
struct DeviceProfile
{
    int handle = 1;
    QString name;
    QString productType;
    QString productVersion;
    QString buildVersion;
    QString deviceId;
    QString serialNumber;
    QString phoneNumber;
    QString activationState;
    QString marketingName;
    qint64 totalSpace = 0;
    qint64 systemSpace = 0; // bytes the system takes; erase-all keeps them
    bool locked = false;
    bool findMyIPhone = false;
    QString backupPassword; // empty: backups are not encrypted
    int connectAnswer = 12;
};

// A parsed fixture file: the device and its content. The format is described
// in device/README.md.
struct Fixture
{
    DeviceProfile profile;
    DeviceContent content;

    // Reads and checks the file. On failure returns false and a message that
    // names the file and what is wrong; out is left unchanged.
    static bool load(const QString &path, Fixture *out, QString *error);
    static bool parse(const QByteArray &json, Fixture *out, QString *error);
};
