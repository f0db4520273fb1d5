#pragma once

#include "ShellServices.h"

#include <QString>

class QApplication;
class QTranslator;

// The interface language is the global currentLanguage of ShellServices.h, set once by
// installTranslator on the GUI thread before the window exists.

// The language of a Qt locale name ("fr_FR" -> "French"), or "" when the locale is not
// one the program knows (exact, case-sensitive match).
QString languageForLocale(const QString &localeName);

// The language file (application folder + "/language/language") and the translation
// folder (application folder + "/language/main/").
QString languageFilePath();
QString translationFolderPath();

// Chooses and installs the interface translation: a non-empty requested name is first
// written into the language file; a missing or empty file is filled from the system
// locale. The translation is the file "<name>.qm" when the folder lists exactly that
// name, otherwise "English.qm"; *language receives its base name. Silent on every
// failure (the source texts show).
void installTranslator(QTranslator *translator, QApplication *app, QString *language, QString requested);

// Creates the temp folder and its "appIconTemp/" subfolder when missing.
void prepareAppIconTemp();
