/*
 * Holds the process-wide level, starting at Medium, maps a level to fill passes, and builds the
 * level file's path.
 */
#include "SecurityLevel.h"

#include "AppStyle.h"

#include <QString>

int securityLevel = SecurityMedium;

int fillPassesForLevel(int level)
{
    switch (level) {
    case SecurityHigh: return 2;
    case SecurityLow: return 0;
    default: return 1;
    }
}

QString securityLevelFilePath()
{
    return AppStyle::applicationFolder() + QStringLiteral("/Level");
}
