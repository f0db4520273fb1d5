// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"

// Stand-in for page 4, the junk result.
class JunkCleanScanResultView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    explicit JunkCleanScanResultView(QWidget *parent);
    int m_nCleanTaskCount = 0;
    quint64 GetSelectedSize() const { return 0; }
    int GetSelectedCount() const { return 0; }

signals:
    void onShowJunkCleanProess(int page);
    void onBack(int page);

public slots:
    void UpdateResult(int category);
};
