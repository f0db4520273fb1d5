#pragma once

#include "PhotoRecordRef.h"
#include "PhotoTile.h"

class QCheckBox;
class QLabel;
class ZuStyleLabel;

// One tile of the scan-result photo grids: a 100 x 100 thumbnail with a check box in
// its lower right corner, a video marker in its lower left one and a blue frame while
// the pointer is over it. Mode 1 shows, and on a click changes, the checked flag of its
// record; mode 0 (deleted-data results) only shows the picture. The record is reached
// through a PhotoRecordRef, so a list that changed reads as "no record" instead of
// pointing at freed memory. The check-box images come from an ancestor's style sheet
// (tileStyleSheet()), so a tile costs no style sheet of its own. GUI thread only.
class EraseImageControls : public PhotoTile
{
    Q_OBJECT

public:
    static constexpr int kSize = 102;

    EraseImageControls(const PhotoRecordRef &record, int mode, QWidget *parent);
    ~EraseImageControls() override;

    // The tile check-box rules; set once on an ancestor of the tiles.
    static QString tileStyleSheet();

    // Loads the picture (the default photo or video picture when it cannot be read),
    // sets the video marker and shows the record's checked state.
    void LoadThumbnail() override;
    void ShowRecordState() override;
    void SetChecked(bool check) override;

    int mode() const { return m_mode; }
    bool isVideo() const;
    QString dateText() const;
    QLabel *videoMarker() const { return label_2; }

signals:
    // Right after onCheckBoxStateChange(), with the record's day.
    void onCheckBoxStateChangeAdd(const QString &date);

public slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool check);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitControls();
    void ApplyCheckState(bool check);
    void emitUserChange();

    QLabel *label_2 = nullptr;
    PhotoRecordRef m_record;
    int m_mode;
};
