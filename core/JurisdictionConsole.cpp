/*
 * Implements the privilege step as a no-op that always reports success.
 */
#include "JurisdictionConsole.h"

namespace CONSOLE {

CJurisdictionConsole::~CJurisdictionConsole() = default;

bool CJurisdictionConsole::EnableDebugPrivilege()
{
    return true;
}

} // namespace CONSOLE
