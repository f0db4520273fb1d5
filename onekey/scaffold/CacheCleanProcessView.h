// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"

// Stand-in for page 8, the temporary-file clean progress. Its Stop stops every job and sends 10.
class CacheCleanProcessView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    explicit CacheCleanProcessView(QWidget *parent);
    void StartTimeEstimate() { }
    void StopTimeEstimate() { }

signals:
    void onShowNextView(int page);
    void onClickedCancel(int page);
};
