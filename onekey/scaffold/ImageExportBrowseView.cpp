// SCAFFOLD: replaced when this feature is built
#include "ImageExportBrowseView.h"

#include <QPushButton>

ImageExportBrowseView::ImageExportBrowseView(QWidget *parent)
    : OneKeyScaffoldPage(parent, 17, tr("Photo export"))
{
    // Drops the base Back handling, so Back always emits onBackScanReslutView with 12, the photo
    // scan result page.
    m_backButton->disconnect();
    connect(m_backButton, &QPushButton::clicked, this, [this] { emit onBackScanReslutView(12); });
}

void ImageExportBrowseView::CreateDateGroupWidgets()
{
    // Shows only the size of the list last given to SetPhotoList.
    setDetail(tr("%1 photos").arg(m_photos.size()));
}
