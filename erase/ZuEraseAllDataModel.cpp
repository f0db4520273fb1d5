// SCAFFOLD: replaced when this feature is built
#include "ZuEraseAllDataModel.h"

#include "Controller.h"
#include "ShellServices.h"

#include "EraseAllDataView.h"
#include "EraseScaffoldPage.h"

// Set by the most recently built instance. Only that instance's destructor clears it, so
// destroying an older instance leaves a newer one registered.
ZuEraseAllDataModel *ZuEraseAllDataModel::s_instance = nullptr;

ZuEraseAllDataModel::ZuEraseAllDataModel(QWidget *parent)
    : ZuModel(parent)
{
    const QString feature = tr("Erase All Data");
    m_startPage = new EraseScaffoldPage(feature, 0, this);
    m_levelPage = new EraseAllDataView(feature, 1, this);
    addScaffoldPages(this, feature, 12, {{0, m_startPage}, {1, m_levelPage}});
    s_instance = this;
}

ZuEraseAllDataModel::~ZuEraseAllDataModel()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ZuEraseAllDataModel *ZuEraseAllDataModel::GetInstance()
{
    return s_instance;
}

void ZuEraseAllDataModel::RefreshDeviceInfo()
{
    m_refreshStamp = nextEraseRefreshStamp();
    m_startPage->setDetail(eraseDeviceText());
}

void ZuEraseAllDataModel::SwitchToPage(int page)
{
    SwitchPage(page);
}

void ZuEraseAllDataModel::ResumeAfterRestart()
{
    // Any positive count posts a fill task and shows the fill page; zero or a negative count
    // re-enables the other tabs and finishes.
    if (m_fillPassesLeft > 0) {
        CController::GetInstance()->PostFillTask();
        SwitchPage(FillPage);
    } else {
        Shell::services()->setOtherTabsEnabled(true);
        SwitchToPage(FinishedPage);
    }
}
