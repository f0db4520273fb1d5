/*
 * Keeps both hooks in function-local statics, which exist from first use. Setting a null enabler
 * later turns setOtherTabsEnabled back into a call that does nothing.
 */
#include "ZuShellHooks.h"

namespace {

ZuShellHooks::TabsEnabler &tabsEnabler()
{
    static ZuShellHooks::TabsEnabler enabler = nullptr;
    return enabler;
}

QString &language()
{
    static QString name = QStringLiteral("English");
    return name;
}

} // namespace

void ZuShellHooks::setOtherTabsEnabler(TabsEnabler enabler)
{
    tabsEnabler() = enabler;
}

void ZuShellHooks::setOtherTabsEnabled(bool enable)
{
    if (TabsEnabler enabler = tabsEnabler())
        enabler(enable);
}

void ZuShellHooks::setCurrentLanguage(const QString &name)
{
    language() = name;
}

QString ZuShellHooks::currentLanguage()
{
    return language();
}
