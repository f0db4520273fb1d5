// SCAFFOLD: replaced when this feature is built
#include "ZuErasePrivateDataModel.h"

#include "Log.h"

ZuErasePrivateDataModel *ZuErasePrivateDataModel::s_instance = nullptr;

ZuErasePrivateDataModel::ZuErasePrivateDataModel(QWidget *parent)
    : EraseScanFlowModel(tr("Erase Private Data"), 3, parent)
{
    // The latest construction wins the pointer.
    s_instance = this;
}

ZuErasePrivateDataModel::~ZuErasePrivateDataModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ZuErasePrivateDataModel *ZuErasePrivateDataModel::GetInstance()
{
    // A missing instance is only logged. Null is still returned, so callers must check it.
    if (!s_instance)
        writeDebugLog("has not init privatemodel");
    return s_instance;
}
