// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScanFlowModel.h"

// Page model of the "Erase Private Data" feature (index 3 of the main window).
class ZuErasePrivateDataModel : public EraseScanFlowModel
{
    Q_OBJECT

public:
    explicit ZuErasePrivateDataModel(QWidget *parent = nullptr);
    ~ZuErasePrivateDataModel() override;

    // The one instance; null before it is built and after it is gone.
    static ZuErasePrivateDataModel *GetInstance();

private:
    static ZuErasePrivateDataModel *s_instance;
};
