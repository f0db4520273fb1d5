/*
 * Wraps the device library's folder-name rule, converting through std::string.
 */
#include "DeviceFolderName.h"

#include <zudriver.h>

QString deviceFolderName(const QString &deviceId)
{
    return QString::fromStdString(zuDeviceFolderName(deviceId.toStdString()));
}
