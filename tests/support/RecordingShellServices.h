#pragma once

#include "ShellServices.h"

#include <QList>
#include <QString>

// A stand-in main window for unit tests of a feature page or toolkit widget: installs
// itself as Shell::services() while it lives and records what the page asked of the
// window; removes itself (back to the quiet stand-in) when it goes. Answers come from
// the public fields. GUI thread only.
class RecordingShellServices : public ShellServices
{
public:
    RecordingShellServices();
    ~RecordingShellServices() override;

    int currentModelIndex() const override { return modelIndex; }
    void switchModel(int index) override;
    void setOtherTabsEnabled(bool enable) override { tabsCalls.append(enable); }
    void setProgramState(bool waiting) override { state = waiting; }
    bool programState() const override { return state; }
    qulonglong connectedDevice() const override { return device; }
    bool waitForDeviceUnlock(QWidget *) override;
    QWidget *window() const override { return parentWindow; }
    QString currentLanguage() const override { return ::currentLanguage; }

    // Answers.
    int modelIndex = 0;
    qulonglong device = 0;
    bool unlockAnswer = true;
    QWidget *parentWindow = nullptr;

    // Records.
    QList<int> switchCalls;
    QList<bool> tabsCalls;
    int unlockWaits = 0;
    bool state = false;
};
