/*
 * Defers the shown-tab question to RunGuard::isShown with the flow's tab.
 */
#include "EraseFlow.h"

bool EraseFlow::tabShown() const
{
    return RunGuard::isShown(tab);
}
