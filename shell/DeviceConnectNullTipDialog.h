#pragma once

#include "ZuStyleDialog.h"

#include <QList>

class QLabel;
class QVBoxLayout;
class ZuStyleWidgetTitle;

// Help dialog of the no-device page: three things to try when a plugged-in device is not
// recognised, and the "More Methods>>" link to the technical FAQ. A second link that would
// start the connection fix tool stays hidden. Made anew, modal, for each activation of the
// page's link. GUI thread only.
class DeviceConnectNullTipDialog : public ZuStyleDialog
{
    Q_OBJECT

public:
    explicit DeviceConnectNullTipDialog(QWidget *parent = nullptr);
    ~DeviceConnectNullTipDialog() override;

signals:
    void GotoFixOSTabStartPage();

public slots:
    void OpenUrlAboutFixOS(QString url);
    void OnClickedStartFixTool(QString url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QLabel *> addMethods(QWidget *layoutWidget, QVBoxLayout *column);
    QList<QLabel *> addLinks(QWidget *layoutWidget, QVBoxLayout *column);
    QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QString &sheet);

    ZuStyleWidgetTitle *m_title = nullptr;
};
