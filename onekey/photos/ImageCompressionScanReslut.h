#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class ZuCustomNOButton;
class ZuStyleButton;

// The photo scan result: what lossless compression of the compress list would free
// (75 % of each photo) and what exporting and deleting the photo-export list would free,
// with "Backup & Compress", "Export & Delete" and Back. It reads a copy of the store's
// one-key lists, taken under the store's lock, when told to and never writes them.
// GUI thread only.
class ImageCompressionScanReslut : public QWidget
{
    Q_OBJECT

public:
    explicit ImageCompressionScanReslut(QWidget *parent = nullptr);

    // Recomputes both savings from the store and enables the buttons that have work.
    void UpdateSavingEstimates();
    // Shows the saving counted by a finished compression; buttons unchanged.
    void SetCompressSavingText(qulonglong bytes);
    // The owner's quick-scan flag: the hook reads and clears it, true when it was set
    // (Back then returns to the overall result without asking). None: never set.
    void setQuickScanHook(std::function<bool()> takeQuickScan) { m_takeQuickScan = std::move(takeQuickScan); }

    // The compression saving of a list of sizes: 75 % of each, truncated per item.
    static quint64 compressSaving(const QList<quint64> &sizes);

signals:
    void onShowBackView(int page);
    void onCompressView(int page);
    void onExportView(int page);

public slots:
    void SLOT_ShowBackView();
    void SLOT_CompressView();
    void SLOT_BrowseView();

private:
    void SetupView();
    void layOutPage();
    void showCompressText(quint64 bytes);

    std::function<bool()> m_takeQuickScan;
    QLabel *label_compress_size = nullptr;
    QWidget *widget = nullptr;
    QLabel *label_image1 = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_separate = nullptr;
    QLabel *label_export_size = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *label_image2 = nullptr;
    QLabel *label_5 = nullptr;
    ZuCustomNOButton *pushButton_compress = nullptr;
    ZuCustomNOButton *pushButton_export = nullptr;
    QLabel *label_10 = nullptr;
    ZuCustomNOButton *pushButton_back = nullptr;
    ZuStyleButton *pushButton_start = nullptr;
};
