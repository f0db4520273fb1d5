#pragma once

#include <QString>

class QWidget;

// The feature models in the main window's stack, by index.
enum class FeatureModel : int {
    OneKeyClean = 0,
    EraseAllData = 1,
    EraseDeletedFiles = 2,
    ErasePrivateData = 3,
    EraseFragments = 4,
    DeviceConnection = 5,
};
constexpr int kFeatureModelCount = 6;

// What the feature pages need of the main window and the program start, which sit
// above them: the shell implements this and installs it once at start-up, features
// and the toolkit call it and never include the shell. GUI thread only.
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    // Index of the page model shown (see FeatureModel).
    virtual int currentModelIndex() const = 0;
    // Shows another page model, asking first when the shown one holds a result.
    virtual void switchModel(int index) = 0;
    // false locks every tab but the current one while a device task runs; true unlocks all.
    virtual void setOtherTabsEnabled(bool enable) = 0;
    // True while an erase flow waits for the device to restart after a restore:
    // arrivals, removals and connect results then go to that flow.
    virtual void setProgramState(bool waitingForRestart) = 0;
    virtual bool programState() const = 0;
    // Handle of the device that reached "connected", or 0.
    virtual qulonglong connectedDevice() const = 0;
    // Shows the lock tip until the device reports its screen unlocked; false when a
    // wait is already running.
    virtual bool waitForDeviceUnlock(QWidget *parent) = 0;
    // The top-level window, as the parent of the features' dialogs; may be null.
    virtual QWidget *window() const = 0;
    // The interface language chosen at start-up (the English name, e.g. "German"):
    // the shell answers with the one global below.
    virtual QString currentLanguage() const = 0;
};

// The interface language chosen at start-up (the English name, e.g. "German"); the
// program start writes it once before the window is made, tests may set it. Features
// read it through Shell::services()->currentLanguage(). GUI thread only.
extern QString currentLanguage;

namespace Shell {
// Never null: until the shell installs its own, a quiet stand-in answers (no window,
// model 0, tabs hook does nothing, the language global).
ShellServices *services();
// The shell installs its implementation at start-up and removes it (nullptr) when the
// window goes; tests install their own.
void installServices(ShellServices *services);
} // namespace Shell
