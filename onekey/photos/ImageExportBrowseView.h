#pragma once

#include "PhotoDayIndex.h"
#include "PhotoGroupOwner.h"

#include <ScanRecords.h>

#include <QList>
#include <QVector>
#include <QWidget>

class ImagePreviewControls;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QTimer;
class QVBoxLayout;
class ZuCustomNOButton;
class ZuStyleComboBox;
class ZuStyleScrollArea;

// The photo export browser: the photos of a list (a copy of the store's photo-export list)
// grouped by day, newest first, each day a date group of tiles; the user picks photos
// one by one, by day or all at once, then exports them ("Export Only") or exports and
// deletes them ("Backup & Delete").
//
// Cost follows the screen, not the library: loading only marks the page stale; it is
// built when shown, from the day layout alone (heights known before any widget exists).
// A scroll builds at once only the date groups, tiles and pictures on screen; those of
// the half screen around it follow from the event loop, and all are dropped again far
// from the viewport. The page owns its copy of the list; picks are written into its records'
// checked flags and, under the store's lock, into the store's records of the same photos,
// where the export request reads them.
// GUI thread only.
class ImageExportBrowseView : public QWidget, public PhotoGroupOwner
{
    Q_OBJECT

public:
    explicit ImageExportBrowseView(QWidget *parent = nullptr);
    ~ImageExportBrowseView() override;

    // Loading, in this order; the page is built when it is next shown (at once when it
    // is visible). Every load picks every photo again.
    void SetPhotoList(const QList<PhotoRecord> &list);
    void BuildDateGroups();
    void CreateDateGroupWidgets();

    void OnGroupStateChanged(ImagePreviewControls *group) override;

    // For tests and the benchmark.
    const PhotoDayIndex &dayIndex() const { return m_days; }
    const QList<PhotoRecord> &photos() const { return m_photos; }
    ImagePreviewControls *groupOfDay(int day) const;
    int liveGroupCount() const;
    int dayCheckState(int day) const; // 0 none, 1 some, 2 all
    ZuStyleScrollArea *photoScrollArea() const { return scrollArea; }
    void ensureBuilt();
    // Pictures of the rows around the screen still waiting for the event loop.
    bool hasPendingPictures() const;

    // The job asked for was not posted (no device): the page says so and shows the list.
    void tellNotStarted();

signals:
    // The user asks for the export (OneKeyPhotoExportOnly) or the back-up-and-delete
    // (OneKeyPhotoExportThenDelete) of the picks; the model's run posts it.
    void exportRequested(int code);
    void onBackScanReslutView(int page);

public slots:
    void slotExportDelete();
    void slotExportOnly();
    void slotShowBackView();
    void slotComboBox(int index);
    void slotCheckBoxCurrentDate(bool check);
    void slotCheckBoxSelectAll(bool check);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitControls();
    QHBoxLayout *BuildHeader();
    QVBoxLayout *buildList();
    void InitConnections();
    void rebuild();
    void ClearDateGroups();
    void updateViewport();
    ImagePreviewControls *ensureGroup(int day);
    void UpdateSelectAllState();
    void UpdateSelectionTotals();
    void SyncCurrentDateCheckBox();
    void startExport(int code);
    void tell(const QString &text);
    void loadPendingPictures();

    struct PendingRange
    {
        int day;
        int from;
        int to;
    };
    // Tile rows [first, last) of a group.
    struct RowSpan
    {
        int first = 0;
        int last = 0;
    };
    // The tile rows of a group whose rows start at rowsTop (contents coordinates) that
    // reach into [from, to); not clamped to the group's row count.
    static RowSpan rowsWithin(int rowsTop, int from, int to);

    QList<PhotoRecord> m_photos; // groups and tiles point into it
    PhotoDayIndex m_days;
    QVector<ImagePreviewControls *> m_groups; // per day; null while not built
    QVector<int> m_live;                      // days whose group exists
    bool m_stale = false;
    bool m_filling = false;
    bool m_bulk = false;
    QVector<PendingRange> m_pending;
    QTimer *m_loadTimer = nullptr;

    QLabel *label_image = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_allExpectSize = nullptr;
    QLabel *label_checkCount = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_checkSize = nullptr;
    QCheckBox *checkBox_selectAll = nullptr;
    QLabel *label = nullptr;
    QCheckBox *checkBox_currentDatePhoto = nullptr;
    ZuStyleComboBox *comboBox = nullptr;
    ZuStyleScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    ZuCustomNOButton *pushButton_back = nullptr;
    ZuCustomNOButton *pushButton_exportOnly = nullptr;
    ZuCustomNOButton *pushButton_start = nullptr;
};
