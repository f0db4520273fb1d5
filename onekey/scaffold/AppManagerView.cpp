// SCAFFOLD: replaced when this feature is built
#include "AppManagerView.h"

AppManagerView::AppManagerView(QWidget *parent)
    : OneKeyScaffoldPage(parent, 30, tr("Apps"))
{
    connect(this, &OneKeyScaffoldPage::backRequested, this, &AppManagerView::onShowBackView);
}

void AppManagerView::SetApps(const QList<AppResultInfo> &apps)
{
    setDetail(tr("%1 apps").arg(apps.size()));
}
