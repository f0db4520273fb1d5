#pragma once

#include "ScanRecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPixmap;
class LargeFilesCleanCheckBox;
class LargeFilesCleanPhotoIcon;
class ZuCustomNOButton;
class ZuStyleComboBox;
class ZuStyleTableWidget;
class ZuStyleWidget;

// Page 24 of the one-key clean: the large media files of the last scan, one table row
// per record of the store's large-file list (check box, thumbnail, name, format, size),
// narrowed by format and by a minimum size in MB when the user presses the search
// button, with "Export Only" and "Back Up & Delete" for the checked files.
//
// The page keeps no selection of its own: every check change is written at once, under
// the store's lock, into the checked flag of the row's record, where the device job reads
// it. Row i shows record i as it was when the rows were built; a record without a row is
// left alone. The list belongs to CGlobalData; the page only points at it. Row widgets
// (check box and thumbnail) are built for the rows that come into view, so a list of
// thousands of files opens at once; a row's state lives with the page until then.
// GUI thread only; owns its children.
class LargeFilesCleanView : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanView(QWidget *parent = nullptr);
    ~LargeFilesCleanView() override;

    // Empties the size field, unchecks the header box and every row, disables both actions.
    void ResetView();
    // Takes the store's large-file list (null: none) and rebuilds the format box and the rows.
    void LoadLargeFiles(QList<OneKeyItemRecord> *list);
    // Back asks this whether the quick-scan flag was set (and clears it).
    void SetQuickScanHook(std::function<bool()> takeQuickScan) { m_takeQuickScan = std::move(takeQuickScan); }
    // Says that the job could not start (nothing checked, or no device).
    void TellNotStarted(bool exportOnly);

    // The extension of a record's second text: from its last "." on, else the whole text.
    static QString Extension(const QString &secondText);
    // The skin picture of a file kind without a thumbnail of its own: video, music,
    // archive, or the document picture for any other file.
    static QString DefaultThumbnail(const QString &extension);
    // The size as the filter reads it: MB printed with two decimals and read back.
    static double RoundedMegabytes(quint64 bytes);

    ZuStyleTableWidget *table() const { return tableWidget; }
    QCheckBox *headerCheckBox() const { return m_headerBox; }
    QStringList formatList() const { return m_formatList; }
    int formatFilterIndex() const { return m_formatIndex; }
    // The row's widgets, built now when the row has none yet (null for a missing row).
    LargeFilesCleanCheckBox *RowCheckBox(int row);
    LargeFilesCleanPhotoIcon *RowThumbnail(int row);
    // Rows whose widgets exist (the ones that have come into view).
    int BuiltRowCount() const;

signals:
    void onShowBackView(int page);
    void onShowNextLargeFilesExportView(int page);
    void onShowNextLargeFilesDeleteView(int page);

public slots:
    void headerClicked_Slot(bool checked);
    void showNextViewSlot();
    void slotExportOnly();
    void showBackViewSlot();
    void checkTitleCheckBox();
    void filterSizeSlot();
    void changeIsCheck(int row, int column);
    void slotComboBox(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    void InitView();
    void InitTableHeader();
    void FillTable();
    void AddFileRow(int row, const OneKeyItemRecord &record);
    void BuildRowWidgets(int row);
    void BuildVisibleRows();
    void SetRowChecked(int row, bool checked);
    void SetActionsEnabled(bool enabled);
    bool AnyRecordChecked() const;
    int RecordCount() const;
    void Tell(const QString &text);

    // Form.
    QLabel *label_4 = nullptr;
    ZuStyleComboBox *comboBox = nullptr;
    QLabel *label_3 = nullptr;
    ZuStyleWidget *widget_5 = nullptr;
    QLineEdit *lineEdit_size = nullptr;
    QLabel *label_2 = nullptr;
    ZuCustomNOButton *pushButton_Search = nullptr;
    ZuStyleTableWidget *tableWidget = nullptr;
    ZuCustomNOButton *PushButtonBack = nullptr;
    ZuCustomNOButton *pushButton_exportOnly = nullptr;
    ZuCustomNOButton *PushButtonNext = nullptr;

    QCheckBox *m_headerBox = nullptr;
    QList<OneKeyItemRecord> *m_list = nullptr; // the store's; not owned
    QStringList m_formatList;
    int m_formatIndex = 0;
    std::function<bool()> m_takeQuickScan;
    // Check state of every row, built or not; a built row's box shows the same.
    std::vector<char> m_rowChecked;
    bool m_batch = false; // a whole-table change: one copy into the records at its end
};
