// SCAFFOLD: replaced when this feature is built
#include "ZuEraseDeletedFilesModel.h"

// Set by each constructor and cleared by the destructor of the registered model; GetInstance
// returns it as it stands.
ZuEraseDeletedFilesModel *ZuEraseDeletedFilesModel::s_instance = nullptr;

ZuEraseDeletedFilesModel::ZuEraseDeletedFilesModel(QWidget *parent)
    : EraseScanFlowModel(tr("Erase Deleted Files"), 2, parent)
{
    // Each construction takes over the pointer, so the most recently built model is the one
    // returned.
    s_instance = this;
}

ZuEraseDeletedFilesModel::~ZuEraseDeletedFilesModel()
{
    // Only the registered model clears the pointer, so destroying a replaced older one leaves the
    // newer in place.
    if (s_instance == this)
        s_instance = nullptr;
}

ZuEraseDeletedFilesModel *ZuEraseDeletedFilesModel::GetInstance()
{
    return s_instance;
}
