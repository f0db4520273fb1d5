#include "SecurityLevel.h"

#include "AppStyle.h"

#include <QString>

int securityLevel = 1;

int fillPassesForLevel(int level)
{
    switch (level) {
    case 0: return 2;
    case 2: return 0;
    default: return 1;
    }
}

QString securityLevelFilePath()
{
    return AppStyle::applicationFolder() + QStringLiteral("/Level");
}
