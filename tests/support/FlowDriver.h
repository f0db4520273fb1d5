#pragma once

#include "ShellServices.h"
#include "ShellTestEnv.h"

#include <QString>

#include <memory>

class MainView;
class ModalAnswerer;
class ZuModel;

// Drives the real main window end to end, offscreen, with the simulated device at a
// small time scale. How to write an end-to-end test with it:
//
//     FlowDriver flow;                                   // one per test function
//     QVERIFY(flow.start());                             // window up, no device
//     flow.attachDevice();                               // the fixture's iPhone arrives
//     QVERIFY(flow.waitForConnected());                  // ... and reaches "connected"
//     QVERIFY(flow.clickTab(FeatureModel::EraseAllData));
//     QVERIFY(flow.waitForPage(FeatureModel::EraseAllData, ZuEraseAllDataModel::StartPage));
//     flow.answerNextBox(ZuMessageBox::Yes);             // arm BEFORE the click that asks
//     QVERIFY(flow.clickButton(QStringLiteral("btnStart")));
//     QVERIFY(flow.waitForPage(FeatureModel::EraseAllData, ZuEraseAllDataModel::FillPage, 10000));
//     QVERIFY(flow.logText().contains("..."));           // the program's "kelo.log"
//     flow.detachDevice();
//     QVERIFY(flow.waitForDisconnected());
//
// Rules: answers for ZuMessageBox (answerNextBox) and for other modal dialogs
// (answerNextDialog, by button object name) are armed before the step that opens the
// box; a click runs synchronously, so an unanswered box would wait forever. Every
// wait is bounded and returns false (with a qWarning saying where the window is) on
// time-out. The application folder and working directory are a temporary folder
// (path(), filePath()): settings files and the log land there. Register the test with
// vesto_add_test(... LIBS testsupport_shell). GUI thread only; one driver at a time.
class FlowDriver
{
public:
    // timeScale: the factor for the program's long waits and the simulated device.
    // timeoutScale: the factor for the program's error time-outs (a device's restart:
    // 30 s at the default), kept well above any wait the flow itself takes on a slow
    // machine; a test of a time-out passes its own.
    explicit FlowDriver(double timeScale = 0.001, double timeoutScale = 0.1);
    // Detaches every device it attached, waits for the engine to settle, deletes the window.
    ~FlowDriver();

    // Creates and shows the window in a fresh temporary application folder; the
    // simulated library holds no device. False when the folder or window failed.
    bool start();
    MainView *window() const { return m_window; }
    ShellTestEnv &env() { return *m_env; }
    QString path() const { return m_env->path(); }
    QString filePath(const QString &name) const { return m_env->filePath(name); }

    // The waits below take as long as the event takes on a loaded machine; their bounds
    // (kWaitBound) only turn a flow that stopped moving into a failure. A test that shows
    // something does not come passes a short bound of its own.
    static constexpr int kWaitBound = 30000;

    // ---- The device --------------------------------------------------------------------
    // Attaches the fixture's device (default handle when 0) / removes it again.
    void attachDevice(int handle = 0);
    void detachDevice(int handle = 0);
    // The window reached "connected": a device handle is held and the tabs are open.
    bool waitForConnected(int timeoutMs = kWaitBound);
    // The window is back on the no-device page with every tab locked.
    bool waitForDisconnected(int timeoutMs = kWaitBound);

    // ---- Input -------------------------------------------------------------------------
    // Clicks (mouse press and release) the shown, enabled button with this object name:
    // in the active modal dialog when one is up, else in the window. Waits for it.
    bool clickButton(const QString &objectName, int timeoutMs = kWaitBound);
    // Clicks the feature's tab in the tab bar (false when the tab is locked).
    bool clickTab(FeatureModel model, int timeoutMs = kWaitBound);
    // The next ZuMessageBox returns result (ZuMessageBox::Yes, No, Ok ...) without showing.
    void answerNextBox(int result);
    // The next modal dialog that has a button of this object name gets it clicked.
    void answerNextDialog(const QString &buttonName);

    // ---- Looking -----------------------------------------------------------------------
    // Waits until the window shows model and the model shows page.
    bool waitForPage(FeatureModel model, int page, int timeoutMs = kWaitBound);
    ZuModel *model(FeatureModel model) const;
    int currentModel() const;
    int currentPage(FeatureModel model) const;
    bool tabEnabled(FeatureModel model) const;
    // Every feature tab enabled (true) or every one locked (false).
    bool allTabs(bool enabled) const;
    // The program's log file ("kelo.log" in the working directory), "" before the first line.
    QString logText() const;
    // "model 5 page 0": where the window is, for failure messages.
    QString where() const;

private:
    std::unique_ptr<ShellTestEnv> m_env;
    MainView *m_window = nullptr;
    std::unique_ptr<ModalAnswerer> m_answerer;
    double m_timeScale;
    double m_timeoutScale;
};
