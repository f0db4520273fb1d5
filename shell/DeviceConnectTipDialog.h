#pragma once

#include "ZuStyleDialog.h"

// Connection help with three illustrated methods. Kept with the connection pages; the
// program does not open it at present. GUI thread only.
class DeviceConnectTipDialog : public ZuStyleDialog
{
    Q_OBJECT

public:
    explicit DeviceConnectTipDialog(QWidget *parent = nullptr);
    ~DeviceConnectTipDialog() override;
};
