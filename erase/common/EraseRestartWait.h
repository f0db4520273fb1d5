#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;
class ZuMessageBox;

// The wait of an erase run for its phone after the restore restarted it. The phone is
// known again only by its id (read at the restart); a 300000 ms time-out (time-scaled)
// asks the user to reconnect it, once per expiry, but that another phone is there instead
// is said once per restart. The box a time-out opens closes when the awaited phone is
// back or the wait ends. Owned by the run (EraseRun); GUI thread only.
//
// The texts keep the translation context of the page that first showed them
// ("DeviceRestartView").
class EraseRestartWait : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRestartTimeoutMs = 300000;

    explicit EraseRestartWait(QObject *parent = nullptr);

    // The restore reported the restart: the wait for the phone with the last read id
    // begins. Boxes open over boxParent.
    void begin(QWidget *boxParent);
    // No wait any more (the run ended or started over); an open box closes.
    void end();
    bool isWaiting() const { return m_waiting; }
    QString deviceId() const { return m_deviceId; }
    bool isTimerRunning() const;
    int timeoutCount() const { return m_timeouts; }

    // A phone arrived: what follows is its connect, not a time-out.
    void deviceArrived();
    // A phone went away again (or another one is there): the countdown starts afresh.
    void deviceStateChanged();
    // The connected phone is the awaited one (never without its id); then the wait is
    // over and a box about it closes.
    bool awaitedDeviceBack();
    // Whether the connected phone is the awaited one, without ending the wait.
    bool isAwaitedDevice() const;

    // An erase restarts the phone and knows it again only by its id: reads the phone's
    // record and, when the id cannot be read, tells the user that nothing is erased and
    // answers false.
    static bool deviceKnown(QWidget *parent);
    static QString unknownDeviceText();
    // Phones are attached, but not the one with this id: reconnecting cannot bring it back.
    static bool otherDeviceInstead(const QString &awaitedId);
    static QString otherDeviceText();
    // The box text of a failed restore, with the code filled in.
    static QString restoreFailureText(int code);

signals:
    // A time-out came (otherDevice: another phone is there instead).
    void timedOut(bool otherDevice);

private:
    void timeout();
    void closeBox();

    bool m_waiting = false;
    bool m_otherDeviceTold = false;
    int m_timeouts = 0;
    QString m_deviceId;
    QTimer *m_timer;
    QPointer<QWidget> m_boxParent;
    QPointer<ZuMessageBox> m_box;
};
