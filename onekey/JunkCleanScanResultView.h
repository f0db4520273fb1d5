#pragma once

#include <QWidget>

class QLabel;
class TaskWidget;
class ZuCustomNOButton;
class ZuStyleScrollArea;

// The junk result page of the one-key model (OneKeyPage::JunkResult): the junk scan's five
// categories as rows with their sizes, the total of the checked rows, Back and Clean. Clean
// posts one clean per checked row in a fixed order and counts what was posted; the model
// counts the ends down. Each scan response refreshes its row from the scan data store. Owns
// its children; GUI thread only.
class JunkCleanScanResultView : public QWidget
{
    Q_OBJECT

public:
    // The rows in display order, which is also the posting order of Clean.
    enum Row { CrashLogs, PhotoCaches, DownloadedTemp, StorageFiles, ITunesCaches, RowCount };
    static int categoryOf(int row);

    explicit JunkCleanScanResultView(QWidget *parent);

    // Junk kinds posted by the last Clean whose end has not come yet; the model counts it
    // down once per end and ends the junk clean at 0.
    int m_nCleanTaskCount = 0;

    quint64 GetSelectedSize() const { return m_nSelectedSize; }
    quint64 GetSelectedCount() const { return m_nSelectedCount; }
    TaskWidget *row(int index) const { return m_rows[index]; }

signals:
    // JunkCleaning: the kinds were posted and the progress page shows. Not emitted when
    // nothing was posted.
    void onShowJunkCleanProess(int page);
    void onBack(int page);
    // Right before the page posts a clean that frees space on the device.
    void cleanAboutToPost();

public slots:
    void UpdateResult(int category);
    void SLOT_ShowJunkCleanProess();
    void slotBack();
    void slotAddSize(qulonglong size, qulonglong count);
    void slotDelSize(qulonglong size, qulonglong count);

private:
    void setupForm();
    void InitControls();
    void InitRowImages();
    // The totals of the checked rows, the total text and Clean.
    void recountSelected();
    void showSelected();

    TaskWidget *m_rows[RowCount] = {};
    QLabel *m_labelCleanSize = nullptr;
    QLabel *m_labelSizeAfterText = nullptr;
    ZuStyleScrollArea *m_scrollArea = nullptr;
    ZuCustomNOButton *m_pushButtonBack = nullptr;
    ZuCustomNOButton *m_pushButtonCleanJunk = nullptr;
    quint64 m_nSelectedSize = 0;
    quint64 m_nSelectedCount = 0;
};
