#pragma once
// The main window on the one-key tab with the simulated device connected, and the French
// interface, for the one-key pictures. Screenshot tool only; GUI thread.

#include "ScreenshotRegistry.h"

#include "Controller.h"
#include "MainView.h"
#include "MainViewHubRelay.h"
#include "ZuOneKeyClearModel.h"
#include "libAutoUpdate.h"

#include <zudriver_sim.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace OneKeyShot {

const int kDevice = 1;

inline bool settle(const std::function<bool()> &done, int milliseconds = 20000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The main window on the one-key tab with the fixture's device connected.
class OneKeyWindow
{
public:
    OneKeyWindow()
    {
        ZuSimReset();
        ZuSimSetTimeScale(0.001);
        libAutoUpdate::setServerHostOverride(QStringLiteral("127.0.0.1:1"));
        m_window = std::make_unique<MainView>();
        QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, m_window.get(),
                            &MainView::SlotCloseiTunesTip);
        m_window->show();
        MainView *view = m_window.get();
        // The window starts the device library after its first paint: attach after that.
        settle([view] { return view->deviceMonitorStarted(); });
        ZuSimAttachDevice(kDevice, 0);
        settle([view] { return view->GetCurrentModelIndex() == 0; });
    }

    ~OneKeyWindow()
    {
        CController::GetInstance()->StopAll();
        ZuSimDetachDevice(kDevice, 0);
        settle([] { return CController::GetInstance()->connection()->deviceCount() == 0 && ZuSimRunningJobs() == 0; });
        m_window.reset();
    }

    ZuOneKeyClearModel *model() const { return qobject_cast<ZuOneKeyClearModel *>(m_window->model(0)); }
    QImage shot() { return shoot(m_window.get()); }

private:
    std::unique_ptr<MainView> m_window;
};

// The French interface for the life of the object (the longest texts the language dialog
// offers).
class French
{
public:
    French()
    {
        if (m_translator.load(QApplication::applicationDirPath() + QStringLiteral("/language/main/French.qm")))
            QApplication::installTranslator(&m_translator);
    }
    ~French() { QApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

} // namespace OneKeyShot
