#pragma once

#include "PhotoRecordRef.h"
#include "PhotoTile.h"

class QCheckBox;
class ZuStyleLabel;

// One photo tile: a 120 x 110 thumbnail with a check box in its lower right corner
// and a blue frame while the pointer is over it. It shows, and on a click changes,
// the checked flag of its record, which it reaches through a PhotoRecordRef. A video
// carries a small play marker. The check-box images come from the style sheet of an
// ancestor (ImagePreviewControls::tileStyleSheet), so a tile costs no style sheet of its
// own. Built and driven by its date group; GUI thread only.
class ImageControls : public PhotoTile
{
    Q_OBJECT

public:
    static constexpr int kWidth = 122;
    static constexpr int kHeight = 112;

    ImageControls(const PhotoRecordRef &record, QWidget *parent);
    ~ImageControls() override;

    // Reads the picture (scaled while decoding; the default picture of the media kind
    // when the file is missing or unreadable). Shows nothing yet.
    void LoadThumbnail() override;
    // Shows the record's checked state and marks the tile built.
    void ShowRecordState() override;
    // Writes the record and shows the state; emits nothing.
    void SetChecked(bool check) override;
    bool isVideo() const { return m_video; }

public slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool check);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitControls();
    void ApplyCheckState(bool check);

    PhotoRecordRef m_record;
    bool m_video = false;
};
