#include "EraseFlow.h"

#include "ShellServices.h"

bool EraseFlow::tabShown() const
{
    return Shell::services()->currentModelIndex() == tab;
}
