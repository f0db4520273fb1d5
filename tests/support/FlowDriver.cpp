/*
 * Drives one MainView through a ShellTestEnv. start sets both time factors, makes the environment,
 * scales the simulated library and creates the window; every later call reads or pokes that
 * window, so start must have returned true first. Each wait polls with QTest::qWaitFor, which
 * keeps processing events meanwhile, and on time-out logs where() so the failure says which model,
 * page and modal the window was on. Buttons are searched in the active modal widget before the
 * window, so a dialog opened by an earlier click is reachable. The destructor undoes start in
 * reverse order.
 */
#include "FlowDriver.h"

#include "DeviceConnectModel.h"
#include "Log.h"
#include "MainView.h"
#include "ModalAnswerer.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuTabControlWidget.h"

#include <zudriver_sim.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// 0 stands for the simulated library's default handle; any other value passes through unchanged.
int deviceHandle(int handle)
{
    return handle ? handle : ZuSimDefaultHandle();
}

// findChildren searches the whole subtree by object name, and the first match that is both visible
// and enabled wins, so hidden or disabled copies with the same name on other pages are skipped; a
// null root gives null.
QAbstractButton *findButton(QWidget *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    const QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>(objectName);
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

// The click lands on the centre of the widget's own rect, in the widget's coordinates.
void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

FlowDriver::FlowDriver(double timeScale, double timeoutScale)
    : m_timeScale(timeScale)
    , m_timeoutScale(timeoutScale)
{ }

FlowDriver::~FlowDriver()
{
    m_answerer.reset();
    if (m_window) {
        // A flow left waiting for a restart must not hold the next test's window.
        m_window->setProgramState(false);
        m_env->destroyWindow(m_window);
        m_window = nullptr;
    }
    m_env.reset();
    TimeScale::setFactor(0);
    TimeScale::setTimeoutFactor(0);
}

bool FlowDriver::start()
{
    // Set here, not only from the environment: a release build reads no test variables.
    TimeScale::setFactor(m_timeScale);
    TimeScale::setTimeoutFactor(m_timeoutScale);
    // When the folder is not valid, no window is created and m_window stays null; the other
    // methods assume a window, so they are only for a driver whose start returned true.
    m_env = std::make_unique<ShellTestEnv>();
    if (!m_env->isValid())
        return false;
    ZuSimSetTimeScale(m_timeScale);
    m_window = m_env->createWindow();
    return m_window != nullptr;
}

void FlowDriver::attachDevice(int handle)
{
    m_env->attach(deviceHandle(handle));
}

void FlowDriver::detachDevice(int handle)
{
    ZuSimDetachDevice(deviceHandle(handle), 0);
}

bool FlowDriver::waitForConnected(int timeoutMs)
{
    // Connected needs both a held device and every tab enabled, so a window that holds the device
    // but has not yet unlocked its tabs keeps the wait going.
    const bool ok = QTest::qWaitFor([this] { return m_window->connectedDevice() != 0 && allTabs(true); }, timeoutMs);
    if (!ok)
        qWarning("FlowDriver: device not connected, window at %s", qPrintable(where()));
    return ok;
}

bool FlowDriver::waitForDisconnected(int timeoutMs)
{
    // All four must hold together: no device, the device-connection model current, its no-device
    // page shown, and every tab locked.
    const auto noDevicePage = [this] {
        return m_window->connectedDevice() == 0 && currentModel() == int(FeatureModel::DeviceConnection)
               && currentPage(FeatureModel::DeviceConnection) == DeviceConnectModel::NoDevicePage && allTabs(false);
    };
    const bool ok = QTest::qWaitFor(noDevicePage, timeoutMs);
    if (!ok)
        qWarning("FlowDriver: window not back on the no-device page, at %s", qPrintable(where()));
    return ok;
}

bool FlowDriver::clickButton(const QString &objectName, int timeoutMs)
{
    QAbstractButton *button = nullptr;
    // The active modal widget is looked up again on each poll, so a dialog that opens during the
    // wait is searched instead of the window; while any modal is up, the window itself is not
    // searched.
    const auto found = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        button = findButton(modal ? modal : m_window, objectName);
        return button != nullptr;
    };
    if (!QTest::qWaitFor(found, timeoutMs)) {
        qWarning("FlowDriver: no shown, enabled button \"%s\", window at %s", qPrintable(objectName),
                 qPrintable(where()));
        return false;
    }
    click(button);
    return true;
}

bool FlowDriver::clickTab(FeatureModel model, int timeoutMs)
{
    ZuTabControlWidget *tabs = m_window->tabBar();
    const int index = int(model);
    // The tab index is the feature's enum value; a value past the tab count fails at once, without
    // waiting.
    if (index >= tabs->tabCount())
        return false;
    ZuCustomNOButton *tab = tabs->tabButton(index);
    if (!QTest::qWaitFor([tab] { return tab->isVisible() && tab->isEnabled(); }, timeoutMs)) {
        qWarning("FlowDriver: tab %d locked, window at %s", index, qPrintable(where()));
        return false;
    }
    click(tab);
    return true;
}

void FlowDriver::answerNextBox(int result)
{
    ZuMessageBox::setNextAnswer(result);
}

void FlowDriver::answerNextDialog(const QString &buttonName)
{
    // The answerer is made on first use and kept until the destructor resets it.
    if (!m_answerer)
        m_answerer = std::make_unique<ModalAnswerer>();
    m_answerer->answer(buttonName);
}

bool FlowDriver::waitForPage(FeatureModel model, int page, int timeoutMs)
{
    const bool ok = QTest::qWaitFor(
        [this, model, page] { return currentModel() == int(model) && currentPage(model) == page; }, timeoutMs);
    if (!ok)
        qWarning("FlowDriver: waited for model %d page %d, window at %s", int(model), page, qPrintable(where()));
    return ok;
}

ZuModel *FlowDriver::model(FeatureModel model) const
{
    // Before a window exists these give nullptr and -1, and currentPage gives -1 when there is no
    // model either.
    return m_window ? m_window->model(int(model)) : nullptr;
}

int FlowDriver::currentModel() const
{
    return m_window ? m_window->GetCurrentModelIndex() : -1;
}

int FlowDriver::currentPage(FeatureModel which) const
{
    ZuModel *pageModel = model(which);
    return pageModel ? pageModel->currentPage() : -1;
}

bool FlowDriver::tabEnabled(FeatureModel model) const
{
    ZuTabControlWidget *tabs = m_window->tabBar();
    const int index = int(model);
    // An index past the tab count gives false instead of reaching for a tab button that does not
    // exist.
    return index < tabs->tabCount() && tabs->tabButton(index)->isEnabled();
}

bool FlowDriver::allTabs(bool enabled) const
{
    ZuTabControlWidget *tabs = m_window->tabBar();
    // With no tabs at all the loop never runs, so both allTabs(true) and allTabs(false) return
    // true.
    for (int i = 0; i < tabs->tabCount(); ++i) {
        if (tabs->tabButton(i)->isEnabled() != enabled)
            return false;
    }
    return true;
}

QString FlowDriver::logText() const
{
    // The log sits in the environment's folder; when it cannot be opened, for example before its
    // first line is written, the result is an empty string.
    QFile log(m_env->filePath(QStringLiteral("kelo.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(log.readAll());
}

QString FlowDriver::where() const
{
    const int current = currentModel();
    // Before start both parts are -1 ("model -1 page -1"); with a dialog up the modal's object
    // name is appended, e.g. "model 5 page 0, modal dlg".
    const int page = current >= 0 ? currentPage(FeatureModel(current)) : -1;
    QString text = QStringLiteral("model %1 page %2").arg(current).arg(page);
    if (QWidget *modal = QApplication::activeModalWidget())
        text += QStringLiteral(", modal %1").arg(modal->objectName());
    return text;
}
