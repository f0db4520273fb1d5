/*
 * Holds the language global and one installed ShellServices pointer; Shell::services returns that
 * pointer, or a function-local QuietServices when none is installed, whose answers need no window.
 * Installing nullptr brings callers back to the quiet default.
 */
#include "ShellServices.h"

QString currentLanguage = QStringLiteral("English");

namespace {

// Answers for a program (or a test) with no main window.
class QuietServices final : public ShellServices
{
public:
    int currentModelIndex() const override { return 0; }
    void switchModel(int) override { }
    void setOtherTabsEnabled(bool) override { }
    void setProgramState(bool waiting) override { m_programState = waiting; }
    bool programState() const override { return m_programState; }
    qulonglong connectedDevice() const override { return 0; }
    bool waitForDeviceUnlock(QWidget *) override { return true; }
    QWidget *window() const override { return nullptr; }
    // The leading :: reads the global, not this method.
    QString currentLanguage() const override { return ::currentLanguage; }

private:
    bool m_programState = false;
};

// A function-local static, so it is already null before any other static code runs.
ShellServices *&installed()
{
    static ShellServices *services = nullptr;
    return services;
}

} // namespace

ShellServices *Shell::services()
{
    static QuietServices quiet;
    ShellServices *services = installed();
    return services ? services : &quiet;
}

void Shell::installServices(ShellServices *services)
{
    installed() = services;
}
