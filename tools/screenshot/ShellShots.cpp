// Pictures of the main window as the simulated device takes it through its states.

#include "ScreenshotRegistry.h"

#include "Controller.h"
#include "DeviceConnectModel.h"
#include "DeviceConnectNullTipDialog.h"
#include "LanguageSelectView.h"
#include "MainView.h"
#include "MainViewHubRelay.h"
#include "SafeLevelSettingDialog.h"
#include "UpdateCheckReport.h"
#include "ZuAbout.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "libAutoUpdate.h"

#include <zudriver_sim.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QHoverEvent>
#include <QMenu>
#include <QPainter>
#include <QMouseEvent>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace {

const int kHandle = 1;

bool waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A window with no device attached; the device library is back at its start.
std::unique_ptr<MainView> freshWindow()
{
    ZuSimReset();
    ZuSimSetTimeScale(0.01);
    // Pictures are no reason to ask the real update server.
    libAutoUpdate::setServerHostOverride(QStringLiteral("127.0.0.1:1"));
    auto window = std::make_unique<MainView>();
    // The iTunes watcher could find a stray "iTunes.exe"; its notice has no place here.
    QObject::disconnect(MainViewHubRelay::instance(), &MainViewHubRelay::signalsiTunesClose, window.get(),
                        &MainView::SlotCloseiTunesTip);
    window->show();
    QApplication::processEvents();
    // The window starts the device library after its first paint: a device attached
    // before that would not be heard.
    MainView *view = window.get();
    waitFor([view] { return view->deviceMonitorStarted(); });
    return window;
}

QImage finish(std::unique_ptr<MainView> window)
{
    const QImage image = shoot(window.get());
    ZuSimDetachDevice(kHandle, 0);
    waitFor([] { return CController::GetInstance()->connection()->deviceCount() == 0; });
    window.reset();
    return image;
}

int connectPage(MainView *window)
{
    auto *model = qobject_cast<ZuModel *>(window->model(5));
    return model ? model->stackedWidget()->currentIndex() : -1;
}

} // namespace

VESTO_SCREENSHOT(mainwindow)
{
    return finish(freshWindow());
}

VESTO_SCREENSHOT(mainwindow_connecting)
{
    auto window = freshWindow();
    // The connecting page as a connect in progress shows it.
    MainView *view = window.get();
    if (auto *model = qobject_cast<ZuModel *>(view->model(5)))
        model->SwitchPage(DeviceConnectModel::ConnectingPage);
    waitFor([view] {
        return view->GetCurrentModelIndex() == 5 && connectPage(view) == DeviceConnectModel::ConnectingPage;
    });
    return finish(std::move(window));
}

VESTO_SCREENSHOT(language_dialog_open)
{
    LanguageSelectView dialog;
    dialog.show();
    QApplication::processEvents();
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
    combo->showPopup();
    // The pointer rests on the fifth entry, so both the current and the hovered entry show.
    QAbstractItemView *list = combo->view();
    list->viewport()->setAttribute(Qt::WA_Hover);
    const QPoint over = list->visualRect(combo->model()->index(4, 0)).center();
    QMouseEvent move(QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QHoverEvent hover(QEvent::HoverMove, over, over - QPoint(0, 1));
    QApplication::sendEvent(list->viewport(), &hover);
    QApplication::processEvents();
    const QImage body = shoot(&dialog);
    QWidget *popup = list->window();
    const QImage shown = popup->grab().toImage();
    const QPoint at = popup->geometry().topLeft() - dialog.geometry().topLeft();
    QImage out(body.size().expandedTo(QSize(at.x() + shown.width(), at.y() + shown.height())), QImage::Format_ARGB32);
    out.fill(body.pixel(0, 0));
    QPainter painter(&out);
    painter.drawImage(0, 0, body);
    painter.drawImage(at, shown);
    painter.end();
    combo->hidePopup();
    return out;
}

VESTO_SCREENSHOT(mainwindow_tools_menu)
{
    auto window = freshWindow();
    window->SlotPopMenu();
    QApplication::processEvents();
    QMenu *menu = window->toolsMenu();
    QImage out = shoot(window.get());
    QPainter painter(&out);
    painter.drawImage(menu->geometry().topLeft() - window->geometry().topLeft(), menu->grab().toImage());
    painter.end();
    menu->hide();
    window.reset();
    return out;
}

VESTO_SCREENSHOT(update_check_finding)
{
    ZuMessageBox box(UpdateCheckReport::findingText(QStringLiteral("1.0.0.0"), QStringLiteral("2.0"), QString()),
                     QString(), ZuMessageBox::Ok);
    return shoot(&box);
}

// The exit box while the device erases and its free space is still to be overwritten.
VESTO_SCREENSHOT(exit_box_during_erase)
{
    const ZuModel::DeviceWork work(ZuModel::ErasingOnDevice | ZuModel::OverwriteDue);
    ZuMessageBox box(MainView::exitQuestion(work), QString(), ZuMessageBox::Ok | ZuMessageBox::Cancel);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    return shoot(&box);
}

// The exit box while the fragment erase overwrites the free space before it erases.
VESTO_SCREENSHOT(exit_box_before_fragment_erase)
{
    const ZuModel::DeviceWork work(ZuModel::EraseDue | ZuModel::OverwriteDue);
    ZuMessageBox box(MainView::exitQuestion(work), QString(), ZuMessageBox::Ok | ZuMessageBox::Cancel);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    return shoot(&box);
}

// The exit box while a one-key job changes the device.
VESTO_SCREENSHOT(exit_box_during_onekey_job)
{
    ZuMessageBox box(MainView::exitQuestion(ZuModel::CleaningOnDevice), QString(),
                     ZuMessageBox::Ok | ZuMessageBox::Cancel);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    return shoot(&box);
}

// The language change's restart question while a one-key job changes the device.
VESTO_SCREENSHOT(language_restart_box_during_onekey_job)
{
    ZuMessageBox box(MainView::languageRestartQuestion(ZuModel::CleaningOnDevice), MainView::tr("Warning"),
                     ZuMessageBox::Ok | ZuMessageBox::Cancel);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    return shoot(&box);
}

VESTO_SCREENSHOT(language_dialog_not_saved)
{
    // The folder cannot be written, and the disk is full.
    QVector<QImage> shots;
    for (const TextFile::WriteFailure failure :
         {TextFile::WriteFailure::NotWritable, TextFile::WriteFailure::DiskFull}) {
        LanguageSelectView dialog;
        dialog.show();
        dialog.showNotSaved(failure);
        shots << shoot(&dialog);
    }
    return sideBySide(shots);
}

VESTO_SCREENSHOT(security_level_dialog)
{
    SafeLevelSettingDialog dialog;
    return shoot(&dialog);
}

VESTO_SCREENSHOT(security_level_not_saved)
{
    // Over the dialog, as OK shows it: the folder cannot be written, and the disk is full.
    SafeLevelSettingDialog dialog;
    QVector<QImage> shots{shoot(&dialog)};
    for (const TextFile::WriteFailure failure :
         {TextFile::WriteFailure::NotWritable, TextFile::WriteFailure::DiskFull}) {
        ZuMessageBox box(SafeLevelSettingDialog::notSavedText(failure), SafeLevelSettingDialog::notSavedTitle(),
                         ZuMessageBox::Ok, &dialog);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        shots << shoot(&box);
    }
    return sideBySide(shots);
}

VESTO_SCREENSHOT(about_dialog)
{
    ZuAbout dialog;
    return shoot(&dialog);
}

VESTO_SCREENSHOT(connection_help_dialog)
{
    DeviceConnectNullTipDialog dialog;
    return shoot(&dialog);
}

VESTO_SCREENSHOT(mainwindow_onekey_connected)
{
    auto window = freshWindow();
    ZuSimAttachDevice(kHandle, 0);
    MainView *view = window.get();
    waitFor([view] { return view->GetCurrentModelIndex() == 0; });
    return finish(std::move(window));
}
