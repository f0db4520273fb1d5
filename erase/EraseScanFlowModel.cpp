// SCAFFOLD: replaced when this feature is built
#include "EraseScanFlowModel.h"

#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "Controller.h"
#include "ShellServices.h"
#include "ZuScanResultView.h"

EraseScanFlowModel::EraseScanFlowModel(const QString &feature, int featureIndex, QWidget *parent)
    : ZuModel(parent)
{
    m_startPage = new EraseTabPage(feature, this);
    // Feature index 2 builds the result view with 0, and any other index with 1; the index itself
    // is passed as well.
    m_scanResultView = new ZuScanResultView(featureIndex == 2 ? 0 : 1, featureIndex, this);
    // The result view's page requests go through this model's SwitchPage.
    connect(m_scanResultView, &ZuScanResultView::SignalSwitchPage, this, &ZuModel::SwitchPage);
    m_confirmPage = new EraseSafeConfirm(feature, 3, this);
    m_restartPage = new DeviceRestartView(1, feature, 5, this);
    addScaffoldPages(this, feature, 10,
                     {{0, m_startPage}, {2, m_scanResultView}, {3, m_confirmPage}, {5, m_restartPage}});
}

bool EraseScanFlowModel::IsResultPageShown() const
{
    return m_scanResultView->IsShowing();
}

void EraseScanFlowModel::OnDeviceConnected()
{
    m_startPage->RefreshDeviceInfo();
}

void EraseScanFlowModel::OnRestartDeviceArrived()
{
    m_restartPage->OnDeviceReconnected();
}

void EraseScanFlowModel::OnRestartDeviceStateChanged()
{
    m_restartPage->OnDeviceStateChanged();
}

void EraseScanFlowModel::ResumeAfterRestart()
{
    const int passes = m_confirmPage->fillPassesLeft();
    // Zero passes re-enables the other tabs and finishes. One or two post a fill task and show the
    // fill page. Any other count, such as 3 or a negative value, does nothing, and the current
    // page stays.
    if (passes == 0) {
        Shell::services()->setOtherTabsEnabled(true);
        SwitchPage(FinishedPage);
    } else if (passes == 1 || passes == 2) {
        CController::GetInstance()->PostFillTask();
        SwitchPage(FillPage);
    }
}
