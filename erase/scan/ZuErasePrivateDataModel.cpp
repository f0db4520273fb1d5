#include "ZuErasePrivateDataModel.h"

#include "Log.h"

ZuErasePrivateDataModel *ZuErasePrivateDataModel::s_instance = nullptr;

ZuErasePrivateDataModel::ZuErasePrivateDataModel(QWidget *parent)
    : EraseScanFlowModel(3,
                         {tr("Scan"), tr("Erase Private Data "),
                          tr("Erase paivate data securely and don't worry about security breaches."),
                          tr("Erase Private Data"), "erase_private_data_icon.png"},
                         parent)
{
    setObjectName(QStringLiteral("ZuErasePrivateDataModel"));
    pScanPrivateFileResultView = m_scanResultView;
    s_instance = this;
}

ZuErasePrivateDataModel::~ZuErasePrivateDataModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ZuErasePrivateDataModel *ZuErasePrivateDataModel::GetInstance()
{
    if (!s_instance)
        writeDebugLog("has not init privatemodel");
    return s_instance;
}
