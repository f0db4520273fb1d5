/*
 * Equality by identifier only, so an app stays the same entry in lists when its sizes or tick
 * change.
 */
#include "AppResultInfo.h"

bool AppResultInfo::operator==(const AppResultInfo &other) const
{
    return identifier == other.identifier;
}
