/*
 * Registers itself as the shell's services for as long as it lives, and clears that registration
 * when destroyed. It answers most queries with fixed values. It keeps every setOtherTabsEnabled
 * call and answers currentLanguage from a field that a test may set first.
 */
#pragma once

#include <ShellServices.h>

#include <QList>

// A shell stand-in that records the tab locks and answers a chosen language.
class TestShell : public ShellServices
{
public:
    TestShell() { Shell::installServices(this); }
    ~TestShell() override { Shell::installServices(nullptr); }

    int currentModelIndex() const override { return 0; }
    void switchModel(int) override { }
    void setOtherTabsEnabled(bool enable) override
    {
        tabsEnabled = enable;
        // Repeats are kept, so a test can check the exact order of locks and unlocks, while
        // tabsEnabled holds only the latest call.
        tabCalls.append(enable);
    }
    void setProgramState(bool) override { }
    bool programState() const override { return false; }
    qulonglong connectedDevice() const override { return 0; }
    bool waitForDeviceUnlock(QWidget *) override { return false; }
    QWidget *window() const override { return nullptr; }
    QString currentLanguage() const override { return language; }

    bool tabsEnabled = true;
    QList<bool> tabCalls;
    QString language = QStringLiteral("English");
};
