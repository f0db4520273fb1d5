#include "MainView.h"

#include "AppStyle.h"
#include "CheckItunesThread.h"
#include "Controller.h"
#include "CrashReport.h"
#include "DeviceConnectModel.h"
#include "DeviceSettingsFiles.h"
#include "EraseTipDialog.h"
#include "Log.h"
#include "MainViewHubRelay.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuOneKeyClearModel.h"
#include "ZuSkinPixmap.h"
#include "ZuStyleButton.h"
#include "ZuStyleWidget.h"
#include "ZuTabControlWidget.h"
#include "ZuWindowShadow.h"

#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

MainView *MainView::s_instance = nullptr;
bool MainView::s_programState = false;

namespace {

constexpr int kConnectModel = int(FeatureModel::DeviceConnection);
constexpr int kFirstFeature = int(FeatureModel::OneKeyClean);
const int kTrustRecheckMs = 5000;
const int kMonitorFallbackMs = 1000;

ZuStyleButton *makeTitleButton(QWidget *parent, const char *name, const QString &toolTip)
{
    auto *button = new ZuStyleButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setToolTip(toolTip);
    return button;
}

// What the features may ask of the window, answered by it. (A member object, not a
// base of MainView: QWidget::window() and the static programState() would clash.)
class WindowServices final : public ShellServices
{
public:
    explicit WindowServices(MainView *window)
        : m_window(window)
    { }

    int currentModelIndex() const override { return m_window->GetCurrentModelIndex(); }
    void switchModel(int index) override { m_window->SwitchModel(index); }
    void setOtherTabsEnabled(bool enable) override { m_window->SetOtherTabsEnabled(enable); }
    void setProgramState(bool waiting) override { m_window->setProgramState(waiting); }
    bool programState() const override { return MainView::programState(); }
    qulonglong connectedDevice() const override { return m_window->connectedDevice(); }
    bool waitForDeviceUnlock(QWidget *parent) override { return m_window->WaitForDeviceUnlock(parent); }
    QWidget *window() const override { return m_window; }
    QString currentLanguage() const override { return ::currentLanguage; }

private:
    MainView *m_window;
};

} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , m_services(new WindowServices(this))
{
    setupForm();
    s_instance = this;
    // Before the models exist: they may ask for the window while they are built.
    Shell::installServices(m_services.get());
    InitWindow();
}

MainView::~MainView()
{
    CheckItunesThread::holdScans(false);
    if (m_crashReport) {
        releaseCrashReport(m_crashReport);
        m_crashReport = nullptr;
    }
    // The models reach the window while they go; they must not find it half destroyed.
    delete m_widgetMain;
    m_widgetMain = nullptr;
    m_models.fill(nullptr);
    if (Shell::services() == m_services.get())
        Shell::installServices(nullptr);
    if (s_instance == this) {
        s_instance = nullptr;
        // No flow waits for a restart once its window is gone: a flow that went on while
        // the window was torn down must not leave the next window taking an arrival for
        // the return of a restarted device.
        s_programState = false;
    }
}

MainView *MainView::GetInstance()
{
    return s_instance;
}

void MainView::setupForm()
{
    setObjectName(QStringLiteral("MainView"));
    setFixedSize(1013, 673);
    const QString iconPath = QStringLiteral(":/TekmaroClean/Resources/logo.png");
    const QPixmap icon = ZuSkinPixmap::load(iconPath);
    setWindowIcon(icon.isNull() ? QIcon(iconPath) : QIcon(icon));
    setWindowTitle(tr("Tekmaro Vesto Pro"));

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(5, 5, 5, 5);

    m_widgetBase = new QWidget(this);
    m_widgetBase->setObjectName(QStringLiteral("widgetBase"));
    gridLayout->addWidget(m_widgetBase, 0, 0);

    auto *verticalLayout = new QVBoxLayout(m_widgetBase);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_widgetTitle = new ZuStyleWidget(m_widgetBase);
    m_widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_widgetTitle->setFixedHeight(40);
    verticalLayout->addWidget(m_widgetTitle);

    auto *titleLayout = new QHBoxLayout(m_widgetTitle);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(10, 8, 16, 8);
    m_lbLogo = new QLabel(m_widgetTitle);
    m_lbLogo->setObjectName(QStringLiteral("lbLogo"));
    m_lbLogo->setFixedSize(22, 22);
    m_lbLogo->setScaledContents(true);
    titleLayout->addWidget(m_lbLogo);
    m_lbProduct = new QLabel(m_widgetTitle);
    m_lbProduct->setObjectName(QStringLiteral("lbProduct"));
    m_lbProduct->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    titleLayout->addWidget(m_lbProduct);
    titleLayout->addSpacerItem(new QSpacerItem(530, 21, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonLayout->setSpacing(2);
    m_btnFeedback = makeTitleButton(m_widgetTitle, "btnFeedback", tr("Feedback"));
    m_btnFeedback->setWhatsThis(tr("Feedback"));
    m_btnMenu = makeTitleButton(m_widgetTitle, "btnMenu", tr("Tools"));
    m_btnMenu->setWhatsThis(tr("Tools"));
    m_btnMini = makeTitleButton(m_widgetTitle, "btnMini", tr("Minimize"));
    m_btnClose = makeTitleButton(m_widgetTitle, "btnClose", tr("Close"));
    for (ZuStyleButton *button : {m_btnFeedback, m_btnMenu, m_btnMini, m_btnClose})
        buttonLayout->addWidget(button);
    titleLayout->addLayout(buttonLayout);

    m_line = new QFrame(m_widgetBase);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Plain);
    m_line->setFixedHeight(1);
    m_line->setStyleSheet(QStringLiteral("background-color: #e6e6e6;\ncolor:#e6e6e6;"));
    verticalLayout->addWidget(m_line);

    auto *body = new QWidget(m_widgetBase);
    body->setObjectName(QStringLiteral("widget"));
    verticalLayout->addWidget(body);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    m_widgetLeft = new ZuTabControlWidget(body);
    m_widgetLeft->setObjectName(QStringLiteral("widgetLeft"));
    m_widgetLeft->setFixedWidth(135);
    m_widgetLeft->setMaximumHeight(621);
    m_widgetLeft->setStyleSheet(QStringLiteral("background-color: rgb(233, 243, 254);"));
    bodyLayout->addWidget(m_widgetLeft);

    m_widgetMain = new QStackedWidget(body);
    m_widgetMain->setObjectName(QStringLiteral("widgetMain"));
    m_widgetMain->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_widgetMain->setMaximumHeight(620);
    bodyLayout->addWidget(m_widgetMain);
}

void MainView::InitWindow()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_widgetTitle->setMoveTarget(this, 5, 5, true);
    m_widgetBase->setAttribute(Qt::WA_TranslucentBackground);

    Init();
    InitTitle();
    InitTitleBarImages();
    InitMenu();
    InitTabBar();
    CreateModels();
    ConnectButtons();

    m_trustTimer = new QTimer(this);
    connect(m_trustTimer, &QTimer::timeout, this, &MainView::SlotCloseTrustDig);
}

void MainView::Init()
{
    // The watcher for the other program starts with the engine; its first look at the
    // running processes waits until the window has painted (paintEvent).
    CheckItunesThread::holdScans(true);
    m_crashReport = setupCrashReport(QCoreApplication::instance());
    m_updateClient = nullptr;

    // Armed with the device library after the first paint: its first request loads the
    // TLS set-up, which would otherwise compete with a slow first paint.
    m_updateCheckTimer = new QTimer(this);
    m_updateCheckTimer->setObjectName(QStringLiteral("updateCheckTimer"));
    m_updateCheckTimer->setSingleShot(true);
    m_updateCheckTimer->setInterval(1000);
    connect(m_updateCheckTimer, &QTimer::timeout, this, &MainView::SlotCheckVersion);

    // The hub's device signals through the relay (MainViewHubRelay.h): these connections
    // are on the GUI thread and end with the window whichever thread emits.
    MainViewHubRelay *hub = MainViewHubRelay::instance();
    hub->dropQueued();
    connect(hub, &MainViewHubRelay::singalDevConnToPC, this, &MainView::SlotDevConnectToPC);
    connect(hub, &MainViewHubRelay::singalDevDisconnFromPC, this, &MainView::SlotDevDisconnectFromPC);
    // The handle tells the connected device apart from others (slotConnToDev).
    connect(hub, &MainViewHubRelay::signalConnToDev, this, &MainView::slotConnToDev);
    connect(hub, &MainViewHubRelay::signalsiTunesClose, this, &MainView::SlotCloseiTunesTip);

    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    // The device library starts after the first paint (paintEvent): its start reads the
    // simulated device's fixture, which took the CPU the first paint needed. Should no
    // paint come (a window started hidden), it starts a second after the window.
    QTimer::singleShot(kMonitorFallbackMs, this, &MainView::startDeviceMonitor);

    ensureFileExists(settingsFilePath(kCleanIniFileName));
    ensureFileExists(settingsFilePath(kConfigIniFileName));
    ensureFileExists(settingsFilePath(kCleanSizeConfigFileName));
}

void MainView::InitTitle()
{
    const AppStyle &style = AppStyle::instance();
    m_widgetBase->setFont(style.fontForStyle(0));
    m_widgetTitle->setFont(style.fontForStyle(2));
    m_widgetMain->setFont(style.fontForStyle(0));
    m_lbProduct->setText(QLatin1String(kProductName) + style.titleSuffix());
    m_lbProduct->setFont(style.fontForStyle(0));
    QPalette palette = m_widgetTitle->palette();
    palette.setColor(QPalette::WindowText, style.colorForIndex(2));
    m_widgetTitle->setPalette(palette);
}

void MainView::InitTitleBarImages()
{
    const QString skin = AppStyle::instance().skinPath();
    m_widgetTitle->setBackgroundImage(skin + QStringLiteral("title_bg_white.png"));
    m_lbLogo->setPixmap(ZuSkinPixmap::load(skin + QStringLiteral("/vestofree_icon_22.png")));
    const struct
    {
        ZuStyleButton *button;
        const char *base;
    } buttons[] = {{m_btnClose, "close"}, {m_btnMini, "mini"}, {m_btnMenu, "tools"}, {m_btnFeedback, "feedback"}};
    for (const auto &entry : buttons) {
        const QString base = skin + QLatin1String(entry.base);
        entry.button->setImages(base + QStringLiteral("_icon_normal.png"), base + QStringLiteral("_icon_hover.png"),
                                base + QStringLiteral("_icon_pressing.png"), QString());
    }
}

void MainView::InitTabBar()
{
    m_widgetLeft->resize(136, 620);
    m_widgetLeft->setTabButtonSize(134, 115);

    const struct
    {
        const char *text;
        const char *base;
        bool low;
    } tabs[] = {
        {QT_TR_NOOP("1-Click\n Free Up Space"), "tab_one_click", true},
        {QT_TR_NOOP("Erase All Data"), "tab_erase_all_data", false},
        {QT_TR_NOOP("Erase Deleted Files"), "tab_erase_deleted_files", false},
        {QT_TR_NOOP("Erase Private Data"), "tab_erase_private_data", false},
        {QT_TR_NOOP("Erase Private Fragments"), "tab_erase_fragements", true},
    };
    int index = 0;
    for (const auto &tab : tabs) {
        const QString normal = QLatin1String(tab.base) + QStringLiteral("_normal.png");
        const QString selected = QLatin1String(tab.base) + QStringLiteral("_selected.png");
        if (tab.low)
            m_widgetLeft->addTabButtonLow(tr(tab.text), normal, normal, selected, selected, normal);
        else
            m_widgetLeft->addTabButton(tr(tab.text), normal, normal, selected, selected, normal);
        m_widgetLeft->setTabEnabled(index++, false);
    }
    m_widgetLeft->addStretchSpacer();
    m_widgetLeft->markTabSelected(0);
    m_widgetLeft->setFont(AppStyle::instance().fontForStyle(16));
    connect(m_widgetLeft, &ZuTabControlWidget::signalTabButtonSwitch, this, &MainView::slotTabClicked);
}

void MainView::CreateModels()
{
    // Only the connection pages show at start; a feature model is built when its tab
    // first shows it (ensureModel). Building them all here took about half the start.
    ensureModel(kConnectModel);
    showModel(kConnectModel);
    // Set once the connection pages are in: each page added under a style sheet is
    // polished again, while setting it now styles the whole stack in one pass.
    m_widgetMain->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
}

ZuModel *MainView::ensureModel(int index, bool catchUp)
{
    if (index < 0 || index >= kFeatureModelCount)
        return nullptr;
    if (m_models[size_t(index)])
        return m_models[size_t(index)];

    ZuModel *built = nullptr;
    switch (FeatureModel(index)) {
    case FeatureModel::OneKeyClean: built = new ZuOneKeyClearModel(m_widgetMain); break;
    case FeatureModel::EraseAllData: built = new ZuEraseAllDataModel(m_widgetMain); break;
    case FeatureModel::EraseDeletedFiles: built = new ZuEraseDeletedFilesModel(m_widgetMain); break;
    case FeatureModel::ErasePrivateData: built = new ZuErasePrivateDataModel(m_widgetMain); break;
    case FeatureModel::EraseFragments: built = new ZuEraseFragmentDataModel(m_widgetMain); break;
    case FeatureModel::DeviceConnection: built = new DeviceConnectModel(m_widgetMain); break;
    }
    m_models[size_t(index)] = built;
    m_widgetMain->addWidget(built);

    // What an early model would have heard: every model starts on its first page with
    // no run, which is where a removal or a reset leaves it; a connected device is told
    // now so the model shows its current figures. While an erase flow waits for its
    // restart, the window reconnects and tells the models when the device is back.
    if (catchUp && index != kConnectModel && m_deviceConnected && !s_programState)
        built->onDeviceConnected();
    return built;
}

void MainView::showModel(int index)
{
    if (ZuModel *shown = ensureModel(index)) {
        m_currentModel = index;
        m_widgetMain->setCurrentWidget(shown);
    }
}

void MainView::ConnectButtons()
{
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnMini, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_btnMenu, &QPushButton::clicked, this, &MainView::SlotPopMenu);
    connect(m_btnFeedback, &QPushButton::clicked, this, &MainView::SlotFeedback);
}

void MainView::paintEvent(QPaintEvent *event)
{
    paintWindowShadow(this);
    QWidget::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        CheckItunesThread::holdScans(false);
        // Queued: the children paint after this returns.
        QTimer::singleShot(0, this, &MainView::startDeviceMonitor);
    }
}

void MainView::startDeviceMonitor()
{
    if (m_monitorStarted)
        return;
    m_monitorStarted = true;
    CController::GetInstance()->StartDeviceMonitor();
    m_updateCheckTimer->start();
}

int MainView::GetCurrentModelIndex() const
{
    return m_widgetMain ? m_currentModel : -1;
}

ZuModel *MainView::model(int index)
{
    return m_widgetMain ? ensureModel(index) : nullptr;
}

ZuModel *MainView::builtModel(int index) const
{
    if (!m_widgetMain || index < 0 || index >= kFeatureModelCount)
        return nullptr;
    return m_models[size_t(index)];
}

void MainView::SetOtherTabsEnabled(bool enable)
{
    const int count = m_widgetLeft->tabCount();
    const int current = m_widgetLeft->currentTabIndex();
    for (int i = 0; i < count; ++i) {
        if (!enable && i == current)
            continue;
        m_widgetLeft->setTabEnabled(i, enable);
    }
    m_widgetLeft->markTabSelected(current);
}

void MainView::slotTabClicked(int nIndex)
{
    // No feature flow starts from the no-device page, whatever left a tab open there (a
    // job's late end after its device left): the tabs lock again.
    if (GetCurrentModelIndex() == kConnectModel && !m_deviceConnected && !s_programState) {
        writeLog("Tab %d clicked with no device: the no-device page shows.", nIndex);
        showConnectPage(DeviceConnectModel::NoDevicePage);
        const int tabs = m_widgetLeft->tabCount();
        for (int i = 0; i < tabs; ++i)
            m_widgetLeft->setTabEnabled(i, false);
        m_widgetLeft->markTabSelected(kFirstFeature);
        return;
    }
    SwitchModel(nIndex);
}

void MainView::SwitchModel(int nIndex)
{
    if (nIndex < 0 || nIndex >= kFeatureModelCount)
        return;

    if (nIndex == kConnectModel) {
        m_widgetLeft->switchToTab(kFirstFeature);
    } else {
        const int current = GetCurrentModelIndex();
        ZuModel *shown = builtModel(current);
        if (shown && shown->IsResultPageShown()) {
            ZuMessageBox box(tr("If you leave, the scanning result won't be saved. Are you sure you want to leave?"),
                             tr("Warning"), ZuMessageBox::Yes | ZuMessageBox::No, nullptr);
            box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
            box.setIconImage(QStringLiteral("tip_warning.png"));
            box.exec();
            if (box.getResult() != ZuMessageBox::Yes) {
                m_widgetLeft->switchToTab(current);
                return;
            }
            shown->onLeaveConfirmed();
        }
    }

    showModel(nIndex);
    CController::GetInstance()->ReadDeviceInfo();
    if (ZuModel *pageModel = builtModel(nIndex))
        pageModel->SwitchPage(ZuModel::kFirstPage);
}

void MainView::setProgramState(bool state)
{
    const bool was = s_programState;
    s_programState = state;
    if (state && !was) {
        // Known by its id, which a restart keeps: the library may hand the device that
        // comes back a new handle.
        m_awaitedId = m_deviceConnected ? m_connectedId : QString();
        // The connect may not have read it; the erase read it before it began.
        if (m_awaitedId.isEmpty())
            m_awaitedId = CController::GetInstance()->lastDeviceId();
        m_awaitedKnown = !m_awaitedId.isEmpty();
    } else if (!state && was) {
        m_awaitedKnown = false;
        m_awaitedId.clear();
        // Queued: the page that ended the wait finishes its own switch first.
        if (!m_deviceConnected)
            QTimer::singleShot(0, this, &MainView::afterRestartWait);
    }
}

void MainView::afterRestartWait()
{
    if (s_programState || m_deviceConnected)
        return;
    writeLog("The wait for the restarting device ended without it: the no-device page shows.");
    onDeviceDisconnected();
    // A device attached meanwhile is connected now, as after any removal.
    if (CController::GetInstance()->connection()->deviceCount() > 0)
        SlotDevConnectToPC();
}

bool MainView::programState()
{
    return s_programState;
}

// ---- Device reactions -----------------------------------------------------------------

void MainView::showConnectPage(int page)
{
    SwitchModel(kConnectModel);
    if (ZuModel *connectModel = builtModel(kConnectModel))
        connectModel->SwitchPage(page);
}

void MainView::SlotDevConnectToPC()
{
    qDebug().noquote() << QStringLiteral("*******program current state. state:") << (s_programState ? "true" : "false");

    if (!s_programState) {
        // Another device arriving must not reset the one that is connected.
        if (m_deviceConnected)
            return;
        showConnectPage(DeviceConnectModel::ConnectingPage);
        CController::GetInstance()->PostConnectDevTask();
        return;
    }

    // The restarting device is connected once it is back, whichever other device is
    // attached; another arrival changes nothing.
    if (m_deviceConnected)
        return;
    // Only the restarting device is taken, known by its id: without one, none is.
    if (!m_awaitedKnown) {
        writeLog("A device arrived while a device whose id is unknown restarts: not connected.");
        return;
    }
    if (!CController::GetInstance()->PostConnectDevTask(m_awaitedId)) {
        writeLog("A device other than the restarting one arrived: still waiting.");
        return;
    }
    if (ZuModel *shown = currentModel())
        shown->onRestartDeviceArrived();
}

void MainView::SlotDevDisconnectFromPC(qulonglong handle)
{
    // Removals of other devices leave the connected one and its jobs alone.
    if (m_deviceConnected && handle != m_connectedHandle)
        return;
    const bool wasConnected = m_deviceConnected;
    m_deviceConnected = false;
    m_connectedHandle = 0;
    m_connectedId.clear();
    SlotGetDeviceState(ConnDisconnected);

    // The connected device left while another stays attached: that one arrives now. Only
    // then: a device that was never connected may already be back (unplugged and plugged
    // in at once), and its own arrival posts its connect.
    if (wasConnected && !s_programState && CController::GetInstance()->connection()->deviceCount() > 0)
        SlotDevConnectToPC();
}

void MainView::slotConnToDev(int state, DeviceHandle handle)
{
    if (state == ConnConnected) {
        m_deviceConnected = true;
        m_connectedHandle = qulonglong(handle); // compared with the removal's widened handle
        // Read now: the device may be gone from the library's list by the time it restarts.
        m_connectedId = CController::GetInstance()->deviceIdOf(int(handle));
    }
    SlotGetDeviceState(state);
}

void MainView::SlotGetDeviceState(int state)
{
    switch (state) {
    case ConnDisconnected: onDeviceDisconnected(); break;
    case ConnConnecting:
        if (s_programState)
            SwitchModel(kConnectModel);
        else
            showConnectPage(DeviceConnectModel::ConnectingPage);
        break;
    case ConnNeedsTrust:
        if (s_programState) {
            if (waitUntilUnlocked(this) != UnlockWait::Unlocked)
                return;
        } else {
            ZuMessageBox box(tr("Please unlock the device and trust the connection if needed. Then click Continue."),
                             tr("Notice"), ZuMessageBox::Ok, nullptr);
            // The text asks for Continue: the button says so.
            box.setButtonTexts(tr("Yes"), tr("No"), tr("Continue"), tr("Cancel"));
            m_trustNotice = &box;
            box.exec();
            m_trustNotice = nullptr;
            // The device left while the notice was up: nothing to connect to.
            if (CController::GetInstance()->connection()->deviceCount() == 0)
                return;
        }
        CController::GetInstance()->PostConnectDevTask();
        break;
    case ConnConnected: onDeviceConnected(); break;
    case ConnFailed:
        // Back to the no-device page with its help link; plugging the device in again
        // posts a new connect.
        if (!s_programState) {
            SwitchModel(kConnectModel);
            if (ZuModel *connectModel = builtModel(kConnectModel))
                connectModel->SwitchPage(DeviceConnectModel::NoDevicePage);
        } else if (ZuModel *shown = currentModel()) {
            // The restarted device came back but could not be connected: still waiting.
            shown->onRestartDeviceStateChanged();
        }
        break;
    default: break;
    }
}

void MainView::onDeviceDisconnected()
{
    if (m_trustNotice)
        m_trustNotice->close();
    // The unlock wait ends with its phone (waitUntilUnlocked).
    if (m_lockTip)
        m_lockTip->close();
    if (s_programState) {
        if (ZuModel *shown = currentModel())
            shown->onRestartDeviceStateChanged();
        return;
    }

    showConnectPage(DeviceConnectModel::NoDevicePage);
    const int tabs = m_widgetLeft->tabCount();
    for (int i = 0; i < tabs; ++i)
        m_widgetLeft->setTabEnabled(i, false);
    m_widgetLeft->markTabSelected(kFirstFeature);
    CController::GetInstance()->StopAll();
    // A model not built yet has nothing to reset.
    for (int i = 0; i < tabs; ++i) {
        if (ZuModel *pageModel = builtModel(i))
            pageModel->resetPages();
    }
}

void MainView::onDeviceConnected()
{
    CController::GetInstance()->ReadDeviceInfo();

    if (s_programState) {
        if (waitUntilUnlocked(this) != UnlockWait::Unlocked)
            return;
        if (ZuModel *shown = currentModel())
            shown->resumeAfterRestart();
        return;
    }

    // Built without its own catch-up: it hears the connection below, in its turn.
    ensureModel(kFirstFeature, false);
    SwitchModel(kFirstFeature);
    SetOtherTabsEnabled(true);
    // One-key clean starts over first, then the device panels refresh in their fixed
    // order: private data, deleted files, erase all, fragments.
    const FeatureModel order[] = {FeatureModel::OneKeyClean, FeatureModel::ErasePrivateData,
                                  FeatureModel::EraseDeletedFiles, FeatureModel::EraseAllData,
                                  FeatureModel::EraseFragments};
    // Models not built yet learn the device when they are first shown.
    for (FeatureModel feature : order) {
        if (ZuModel *pageModel = builtModel(int(feature)))
            pageModel->onDeviceConnected();
    }
}

bool MainView::WaitForDeviceUnlock(QWidget *parent)
{
    return waitUntilUnlocked(parent) == UnlockWait::Unlocked;
}

MainView::UnlockWait MainView::waitUntilUnlocked(QWidget *parent)
{
    // A nested wait would stack a second tip; the running one finishes the job.
    if (m_lockTip)
        return UnlockWait::AlreadyWaiting;

    // The phone the wait is for: the connected one, or (asked to trust the computer) any.
    const qulonglong phone = m_deviceConnected ? m_connectedHandle : 0;
    m_lockTip = new EraseTipDialog(2, parent);
    bool left = false;
    for (;;) {
        const bool locked = CController::GetInstance()->IsDeviceLocked();
        // A phone that is gone reads as unlocked: asked after the lock, so that one that
        // left before that answer is known gone.
        left = lockWaitPhoneGone(phone);
        writeDebugLog("LockState:%d", locked ? 1 : 0);
        if (left || !locked)
            break;
        // The re-check may have stopped after an earlier unlock; a new lock needs it again.
        if (!m_trustTimer->isActive())
            m_trustTimer->start(TimeScale::scaled(kTrustRecheckMs));
        m_lockTip->exec();
    }
    m_lockTip->close();
    m_trustTimer->stop();
    delete m_lockTip;
    m_lockTip = nullptr;
    if (!left)
        return UnlockWait::Unlocked;
    if (s_programState) {
        // The restarted phone left instead of coming back unlocked: nothing resumes for it.
        // The wait for it ends as it does without it, so the window starts over and the
        // flow tells what the phone holds from its run's record (resetPages).
        writeLog("The restarted device left while it was locked: its erase is not resumed.");
        setProgramState(false);
    }
    return UnlockWait::DeviceLeft;
}

bool MainView::lockWaitPhoneGone(qulonglong phone) const
{
    DeviceConnectionManager *connection = CController::GetInstance()->connection();
    const int count = connection->deviceCount();
    if (phone == 0)
        return count == 0;
    // The library's list drops a phone before the window hears of its removal.
    if (!m_deviceConnected || m_connectedHandle != phone)
        return true;
    for (int i = 0; i < count; ++i) {
        if (qulonglong(qint64(connection->GetDevice(i).first)) == phone)
            return false;
    }
    return true;
}

void MainView::SlotCloseTrustDig()
{
    // Unlocked, or gone (which reads as unlocked): the wait's loop tells them apart.
    if (!CController::GetInstance()->IsDeviceLocked()) {
        if (m_lockTip)
            m_lockTip->close();
        m_trustTimer->stop();
    }
}

void MainView::SlotCloseiTunesTip()
{
    ZuMessageBox box(tr("Don't start iTunes and sync files when running the program to avoid data overwriting."),
                     tr("Tekmaro Vesto Pro"), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("./tip_warning.png"));
    box.exec();
}
