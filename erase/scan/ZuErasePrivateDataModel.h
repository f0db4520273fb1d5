#pragma once

#include "EraseScanFlowModel.h"

// Page model of "Erase Private Data" (index 3 of the main window): the results window
// shows the records that still exist (view mode 1). Built by the main window.
class ZuErasePrivateDataModel : public EraseScanFlowModel
{
    Q_OBJECT

public:
    explicit ZuErasePrivateDataModel(QWidget *parent = nullptr);
};
