/*
 * Waits for the device to come back after the erase restarts it, recognising it by the id read in
 * begin. begin arms a repeating timeout; deviceArrived stops it, and deviceStateChanged restarts
 * it while waiting. awaitedDeviceBack ends the wait once the current id matches. Each timeout
 * emits timedOut and may show one modal warning at a time. The static helpers check the id before
 * a run and build the messages.
 */
#include "EraseRestartWait.h"

#include "Controller.h"
#include "Log.h"
#include "ShellServices.h"
#include "TimeScale.h"
#include "ZuMessageBox.h"

#include <QCoreApplication>
#include <QTimer>

// The contexts are written out in every call: lupdate reads only literal ones.

EraseRestartWait::EraseRestartWait(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &EraseRestartWait::timeout);
}

void EraseRestartWait::begin(QWidget *boxParent)
{
    // Resets the per-wait state, so a new wait counts timeouts from zero and can tell about
    // another device again.
    m_waiting = true;
    m_otherDeviceTold = false;
    m_timeouts = 0;
    m_boxParent = boxParent;
    // Known by its id: the library may hand the phone a new handle when it is back.
    m_deviceId = CController::GetInstance()->lastDeviceId();
    Shell::services()->setProgramState(true);
    // Nothing here makes the timer single-shot, so it fires again every interval until it is
    // stopped.
    m_timer->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

void EraseRestartWait::end()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_timer->stop();
    m_deviceId.clear();
    closeBox();
}

bool EraseRestartWait::isTimerRunning() const
{
    return m_timer->isActive();
}

void EraseRestartWait::deviceArrived()
{
    m_timer->stop();
}

void EraseRestartWait::deviceStateChanged()
{
    // Each state change while waiting restarts the full interval, even after an arrival has
    // stopped the timer.
    if (m_waiting)
        m_timer->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

bool EraseRestartWait::isAwaitedDevice() const
{
    // An empty stored id never matches, so an unread id cannot make an unrelated device count as
    // the awaited one.
    return m_waiting && !m_deviceId.isEmpty() && CController::GetInstance()->lastDeviceId() == m_deviceId;
}

bool EraseRestartWait::awaitedDeviceBack()
{
    if (!isAwaitedDevice())
        return false;
    // Stops the timer, clears the id and closes any open box; a later call returns false because
    // waiting is over.
    end();
    return true;
}

void EraseRestartWait::closeBox()
{
    if (m_box)
        m_box->close();
}

void EraseRestartWait::timeout()
{
    // While a box from an earlier timeout is still open, further timeouts are ignored, so boxes
    // never stack up during the modal exec.
    if (!m_waiting || m_box)
        return;
    ++m_timeouts;
    // Another phone in place of the one that restarted: reconnecting cannot help, and it
    // is said once.
    const bool other = otherDeviceInstead(m_deviceId);
    emit timedOut(other);
    // With another device present across three timeouts, the first timeout shows the box and the
    // next two only emit timedOut. A timeout without another device still shows the connection
    // box.
    if (other && m_otherDeviceTold)
        return;
    m_otherDeviceTold = m_otherDeviceTold || other;
    ZuMessageBox box(other ? otherDeviceText()
                           : QCoreApplication::translate("DeviceRestartView",
                                                         "Connection timeout! Please simply disconnect your iDevice "
                                                         "and reconnect it. Kindly wait for it to continue."),
                     QCoreApplication::translate("DeviceRestartView", "Warning"), ZuMessageBox::Yes,
                     m_boxParent ? m_boxParent.data() : Shell::services()->window());
    box.setIconImage(QStringLiteral("/tip_warning.png"));
    m_box = &box;
    // exec runs a nested event loop. The timer keeps firing meanwhile, but those timeouts stop at
    // the check above.
    box.exec();
}

bool EraseRestartWait::deviceKnown(QWidget *parent)
{
    CController *controller = CController::GetInstance();
    controller->ReadDeviceInfo();
    if (!controller->lastDeviceId().isEmpty())
        return true;
    writeLog("The device's id could not be read: the erase does not start.");
    ZuMessageBox box(unknownDeviceText(), QCoreApplication::translate("DeviceRestartView", "Warning"), ZuMessageBox::Ok,
                     parent);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
    return false;
}

QString EraseRestartWait::unknownDeviceText()
{
    return QCoreApplication::translate("DeviceRestartView",
                                       "The ID of your device could not be read. The erase restarts the device and "
                                       "must recognize it by its ID when it comes back, so it cannot start. Nothing "
                                       "was erased. Please reconnect your device and try it again.");
}

bool EraseRestartWait::otherDeviceInstead(const QString &awaitedId)
{
    CController *controller = CController::GetInstance();
    DeviceConnectionManager *connection = controller->connection();
    const int count = connection->deviceCount();
    for (int i = 0; i < count; ++i) {
        // If any connected device carries the awaited id, that device is back rather than
        // replaced.
        if (controller->deviceIdOf(connection->GetDevice(i).first) == awaitedId)
            return false;
    }
    // True only when at least one device is connected and none carries the id: two other devices
    // give true, and no device at all gives false.
    return count > 0;
}

QString EraseRestartWait::otherDeviceText()
{
    return QCoreApplication::translate("DeviceRestartView",
                                       "The connected device is not the one being erased. Please connect the device "
                                       "that is being erased; the erase goes on when it is back.");
}

QString EraseRestartWait::restoreFailureText(int code)
{
    // Code -36 picks the storage message, and every other code gets the iTunes message; both show
    // the code.
    if (code == -36)
        return QCoreApplication::translate("DeviceRestartView",
                                           "Your iDevice doesn't have enough storage to process data. Please free up "
                                           "your device space and try it again. (error code: %1)")
            .arg(code);
    return QCoreApplication::translate("DeviceRestartView",
                                       "There may be unknown error with your iTunes. Please uninstall and reinstall "
                                       "iTunes to fix. Make sure you have the latest version of iTunes and try it "
                                       "again. (error code: %1)")
        .arg(code);
}
