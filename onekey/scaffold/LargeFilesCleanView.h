// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"
#include "ScanRecords.h"
#include <QList>

// Stand-in for page 24, the large-file list.
class LargeFilesCleanView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    explicit LargeFilesCleanView(QWidget *parent);
    void ResetView() { }
    void LoadLargeFiles(const QList<OneKeyItemRecord> &files);

signals:
    void onShowBackView(int page);
    void onShowNextLargeFilesExportView(int page);
    void onShowNextLargeFilesDeleteView(int page);
};
