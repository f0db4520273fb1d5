// SCAFFOLD: replaced when this feature is built
#include "EraseScanFlowModel.h"

#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ZuScanResultView.h"

EraseScanFlowModel::EraseScanFlowModel(const QString &feature, QWidget *parent)
    : ZuModel(parent)
{
    m_startPage = new EraseTabPage(feature, this);
    m_scanResultView = new ZuScanResultView(this);
    m_confirmPage = new EraseSafeConfirm(feature, 3, this);
    m_restartPage = new DeviceRestartView(1, feature, 5, this);
    addScaffoldPages(this, feature, 10,
                     {{0, m_startPage}, {2, m_scanResultView}, {3, m_confirmPage}, {5, m_restartPage}});
}
