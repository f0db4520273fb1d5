#pragma once

#include "EraseFlow.h"
#include "PageTargets.h"

#include <QWidget>

class DeviceInfoWidget;
class QLabel;
class ZuCustomNOButton;

// The first page of every erase feature: title, description, the device's storage panel
// and one big button. The button runs the checks that must pass before the device is
// touched (activated; Find My iPhone off where the flow asks for it; the password of an
// encrypted backup), then hands over to the owning model by asking for its next target;
// a flow whose pages run its jobs also has the other tabs locked and the backup that
// starts its analysis posted (without a device to back up it goes back to the first page
// and says so). Built by its model, which hands it its flow and targets; lives as long as
// it. GUI thread only.
class EraseTabPage : public QWidget
{
    Q_OBJECT

public:
    EraseTabPage(QWidget *parent, const EraseFlow &flow);

    // next: the page the button hands over to.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    // Button text, title and description, set once by the owning model.
    void SetPageTexts(const QString &buttonText, const QString &title, const QString &description);
    // Shows the device panel from the store's device block, without asking the device.
    void RefreshDeviceInfo();
    // The device panel's name line as it now stands ("Anna (iPhone)").
    QString deviceLabel() const { return m_deviceLabel; }

    // The Find My iPhone check: true when the erase may go on; otherwise the tip has
    // been shown.
    bool CheckFindMyIPhoneBeforeErase();

signals:
    void SignalSwitchPage(int page);
    // The device panel was refreshed from the store (RefreshDeviceInfo).
    void deviceInfoRefreshed();

public slots:
    void SetDeviceInfo(const QString &label, qulonglong freeBytes, qulonglong totalBytes);
    void slotNext();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool backupUnlocked();

    const EraseFlow m_flow;
    PageTargets m_targets;
    QLabel *m_title;
    QLabel *m_content;
    ZuCustomNOButton *m_button;
    DeviceInfoWidget *m_panel;
    QString m_deviceLabel;
};
