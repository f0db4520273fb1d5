/*
 * Registers the widget resources once; the static local makes later calls do nothing.
 */
#include "WidgetResources.h"

#include <QtGlobal>

static int registerWidgetResources()
{
    Q_INIT_RESOURCE(widgets_resources);
    return 0;
}

void initWidgetResources()
{
    static const int registered = registerWidgetResources();
    Q_UNUSED(registered);
}
