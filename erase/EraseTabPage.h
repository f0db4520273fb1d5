// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScaffoldPage.h"

// Start page of the deleted-files and private-data erase flows.
class EraseTabPage : public EraseScaffoldPage
{
    Q_OBJECT

public:
    EraseTabPage(const QString &feature, QWidget *parent = nullptr);

    // Shows the device name and storage from the scan data store.
    void RefreshDeviceInfo();

    int refreshStamp() const { return m_refreshStamp; }

private:
    int m_refreshStamp = 0;
};
