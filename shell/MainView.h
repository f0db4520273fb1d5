#pragma once

#include <EngineTypes.h>
#include <ShellServices.h>
#include <ZuModel.h>

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class EraseTipDialog;
class ShellServices;
class QCloseEvent;
class ZuMessageBox;
class QFrame;
class QLabel;
class QStackedWidget;
class QTimer;
class ZuStyleButton;
class ZuStyleWidget;
class ZuModel;
class ZuTabControlWidget;
class libAutoUpdate;
struct CrashReporterHandle;

// The program's one top-level window: frameless, 1013 x 673, with its own title bar,
// the tab bar of the five features on the left and the six page models (FeatureModel
// order, ShellServices.h) stacked on the right. A model and its pages are built when it
// is first shown; until then the window's hooks have nothing to tell it, and a model
// built later starts from the device's current state. It follows the device through the
// signal hub's queued signals and talks to the models only through the ZuModel hooks;
// the features reach it through the ShellServices it installs while it lives. Created
// once by main; everything here runs on the GUI thread. The window owns its models,
// dialogs, timers and the update client as Qt children.
class MainView : public QWidget
{
    Q_OBJECT

public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    // The window; null before it is built and after it is gone.
    static MainView *GetInstance();

    // Index (0 to 5) of the page model shown.
    int GetCurrentModelIndex() const;

    // false locks every tab but the current one (a device task runs); true unlocks all.
    void SetOtherTabsEnabled(bool enable);

    // True while an erase flow waits for the device to restart: arrivals, removals and
    // connect results then go to that flow instead of resetting the window.
    void setProgramState(bool state);
    static bool programState();

    // Handle of the device that reached "connected", or 0.
    qulonglong connectedDevice() const { return m_connectedHandle; }

    // Whether the window has started the device library's monitor: after its first
    // paint (or a second after it was built, should no paint come).
    bool deviceMonitorStarted() const { return m_monitorStarted; }

    // Shows the lock tip until the device reports its screen unlocked, re-checked every
    // 5000 ms, or until it leaves. True when it is unlocked; false when it left, or (and
    // nothing is done) when a wait is already running.
    bool WaitForDeviceUnlock(QWidget *parent);

    // The page model at index (0 to 5), built now if it was not yet shown; null for
    // another index.
    ZuModel *model(int index);
    // The page model at index if it has been built, else null. Builds nothing.
    ZuModel *builtModel(int index) const;
    ZuTabControlWidget *tabBar() const { return m_widgetLeft; }
    EraseTipDialog *lockTip() const { return m_lockTip; }

signals:
    void SignalTaskRespond();
    void SignalSwitchPage(int);

public slots:
    void SwitchModel(int nIndex);
    // The tab bar's choice: SwitchModel, or the no-device page while no device is connected.
    void slotTabClicked(int nIndex);

    // Device reactions.
    void SlotDevConnectToPC();
    void SlotDevDisconnectFromPC(qulonglong handle);
    void SlotGetDeviceState(int state);
    void slotConnToDev(int state, DeviceHandle handle);
    void SlotCloseTrustDig();
    void SlotCloseiTunesTip();

    // ---- Menu, links, update check and exit (MainViewMenu.cpp) ----------------------
public slots:
    void SlotFeedback();
    void SlotLanguage();
    void SlotLevelSetting();
    void SlotShowUpdateDlg();
    void SlotAbout();
    void SlotPopMenu();
    void SlotLinkWebTutorial();
    void SlotLinkWebFAQ();
    void SlotLinkWebReview();
    void SlotLinkWebContactUs();
    void SlotLinkWebFacebook();
    void SlotLinkWebTwitter();
    void SlotCheckVersion();
    void SlotCheckUpdate(int type, QString reply);
    void SlotLanguageChange();
    void slotMenuLevel(int level);

public:
    // The tools menu, for tests; owned by the window.
    QMenu *toolsMenu() { return &m_menu; }

    // What ending the program now leaves undone on the device, over every model built.
    ZuModel::DeviceWork unfinishedDeviceWork() const;
    // The user let the program end: every model built counts what its runs freed so far.
    void programEnding();
    // The exit question, and the question before the language change restarts the
    // program, with what closing leaves undone said first, a paragraph of its own (rich
    // text, as the box shows it).
    static QString exitQuestion(ZuModel::DeviceWork work);
    static QString languageRestartQuestion(ZuModel::DeviceWork work);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void InitMenu();
    // The updater, or without it the window's own report: of the newer version the
    // start-up check found, or (empty) of a check the menu asked for.
    void showUpdate(const QString &newerVersion);
    // The question, after what ending the program leaves undone on the device (if anything).
    static QString askAfterUnfinishedWork(ZuModel::DeviceWork work, const QString &question);

    libAutoUpdate *m_updateClient = nullptr; // child of the window once made
    QMenu m_menu;
    // ---- end of the menu section -----------------------------------------------------

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupForm();
    void InitWindow();
    void Init();
    void InitTitle();
    void InitTitleBarImages();
    void InitTabBar();
    void CreateModels();
    void ConnectButtons();
    void startDeviceMonitor();

    // Builds the model at index if needed. A model built while the device is connected
    // learns it at once unless catchUp is false (the caller tells it itself).
    ZuModel *ensureModel(int index, bool catchUp = true);
    void showModel(int index);
    ZuModel *currentModel() const { return builtModel(GetCurrentModelIndex()); }
    void showConnectPage(int page);
    void onDeviceConnected();
    void onDeviceDisconnected();
    // The wait for a restarting device ended without a device connected (the user gave
    // up on it, or it left at the unlock notice): the window is where a removal leaves it.
    void afterRestartWait();

    // How the unlock wait ended. A phone that leaves at the notice is gone, not unlocked:
    // while an erase waits for its restart, that ends the wait for it (afterRestartWait).
    enum class UnlockWait { Unlocked, DeviceLeft, AlreadyWaiting };
    UnlockWait waitUntilUnlocked(QWidget *parent);
    // Whether the phone the unlock wait is for (its handle; 0: not connected yet, any
    // phone) has left.
    bool lockWaitPhoneGone(qulonglong phone) const;

    // The form.
    QWidget *m_widgetBase = nullptr;
    ZuStyleWidget *m_widgetTitle = nullptr;
    QLabel *m_lbLogo = nullptr;
    QLabel *m_lbProduct = nullptr;
    ZuStyleButton *m_btnFeedback = nullptr;
    ZuStyleButton *m_btnMenu = nullptr;
    ZuStyleButton *m_btnMini = nullptr;
    ZuStyleButton *m_btnClose = nullptr;
    QFrame *m_line = nullptr;
    ZuTabControlWidget *m_widgetLeft = nullptr;
    QStackedWidget *m_widgetMain = nullptr;               // holds the models built so far
    std::array<ZuModel *, kFeatureModelCount> m_models{}; // children of m_widgetMain
    int m_currentModel = -1;

    CrashReporterHandle *m_crashReport = nullptr;
    EraseTipDialog *m_lockTip = nullptr; // lives only while WaitForDeviceUnlock runs
    QTimer *m_trustTimer = nullptr;
    // The update check, a second after the device library started (after the first paint).
    QTimer *m_updateCheckTimer = nullptr;

    // The device that reached "connected" (its handle), or 0: only it drives the window.
    qulonglong m_connectedHandle = 0;
    QString m_connectedId; // its device id
    bool m_deviceConnected = false;
    // While the program state is raised: the id of the device that restarts; only it is
    // connected, under whichever handle it comes back; without one, no device is.
    QString m_awaitedId;
    bool m_awaitedKnown = false;
    bool m_painted = false; // the first paint ends the start
    bool m_monitorStarted = false;
    // The unlock-and-trust notice while it is up; it goes with its device.
    QPointer<ZuMessageBox> m_trustNotice;

    std::unique_ptr<ShellServices> m_services; // installed while the window lives

    static MainView *s_instance;
    static bool s_programState;
};
