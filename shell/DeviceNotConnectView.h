#pragma once

#include <QWidget>

// An empty picture-and-text page kept with the connection pages; the program does not
// show it at present. GUI thread only.
class DeviceNotConnectView : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceNotConnectView(QWidget *parent = nullptr);
    ~DeviceNotConnectView() override;
};
