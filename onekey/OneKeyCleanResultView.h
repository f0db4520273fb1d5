#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class OneScanResultSubWidget;
class ZuCustomNOButton;

// The overall result page of the one-key model (OneKeyPage::OverallResult): the result of a
// quick scan. The header shows how much can still be freed (the sum of the five rows) and
// how much the cleans released since the quick scan finished; five category rows lead into
// the category pages. The page reads the store's one-key lists (a snapshot, never the live
// lists) and posts no device request: every action is a signal to the model. GUI thread
// only.
class OneKeyCleanResultView : public QWidget
{
    Q_OBJECT

public:
    explicit OneKeyCleanResultView(QWidget *parent = nullptr);

    OneScanResultSubWidget *junkRow() const { return m_widgetJunkClean; }
    OneScanResultSubWidget *cacheRow() const { return m_widgetCacheClean; }
    OneScanResultSubWidget *imageRow() const { return m_widgetImage; }
    OneScanResultSubWidget *largeFilesRow() const { return m_widgetLargeFiles; }
    OneScanResultSubWidget *appRow() const { return m_widgetAppManager; }
    quint64 releasedSize() const { return m_clearSize; }

    // Crash logs below this many bytes are not worth cleaning: the junk row counts them 0.
    static constexpr quint64 kCrashLogMinimum = 5242880;

signals:
    void ShowJunkView(int page);
    void ShowImageView(int page);
    void ShowLargeFilesView(int page);
    void ShowAppView(int page);
    void ShowCacheView(int page);
    void Rescan();
    void onBackHome(int page);

public slots:
    // Refreshes the row of the category bit, then the releasable total.
    void UpdateResultInfo(int nTaskType);
    // Whether the last scan of the category failed; its row then says so and offers a new
    // scan, until a scan of the category completes. Takes effect at the next refresh.
    void setScanFailed(int category, bool failed);
    // rowCategory is the category a row goes by: OneKeyStorageFiles for the junk row,
    // OneKeyPhotoExport for the photo row.
    bool isRowFailed(int rowCategory) const;
    // nType 0 sets the released total, any other value adds to it.
    void UpdateClearSize(qulonglong size, int nType);

    void slotShowJunkView();
    void slotShowCacheView();
    void slotShowImageView();
    void slotShowLargeFilesView();
    void slotShowAppView();
    void slotRescan();
    void slotBackHome();

private:
    QVBoxLayout *buildHeader(QWidget *widget);
    QHBoxLayout *buildBottomBar(QWidget *widget);
    void refreshTotal();
    void fillRow(OneScanResultSubWidget *row, int category, quint64 size);
    // Emits Rescan when the row's scan failed.
    bool rescanFailedRow(int rowCategory);

    QLabel *m_label;          // releasable total
    QLabel *m_label5;         // " More can be freed up."
    QLabel *m_labelFreeSize2; // released total
    QLabel *m_labelFreeSize;  // " has been released!"
    OneScanResultSubWidget *m_widgetJunkClean;
    OneScanResultSubWidget *m_widgetCacheClean;
    OneScanResultSubWidget *m_widgetImage;
    OneScanResultSubWidget *m_widgetLargeFiles;
    OneScanResultSubWidget *m_widgetAppManager;
    ZuCustomNOButton *m_pushButton;  // Back
    ZuCustomNOButton *m_pushButton2; // Rescan
    quint64 m_clearSize = 0;
    QList<int> m_failedCategories;
};
