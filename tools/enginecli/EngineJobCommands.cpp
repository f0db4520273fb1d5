#include "EngineConsole.h"

#include <Controller.h>

void EngineConsole::addJobCommands(CController *controller)
{
    Q_UNUSED(controller);
}
