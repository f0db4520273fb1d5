#pragma once

#include "PhotoTile.h"

#include <ScanRecords.h>

#include <QList>
#include <QVector>
#include <QWidget>

class ImageControls;
class PhotoGroupOwner;
class QCheckBox;
class QLabel;

// One day of photos: a date bar with a tri-state date box and "%1 photos", and below
// it the day's tiles, five to a row. Tiles are created and their pictures loaded only
// for the ranges the owner asks for (the rows near the viewport), and can be released
// again, so a group's cost follows what is on screen, not the size of the day.
//
// The photo list belongs to the owner and must outlive the group; tiles reach their
// records by index and id (PhotoRecordRef). The checked state lives in the records, so
// the date box is counted from them and is right for tiles never created. Check mode 0
// (a view without picking) hides the date box and ignores every check request.
// The look comes from tileStyleSheet(), which the owner sets once on an ancestor.
// Free of any page's specifics; GUI thread only.
class ImagePreviewControls : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kColumns = 5;
    static constexpr int kBatch = 50;
    static constexpr int kBarHeight = 30;
    static constexpr int kTopMargin = 10;
    static constexpr int kRowPitch = 120; // tile height 112 + spacing 8
    static constexpr int kColumnPitch = 130;
    // The erase tile (102 x 102) of the scan results' picture pages.
    static constexpr int kEraseRowPitch = 110;
    static constexpr int kEraseColumnPitch = 120;

    // Finds the records of the day in the list (exact date text), at most count of
    // them (count <= 0: all).
    ImagePreviewControls(QList<PhotoRecord> *list, const QString &date, int count, PhotoGroupOwner *owner,
                         QWidget *parent, int checkMode = -1, PhotoTileKind tileKind = PhotoTileKind::Export);
    // The owner already knows the list indices of the day's records, in list order.
    ImagePreviewControls(QList<PhotoRecord> *list, const QString &date, const QVector<int> &indices,
                         PhotoGroupOwner *owner, QWidget *parent, int checkMode = -1,
                         PhotoTileKind tileKind = PhotoTileKind::Export);
    ~ImagePreviewControls() override;

    // Height of a group of count photos: the bar, the top margin and the tile rows.
    static int GroupHeight(int count, PhotoTileKind kind = PhotoTileKind::Export);
    // The date-box and tile check-box images; set once on an ancestor of the groups.
    static QString tileStyleSheet();

    void SetFixedHeight(int height);
    QString dateText() const { return m_date; }
    int photoCount() const { return m_count; }
    int tileCount() const { return m_indices.size(); }
    // The tile of the k-th photo, or null while it is not created (Tile: null as well
    // for a group of erase tiles).
    PhotoTile *tileAt(int k) const;
    ImageControls *tile(int k) const;
    PhotoTileKind tileKind() const { return m_tileKind; }
    int createdTileCount() const { return m_created; }
    int loadedTileCount() const { return m_loadedCount; }
    bool isTileLoaded(int k) const;
    int leftMargin() const;
    // Top of tile row r in group coordinates.
    static int rowTop(int row) { return kBarHeight + kTopMargin + row * kRowPitch; }

    // Creates the tiles k in [from, to) that do not exist yet, without pictures.
    void buildTiles(int from, int to);
    // Forward batch: the pictures of tiles [from, to) (created when missing); the
    // forward position moves past them.
    void LoadThumbnails(int from, int to);
    // The next kBatch pictures not yet loaded after the forward position, or before the
    // backward position. Each direction keeps its own position and skips what the other
    // loaded, so every tile is reached whatever the order of the batches.
    void LoadNextBatch(bool forward);
    bool IsAllLoaded() const { return m_loadedCount == m_indices.size(); }
    // Deletes the tiles outside [from, to); their pictures are loaded again on demand.
    void releaseTilesOutside(int from, int to);
    void DeleteAllThumbnails();

    void SetAllChecked(bool check);
    void SetDateChecked(bool check);
    int DateCheckState() const; // 0 none, 1 some, 2 all
    int checkMode() const { return m_checkMode; }
    QCheckBox *dateCheckBox() const { return m_dateBox; }
    QLabel *countLabel() const { return m_countLabel; }

public slots:
    void slotCheckBoxChange(bool check);
    void slotCheckAllControlState();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setup();
    bool loadTile(int k);
    void placeTile(int k);
    int countChecked() const;

    QList<PhotoRecord> *m_list;
    QString m_date;
    int m_count = 0;
    PhotoGroupOwner *m_owner;
    int m_checkMode;
    PhotoTileKind m_tileKind = PhotoTileKind::Export;
    QVector<int> m_indices;
    QVector<PhotoTile *> m_tiles;
    QVector<bool> m_loaded;
    int m_created = 0;
    int m_loadedCount = 0;
    int m_front = 0;
    int m_back = -1;
    QWidget *m_bar = nullptr;
    QCheckBox *m_dateBox = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_countLabel = nullptr;
};
