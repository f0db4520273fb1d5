#pragma once

#include "ScanRecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <QRect>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class LargeFilesModel;
class ZuCustomNOButton;
class ZuStyleComboBox;
class ZuStyleWidget;

// The large-file page of the one-key clean (OneKeyPage::LargeFiles): the large media files
// of the last scan, one table row per record of the store's large-file list (check box,
// thumbnail, name, format, size), narrowed by format and by a minimum size in MB when the
// user presses the search button, with "Export Only" and "Back Up & Delete" for the checked
// files.
//
// The page keeps no selection of its own: the table is a view over a LargeFilesModel of a
// copy of the store's records, whose check state is the record's own flag, written at once
// into the store's record too, under the store's lock, where the device job reads it. A
// search narrows the model's rows; the records it leaves out lose their check. A job
// changing the store's list changes no row: the model loads the page again after it.
// GUI thread only; owns its children.
class LargeFilesCleanView : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanView(QWidget *parent = nullptr);
    ~LargeFilesCleanView() override;

    // Empties the size field, unchecks the header box and every row, disables both actions.
    void ResetView();
    // Takes a copy of the store's large-file list and rebuilds the format box and the rows;
    // picks are written into the store's records of the same files.
    void LoadLargeFiles(const QList<OneKeyItemRecord> &list);
    // Back asks this whether the quick-scan flag was set (and clears it).
    void setQuickScanHook(std::function<bool()> takeQuickScan) { m_takeQuickScan = std::move(takeQuickScan); }
    // Says that the job could not start (nothing checked, or no device).
    void tellNotStarted(bool exportOnly);

    // The extension of a record's second text: from its last "." on, else the whole text.
    static QString extension(const QString &secondText);
    // The skin picture of a file kind without a thumbnail of its own: video, music,
    // archive, or the document picture for any other file.
    static QString defaultThumbnail(const QString &extension);
    // The size as the filter reads it: MB printed with two decimals and read back.
    static double roundedMegabytes(quint64 bytes);

    QTableView *table() const { return tableWidget; }
    LargeFilesModel *model() const { return m_model; }
    QCheckBox *headerCheckBox() const { return m_headerBox; }
    QStringList formatList() const { return m_formatList; }
    int formatFilterIndex() const { return m_formatIndex; }
    // Where the check box and the thumbnail of a row are painted, in the table's viewport
    // (the row scrolled into view first); empty for a missing row.
    QRect rowCheckBoxRect(int row);
    QRect rowThumbnailRect(int row);

signals:
    void onShowBackView(int page);
    // The user asks for the export (OneKeyLargeFilesExportOnly) or the back-up-and-delete
    // (OneKeyLargeFilesExportThenDelete) of the picks; the model's run posts it.
    void exportRequested(int code);

public slots:
    void headerClicked_Slot(bool checked);
    void showNextViewSlot();
    void slotExportOnly();
    void showBackViewSlot();
    void checkTitleCheckBox();
    void filterSizeSlot();
    void slotComboBox(int index);

private:
    void setupForm();
    void InitView();
    void InitTableHeader();
    QRect rowCellRect(int row, int column);
    void setActionsEnabled(bool enabled);
    bool anyRecordChecked() const;
    int recordCount() const;
    void tell(const QString &text);

    // Form.
    QLabel *label_4 = nullptr;
    ZuStyleComboBox *comboBox = nullptr;
    QLabel *label_3 = nullptr;
    ZuStyleWidget *widget_5 = nullptr;
    QLineEdit *lineEdit_size = nullptr;
    QLabel *label_2 = nullptr;
    ZuCustomNOButton *pushButton_Search = nullptr;
    QTableView *tableWidget = nullptr;
    ZuCustomNOButton *PushButtonBack = nullptr;
    ZuCustomNOButton *pushButton_exportOnly = nullptr;
    ZuCustomNOButton *PushButtonNext = nullptr;

    QCheckBox *m_headerBox = nullptr;
    LargeFilesModel *m_model = nullptr;
    QStringList m_formatList;
    int m_formatIndex = 0;
    std::function<bool()> m_takeQuickScan;
};
