#pragma once

class QString;

// The erase security level: 0 High (two fill passes), 1 Medium (one pass), 2 Low (none).
// One value for the whole process, Medium at every start; only the level dialog and the
// main window's level slot write it. GUI thread only.
extern int securityLevel;

// The levels by name, as securityLevel, the "Level" file and the level dialog number them.
enum SecurityLevel : int { SecurityHigh = 0, SecurityMedium = 1, SecurityLow = 2 };

// Fill passes a level asks for: 2, 1 or 0; any other value counts as Medium.
int fillPassesForLevel(int level);

// The file that keeps the last confirmed choice: application folder + "/Level".
QString securityLevelFilePath();
