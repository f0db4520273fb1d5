// SCAFFOLD: replaced when this feature is built
#pragma once

#include "OneKeyScaffoldPage.h"
#include "ScanRecords.h"
#include <QList>

// Stand-in for page 17, the photo export browser.
class ImageExportBrowseView : public OneKeyScaffoldPage
{
    Q_OBJECT

public:
    explicit ImageExportBrowseView(QWidget *parent);
    void SetPhotoList(const QList<PhotoRecord> &photos) { m_photos = photos; }
    void BuildDateGroups() { }
    void CreateDateGroupWidgets();

signals:
    void onBackScanReslutView(int page);
    void onStartExport(int page);
    void onStartDelete(int page);

private:
    QList<PhotoRecord> m_photos;
};
