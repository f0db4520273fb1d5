// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"

// Stand-in for page 12, the photo scan result.
class ImageCompressionScanReslut : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    explicit ImageCompressionScanReslut(QWidget *parent);
    void UpdateSavingEstimates();

signals:
    void onShowBackView(int page);
    void onCompressView(int page);
    void onExportView(int page);
};
