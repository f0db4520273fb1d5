#pragma once

#include <QString>

// What the toolkit needs of the main window and of the program start, which
// sit above it: the shell links the toolkit, not the other way round. The
// shell fills these once at start-up on the GUI thread; until then the tabs
// hook does nothing and the language is "English".
namespace ZuShellHooks {
using TabsEnabler = void (*)(bool enable);

// MainView::SetOtherTabsEnabled on the window, when there is one.
void setOtherTabsEnabler(TabsEnabler enabler);
void setOtherTabsEnabled(bool enable);

// The interface language chosen at start-up (the English name, e.g. "German").
void setCurrentLanguage(const QString &language);
QString currentLanguage();
} // namespace ZuShellHooks
