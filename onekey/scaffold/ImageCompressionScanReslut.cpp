// SCAFFOLD: replaced when this feature is built
#include "ImageCompressionScanReslut.h"

#include "OneKeySnapshot.h"

// Page 12 is titled "Photos".
ImageCompressionScanReslut::ImageCompressionScanReslut(QWidget *parent)
    : OneKeyScaffoldPage(parent, 12, tr("Photos"))
{
    // Back relays the page chosen by the base class's Back button through onShowBackView.
    connect(this, &OneKeyScaffoldPage::backRequested, this, &ImageCompressionScanReslut::onShowBackView);
}

void ImageCompressionScanReslut::UpdateSavingEstimates()
{
    // Reads the one-key scan snapshot and shows both list sizes, e.g. "3 photos to compress, 5 to
    // export".
    const OneKeyScanResult lists = oneKeySnapshot();
    setDetail(
        tr("%1 photos to compress, %2 to export").arg(lists.m_photoCompress.size()).arg(lists.m_photoExport.size()));
}
