#pragma once

#include "ZuModel.h"

// Page model 5 of the main window, shown while no device is ready: page 0 the no-device
// page, page 1 the connecting page. Only the main window switches between them; the
// model never talks to the device engine. GUI thread only.
class DeviceConnectModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page { NoDevicePage = 0, ConnectingPage = 1 };

    explicit DeviceConnectModel(QWidget *parent = nullptr);
    ~DeviceConnectModel() override;
};
