#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class TaskWidget;
class ZuCustomNOButton;
class ZuStyleScrollArea;

// The junk result page of the one-key model (OneKeyPage::JunkResult): the junk scan's five
// categories as rows with their sizes, the total of the checked rows, Back and Clean. Clean
// asks for the checked rows' clean in a fixed order; the junk run posts and follows it.
// Each scan response refreshes its row from the scan data store. Owns its children; GUI
// thread only.
class JunkCleanScanResultView : public QWidget
{
    Q_OBJECT

public:
    // The rows in display order, which is also the posting order of Clean.
    enum Row { CrashLogs, PhotoCaches, DownloadedTemp, StorageFiles, ITunesCaches, RowCount };
    static int categoryOf(int row);

    explicit JunkCleanScanResultView(QWidget *parent);

    quint64 GetSelectedSize() const { return m_nSelectedSize; }
    quint64 GetSelectedCount() const { return m_nSelectedCount; }
    TaskWidget *row(int index) const { return m_rows[index]; }
    // Nothing could be posted (no device): the box says so; the page stays.
    void tellNotStarted();

signals:
    // Clean: the checked rows' kinds (OneKeyCategory codes) in the order they are cleaned.
    void cleanRequested(const QList<int> &categories);
    void onBack(int page);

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
