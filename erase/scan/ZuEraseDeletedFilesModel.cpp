#include "ZuEraseDeletedFilesModel.h"

ZuEraseDeletedFilesModel *ZuEraseDeletedFilesModel::s_instance = nullptr;

ZuEraseDeletedFilesModel::ZuEraseDeletedFilesModel(QWidget *parent)
    : EraseScanFlowModel(2,
                         {tr("Scan"), tr("Erase Deleted Files "),
                          tr("Erase deleted files outright and your secrets are gone forever."),
                          tr("Erase Deleted Files"), "erase_deleted_files_icon.png"},
                         parent)
{
    setObjectName(QStringLiteral("ZuEraseDeletedFilesModel"));
    pScanDeleteFileResultView = m_scanResultView;
    s_instance = this;
}

ZuEraseDeletedFilesModel::~ZuEraseDeletedFilesModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ZuEraseDeletedFilesModel *ZuEraseDeletedFilesModel::GetInstance()
{
    return s_instance;
}
