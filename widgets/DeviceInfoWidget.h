#pragma once

#include "DeviceSpaceInfo.h"

#include <QWidget>

namespace Ui {
class DeviceInfoWidget;
}

// The device storage panel of the start pages: a fixed 174 x 349 card with the
// total capacity, a donut of used against free space, a "Used" and a "Free"
// legend line in GB and the device name. It keeps no state beyond what it
// shows. The card's strips keep one pixel inside its picture's frame (the form's
// margins): the window's page area paints every widget's background, which would
// cover the frame beside the name. Owns its form. GUI thread only.
class DeviceInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceInfoWidget(QWidget *parent = nullptr);
    ~DeviceInfoWidget() override;

    // Replaces every text and the chart. A free count above the total (a device
    // read that failed) is unknown: no chart and no free or used figure.
    void SetDeviceInfo(const DeviceSpaceInfo *info);
    void SetDeviceInfo(const DeviceSpaceInfo &info);

private:
    Ui::DeviceInfoWidget *m_ui;
};
