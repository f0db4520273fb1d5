// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"

// Stand-in for pages 18, 19, 25 and 26: export and delete progress of photos and large files.
class LargeFilesProcessView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    LargeFilesProcessView(QWidget *parent, int kind);
    void ResetProgress() { }
    void SetExportTotal(int total) { m_total = total; }

signals:
    void onShowNextView(int page);

public slots:
    void SetLargeFileView(int done);

private:
    int m_total = 0;
};
