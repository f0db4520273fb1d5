#pragma once

#include <QString>

// The visibility state (1 shows the entry) and web address of a menu entry from
// "Version.ini"; state 1 and an empty address when the file says nothing.
// GUI thread.
void getMenuStateAndUrl(int number, int *state, QString *url);
