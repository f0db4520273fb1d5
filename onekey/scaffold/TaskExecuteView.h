// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"

// Stand-in for pages 5, 13 and 14: the progress of the junk clean, the photo backup and the compression.
class TaskExecuteView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    TaskExecuteView(QWidget *parent, int type);
    void SetMaxSize(int size) { m_maxSize = size; }
    void SetMaxValue(int value) { m_maxValue = value; }
    void StartPercentPhase() { }

signals:
    void onClickedCancel(int page);

public slots:
    void SetExportData(int count);
    void SetExpressionData(int count, qulonglong saving);

private:
    int m_maxSize = 0;
    int m_maxValue = 0;
};
