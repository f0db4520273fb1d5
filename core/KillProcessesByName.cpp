/*
 * Passes a QString name to CProcessConsole's kill by name, after the privilege step, and does
 * nothing for an empty name.
 */
#include "KillProcessesByName.h"

#include "JurisdictionConsole.h"
#include "ProcessConsole.h"

void killProcessesByName(const QString &name)
{
    if (name.isEmpty())
        return;
    CONSOLE::CJurisdictionConsole jurisdiction;
    jurisdiction.EnableDebugPrivilege(); // the kill goes ahead whatever it says
    CONSOLE::CProcessConsole console;
    // QString::utf16 returns a zero-terminated array, which KillProcessByName needs to find the
    // end of the name.
    console.KillProcessByName(reinterpret_cast<const char16_t *>(name.utf16()));
}
