#pragma once

#include <QWidget>

// The connecting page: asks the user to wait while the connect task runs. Its animation
// belongs to its picture label. GUI thread only.
class DevConnectView : public QWidget
{
    Q_OBJECT

public:
    explicit DevConnectView(QWidget *parent = nullptr);
    ~DevConnectView() override;

signals:
    void ShowDevConnectNullView();
    void ShowDevConnectSucceedView();
    void ShowDevConnectFailedView();

public slots:
    void SLOT_DeviceDisconnect();
    void SLOT_DeviceConnectSucceed();
    void SLOT_DeviceConnectFailed();

private:
    void hideAndEmit(void (DevConnectView::*signal)());
};
