// SCAFFOLD: replaced when this feature is built
#include "ZuEraseFragmentDataModel.h"

#include "DeviceRestartView.h"
#include "DeviceSettingsFiles.h"
#include "EraseSafeConfirm.h"
#include "EraseScaffoldPage.h"
#include "GlobalData.h"
#include "SecurityLevel.h"
#include "ShellServices.h"
#include "ZuFragmentAppView.h"

ZuEraseFragmentDataModel *ZuEraseFragmentDataModel::s_instance = nullptr;

ZuEraseFragmentDataModel::ZuEraseFragmentDataModel(QWidget *parent)
    : ZuModel(parent)
{
    const QString feature = tr("Erase Private Fragments");
    m_startPage = new EraseScaffoldPage(feature, 0, this);
    m_appView = new ZuFragmentAppView(this);
    m_confirmPage = new EraseSafeConfirm(4, this);
    m_restartPage = new DeviceRestartView(4, 1, this);
    // Builds the ten-page stack; the four built pages sit at indices 0 (start), 2 (app grid), 3
    // (confirmation) and 5 (restart), matching the Page enum.
    addScaffoldPages(this, feature, 10, {{0, m_startPage}, {2, m_appView}, {3, m_confirmPage}, {5, m_restartPage}});
    // Both app-grid signals go straight to SwitchPage, so each one names the page index to show.
    connect(m_appView, &ZuFragmentAppView::signalClickedBack, this, &ZuModel::SwitchPage);
    connect(m_appView, &ZuFragmentAppView::signalClickedErase, this, &ZuModel::SwitchPage);
    // Registered last, after all pages exist and are connected.
    s_instance = this;
}

ZuEraseFragmentDataModel::~ZuEraseFragmentDataModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ZuEraseFragmentDataModel *ZuEraseFragmentDataModel::GetInstance()
{
    return s_instance;
}

void ZuEraseFragmentDataModel::RefreshDeviceInfo()
{
    // Each refresh draws a new stamp from nextEraseRefreshStamp, which refreshStamp() then
    // returns.
    m_refreshStamp = nextEraseRefreshStamp();
    m_startPage->setDetail(eraseDeviceText());
}

void ZuEraseFragmentDataModel::startAppScan()
{
    // Clearing first keeps records from an earlier scan out of the list that is read again.
    m_appSizeRecords.clear();
    readCleanIni(&m_appSizeRecords);
    // Looks up the record by the id of the device held in the global data, so that device must be
    // known before the scan starts.
    appSizeRecordFor(&m_appSizeRecords, CGlobalData::GetInstance()->m_deviceInfo.m_deviceId);
}

bool ZuEraseFragmentDataModel::IsResultPageShown() const
{
    return m_appView->IsShown();
}

void ZuEraseFragmentDataModel::OnLeaveConfirmed()
{
    // Passes the global securityLevel, not a level stored in this model.
    m_confirmPage->onConfirmSettingLevel(securityLevel);
}

void ZuEraseFragmentDataModel::OnRestartDeviceArrived()
{
    m_restartPage->OnDeviceReconnected();
}

void ZuEraseFragmentDataModel::OnRestartDeviceStateChanged()
{
    m_restartPage->OnDeviceStateChanged();
}

void ZuEraseFragmentDataModel::ResumeAfterRestart()
{
    // The other tabs are enabled again before the records are written back and dropped. Then page
    // 9 is shown.
    Shell::services()->setOtherTabsEnabled(true);
    updateCleanIni(&m_appSizeRecords);
    m_appSizeRecords.clear();
    SwitchPage(FinishedPage);
}
