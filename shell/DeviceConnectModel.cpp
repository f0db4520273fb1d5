/*
 * Creates both pages as children of the model and registers them under the Page numbers 0 and 1.
 */
#include "DeviceConnectModel.h"

#include "DevConnectNullView.h"
#include "DevConnectView.h"

DeviceConnectModel::DeviceConnectModel(QWidget *parent)
    : ZuModel(parent)
{
    addPage(0, new DevConnectNullView(this));
    addPage(1, new DevConnectView(this));
}

DeviceConnectModel::~DeviceConnectModel() = default;
