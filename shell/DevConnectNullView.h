#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// The no-device page: asks the user to connect the device, plays its animation and
// offers the link to the connection help dialog. GUI thread only.
class DevConnectNullView : public QWidget
{
    Q_OBJECT

public:
    explicit DevConnectNullView(QWidget *parent = nullptr);
    ~DevConnectNullView() override;

    QMovie *movie() const { return m_movie; }

signals:
    void ShowDevConnectView();
    void ShowOtherView();
    void ShowConnectTipView();

public slots:
    void slotDeviceConnect();
    // Opens a new help dialog modally; the link's target is not looked at.
    void slotDeviceTip(QString url);

private:
    QMovie *m_movie = nullptr; // child of label_img
};
