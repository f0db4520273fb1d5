#pragma once

#include "PhotoDayIndex.h"

#include <ScanRecords.h>

#include <QList>
#include <QVector>
#include <QWidget>

class CPhotoTimeCheckBar;
class EraseImageControls;
class QCheckBox;
class QLabel;
class QTimer;
class ZuStyleComboBox;
class ZuStyleScrollArea;

// The photos and videos of a scan in the results window: one date bar per day, newest
// day first (the photos grouped by a stable sort by day, list order within a day), and
// under each bar the day's tiles, five to a row. View mode 1 (private data) lets the
// user pick by photo, by day or all at once and writes each pick into the record's
// checked flag, which the erase reads; view mode 0 (deleted data) only shows.
//
// Tiles are built by a 10 ms GUI-thread timer, one per tick; a list of more than
// kBatch photos is built kBatch tiles at a time, the next batch when the user scrolls
// to the end of what is built. Bars and tiles are placed by position, not by a layout,
// so a tile costs the same whether it is the first or the ten-thousandth.
//
// Every check state is counted from the records, so a day or select-all always tells
// the truth about photos whose tiles are not built yet, and a day check writes every
// record of the day, built or not.
//
// The photo list belongs to the scan data store and must not change size while the
// grid exists (the results window deletes the grid before a new scan). GUI thread only.
class CImageShowWid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBatch = 100;
    static constexpr int kColumns = 5;
    static constexpr int kLeftMargin = 22;
    static constexpr int kColumnPitch = 120;
    static constexpr int kRowPitch = 112;
    static constexpr int kBarGap = 6;
    static constexpr int kBottomMargin = 20;

    CImageShowWid(int viewMode, QList<PhotoRecord> *photos, QWidget *parent = nullptr);
    ~CImageShowWid() override;

    // Sets select-all and applies it to every photo (the window calls it once, after
    // construction, with its photo kind box).
    void SetSelectAll(bool check);

    // One build step, as the timer runs it (nothing while paused); public so tests
    // can drive the build.
    void buildStep();
    // Ends a batch pause (a scroll to the end of what is built does it).
    void continueBuild();
    int builtCount() const { return m_built; }
    bool isBuilding() const;
    bool isPaused() const { return m_paused; }
    int dayCount() const { return m_days.size(); }
    QString dayDate(int day) const;
    int dayPhotoCount(int day) const;
    int dayCheckState(int day) const; // 0 none, 1 some, 2 all, from the records
    // Null while the build has not reached the day / the photo.
    CPhotoTimeCheckBar *bar(int day) const { return m_bars.value(day); }
    EraseImageControls *tile(int day, int k) const;
    QCheckBox *selectAllBox() const { return checkBox_selectAll; }
    QCheckBox *currentDateBox() const { return checkBox_currentDatePhoto; }
    ZuStyleComboBox *dayCombo() const { return comboBox; }
    ZuStyleScrollArea *photoScrollArea() const { return scrollArea; }

signals:
    // Relays every state change of the select-all box (0, 1, 2).
    void SlotStateChanged(int state);

public slots:
    void slotCheckBoxSelectAll(bool check);

private slots:
    void SlotTimeoutDone();
    void onScrollValue(int value);
    void SlotTimebarCheckboxClicked(const QString &date, bool check);
    void SlotTimeCheckClicked(bool check);
    void SlotCheckBoxStateChangeSync(const QString &date);
    void slotComboBox(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void PlaceNextPhoto();
    void growContents();
    void applyDay(int day, bool check);
    void updateSelectAll();
    void syncCurrentDateBox();
    int dayOfDate(const QString &date) const;
    bool atEndOfBuilt() const;

    int m_viewMode;
    QList<PhotoRecord> *m_photos;
    QVector<PhotoDayIndex::Day> m_days;
    QVector<CPhotoTimeCheckBar *> m_bars;
    QVector<QVector<EraseImageControls *>> m_tiles;
    int m_built = 0;
    int m_buildDay = 0;   // day of the next tile
    int m_buildInDay = 0; // its place in the day
    int m_column = 0;
    int m_y = 0; // top of the current tile row
    int m_total = 0;
    bool m_paused = false;
    QTimer *m_timer = nullptr;

    QWidget *widget = nullptr;
    QCheckBox *checkBox_selectAll = nullptr;
    QLabel *label = nullptr;
    QWidget *widget_2 = nullptr;
    QCheckBox *checkBox_currentDatePhoto = nullptr;
    ZuStyleComboBox *comboBox = nullptr;
    ZuStyleScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
};
