#pragma once

#include "PageTargets.h"

#include <QWidget>

class DeviceInfoWidget;
class QLabel;
class ZuCustomNOButton;

// The first page of every erase feature: title, description, the device's storage panel
// and one big button. The button runs the checks that must pass before the device is
// touched (activated; Find My iPhone off for the erase of the whole device; the
// password of an encrypted backup), then hands over to the owning model by asking for
// its next target; features 2 and 3 also lock the other tabs and post the backup that
// starts their analysis (without a device to back up they go back to the first page and
// say so). The mode is the feature index (1 to 4). Built by its model, which sets its
// targets; lives as long as it. GUI thread only.
class EraseTabPage : public QWidget
{
    Q_OBJECT

public:
    EraseTabPage(QWidget *parent, int mode);

    int mode() const { return m_mode; }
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

    const int m_mode;
    PageTargets m_targets;
    QLabel *m_title;
    QLabel *m_content;
    ZuCustomNOButton *m_button;
    DeviceInfoWidget *m_panel;
    QString m_deviceLabel;
};
