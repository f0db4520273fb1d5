// SCAFFOLD: replaced when this feature is built
#include "EraseTabPage.h"

EraseTabPage::EraseTabPage(const QString &feature, QWidget *parent)
    : EraseScaffoldPage(feature, 0, parent)
{ }

void EraseTabPage::RefreshDeviceInfo()
{
    m_refreshStamp = nextEraseRefreshStamp();
    setDetail(eraseDeviceText());
}
