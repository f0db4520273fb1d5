/*
 * Reads one menu entry through a short-lived Nx::API_VersionControl and copies its state and
 * address into whichever outputs are non-null.
 */
#include "GetMenuStateAndUrl.h"

#include "API_VersionControl.h"

void getMenuStateAndUrl(int number, int *state, QString *url)
{
    Nx::API_VersionControl control;
    int value = 0;
    // Zeroed, so a buffer the call leaves untouched converts to an empty address.
    char16_t buffer[Nx::API_VersionControl::kTextLength] = {};
    control.GetMenuStateAndURL(number, &value, buffer);
    if (state)
        *state = value;
    if (url)
        *url = QString::fromUtf16(buffer);
}
