// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"
#include "AppResultInfo.h"
#include <QList>

// Stand-in for page 30, the app manager.
class AppManagerView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    explicit AppManagerView(QWidget *parent);
    void ClearSelectAll() { }
    void SetApps(const QList<AppResultInfo> &apps);
    void ReenableView() { }

signals:
    void onShowBackView(int page);
    void onUninstallCheckedApp(int page);
};
