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
    for (int index = 0; index <= 9; ++index) {
        QWidget *page = nullptr;
        switch (index) {
        case 0:
            page = m_startPage;
            break;
        case 2:
            page = m_scanResultView;
            break;
        case 3:
            page = m_confirmPage;
            break;
        case 5:
            page = m_restartPage;
            break;
        default:
            page = new EraseScaffoldPage(feature, index, this);
            break;
        }
        addPage(index, page);
    }
}
