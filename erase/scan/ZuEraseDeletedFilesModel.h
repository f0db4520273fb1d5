#pragma once

#include "EraseScanFlowModel.h"

// Page model of "Erase Deleted Files" (index 2 of the main window): the results window
// shows the traces of deleted records (view mode 0). Built by the main window.
class ZuEraseDeletedFilesModel : public EraseScanFlowModel
{
    Q_OBJECT

public:
    explicit ZuEraseDeletedFilesModel(QWidget *parent = nullptr);
};
