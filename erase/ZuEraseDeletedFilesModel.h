// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScanFlowModel.h"

// Page model of the "Erase Deleted Files" feature (index 2 of the main window).
class ZuEraseDeletedFilesModel : public EraseScanFlowModel
{
    Q_OBJECT

public:
    explicit ZuEraseDeletedFilesModel(QWidget *parent = nullptr);
    ~ZuEraseDeletedFilesModel() override;

    // The one instance; null before it is built and after it is gone.
    static ZuEraseDeletedFilesModel *GetInstance();

private:
    static ZuEraseDeletedFilesModel *s_instance;
};
